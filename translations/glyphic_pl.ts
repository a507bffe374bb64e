<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Accessibility</name>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>The text being written; the keys insert their characters at the caret</source>
        <translation>Pisany tekst; klawisze wstawiają swoje znaki w miejscu kursora</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Kolor tła</translation>
    </message>
    <message>
        <source>Chooses the text area&apos;s background colour</source>
        <translation>Wybiera kolor tła obszaru tekstu</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Kolor tekstu</translation>
    </message>
    <message>
        <source>Chooses the colour of the text</source>
        <translation>Wybiera kolor tekstu</translation>
    </message>
    <message>
        <source>Scroll bars</source>
        <translation>Paski przewijania</translation>
    </message>
    <message>
        <source>Which scroll bars the text area shows</source>
        <translation>Które paski przewijania pokazuje obszar tekstu</translation>
    </message>
    <message>
        <source>Writing direction</source>
        <translation>Kierunek pisania</translation>
    </message>
    <message>
        <source>Left to right</source>
        <translation>Od lewej do prawej</translation>
    </message>
    <message>
        <source>Right to left</source>
        <translation>Od prawej do lewej</translation>
    </message>
    <message>
        <source>The caret stays in front of each new character</source>
        <translation>Kursor pozostaje przed każdym nowym znakiem</translation>
    </message>
    <message>
        <source>Show each font name in its own font</source>
        <translation>Pokaż nazwę każdej czcionki tą właśnie czcionką</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>The font of the text and of the keys</source>
        <translation>Czcionka tekstu i klawiszy</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Rozmiar czcionki</translation>
    </message>
    <message>
        <source>The size of the text, in points</source>
        <translation>Rozmiar tekstu w punktach</translation>
    </message>
    <message>
        <source>Delete the selection</source>
        <translation>Usuń zaznaczenie</translation>
    </message>
    <message>
        <source>Insert a space</source>
        <translation>Wstaw spację</translation>
    </message>
    <message>
        <source>Add an empty line at the end</source>
        <translation>Dodaj pusty wiersz na końcu</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Nowy tekst</translation>
    </message>
    <message>
        <source>Starts a new, empty text</source>
        <translation>Rozpoczyna nowy, pusty tekst</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Gives back the text as it was before the last character was inserted</source>
        <translation>Przywraca tekst sprzed wstawienia ostatniego znaku</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Kopiuj wszystko</translation>
    </message>
    <message>
        <source>Copies the whole text to the clipboard</source>
        <translation>Kopiuje cały tekst do schowka</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Character list</source>
        <translation>Lista znaków</translation>
    </message>
    <message>
        <source>Enter or a double-click inserts the selected character; drag one onto a key to put it there</source>
        <translation>Enter lub dwukrotne kliknięcie wstawia wybrany znak; przeciągnij znak na klawisz, aby go tam umieścić</translation>
    </message>
    <message>
        <source>Keyboard pages</source>
        <translation>Strony klawiatury</translation>
    </message>
    <message>
        <source>F6 goes to the keys of the page shown</source>
        <translation>F6 przechodzi do klawiszy widocznej strony</translation>
    </message>
    <message>
        <source>Upper-case letters</source>
        <translation>Wielkie litery</translation>
    </message>
    <message>
        <source>Lower-case letters</source>
        <translation>Małe litery</translation>
    </message>
    <message>
        <source>Load keyboard layout</source>
        <translation>Wczytaj układ klawiatury</translation>
    </message>
    <message>
        <source>Save keyboard layout</source>
        <translation>Zapisz układ klawiatury</translation>
    </message>
    <message>
        <source>All characters</source>
        <translation>Wszystkie znaki</translation>
    </message>
    <message>
        <source>Big-size character list</source>
        <translation>Lista dużych znaków</translation>
    </message>
    <message>
        <source>Selecting a character shows it and the nine after it on the big keys; Enter or a double-click inserts it</source>
        <translation>Wybrany znak pojawia się wraz z dziewięcioma kolejnymi na dużych klawiszach; Enter lub dwukrotne kliknięcie go wstawia</translation>
    </message>
    <message>
        <source>Move the big keys by five characters</source>
        <translation>Przesuń duże klawisze o pięć znaków</translation>
    </message>
    <message>
        <source>Five characters back</source>
        <translation>Pięć znaków wstecz</translation>
    </message>
    <message>
        <source>Five characters on</source>
        <translation>Pięć znaków dalej</translation>
    </message>
    <message>
        <source>How to use the big-size list</source>
        <translation>Jak używać listy dużych znaków</translation>
    </message>
</context>
<context>
    <name>AccessibilityTyping</name>
    <message>
        <source>there is no session bus</source>
        <translation>brak magistrali sesji</translation>
    </message>
    <message>
        <source>the accessibility bus is not running</source>
        <translation>magistrala dostępności nie działa</translation>
    </message>
    <message>
        <source>the accessibility bus cannot be reached</source>
        <translation>nie można połączyć się z magistralą dostępności</translation>
    </message>
    <message>
        <source>no editable text with accessibility has the focus</source>
        <translation>żaden edytowalny tekst z obsługą dostępności nie ma fokusu</translation>
    </message>
    <message>
        <source>the text that had the focus no longer has it</source>
        <translation>tekst, który miał fokus, już go nie ma</translation>
    </message>
    <message>
        <source>the focused object does not tell its text</source>
        <translation>obiekt z fokusem nie podaje swojego tekstu</translation>
    </message>
    <message>
        <source>the selection could not be replaced</source>
        <translation>nie można zastąpić zaznaczenia</translation>
    </message>
    <message>
        <source>the focused text has no caret</source>
        <translation>tekst z fokusem nie ma kursora</translation>
    </message>
    <message>
        <source>the application refused the text</source>
        <translation>aplikacja odrzuciła tekst</translation>
    </message>
