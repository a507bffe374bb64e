<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Accessibility</name>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>The text being written; the keys insert their characters at the caret</source>
        <translation>O texto sendo escrito; as teclas inserem seus caracteres no cursor</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Chooses the text area&apos;s background colour</source>
        <translation>Escolhe a cor de fundo da área de texto</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>Chooses the colour of the text</source>
        <translation>Escolhe a cor do texto</translation>
    </message>
    <message>
        <source>Scroll bars</source>
        <translation>Barras de rolagem</translation>
    </message>
    <message>
        <source>Which scroll bars the text area shows</source>
        <translation>Quais barras de rolagem a área de texto mostra</translation>
    </message>
    <message>
        <source>Writing direction</source>
        <translation>Direção da escrita</translation>
    </message>
    <message>
        <source>Left to right</source>
        <translation>Da esquerda para a direita</translation>
    </message>
    <message>
        <source>Right to left</source>
        <translation>Da direita para a esquerda</translation>
    </message>
    <message>
        <source>The caret stays in front of each new character</source>
        <translation>O cursor fica na frente de cada caractere novo</translation>
    </message>
    <message>
        <source>Show each font name in its own font</source>
        <translation>Mostrar o nome de cada fonte na própria fonte</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>The font of the text and of the keys</source>
        <translation>A fonte do texto e das teclas</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Tamanho da fonte</translation>
    </message>
    <message>
        <source>The size of the text, in points</source>
        <translation>O tamanho do texto, em pontos</translation>
    </message>
    <message>
        <source>Delete the selection</source>
        <translation>Apagar a seleção</translation>
    </message>
    <message>
        <source>Insert a space</source>
        <translation>Inserir um espaço</translation>
    </message>
    <message>
        <source>Add an empty line at the end</source>
        <translation>Adicionar uma linha vazia no final</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Novo texto</translation>
    </message>
    <message>
        <source>Starts a new, empty text</source>
        <translation>Começa um texto novo e vazio</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Gives back the text as it was before the last character was inserted</source>
        <translation>Devolve o texto como estava antes da inserção do último caractere</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copiar tudo</translation>
    </message>
    <message>
        <source>Copies the whole text to the clipboard</source>
        <translation>Copia todo o texto para a área de transferência</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Character list</source>
        <translation>Lista de caracteres</translation>
    </message>
    <message>
        <source>Enter or a double-click inserts the selected character; drag one onto a key to put it there</source>
        <translation>Enter ou um clique duplo insere o caractere escolhido; arraste um para uma tecla para colocá-lo nela</translation>
    </message>
    <message>
        <source>Keyboard pages</source>
        <translation>Páginas do teclado</translation>
    </message>
    <message>
        <source>F6 goes to the keys of the page shown</source>
        <translation>F6 vai para as teclas da página exibida</translation>
    </message>
    <message>
        <source>Upper-case letters</source>
        <translation>Letras maiúsculas</translation>
    </message>
    <message>
        <source>Lower-case letters</source>
        <translation>Letras minúsculas</translation>
    </message>
    <message>
        <source>Load keyboard layout</source>
        <translation>Abrir um layout de teclado</translation>
    </message>
    <message>
        <source>Save keyboard layout</source>
        <translation>Salvar o layout de teclado</translation>
    </message>
    <message>
        <source>All characters</source>
        <translation>Todos os caracteres</translation>
    </message>
    <message>
        <source>Big-size character list</source>
        <translation>Lista de caracteres grandes</translation>
    </message>
    <message>
        <source>Selecting a character shows it and the nine after it on the big keys; Enter or a double-click inserts it</source>
        <translation>Ao escolher um caractere, ele aparece com os nove seguintes nas teclas grandes; Enter ou um clique duplo o insere</translation>
    </message>
    <message>
        <source>Move the big keys by five characters</source>
        <translation>Mover as teclas grandes cinco caracteres</translation>
    </message>
    <message>
        <source>Five characters back</source>
        <translation>Cinco caracteres para trás</translation>
    </message>
    <message>
        <source>Five characters on</source>
        <translation>Cinco caracteres para a frente</translation>
    </message>
    <message>
        <source>How to use the big-size list</source>
        <translation>Como usar a lista de caracteres grandes</translation>
    </message>
</context>
<context>
    <name>AccessibilityTyping</name>
    <message>
        <source>there is no session bus</source>
        <translation>não há barramento de sessão</translation>
    </message>
    <message>
        <source>the accessibility bus is not running</source>
        <translation>o barramento de acessibilidade não está em execução</translation>
    </message>
    <message>
        <source>the accessibility bus cannot be reached</source>
        <translation>o barramento de acessibilidade não pode ser alcançado</translation>
    </message>
    <message>
        <source>no editable text with accessibility has the focus</source>
        <translation>nenhum texto editável com acessibilidade tem o foco</translation>
    </message>
    <message>
        <source>the text that had the focus no longer has it</source>
        <translation>o texto que tinha o foco não o tem mais</translation>
    </message>
    <message>
        <source>the focused object does not tell its text</source>
        <translation>o objeto com o foco não informa seu texto</translation>
    </message>
    <message>
        <source>the selection could not be replaced</source>
        <translation>não foi possível substituir a seleção</translation>
    </message>
    <message>
        <source>the focused text has no caret</source>
        <translation>o texto com o foco não tem cursor</translation>
    </message>
    <message>
        <source>the application refused the text</source>
        <translation>o aplicativo recusou o texto</translation>
    </message>
