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
        <source>Chooses the text area&apos;s background colour</source>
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
    <name>AccessibilityTyping</name>
    <message>
        <source>there is no session bus</source>
        <translation>non c’è un bus di sessione</translation>
    </message>
    <message>
        <source>the accessibility bus is not running</source>
        <translation>il bus di accessibilità non è attivo</translation>
    </message>
    <message>
        <source>the accessibility bus cannot be reached</source>
        <translation>il bus di accessibilità non è raggiungibile</translation>
    </message>
    <message>
        <source>no editable text with accessibility has the focus</source>
        <translation>nessun testo modificabile con accessibilità ha il focus</translation>
    </message>
    <message>
        <source>the text that had the focus no longer has it</source>
        <translation>il testo che aveva il focus non lo ha più</translation>
    </message>
    <message>
        <source>the focused object does not tell its text</source>
        <translation>l’oggetto con il focus non indica il suo testo</translation>
    </message>
    <message>
        <source>the selection could not be replaced</source>
        <translation>non è stato possibile sostituire la selezione</translation>
    </message>
    <message>
        <source>the focused text has no caret</source>
        <translation>il testo con il focus non ha il cursore</translation>
    </message>
    <message>
        <source>the application refused the text</source>
        <translation>l’applicazione ha rifiutato il testo</translation>
    </message>
</context>
<context>
    <name>CharacterKeys</name>
    <message>
        <source>Unpin from favourites</source>
        <translation>Togli dai preferiti</translation>
    </message>
    <message>
        <source>Pin to favourites</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserisci</translation>
    </message>
    <message>
        <source>Found as: %1</source>
        <translation>Trovato come: %1</translation>
    </message>
    <message>
        <source>A favourite: Ctrl+D unpins it</source>
        <translation>Un preferito: Ctrl+D lo toglie</translation>
    </message>
    <message>
        <source>Ctrl+D pins it to the favourites</source>
        <translation>Ctrl+D lo aggiunge ai preferiti</translation>
    </message>
</context>
<context>
    <name>ClipboardTyping</name>
    <message>
        <source>there is no clipboard</source>
        <translation>non ci sono appunti</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>On-screen character keyboard: write text in Windows-1252 with the characters your keyboard lacks.</source>
        <translation>Tastiera di caratteri su schermo: scrivi testo in Windows-1252 con i caratteri che mancano alla tua tastiera.</translation>
    </message>
    <message>
        <source>The document to open: a formatted document (.gtx) or a text file, in Windows-1252. Give a name that starts with &quot;-&quot; after &quot;--&quot;.</source>
        <translation>Il documento da aprire: un documento formattato (.gtx) o un file di testo, in Windows-1252. Un nome che inizia con «-» va dopo «--».</translation>
    </message>
