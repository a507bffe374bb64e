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
        <source>Chooses the text area&apos;s background colour</source>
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
    <name>AccessibilityTyping</name>
    <message>
        <source>there is no session bus</source>
        <translation>es gibt keinen Sitzungsbus</translation>
    </message>
    <message>
        <source>the accessibility bus is not running</source>
        <translation>der Barrierefreiheitsbus läuft nicht</translation>
    </message>
    <message>
        <source>the accessibility bus cannot be reached</source>
        <translation>der Barrierefreiheitsbus ist nicht erreichbar</translation>
    </message>
    <message>
        <source>no editable text with accessibility has the focus</source>
        <translation>kein bearbeitbarer Text mit Barrierefreiheit hat den Fokus</translation>
    </message>
    <message>
        <source>the text that had the focus no longer has it</source>
        <translation>der Text, der den Fokus hatte, hat ihn nicht mehr</translation>
    </message>
    <message>
        <source>the focused object does not tell its text</source>
        <translation>das fokussierte Objekt gibt seinen Text nicht preis</translation>
    </message>
    <message>
        <source>the selection could not be replaced</source>
        <translation>die Auswahl konnte nicht ersetzt werden</translation>
    </message>
    <message>
        <source>the focused text has no caret</source>
        <translation>der fokussierte Text hat keine Schreibmarke</translation>
    </message>
    <message>
        <source>the application refused the text</source>
        <translation>das Programm hat den Text abgelehnt</translation>
    </message>
</context>
<context>
    <name>CharacterKeys</name>
    <message>
        <source>Unpin from favourites</source>
        <translation>Aus den Favoriten lösen</translation>
    </message>
    <message>
        <source>Pin to favourites</source>
        <translation>An die Favoriten heften</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Found as: %1</source>
        <translation>Gefunden als: %1</translation>
    </message>
    <message>
        <source>A favourite: Ctrl+D unpins it</source>
        <translation>Ein Favorit: Strg+D löst ihn</translation>
    </message>
    <message>
        <source>Ctrl+D pins it to the favourites</source>
        <translation>Strg+D heftet es an die Favoriten</translation>
    </message>
</context>
<context>
    <name>ClipboardTyping</name>
    <message>
        <source>there is no clipboard</source>
        <translation>es gibt keine Zwischenablage</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Zeigt diese Hilfe und beendet das Programm.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Zeigt die Version und beendet das Programm.</translation>
    </message>
    <message>
        <source>On-screen character keyboard: write text in Windows-1252 with the characters your keyboard lacks.</source>
        <translation>Bildschirmtastatur für Zeichen: Text in Windows-1252 mit den Zeichen schreiben, die Ihrer Tastatur fehlen.</translation>
    </message>
    <message>
        <source>The document to open: a formatted document (.gtx) or a text file, in Windows-1252. Give a name that starts with &quot;-&quot; after &quot;--&quot;.</source>
        <translation>Das zu öffnende Dokument: ein formatiertes Dokument (.gtx) oder eine Textdatei in Windows-1252. Einen Namen, der mit „-“ beginnt, nach „--“ angeben.</translation>
    </message>