</context>
<context>
    <name>CharacterKeys</name>
    <message>
        <source>Unpin from favourites</source>
        <translation>Remover dos favoritos</translation>
    </message>
    <message>
        <source>Pin to favourites</source>
        <translation>Fixar nos favoritos</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserir</translation>
    </message>
    <message>
        <source>Found as: %1</source>
        <translation>Encontrado como: %1</translation>
    </message>
    <message>
        <source>A favourite: Ctrl+D unpins it</source>
        <translation>Um favorito: Ctrl+D o remove</translation>
    </message>
    <message>
        <source>Ctrl+D pins it to the favourites</source>
        <translation>Ctrl+D o fixa nos favoritos</translation>
    </message>
</context>
<context>
    <name>ClipboardTyping</name>
    <message>
        <source>there is no clipboard</source>
        <translation>não há área de transferência</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>On-screen character keyboard: write text in Windows-1252 with the characters your keyboard lacks.</source>
        <translation>Teclado de caracteres na tela: escreva texto em Windows-1252 com os caracteres que faltam no seu teclado.</translation>
    </message>
    <message>
        <source>The document to open: a formatted document (.gtx) or a text file, in Windows-1252. Give a name that starts with &quot;-&quot; after &quot;--&quot;.</source>
        <translation>O documento a abrir: um documento formatado (.gtx) ou um arquivo de texto, em Windows-1252. Um nome que comece com “-” vem depois de “--”.</translation>
    </message>
</context>
<context>
    <name>DocumentFiles</name>
    <message>
        <source>GLYPHIC files</source>
        <translation>Arquivos GLYPHIC</translation>
    </message>
    <message>
        <source>Text files</source>
        <translation>Arquivos de texto</translation>
    </message>
    <message>
        <source>INI Files</source>
        <translation>Arquivos INI</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>Error: GLYPHIC cannot load this file</source>
        <translation>Erro: o GLYPHIC não consegue abrir este arquivo</translation>
    </message>
    <message>
        <source>Error: GLYPHIC cannot save this file</source>
        <translation>Erro: o GLYPHIC não consegue salvar este arquivo</translation>
    </message>
    <message>
        <source>The font used in this file<byte value="xd"/>isn&apos;t available on this system...</source>
        <translation>A fonte usada neste arquivo<byte value="xd"/>não está disponível neste sistema...</translation>
    </message>
    <message>
        <source>Do you want to save these data ?</source>
        <translation>Deseja salvar estes dados?</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>Abrindo %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds more than %2 of text: GLYPHIC loads documents of up to %2.</source>
        <translation>“%1” tem mais de %2 de texto: o GLYPHIC abre documentos de até %2.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;.<byte value="xd"/>%2</source>
        <translation>Não é possível abrir o arquivo “%1”.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>The text holds %1 different characters which a GLYPHIC file (Windows-1252) cannot store:</source>
        <translation>O texto contém %1 caracteres diferentes que um arquivo GLYPHIC (Windows-1252) não pode guardar:</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Salvando %1</translation>
    </message>
    <message>
        <source>The font name or the size</source>
        <translation>O nome da fonte ou o tamanho</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;.<byte value="xd"/>%2</source>
        <translation>Não é possível salvar o arquivo “%1”.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Save %1 ???</source>
        <translation>Salvar %1?</translation>
    </message>
    <message>
        <source>%1 of text</source>
        <translation>%1 de texto</translation>
    </message>
    <message>
        <source>a line of %1 characters (line %2)</source>
        <translation>uma linha de %1 caracteres (linha %2)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2.<byte value="xd"/>Opening it will be slow, and GLYPHIC may not respond for a while.<byte value="xd"/>Open it anyway ?</source>
        <translation>“%1” contém %2.<byte value="xd"/>Abri-lo será lento, e o GLYPHIC pode não responder por algum tempo.<byte value="xd"/>Abrir mesmo assim?</translation>
    </message>
    <message>
        <source>The file holds a NUL character at byte %1; GLYPHIC shows the text before it.</source>
        <translation>O arquivo contém um caractere NUL no byte %1; o GLYPHIC mostra o texto antes dele.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since GLYPHIC loaded or saved it.<byte value="xd"/>Do you want to replace it with this text ?</source>
        <translation>“%1” foi alterado por outro programa desde que o GLYPHIC o carregou ou salvou.<byte value="xd"/>Deseja substituí-lo por este texto?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted or moved since GLYPHIC loaded or saved it.<byte value="xd"/>Do you want to save this text under its name again ?</source>
        <translation>“%1” foi excluído ou movido desde que o GLYPHIC o carregou ou salvou.<byte value="xd"/>Deseja salvar este texto com o nome dele novamente?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a NUL character at byte %2, and more after it than GLYPHIC shows: saving the text replaces all of it.<byte value="xd"/>Do you want to replace it ?</source>
        <translation>“%1” contém um caractere NUL no byte %2, e depois dele mais do que o GLYPHIC mostra: salvar o texto substitui tudo.<byte value="xd"/>Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds paragraph separators (U+2029), which GLYPHIC shows as line breaks: saving the text writes each of them as a line break (CR LF).<byte value="xd"/>Do you want to replace it ?</source>
        <translation>“%1” contém separadores de parágrafo (U+2029), que o GLYPHIC mostra como quebras de linha: salvar o texto grava cada um deles como uma quebra de linha (CR LF).<byte value="xd"/>Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>This file already exists:<byte value="xd"/>%1<byte value="xd"/>Do you want to replace it ?</source>
        <translation>Este arquivo já existe:<byte value="xd"/>%1<byte value="xd"/>Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>Text files, UTF-8</source>
        <translation>Arquivos de texto, UTF-8</translation>
    </message>
    <message>
        <source>Text files, Windows-1252</source>
        <translation>Arquivos de texto, Windows-1252</translation>
    </message>
    <message>
        <source><byte value="xd"/>&quot;%1&quot; starts as a UTF-8 file, but line %2 holds bytes that are not UTF-8. Nothing was loaded.</source>
        <translation><byte value="xd"/>“%1” começa como um arquivo UTF-8, mas a linha %2 contém bytes que não são UTF-8. Nada foi carregado.</translation>
    </message>
    <message>
        <source>Line %1 holds the character %2, which a GLYPHIC file (Windows-1252) cannot store.</source>
        <translation>A linha %1 contém o caractere %2, que um arquivo GLYPHIC (Windows-1252) não pode armazenar.</translation>
    </message>
    <message>
        <source><byte value="xd"/>%1, first on line %2</source>
        <translation><byte value="xd"/>%1, primeiro na linha %2</translation>
    </message>
    <message>
        <source><byte value="xd"/>and %1 more.</source>
        <translation><byte value="xd"/>e mais %1.</translation>
    </message>
    <message>
        <source>The font name or the size holds the character %1, which a GLYPHIC file (Windows-1252) cannot store.</source>
        <translation>O nome da fonte ou o tamanho contém o caractere %1, que um arquivo GLYPHIC (Windows-1252) não pode armazenar.</translation>
    </message>
    <message>
        <source><byte value="xd"/>Save &quot;%1&quot; in UTF-8, which holds every character?</source>
        <translation><byte value="xd"/>Salvar “%1” em UTF-8, que comporta todos os caracteres?</translation>
    </message>
    <message>
        <source><byte value="xd"/>%1 holds the character %2, which a GLYPHIC file (%3) cannot store. Nothing was written.</source>
        <translation><byte value="xd"/>%1 contém o caractere %2, que um arquivo GLYPHIC (%3) não pode armazenar. Nada foi gravado.</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>A linha %1</translation>
    </message>