</context>
<context>
    <name>DocumentFiles</name>
    <message>
        <source>GLYPHIC files</source>
        <translation>File GLYPHIC</translation>
    </message>
    <message>
        <source>Text files</source>
        <translation>File di testo</translation>
    </message>
    <message>
        <source>INI Files</source>
        <translation>File INI</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>Error: GLYPHIC cannot load this file</source>
        <translation>Errore: GLYPHIC non può caricare questo file</translation>
    </message>
    <message>
        <source>Error: GLYPHIC cannot save this file</source>
        <translation>Errore: GLYPHIC non può salvare questo file</translation>
    </message>
    <message>
        <source>The font used in this file<byte value="xd"/>isn&apos;t available on this system...</source>
        <translation>Il font usato in questo file<byte value="xd"/>non è disponibile su questo sistema...</translation>
    </message>
    <message>
        <source>Do you want to save these data ?</source>
        <translation>Vuoi salvare questi dati?</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>Caricamento di %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds more than %2 of text: GLYPHIC loads documents of up to %2.</source>
        <translation>«%1» contiene più di %2 di testo: GLYPHIC carica documenti fino a %2.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;.<byte value="xd"/>%2</source>
        <translation>Impossibile aprire il file «%1».<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>The text holds %1 different characters which a GLYPHIC file (Windows-1252) cannot store:</source>
        <translation>Il testo contiene %1 caratteri diversi che un file GLYPHIC (Windows-1252) non può memorizzare:</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Salvataggio di %1</translation>
    </message>
    <message>
        <source>The font name or the size</source>
        <translation>Il nome del font o la dimensione</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;.<byte value="xd"/>%2</source>
        <translation>Impossibile salvare il file «%1».<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Save %1 ???</source>
        <translation>Salvare %1?</translation>
    </message>
    <message>
        <source>%1 of text</source>
        <translation>%1 di testo</translation>
    </message>
    <message>
        <source>a line of %1 characters (line %2)</source>
        <translation>una riga di %1 caratteri (riga %2)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2.<byte value="xd"/>Opening it will be slow, and GLYPHIC may not respond for a while.<byte value="xd"/>Open it anyway ?</source>
        <translation>«%1» contiene %2.<byte value="xd"/>Aprirlo sarà lento, e GLYPHIC potrebbe non rispondere per un po’.<byte value="xd"/>Aprirlo comunque?</translation>
    </message>
    <message>
        <source>The file holds a NUL character at byte %1; GLYPHIC shows the text before it.</source>
        <translation>Il file contiene un carattere NUL al byte %1; GLYPHIC mostra il testo che lo precede.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since GLYPHIC loaded or saved it.<byte value="xd"/>Do you want to replace it with this text ?</source>
        <translation>«%1» è stato modificato da un altro programma da quando GLYPHIC lo ha caricato o salvato.<byte value="xd"/>Vuoi sostituirlo con questo testo?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted or moved since GLYPHIC loaded or saved it.<byte value="xd"/>Do you want to save this text under its name again ?</source>
        <translation>«%1» è stato eliminato o spostato da quando GLYPHIC lo ha caricato o salvato.<byte value="xd"/>Vuoi salvare di nuovo questo testo con il suo nome?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a NUL character at byte %2, and more after it than GLYPHIC shows: saving the text replaces all of it.<byte value="xd"/>Do you want to replace it ?</source>
        <translation>«%1» contiene un carattere NUL al byte %2, e dopo di esso più di quanto GLYPHIC mostra: salvare il testo sostituisce tutto.<byte value="xd"/>Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds paragraph separators (U+2029), which GLYPHIC shows as line breaks: saving the text writes each of them as a line break (CR LF).<byte value="xd"/>Do you want to replace it ?</source>
        <translation>«%1» contiene separatori di paragrafo (U+2029), che GLYPHIC mostra come a capo: salvare il testo scrive ciascuno di essi come un a capo (CR LF).<byte value="xd"/>Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>This file already exists:<byte value="xd"/>%1<byte value="xd"/>Do you want to replace it ?</source>
        <translation>Questo file esiste già:<byte value="xd"/>%1<byte value="xd"/>Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>Text files, UTF-8</source>
        <translation>File di testo, UTF-8</translation>
    </message>
    <message>
        <source>Text files, Windows-1252</source>
        <translation>File di testo, Windows-1252</translation>
    </message>
    <message>
        <source><byte value="xd"/>&quot;%1&quot; starts as a UTF-8 file, but line %2 holds bytes that are not UTF-8. Nothing was loaded.</source>
        <translation><byte value="xd"/>«%1» inizia come un file UTF-8, ma la riga %2 contiene byte che non sono UTF-8. Non è stato caricato nulla.</translation>
    </message>
    <message>
        <source>Line %1 holds the character %2, which a GLYPHIC file (Windows-1252) cannot store.</source>
        <translation>La riga %1 contiene il carattere %2, che un file GLYPHIC (Windows-1252) non può memorizzare.</translation>
    </message>
    <message>
        <source><byte value="xd"/>%1, first on line %2</source>
        <translation><byte value="xd"/>%1, prima volta alla riga %2</translation>
    </message>
    <message>
        <source><byte value="xd"/>and %1 more.</source>
        <translation><byte value="xd"/>e altri %1.</translation>
    </message>
    <message>
        <source>The font name or the size holds the character %1, which a GLYPHIC file (Windows-1252) cannot store.</source>
        <translation>Il nome del carattere o la dimensione contiene il carattere %1, che un file GLYPHIC (Windows-1252) non può memorizzare.</translation>
    </message>
    <message>
        <source><byte value="xd"/>Save &quot;%1&quot; in UTF-8, which holds every character?</source>
        <translation><byte value="xd"/>Salvare «%1» in UTF-8, che contiene ogni carattere?</translation>
    </message>
    <message>
        <source><byte value="xd"/>%1 holds the character %2, which a GLYPHIC file (%3) cannot store. Nothing was written.</source>
        <translation><byte value="xd"/>%1 contiene il carattere %2, che un file GLYPHIC (%3) non può memorizzare. Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>La riga %1</translation>
    </message>