</context>
<context>
    <name>DocumentFiles</name>
    <message>
        <source>GLYPHIC files</source>
        <translation>GLYPHIC-Dateien</translation>
    </message>
    <message>
        <source>Text files</source>
        <translation>Textdateien</translation>
    </message>
    <message>
        <source>INI Files</source>
        <translation>INI-Dateien</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Error: GLYPHIC cannot load this file</source>
        <translation>Fehler: GLYPHIC kann diese Datei nicht laden</translation>
    </message>
    <message>
        <source>Error: GLYPHIC cannot save this file</source>
        <translation>Fehler: GLYPHIC kann diese Datei nicht speichern</translation>
    </message>
    <message>
        <source>The font used in this file<byte value="xd"/>isn&apos;t available on this system...</source>
        <translation>Die in dieser Datei verwendete Schrift<byte value="xd"/>ist auf diesem System nicht verfügbar...</translation>
    </message>
    <message>
        <source>Do you want to save these data ?</source>
        <translation>Möchten Sie diese Daten speichern?</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>%1 wird geladen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds more than %2 of text: GLYPHIC loads documents of up to %2.</source>
        <translation>„%1“ enthält mehr als %2 Text: GLYPHIC lädt Dokumente bis %2.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;.<byte value="xd"/>%2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>The text holds %1 different characters which a GLYPHIC file (Windows-1252) cannot store:</source>
        <translation>Der Text enthält %1 verschiedene Zeichen, die eine GLYPHIC-Datei (Windows-1252) nicht speichern kann:</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>%1 wird gespeichert</translation>
    </message>
    <message>
        <source>The font name or the size</source>
        <translation>Der Schriftname oder die Größe</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;.<byte value="xd"/>%2</source>
        <translation>Die Datei „%1“ kann nicht gespeichert werden.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Save %1 ???</source>
        <translation>%1 speichern?</translation>
    </message>
    <message>
        <source>%1 of text</source>
        <translation>%1 Text</translation>
    </message>
    <message>
        <source>a line of %1 characters (line %2)</source>
        <translation>eine Zeile mit %1 Zeichen (Zeile %2)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2.<byte value="xd"/>Opening it will be slow, and GLYPHIC may not respond for a while.<byte value="xd"/>Open it anyway ?</source>
        <translation>„%1“ enthält %2.<byte value="xd"/>Das Öffnen wird langsam sein, und GLYPHIC reagiert vielleicht eine Weile nicht.<byte value="xd"/>Trotzdem öffnen?</translation>
    </message>
    <message>
        <source>The file holds a NUL character at byte %1; GLYPHIC shows the text before it.</source>
        <translation>Die Datei enthält ein NUL-Zeichen bei Byte %1; GLYPHIC zeigt den Text davor.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since GLYPHIC loaded or saved it.<byte value="xd"/>Do you want to replace it with this text ?</source>
        <translation>„%1“ wurde von einem anderen Programm geändert, seit GLYPHIC die Datei geladen oder gespeichert hat.<byte value="xd"/>Möchten Sie sie durch diesen Text ersetzen?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted or moved since GLYPHIC loaded or saved it.<byte value="xd"/>Do you want to save this text under its name again ?</source>
        <translation>„%1“ wurde gelöscht oder verschoben, seit GLYPHIC die Datei geladen oder gespeichert hat.<byte value="xd"/>Möchten Sie diesen Text wieder unter ihrem Namen speichern?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a NUL character at byte %2, and more after it than GLYPHIC shows: saving the text replaces all of it.<byte value="xd"/>Do you want to replace it ?</source>
        <translation>„%1“ enthält ein NUL-Zeichen bei Byte %2 und dahinter mehr, als GLYPHIC zeigt: Das Speichern des Textes ersetzt alles.<byte value="xd"/>Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds paragraph separators (U+2029), which GLYPHIC shows as line breaks: saving the text writes each of them as a line break (CR LF).<byte value="xd"/>Do you want to replace it ?</source>
        <translation>„%1“ enthält Absatztrenner (U+2029), die GLYPHIC als Zeilenumbrüche zeigt: Das Speichern des Textes schreibt jeden davon als Zeilenumbruch (CR LF).<byte value="xd"/>Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>This file already exists:<byte value="xd"/>%1<byte value="xd"/>Do you want to replace it ?</source>
        <translation>Diese Datei existiert bereits:<byte value="xd"/>%1<byte value="xd"/>Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>Text files, UTF-8</source>
        <translation>Textdateien, UTF-8</translation>
    </message>
    <message>
        <source>Text files, Windows-1252</source>
        <translation>Textdateien, Windows-1252</translation>
    </message>
    <message>
        <source><byte value="xd"/>&quot;%1&quot; starts as a UTF-8 file, but line %2 holds bytes that are not UTF-8. Nothing was loaded.</source>
        <translation><byte value="xd"/>„%1“ beginnt als UTF-8-Datei, aber Zeile %2 enthält Bytes, die kein UTF-8 sind. Nichts wurde geladen.</translation>
    </message>
    <message>
        <source>Line %1 holds the character %2, which a GLYPHIC file (Windows-1252) cannot store.</source>
        <translation>Zeile %1 enthält das Zeichen %2, das eine GLYPHIC-Datei (Windows-1252) nicht speichern kann.</translation>
    </message>
    <message>
        <source><byte value="xd"/>%1, first on line %2</source>
        <translation><byte value="xd"/>%1, zuerst in Zeile %2</translation>
    </message>
    <message>
        <source><byte value="xd"/>and %1 more.</source>
        <translation><byte value="xd"/>und %1 weitere.</translation>
    </message>
    <message>
        <source>The font name or the size holds the character %1, which a GLYPHIC file (Windows-1252) cannot store.</source>
        <translation>Der Schriftname oder die Größe enthält das Zeichen %1, das eine GLYPHIC-Datei (Windows-1252) nicht speichern kann.</translation>
    </message>
    <message>
        <source><byte value="xd"/>Save &quot;%1&quot; in UTF-8, which holds every character?</source>
        <translation><byte value="xd"/>„%1“ in UTF-8 speichern, das jedes Zeichen aufnehmen kann?</translation>
    </message>
    <message>
        <source><byte value="xd"/>%1 holds the character %2, which a GLYPHIC file (%3) cannot store. Nothing was written.</source>
        <translation><byte value="xd"/>%1 enthält das Zeichen %2, das eine GLYPHIC-Datei (%3) nicht speichern kann. Nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Zeile %1</translation>
    </message>
