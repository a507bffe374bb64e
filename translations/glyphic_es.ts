<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Accessibility</name>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>The text being written; the keys insert their characters at the caret</source>
        <translation>El texto que se está escribiendo; las teclas insertan su carácter en el cursor</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Chooses the text area&apos;s background colour</source>
        <translation>Elige el color de fondo del área de texto</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Chooses the colour of the text</source>
        <translation>Elige el color del texto</translation>
    </message>
    <message>
        <source>Scroll bars</source>
        <translation>Barras de desplazamiento</translation>
    </message>
    <message>
        <source>Which scroll bars the text area shows</source>
        <translation>Qué barras de desplazamiento muestra el área de texto</translation>
    </message>
    <message>
        <source>Writing direction</source>
        <translation>Dirección de escritura</translation>
    </message>
    <message>
        <source>Left to right</source>
        <translation>De izquierda a derecha</translation>
    </message>
    <message>
        <source>Right to left</source>
        <translation>De derecha a izquierda</translation>
    </message>
    <message>
        <source>The caret stays in front of each new character</source>
        <translation>El cursor queda delante de cada carácter nuevo</translation>
    </message>
    <message>
        <source>Show each font name in its own font</source>
        <translation>Mostrar el nombre de cada fuente en esa misma fuente</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>The font of the text and of the keys</source>
        <translation>La fuente del texto y de las teclas</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>The size of the text, in points</source>
        <translation>El tamaño del texto, en puntos</translation>
    </message>
    <message>
        <source>Delete the selection</source>
        <translation>Borrar la selección</translation>
    </message>
    <message>
        <source>Insert a space</source>
        <translation>Insertar un espacio</translation>
    </message>
    <message>
        <source>Add an empty line at the end</source>
        <translation>Añadir una línea vacía al final</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Nuevo texto</translation>
    </message>
    <message>
        <source>Starts a new, empty text</source>
        <translation>Empieza un texto nuevo y vacío</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Gives back the text as it was before the last character was inserted</source>
        <translation>Devuelve el texto tal como estaba antes de insertar el último carácter</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copiar todo</translation>
    </message>
    <message>
        <source>Copies the whole text to the clipboard</source>
        <translation>Copia todo el texto al portapapeles</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Character list</source>
        <translation>Lista de caracteres</translation>
    </message>
    <message>
        <source>Enter or a double-click inserts the selected character; drag one onto a key to put it there</source>
        <translation>Intro o un doble clic inserta el carácter elegido; arrastre uno sobre una tecla para ponerlo en ella</translation>
    </message>
    <message>
        <source>Keyboard pages</source>
        <translation>Páginas del teclado</translation>
    </message>
    <message>
        <source>F6 goes to the keys of the page shown</source>
        <translation>F6 lleva a las teclas de la página visible</translation>
    </message>
    <message>
        <source>Upper-case letters</source>
        <translation>Letras mayúsculas</translation>
    </message>
    <message>
        <source>Lower-case letters</source>
        <translation>Letras minúsculas</translation>
    </message>
    <message>
        <source>Load keyboard layout</source>
        <translation>Abrir una distribución de teclado</translation>
    </message>
    <message>
        <source>Save keyboard layout</source>
        <translation>Guardar la distribución de teclado</translation>
    </message>
    <message>
        <source>All characters</source>
        <translation>Todos los caracteres</translation>
    </message>
    <message>
        <source>Big-size character list</source>
        <translation>Lista de caracteres grandes</translation>
    </message>
    <message>
        <source>Selecting a character shows it and the nine after it on the big keys; Enter or a double-click inserts it</source>
        <translation>Al elegir un carácter, aparece con los nueve siguientes en las teclas grandes; Intro o un doble clic lo inserta</translation>
    </message>
    <message>
        <source>Move the big keys by five characters</source>
        <translation>Mover las teclas grandes cinco caracteres</translation>
    </message>
    <message>
        <source>Five characters back</source>
        <translation>Cinco caracteres atrás</translation>
    </message>
    <message>
        <source>Five characters on</source>
        <translation>Cinco caracteres adelante</translation>
    </message>
    <message>
        <source>How to use the big-size list</source>
        <translation>Cómo usar la lista de caracteres grandes</translation>
    </message>
</context>
<context>
    <name>AccessibilityTyping</name>
    <message>
        <source>there is no session bus</source>
        <translation>no hay bus de sesión</translation>
    </message>
    <message>
        <source>the accessibility bus is not running</source>
        <translation>el bus de accesibilidad no está en marcha</translation>
    </message>
    <message>
        <source>the accessibility bus cannot be reached</source>
        <translation>no se puede acceder al bus de accesibilidad</translation>
    </message>
    <message>
        <source>no editable text with accessibility has the focus</source>
        <translation>ningún texto editable con accesibilidad tiene el foco</translation>
    </message>
    <message>
        <source>the text that had the focus no longer has it</source>
        <translation>el texto que tenía el foco ya no lo tiene</translation>
    </message>
    <message>
        <source>the focused object does not tell its text</source>
        <translation>el objeto con el foco no indica su texto</translation>
    </message>
    <message>
        <source>the selection could not be replaced</source>
        <translation>no se pudo reemplazar la selección</translation>
    </message>
    <message>
        <source>the focused text has no caret</source>
        <translation>el texto con el foco no tiene cursor</translation>
    </message>
    <message>
        <source>the application refused the text</source>
        <translation>la aplicación rechazó el texto</translation>
    </message>
