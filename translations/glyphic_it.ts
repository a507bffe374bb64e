<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Accessibility</name>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>The text being written; the keys insert their characters at the caret</source>
        <translation>Il testo in scrittura; i tasti inseriscono il loro carattere nella posizione del cursore</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Chooses the text area's background colour</source>
        <translation>Sceglie il colore di sfondo dell’area di testo</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Colore del testo</translation>
    </message>
    <message>
        <source>Chooses the colour of the text</source>
        <translation>Sceglie il colore del testo</translation>
    </message>
    <message>
        <source>Scroll bars</source>
        <translation>Barre di scorrimento</translation>
    </message>
    <message>
        <source>Which scroll bars the text area shows</source>
        <translation>Quali barre di scorrimento mostra l’area di testo</translation>
    </message>
    <message>
        <source>Writing direction</source>
        <translation>Direzione di scrittura</translation>
    </message>
    <message>
        <source>Left to right</source>
        <translation>Da sinistra a destra</translation>
    </message>
    <message>
        <source>Right to left</source>
        <translation>Da destra a sinistra</translation>
    </message>
    <message>
        <source>The caret stays in front of each new character</source>
        <translation>Il cursore resta davanti a ogni nuovo carattere</translation>
    </message>
    <message>
        <source>Show each font name in its own font</source>
        <translation>Mostra il nome di ogni font nel font stesso</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>The font of the text and of the keys</source>
        <translation>Il font del testo e dei tasti</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Dimensione del font</translation>
    </message>
    <message>
        <source>The size of the text, in points</source>
        <translation>La dimensione del testo, in punti</translation>
    </message>
    <message>
        <source>Delete the selection</source>
        <translation>Elimina la selezione</translation>
    </message>
    <message>
        <source>Insert a space</source>
        <translation>Inserisci uno spazio</translation>
    </message>
    <message>
        <source>Add an empty line at the end</source>
        <translation>Aggiungi una riga vuota alla fine</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Nuovo testo</translation>
    </message>
    <message>
        <source>Starts a new, empty text</source>
        <translation>Inizia un nuovo testo vuoto</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Gives back the text as it was before the last character was inserted</source>
        <translation>Ripristina il testo com’era prima dell’inserimento dell’ultimo carattere</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copia tutto</translation>
    </message>
    <message>
        <source>Copies the whole text to the clipboard</source>
        <translation>Copia tutto il testo negli appunti</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Character list</source>
        <translation>Elenco dei caratteri</translation>
    </message>
    <message>
        <source>Enter or a double-click inserts the selected character; drag one onto a key to put it there</source>
        <translation>Invio o un doppio clic inserisce il carattere scelto; trascinane uno su un tasto per metterlo lì</translation>
    </message>
    <message>
        <source>Keyboard pages</source>
        <translation>Pagine della tastiera</translation>
    </message>
    <message>
        <source>F6 goes to the keys of the page shown</source>
        <translation>F6 porta ai tasti della pagina mostrata</translation>
    </message>
    <message>
        <source>Upper-case letters</source>
        <translation>Lettere maiuscole</translation>
    </message>
    <message>
        <source>Lower-case letters</source>
        <translation>Lettere minuscole</translation>
    </message>
    <message>
        <source>Load keyboard layout</source>
        <translation>Carica un layout di tastiera</translation>
    </message>
    <message>
        <source>Save keyboard layout</source>
        <translation>Salva il layout di tastiera</translation>
    </message>
    <message>
        <source>All characters</source>
        <translation>Tutti i caratteri</translation>
    </message>
    <message>
        <source>Big-size character list</source>
        <translation>Elenco dei caratteri grandi</translation>
    </message>
    <message>
        <source>Selecting a character shows it and the nine after it on the big keys; Enter or a double-click inserts it</source>
        <translation>Scegliendo un carattere, appare con i nove successivi sui tasti grandi; Invio o un doppio clic lo inserisce</translation>
    </message>
    <message>
        <source>Move the big keys by five characters</source>
        <translation>Sposta i tasti grandi di cinque caratteri</translation>
    </message>
    <message>
        <source>Five characters back</source>
        <translation>Cinque caratteri indietro</translation>
    </message>
    <message>
        <source>Five characters on</source>
        <translation>Cinque caratteri avanti</translation>
    </message>
    <message>
        <source>How to use the big-size list</source>
        <translation>Come usare l’elenco dei caratteri grandi</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; cannot be opened: %2.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;La guida non è disponibile&lt;/h2&gt;&lt;p&gt;Impossibile aprire il file della guida &lt;b&gt;%1&lt;/b&gt;: %2.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