</context>
<context>
    <name>DocumentState</name>
    <message>
        <source> -- No File</source>
        <translation> -- Keine Datei</translation>
    </message>
</context>
<context>
    <name>FindWindow</name>
    <message>
        <source>Find character</source>
        <translation>Zeichen suchen</translation>
    </message>
    <message>
        <source>Name, accent name, code point or the character itself</source>
        <translation>Name, Akzentname, Codepunkt oder das Zeichen selbst</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>No favourites yet: Ctrl+D pins a character you found</source>
        <translation>Noch keine Favoriten: Strg+D heftet ein gefundenes Zeichen an</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>The characters you insert appear here</source>
        <translation>Die eingefügten Zeichen erscheinen hier</translation>
    </message>
    <message>
        <source>No character found</source>
        <translation>Kein Zeichen gefunden</translation>
    </message>
    <message>
        <source>%1 characters found, the first %2 shown</source>
        <translation>%1 Zeichen gefunden, die ersten %2 gezeigt</translation>
    </message>
    <message>
        <source>1 character found</source>
        <translation>1 Zeichen gefunden</translation>
    </message>
    <message>
        <source>%1 characters found</source>
        <translation>%1 Zeichen gefunden</translation>
    </message>
    <message>
        <source>Reading the character names...</source>
        <translation>Die Zeichennamen werden gelesen...</translation>
    </message>
    <message>
        <source>The selected character, or the one under the pointer: its name, its code point and the name that found it</source>
        <translation>Das ausgewählte Zeichen oder das unter dem Mauszeiger: sein Name, sein Codepunkt und der Name, unter dem es gefunden wurde</translation>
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
    <name>KeyButton</name>
    <message>
        <source>Shows “%1”, inserts its first character</source>
        <translation>Zeigt „%1“, fügt das erste Zeichen ein</translation>
    </message>
    <message>
        <source>Empty key</source>
        <translation>Leere Taste</translation>
    </message>