</context>
<context>
    <name>CharacterKeys</name>
    <message>
        <source>Unpin from favourites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>Pin to favourites</source>
        <translation>Fijar en favoritos</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Found as: %1</source>
        <translation>Encontrado como: %1</translation>
    </message>
    <message>
        <source>A favourite: Ctrl+D unpins it</source>
        <translation>Un favorito: Ctrl+D lo quita</translation>
    </message>
    <message>
        <source>Ctrl+D pins it to the favourites</source>
        <translation>Ctrl+D lo fija en favoritos</translation>
    </message>
</context>
<context>
    <name>ClipboardTyping</name>
    <message>
        <source>there is no clipboard</source>
        <translation>no hay portapapeles</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>On-screen character keyboard: write text in Windows-1252 with the characters your keyboard lacks.</source>
        <translation>Teclado de caracteres en pantalla: escriba texto en Windows-1252 con los caracteres que faltan en su teclado.</translation>
    </message>
    <message>
        <source>The document to open: a formatted document (.gtx) or a text file, in Windows-1252. Give a name that starts with &quot;-&quot; after &quot;--&quot;.</source>
        <translation>El documento que abrir: un documento con formato (.gtx) o un archivo de texto, en Windows-1252. Un nombre que empiece por «-» va después de «--».</translation>
    </message>
</context>
<context>
    <name>DocumentFiles</name>
    <message>
        <source>GLYPHIC files</source>
        <translation>Archivos GLYPHIC</translation>
    </message>
    <message>
        <source>Text files</source>
        <translation>Archivos de texto</translation>
    </message>
    <message>
        <source>INI Files</source>
        <translation>Archivos INI</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Error: GLYPHIC cannot load this file</source>
        <translation>Error: GLYPHIC no puede abrir este archivo</translation>
    </message>
    <message>
        <source>Error: GLYPHIC cannot save this file</source>
        <translation>Error: GLYPHIC no puede guardar este archivo</translation>
    </message>
    <message>
        <source>The font used in this file<byte value="xd"/>isn&apos;t available on this system...</source>
        <translation>La fuente usada en este archivo<byte value="xd"/>no está disponible en este sistema...</translation>
    </message>
    <message>
        <source>Do you want to save these data ?</source>
        <translation>¿Desea guardar estos datos?</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>Abriendo %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds more than %2 of text: GLYPHIC loads documents of up to %2.</source>
        <translation>«%1» contiene más de %2 de texto: GLYPHIC abre documentos de hasta %2.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;.<byte value="xd"/>%2</source>
        <translation>No se puede abrir el archivo «%1».<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>The text holds %1 different characters which a GLYPHIC file (Windows-1252) cannot store:</source>
        <translation>El texto contiene %1 caracteres distintos que un archivo GLYPHIC (Windows-1252) no puede guardar:</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Guardando %1</translation>
    </message>
    <message>
        <source>The font name or the size</source>
        <translation>El nombre de la fuente o el tamaño</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;.<byte value="xd"/>%2</source>
        <translation>No se puede guardar el archivo «%1».<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Save %1 ???</source>
        <translation>¿Guardar %1?</translation>
    </message>
    <message>
        <source>%1 of text</source>
        <translation>%1 de texto</translation>
    </message>
    <message>
        <source>a line of %1 characters (line %2)</source>
        <translation>una línea de %1 caracteres (línea %2)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2.<byte value="xd"/>Opening it will be slow, and GLYPHIC may not respond for a while.<byte value="xd"/>Open it anyway ?</source>
        <translation>«%1» contiene %2.<byte value="xd"/>Abrirlo será lento, y GLYPHIC puede no responder durante un rato.<byte value="xd"/>¿Abrirlo de todos modos?</translation>
    </message>
    <message>
        <source>The file holds a NUL character at byte %1; GLYPHIC shows the text before it.</source>
        <translation>El archivo contiene un carácter NUL en el byte %1; GLYPHIC muestra el texto anterior.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since GLYPHIC loaded or saved it.<byte value="xd"/>Do you want to replace it with this text ?</source>
        <translation>«%1» fue modificado por otro programa desde que GLYPHIC lo cargó o guardó.<byte value="xd"/>¿Desea reemplazarlo con este texto?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted or moved since GLYPHIC loaded or saved it.<byte value="xd"/>Do you want to save this text under its name again ?</source>
        <translation>«%1» fue eliminado o movido desde que GLYPHIC lo cargó o guardó.<byte value="xd"/>¿Desea guardar este texto de nuevo con su nombre?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a NUL character at byte %2, and more after it than GLYPHIC shows: saving the text replaces all of it.<byte value="xd"/>Do you want to replace it ?</source>
        <translation>«%1» contiene un carácter NUL en el byte %2, y tras él más de lo que GLYPHIC muestra: guardar el texto lo reemplaza todo.<byte value="xd"/>¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds paragraph separators (U+2029), which GLYPHIC shows as line breaks: saving the text writes each of them as a line break (CR LF).<byte value="xd"/>Do you want to replace it ?</source>
        <translation>«%1» contiene separadores de párrafo (U+2029), que GLYPHIC muestra como saltos de línea: guardar el texto escribe cada uno como un salto de línea (CR LF).<byte value="xd"/>¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>This file already exists:<byte value="xd"/>%1<byte value="xd"/>Do you want to replace it ?</source>
        <translation>Este archivo ya existe:<byte value="xd"/>%1<byte value="xd"/>¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Text files, UTF-8</source>
        <translation>Archivos de texto, UTF-8</translation>
    </message>
    <message>
        <source>Text files, Windows-1252</source>
        <translation>Archivos de texto, Windows-1252</translation>
    </message>
    <message>
        <source><byte value="xd"/>&quot;%1&quot; starts as a UTF-8 file, but line %2 holds bytes that are not UTF-8. Nothing was loaded.</source>
        <translation><byte value="xd"/>«%1» empieza como un archivo UTF-8, pero la línea %2 contiene bytes que no son UTF-8. No se cargó nada.</translation>
    </message>
    <message>
        <source>Line %1 holds the character %2, which a GLYPHIC file (Windows-1252) cannot store.</source>
        <translation>La línea %1 contiene el carácter %2, que un archivo GLYPHIC (Windows-1252) no puede guardar.</translation>
    </message>
    <message>
        <source><byte value="xd"/>%1, first on line %2</source>
        <translation><byte value="xd"/>%1, primero en la línea %2</translation>
    </message>
    <message>
        <source><byte value="xd"/>and %1 more.</source>
        <translation><byte value="xd"/>y %1 más.</translation>
    </message>
    <message>
        <source>The font name or the size holds the character %1, which a GLYPHIC file (Windows-1252) cannot store.</source>
        <translation>El nombre de la fuente o el tamaño contiene el carácter %1, que un archivo GLYPHIC (Windows-1252) no puede guardar.</translation>
    </message>
    <message>
        <source><byte value="xd"/>Save &quot;%1&quot; in UTF-8, which holds every character?</source>
        <translation><byte value="xd"/>¿Guardar «%1» en UTF-8, que admite todos los caracteres?</translation>
    </message>
    <message>
        <source><byte value="xd"/>%1 holds the character %2, which a GLYPHIC file (%3) cannot store. Nothing was written.</source>
        <translation><byte value="xd"/>%1 contiene el carácter %2, que un archivo GLYPHIC (%3) no puede guardar. No se escribió nada.</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>La línea %1</translation>
    </message>