</context>
<context>
    <name>DocumentState</name>
    <message>
        <source> -- No File</source>
        <translation> -- Nessun file</translation>
    </message>
</context>
<context>
    <name>FindWindow</name>
    <message>
        <source>Find character</source>
        <translation>Trova carattere</translation>
    </message>
    <message>
        <source>Name, accent name, code point or the character itself</source>
        <translation>Nome, nome dell’accento, punto di codice o il carattere stesso</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>No favourites yet: Ctrl+D pins a character you found</source>
        <translation>Ancora nessun preferito: Ctrl+D aggiunge un carattere trovato</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recenti</translation>
    </message>
    <message>
        <source>The characters you insert appear here</source>
        <translation>I caratteri inseriti compaiono qui</translation>
    </message>
    <message>
        <source>No character found</source>
        <translation>Nessun carattere trovato</translation>
    </message>
    <message>
        <source>%1 characters found, the first %2 shown</source>
        <translation>%1 caratteri trovati, mostrati i primi %2</translation>
    </message>
    <message>
        <source>1 character found</source>
        <translation>1 carattere trovato</translation>
    </message>
    <message>
        <source>%1 characters found</source>
        <translation>%1 caratteri trovati</translation>
    </message>
    <message>
        <source>Reading the character names...</source>
        <translation>Lettura dei nomi dei caratteri...</translation>
    </message>
    <message>
        <source>The selected character, or the one under the pointer: its name, its code point and the name that found it</source>
        <translation>Il carattere selezionato, o quello sotto il puntatore: il suo nome, il suo punto di codice e il nome con cui è stato trovato</translation>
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
    <name>KeyButton</name>
    <message>
        <source>Shows “%1”, inserts its first character</source>
        <translation>Mostra «%1», inserisce il primo carattere</translation>
    </message>
    <message>
        <source>Empty key</source>
        <translation>Tasto vuoto</translation>
    </message>
</context>
<context>
    <name>KeyboardLayouts</name>
    <message>
        <source>GLYPHIC keyboards</source>
        <translation>Tastiere GLYPHIC</translation>
    </message>
    <message>
        <source>Can&apos;t find keyboard file.</source>
        <translation>File della tastiera non trovato.</translation>
    </message>
    <message>
        <source>This keyboard was not modified.<byte value="xd"/>Do you really want to save it?</source>
        <translation>Questa tastiera non è stata modificata.<byte value="xd"/>Vuoi davvero salvarla?</translation>
    </message>
    <message>
        <source>The keyboard file &quot;%1&quot; is empty.<byte value="xd"/>No font, size or key was changed.</source>
        <translation>Il file della tastiera «%1» è vuoto.<byte value="xd"/>Nessun font, dimensione o tasto è stato cambiato.</translation>
    </message>
    <message>
        <source>This file already exists:<byte value="xd"/>%1<byte value="xd"/>Do you want to replace it ?</source>
        <translation>Questo file esiste già:<byte value="xd"/>%1<byte value="xd"/>Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>Cannot save keyboard file &quot;%1&quot;.<byte value="xd"/>%2</source>
        <translation>Impossibile salvare il file della tastiera «%1».<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>The font name</source>
        <translation>Il nome del font</translation>
    </message>
    <message>
        <source>The size</source>
        <translation>La dimensione</translation>
    </message>
    <message>
        <source>The key %1</source>
        <translation>Il tasto %1</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than 1 MB: it is no keyboard file.<byte value="xd"/>No font, size or key was changed.</source>
        <translation>Il file «%1» è più grande di 1 MB: non è un file di tastiera.<byte value="xd"/>Nessun carattere, dimensione o tasto è stato cambiato.</translation>
    </message>
    <message>
        <source>The keyboard file &quot;%1&quot; starts as a UTF-8 file, but line %2 holds bytes that are not UTF-8.<byte value="xd"/>No font, size or key was changed.</source>
        <translation>Il file di tastiera «%1» inizia come un file UTF-8, ma la riga %2 contiene byte che non sono UTF-8.<byte value="xd"/>Nessun carattere, dimensione o tasto è stato cambiato.</translation>
    </message>
    <message>
        <source>%1 holds %2</source>
        <translation>%1 contiene %2</translation>
    </message>
    <message>
        <source>and more.</source>
        <translation>e altri.</translation>
    </message>
    <message>
        <source>A keyboard file in Windows-1252 cannot store these characters:<byte value="xd"/>%1<byte value="xd"/>Save &quot;%2&quot; in UTF-8, which holds every character?</source>
        <translation>Un file di tastiera in Windows-1252 non può memorizzare questi caratteri:<byte value="xd"/>%1<byte value="xd"/>Salvare «%2» in UTF-8, che contiene ogni carattere?</translation>
    </message>
    <message>
        <source>%1 holds the character %2, which a keyboard file (%3) cannot store. Nothing was written.</source>
        <translation>%1 contiene il carattere %2, che un file di tastiera (%3) non può memorizzare. Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>Current keyboard was modified.<byte value="xd"/>Do you want it to be saved ?</source>
        <translation>La tastiera attuale è stata modificata.<byte value="xd"/>Vuoi salvarla?</translation>
    </message>