</context>
<context>
    <name>CharacterKeys</name>
    <message>
        <source>Unpin from favourites</source>
        <translation>Usuń z ulubionych</translation>
    </message>
    <message>
        <source>Pin to favourites</source>
        <translation>Przypnij do ulubionych</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Wstaw</translation>
    </message>
    <message>
        <source>Found as: %1</source>
        <translation>Znaleziono jako: %1</translation>
    </message>
    <message>
        <source>A favourite: Ctrl+D unpins it</source>
        <translation>Ulubiony: Ctrl+D go odpina</translation>
    </message>
    <message>
        <source>Ctrl+D pins it to the favourites</source>
        <translation>Ctrl+D przypina go do ulubionych</translation>
    </message>
</context>
<context>
    <name>ClipboardTyping</name>
    <message>
        <source>there is no clipboard</source>
        <translation>brak schowka</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Wyświetla tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Wyświetla wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>On-screen character keyboard: write text in Windows-1252 with the characters your keyboard lacks.</source>
        <translation>Ekranowa klawiatura znaków: pisz tekst w Windows-1252 znakami, których brakuje na Twojej klawiaturze.</translation>
    </message>
    <message>
        <source>The document to open: a formatted document (.gtx) or a text file, in Windows-1252. Give a name that starts with &quot;-&quot; after &quot;--&quot;.</source>
        <translation>Dokument do otwarcia: dokument sformatowany (.gtx) lub plik tekstowy w Windows-1252. Nazwę zaczynającą się od „-” podaj po „--”.</translation>
    </message>
</context>
<context>
    <name>DocumentFiles</name>
    <message>
        <source>GLYPHIC files</source>
        <translation>Pliki GLYPHIC</translation>
    </message>
    <message>
        <source>Text files</source>
        <translation>Pliki tekstowe</translation>
    </message>
    <message>
        <source>INI Files</source>
        <translation>Pliki INI</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>Error: GLYPHIC cannot load this file</source>
        <translation>Błąd: GLYPHIC nie może wczytać tego pliku</translation>
    </message>
    <message>
        <source>Error: GLYPHIC cannot save this file</source>
        <translation>Błąd: GLYPHIC nie może zapisać tego pliku</translation>
    </message>
    <message>
        <source>The font used in this file<byte value="xd"/>isn&apos;t available on this system...</source>
        <translation>Czcionka użyta w tym pliku<byte value="xd"/>nie jest dostępna w tym systemie...</translation>
    </message>
    <message>
        <source>Do you want to save these data ?</source>
        <translation>Czy chcesz zapisać te dane?</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>Wczytywanie %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds more than %2 of text: GLYPHIC loads documents of up to %2.</source>
        <translation>„%1” zawiera ponad %2 tekstu: GLYPHIC wczytuje dokumenty do %2.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;.<byte value="xd"/>%2</source>
        <translation>Nie można otworzyć pliku „%1”.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>The text holds %1 different characters which a GLYPHIC file (Windows-1252) cannot store:</source>
        <translation>Tekst zawiera różne znaki (%1), których plik GLYPHIC (Windows-1252) nie może przechować:</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Zapisywanie %1</translation>
    </message>
    <message>
        <source>The font name or the size</source>
        <translation>Nazwa czcionki lub rozmiar</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;.<byte value="xd"/>%2</source>
        <translation>Nie można zapisać pliku „%1”.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Save %1 ???</source>
        <translation>Zapisać %1?</translation>
    </message>
    <message>
        <source>%1 of text</source>
        <translation>%1 tekstu</translation>
    </message>
    <message>
        <source>a line of %1 characters (line %2)</source>
        <translation>wiersz o długości %1 znaków (wiersz %2)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 oraz %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2.<byte value="xd"/>Opening it will be slow, and GLYPHIC may not respond for a while.<byte value="xd"/>Open it anyway ?</source>
        <translation>„%1” zawiera %2.<byte value="xd"/>Otwieranie będzie powolne, a GLYPHIC może przez chwilę nie odpowiadać.<byte value="xd"/>Otworzyć mimo to?</translation>
    </message>
    <message>
        <source>The file holds a NUL character at byte %1; GLYPHIC shows the text before it.</source>
        <translation>Plik zawiera znak NUL w bajcie %1; GLYPHIC pokazuje tekst przed nim.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since GLYPHIC loaded or saved it.<byte value="xd"/>Do you want to replace it with this text ?</source>
        <translation>„%1” został zmieniony przez inny program, odkąd GLYPHIC go wczytał lub zapisał.<byte value="xd"/>Czy chcesz zastąpić go tym tekstem?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted or moved since GLYPHIC loaded or saved it.<byte value="xd"/>Do you want to save this text under its name again ?</source>
        <translation>„%1” został usunięty lub przeniesiony, odkąd GLYPHIC go wczytał lub zapisał.<byte value="xd"/>Czy chcesz ponownie zapisać ten tekst pod jego nazwą?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a NUL character at byte %2, and more after it than GLYPHIC shows: saving the text replaces all of it.<byte value="xd"/>Do you want to replace it ?</source>
        <translation>„%1” zawiera znak NUL w bajcie %2, a za nim więcej, niż pokazuje GLYPHIC: zapisanie tekstu zastąpi całość.<byte value="xd"/>Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds paragraph separators (U+2029), which GLYPHIC shows as line breaks: saving the text writes each of them as a line break (CR LF).<byte value="xd"/>Do you want to replace it ?</source>
        <translation>„%1” zawiera separatory akapitów (U+2029), które GLYPHIC pokazuje jako podziały wierszy: zapisanie tekstu zapisze każdy z nich jako podział wiersza (CR LF).<byte value="xd"/>Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>This file already exists:<byte value="xd"/>%1<byte value="xd"/>Do you want to replace it ?</source>
        <translation>Ten plik już istnieje:<byte value="xd"/>%1<byte value="xd"/>Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>Text files, UTF-8</source>
        <translation>Pliki tekstowe, UTF-8</translation>
    </message>
    <message>
        <source>Text files, Windows-1252</source>
        <translation>Pliki tekstowe, Windows-1252</translation>
    </message>
    <message>
        <source><byte value="xd"/>&quot;%1&quot; starts as a UTF-8 file, but line %2 holds bytes that are not UTF-8. Nothing was loaded.</source>
        <translation><byte value="xd"/>„%1” zaczyna się jak plik UTF-8, ale wiersz %2 zawiera bajty, które nie są UTF-8. Nic nie wczytano.</translation>
    </message>
    <message>
        <source>Line %1 holds the character %2, which a GLYPHIC file (Windows-1252) cannot store.</source>
        <translation>Wiersz %1 zawiera znak %2, którego plik GLYPHIC (Windows-1252) nie może zapisać.</translation>
    </message>
    <message>
        <source><byte value="xd"/>%1, first on line %2</source>
        <translation><byte value="xd"/>%1, po raz pierwszy w wierszu %2</translation>
    </message>
    <message>
        <source><byte value="xd"/>and %1 more.</source>
        <translation><byte value="xd"/>i %1 więcej.</translation>
    </message>
    <message>
        <source>The font name or the size holds the character %1, which a GLYPHIC file (Windows-1252) cannot store.</source>
        <translation>Nazwa czcionki lub rozmiar zawiera znak %1, którego plik GLYPHIC (Windows-1252) nie może zapisać.</translation>
    </message>
    <message>
        <source><byte value="xd"/>Save &quot;%1&quot; in UTF-8, which holds every character?</source>
        <translation><byte value="xd"/>Zapisać „%1” w UTF-8, który mieści każdy znak?</translation>
    </message>
    <message>
        <source><byte value="xd"/>%1 holds the character %2, which a GLYPHIC file (%3) cannot store. Nothing was written.</source>
        <translation><byte value="xd"/>%1 zawiera znak %2, którego plik GLYPHIC (%3) nie może zapisać. Nic nie zapisano.</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Wiersz %1</translation>
    </message>