</context>
<context>
    <name>DocumentState</name>
    <message>
        <source> -- No File</source>
        <translation> -- Sin archivo</translation>
    </message>
</context>
<context>
    <name>FindWindow</name>
    <message>
        <source>Find character</source>
        <translation>Buscar carácter</translation>
    </message>
    <message>
        <source>Name, accent name, code point or the character itself</source>
        <translation>Nombre, nombre del acento, punto de código o el propio carácter</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>No favourites yet: Ctrl+D pins a character you found</source>
        <translation>Aún no hay favoritos: Ctrl+D fija un carácter encontrado</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>The characters you insert appear here</source>
        <translation>Los caracteres que inserte aparecen aquí</translation>
    </message>
    <message>
        <source>No character found</source>
        <translation>Ningún carácter encontrado</translation>
    </message>
    <message>
        <source>%1 characters found, the first %2 shown</source>
        <translation>%1 caracteres encontrados, se muestran los %2 primeros</translation>
    </message>
    <message>
        <source>1 character found</source>
        <translation>1 carácter encontrado</translation>
    </message>
    <message>
        <source>%1 characters found</source>
        <translation>%1 caracteres encontrados</translation>
    </message>
    <message>
        <source>Reading the character names...</source>
        <translation>Leyendo los nombres de los caracteres...</translation>
    </message>
    <message>
        <source>The selected character, or the one under the pointer: its name, its code point and the name that found it</source>
        <translation>El carácter seleccionado, o el que está bajo el puntero: su nombre, su punto de código y el nombre por el que se encontró</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; cannot be opened: %2.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;La ayuda no está disponible&lt;/h2&gt;&lt;p&gt;No se puede abrir el archivo de ayuda &lt;b&gt;%1&lt;/b&gt;: %2.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>KeyButton</name>
    <message>
        <source>Shows “%1”, inserts its first character</source>
        <translation>Muestra «%1», inserta su primer carácter</translation>
    </message>
    <message>
        <source>Empty key</source>
        <translation>Tecla vacía</translation>
    </message>