</context>
<context>
    <name>DocumentState</name>
    <message>
        <source> -- No File</source>
        <translation> -- Nenhum arquivo</translation>
    </message>
</context>
<context>
    <name>FindWindow</name>
    <message>
        <source>Find character</source>
        <translation>Localizar caractere</translation>
    </message>
    <message>
        <source>Name, accent name, code point or the character itself</source>
        <translation>Nome, nome do acento, ponto de código ou o próprio caractere</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>No favourites yet: Ctrl+D pins a character you found</source>
        <translation>Ainda sem favoritos: Ctrl+D fixa um caractere encontrado</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recentes</translation>
    </message>
    <message>
        <source>The characters you insert appear here</source>
        <translation>Os caracteres inseridos aparecem aqui</translation>
    </message>
    <message>
        <source>No character found</source>
        <translation>Nenhum caractere encontrado</translation>
    </message>
    <message>
        <source>%1 characters found, the first %2 shown</source>
        <translation>%1 caracteres encontrados, mostrados os %2 primeiros</translation>
    </message>
    <message>
        <source>1 character found</source>
        <translation>1 caractere encontrado</translation>
    </message>
    <message>
        <source>%1 characters found</source>
        <translation>%1 caracteres encontrados</translation>
    </message>
    <message>
        <source>Reading the character names...</source>
        <translation>Lendo os nomes dos caracteres...</translation>
    </message>
    <message>
        <source>The selected character, or the one under the pointer: its name, its code point and the name that found it</source>
        <translation>O caractere selecionado, ou o que está sob o ponteiro: o seu nome, o seu ponto de código e o nome pelo qual foi encontrado</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; cannot be opened: %2.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;A ajuda não está disponível&lt;/h2&gt;&lt;p&gt;Não é possível abrir o arquivo de ajuda &lt;b&gt;%1&lt;/b&gt;: %2.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>KeyButton</name>
    <message>
        <source>Shows “%1”, inserts its first character</source>
        <translation>Mostra “%1”, insere o primeiro caractere</translation>
    </message>
    <message>
        <source>Empty key</source>
        <translation>Tecla vazia</translation>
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
        <translation>Arquivo de teclado não encontrado.</translation>
    </message>
    <message>
        <source>This keyboard was not modified.<byte value="xd"/>Do you really want to save it?</source>
        <translation>Este teclado não foi modificado.<byte value="xd"/>Deseja mesmo salvá-lo?</translation>
    </message>
    <message>
        <source>The keyboard file &quot;%1&quot; is empty.<byte value="xd"/>No font, size or key was changed.</source>
        <translation>O arquivo de teclado “%1” está vazio.<byte value="xd"/>Nenhuma fonte, tamanho ou tecla foi alterado.</translation>
    </message>
    <message>
        <source>This file already exists:<byte value="xd"/>%1<byte value="xd"/>Do you want to replace it ?</source>
        <translation>Este arquivo já existe:<byte value="xd"/>%1<byte value="xd"/>Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>Cannot save keyboard file &quot;%1&quot;.<byte value="xd"/>%2</source>
        <translation>Não é possível salvar o arquivo de teclado “%1”.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>The font name</source>
        <translation>O nome da fonte</translation>
    </message>
    <message>
        <source>The size</source>
        <translation>O tamanho</translation>
    </message>
    <message>
        <source>The key %1</source>
        <translation>A tecla %1</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than 1 MB: it is no keyboard file.<byte value="xd"/>No font, size or key was changed.</source>
        <translation>O arquivo “%1” tem mais de 1 MB: não é um arquivo de teclado.<byte value="xd"/>Nenhuma fonte, tamanho ou tecla foi alterada.</translation>
    </message>
    <message>
        <source>The keyboard file &quot;%1&quot; starts as a UTF-8 file, but line %2 holds bytes that are not UTF-8.<byte value="xd"/>No font, size or key was changed.</source>
        <translation>O arquivo de teclado “%1” começa como um arquivo UTF-8, mas a linha %2 contém bytes que não são UTF-8.<byte value="xd"/>Nenhuma fonte, tamanho ou tecla foi alterada.</translation>
    </message>
    <message>
        <source>%1 holds %2</source>
        <translation>%1 contém %2</translation>
    </message>
    <message>
        <source>and more.</source>
        <translation>e mais.</translation>
    </message>
    <message>
        <source>A keyboard file in Windows-1252 cannot store these characters:<byte value="xd"/>%1<byte value="xd"/>Save &quot;%2&quot; in UTF-8, which holds every character?</source>
        <translation>Um arquivo de teclado em Windows-1252 não pode armazenar estes caracteres:<byte value="xd"/>%1<byte value="xd"/>Salvar “%2” em UTF-8, que comporta todos os caracteres?</translation>
    </message>
    <message>
        <source>%1 holds the character %2, which a keyboard file (%3) cannot store. Nothing was written.</source>
        <translation>%1 contém o caractere %2, que um arquivo de teclado (%3) não pode armazenar. Nada foi gravado.</translation>
    </message>
    <message>
        <source>Current keyboard was modified.<byte value="xd"/>Do you want it to be saved ?</source>
        <translation>O teclado atual foi modificado.<byte value="xd"/>Deseja salvá-lo?</translation>
    </message>