</context>
<context>
    <name>KeystrokeTyping</name>
    <message>
        <source>simulated keys work only on an X11 desktop</source>
        <translation>i tasti simulati funzionano solo su un desktop X11</translation>
    </message>
    <message>
        <source>the X11 display cannot be opened</source>
        <translation>impossibile aprire il display X11</translation>
    </message>
    <message>
        <source>the X11 display does not offer simulated input (XTEST)</source>
        <translation>il display X11 non offre input simulato (XTEST)</translation>
    </message>
    <message>
        <source>the X11 display has no keyboard extension (XKB)</source>
        <translation>il display X11 non ha l’estensione della tastiera (XKB)</translation>
    </message>
    <message>
        <source>the keyboard map has no free key code to lend to a character</source>
        <translation>la mappa della tastiera non ha codici tasto liberi da prestare a un carattere</translation>
    </message>
    <message>
        <source>the text holds half a character</source>
        <translation>il testo contiene mezzo carattere</translation>
    </message>
    <message>
        <source>a key press cannot type a control character</source>
        <translation>la pressione di un tasto non può digitare un carattere di controllo</translation>
    </message>
    <message>
        <source>a modifier key (Ctrl, Alt or Super) is held down</source>
        <translation>un tasto modificatore (Ctrl, Alt o Super) è premuto</translation>
    </message>
    <message>
        <source>Caps Lock is on and would change the letter</source>
        <translation>il Bloc Maiusc è attivo e cambierebbe la lettera</translation>
    </message>
    <message>
        <source>every free key code is still busy with another character</source>
        <translation>ogni codice tasto libero è ancora occupato da un altro carattere</translation>
    </message>
    <message>
        <source>the keyboard map keeps changing</source>
        <translation>la mappa della tastiera continua a cambiare</translation>
    </message>