</context>
<context>
    <name>KeyboardLayouts</name>
    <message>
        <source>GLYPHIC keyboards</source>
        <translation>Teclados GLYPHIC</translation>
    </message>
    <message>
        <source>Can&apos;t find keyboard file.</source>
        <translation>No se encuentra el archivo de teclado.</translation>
    </message>
    <message>
        <source>This keyboard was not modified.<byte value="xd"/>Do you really want to save it?</source>
        <translation>Este teclado no se ha modificado.<byte value="xd"/>¿Seguro que desea guardarlo?</translation>
    </message>
    <message>
        <source>The keyboard file &quot;%1&quot; is empty.<byte value="xd"/>No font, size or key was changed.</source>
        <translation>El archivo de teclado «%1» está vacío.<byte value="xd"/>No se ha cambiado ninguna fuente, tamaño ni tecla.</translation>
    </message>
    <message>
        <source>This file already exists:<byte value="xd"/>%1<byte value="xd"/>Do you want to replace it ?</source>
        <translation>Este archivo ya existe:<byte value="xd"/>%1<byte value="xd"/>¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Cannot save keyboard file &quot;%1&quot;.<byte value="xd"/>%2</source>
        <translation>No se puede guardar el archivo de teclado «%1».<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>The font name</source>
        <translation>El nombre de la fuente</translation>
    </message>
    <message>
        <source>The size</source>
        <translation>El tamaño</translation>
    </message>
    <message>
        <source>The key %1</source>
        <translation>La tecla %1</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than 1 MB: it is no keyboard file.<byte value="xd"/>No font, size or key was changed.</source>
        <translation>El archivo «%1» ocupa más de 1 MB: no es un archivo de teclado.<byte value="xd"/>No se cambió ninguna fuente, tamaño ni tecla.</translation>
    </message>
    <message>
        <source>The keyboard file &quot;%1&quot; starts as a UTF-8 file, but line %2 holds bytes that are not UTF-8.<byte value="xd"/>No font, size or key was changed.</source>
        <translation>El archivo de teclado «%1» empieza como un archivo UTF-8, pero la línea %2 contiene bytes que no son UTF-8.<byte value="xd"/>No se cambió ninguna fuente, tamaño ni tecla.</translation>
    </message>
    <message>
        <source>%1 holds %2</source>
        <translation>%1 contiene %2</translation>
    </message>
    <message>
        <source>and more.</source>
        <translation>y más.</translation>
    </message>
    <message>
        <source>A keyboard file in Windows-1252 cannot store these characters:<byte value="xd"/>%1<byte value="xd"/>Save &quot;%2&quot; in UTF-8, which holds every character?</source>
        <translation>Un archivo de teclado en Windows-1252 no puede guardar estos caracteres:<byte value="xd"/>%1<byte value="xd"/>¿Guardar «%2» en UTF-8, que admite todos los caracteres?</translation>
    </message>
    <message>
        <source>%1 holds the character %2, which a keyboard file (%3) cannot store. Nothing was written.</source>
        <translation>%1 contiene el carácter %2, que un archivo de teclado (%3) no puede guardar. No se escribió nada.</translation>
    </message>
    <message>
        <source>Current keyboard was modified.<byte value="xd"/>Do you want it to be saved ?</source>
        <translation>El teclado actual se ha modificado.<byte value="xd"/>¿Desea guardarlo?</translation>
    </message>
</context>
<context>
    <name>KeystrokeTyping</name>
    <message>
        <source>simulated keys work only on an X11 desktop</source>
        <translation>las teclas simuladas solo funcionan en un escritorio X11</translation>
    </message>
    <message>
        <source>the X11 display cannot be opened</source>
        <translation>no se puede abrir la pantalla X11</translation>
    </message>
    <message>
        <source>the X11 display does not offer simulated input (XTEST)</source>
        <translation>la pantalla X11 no ofrece entrada simulada (XTEST)</translation>
    </message>
    <message>
        <source>the X11 display has no keyboard extension (XKB)</source>
        <translation>la pantalla X11 no tiene extensión de teclado (XKB)</translation>
    </message>
    <message>
        <source>the keyboard map has no free key code to lend to a character</source>
        <translation>la distribución del teclado no tiene ningún código de tecla libre para prestar a un carácter</translation>
    </message>
    <message>
        <source>the text holds half a character</source>
        <translation>el texto contiene medio carácter</translation>
    </message>
    <message>
        <source>a key press cannot type a control character</source>
        <translation>una pulsación de tecla no puede escribir un carácter de control</translation>
    </message>
    <message>
        <source>a modifier key (Ctrl, Alt or Super) is held down</source>
        <translation>hay una tecla modificadora (Ctrl, Alt o Super) pulsada</translation>
    </message>
    <message>
        <source>Caps Lock is on and would change the letter</source>
        <translation>Bloq Mayús está activado y cambiaría la letra</translation>
    </message>
    <message>
        <source>every free key code is still busy with another character</source>
        <translation>todos los códigos de tecla libres siguen ocupados con otro carácter</translation>
    </message>
    <message>
        <source>the keyboard map keeps changing</source>
        <translation>la distribución del teclado no deja de cambiar</translation>
    </message>