</context>
<context>
    <name>TDonationEN</name>
    <message>
        <source>Donation</source>
        <translation>Donazione</translation>
    </message>
    <message>
        <source>Donation by Internet...</source>
        <translation>Donazione online...</translation>
    </message>
    <message>
        <source>Glyphic Web page...</source>
        <translation>Sito di Glyphic...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Do you want to go to the Paydrop! secured web site to donate ?<byte value="xd" />(You must be connected to the internet...)</source>
        <translation>Vuoi andare sul sito sicuro di Paydrop! per fare una donazione?<byte value="xd" />(Devi essere connesso a Internet...)</translation>
    </message>
    <message>
        <source>Do you want to go to the GLYPHIC web page ? ?<byte value="xd" />(You must be connected to the internet...)</source>
        <translation>Vuoi andare alla pagina web di GLYPHIC?<byte value="xd" />(Devi essere connesso a Internet...)</translation>
    </message>
    <message>
        <source>Error - cannot run web browser.</source>
        <translation>Errore - impossibile avviare il browser web.</translation>
    </message>
    <message>
        <source>This software is freeware</source>
        <translation>Questo programma è gratuito</translation>
    </message>
    <message>
        <source>made in Europe (France) </source>
        <translation>fatto in Europa (Francia) </translation>
    </message>
    <message>
        <source>by the Glyphic developers</source>
        <translation>dagli sviluppatori di Glyphic</translation>
    </message>
    <message>
        <source>made with C++ and Qt 6</source>
        <translation>realizzato con C++ e Qt 6</translation>
    </message>
    <message>
        <source>If you use Glyphic intensively,</source>
        <translation>Se usi Glyphic spesso,</translation>
    </message>
    <message>
        <source>You can help his author (that's me !)</source>
        <translation>puoi aiutare il suo autore (sono io!)</translation>
    </message>
    <message>
        <source>by making a donation.</source>
        <translation>facendo una donazione.</translation>
    </message>
    <message>
        <source>It can be done by credit card</source>
        <translation>Si può fare con carta di credito</translation>
    </message>
    <message>
        <source>on the PAYDROP! secure server </source>
        <translation>sul server sicuro di PAYDROP! </translation>
    </message>
    <message>
        <source>Minimum amount is 10 € !</source>
        <translation>L’importo minimo è di 10 €!</translation>
    </message>
    <message>
        <source>Merci d'avance  (thanks in advance) !</source>
        <translation>Grazie in anticipo!</translation>
    </message>
    <message>
        <source>The Glyphic developers.</source>
        <translation>Gli sviluppatori di Glyphic.</translation>
    </message>
</context>
<context>
    <name>TForm1en</name>
    <message>
        <source>Backgrd colour</source>
        <translation>Colore sfondo</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Col. testo</translation>
    </message>
    <message>
        <source>Scrollbars</source>
        <translation>Scorrimento</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Entrambe</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>ESCI</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>COPIA</translation>
    </message>
    <message>
        <source>Copier le texte dans le presse-papier...</source>
        <translation>Copia il testo negli appunti...</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Nuovo testo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <source>All characters</source>
        <translation>Tutti i caratteri</translation>
    </message>
    <message>
        <source>BIG SIZE</source>
        <translation>CARATTERI GRANDI</translation>
    </message>
    <message>
        <source> Direction </source>
        <translation> Direzione </translation>
    </message>
    <message>
        <source>&gt;&gt; to right</source>
        <translation>&gt;&gt; destra</translation>
    </message>
    <message>
        <source>&lt;&lt; to left</source>
        <translation>&lt;&lt; sinistra</translation>
    </message>
    <message>
        <source>&lt; Enter &gt;</source>
        <translation>&lt; Invio &gt;</translation>
    </message>
    <message>
        <source>&lt;SPACE&gt;</source>
        <translation>&lt;SPAZIO&gt;</translation>
    </message>
    <message>
        <source>&lt;DEL&gt;</source>
        <translation>&lt;CANC&gt;</translation>
    </message>
    <message>
        <source>Show each font name in its own font</source>
        <translation>Mostra il nome di ogni font nel font stesso</translation>
    </message>
    <message>
        <source>UPPER</source>
        <translation>MAIUS</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Carica...</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Salva...</translation>
    </message>
    <message>
        <source>LIST &gt;&gt;</source>
        <translation>ELENCO &gt;&gt;</translation>
    </message>
    <message>
        <source>1 click: adjust</source>
        <translation>1 clic: adatta</translation>
    </message>
    <message>
        <source>keybord</source>
        <translation>la tastiera</translation>
    </message>
    <message>
        <source>2 clicks: use</source>
        <translation>2 clic: usa</translation>
    </message>
    <message>
        <source>character</source>
        <translation>il carattere</translation>
    </message>
    <message>
        <source>[ Quit ]</source>
        <translation>[ Esci ]</translation>
    </message>
    <message>
        <source>[ File ]</source>
        <translation>[ File ]</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>[ Edit ]</source>
        <translation>[ Modifica ]</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copia tutto</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>[ Donation ]</source>
        <translation>[ Donazione ]</translation>
    </message>
    <message>
        <source>[ Help ]</source>
        <translation>[ Aiuto ]</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <comment>frame of the layout buttons</comment>
        <translation>Tastiera</translation>
    </message>
</context>
<context>
    <name>characterinfo</name>
    <message>
        <source>GTK and IBus: Ctrl+Shift+U, %1, Space</source>
        <translation>GTK e IBus: Ctrl+Maiusc+U, %1, Spazio</translation>
    </message>
    <message>
        <source>Windows: %1</source>
        <translation>Windows: %1</translation>
    </message>
    <message>
        <source>Not in Windows-1252</source>
        <translation>Non presente in Windows-1252</translation>
    </message>
    <message>
        <source>Windows-1252 byte %1, assigned to no character</source>
        <translation>Byte %1 di Windows-1252, non assegnato ad alcun carattere</translation>
    </message>
    <message>
        <source>Windows-1252 byte %1</source>
        <translation>Byte %1 di Windows-1252</translation>
    </message>
</context>
</TS>