</context>
<context>
    <name>KeyboardLayouts</name>
    <message>
        <source>GLYPHIC keyboards</source>
        <translation>GLYPHIC-Tastaturen</translation>
    </message>
    <message>
        <source>Can&apos;t find keyboard file.</source>
        <translation>Die Tastaturdatei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>This keyboard was not modified.<byte value="xd"/>Do you really want to save it?</source>
        <translation>Diese Tastatur wurde nicht geändert.<byte value="xd"/>Möchten Sie sie wirklich speichern?</translation>
    </message>
    <message>
        <source>The keyboard file &quot;%1&quot; is empty.<byte value="xd"/>No font, size or key was changed.</source>
        <translation>Die Tastaturdatei „%1“ ist leer.<byte value="xd"/>Schrift, Größe und Tasten bleiben unverändert.</translation>
    </message>
    <message>
        <source>This file already exists:<byte value="xd"/>%1<byte value="xd"/>Do you want to replace it ?</source>
        <translation>Diese Datei existiert bereits:<byte value="xd"/>%1<byte value="xd"/>Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>Cannot save keyboard file &quot;%1&quot;.<byte value="xd"/>%2</source>
        <translation>Die Tastaturdatei „%1“ kann nicht gespeichert werden.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>The font name</source>
        <translation>Der Schriftname</translation>
    </message>
    <message>
        <source>The size</source>
        <translation>Die Größe</translation>
    </message>
    <message>
        <source>The key %1</source>
        <translation>Die Taste %1</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than 1 MB: it is no keyboard file.<byte value="xd"/>No font, size or key was changed.</source>
        <translation>Die Datei „%1“ ist größer als 1 MB: Sie ist keine Tastaturdatei.<byte value="xd"/>Schrift, Größe und Tasten bleiben unverändert.</translation>
    </message>
    <message>
        <source>The keyboard file &quot;%1&quot; starts as a UTF-8 file, but line %2 holds bytes that are not UTF-8.<byte value="xd"/>No font, size or key was changed.</source>
        <translation>Die Tastaturdatei „%1“ beginnt als UTF-8-Datei, aber Zeile %2 enthält Bytes, die kein UTF-8 sind.<byte value="xd"/>Schrift, Größe und Tasten bleiben unverändert.</translation>
    </message>
    <message>
        <source>%1 holds %2</source>
        <translation>%1 enthält %2</translation>
    </message>
    <message>
        <source>and more.</source>
        <translation>und weitere.</translation>
    </message>
    <message>
        <source>A keyboard file in Windows-1252 cannot store these characters:<byte value="xd"/>%1<byte value="xd"/>Save &quot;%2&quot; in UTF-8, which holds every character?</source>
        <translation>Eine Tastaturdatei in Windows-1252 kann diese Zeichen nicht speichern:<byte value="xd"/>%1<byte value="xd"/>„%2“ in UTF-8 speichern, das jedes Zeichen aufnehmen kann?</translation>
    </message>
    <message>
        <source>%1 holds the character %2, which a keyboard file (%3) cannot store. Nothing was written.</source>
        <translation>%1 enthält das Zeichen %2, das eine Tastaturdatei (%3) nicht speichern kann. Nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Current keyboard was modified.<byte value="xd"/>Do you want it to be saved ?</source>
        <translation>Die aktuelle Tastatur wurde geändert.<byte value="xd"/>Möchten Sie sie speichern?</translation>
    </message>
</context>
<context>
    <name>KeystrokeTyping</name>
    <message>
        <source>simulated keys work only on an X11 desktop</source>
        <translation>simulierte Tasten funktionieren nur auf einem X11-Desktop</translation>
    </message>
    <message>
        <source>the X11 display cannot be opened</source>
        <translation>die X11-Anzeige kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>the X11 display does not offer simulated input (XTEST)</source>
        <translation>die X11-Anzeige bietet keine simulierte Eingabe (XTEST)</translation>
    </message>
    <message>
        <source>the X11 display has no keyboard extension (XKB)</source>
        <translation>die X11-Anzeige hat keine Tastaturerweiterung (XKB)</translation>
    </message>
    <message>
        <source>the keyboard map has no free key code to lend to a character</source>
        <translation>die Tastenbelegung hat keinen freien Tastencode, den sie einem Zeichen leihen könnte</translation>
    </message>
    <message>
        <source>the text holds half a character</source>
        <translation>der Text enthält ein halbes Zeichen</translation>
    </message>
    <message>
        <source>a key press cannot type a control character</source>
        <translation>ein Tastendruck kann kein Steuerzeichen tippen</translation>
    </message>
    <message>
        <source>a modifier key (Ctrl, Alt or Super) is held down</source>
        <translation>eine Zusatztaste (Strg, Alt oder Super) wird gehalten</translation>
    </message>
    <message>
        <source>Caps Lock is on and would change the letter</source>
        <translation>die Feststelltaste ist an und würde den Buchstaben ändern</translation>
    </message>
    <message>
        <source>every free key code is still busy with another character</source>
        <translation>jeder freie Tastencode ist noch mit einem anderen Zeichen belegt</translation>
    </message>
    <message>
        <source>the keyboard map keeps changing</source>
        <translation>die Tastenbelegung ändert sich ständig</translation>
    </message>