</context>
<context>
    <name>LanguageChooserDialog</name>
    <message>
        <source>Keyboard for a language</source>
        <translation>Teclado para un idioma</translation>
    </message>
    <message>
        <source>&amp;Language (name or code):</source>
        <translation>&amp;Idioma (nombre o código):</translation>
    </message>
    <message>
        <source>Yoruba, Yorùbá, yo ...</source>
        <translation>Yoruba, Yorùbá, yo ...</translation>
    </message>
    <message>
        <source>Language (name or code)</source>
        <translation>Idioma (nombre o código)</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>Space ticks a language; the letters of the languages ticked share one keyboard.</source>
        <translation>La barra espaciadora marca un idioma; las letras de los idiomas marcados comparten un teclado.</translation>
    </message>
    <message>
        <source>Keys of the layout</source>
        <translation>Teclas de la distribución</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>No language is called so.</source>
        <translation>Ningún idioma se llama así.</translation>
    </message>
    <message>
        <source>These letters do not fit on one keyboard with %1: %2</source>
        <translation>Estas letras no caben en un teclado con %1: %2</translation>
    </message>
    <message>
        <source>One keyboard for %1.</source>
        <translation>Un teclado para %1.</translation>
    </message>
    <message>
        <source>No ready layouts were found in %1.</source>
        <translation>No se encontraron distribuciones listas en %1.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>PaletteWindow</name>
    <message>
        <source>Type into other windows</source>
        <translation>Escribir en otras ventanas</translation>
    </message>
    <message>
        <source>No way of typing works here.</source>
        <translation>Aquí no funciona ninguna forma de escribir.</translation>
    </message>
    <message>
        <source>Keys copy their character to the clipboard.</source>
        <translation>Las teclas copian su carácter al portapapeles.</translation>
    </message>
    <message>
        <source>Keys copy their character to the clipboard: no other way reaches %1.</source>
        <translation>Las teclas copian su carácter al portapapeles: ninguna otra forma llega a %1.</translation>
    </message>
    <message>
        <source>Keys type through the accessibility bus.</source>
        <translation>Las teclas escriben a través del bus de accesibilidad.</translation>
    </message>
    <message>
        <source>Keys type into %1 through the accessibility bus.</source>
        <translation>Las teclas escriben en %1 a través del bus de accesibilidad.</translation>
    </message>
    <message>
        <source>Keys type with simulated key presses.</source>
        <translation>Las teclas escriben con pulsaciones simuladas.</translation>
    </message>
    <message>
        <source>Keys type into %1 with simulated key presses.</source>
        <translation>Las teclas escriben en %1 con pulsaciones simuladas.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Ways that work here: %1</source>
        <translation>Formas que funcionan aquí: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Keys type through the compositor&apos;s virtual keyboard.</source>
        <translation>Las teclas escriben mediante el teclado virtual del compositor.</translation>
    </message>
    <message>
        <source>Keys type into %1 through the compositor&apos;s virtual keyboard.</source>
        <translation>Las teclas escriben en %1 mediante el teclado virtual del compositor.</translation>
    </message>
    <message>
        <source>A click on the palette takes the keyboard focus here: click back into your program before typing on.</source>
        <translation>Aquí un clic en la paleta toma el foco del teclado: vuelva a hacer clic en su programa antes de seguir escribiendo.</translation>
    </message>
    <message>
        <source>Keys type through the desktop portal.</source>
        <translation>Las teclas escriben mediante el portal del escritorio.</translation>
    </message>
    <message>
        <source>Keys type through the GNOME Shell extension.</source>
        <translation>Las teclas escriben mediante la extensión de GNOME Shell.</translation>
    </message>
    <message>
        <source>Keys type into %1 through the GNOME Shell extension.</source>
        <translation>Las teclas escriben en %1 mediante la extensión de GNOME Shell.</translation>
    </message>
</context>
<context>
    <name>PortalTyping</name>
    <message>
        <source>the desktop portal is not running</source>
        <translation>el portal del escritorio no está en marcha</translation>
    </message>
    <message>
        <source>the desktop portal offers no remote keyboard</source>
        <translation>el portal del escritorio no ofrece teclado remoto</translation>
    </message>
    <message>
        <source>this desktop&apos;s portal types only the characters of the current layout</source>
        <translation>el portal de este escritorio solo escribe los caracteres de la distribución actual</translation>
    </message>
    <message>
        <source>the desktop portal refused: %1</source>
        <translation>el portal del escritorio se negó: %1</translation>
    </message>
    <message>
        <source>typing through the desktop portal was not allowed</source>
        <translation>no se permitió escribir mediante el portal del escritorio</translation>
    </message>
    <message>
        <source>the desktop has not yet allowed typing through its portal</source>
        <translation>el escritorio aún no ha permitido escribir mediante su portal</translation>
    </message>
</context>
<context>
    <name>ProfileFile</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Enlace simbólico</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message>
        <source>Unsaved work is not protected</source>
        <translation>El trabajo sin guardar no está protegido</translation>
    </message>
    <message>
        <source>GLYPHIC cannot write its recovery journal in %1: %2<byte value="xd"/>Typing goes on; save your work. GLYPHIC tries again by itself.</source>
        <translation>GLYPHIC no puede escribir su diario de recuperación en %1: %2<byte value="xd"/>Puede seguir escribiendo; guarde su trabajo. GLYPHIC lo vuelve a intentar por sí solo.</translation>
    </message>
    <message>
        <source>GLYPHIC did not close properly on %1. Restore the text that was not saved?</source>
        <translation>GLYPHIC no se cerró correctamente el %1. ¿Restaurar el texto que no se guardó?</translation>
    </message>
    <message>
        <source>Yes opens each in a window of its own, the first in this one.</source>
        <translation>Sí abre cada uno en una ventana propia, el primero en esta.</translation>
    </message>
    <message>
        <source>%1, last changed on %2</source>
        <translation>%1, modificado por última vez el %2</translation>
    </message>
    <message>
        <source>GLYPHIC found work left by an earlier run that it cannot read: the record is damaged, or was written by another version of GLYPHIC. It is kept, unchanged, in:</source>
        <translation>GLYPHIC encontró trabajo dejado por una ejecución anterior que no puede leer: el registro está dañado o lo escribió otra versión de GLYPHIC. Se conserva, sin cambios, en:</translation>
    </message>
    <message>
        <source>New text</source>
        <translation>Texto nuevo</translation>
    </message>
    <message>
        <source>%1, 1 character</source>
        <translation>%1, 1 carácter</translation>
    </message>
    <message>
        <source>%1, %2 characters</source>
        <translation>%1, %2 caracteres</translation>
    </message>
    <message>
        <source>a changed keyboard layout</source>
        <translation>una distribución de teclado modificada</translation>
    </message>
    <message>
        <source>the changed keyboard layout %1</source>
        <translation>la distribución de teclado modificada %1</translation>
    </message>
    <message>
        <source>(the last changes were damaged on the disk and are left out)</source>
        <translation>(los últimos cambios se dañaron en el disco y se omiten)</translation>
    </message>