</context>
<context>
    <name>DocumentState</name>
    <message>
        <source> -- No File</source>
        <translation> -- Brak pliku</translation>
    </message>
</context>
<context>
    <name>FindWindow</name>
    <message>
        <source>Find character</source>
        <translation>Znajdź znak</translation>
    </message>
    <message>
        <source>Name, accent name, code point or the character itself</source>
        <translation>Nazwa, nazwa akcentu, punkt kodowy lub sam znak</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>No favourites yet: Ctrl+D pins a character you found</source>
        <translation>Brak ulubionych: Ctrl+D przypina znaleziony znak</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Ostatnie</translation>
    </message>
    <message>
        <source>The characters you insert appear here</source>
        <translation>Tu pojawiają się wstawione znaki</translation>
    </message>
    <message>
        <source>No character found</source>
        <translation>Nie znaleziono żadnego znaku</translation>
    </message>
    <message>
        <source>%1 characters found, the first %2 shown</source>
        <translation>Znalezione znaki: %1, pokazano pierwsze %2</translation>
    </message>
    <message>
        <source>1 character found</source>
        <translation>Znaleziono 1 znak</translation>
    </message>
    <message>
        <source>%1 characters found</source>
        <translation>Znalezione znaki: %1</translation>
    </message>
    <message>
        <source>Reading the character names...</source>
        <translation>Wczytywanie nazw znaków...</translation>
    </message>
    <message>
        <source>The selected character, or the one under the pointer: its name, its code point and the name that found it</source>
        <translation>Zaznaczony znak lub ten pod wskaźnikiem: jego nazwa, punkt kodowy i nazwa, pod którą został znaleziony</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; cannot be opened: %2.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Pomoc jest niedostępna&lt;/h2&gt;&lt;p&gt;Nie można otworzyć pliku pomocy &lt;b&gt;%1&lt;/b&gt;: %2.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>KeyButton</name>
    <message>
        <source>Shows “%1”, inserts its first character</source>
        <translation>Pokazuje „%1”, wstawia pierwszy znak</translation>
    </message>
    <message>
        <source>Empty key</source>
        <translation>Pusty klawisz</translation>
    </message>