</context>
<context>
    <name>LanguageChooserDialog</name>
    <message>
        <source>Keyboard for a language</source>
        <translation>Tastatur für eine Sprache</translation>
    </message>
    <message>
        <source>&amp;Language (name or code):</source>
        <translation>&amp;Sprache (Name oder Code):</translation>
    </message>
    <message>
        <source>Yoruba, Yorùbá, yo ...</source>
        <translation>Yoruba, Yorùbá, yo ...</translation>
    </message>
    <message>
        <source>Language (name or code)</source>
        <translation>Sprache (Name oder Code)</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>Space ticks a language; the letters of the languages ticked share one keyboard.</source>
        <translation>Die Leertaste hakt eine Sprache an; die Buchstaben der angehakten Sprachen teilen sich eine Tastatur.</translation>
    </message>
    <message>
        <source>Keys of the layout</source>
        <translation>Tasten der Belegung</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>No language is called so.</source>
        <translation>Keine Sprache heißt so.</translation>
    </message>
    <message>
        <source>These letters do not fit on one keyboard with %1: %2</source>
        <translation>Diese Buchstaben passen nicht auf eine Tastatur mit %1: %2</translation>
    </message>
    <message>
        <source>One keyboard for %1.</source>
        <translation>Eine Tastatur für %1.</translation>
    </message>
    <message>
        <source>No ready layouts were found in %1.</source>
        <translation>Im Ordner %1 wurden keine fertigen Belegungen gefunden.</translation>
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
    <name>PaletteWindow</name>
    <message>
        <source>Type into other windows</source>
        <translation>In andere Fenster tippen</translation>
    </message>
    <message>
        <source>No way of typing works here.</source>
        <translation>Hier funktioniert keine Art zu tippen.</translation>
    </message>
    <message>
        <source>Keys copy their character to the clipboard.</source>
        <translation>Die Tasten kopieren ihr Zeichen in die Zwischenablage.</translation>
    </message>
    <message>
        <source>Keys copy their character to the clipboard: no other way reaches %1.</source>
        <translation>Die Tasten kopieren ihr Zeichen in die Zwischenablage: kein anderer Weg erreicht %1.</translation>
    </message>
    <message>
        <source>Keys type through the accessibility bus.</source>
        <translation>Die Tasten tippen über den Barrierefreiheitsbus.</translation>
    </message>
    <message>
        <source>Keys type into %1 through the accessibility bus.</source>
        <translation>Die Tasten tippen über den Barrierefreiheitsbus in %1.</translation>
    </message>
    <message>
        <source>Keys type with simulated key presses.</source>
        <translation>Die Tasten tippen mit simulierten Tastendrücken.</translation>
    </message>
    <message>
        <source>Keys type into %1 with simulated key presses.</source>
        <translation>Die Tasten tippen mit simulierten Tastendrücken in %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Ways that work here: %1</source>
        <translation>Wege, die hier funktionieren: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Keys type through the compositor&apos;s virtual keyboard.</source>
        <translation>Tasten tippen über die virtuelle Tastatur des Compositors.</translation>
    </message>
    <message>
        <source>Keys type into %1 through the compositor&apos;s virtual keyboard.</source>
        <translation>Tasten tippen in %1 über die virtuelle Tastatur des Compositors.</translation>
    </message>
    <message>
        <source>A click on the palette takes the keyboard focus here: click back into your program before typing on.</source>
        <translation>Ein Klick auf die Palette nimmt hier den Tastaturfokus: Klicken Sie zurück in Ihr Programm, bevor Sie weitertippen.</translation>
    </message>
    <message>
        <source>Keys type through the desktop portal.</source>
        <translation>Tasten tippen über das Desktop-Portal.</translation>
    </message>
    <message>
        <source>Keys type through the GNOME Shell extension.</source>
        <translation>Tasten tippen über die GNOME-Shell-Erweiterung.</translation>
    </message>
    <message>
        <source>Keys type into %1 through the GNOME Shell extension.</source>
        <translation>Tasten tippen in %1 über die GNOME-Shell-Erweiterung.</translation>
    </message>
</context>
<context>
    <name>PortalTyping</name>
    <message>
        <source>the desktop portal is not running</source>
        <translation>das Desktop-Portal läuft nicht</translation>
    </message>
    <message>
        <source>the desktop portal offers no remote keyboard</source>
        <translation>das Desktop-Portal bietet keine entfernte Tastatur an</translation>
    </message>
    <message>
        <source>this desktop&apos;s portal types only the characters of the current layout</source>
        <translation>das Portal dieses Desktops tippt nur die Zeichen der aktuellen Belegung</translation>
    </message>
    <message>
        <source>the desktop portal refused: %1</source>
        <translation>das Desktop-Portal hat abgelehnt: %1</translation>
    </message>
    <message>
        <source>typing through the desktop portal was not allowed</source>
        <translation>das Tippen über das Desktop-Portal wurde nicht erlaubt</translation>
    </message>
    <message>
        <source>the desktop has not yet allowed typing through its portal</source>
        <translation>der Desktop hat das Tippen über sein Portal noch nicht erlaubt</translation>
    </message>