</context>
<context>
    <name>LanguageChooserDialog</name>
    <message>
        <source>Keyboard for a language</source>
        <translation>Tastiera per una lingua</translation>
    </message>
    <message>
        <source>&amp;Language (name or code):</source>
        <translation>&amp;Lingua (nome o codice):</translation>
    </message>
    <message>
        <source>Yoruba, Yorùbá, yo ...</source>
        <translation>Yoruba, Yorùbá, yo ...</translation>
    </message>
    <message>
        <source>Language (name or code)</source>
        <translation>Lingua (nome o codice)</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Lingue</translation>
    </message>
    <message>
        <source>Space ticks a language; the letters of the languages ticked share one keyboard.</source>
        <translation>La barra spaziatrice seleziona una lingua; le lettere delle lingue selezionate condividono una tastiera.</translation>
    </message>
    <message>
        <source>Keys of the layout</source>
        <translation>Tasti del layout</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>No language is called so.</source>
        <translation>Nessuna lingua si chiama così.</translation>
    </message>
    <message>
        <source>These letters do not fit on one keyboard with %1: %2</source>
        <translation>Queste lettere non entrano in una tastiera con %1: %2</translation>
    </message>
    <message>
        <source>One keyboard for %1.</source>
        <translation>Una tastiera per %1.</translation>
    </message>
    <message>
        <source>No ready layouts were found in %1.</source>
        <translation>Nessun layout pronto trovato in %1.</translation>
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
    <name>PaletteWindow</name>
    <message>
        <source>Type into other windows</source>
        <translation>Digita in altre finestre</translation>
    </message>
    <message>
        <source>No way of typing works here.</source>
        <translation>Qui non funziona alcun modo di digitare.</translation>
    </message>
    <message>
        <source>Keys copy their character to the clipboard.</source>
        <translation>I tasti copiano il loro carattere negli appunti.</translation>
    </message>
    <message>
        <source>Keys copy their character to the clipboard: no other way reaches %1.</source>
        <translation>I tasti copiano il loro carattere negli appunti: nessun altro modo raggiunge %1.</translation>
    </message>
    <message>
        <source>Keys type through the accessibility bus.</source>
        <translation>I tasti digitano attraverso il bus di accessibilità.</translation>
    </message>
    <message>
        <source>Keys type into %1 through the accessibility bus.</source>
        <translation>I tasti digitano in %1 attraverso il bus di accessibilità.</translation>
    </message>
    <message>
        <source>Keys type with simulated key presses.</source>
        <translation>I tasti digitano con pressioni simulate.</translation>
    </message>
    <message>
        <source>Keys type into %1 with simulated key presses.</source>
        <translation>I tasti digitano in %1 con pressioni simulate.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Ways that work here: %1</source>
        <translation>Modi che funzionano qui: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Keys type through the compositor&apos;s virtual keyboard.</source>
        <translation>I tasti scrivono tramite la tastiera virtuale del compositor.</translation>
    </message>
    <message>
        <source>Keys type into %1 through the compositor&apos;s virtual keyboard.</source>
        <translation>I tasti scrivono in %1 tramite la tastiera virtuale del compositor.</translation>
    </message>
    <message>
        <source>A click on the palette takes the keyboard focus here: click back into your program before typing on.</source>
        <translation>Qui un clic sulla tavolozza prende il focus della tastiera: fai di nuovo clic nel tuo programma prima di continuare a digitare.</translation>
    </message>
    <message>
        <source>Keys type through the desktop portal.</source>
        <translation>I tasti scrivono tramite il portale del desktop.</translation>
    </message>
    <message>
        <source>Keys type through the GNOME Shell extension.</source>
        <translation>I tasti scrivono tramite l’estensione di GNOME Shell.</translation>
    </message>
    <message>
        <source>Keys type into %1 through the GNOME Shell extension.</source>
        <translation>I tasti scrivono in %1 tramite l’estensione di GNOME Shell.</translation>
    </message>
</context>
<context>
    <name>PortalTyping</name>
    <message>
        <source>the desktop portal is not running</source>
        <translation>il portale del desktop non è in esecuzione</translation>
    </message>
    <message>
        <source>the desktop portal offers no remote keyboard</source>
        <translation>il portale del desktop non offre una tastiera remota</translation>
    </message>
    <message>
        <source>this desktop&apos;s portal types only the characters of the current layout</source>
        <translation>il portale di questo desktop digita solo i caratteri del layout attuale</translation>
    </message>
    <message>
        <source>the desktop portal refused: %1</source>
        <translation>il portale del desktop ha rifiutato: %1</translation>
    </message>
    <message>
        <source>typing through the desktop portal was not allowed</source>
        <translation>la digitazione tramite il portale del desktop non è stata consentita</translation>
    </message>
    <message>
        <source>the desktop has not yet allowed typing through its portal</source>
        <translation>il desktop non ha ancora consentito la digitazione tramite il suo portale</translation>
    </message>