</context>
<context>
    <name>KeyboardLayouts</name>
    <message>
        <source>GLYPHIC keyboards</source>
        <translation>Klawiatury GLYPHIC</translation>
    </message>
    <message>
        <source>Can&apos;t find keyboard file.</source>
        <translation>Nie znaleziono pliku klawiatury.</translation>
    </message>
    <message>
        <source>This keyboard was not modified.<byte value="xd"/>Do you really want to save it?</source>
        <translation>Ta klawiatura nie została zmieniona.<byte value="xd"/>Czy na pewno chcesz ją zapisać?</translation>
    </message>
    <message>
        <source>The keyboard file &quot;%1&quot; is empty.<byte value="xd"/>No font, size or key was changed.</source>
        <translation>Plik klawiatury „%1” jest pusty.<byte value="xd"/>Nie zmieniono czcionki, rozmiaru ani klawiszy.</translation>
    </message>
    <message>
        <source>This file already exists:<byte value="xd"/>%1<byte value="xd"/>Do you want to replace it ?</source>
        <translation>Ten plik już istnieje:<byte value="xd"/>%1<byte value="xd"/>Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>Cannot save keyboard file &quot;%1&quot;.<byte value="xd"/>%2</source>
        <translation>Nie można zapisać pliku klawiatury „%1”.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>The font name</source>
        <translation>Nazwa czcionki</translation>
    </message>
    <message>
        <source>The size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>The key %1</source>
        <translation>Klawisz %1</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than 1 MB: it is no keyboard file.<byte value="xd"/>No font, size or key was changed.</source>
        <translation>Plik „%1” jest większy niż 1 MB: to nie jest plik klawiatury.<byte value="xd"/>Nie zmieniono czcionki, rozmiaru ani klawiszy.</translation>
    </message>
    <message>
        <source>The keyboard file &quot;%1&quot; starts as a UTF-8 file, but line %2 holds bytes that are not UTF-8.<byte value="xd"/>No font, size or key was changed.</source>
        <translation>Plik klawiatury „%1” zaczyna się jak plik UTF-8, ale wiersz %2 zawiera bajty, które nie są UTF-8.<byte value="xd"/>Nie zmieniono czcionki, rozmiaru ani klawiszy.</translation>
    </message>
    <message>
        <source>%1 holds %2</source>
        <translation>%1 zawiera %2</translation>
    </message>
    <message>
        <source>and more.</source>
        <translation>i więcej.</translation>
    </message>
    <message>
        <source>A keyboard file in Windows-1252 cannot store these characters:<byte value="xd"/>%1<byte value="xd"/>Save &quot;%2&quot; in UTF-8, which holds every character?</source>
        <translation>Plik klawiatury w Windows-1252 nie może zapisać tych znaków:<byte value="xd"/>%1<byte value="xd"/>Zapisać „%2” w UTF-8, który mieści każdy znak?</translation>
    </message>
    <message>
        <source>%1 holds the character %2, which a keyboard file (%3) cannot store. Nothing was written.</source>
        <translation>%1 zawiera znak %2, którego plik klawiatury (%3) nie może zapisać. Nic nie zapisano.</translation>
    </message>
    <message>
        <source>Current keyboard was modified.<byte value="xd"/>Do you want it to be saved ?</source>
        <translation>Bieżąca klawiatura została zmieniona.<byte value="xd"/>Czy chcesz ją zapisać?</translation>
    </message>
</context>
<context>
    <name>KeystrokeTyping</name>
    <message>
        <source>simulated keys work only on an X11 desktop</source>
        <translation>symulowane klawisze działają tylko na pulpicie X11</translation>
    </message>
    <message>
        <source>the X11 display cannot be opened</source>
        <translation>nie można otworzyć ekranu X11</translation>
    </message>
    <message>
        <source>the X11 display does not offer simulated input (XTEST)</source>
        <translation>ekran X11 nie oferuje symulowanego wprowadzania (XTEST)</translation>
    </message>
    <message>
        <source>the X11 display has no keyboard extension (XKB)</source>
        <translation>ekran X11 nie ma rozszerzenia klawiatury (XKB)</translation>
    </message>
    <message>
        <source>the keyboard map has no free key code to lend to a character</source>
        <translation>mapa klawiatury nie ma wolnego kodu klawisza do użyczenia znakowi</translation>
    </message>
    <message>
        <source>the text holds half a character</source>
        <translation>tekst zawiera pół znaku</translation>
    </message>
    <message>
        <source>a key press cannot type a control character</source>
        <translation>naciśnięcie klawisza nie może wpisać znaku sterującego</translation>
    </message>
    <message>
        <source>a modifier key (Ctrl, Alt or Super) is held down</source>
        <translation>wciśnięty jest klawisz modyfikujący (Ctrl, Alt lub Super)</translation>
    </message>
    <message>
        <source>Caps Lock is on and would change the letter</source>
        <translation>Caps Lock jest włączony i zmieniłby literę</translation>
    </message>
    <message>
        <source>every free key code is still busy with another character</source>
        <translation>każdy wolny kod klawisza jest jeszcze zajęty przez inny znak</translation>
    </message>
    <message>
        <source>the keyboard map keeps changing</source>
        <translation>mapa klawiatury ciągle się zmienia</translation>
    </message>
</context>
<context>
    <name>LanguageChooserDialog</name>
    <message>
        <source>Keyboard for a language</source>
        <translation>Klawiatura dla języka</translation>
    </message>
    <message>
        <source>&amp;Language (name or code):</source>
        <translation>&amp;Język (nazwa lub kod):</translation>
    </message>
    <message>
        <source>Yoruba, Yorùbá, yo ...</source>
        <translation>Yoruba, Yorùbá, yo ...</translation>
    </message>
    <message>
        <source>Language (name or code)</source>
        <translation>Język (nazwa lub kod)</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Języki</translation>
    </message>
    <message>
        <source>Space ticks a language; the letters of the languages ticked share one keyboard.</source>
        <translation>Spacja zaznacza język; litery zaznaczonych języków dzielą jedną klawiaturę.</translation>
    </message>
    <message>
        <source>Keys of the layout</source>
        <translation>Klawisze układu</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>No language is called so.</source>
        <translation>Żaden język tak się nie nazywa.</translation>
    </message>
    <message>
        <source>These letters do not fit on one keyboard with %1: %2</source>
        <translation>Te litery nie mieszczą się na jednej klawiaturze z %1: %2</translation>
    </message>
    <message>
        <source>One keyboard for %1.</source>
        <translation>Jedna klawiatura dla %1.</translation>
    </message>
    <message>
        <source>No ready layouts were found in %1.</source>
        <translation>Nie znaleziono gotowych układów w %1.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdzenie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
