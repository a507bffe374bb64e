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
        <source>Chooses the text area's background colour</source>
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
        <source>Do you want to go to the Paydrop! secured web site to donate ?<byte value="xd" />(You must be connected to the internet...)</source>
        <translation>¿Desea ir al sitio web seguro de Paydrop! para hacer un donativo?<byte value="xd" />(Debe estar conectado a Internet...)</translation>
    </message>
    <message>
        <source>Do you want to go to the GLYPHIC web page ? ?<byte value="xd" />(You must be connected to the internet...)</source>
        <translation>¿Desea ir a la página web de GLYPHIC?<byte value="xd" />(Debe estar conectado a Internet...)</translation>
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
        <source>You can help his author (that's me !)</source>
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
        <source>Merci d'avance  (thanks in advance) !</source>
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
</TS>