</context>
<context>
    <name>ProfileFile</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Collegamento simbolico</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message>
        <source>Unsaved work is not protected</source>
        <translation>Il lavoro non salvato non è protetto</translation>
    </message>
    <message>
        <source>GLYPHIC cannot write its recovery journal in %1: %2<byte value="xd"/>Typing goes on; save your work. GLYPHIC tries again by itself.</source>
        <translation>GLYPHIC non può scrivere il suo giornale di recupero in %1: %2<byte value="xd"/>Si può continuare a scrivere; salvate il lavoro. GLYPHIC riprova da solo.</translation>
    </message>
    <message>
        <source>GLYPHIC did not close properly on %1. Restore the text that was not saved?</source>
        <translation>GLYPHIC non si è chiuso correttamente il %1. Ripristinare il testo non salvato?</translation>
    </message>
    <message>
        <source>Yes opens each in a window of its own, the first in this one.</source>
        <translation>Sì apre ciascuno in una finestra propria, il primo in questa.</translation>
    </message>
    <message>
        <source>%1, last changed on %2</source>
        <translation>%1, modificato l&apos;ultima volta il %2</translation>
    </message>
    <message>
        <source>GLYPHIC found work left by an earlier run that it cannot read: the record is damaged, or was written by another version of GLYPHIC. It is kept, unchanged, in:</source>
        <translation>GLYPHIC ha trovato del lavoro lasciato da un&apos;esecuzione precedente che non riesce a leggere: il registro è danneggiato o è stato scritto da un&apos;altra versione di GLYPHIC. È conservato, invariato, in:</translation>
    </message>
    <message>
        <source>New text</source>
        <translation>Nuovo testo</translation>
    </message>
    <message>
        <source>%1, 1 character</source>
        <translation>%1, 1 carattere</translation>
    </message>
    <message>
        <source>%1, %2 characters</source>
        <translation>%1, %2 caratteri</translation>
    </message>
    <message>
        <source>a changed keyboard layout</source>
        <translation>un layout di tastiera modificato</translation>
    </message>
    <message>
        <source>the changed keyboard layout %1</source>
        <translation>il layout di tastiera modificato %1</translation>
    </message>
    <message>
        <source>(the last changes were damaged on the disk and are left out)</source>
        <translation>(le ultime modifiche sono state danneggiate sul disco e sono omesse)</translation>
    </message>
</context>
<context>
    <name>SettingsAndQuit</name>
    <message>
        <source>The size &quot;%1&quot; is not a whole number.<byte value="xd"/>Enter a size, then close again.</source>
        <translation>La dimensione «%1» non è un numero intero.<byte value="xd"/>Inserisci una dimensione, poi chiudi di nuovo.</translation>
    </message>
    <message>
        <source>The keyboard layout&apos;s path holds a line break, which the file cannot keep.</source>
        <translation>Il percorso del layout di tastiera contiene un a capo, che il file non può conservare.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.<byte value="xd"/>%2</source>
        <translation>Impossibile salvare le impostazioni in %1.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Do you want to save these data ?</source>
        <translation>Vuoi salvare questi dati?</translation>
    </message>
    <message>
        <source>The settings could not be read from %1.<byte value="xd"/>%2<byte value="xd"/>GLYPHIC starts with its default settings and leaves the file as it is.</source>
        <translation>Non è stato possibile leggere le impostazioni da %1.<byte value="xd"/>%2<byte value="xd"/>GLYPHIC si avvia con le impostazioni predefinite e lascia il file com’è.</translation>
    </message>