</context>
<context>
    <name>ProfileFile</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Symbolischer Link</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message>
        <source>Unsaved work is not protected</source>
        <translation>Ungespeicherte Arbeit ist nicht geschützt</translation>
    </message>
    <message>
        <source>GLYPHIC cannot write its recovery journal in %1: %2<byte value="xd"/>Typing goes on; save your work. GLYPHIC tries again by itself.</source>
        <translation>GLYPHIC kann sein Wiederherstellungsjournal in %1 nicht schreiben: %2<byte value="xd"/>Sie können weiter tippen; speichern Sie Ihre Arbeit. GLYPHIC versucht es von selbst erneut.</translation>
    </message>
    <message>
        <source>GLYPHIC did not close properly on %1. Restore the text that was not saved?</source>
        <translation>GLYPHIC wurde am %1 nicht ordnungsgemäß beendet. Den nicht gespeicherten Text wiederherstellen?</translation>
    </message>
    <message>
        <source>Yes opens each in a window of its own, the first in this one.</source>
        <translation>Ja öffnet jeden in einem eigenen Fenster, den ersten in diesem.</translation>
    </message>
    <message>
        <source>%1, last changed on %2</source>
        <translation>%1, zuletzt geändert am %2</translation>
    </message>
    <message>
        <source>GLYPHIC found work left by an earlier run that it cannot read: the record is damaged, or was written by another version of GLYPHIC. It is kept, unchanged, in:</source>
        <translation>GLYPHIC hat Arbeit eines früheren Laufs gefunden, die es nicht lesen kann: Der Datensatz ist beschädigt oder wurde von einer anderen Version von GLYPHIC geschrieben. Er wird unverändert aufbewahrt in:</translation>
    </message>
    <message>
        <source>New text</source>
        <translation>Neuer Text</translation>
    </message>
    <message>
        <source>%1, 1 character</source>
        <translation>%1, 1 Zeichen</translation>
    </message>
    <message>
        <source>%1, %2 characters</source>
        <translation>%1, %2 Zeichen</translation>
    </message>
    <message>
        <source>a changed keyboard layout</source>
        <translation>eine geänderte Tastaturbelegung</translation>
    </message>
    <message>
        <source>the changed keyboard layout %1</source>
        <translation>die geänderte Tastaturbelegung %1</translation>
    </message>
    <message>
        <source>(the last changes were damaged on the disk and are left out)</source>
        <translation>(die letzten Änderungen wurden auf der Platte beschädigt und fehlen)</translation>
    </message>
</context>
<context>
    <name>SettingsAndQuit</name>
    <message>
        <source>The size &quot;%1&quot; is not a whole number.<byte value="xd"/>Enter a size, then close again.</source>
        <translation>Die Größe „%1“ ist keine ganze Zahl.<byte value="xd"/>Geben Sie eine Größe ein und schließen Sie dann erneut.</translation>
    </message>
    <message>
        <source>The keyboard layout&apos;s path holds a line break, which the file cannot keep.</source>
        <translation>Der Pfad der Tastaturbelegung enthält einen Zeilenumbruch, den die Datei nicht speichern kann.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.<byte value="xd"/>%2</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Do you want to save these data ?</source>
        <translation>Möchten Sie diese Daten speichern?</translation>
    </message>
    <message>
        <source>The settings could not be read from %1.<byte value="xd"/>%2<byte value="xd"/>GLYPHIC starts with its default settings and leaves the file as it is.</source>
        <translation>Die Einstellungen konnten nicht aus %1 gelesen werden.<byte value="xd"/>%2<byte value="xd"/>GLYPHIC startet mit seinen Standardeinstellungen und lässt die Datei, wie sie ist.</translation>
    </message>