</context>
<context>
    <name>KeystrokeTyping</name>
    <message>
        <source>simulated keys work only on an X11 desktop</source>
        <translation>as teclas simuladas só funcionam em uma área de trabalho X11</translation>
    </message>
    <message>
        <source>the X11 display cannot be opened</source>
        <translation>não é possível abrir a tela X11</translation>
    </message>
    <message>
        <source>the X11 display does not offer simulated input (XTEST)</source>
        <translation>a tela X11 não oferece entrada simulada (XTEST)</translation>
    </message>
    <message>
        <source>the X11 display has no keyboard extension (XKB)</source>
        <translation>a tela X11 não tem extensão de teclado (XKB)</translation>
    </message>
    <message>
        <source>the keyboard map has no free key code to lend to a character</source>
        <translation>o mapa do teclado não tem código de tecla livre para emprestar a um caractere</translation>
    </message>
    <message>
        <source>the text holds half a character</source>
        <translation>o texto contém meio caractere</translation>
    </message>
    <message>
        <source>a key press cannot type a control character</source>
        <translation>um toque de tecla não pode digitar um caractere de controle</translation>
    </message>
    <message>
        <source>a modifier key (Ctrl, Alt or Super) is held down</source>
        <translation>uma tecla modificadora (Ctrl, Alt ou Super) está pressionada</translation>
    </message>
    <message>
        <source>Caps Lock is on and would change the letter</source>
        <translation>o Caps Lock está ativado e mudaria a letra</translation>
    </message>
    <message>
        <source>every free key code is still busy with another character</source>
        <translation>todos os códigos de tecla livres ainda estão ocupados com outro caractere</translation>
    </message>
    <message>
        <source>the keyboard map keeps changing</source>
        <translation>o mapa do teclado não para de mudar</translation>
    </message>
</context>
<context>
    <name>LanguageChooserDialog</name>
    <message>
        <source>Keyboard for a language</source>
        <translation>Teclado para um idioma</translation>
    </message>
    <message>
        <source>&amp;Language (name or code):</source>
        <translation>&amp;Idioma (nome ou código):</translation>
    </message>
    <message>
        <source>Yoruba, Yorùbá, yo ...</source>
        <translation>Yoruba, Yorùbá, yo ...</translation>
    </message>
    <message>
        <source>Language (name or code)</source>
        <translation>Idioma (nome ou código)</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>Space ticks a language; the letters of the languages ticked share one keyboard.</source>
        <translation>A barra de espaço marca um idioma; as letras dos idiomas marcados partilham um teclado.</translation>
    </message>
    <message>
        <source>Keys of the layout</source>
        <translation>Teclas do esquema</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>No language is called so.</source>
        <translation>Nenhum idioma se chama assim.</translation>
    </message>
    <message>
        <source>These letters do not fit on one keyboard with %1: %2</source>
        <translation>Estas letras não cabem num teclado com %1: %2</translation>
    </message>
    <message>
        <source>One keyboard for %1.</source>
        <translation>Um teclado para %1.</translation>
    </message>
    <message>
        <source>No ready layouts were found in %1.</source>
        <translation>Não foram encontrados esquemas prontos em %1.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmação</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