</context>
<context>
    <name>ShellExtensionTyping</name>
    <message>
        <source>there is no session bus</source>
        <translation>non c’è un bus di sessione</translation>
    </message>
    <message>
        <source>GNOME Shell is not running</source>
        <translation>GNOME Shell non è in esecuzione</translation>
    </message>
    <message>
        <source>GNOME Shell has not found Glyphic&apos;s extension</source>
        <translation>GNOME Shell non ha trovato l’estensione di Glyphic</translation>
    </message>
    <message>
        <source>Glyphic&apos;s GNOME Shell extension would type any character where you write and leave the focus there: log out and back in so that GNOME Shell finds it, then turn it on with “gnome-extensions enable %1”.</source>
        <translation>L’estensione di GNOME Shell di Glyphic scriverebbe qualsiasi carattere dove state scrivendo e vi lascerebbe il focus: uscite dalla sessione e rientrate perché GNOME Shell la trovi, poi attivatela con «gnome-extensions enable %1».</translation>
    </message>
    <message>
        <source>Glyphic&apos;s GNOME Shell extension failed: %1</source>
        <translation>l’estensione di GNOME Shell di Glyphic non è riuscita: %1</translation>
    </message>
    <message>
        <source>Glyphic&apos;s GNOME Shell extension does not support this version of GNOME Shell</source>
        <translation>l’estensione di GNOME Shell di Glyphic non supporta questa versione di GNOME Shell</translation>
    </message>
    <message>
        <source>Glyphic&apos;s GNOME Shell extension does not answer</source>
        <translation>l’estensione di GNOME Shell di Glyphic non risponde</translation>
    </message>
    <message>
        <source>Glyphic&apos;s GNOME Shell extension is off</source>
        <translation>l’estensione di GNOME Shell di Glyphic è disattivata</translation>
    </message>
    <message>
        <source>Glyphic&apos;s GNOME Shell extension would type any character where you write and leave the focus there: turn it on with “gnome-extensions enable %1”.</source>
        <translation>L’estensione di GNOME Shell di Glyphic scriverebbe qualsiasi carattere dove state scrivendo e vi lascerebbe il focus: attivatela con «gnome-extensions enable %1».</translation>
    </message>
    <message>
        <source>the focused window has no text field that takes typed text</source>
        <translation>la finestra con il focus non ha un campo di testo che accetti testo digitato</translation>
    </message>
    <message>
        <source>the GNOME Shell extension refused: %1</source>
        <translation>l’estensione di GNOME Shell ha rifiutato: %1</translation>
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
        <source>Do you want to go to the Paydrop! secured web site to donate ?<byte value="xd"/>(You must be connected to the internet...)</source>
        <translation>Vuoi andare sul sito sicuro di Paydrop! per fare una donazione?<byte value="xd"/>(Devi essere connesso a Internet...)</translation>
    </message>
    <message>
        <source>Do you want to go to the GLYPHIC web page ? ?<byte value="xd"/>(You must be connected to the internet...)</source>
        <translation>Vuoi andare alla pagina web di GLYPHIC?<byte value="xd"/>(Devi essere connesso a Internet...)</translation>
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
        <source>You can help his author (that&apos;s me !)</source>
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
        <source>Merci d&apos;avance  (thanks in advance) !</source>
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
    <message>
        <source>Type into other windows...</source>
        <translation>Digita in altre finestre...</translation>
    </message>
    <message>
        <source>Find character...</source>
        <translation>Trova carattere...</translation>
    </message>
    <message>
        <source>The encoding the document is saved in</source>
        <translation>La codifica in cui viene salvato il documento</translation>
    </message>
    <message>
        <source>Encoding: %1</source>
        <translation>Codifica: %1</translation>
    </message>
    <message>
        <source>Keyboard for a language...</source>
        <translation>Tastiera per una lingua...</translation>
    </message>
</context>
<context>
    <name>TextAreaCommands</name>
    <message>
        <source>Data from file %1 were modified.<byte value="xd"/>If you initialize, you&apos;ll loose your changes.<byte value="xd"/>Initialize anyway ?</source>
        <translation>I dati del file %1 sono stati modificati.<byte value="xd"/>Iniziando un nuovo testo perderai le modifiche.<byte value="xd"/>Iniziare comunque?</translation>
    </message>
    <message>
        <source>Text copied to clipboard. </source>
        <translation>Testo copiato negli appunti. </translation>
    </message>
</context>
<context>
    <name>TextEncoding</name>
    <message>
        <source>UTF-8 with BOM</source>
        <translation>UTF-8 con BOM</translation>
    </message>