</context>
<context>
    <name>PaletteWindow</name>
    <message>
        <source>Type into other windows</source>
        <translation>Pisz w innych oknach</translation>
    </message>
    <message>
        <source>No way of typing works here.</source>
        <translation>Tu nie działa żaden sposób pisania.</translation>
    </message>
    <message>
        <source>Keys copy their character to the clipboard.</source>
        <translation>Klawisze kopiują swój znak do schowka.</translation>
    </message>
    <message>
        <source>Keys copy their character to the clipboard: no other way reaches %1.</source>
        <translation>Klawisze kopiują swój znak do schowka: żaden inny sposób nie dociera do %1.</translation>
    </message>
    <message>
        <source>Keys type through the accessibility bus.</source>
        <translation>Klawisze piszą przez magistralę dostępności.</translation>
    </message>
    <message>
        <source>Keys type into %1 through the accessibility bus.</source>
        <translation>Klawisze piszą w %1 przez magistralę dostępności.</translation>
    </message>
    <message>
        <source>Keys type with simulated key presses.</source>
        <translation>Klawisze piszą symulowanymi naciśnięciami.</translation>
    </message>
    <message>
        <source>Keys type into %1 with simulated key presses.</source>
        <translation>Klawisze piszą w %1 symulowanymi naciśnięciami.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Ways that work here: %1</source>
        <translation>Sposoby działające tutaj: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Keys type through the compositor&apos;s virtual keyboard.</source>
        <translation>Klawisze piszą przez wirtualną klawiaturę kompozytora.</translation>
    </message>
    <message>
        <source>Keys type into %1 through the compositor&apos;s virtual keyboard.</source>
        <translation>Klawisze piszą w %1 przez wirtualną klawiaturę kompozytora.</translation>
    </message>
    <message>
        <source>A click on the palette takes the keyboard focus here: click back into your program before typing on.</source>
        <translation>Tutaj kliknięcie palety zabiera fokus klawiatury: przed dalszym pisaniem kliknij z powrotem w swój program.</translation>
    </message>
    <message>
        <source>Keys type through the desktop portal.</source>
        <translation>Klawisze piszą przez portal pulpitu.</translation>
    </message>
    <message>
        <source>Keys type through the GNOME Shell extension.</source>
        <translation>Klawisze piszą przez rozszerzenie GNOME Shell.</translation>
    </message>
    <message>
        <source>Keys type into %1 through the GNOME Shell extension.</source>
        <translation>Klawisze piszą w %1 przez rozszerzenie GNOME Shell.</translation>
    </message>
</context>
<context>
    <name>PortalTyping</name>
    <message>
        <source>the desktop portal is not running</source>
        <translation>portal pulpitu nie działa</translation>
    </message>
    <message>
        <source>the desktop portal offers no remote keyboard</source>
        <translation>portal pulpitu nie udostępnia zdalnej klawiatury</translation>
    </message>
    <message>
        <source>this desktop&apos;s portal types only the characters of the current layout</source>
        <translation>portal tego pulpitu pisze tylko znaki bieżącego układu</translation>
    </message>
    <message>
        <source>the desktop portal refused: %1</source>
        <translation>portal pulpitu odmówił: %1</translation>
    </message>
    <message>
        <source>typing through the desktop portal was not allowed</source>
        <translation>nie zezwolono na pisanie przez portal pulpitu</translation>
    </message>
    <message>
        <source>the desktop has not yet allowed typing through its portal</source>
        <translation>pulpit nie zezwolił jeszcze na pisanie przez swój portal</translation>
    </message>
</context>
<context>
    <name>ProfileFile</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Nie można utworzyć folderu %1.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Dowiązanie symboliczne</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Napęd</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message>
        <source>Unsaved work is not protected</source>
        <translation>Niezapisana praca nie jest chroniona</translation>
    </message>
    <message>
        <source>GLYPHIC cannot write its recovery journal in %1: %2<byte value="xd"/>Typing goes on; save your work. GLYPHIC tries again by itself.</source>
        <translation>GLYPHIC nie może zapisać dziennika odzyskiwania w %1: %2<byte value="xd"/>Można pisać dalej; zapisz swoją pracę. GLYPHIC sam spróbuje ponownie.</translation>
    </message>
    <message>
        <source>GLYPHIC did not close properly on %1. Restore the text that was not saved?</source>
        <translation>GLYPHIC nie został poprawnie zamknięty %1. Przywrócić niezapisany tekst?</translation>
    </message>
    <message>
        <source>Yes opens each in a window of its own, the first in this one.</source>
        <translation>Tak otwiera każdy w osobnym oknie, pierwszy w tym.</translation>
    </message>
    <message>
        <source>%1, last changed on %2</source>
        <translation>%1, ostatnio zmieniony %2</translation>
    </message>
    <message>
        <source>GLYPHIC found work left by an earlier run that it cannot read: the record is damaged, or was written by another version of GLYPHIC. It is kept, unchanged, in:</source>
        <translation>GLYPHIC znalazł pracę pozostawioną przez wcześniejsze uruchomienie, której nie może odczytać: zapis jest uszkodzony albo został zapisany przez inną wersję GLYPHIC. Jest przechowywany bez zmian w:</translation>
    </message>
    <message>
        <source>New text</source>
        <translation>Nowy tekst</translation>
    </message>
    <message>
        <source>%1, 1 character</source>
        <translation>%1, liczba znaków: 1</translation>
    </message>
    <message>
        <source>%1, %2 characters</source>
        <translation>%1, liczba znaków: %2</translation>
    </message>
    <message>
        <source>a changed keyboard layout</source>
        <translation>zmieniony układ klawiatury</translation>
    </message>
    <message>
        <source>the changed keyboard layout %1</source>
        <translation>zmieniony układ klawiatury %1</translation>
    </message>
    <message>
        <source>(the last changes were damaged on the disk and are left out)</source>
        <translation>(ostatnie zmiany zostały uszkodzone na dysku i są pominięte)</translation>
    </message>