</context>
<context>
    <name>PaletteWindow</name>
    <message>
        <source>Type into other windows</source>
        <translation>Digitar em outras janelas</translation>
    </message>
    <message>
        <source>No way of typing works here.</source>
        <translation>Nenhuma forma de digitar funciona aqui.</translation>
    </message>
    <message>
        <source>Keys copy their character to the clipboard.</source>
        <translation>As teclas copiam seu caractere para a área de transferência.</translation>
    </message>
    <message>
        <source>Keys copy their character to the clipboard: no other way reaches %1.</source>
        <translation>As teclas copiam seu caractere para a área de transferência: nenhuma outra forma alcança %1.</translation>
    </message>
    <message>
        <source>Keys type through the accessibility bus.</source>
        <translation>As teclas digitam pelo barramento de acessibilidade.</translation>
    </message>
    <message>
        <source>Keys type into %1 through the accessibility bus.</source>
        <translation>As teclas digitam em %1 pelo barramento de acessibilidade.</translation>
    </message>
    <message>
        <source>Keys type with simulated key presses.</source>
        <translation>As teclas digitam com toques simulados.</translation>
    </message>
    <message>
        <source>Keys type into %1 with simulated key presses.</source>
        <translation>As teclas digitam em %1 com toques simulados.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Ways that work here: %1</source>
        <translation>Formas que funcionam aqui: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Keys type through the compositor&apos;s virtual keyboard.</source>
        <translation>As teclas escrevem através do teclado virtual do compositor.</translation>
    </message>
    <message>
        <source>Keys type into %1 through the compositor&apos;s virtual keyboard.</source>
        <translation>As teclas escrevem em %1 através do teclado virtual do compositor.</translation>
    </message>
    <message>
        <source>A click on the palette takes the keyboard focus here: click back into your program before typing on.</source>
        <translation>Aqui um clique na paleta toma o foco do teclado: clique de novo no seu programa antes de continuar digitando.</translation>
    </message>
    <message>
        <source>Keys type through the desktop portal.</source>
        <translation>As teclas escrevem através do portal da área de trabalho.</translation>
    </message>
    <message>
        <source>Keys type through the GNOME Shell extension.</source>
        <translation>As teclas escrevem através da extensão do GNOME Shell.</translation>
    </message>
    <message>
        <source>Keys type into %1 through the GNOME Shell extension.</source>
        <translation>As teclas escrevem em %1 através da extensão do GNOME Shell.</translation>
    </message>
</context>
<context>
    <name>PortalTyping</name>
    <message>
        <source>the desktop portal is not running</source>
        <translation>o portal da área de trabalho não está em execução</translation>
    </message>
    <message>
        <source>the desktop portal offers no remote keyboard</source>
        <translation>o portal da área de trabalho não oferece teclado remoto</translation>
    </message>
    <message>
        <source>this desktop&apos;s portal types only the characters of the current layout</source>
        <translation>o portal desta área de trabalho só digita os caracteres do layout atual</translation>
    </message>
    <message>
        <source>the desktop portal refused: %1</source>
        <translation>o portal da área de trabalho recusou: %1</translation>
    </message>
    <message>
        <source>typing through the desktop portal was not allowed</source>
        <translation>a digitação através do portal da área de trabalho não foi permitida</translation>
    </message>
    <message>
        <source>the desktop has not yet allowed typing through its portal</source>
        <translation>a área de trabalho ainda não permitiu digitar através do seu portal</translation>
    </message>
</context>
<context>
    <name>ProfileFile</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Não é possível criar a pasta %1.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Link simbólico</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message>
        <source>Unsaved work is not protected</source>
        <translation>O trabalho não guardado não está protegido</translation>
    </message>
    <message>
        <source>GLYPHIC cannot write its recovery journal in %1: %2<byte value="xd"/>Typing goes on; save your work. GLYPHIC tries again by itself.</source>
        <translation>O GLYPHIC não consegue escrever o seu diário de recuperação em %1: %2<byte value="xd"/>Pode continuar a escrever; guarde o seu trabalho. O GLYPHIC tenta de novo por si.</translation>
    </message>
    <message>
        <source>GLYPHIC did not close properly on %1. Restore the text that was not saved?</source>
        <translation>O GLYPHIC não fechou corretamente em %1. Restaurar o texto que não foi guardado?</translation>
    </message>
    <message>
        <source>Yes opens each in a window of its own, the first in this one.</source>
        <translation>Sim abre cada um numa janela própria, o primeiro nesta.</translation>
    </message>
    <message>
        <source>%1, last changed on %2</source>
        <translation>%1, alterado pela última vez em %2</translation>
    </message>
    <message>
        <source>GLYPHIC found work left by an earlier run that it cannot read: the record is damaged, or was written by another version of GLYPHIC. It is kept, unchanged, in:</source>
        <translation>O GLYPHIC encontrou trabalho deixado por uma execução anterior que não consegue ler: o registro está danificado ou foi escrito por outra versão do GLYPHIC. Ele é mantido, sem alterações, em:</translation>
    </message>
    <message>
        <source>New text</source>
        <translation>Texto novo</translation>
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
        <translation>uma disposição de teclado alterada</translation>
    </message>
    <message>
        <source>the changed keyboard layout %1</source>
        <translation>a disposição de teclado alterada %1</translation>
    </message>
    <message>
        <source>(the last changes were damaged on the disk and are left out)</source>
        <translation>(as últimas alterações foram danificadas no disco e ficam de fora)</translation>
    </message>
