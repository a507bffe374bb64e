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
        <source>Chooses the text area's background colour</source>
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
        <source>Do you want to go to the Paydrop! secured web site to donate ?<byte value="xd" />(You must be connected to the internet...)</source>
        <translation>Deseja ir ao site seguro da Paydrop! para fazer uma doação?<byte value="xd" />(Você precisa estar conectado à Internet...)</translation>
    </message>
    <message>
        <source>Do you want to go to the GLYPHIC web page ? ?<byte value="xd" />(You must be connected to the internet...)</source>
        <translation>Deseja ir à página web do GLYPHIC?<byte value="xd" />(Você precisa estar conectado à Internet...)</translation>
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
        <source>You can help his author (that's me !)</source>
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
        <source>Merci d'avance  (thanks in advance) !</source>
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
        <translation>1 clique: muda</translation>
    </message>
    <message>
        <source>keybord</source>
        <translation>o teclado</translation>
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
</TS>