</context>
<context>
    <name>Typist</name>
    <message>
        <source>accessibility bus</source>
        <translation>bus di accessibilità</translation>
    </message>
    <message>
        <source>simulated keys</source>
        <translation>tasti simulati</translation>
    </message>
    <message>
        <source>clipboard</source>
        <translation>appunti</translation>
    </message>
    <message>
        <source>This key has no character to type.</source>
        <translation>Questo tasto non ha alcun carattere da digitare.</translation>
    </message>
    <message>
        <source>Copied %1: paste it with Ctrl+V</source>
        <translation>%1 copiato: incollalo con Ctrl+V</translation>
    </message>
    <message>
        <source>Typed %1</source>
        <translation>%1 digitato</translation>
    </message>
    <message>
        <source>Typed %1 into %2</source>
        <translation>%1 digitato in %2</translation>
    </message>
    <message>
        <source>No way reaches the application you are typing in; %1 was not typed.</source>
        <translation>Nessun modo raggiunge l’applicazione in cui stai digitando; %1 non è stato digitato.</translation>
    </message>
    <message>
        <source>%1 was not typed: %2</source>
        <translation>%1 non è stato digitato: %2</translation>
    </message>
    <message>
        <source>virtual keyboard</source>
        <translation>tastiera virtuale</translation>
    </message>
    <message>
        <source>desktop portal</source>
        <translation>portale del desktop</translation>
    </message>
    <message>
        <source>GNOME Shell extension</source>
        <translation>estensione di GNOME Shell</translation>
    </message>
</context>
<context>
    <name>VirtualKeyboardTyping</name>
    <message>
        <source>the virtual keyboard works only under a Wayland compositor</source>
        <translation>la tastiera virtuale funziona solo con un compositor Wayland</translation>
    </message>
    <message>
        <source>the Wayland compositor cannot be reached</source>
        <translation>il compositor Wayland non è raggiungibile</translation>
    </message>
    <message>
        <source>the Wayland compositor offers no seat</source>
        <translation>il compositor Wayland non offre alcuna postazione (seat)</translation>
    </message>
    <message>
        <source>the Wayland compositor offers no virtual keyboard</source>
        <translation>il compositor Wayland non offre una tastiera virtuale</translation>
    </message>
    <message>
        <source>the connection to the Wayland compositor was lost</source>
        <translation>la connessione al compositor Wayland è stata persa</translation>
    </message>
    <message>
        <source>no memory for the keyboard map: %1</source>
        <translation>nessuna memoria per la mappa della tastiera: %1</translation>
    </message>
    <message>
        <source>the Wayland compositor refused the keyboard map</source>
        <translation>il compositor Wayland ha rifiutato la mappa della tastiera</translation>
    </message>
    <message>
        <source>the text holds half a character</source>
        <translation>il testo contiene mezzo carattere</translation>
    </message>
    <message>
        <source>a key press cannot type a control character</source>
        <translation>la pressione di un tasto non può digitare un carattere di controllo</translation>
    </message>
    <message>
        <source>the text holds more characters than a keyboard has keys</source>
        <translation>il testo contiene più caratteri di quanti tasti abbia una tastiera</translation>
    </message>
</context>
<context>
    <name>characterToolTip</name>
    <message>
        <source>Without Glyphic: %1</source>
        <translation>Senza Glyphic: %1</translation>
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
<context>
    <name>fileaccess</name>
    <message>
        <source>The file is too large to open (more than %1 bytes).</source>
        <translation>Il file è troppo grande per essere aperto (più di %1 byte).</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>Non è un file normale.</translation>
    </message>
    <message>
        <source>Only %1 of the file&apos;s %2 bytes could be read.</source>
        <translation>Sono stati letti solo %1 dei %2 byte del file.</translation>
    </message>
    <message>
        <source>The file&apos;s previous content is kept in %1.</source>
        <translation>Il contenuto precedente del file è conservato in %1.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>not found</source>
        <translation>non trovato</translation>
    </message>
    <message>
        <source>
Files:
  Settings   %1
  Help (F1)  %2
  Remembered %3
</source>
        <translation>
File:
  Impostazioni  %1
  Aiuto (F1)    %2
  Memorizzato   %3
</translation>
    </message>
</context>
</TS>