</context>
<context>
    <name>SettingsAndQuit</name>
    <message>
        <source>The size &quot;%1&quot; is not a whole number.<byte value="xd"/>Enter a size, then close again.</source>
        <translation>El tamaño «%1» no es un número entero.<byte value="xd"/>Escriba un tamaño y vuelva a cerrar.</translation>
    </message>
    <message>
        <source>The keyboard layout&apos;s path holds a line break, which the file cannot keep.</source>
        <translation>La ruta de la distribución de teclado contiene un salto de línea que el archivo no puede guardar.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.<byte value="xd"/>%2</source>
        <translation>No se pudo guardar la configuración en %1.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Do you want to save these data ?</source>
        <translation>¿Desea guardar estos datos?</translation>
    </message>
    <message>
        <source>The settings could not be read from %1.<byte value="xd"/>%2<byte value="xd"/>GLYPHIC starts with its default settings and leaves the file as it is.</source>
        <translation>No se pudo leer la configuración de %1.<byte value="xd"/>%2<byte value="xd"/>GLYPHIC arranca con su configuración predeterminada y deja el archivo como está.</translation>
    </message>
</context>
<context>
    <name>ShellExtensionTyping</name>
    <message>
        <source>there is no session bus</source>
        <translation>no hay bus de sesión</translation>
    </message>
    <message>
        <source>GNOME Shell is not running</source>
        <translation>GNOME Shell no está en marcha</translation>
    </message>
    <message>
        <source>GNOME Shell has not found Glyphic&apos;s extension</source>
        <translation>GNOME Shell no ha encontrado la extensión de Glyphic</translation>
    </message>
    <message>
        <source>Glyphic&apos;s GNOME Shell extension would type any character where you write and leave the focus there: log out and back in so that GNOME Shell finds it, then turn it on with “gnome-extensions enable %1”.</source>
        <translation>La extensión de GNOME Shell de Glyphic escribiría cualquier carácter donde usted escribe y dejaría el foco allí: cierre la sesión y vuelva a entrar para que GNOME Shell la encuentre, y luego actívela con «gnome-extensions enable %1».</translation>
    </message>
    <message>
        <source>Glyphic&apos;s GNOME Shell extension failed: %1</source>
        <translation>la extensión de GNOME Shell de Glyphic ha fallado: %1</translation>
    </message>
    <message>
        <source>Glyphic&apos;s GNOME Shell extension does not support this version of GNOME Shell</source>
        <translation>la extensión de GNOME Shell de Glyphic no admite esta versión de GNOME Shell</translation>
    </message>
    <message>
        <source>Glyphic&apos;s GNOME Shell extension does not answer</source>
        <translation>la extensión de GNOME Shell de Glyphic no responde</translation>
    </message>
    <message>
        <source>Glyphic&apos;s GNOME Shell extension is off</source>
        <translation>la extensión de GNOME Shell de Glyphic está desactivada</translation>
    </message>
    <message>
        <source>Glyphic&apos;s GNOME Shell extension would type any character where you write and leave the focus there: turn it on with “gnome-extensions enable %1”.</source>
        <translation>La extensión de GNOME Shell de Glyphic escribiría cualquier carácter donde usted escribe y dejaría el foco allí: actívela con «gnome-extensions enable %1».</translation>
    </message>
    <message>
        <source>the focused window has no text field that takes typed text</source>
        <translation>la ventana con el foco no tiene un campo de texto que acepte texto escrito</translation>
    </message>
    <message>
        <source>the GNOME Shell extension refused: %1</source>
        <translation>la extensión de GNOME Shell se negó: %1</translation>
    </message>