</context>
<context>
    <name>SettingsAndQuit</name>
    <message>
        <source>The size &quot;%1&quot; is not a whole number.<byte value="xd"/>Enter a size, then close again.</source>
        <translation>O tamanho “%1” não é um número inteiro.<byte value="xd"/>Digite um tamanho e feche de novo.</translation>
    </message>
    <message>
        <source>The keyboard layout&apos;s path holds a line break, which the file cannot keep.</source>
        <translation>O caminho do layout de teclado contém uma quebra de linha, que o arquivo não pode guardar.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.<byte value="xd"/>%2</source>
        <translation>Não foi possível salvar as configurações em %1.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Do you want to save these data ?</source>
        <translation>Deseja salvar estes dados?</translation>
    </message>
    <message>
        <source>The settings could not be read from %1.<byte value="xd"/>%2<byte value="xd"/>GLYPHIC starts with its default settings and leaves the file as it is.</source>
        <translation>Não foi possível ler as configurações de %1.<byte value="xd"/>%2<byte value="xd"/>O GLYPHIC inicia com as configurações padrão e deixa o arquivo como está.</translation>
    </message>
</context>
<context>
    <name>ShellExtensionTyping</name>
    <message>
        <source>there is no session bus</source>
        <translation>não há barramento de sessão</translation>
    </message>
    <message>
        <source>GNOME Shell is not running</source>
        <translation>o GNOME Shell não está em execução</translation>
    </message>
    <message>
        <source>GNOME Shell has not found Glyphic&apos;s extension</source>
        <translation>o GNOME Shell não encontrou a extensão do Glyphic</translation>
    </message>
    <message>
        <source>Glyphic&apos;s GNOME Shell extension would type any character where you write and leave the focus there: log out and back in so that GNOME Shell finds it, then turn it on with “gnome-extensions enable %1”.</source>
        <translation>A extensão do GNOME Shell do Glyphic digitaria qualquer caractere onde você escreve e deixaria o foco lá: saia da sessão e entre de novo para que o GNOME Shell a encontre, depois ative-a com “gnome-extensions enable %1”.</translation>
    </message>
    <message>
        <source>Glyphic&apos;s GNOME Shell extension failed: %1</source>
        <translation>a extensão do GNOME Shell do Glyphic falhou: %1</translation>
    </message>
    <message>
        <source>Glyphic&apos;s GNOME Shell extension does not support this version of GNOME Shell</source>
        <translation>a extensão do GNOME Shell do Glyphic não suporta esta versão do GNOME Shell</translation>
    </message>
    <message>
        <source>Glyphic&apos;s GNOME Shell extension does not answer</source>
        <translation>a extensão do GNOME Shell do Glyphic não responde</translation>
    </message>
    <message>
        <source>Glyphic&apos;s GNOME Shell extension is off</source>
        <translation>a extensão do GNOME Shell do Glyphic está desativada</translation>
    </message>
    <message>
        <source>Glyphic&apos;s GNOME Shell extension would type any character where you write and leave the focus there: turn it on with “gnome-extensions enable %1”.</source>
        <translation>A extensão do GNOME Shell do Glyphic digitaria qualquer caractere onde você escreve e deixaria o foco lá: ative-a com “gnome-extensions enable %1”.</translation>
    </message>
    <message>
        <source>the focused window has no text field that takes typed text</source>
        <translation>a janela com o foco não tem um campo de texto que aceite texto escrito</translation>
    </message>
    <message>
        <source>the GNOME Shell extension refused: %1</source>
        <translation>a extensão do GNOME Shell recusou: %1</translation>
    </message>
