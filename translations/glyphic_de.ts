<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Accessibility</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>The text being written; the keys insert their characters at the caret</source>
        <translation>Der Text, der entsteht; die Tasten fügen ihr Zeichen an der Schreibmarke ein</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Chooses the text area's background colour</source>
        <translation>Wählt die Hintergrundfarbe des Textbereichs</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Chooses the colour of the text</source>
        <translation>Wählt die Farbe des Textes</translation>
    </message>
    <message>
        <source>Scroll bars</source>
        <translation>Bildlaufleisten</translation>
    </message>
    <message>
        <source>Which scroll bars the text area shows</source>
        <translation>Welche Bildlaufleisten der Textbereich zeigt</translation>
    </message>
    <message>
        <source>Writing direction</source>
        <translation>Schreibrichtung</translation>
    </message>
    <message>
        <source>Left to right</source>
        <translation>Von links nach rechts</translation>
    </message>
    <message>
        <source>Right to left</source>
        <translation>Von rechts nach links</translation>
    </message>
    <message>
        <source>The caret stays in front of each new character</source>
        <translation>Die Schreibmarke bleibt vor jedem neuen Zeichen</translation>
    </message>
    <message>
        <source>Show each font name in its own font</source>
        <translation>Jeden Schriftnamen in seiner eigenen Schrift zeigen</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>The font of the text and of the keys</source>
        <translation>Die Schrift des Textes und der Tasten</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>The size of the text, in points</source>
        <translation>Die Größe des Textes in Punkt</translation>
    </message>
    <message>
        <source>Delete the selection</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>Insert a space</source>
        <translation>Leerzeichen einfügen</translation>
    </message>
    <message>
        <source>Add an empty line at the end</source>
        <translation>Leere Zeile am Ende anfügen</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Neuer Text</translation>
    </message>
    <message>
        <source>Starts a new, empty text</source>
        <translation>Beginnt einen neuen, leeren Text</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Gives back the text as it was before the last character was inserted</source>
        <translation>Stellt den Text wieder her, wie er vor dem zuletzt eingefügten Zeichen war</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Alles kopieren</translation>
    </message>
    <message>
        <source>Copies the whole text to the clipboard</source>
        <translation>Kopiert den ganzen Text in die Zwischenablage</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Character list</source>
        <translation>Zeichenliste</translation>
    </message>
    <message>
        <source>Enter or a double-click inserts the selected character; drag one onto a key to put it there</source>
        <translation>Eingabe oder ein Doppelklick fügt das gewählte Zeichen ein; ziehen Sie ein Zeichen auf eine Taste, um es dort abzulegen</translation>
    </message>
    <message>
        <source>Keyboard pages</source>
        <translation>Tastaturseiten</translation>
    </message>
    <message>
        <source>F6 goes to the keys of the page shown</source>
        <translation>F6 springt zu den Tasten der gezeigten Seite</translation>
    </message>
    <message>
        <source>Upper-case letters</source>
        <translation>Großbuchstaben</translation>
    </message>
    <message>
        <source>Lower-case letters</source>
        <translation>Kleinbuchstaben</translation>
    </message>
    <message>
        <source>Load keyboard layout</source>
        <translation>Tastaturbelegung laden</translation>
    </message>
    <message>
        <source>Save keyboard layout</source>
        <translation>Tastaturbelegung speichern</translation>
    </message>
    <message>
        <source>All characters</source>
        <translation>Alle Zeichen</translation>
    </message>
    <message>
        <source>Big-size character list</source>
        <translation>Liste der großen Zeichen</translation>
    </message>
    <message>
        <source>Selecting a character shows it and the nine after it on the big keys; Enter or a double-click inserts it</source>
        <translation>Ein gewähltes Zeichen erscheint mit den neun folgenden auf den großen Tasten; Eingabe oder ein Doppelklick fügt es ein</translation>
    </message>
    <message>
        <source>Move the big keys by five characters</source>
        <translation>Die großen Tasten um fünf Zeichen verschieben</translation>
    </message>
    <message>
        <source>Five characters back</source>
        <translation>Fünf Zeichen zurück</translation>
    </message>
    <message>
        <source>Five characters on</source>
        <translation>Fünf Zeichen weiter</translation>
    </message>
    <message>
        <source>How to use the big-size list</source>
        <translation>So benutzen Sie die Liste der großen Zeichen</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; cannot be opened: %2.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Die Hilfe ist nicht verfügbar&lt;/h2&gt;&lt;p&gt;Die Hilfedatei &lt;b&gt;%1&lt;/b&gt; kann nicht geöffnet werden: %2.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>TDonationEN</name>
    <message>
        <source>Donation</source>
        <translation>Spende</translation>
    </message>
    <message>
        <source>Donation by Internet...</source>
        <translation>Online spenden...</translation>
    </message>
    <message>
        <source>Glyphic Web page...</source>
        <translation>Glyphic-Webseite...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Do you want to go to the Paydrop! secured web site to donate ?<byte value="xd" />(You must be connected to the internet...)</source>
        <translation>Möchten Sie zum sicheren Webangebot von Paydrop! wechseln, um zu spenden?<byte value="xd" />(Sie müssen mit dem Internet verbunden sein...)</translation>
    </message>
    <message>
        <source>Do you want to go to the GLYPHIC web page ? ?<byte value="xd" />(You must be connected to the internet...)</source>
        <translation>Möchten Sie die Webseite von GLYPHIC öffnen?<byte value="xd" />(Sie müssen mit dem Internet verbunden sein...)</translation>
    </message>
    <message>
        <source>Error - cannot run web browser.</source>
        <translation>Fehler - der Webbrowser kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>This software is freeware</source>
        <translation>Diese Software ist kostenlos</translation>
    </message>
    <message>
        <source>made in Europe (France) </source>
        <translation>entwickelt in Europa (Frankreich) </translation>
    </message>
    <message>
        <source>by the Glyphic developers</source>
        <translation>von den Glyphic-Entwicklern</translation>
    </message>
    <message>
        <source>made with C++ and Qt 6</source>
        <translation>erstellt mit C++ und Qt 6</translation>
    </message>
    <message>
        <source>If you use Glyphic intensively,</source>
        <translation>Wenn Sie Glyphic viel nutzen,</translation>
    </message>
    <message>
        <source>You can help his author (that's me !)</source>
        <translation>können Sie seinen Autor unterstützen (das bin ich!)</translation>
    </message>
    <message>
        <source>by making a donation.</source>
        <translation>mit einer Spende.</translation>
    </message>
    <message>
        <source>It can be done by credit card</source>
        <translation>Das geht per Kreditkarte</translation>
    </message>
    <message>
        <source>on the PAYDROP! secure server </source>
        <translation>auf dem sicheren Server von PAYDROP! </translation>
    </message>
    <message>
        <source>Minimum amount is 10 € !</source>
        <translation>Mindestbetrag: 10 €!</translation>
    </message>
    <message>
        <source>Merci d'avance  (thanks in advance) !</source>
        <translation>Vielen Dank im Voraus!</translation>
    </message>
    <message>
        <source>The Glyphic developers.</source>
        <translation>Die Glyphic-Entwickler.</translation>
    </message>
</context>
<context>
    <name>TForm1en</name>
    <message>
        <source>Backgrd colour</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Scrollbars</source>
        <translation>Rollbalken</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>BEENDEN</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>KOPIEREN</translation>
    </message>
    <message>
        <source>Copier le texte dans le presse-papier...</source>
        <translation>Text in die Zwischenablage kopieren...</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Neuer Text</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>All characters</source>
        <translation>Alle Zeichen</translation>
    </message>
    <message>
        <source>BIG SIZE</source>
        <translation>GROSSE ZEICHEN</translation>
    </message>
    <message>
        <source> Direction </source>
        <translation> Richtung </translation>
    </message>
    <message>
        <source>&gt;&gt; to right</source>
        <translation>&gt;&gt; rechts</translation>
    </message>
    <message>
        <source>&lt;&lt; to left</source>
        <translation>&lt;&lt; links</translation>
    </message>
    <message>
        <source>&lt; Enter &gt;</source>
        <translation>&lt; Enter &gt;</translation>
    </message>
    <message>
        <source>&lt;SPACE&gt;</source>
        <translation>&lt;LEERTASTE&gt;</translation>
    </message>
    <message>
        <source>&lt;DEL&gt;</source>
        <translation>&lt;ENTF&gt;</translation>
    </message>
    <message>
        <source>Show each font name in its own font</source>
        <translation>Jeden Schriftnamen in seiner eigenen Schrift zeigen</translation>
    </message>
    <message>
        <source>UPPER</source>
        <translation>GROSS</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>klein</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Speichern...</translation>
    </message>
    <message>
        <source>LIST &gt;&gt;</source>
        <translation>LISTE &gt;&gt;</translation>
    </message>
    <message>
        <source>1 click: adjust</source>
        <translation>1 Klick: Tasten</translation>
    </message>
    <message>
        <source>keybord</source>
        <translation>anpassen</translation>
    </message>
    <message>
        <source>2 clicks: use</source>
        <translation>2 Klicks:</translation>
    </message>
    <message>
        <source>character</source>
        <translation>einfügen</translation>
    </message>
    <message>
        <source>[ Quit ]</source>
        <translation>[ Beenden ]</translation>
    </message>
    <message>
        <source>[ File ]</source>
        <translation>[ Datei ]</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>[ Edit ]</source>
        <translation>[ Bearbeiten ]</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Alles kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>[ Donation ]</source>
        <translation>[ Spende ]</translation>
    </message>
    <message>
        <source>[ Help ]</source>
        <translation>[ Hilfe ]</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <comment>frame of the layout buttons</comment>
        <translation>Tastatur</translation>
    </message>
</context>
<context>
    <name>characterinfo</name>
    <message>
        <source>GTK and IBus: Ctrl+Shift+U, %1, Space</source>
        <translation>GTK und IBus: Strg+Umschalt+U, %1, Leertaste</translation>
    </message>
    <message>
        <source>Windows: %1</source>
        <translation>Windows: %1</translation>
    </message>
    <message>
        <source>Not in Windows-1252</source>
        <translation>Nicht in Windows-1252</translation>
    </message>
    <message>
        <source>Windows-1252 byte %1, assigned to no character</source>
        <translation>Windows-1252-Byte %1, keinem Zeichen zugeordnet</translation>
    </message>
    <message>
        <source>Windows-1252 byte %1</source>
        <translation>Windows-1252-Byte %1</translation>
    </message>
</context>
</TS>