</context>
<context>
    <name>TDonationEN</name>
    <message>
        <source>Donation</source>
        <translation>Donativo</translation>
    </message>
    <message>
        <source>Donation by Internet...</source>
        <translation>Donar por Internet...</translation>
    </message>
    <message>
        <source>Glyphic Web page...</source>
        <translation>Web de Glyphic...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Do you want to go to the Paydrop! secured web site to donate ?<byte value="xd"/>(You must be connected to the internet...)</source>
        <translation>¿Desea ir al sitio web seguro de Paydrop! para hacer un donativo?<byte value="xd"/>(Debe estar conectado a Internet...)</translation>
    </message>
    <message>
        <source>Do you want to go to the GLYPHIC web page ? ?<byte value="xd"/>(You must be connected to the internet...)</source>
        <translation>¿Desea ir a la página web de GLYPHIC?<byte value="xd"/>(Debe estar conectado a Internet...)</translation>
    </message>
    <message>
        <source>Error - cannot run web browser.</source>
        <translation>Error - no se puede abrir el navegador web.</translation>
    </message>
    <message>
        <source>This software is freeware</source>
        <translation>Este programa es gratuito</translation>
    </message>
    <message>
        <source>made in Europe (France) </source>
        <translation>hecho en Europa (Francia) </translation>
    </message>
    <message>
        <source>by the Glyphic developers</source>
        <translation>por los desarrolladores de Glyphic</translation>
    </message>
    <message>
        <source>made with C++ and Qt 6</source>
        <translation>hecho con C++ y Qt 6</translation>
    </message>
    <message>
        <source>If you use Glyphic intensively,</source>
        <translation>Si usa Glyphic a menudo,</translation>
    </message>
    <message>
        <source>You can help his author (that&apos;s me !)</source>
        <translation>puede ayudar a su autor (¡soy yo!)</translation>
    </message>
    <message>
        <source>by making a donation.</source>
        <translation>haciendo un donativo.</translation>
    </message>
    <message>
        <source>It can be done by credit card</source>
        <translation>Puede hacerse con tarjeta de crédito</translation>
    </message>
    <message>
        <source>on the PAYDROP! secure server </source>
        <translation>en el servidor seguro de PAYDROP! </translation>
    </message>
    <message>
        <source>Minimum amount is 10 € !</source>
        <translation>¡El importe mínimo es de 10 €!</translation>
    </message>
    <message>
        <source>Merci d&apos;avance  (thanks in advance) !</source>
        <translation>¡Gracias de antemano!</translation>
    </message>
    <message>
        <source>The Glyphic developers.</source>
        <translation>Los desarrolladores de Glyphic.</translation>
    </message>
</context>
<context>
    <name>TForm1en</name>
    <message>
        <source>Backgrd colour</source>
        <translation>Color fondo</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Color texto</translation>
    </message>
    <message>
        <source>Scrollbars</source>
        <translation>Barras</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambas</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>SALIR</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>COPIAR</translation>
    </message>
    <message>
        <source>Copier le texte dans le presse-papier...</source>
        <translation>Copiar el texto al portapapeles...</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Nuevo texto</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>All characters</source>
        <translation>Todos los caracteres</translation>
    </message>
    <message>
        <source>BIG SIZE</source>
        <translation>TAMAÑO GRANDE</translation>
    </message>
    <message>
        <source> Direction </source>
        <translation> Dirección </translation>
    </message>
    <message>
        <source>&gt;&gt; to right</source>
        <translation>&gt;&gt; derecha</translation>
    </message>
    <message>
        <source>&lt;&lt; to left</source>
        <translation>&lt;&lt; izquierda</translation>
    </message>
    <message>
        <source>&lt; Enter &gt;</source>
        <translation>&lt; Intro &gt;</translation>
    </message>
    <message>
        <source>&lt;SPACE&gt;</source>
        <translation>&lt;ESPACIO&gt;</translation>
    </message>
    <message>
        <source>&lt;DEL&gt;</source>
        <translation>&lt;SUPR&gt;</translation>
    </message>
    <message>
        <source>Show each font name in its own font</source>
        <translation>Mostrar el nombre de cada fuente en esa misma fuente</translation>
    </message>
    <message>
        <source>UPPER</source>
        <translation>MAYÚS</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>minús</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Guardar...</translation>
    </message>
    <message>
        <source>LIST &gt;&gt;</source>
        <translation>LISTA &gt;&gt;</translation>
    </message>
    <message>
        <source>1 click: adjust</source>
        <translation>1 clic: ajustar</translation>
    </message>
    <message>
        <source>keybord</source>
        <translation>el teclado</translation>
    </message>
    <message>
        <source>2 clicks: use</source>
        <translation>2 clics: usar</translation>
    </message>
    <message>
        <source>character</source>
        <translation>el carácter</translation>
    </message>
    <message>
        <source>[ Quit ]</source>
        <translation>[ Salir ]</translation>
    </message>
    <message>
        <source>[ File ]</source>
        <translation>[ Archivo ]</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>[ Edit ]</source>
        <translation>[ Editar ]</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copiar todo</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>[ Donation ]</source>
        <translation>[ Donativo ]</translation>
    </message>
    <message>
        <source>[ Help ]</source>
        <translation>[ Ayuda ]</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <comment>frame of the layout buttons</comment>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Type into other windows...</source>
        <translation>Escribir en otras ventanas...</translation>
    </message>
    <message>
        <source>Find character...</source>
        <translation>Buscar carácter...</translation>
    </message>
    <message>
        <source>The encoding the document is saved in</source>
        <translation>La codificación con la que se guarda el documento</translation>
    </message>
    <message>
        <source>Encoding: %1</source>
        <translation>Codificación: %1</translation>
    </message>
    <message>
        <source>Keyboard for a language...</source>
        <translation>Teclado para un idioma...</translation>
    </message>