</context>
<context>
    <name>TDonationEN</name>
    <message>
        <source>Donation</source>
        <translation>Doação</translation>
    </message>
    <message>
        <source>Donation by Internet...</source>
        <translation>Doar pela Internet...</translation>
    </message>
    <message>
        <source>Glyphic Web page...</source>
        <translation>Página do Glyphic...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Do you want to go to the Paydrop! secured web site to donate ?<byte value="xd"/>(You must be connected to the internet...)</source>
        <translation>Deseja ir ao site seguro da Paydrop! para fazer uma doação?<byte value="xd"/>(Você precisa estar conectado à Internet...)</translation>
    </message>
    <message>
        <source>Do you want to go to the GLYPHIC web page ? ?<byte value="xd"/>(You must be connected to the internet...)</source>
        <translation>Deseja ir à página web do GLYPHIC?<byte value="xd"/>(Você precisa estar conectado à Internet...)</translation>
    </message>
    <message>
        <source>Error - cannot run web browser.</source>
        <translation>Erro - não é possível abrir o navegador web.</translation>
    </message>
    <message>
        <source>This software is freeware</source>
        <translation>Este programa é gratuito</translation>
    </message>
    <message>
        <source>made in Europe (France) </source>
        <translation>feito na Europa (França) </translation>
    </message>
    <message>
        <source>by the Glyphic developers</source>
        <translation>pelos desenvolvedores do Glyphic</translation>
    </message>
    <message>
        <source>made with C++ and Qt 6</source>
        <translation>feito com C++ e Qt 6</translation>
    </message>
    <message>
        <source>If you use Glyphic intensively,</source>
        <translation>Se você usa muito o Glyphic,</translation>
    </message>
    <message>
        <source>You can help his author (that&apos;s me !)</source>
        <translation>pode ajudar o seu autor (sou eu!)</translation>
    </message>
    <message>
        <source>by making a donation.</source>
        <translation>fazendo uma doação.</translation>
    </message>
    <message>
        <source>It can be done by credit card</source>
        <translation>Pode ser feita com cartão de crédito</translation>
    </message>
    <message>
        <source>on the PAYDROP! secure server </source>
        <translation>no servidor seguro da PAYDROP! </translation>
    </message>
    <message>
        <source>Minimum amount is 10 € !</source>
        <translation>O valor mínimo é de 10 €!</translation>
    </message>
    <message>
        <source>Merci d&apos;avance  (thanks in advance) !</source>
        <translation>Desde já, obrigado!</translation>
    </message>
    <message>
        <source>The Glyphic developers.</source>
        <translation>Os desenvolvedores do Glyphic.</translation>
    </message>
</context>
<context>
    <name>TForm1en</name>
    <message>
        <source>Backgrd colour</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>Scrollbars</source>
        <translation>Rolagem</translation>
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
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>SAIR</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Sair</translation>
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
        <translation>Copiar o texto para a área de transferência...</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Novo texto</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>All characters</source>
        <translation>Todos os caracteres</translation>
    </message>
    <message>
        <source>BIG SIZE</source>
        <translation>TAMANHO GRANDE</translation>
    </message>
    <message>
        <source> Direction </source>
        <translation> Direção </translation>
    </message>
    <message>
        <source>&gt;&gt; to right</source>
        <translation>&gt;&gt; direita</translation>
    </message>
    <message>
        <source>&lt;&lt; to left</source>
        <translation>&lt;&lt; esquerda</translation>
    </message>
    <message>
        <source>&lt; Enter &gt;</source>
        <translation>&lt; Enter &gt;</translation>
    </message>
    <message>
        <source>&lt;SPACE&gt;</source>
        <translation>&lt;ESPAÇO&gt;</translation>
    </message>
    <message>
        <source>&lt;DEL&gt;</source>
        <translation>&lt;DEL&gt;</translation>
    </message>
    <message>
        <source>Show each font name in its own font</source>
        <translation>Mostrar o nome de cada fonte na própria fonte</translation>
    </message>
    <message>
        <source>UPPER</source>
        <translation>MAIÚS</translation>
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
        <translation>Salvar...</translation>
    </message>
    <message>
        <source>LIST &gt;&gt;</source>
        <translation>LISTA &gt;&gt;</translation>
    </message>
    <message>
        <source>1 click: adjust</source>
        <translation>1 clique: põe</translation>
    </message>
    <message>
        <source>keybord</source>
        <translation>nas teclas</translation>
    </message>
    <message>
        <source>2 clicks: use</source>
        <translation>2 cliques: usa</translation>
    </message>
    <message>
        <source>character</source>
        <translation>o caractere</translation>
    </message>
    <message>
        <source>[ Quit ]</source>
        <translation>[ Sair ]</translation>
    </message>
    <message>
        <source>[ File ]</source>
        <translation>[ Arquivo ]</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Salvar como...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>[ Edit ]</source>
        <translation>[ Editar ]</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copiar tudo</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>[ Donation ]</source>
        <translation>[ Doação ]</translation>
    </message>
    <message>
        <source>[ Help ]</source>
        <translation>[ Ajuda ]</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <comment>frame of the layout buttons</comment>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Type into other windows...</source>
        <translation>Digitar em outras janelas...</translation>
    </message>
    <message>
        <source>Find character...</source>
        <translation>Localizar caractere...</translation>
    </message>
    <message>
        <source>The encoding the document is saved in</source>
        <translation>A codificação em que o documento é salvo</translation>
    </message>
    <message>
        <source>Encoding: %1</source>
        <translation>Codificação: %1</translation>
    </message>
    <message>
        <source>Keyboard for a language...</source>
        <translation>Teclado para um idioma...</translation>
    </message>
</context>
<context>
    <name>TextAreaCommands</name>
    <message>
        <source>Data from file %1 were modified.<byte value="xd"/>If you initialize, you&apos;ll loose your changes.<byte value="xd"/>Initialize anyway ?</source>
        <translation>Os dados do arquivo %1 foram modificados.<byte value="xd"/>Se começar um texto novo, perderá as alterações.<byte value="xd"/>Começar mesmo assim?</translation>
    </message>
    <message>
        <source>Text copied to clipboard. </source>
        <translation>Texto copiado para a área de transferência. </translation>
    </message>