</context>
<context>
    <name>SettingsAndQuit</name>
    <message>
        <source>The size &quot;%1&quot; is not a whole number.<byte value="xd"/>Enter a size, then close again.</source>
        <translation>Rozmiar „%1” nie jest liczbą całkowitą.<byte value="xd"/>Wpisz rozmiar i zamknij ponownie.</translation>
    </message>
    <message>
        <source>The keyboard layout&apos;s path holds a line break, which the file cannot keep.</source>
        <translation>Ścieżka układu klawiatury zawiera znak końca wiersza, którego plik nie może przechować.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.<byte value="xd"/>%2</source>
        <translation>Nie udało się zapisać ustawień w %1.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Do you want to save these data ?</source>
        <translation>Czy chcesz zapisać te dane?</translation>
    </message>
    <message>
        <source>The settings could not be read from %1.<byte value="xd"/>%2<byte value="xd"/>GLYPHIC starts with its default settings and leaves the file as it is.</source>
        <translation>Nie można odczytać ustawień z %1.<byte value="xd"/>%2<byte value="xd"/>GLYPHIC uruchamia się z ustawieniami domyślnymi i pozostawia plik bez zmian.</translation>
    </message>
</context>
<context>
    <name>ShellExtensionTyping</name>
    <message>
        <source>there is no session bus</source>
        <translation>brak magistrali sesji</translation>
    </message>
    <message>
        <source>GNOME Shell is not running</source>
        <translation>GNOME Shell nie działa</translation>
    </message>
    <message>
        <source>GNOME Shell has not found Glyphic&apos;s extension</source>
        <translation>GNOME Shell nie znalazł rozszerzenia Glyphic</translation>
    </message>
    <message>
        <source>Glyphic&apos;s GNOME Shell extension would type any character where you write and leave the focus there: log out and back in so that GNOME Shell finds it, then turn it on with “gnome-extensions enable %1”.</source>
        <translation>Rozszerzenie GNOME Shell programu Glyphic wpisywałoby każdy znak tam, gdzie piszesz, i zostawiało tam fokus: wyloguj się i zaloguj ponownie, aby GNOME Shell je znalazł, a potem włącz je poleceniem „gnome-extensions enable %1”.</translation>
    </message>
    <message>
        <source>Glyphic&apos;s GNOME Shell extension failed: %1</source>
        <translation>rozszerzenie GNOME Shell programu Glyphic zawiodło: %1</translation>
    </message>
    <message>
        <source>Glyphic&apos;s GNOME Shell extension does not support this version of GNOME Shell</source>
        <translation>rozszerzenie GNOME Shell programu Glyphic nie obsługuje tej wersji GNOME Shell</translation>
    </message>
    <message>
        <source>Glyphic&apos;s GNOME Shell extension does not answer</source>
        <translation>rozszerzenie GNOME Shell programu Glyphic nie odpowiada</translation>
    </message>
    <message>
        <source>Glyphic&apos;s GNOME Shell extension is off</source>
        <translation>rozszerzenie GNOME Shell programu Glyphic jest wyłączone</translation>
    </message>
    <message>
        <source>Glyphic&apos;s GNOME Shell extension would type any character where you write and leave the focus there: turn it on with “gnome-extensions enable %1”.</source>
        <translation>Rozszerzenie GNOME Shell programu Glyphic wpisywałoby każdy znak tam, gdzie piszesz, i zostawiało tam fokus: włącz je poleceniem „gnome-extensions enable %1”.</translation>
    </message>
    <message>
        <source>the focused window has no text field that takes typed text</source>
        <translation>okno z fokusem nie ma pola tekstowego, które przyjmuje wpisywany tekst</translation>
    </message>
    <message>
        <source>the GNOME Shell extension refused: %1</source>
        <translation>rozszerzenie GNOME Shell odmówiło: %1</translation>
    </message>