</context>
<context>
    <name>TextAreaCommands</name>
    <message>
        <source>Data from file %1 were modified.<byte value="xd"/>If you initialize, you&apos;ll loose your changes.<byte value="xd"/>Initialize anyway ?</source>
        <translation>Los datos del archivo %1 se han modificado.<byte value="xd"/>Si empieza un texto nuevo, perderá los cambios.<byte value="xd"/>¿Empezar de todos modos?</translation>
    </message>
    <message>
        <source>Text copied to clipboard. </source>
        <translation>Texto copiado al portapapeles. </translation>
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
        <translation>bus de accesibilidad</translation>
    </message>
    <message>
        <source>simulated keys</source>
        <translation>teclas simuladas</translation>
    </message>
    <message>
        <source>clipboard</source>
        <translation>portapapeles</translation>
    </message>
    <message>
        <source>This key has no character to type.</source>
        <translation>Esta tecla no tiene ningún carácter que escribir.</translation>
    </message>
    <message>
        <source>Copied %1: paste it with Ctrl+V</source>
        <translation>%1 copiado: péguelo con Ctrl+V</translation>
    </message>
    <message>
        <source>Typed %1</source>
        <translation>%1 escrito</translation>
    </message>
    <message>
        <source>Typed %1 into %2</source>
        <translation>%1 escrito en %2</translation>
    </message>
    <message>
        <source>No way reaches the application you are typing in; %1 was not typed.</source>
        <translation>Ninguna forma llega a la aplicación en la que escribe; %1 no se escribió.</translation>
    </message>
    <message>
        <source>%1 was not typed: %2</source>
        <translation>%1 no se escribió: %2</translation>
    </message>
    <message>
        <source>virtual keyboard</source>
        <translation>teclado virtual</translation>
    </message>
    <message>
        <source>desktop portal</source>
        <translation>portal del escritorio</translation>
    </message>
    <message>
        <source>GNOME Shell extension</source>
        <translation>extensión de GNOME Shell</translation>
    </message>
</context>
<context>
    <name>VirtualKeyboardTyping</name>
    <message>
        <source>the virtual keyboard works only under a Wayland compositor</source>
        <translation>el teclado virtual solo funciona con un compositor Wayland</translation>
    </message>
    <message>
        <source>the Wayland compositor cannot be reached</source>
        <translation>no se puede contactar con el compositor Wayland</translation>
    </message>
    <message>
        <source>the Wayland compositor offers no seat</source>
        <translation>el compositor Wayland no ofrece ningún puesto (seat)</translation>
    </message>
    <message>
        <source>the Wayland compositor offers no virtual keyboard</source>
        <translation>el compositor Wayland no ofrece teclado virtual</translation>
    </message>
    <message>
        <source>the connection to the Wayland compositor was lost</source>
        <translation>se perdió la conexión con el compositor Wayland</translation>
    </message>
    <message>
        <source>no memory for the keyboard map: %1</source>
        <translation>no hay memoria para el mapa del teclado: %1</translation>
    </message>
    <message>
        <source>the Wayland compositor refused the keyboard map</source>
        <translation>el compositor Wayland rechazó el mapa del teclado</translation>
    </message>
    <message>
        <source>the text holds half a character</source>
        <translation>el texto contiene medio carácter</translation>
    </message>
    <message>
        <source>a key press cannot type a control character</source>
        <translation>una pulsación de tecla no puede escribir un carácter de control</translation>
    </message>
    <message>
        <source>the text holds more characters than a keyboard has keys</source>
        <translation>el texto contiene más caracteres que teclas tiene un teclado</translation>
    </message>
</context>
<context>
    <name>characterToolTip</name>
    <message>
        <source>Without Glyphic: %1</source>
        <translation>Sin Glyphic: %1</translation>
    </message>
</context>
<context>
    <name>characterinfo</name>
    <message>
        <source>GTK and IBus: Ctrl+Shift+U, %1, Space</source>
        <translation>GTK e IBus: Ctrl+Mayús+U, %1, Espacio</translation>
    </message>
    <message>
        <source>Windows: %1</source>
        <translation>Windows: %1</translation>
    </message>
    <message>
        <source>Not in Windows-1252</source>
        <translation>No está en Windows-1252</translation>
    </message>
    <message>
        <source>Windows-1252 byte %1, assigned to no character</source>
        <translation>Byte %1 de Windows-1252, sin carácter asignado</translation>
    </message>
    <message>
        <source>Windows-1252 byte %1</source>
        <translation>Byte %1 de Windows-1252</translation>
    </message>
</context>
<context>
    <name>fileaccess</name>
    <message>
        <source>The file is too large to open (more than %1 bytes).</source>
        <translation>El archivo es demasiado grande para abrirlo (más de %1 bytes).</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>Only %1 of the file&apos;s %2 bytes could be read.</source>
        <translation>Solo se pudieron leer %1 de los %2 bytes del archivo.</translation>
    </message>
    <message>
        <source>The file&apos;s previous content is kept in %1.</source>
        <translation>El contenido anterior del archivo se conserva en %1.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>not found</source>
        <translation>no encontrado</translation>
    </message>
    <message>
        <source>
Files:
  Settings   %1
  Help (F1)  %2
  Remembered %3
</source>
        <translation>
Archivos:
  Configuración  %1
  Ayuda (F1)     %2
  Recordado      %3
</translation>
    </message>
</context>
</TS>