</context>
<context>
    <name>TextEncoding</name>
    <message>
        <source>UTF-8 with BOM</source>
        <translation>UTF-8 com BOM</translation>
    </message>
</context>
<context>
    <name>Typist</name>
    <message>
        <source>accessibility bus</source>
        <translation>barramento de acessibilidade</translation>
    </message>
    <message>
        <source>simulated keys</source>
        <translation>teclas simuladas</translation>
    </message>
    <message>
        <source>clipboard</source>
        <translation>área de transferência</translation>
    </message>
    <message>
        <source>This key has no character to type.</source>
        <translation>Esta tecla não tem caractere para digitar.</translation>
    </message>
    <message>
        <source>Copied %1: paste it with Ctrl+V</source>
        <translation>%1 copiado: cole com Ctrl+V</translation>
    </message>
    <message>
        <source>Typed %1</source>
        <translation>%1 digitado</translation>
    </message>
    <message>
        <source>Typed %1 into %2</source>
        <translation>%1 digitado em %2</translation>
    </message>
    <message>
        <source>No way reaches the application you are typing in; %1 was not typed.</source>
        <translation>Nenhuma forma alcança o aplicativo em que você digita; %1 não foi digitado.</translation>
    </message>
    <message>
        <source>%1 was not typed: %2</source>
        <translation>%1 não foi digitado: %2</translation>
    </message>
    <message>
        <source>virtual keyboard</source>
        <translation>teclado virtual</translation>
    </message>
    <message>
        <source>desktop portal</source>
        <translation>portal da área de trabalho</translation>
    </message>
    <message>
        <source>GNOME Shell extension</source>
        <translation>extensão do GNOME Shell</translation>
    </message>
</context>
<context>
    <name>VirtualKeyboardTyping</name>
    <message>
        <source>the virtual keyboard works only under a Wayland compositor</source>
        <translation>o teclado virtual só funciona com um compositor Wayland</translation>
    </message>
    <message>
        <source>the Wayland compositor cannot be reached</source>
        <translation>não é possível contactar o compositor Wayland</translation>
    </message>
    <message>
        <source>the Wayland compositor offers no seat</source>
        <translation>o compositor Wayland não oferece nenhum posto (seat)</translation>
    </message>
    <message>
        <source>the Wayland compositor offers no virtual keyboard</source>
        <translation>o compositor Wayland não oferece teclado virtual</translation>
    </message>
    <message>
        <source>the connection to the Wayland compositor was lost</source>
        <translation>perdeu-se a ligação ao compositor Wayland</translation>
    </message>
    <message>
        <source>no memory for the keyboard map: %1</source>
        <translation>sem memória para o mapa do teclado: %1</translation>
    </message>
    <message>
        <source>the Wayland compositor refused the keyboard map</source>
        <translation>o compositor Wayland recusou o mapa do teclado</translation>
    </message>
    <message>
        <source>the text holds half a character</source>
        <translation>o texto contém meio caractere</translation>
    </message>
    <message>
        <source>a key press cannot type a control character</source>
        <translation>um toque de tecla não pode digitar um caractere de controle</translation>
    </message>
    <message>
        <source>the text holds more characters than a keyboard has keys</source>
        <translation>o texto contém mais caracteres do que um teclado tem teclas</translation>
    </message>
</context>
<context>
    <name>characterToolTip</name>
    <message>
        <source>Without Glyphic: %1</source>
        <translation>Sem Glyphic: %1</translation>
    </message>
</context>
<context>
    <name>characterinfo</name>
    <message>
        <source>GTK and IBus: Ctrl+Shift+U, %1, Space</source>
        <translation>GTK e IBus: Ctrl+Shift+U, %1, Espaço</translation>
    </message>
    <message>
        <source>Windows: %1</source>
        <translation>Windows: %1</translation>
    </message>
    <message>
        <source>Not in Windows-1252</source>
        <translation>Fora do Windows-1252</translation>
    </message>
    <message>
        <source>Windows-1252 byte %1, assigned to no character</source>
        <translation>Byte %1 do Windows-1252, sem caractere atribuído</translation>
    </message>
    <message>
        <source>Windows-1252 byte %1</source>
        <translation>Byte %1 do Windows-1252</translation>
    </message>
</context>
<context>
    <name>fileaccess</name>
    <message>
        <source>The file is too large to open (more than %1 bytes).</source>
        <translation>O arquivo é grande demais para ser aberto (mais de %1 bytes).</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>Não é um arquivo comum.</translation>
    </message>
    <message>
        <source>Only %1 of the file&apos;s %2 bytes could be read.</source>
        <translation>Só foi possível ler %1 dos %2 bytes do arquivo.</translation>
    </message>
    <message>
        <source>The file&apos;s previous content is kept in %1.</source>
        <translation>O conteúdo anterior do arquivo é mantido em %1.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>not found</source>
        <translation>não encontrado</translation>
    </message>
    <message>
        <source>
Files:
  Settings   %1
  Help (F1)  %2
  Remembered %3
</source>
        <translation>
Arquivos:
  Configurações  %1
  Ajuda (F1)     %2
  Memorizado     %3
</translation>
    </message>
</context>
</TS>