</context>
<context>
    <name>TDonationEN</name>
    <message>
        <source>Donation</source>
        <translation>Darowizna</translation>
    </message>
    <message>
        <source>Donation by Internet...</source>
        <translation>Darowizna online...</translation>
    </message>
    <message>
        <source>Glyphic Web page...</source>
        <translation>Strona Glyphic...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Do you want to go to the Paydrop! secured web site to donate ?<byte value="xd"/>(You must be connected to the internet...)</source>
        <translation>Czy chcesz przejść do bezpiecznej witryny Paydrop!, aby przekazać darowiznę?<byte value="xd"/>(Wymagane jest połączenie z Internetem...)</translation>
    </message>
    <message>
        <source>Do you want to go to the GLYPHIC web page ? ?<byte value="xd"/>(You must be connected to the internet...)</source>
        <translation>Czy chcesz przejść do strony internetowej GLYPHIC?<byte value="xd"/>(Wymagane jest połączenie z Internetem...)</translation>
    </message>
    <message>
        <source>Error - cannot run web browser.</source>
        <translation>Błąd - nie można uruchomić przeglądarki internetowej.</translation>
    </message>
    <message>
        <source>This software is freeware</source>
        <translation>To oprogramowanie jest darmowe</translation>
    </message>
    <message>
        <source>made in Europe (France) </source>
        <translation>stworzone w Europie (Francja) </translation>
    </message>
    <message>
        <source>by the Glyphic developers</source>
        <translation>przez twórców Glyphic</translation>
    </message>
    <message>
        <source>made with C++ and Qt 6</source>
        <translation>napisane w C++ i Qt 6</translation>
    </message>
    <message>
        <source>If you use Glyphic intensively,</source>
        <translation>Jeśli często używasz Glyphic,</translation>
    </message>
    <message>
        <source>You can help his author (that&apos;s me !)</source>
        <translation>możesz wesprzeć jego autora (to ja!)</translation>
    </message>
    <message>
        <source>by making a donation.</source>
        <translation>przekazując darowiznę.</translation>
    </message>
    <message>
        <source>It can be done by credit card</source>
        <translation>Można wpłacić kartą kredytową</translation>
    </message>
    <message>
        <source>on the PAYDROP! secure server </source>
        <translation>na bezpiecznym serwerze PAYDROP! </translation>
    </message>
    <message>
        <source>Minimum amount is 10 € !</source>
        <translation>Minimalna kwota to 10 €!</translation>
    </message>
    <message>
        <source>Merci d&apos;avance  (thanks in advance) !</source>
        <translation>Z góry dziękujemy!</translation>
    </message>
    <message>
        <source>The Glyphic developers.</source>
        <translation>Twórcy Glyphic.</translation>
    </message>
</context>
<context>
    <name>TForm1en</name>
    <message>
        <source>Backgrd colour</source>
        <translation>Kolor tła</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Kolor tekstu</translation>
    </message>
    <message>
        <source>Scrollbars</source>
        <translation>Przewijanie</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Oba</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Poziomy</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Pionowy</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Krój</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>ZAKOŃCZ</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>KOPIUJ</translation>
    </message>
    <message>
        <source>Copier le texte dans le presse-papier...</source>
        <translation>Kopiuj tekst do schowka...</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Nowy tekst</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klawiatura</translation>
    </message>
    <message>
        <source>All characters</source>
        <translation>Wszystkie znaki</translation>
    </message>
    <message>
        <source>BIG SIZE</source>
        <translation>DUŻE ZNAKI</translation>
    </message>
    <message>
        <source> Direction </source>
        <translation> Kierunek </translation>
    </message>
    <message>
        <source>&gt;&gt; to right</source>
        <translation>&gt;&gt; w prawo</translation>
    </message>
    <message>
        <source>&lt;&lt; to left</source>
        <translation>&lt;&lt; w lewo</translation>
    </message>
    <message>
        <source>&lt; Enter &gt;</source>
        <translation>&lt; Enter &gt;</translation>
    </message>
    <message>
        <source>&lt;SPACE&gt;</source>
        <translation>&lt;SPACJA&gt;</translation>
    </message>
    <message>
        <source>&lt;DEL&gt;</source>
        <translation>&lt;USUŃ&gt;</translation>
    </message>
    <message>
        <source>Show each font name in its own font</source>
        <translation>Pokaż nazwę każdej czcionki tą właśnie czcionką</translation>
    </message>
    <message>
        <source>UPPER</source>
        <translation>DUŻE</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>małe</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Wczytaj...</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Zapisz...</translation>
    </message>
    <message>
        <source>LIST &gt;&gt;</source>
        <translation>LISTA &gt;&gt;</translation>
    </message>
    <message>
        <source>1 click: adjust</source>
        <translation>1 klik: ustaw</translation>
    </message>
    <message>
        <source>keybord</source>
        <translation>klawiaturę</translation>
    </message>
    <message>
        <source>2 clicks: use</source>
        <translation>2 kliki: wstaw</translation>
    </message>
    <message>
        <source>character</source>
        <translation>znak</translation>
    </message>
    <message>
        <source>[ Quit ]</source>
        <translation>[ Zakończ ]</translation>
    </message>
    <message>
        <source>[ File ]</source>
        <translation>[ Plik ]</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Zapisz jako...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>[ Edit ]</source>
        <translation>[ Edycja ]</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Kopiuj wszystko</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>[ Donation ]</source>
        <translation>[ Darowizna ]</translation>
    </message>
    <message>
        <source>[ Help ]</source>
        <translation>[ Pomoc ]</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <comment>frame of the layout buttons</comment>
        <translation>Układ</translation>
    </message>
    <message>
        <source>Type into other windows...</source>
        <translation>Pisz w innych oknach...</translation>
    </message>
    <message>
        <source>Find character...</source>
        <translation>Znajdź znak...</translation>
    </message>
    <message>
        <source>The encoding the document is saved in</source>
        <translation>Kodowanie, w którym dokument jest zapisywany</translation>
    </message>
    <message>
        <source>Encoding: %1</source>
        <translation>Kodowanie: %1</translation>
    </message>
    <message>
        <source>Keyboard for a language...</source>
        <translation>Klawiatura dla języka...</translation>
    </message>
</context>
<context>
    <name>TextAreaCommands</name>
    <message>
        <source>Data from file %1 were modified.<byte value="xd"/>If you initialize, you&apos;ll loose your changes.<byte value="xd"/>Initialize anyway ?</source>
        <translation>Dane z pliku %1 zostały zmienione.<byte value="xd"/>Rozpoczęcie nowego tekstu usunie zmiany.<byte value="xd"/>Rozpocząć mimo to?</translation>
    </message>
    <message>
        <source>Text copied to clipboard. </source>
        <translation>Tekst skopiowano do schowka. </translation>
    </message>