</context>
<context>
    <name>ShellExtensionTyping</name>
    <message>
        <source>there is no session bus</source>
        <translation>es gibt keinen Sitzungsbus</translation>
    </message>
    <message>
        <source>GNOME Shell is not running</source>
        <translation>GNOME Shell läuft nicht</translation>
    </message>
    <message>
        <source>GNOME Shell has not found Glyphic&apos;s extension</source>
        <translation>GNOME Shell hat die Erweiterung von Glyphic nicht gefunden</translation>
    </message>
    <message>
        <source>Glyphic&apos;s GNOME Shell extension would type any character where you write and leave the focus there: log out and back in so that GNOME Shell finds it, then turn it on with “gnome-extensions enable %1”.</source>
        <translation>Die GNOME-Shell-Erweiterung von Glyphic würde jedes Zeichen dort tippen, wo Sie schreiben, und den Fokus dort lassen: Melden Sie sich ab und wieder an, damit GNOME Shell sie findet, und schalten Sie sie dann mit „gnome-extensions enable %1“ ein.</translation>
    </message>
    <message>
        <source>Glyphic&apos;s GNOME Shell extension failed: %1</source>
        <translation>die GNOME-Shell-Erweiterung von Glyphic ist gescheitert: %1</translation>
    </message>
    <message>
        <source>Glyphic&apos;s GNOME Shell extension does not support this version of GNOME Shell</source>
        <translation>die GNOME-Shell-Erweiterung von Glyphic unterstützt diese Version von GNOME Shell nicht</translation>
    </message>
    <message>
        <source>Glyphic&apos;s GNOME Shell extension does not answer</source>
        <translation>die GNOME-Shell-Erweiterung von Glyphic antwortet nicht</translation>
    </message>
    <message>
        <source>Glyphic&apos;s GNOME Shell extension is off</source>
        <translation>die GNOME-Shell-Erweiterung von Glyphic ist ausgeschaltet</translation>
    </message>
    <message>
        <source>Glyphic&apos;s GNOME Shell extension would type any character where you write and leave the focus there: turn it on with “gnome-extensions enable %1”.</source>
        <translation>Die GNOME-Shell-Erweiterung von Glyphic würde jedes Zeichen dort tippen, wo Sie schreiben, und den Fokus dort lassen: Schalten Sie sie mit „gnome-extensions enable %1“ ein.</translation>
    </message>
    <message>
        <source>the focused window has no text field that takes typed text</source>
        <translation>das Fenster mit dem Fokus hat kein Textfeld, das getippten Text annimmt</translation>
    </message>
    <message>
        <source>the GNOME Shell extension refused: %1</source>
        <translation>die GNOME-Shell-Erweiterung hat abgelehnt: %1</translation>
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
        <source>Do you want to go to the Paydrop! secured web site to donate ?<byte value="xd"/>(You must be connected to the internet...)</source>
        <translation>Möchten Sie zum sicheren Webangebot von Paydrop! wechseln, um zu spenden?<byte value="xd"/>(Sie müssen mit dem Internet verbunden sein...)</translation>
    </message>
    <message>
        <source>Do you want to go to the GLYPHIC web page ? ?<byte value="xd"/>(You must be connected to the internet...)</source>
        <translation>Möchten Sie die Webseite von GLYPHIC öffnen?<byte value="xd"/>(Sie müssen mit dem Internet verbunden sein...)</translation>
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
        <source>You can help his author (that&apos;s me !)</source>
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
        <source>Merci d&apos;avance  (thanks in advance) !</source>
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
        <translation>1 Klick: zeigt</translation>
    </message>
    <message>
        <source>keybord</source>
        <translation>auf Tasten</translation>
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
    <message>
        <source>Type into other windows...</source>
        <translation>In andere Fenster tippen...</translation>
    </message>
    <message>
        <source>Find character...</source>
        <translation>Zeichen suchen...</translation>
    </message>
    <message>
        <source>The encoding the document is saved in</source>
        <translation>Die Kodierung, in der das Dokument gespeichert wird</translation>
    </message>
    <message>
        <source>Encoding: %1</source>
        <translation>Kodierung: %1</translation>
    </message>
    <message>
        <source>Keyboard for a language...</source>
        <translation>Tastatur für eine Sprache...</translation>
    </message>
</context>
<context>
    <name>TextAreaCommands</name>
    <message>
        <source>Data from file %1 were modified.<byte value="xd"/>If you initialize, you&apos;ll loose your changes.<byte value="xd"/>Initialize anyway ?</source>
        <translation>Die Daten der Datei %1 wurden geändert.<byte value="xd"/>Mit einem neuen Text gehen Ihre Änderungen verloren.<byte value="xd"/>Trotzdem neu beginnen?</translation>
    </message>
    <message>
        <source>Text copied to clipboard. </source>
        <translation>Text in die Zwischenablage kopiert. </translation>
    </message>