</context>
<context>
    <name>TextEncoding</name>
    <message>
        <source>UTF-8 with BOM</source>
        <translation>UTF-8 z BOM</translation>
    </message>
</context>
<context>
    <name>Typist</name>
    <message>
        <source>accessibility bus</source>
        <translation>magistrala dostępności</translation>
    </message>
    <message>
        <source>simulated keys</source>
        <translation>symulowane klawisze</translation>
    </message>
    <message>
        <source>clipboard</source>
        <translation>schowek</translation>
    </message>
    <message>
        <source>This key has no character to type.</source>
        <translation>Ten klawisz nie ma znaku do wpisania.</translation>
    </message>
    <message>
        <source>Copied %1: paste it with Ctrl+V</source>
        <translation>Skopiowano %1: wklej za pomocą Ctrl+V</translation>
    </message>
    <message>
        <source>Typed %1</source>
        <translation>Wpisano %1</translation>
    </message>
    <message>
        <source>Typed %1 into %2</source>
        <translation>Wpisano %1 w %2</translation>
    </message>
    <message>
        <source>No way reaches the application you are typing in; %1 was not typed.</source>
        <translation>Żaden sposób nie dociera do aplikacji, w której piszesz; %1 nie został wpisany.</translation>
    </message>
    <message>
        <source>%1 was not typed: %2</source>
        <translation>%1 nie został wpisany: %2</translation>
    </message>
    <message>
        <source>virtual keyboard</source>
        <translation>wirtualna klawiatura</translation>
    </message>
    <message>
        <source>desktop portal</source>
        <translation>portal pulpitu</translation>
    </message>
    <message>
        <source>GNOME Shell extension</source>
        <translation>rozszerzenie GNOME Shell</translation>
    </message>
</context>
<context>
    <name>VirtualKeyboardTyping</name>
    <message>
        <source>the virtual keyboard works only under a Wayland compositor</source>
        <translation>wirtualna klawiatura działa tylko pod kompozytorem Wayland</translation>
    </message>
    <message>
        <source>the Wayland compositor cannot be reached</source>
        <translation>nie można połączyć się z kompozytorem Wayland</translation>
    </message>
    <message>
        <source>the Wayland compositor offers no seat</source>
        <translation>kompozytor Wayland nie udostępnia stanowiska (seat)</translation>
    </message>
    <message>
        <source>the Wayland compositor offers no virtual keyboard</source>
        <translation>kompozytor Wayland nie udostępnia wirtualnej klawiatury</translation>
    </message>
    <message>
        <source>the connection to the Wayland compositor was lost</source>
        <translation>utracono połączenie z kompozytorem Wayland</translation>
    </message>
    <message>
        <source>no memory for the keyboard map: %1</source>
        <translation>brak pamięci na mapę klawiatury: %1</translation>
    </message>
    <message>
        <source>the Wayland compositor refused the keyboard map</source>
        <translation>kompozytor Wayland odrzucił mapę klawiatury</translation>
    </message>
    <message>
        <source>the text holds half a character</source>
        <translation>tekst zawiera pół znaku</translation>
    </message>
    <message>
        <source>a key press cannot type a control character</source>
        <translation>naciśnięcie klawisza nie może wpisać znaku sterującego</translation>
    </message>
    <message>
        <source>the text holds more characters than a keyboard has keys</source>
        <translation>tekst zawiera więcej znaków, niż klawiatura ma klawiszy</translation>
    </message>
</context>
<context>
    <name>characterToolTip</name>
    <message>
        <source>Without Glyphic: %1</source>
        <translation>Bez Glyphic: %1</translation>
    </message>
</context>
<context>
    <name>characterinfo</name>
    <message>
        <source>GTK and IBus: Ctrl+Shift+U, %1, Space</source>
        <translation>GTK i IBus: Ctrl+Shift+U, %1, spacja</translation>
    </message>
    <message>
        <source>Windows: %1</source>
        <translation>Windows: %1</translation>
    </message>
    <message>
        <source>Not in Windows-1252</source>
        <translation>Brak w Windows-1252</translation>
    </message>
    <message>
        <source>Windows-1252 byte %1, assigned to no character</source>
        <translation>Bajt %1 w Windows-1252, nieprzypisany do żadnego znaku</translation>
    </message>
    <message>
        <source>Windows-1252 byte %1</source>
        <translation>Bajt %1 w Windows-1252</translation>
    </message>
</context>
<context>
    <name>fileaccess</name>
    <message>
        <source>The file is too large to open (more than %1 bytes).</source>
        <translation>Plik jest za duży, aby go otworzyć (ponad %1 bajtów).</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>To nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>Only %1 of the file&apos;s %2 bytes could be read.</source>
        <translation>Udało się odczytać tylko %1 z %2 bajtów pliku.</translation>
    </message>
    <message>
        <source>The file&apos;s previous content is kept in %1.</source>
        <translation>Poprzednia zawartość pliku jest zachowana w %1.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>not found</source>
        <translation>nie znaleziono</translation>
    </message>
    <message>
        <source>
Files:
  Settings   %1
  Help (F1)  %2
  Remembered %3
</source>
        <translation>
Pliki:
  Ustawienia  %1
  Pomoc (F1)  %2
  Zapamiętane %3
</translation>
    </message>
</context>
</TS>