</context>
<context>
    <name>TextEncoding</name>
    <message>
        <source>UTF-8 with BOM</source>
        <translation>UTF-8 mit BOM</translation>
    </message>
</context>
<context>
    <name>Typist</name>
    <message>
        <source>accessibility bus</source>
        <translation>Barrierefreiheitsbus</translation>
    </message>
    <message>
        <source>simulated keys</source>
        <translation>simulierte Tasten</translation>
    </message>
    <message>
        <source>clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>This key has no character to type.</source>
        <translation>Diese Taste hat kein Zeichen zum Tippen.</translation>
    </message>
    <message>
        <source>Copied %1: paste it with Ctrl+V</source>
        <translation>%1 kopiert: mit Strg+V einfügen</translation>
    </message>
    <message>
        <source>Typed %1</source>
        <translation>%1 getippt</translation>
    </message>
    <message>
        <source>Typed %1 into %2</source>
        <translation>%1 in %2 getippt</translation>
    </message>
    <message>
        <source>No way reaches the application you are typing in; %1 was not typed.</source>
        <translation>Kein Weg erreicht das Programm, in das Sie tippen; %1 wurde nicht getippt.</translation>
    </message>
    <message>
        <source>%1 was not typed: %2</source>
        <translation>%1 wurde nicht getippt: %2</translation>
    </message>
    <message>
        <source>virtual keyboard</source>
        <translation>virtuelle Tastatur</translation>
    </message>
    <message>
        <source>desktop portal</source>
        <translation>Desktop-Portal</translation>
    </message>
    <message>
        <source>GNOME Shell extension</source>
        <translation>GNOME-Shell-Erweiterung</translation>
    </message>
</context>
<context>
    <name>VirtualKeyboardTyping</name>
    <message>
        <source>the virtual keyboard works only under a Wayland compositor</source>
        <translation>die virtuelle Tastatur funktioniert nur unter einem Wayland-Compositor</translation>
    </message>
    <message>
        <source>the Wayland compositor cannot be reached</source>
        <translation>der Wayland-Compositor ist nicht erreichbar</translation>
    </message>
    <message>
        <source>the Wayland compositor offers no seat</source>
        <translation>der Wayland-Compositor bietet keinen Sitz (seat) an</translation>
    </message>
    <message>
        <source>the Wayland compositor offers no virtual keyboard</source>
        <translation>der Wayland-Compositor bietet keine virtuelle Tastatur an</translation>
    </message>
    <message>
        <source>the connection to the Wayland compositor was lost</source>
        <translation>die Verbindung zum Wayland-Compositor ist abgebrochen</translation>
    </message>
    <message>
        <source>no memory for the keyboard map: %1</source>
        <translation>kein Speicher für die Tastaturbelegung: %1</translation>
    </message>
    <message>
        <source>the Wayland compositor refused the keyboard map</source>
        <translation>der Wayland-Compositor hat die Tastaturbelegung abgelehnt</translation>
    </message>
    <message>
        <source>the text holds half a character</source>
        <translation>der Text enthält ein halbes Zeichen</translation>
    </message>
    <message>
        <source>a key press cannot type a control character</source>
        <translation>ein Tastendruck kann kein Steuerzeichen tippen</translation>
    </message>
    <message>
        <source>the text holds more characters than a keyboard has keys</source>
        <translation>der Text enthält mehr Zeichen, als eine Tastatur Tasten hat</translation>
    </message>
</context>
<context>
    <name>characterToolTip</name>
    <message>
        <source>Without Glyphic: %1</source>
        <translation>Ohne Glyphic: %1</translation>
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
<context>
    <name>fileaccess</name>
    <message>
        <source>The file is too large to open (more than %1 bytes).</source>
        <translation>Die Datei ist zu groß zum Öffnen (mehr als %1 Byte).</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>Keine normale Datei.</translation>
    </message>
    <message>
        <source>Only %1 of the file&apos;s %2 bytes could be read.</source>
        <translation>Nur %1 der %2 Byte der Datei konnten gelesen werden.</translation>
    </message>
    <message>
        <source>The file&apos;s previous content is kept in %1.</source>
        <translation>Der vorherige Inhalt der Datei bleibt in %1 erhalten.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>
Files:
  Settings   %1
  Help (F1)  %2
  Remembered %3
</source>
        <translation>
Dateien:
  Einstellungen  %1
  Hilfe (F1)     %2
  Gemerkt        %3
</translation>
    </message>
</context>
</TS>
