<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Accessibility</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>The text being written; the keys insert their characters at the caret</source>
        <translation>Le texte en cours d’écriture ; les touches insèrent leur caractère au curseur</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Chooses the text area&apos;s background colour</source>
        <translation>Choisit la couleur de fond de la zone de texte</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Chooses the colour of the text</source>
        <translation>Choisit la couleur du texte</translation>
    </message>
    <message>
        <source>Scroll bars</source>
        <translation>Barres de défilement</translation>
    </message>
    <message>
        <source>Which scroll bars the text area shows</source>
        <translation>Les barres de défilement que montre la zone de texte</translation>
    </message>
    <message>
        <source>Writing direction</source>
        <translation>Sens d’écriture</translation>
    </message>
    <message>
        <source>Left to right</source>
        <translation>De gauche à droite</translation>
    </message>
    <message>
        <source>Right to left</source>
        <translation>De droite à gauche</translation>
    </message>
    <message>
        <source>The caret stays in front of each new character</source>
        <translation>Le curseur reste devant chaque nouveau caractère</translation>
    </message>
    <message>
        <source>Show each font name in its own font</source>
        <translation>Afficher le nom de chaque police dans cette police</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>The font of the text and of the keys</source>
        <translation>La police du texte et des touches</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Taille de la police</translation>
    </message>
    <message>
        <source>The size of the text, in points</source>
        <translation>La taille du texte, en points</translation>
    </message>
    <message>
        <source>Delete the selection</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>Insert a space</source>
        <translation>Insérer une espace</translation>
    </message>
    <message>
        <source>Add an empty line at the end</source>
        <translation>Ajouter une ligne vide à la fin</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Initialiser</translation>
    </message>
    <message>
        <source>Starts a new, empty text</source>
        <translation>Commence un nouveau texte, vide</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Gives back the text as it was before the last character was inserted</source>
        <translation>Rend le texte tel qu’il était avant l’insertion du dernier caractère</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Tout copier</translation>
    </message>
    <message>
        <source>Copies the whole text to the clipboard</source>
        <translation>Copie tout le texte dans le presse-papiers</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Character list</source>
        <translation>Liste des caractères</translation>
    </message>
    <message>
        <source>Enter or a double-click inserts the selected character; drag one onto a key to put it there</source>
        <translation>Entrée ou un double-clic insère le caractère choisi ; faites-en glisser un sur une touche pour l’y placer</translation>
    </message>
    <message>
        <source>Keyboard pages</source>
        <translation>Pages du clavier</translation>
    </message>
    <message>
        <source>F6 goes to the keys of the page shown</source>
        <translation>F6 va aux touches de la page affichée</translation>
    </message>
    <message>
        <source>Upper-case letters</source>
        <translation>Lettres majuscules</translation>
    </message>
    <message>
        <source>Lower-case letters</source>
        <translation>Lettres minuscules</translation>
    </message>
    <message>
        <source>Load keyboard layout</source>
        <translation>Charger une disposition de clavier</translation>
    </message>
    <message>
        <source>Save keyboard layout</source>
        <translation>Enregistrer la disposition de clavier</translation>
    </message>
    <message>
        <source>All characters</source>
        <translation>Tous les caractères</translation>
    </message>
    <message>
        <source>Big-size character list</source>
        <translation>Liste des grands caractères</translation>
    </message>
    <message>
        <source>Selecting a character shows it and the nine after it on the big keys; Enter or a double-click inserts it</source>
        <translation>Choisir un caractère l’affiche, avec les neuf suivants, sur les grandes touches ; Entrée ou un double-clic l’insère</translation>
    </message>
    <message>
        <source>Move the big keys by five characters</source>
        <translation>Décaler les grandes touches de cinq caractères</translation>
    </message>
    <message>
        <source>Five characters back</source>
        <translation>Cinq caractères en arrière</translation>
    </message>
    <message>
        <source>Five characters on</source>
        <translation>Cinq caractères plus loin</translation>
    </message>
    <message>
        <source>How to use the big-size list</source>
        <translation>Comment utiliser la liste des grands caractères</translation>
    </message>
</context>
<context>
    <name>AccessibilityTyping</name>
    <message>
        <source>there is no session bus</source>
        <translation>il n’y a pas de bus de session</translation>
    </message>
    <message>
        <source>the accessibility bus is not running</source>
        <translation>le bus d’accessibilité ne fonctionne pas</translation>
    </message>
    <message>
        <source>the accessibility bus cannot be reached</source>
        <translation>le bus d’accessibilité est injoignable</translation>
    </message>
    <message>
        <source>no editable text with accessibility has the focus</source>
        <translation>aucun texte modifiable doté d’accessibilité n’a le focus</translation>
    </message>
    <message>
        <source>the text that had the focus no longer has it</source>
        <translation>le texte qui avait le focus ne l’a plus</translation>
    </message>
    <message>
        <source>the focused object does not tell its text</source>
        <translation>l’objet qui a le focus ne donne pas son texte</translation>
    </message>
    <message>
        <source>the selection could not be replaced</source>
        <translation>la sélection n’a pas pu être remplacée</translation>
    </message>
    <message>
        <source>the focused text has no caret</source>
        <translation>le texte qui a le focus n’a pas de curseur</translation>
    </message>
    <message>
        <source>the application refused the text</source>
        <translation>l’application a refusé le texte</translation>
    </message>
</context>
<context>
    <name>CharacterKeys</name>
    <message>
        <source>Unpin from favourites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Pin to favourites</source>
        <translation>Épingler aux favoris</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Found as: %1</source>
        <translation>Trouvé comme : %1</translation>
    </message>
    <message>
        <source>A favourite: Ctrl+D unpins it</source>
        <translation>Un favori : Ctrl+D le retire</translation>
    </message>
    <message>
        <source>Ctrl+D pins it to the favourites</source>
        <translation>Ctrl+D l’épingle aux favoris</translation>
    </message>
</context>
<context>
    <name>ClipboardTyping</name>
    <message>
        <source>there is no clipboard</source>
        <translation>il n’y a pas de presse-papiers</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>On-screen character keyboard: write text in Windows-1252 with the characters your keyboard lacks.</source>
        <translation>Clavier de caractères à l’écran : écrivez en Windows-1252 avec les caractères qui manquent à votre clavier.</translation>
    </message>
    <message>
        <source>The document to open: a formatted document (.gtx) or a text file, in Windows-1252. Give a name that starts with &quot;-&quot; after &quot;--&quot;.</source>
        <translation>Le document à ouvrir : un document mis en forme (.gtx) ou un fichier texte, en Windows-1252. Donnez un nom qui commence par « - » après « -- ».</translation>
    </message>
</context>
<context>
    <name>DocumentFiles</name>
    <message>
        <source>GLYPHIC files</source>
        <translation>Fichiers GLYPHIC</translation>
    </message>
    <message>
        <source>Text files</source>
        <translation>Fichiers texte</translation>
    </message>
    <message>
        <source>INI Files</source>
        <translation>Fichiers INI</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Error: GLYPHIC cannot load this file</source>
        <translation>Erreur : GLYPHIC ne peut pas charger ce fichier</translation>
    </message>
    <message>
        <source>Error: GLYPHIC cannot save this file</source>
        <translation>Erreur : GLYPHIC ne peut pas enregistrer ce fichier</translation>
    </message>
    <message>
        <source>The font used in this file<byte value="xd"/>isn&apos;t available on this system...</source>
        <translation>La police utilisée dans ce fichier<byte value="xd"/>n’est pas disponible sur ce système...</translation>
    </message>
    <message>
        <source>Do you want to save these data ?</source>
        <translation>Voulez-vous enregistrer ces données ?</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>Chargement de %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds more than %2 of text: GLYPHIC loads documents of up to %2.</source>
        <translation>« %1 » contient plus de %2 de texte : GLYPHIC charge les documents jusqu’à %2.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;.<byte value="xd"/>%2</source>
        <translation>Impossible d’ouvrir le fichier « %1 ».<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>The text holds %1 different characters which a GLYPHIC file (Windows-1252) cannot store:</source>
        <translation>Le texte contient %1 caractères différents qu’un fichier GLYPHIC (Windows-1252) ne peut pas contenir :</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Enregistrement de %1</translation>
    </message>
    <message>
        <source>The font name or the size</source>
        <translation>Le nom de la police ou la taille</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;.<byte value="xd"/>%2</source>
        <translation>Impossible d’enregistrer le fichier « %1 ».<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Save %1 ???</source>
        <translation>Enregistrer %1 ?</translation>
    </message>
    <message>
        <source>%1 of text</source>
        <translation>%1 de texte</translation>
    </message>
    <message>
        <source>a line of %1 characters (line %2)</source>
        <translation>une ligne de %1 caractères (ligne %2)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2.<byte value="xd"/>Opening it will be slow, and GLYPHIC may not respond for a while.<byte value="xd"/>Open it anyway ?</source>
        <translation>« %1 » contient %2.<byte value="xd"/>L’ouvrir sera lent, et GLYPHIC peut ne pas répondre pendant un moment.<byte value="xd"/>L’ouvrir quand même ?</translation>
    </message>
    <message>
        <source>The file holds a NUL character at byte %1; GLYPHIC shows the text before it.</source>
        <translation>Le fichier contient un caractère NUL à l’octet %1 ; GLYPHIC affiche le texte qui le précède.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since GLYPHIC loaded or saved it.<byte value="xd"/>Do you want to replace it with this text ?</source>
        <translation>« %1 » a été modifié par un autre programme depuis que GLYPHIC l’a chargé ou enregistré.<byte value="xd"/>Voulez-vous le remplacer par ce texte ?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted or moved since GLYPHIC loaded or saved it.<byte value="xd"/>Do you want to save this text under its name again ?</source>
        <translation>« %1 » a été supprimé ou déplacé depuis que GLYPHIC l’a chargé ou enregistré.<byte value="xd"/>Voulez-vous enregistrer ce texte de nouveau sous son nom ?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a NUL character at byte %2, and more after it than GLYPHIC shows: saving the text replaces all of it.<byte value="xd"/>Do you want to replace it ?</source>
        <translation>« %1 » contient un caractère NUL à l’octet %2, et après lui plus que ce que GLYPHIC affiche : enregistrer le texte remplace le tout.<byte value="xd"/>Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds paragraph separators (U+2029), which GLYPHIC shows as line breaks: saving the text writes each of them as a line break (CR LF).<byte value="xd"/>Do you want to replace it ?</source>
        <translation>« %1 » contient des séparateurs de paragraphe (U+2029), que GLYPHIC affiche comme des sauts de ligne : enregistrer le texte écrit chacun d’eux comme un saut de ligne (CR LF).<byte value="xd"/>Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>This file already exists:<byte value="xd"/>%1<byte value="xd"/>Do you want to replace it ?</source>
        <translation>Ce fichier existe déjà :<byte value="xd"/>%1<byte value="xd"/>Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Text files, UTF-8</source>
        <translation>Fichiers texte, UTF-8</translation>
    </message>
    <message>
        <source>Text files, Windows-1252</source>
        <translation>Fichiers texte, Windows-1252</translation>
    </message>
    <message>
        <source><byte value="xd"/>&quot;%1&quot; starts as a UTF-8 file, but line %2 holds bytes that are not UTF-8. Nothing was loaded.</source>
        <translation><byte value="xd"/>« %1 » commence comme un fichier UTF-8, mais la ligne %2 contient des octets qui ne sont pas de l’UTF-8. Rien n’a été chargé.</translation>
    </message>
    <message>
        <source>Line %1 holds the character %2, which a GLYPHIC file (Windows-1252) cannot store.</source>
        <translation>La ligne %1 contient le caractère %2, qu’un fichier GLYPHIC (Windows-1252) ne peut pas enregistrer.</translation>
    </message>
    <message>
        <source><byte value="xd"/>%1, first on line %2</source>
        <translation><byte value="xd"/>%1, d’abord à la ligne %2</translation>
    </message>
    <message>
        <source><byte value="xd"/>and %1 more.</source>
        <translation><byte value="xd"/>et %1 de plus.</translation>
    </message>
    <message>
        <source>The font name or the size holds the character %1, which a GLYPHIC file (Windows-1252) cannot store.</source>
        <translation>Le nom de la police ou la taille contient le caractère %1, qu’un fichier GLYPHIC (Windows-1252) ne peut pas enregistrer.</translation>
    </message>
    <message>
        <source><byte value="xd"/>Save &quot;%1&quot; in UTF-8, which holds every character?</source>
        <translation><byte value="xd"/>Enregistrer « %1 » en UTF-8, qui contient tous les caractères ?</translation>
    </message>
    <message>
        <source><byte value="xd"/>%1 holds the character %2, which a GLYPHIC file (%3) cannot store. Nothing was written.</source>
        <translation><byte value="xd"/>%1 contient le caractère %2, qu’un fichier GLYPHIC (%3) ne peut pas enregistrer. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>La ligne %1</translation>
    </message>
</context>
<context>
    <name>DocumentState</name>
    <message>
        <source> -- No File</source>
        <translation> -- Aucun fichier</translation>
    </message>
</context>
<context>
    <name>FindWindow</name>
    <message>
        <source>Find character</source>
        <translation>Chercher un caractère</translation>
    </message>
    <message>
        <source>Name, accent name, code point or the character itself</source>
        <translation>Nom, nom de l’accent, point de code ou le caractère lui-même</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>No favourites yet: Ctrl+D pins a character you found</source>
        <translation>Pas encore de favoris : Ctrl+D épingle un caractère trouvé</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>The characters you insert appear here</source>
        <translation>Les caractères insérés apparaissent ici</translation>
    </message>
    <message>
        <source>No character found</source>
        <translation>Aucun caractère trouvé</translation>
    </message>
    <message>
        <source>%1 characters found, the first %2 shown</source>
        <translation>%1 caractères trouvés, les %2 premiers affichés</translation>
    </message>
    <message>
        <source>1 character found</source>
        <translation>1 caractère trouvé</translation>
    </message>
    <message>
        <source>%1 characters found</source>
        <translation>%1 caractères trouvés</translation>
    </message>
    <message>
        <source>Reading the character names...</source>
        <translation>Lecture des noms des caractères...</translation>
    </message>
    <message>
        <source>The selected character, or the one under the pointer: its name, its code point and the name that found it</source>
        <translation>Le caractère sélectionné, ou celui sous le pointeur : son nom, son point de code et le nom qui l’a trouvé</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; cannot be opened: %2.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;L’aide n’est pas disponible&lt;/h2&gt;&lt;p&gt;Le fichier d’aide &lt;b&gt;%1&lt;/b&gt; ne peut pas être ouvert : %2.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>KeyButton</name>
    <message>
        <source>Shows “%1”, inserts its first character</source>
        <translation>Affiche « %1 », insère son premier caractère</translation>
    </message>
    <message>
        <source>Empty key</source>
        <translation>Touche vide</translation>
    </message>
</context>
<context>
    <name>KeyboardLayouts</name>
    <message>
        <source>GLYPHIC keyboards</source>
        <translation>Claviers GLYPHIC</translation>
    </message>
    <message>
        <source>Can&apos;t find keyboard file.</source>
        <translation>Fichier de clavier introuvable.</translation>
    </message>
    <message>
        <source>This keyboard was not modified.<byte value="xd"/>Do you really want to save it?</source>
        <translation>Ce clavier n’a pas été modifié.<byte value="xd"/>Voulez-vous vraiment l’enregistrer ?</translation>
    </message>
    <message>
        <source>The keyboard file &quot;%1&quot; is empty.<byte value="xd"/>No font, size or key was changed.</source>
        <translation>Le fichier de clavier « %1 » est vide.<byte value="xd"/>Aucune police, taille ou touche n’a été changée.</translation>
    </message>
    <message>
        <source>This file already exists:<byte value="xd"/>%1<byte value="xd"/>Do you want to replace it ?</source>
        <translation>Ce fichier existe déjà :<byte value="xd"/>%1<byte value="xd"/>Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Cannot save keyboard file &quot;%1&quot;.<byte value="xd"/>%2</source>
        <translation>Impossible d’enregistrer le fichier de clavier « %1 ».<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>The font name</source>
        <translation>Le nom de la police</translation>
    </message>
    <message>
        <source>The size</source>
        <translation>La taille</translation>
    </message>
    <message>
        <source>The key %1</source>
        <translation>La touche %1</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than 1 MB: it is no keyboard file.<byte value="xd"/>No font, size or key was changed.</source>
        <translation>Le fichier « %1 » dépasse 1 Mo : ce n’est pas un fichier de clavier.<byte value="xd"/>Aucune police, taille ni touche n’a été changée.</translation>
    </message>
    <message>
        <source>The keyboard file &quot;%1&quot; starts as a UTF-8 file, but line %2 holds bytes that are not UTF-8.<byte value="xd"/>No font, size or key was changed.</source>
        <translation>Le fichier de clavier « %1 » commence comme un fichier UTF-8, mais la ligne %2 contient des octets qui ne sont pas de l’UTF-8.<byte value="xd"/>Aucune police, taille ni touche n’a été changée.</translation>
    </message>
    <message>
        <source>%1 holds %2</source>
        <translation>%1 contient %2</translation>
    </message>
    <message>
        <source>and more.</source>
        <translation>et d’autres.</translation>
    </message>
    <message>
        <source>A keyboard file in Windows-1252 cannot store these characters:<byte value="xd"/>%1<byte value="xd"/>Save &quot;%2&quot; in UTF-8, which holds every character?</source>
        <translation>Un fichier de clavier en Windows-1252 ne peut pas enregistrer ces caractères :<byte value="xd"/>%1<byte value="xd"/>Enregistrer « %2 » en UTF-8, qui contient tous les caractères ?</translation>
    </message>
    <message>
        <source>%1 holds the character %2, which a keyboard file (%3) cannot store. Nothing was written.</source>
        <translation>%1 contient le caractère %2, qu’un fichier de clavier (%3) ne peut pas enregistrer. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>Current keyboard was modified.<byte value="xd"/>Do you want it to be saved ?</source>
        <translation>Le clavier actuel a été modifié.<byte value="xd"/>Voulez-vous l’enregistrer ?</translation>
    </message>
</context>
<context>
    <name>KeystrokeTyping</name>
    <message>
        <source>simulated keys work only on an X11 desktop</source>
        <translation>les touches simulées ne fonctionnent que sur un bureau X11</translation>
    </message>
    <message>
        <source>the X11 display cannot be opened</source>
        <translation>l’affichage X11 ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>the X11 display does not offer simulated input (XTEST)</source>
        <translation>l’affichage X11 n’offre pas de saisie simulée (XTEST)</translation>
    </message>
    <message>
        <source>the X11 display has no keyboard extension (XKB)</source>
        <translation>l’affichage X11 n’a pas d’extension clavier (XKB)</translation>
    </message>
    <message>
        <source>the keyboard map has no free key code to lend to a character</source>
        <translation>la disposition du clavier n’a aucun code de touche libre à prêter à un caractère</translation>
    </message>
    <message>
        <source>the text holds half a character</source>
        <translation>le texte contient un demi-caractère</translation>
    </message>
    <message>
        <source>a key press cannot type a control character</source>
        <translation>une frappe de touche ne peut pas taper un caractère de contrôle</translation>
    </message>
    <message>
        <source>a modifier key (Ctrl, Alt or Super) is held down</source>
        <translation>une touche de modification (Ctrl, Alt ou Super) est enfoncée</translation>
    </message>
    <message>
        <source>Caps Lock is on and would change the letter</source>
        <translation>le verrouillage des majuscules est actif et changerait la lettre</translation>
    </message>
    <message>
        <source>every free key code is still busy with another character</source>
        <translation>chaque code de touche libre est encore occupé par un autre caractère</translation>
    </message>
    <message>
        <source>the keyboard map keeps changing</source>
        <translation>la disposition du clavier ne cesse de changer</translation>
    </message>
</context>
<context>
    <name>LanguageChooserDialog</name>
    <message>
        <source>Keyboard for a language</source>
        <translation>Clavier pour une langue</translation>
    </message>
    <message>
        <source>&amp;Language (name or code):</source>
        <translation>&amp;Langue (nom ou code) :</translation>
    </message>
    <message>
        <source>Yoruba, Yorùbá, yo ...</source>
        <translation>Yoruba, Yorùbá, yo ...</translation>
    </message>
    <message>
        <source>Language (name or code)</source>
        <translation>Langue (nom ou code)</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Langues</translation>
    </message>
    <message>
        <source>Space ticks a language; the letters of the languages ticked share one keyboard.</source>
        <translation>Espace coche une langue ; les lettres des langues cochées partagent un même clavier.</translation>
    </message>
    <message>
        <source>Keys of the layout</source>
        <translation>Touches de la disposition</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>No language is called so.</source>
        <translation>Aucune langue ne s’appelle ainsi.</translation>
    </message>
    <message>
        <source>These letters do not fit on one keyboard with %1: %2</source>
        <translation>Ces lettres ne tiennent pas sur un même clavier avec %1 : %2</translation>
    </message>
    <message>
        <source>One keyboard for %1.</source>
        <translation>Un seul clavier pour %1.</translation>
    </message>
    <message>
        <source>No ready layouts were found in %1.</source>
        <translation>Aucune disposition prête n’a été trouvée dans %1.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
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
        <translation>Taper dans d’autres fenêtres</translation>
    </message>
    <message>
        <source>No way of typing works here.</source>
        <translation>Aucune façon de taper ne fonctionne ici.</translation>
    </message>
    <message>
        <source>Keys copy their character to the clipboard.</source>
        <translation>Les touches copient leur caractère dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Keys copy their character to the clipboard: no other way reaches %1.</source>
        <translation>Les touches copient leur caractère dans le presse-papiers : aucune autre façon n’atteint %1.</translation>
    </message>
    <message>
        <source>Keys type through the accessibility bus.</source>
        <translation>Les touches tapent par le bus d’accessibilité.</translation>
    </message>
    <message>
        <source>Keys type into %1 through the accessibility bus.</source>
        <translation>Les touches tapent dans %1 par le bus d’accessibilité.</translation>
    </message>
    <message>
        <source>Keys type with simulated key presses.</source>
        <translation>Les touches tapent par des frappes simulées.</translation>
    </message>
    <message>
        <source>Keys type into %1 with simulated key presses.</source>
        <translation>Les touches tapent dans %1 par des frappes simulées.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Ways that work here: %1</source>
        <translation>Façons qui fonctionnent ici : %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Keys type through the compositor&apos;s virtual keyboard.</source>
        <translation>Les touches tapent par le clavier virtuel du compositeur.</translation>
    </message>
    <message>
        <source>Keys type into %1 through the compositor&apos;s virtual keyboard.</source>
        <translation>Les touches tapent dans %1 par le clavier virtuel du compositeur.</translation>
    </message>
    <message>
        <source>A click on the palette takes the keyboard focus here: click back into your program before typing on.</source>
        <translation>Ici, un clic sur la palette prend le focus du clavier : recliquez dans votre programme avant de continuer à taper.</translation>
    </message>
    <message>
        <source>Keys type through the desktop portal.</source>
        <translation>Les touches tapent par le portail du bureau.</translation>
    </message>
    <message>
        <source>Keys type through the GNOME Shell extension.</source>
        <translation>Les touches tapent par l’extension de GNOME Shell.</translation>
    </message>
    <message>
        <source>Keys type into %1 through the GNOME Shell extension.</source>
        <translation>Les touches tapent dans %1 par l’extension de GNOME Shell.</translation>
    </message>
</context>
<context>
    <name>PortalTyping</name>
    <message>
        <source>the desktop portal is not running</source>
        <translation>le portail du bureau ne tourne pas</translation>
    </message>
    <message>
        <source>the desktop portal offers no remote keyboard</source>
        <translation>le portail du bureau n’offre pas de clavier à distance</translation>
    </message>
    <message>
        <source>this desktop&apos;s portal types only the characters of the current layout</source>
        <translation>le portail de ce bureau ne tape que les caractères de la disposition en cours</translation>
    </message>
    <message>
        <source>the desktop portal refused: %1</source>
        <translation>le portail du bureau a refusé : %1</translation>
    </message>
    <message>
        <source>typing through the desktop portal was not allowed</source>
        <translation>la frappe par le portail du bureau n’a pas été autorisée</translation>
    </message>
    <message>
        <source>the desktop has not yet allowed typing through its portal</source>
        <translation>le bureau n’a pas encore autorisé la frappe par son portail</translation>
    </message>
</context>
<context>
    <name>ProfileFile</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Lien symbolique</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message>
        <source>Unsaved work is not protected</source>
        <translation>Le travail non enregistré n&apos;est pas protégé</translation>
    </message>
    <message>
        <source>GLYPHIC cannot write its recovery journal in %1: %2<byte value="xd"/>Typing goes on; save your work. GLYPHIC tries again by itself.</source>
        <translation>GLYPHIC ne peut pas écrire son journal de récupération dans %1 : %2<byte value="xd"/>La saisie continue ; enregistrez votre travail. GLYPHIC réessaie de lui-même.</translation>
    </message>
    <message>
        <source>GLYPHIC did not close properly on %1. Restore the text that was not saved?</source>
        <translation>GLYPHIC ne s&apos;est pas fermé correctement le %1. Restaurer le texte qui n&apos;a pas été enregistré ?</translation>
    </message>
    <message>
        <source>Yes opens each in a window of its own, the first in this one.</source>
        <translation>Oui ouvre chacun dans une fenêtre à lui, le premier dans celle-ci.</translation>
    </message>
    <message>
        <source>%1, last changed on %2</source>
        <translation>%1, modifié pour la dernière fois le %2</translation>
    </message>
    <message>
        <source>GLYPHIC found work left by an earlier run that it cannot read: the record is damaged, or was written by another version of GLYPHIC. It is kept, unchanged, in:</source>
        <translation>GLYPHIC a trouvé un travail laissé par une exécution précédente qu&apos;il ne peut pas lire : l&apos;enregistrement est endommagé, ou a été écrit par une autre version de GLYPHIC. Il est conservé, inchangé, dans :</translation>
    </message>
    <message>
        <source>New text</source>
        <translation>Nouveau texte</translation>
    </message>
    <message>
        <source>%1, 1 character</source>
        <translation>%1, 1 caractère</translation>
    </message>
    <message>
        <source>%1, %2 characters</source>
        <translation>%1, %2 caractères</translation>
    </message>
    <message>
        <source>a changed keyboard layout</source>
        <translation>une disposition de clavier modifiée</translation>
    </message>
    <message>
        <source>the changed keyboard layout %1</source>
        <translation>la disposition de clavier modifiée %1</translation>
    </message>
    <message>
        <source>(the last changes were damaged on the disk and are left out)</source>
        <translation>(les dernières modifications ont été endommagées sur le disque et sont omises)</translation>
    </message>
</context>
<context>
    <name>SettingsAndQuit</name>
    <message>
        <source>The size &quot;%1&quot; is not a whole number.<byte value="xd"/>Enter a size, then close again.</source>
        <translation>La taille « %1 » n’est pas un nombre entier.<byte value="xd"/>Saisissez une taille, puis fermez de nouveau.</translation>
    </message>
    <message>
        <source>The keyboard layout&apos;s path holds a line break, which the file cannot keep.</source>
        <translation>Le chemin de la disposition de clavier contient un saut de ligne, que le fichier ne peut pas garder.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.<byte value="xd"/>%2</source>
        <translation>Les réglages n’ont pas pu être enregistrés dans %1.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Do you want to save these data ?</source>
        <translation>Voulez-vous enregistrer ces données ?</translation>
    </message>
    <message>
        <source>The settings could not be read from %1.<byte value="xd"/>%2<byte value="xd"/>GLYPHIC starts with its default settings and leaves the file as it is.</source>
        <translation>Les réglages n’ont pas pu être lus depuis %1.<byte value="xd"/>%2<byte value="xd"/>GLYPHIC démarre avec ses réglages par défaut et laisse le fichier tel quel.</translation>
    </message>
</context>
<context>
    <name>ShellExtensionTyping</name>
    <message>
        <source>there is no session bus</source>
        <translation>il n’y a pas de bus de session</translation>
    </message>
    <message>
        <source>GNOME Shell is not running</source>
        <translation>GNOME Shell ne tourne pas</translation>
    </message>
    <message>
        <source>GNOME Shell has not found Glyphic&apos;s extension</source>
        <translation>GNOME Shell n’a pas trouvé l’extension de Glyphic</translation>
    </message>
    <message>
        <source>Glyphic&apos;s GNOME Shell extension would type any character where you write and leave the focus there: log out and back in so that GNOME Shell finds it, then turn it on with “gnome-extensions enable %1”.</source>
        <translation>L’extension GNOME Shell de Glyphic taperait n’importe quel caractère là où vous écrivez et y laisserait le focus : fermez la session et rouvrez-la pour que GNOME Shell la trouve, puis activez-la avec « gnome-extensions enable %1 ».</translation>
    </message>
    <message>
        <source>Glyphic&apos;s GNOME Shell extension failed: %1</source>
        <translation>l’extension GNOME Shell de Glyphic a échoué : %1</translation>
    </message>
    <message>
        <source>Glyphic&apos;s GNOME Shell extension does not support this version of GNOME Shell</source>
        <translation>l’extension GNOME Shell de Glyphic ne prend pas en charge cette version de GNOME Shell</translation>
    </message>
    <message>
        <source>Glyphic&apos;s GNOME Shell extension does not answer</source>
        <translation>l’extension GNOME Shell de Glyphic ne répond pas</translation>
    </message>
    <message>
        <source>Glyphic&apos;s GNOME Shell extension is off</source>
        <translation>l’extension GNOME Shell de Glyphic est désactivée</translation>
    </message>
    <message>
        <source>Glyphic&apos;s GNOME Shell extension would type any character where you write and leave the focus there: turn it on with “gnome-extensions enable %1”.</source>
        <translation>L’extension GNOME Shell de Glyphic taperait n’importe quel caractère là où vous écrivez et y laisserait le focus : activez-la avec « gnome-extensions enable %1 ».</translation>
    </message>
    <message>
        <source>the focused window has no text field that takes typed text</source>
        <translation>la fenêtre qui a le focus n’a pas de champ de texte qui accepte du texte tapé</translation>
    </message>
    <message>
        <source>the GNOME Shell extension refused: %1</source>
        <translation>l’extension de GNOME Shell a refusé : %1</translation>
    </message>
</context>
<context>
    <name>TDonationEN</name>
    <message>
        <source>Donation</source>
        <translation>Don</translation>
    </message>
    <message>
        <source>Donation by Internet...</source>
        <translation>Don par Internet...</translation>
    </message>
    <message>
        <source>Glyphic Web page...</source>
        <translation>Site de Glyphic...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Do you want to go to the Paydrop! secured web site to donate ?<byte value="xd"/>(You must be connected to the internet...)</source>
        <translation>Voulez-vous aller sur le site sécurisé de Paydrop! pour faire un don ?<byte value="xd"/>(Vous devez être connecté à Internet...)</translation>
    </message>
    <message>
        <source>Do you want to go to the GLYPHIC web page ? ?<byte value="xd"/>(You must be connected to the internet...)</source>
        <translation>Voulez-vous aller sur la page web de GLYPHIC ?<byte value="xd"/>(Vous devez être connecté à Internet...)</translation>
    </message>
    <message>
        <source>Error - cannot run web browser.</source>
        <translation>Erreur - impossible de lancer le navigateur web.</translation>
    </message>
    <message>
        <source>This software is freeware</source>
        <translation>Ce logiciel est gratuit</translation>
    </message>
    <message>
        <source>made in Europe (France) </source>
        <translation>fait en Europe (France) </translation>
    </message>
    <message>
        <source>by the Glyphic developers</source>
        <translation>par les développeurs de Glyphic</translation>
    </message>
    <message>
        <source>made with C++ and Qt 6</source>
        <translation>réalisé avec C++ et Qt 6</translation>
    </message>
    <message>
        <source>If you use Glyphic intensively,</source>
        <translation>Si vous utilisez beaucoup Glyphic,</translation>
    </message>
    <message>
        <source>You can help his author (that&apos;s me !)</source>
        <translation>vous pouvez aider son auteur (c’est moi !)</translation>
    </message>
    <message>
        <source>by making a donation.</source>
        <translation>en faisant un don.</translation>
    </message>
    <message>
        <source>It can be done by credit card</source>
        <translation>Le don se fait par carte bancaire</translation>
    </message>
    <message>
        <source>on the PAYDROP! secure server </source>
        <translation>sur le serveur sécurisé PAYDROP! </translation>
    </message>
    <message>
        <source>Minimum amount is 10 € !</source>
        <translation>Montant minimum : 10 € !</translation>
    </message>
    <message>
        <source>Merci d&apos;avance  (thanks in advance) !</source>
        <translation>Merci d’avance !</translation>
    </message>
    <message>
        <source>The Glyphic developers.</source>
        <translation>Les développeurs de Glyphic.</translation>
    </message>
</context>
<context>
    <name>TForm1en</name>
    <message>
        <source>Backgrd colour</source>
        <translation>Coul. fond</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Coul. texte</translation>
    </message>
    <message>
        <source>Scrollbars</source>
        <translation>Défilement</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontale</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>QUITTER</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>COPIER</translation>
    </message>
    <message>
        <source>Copier le texte dans le presse-papier...</source>
        <translation>Copier le texte dans le presse-papier...</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Initialiser</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>All characters</source>
        <translation>Tous les caractères</translation>
    </message>
    <message>
        <source>BIG SIZE</source>
        <translation>GRANDE TAILLE</translation>
    </message>
    <message>
        <source> Direction </source>
        <translation> Sens </translation>
    </message>
    <message>
        <source>&gt;&gt; to right</source>
        <translation>&gt;&gt; à droite</translation>
    </message>
    <message>
        <source>&lt;&lt; to left</source>
        <translation>&lt;&lt; à gauche</translation>
    </message>
    <message>
        <source>&lt; Enter &gt;</source>
        <translation>&lt; Entrée &gt;</translation>
    </message>
    <message>
        <source>&lt;SPACE&gt;</source>
        <translation>&lt;ESPACE&gt;</translation>
    </message>
    <message>
        <source>&lt;DEL&gt;</source>
        <translation>&lt;EFF&gt;</translation>
    </message>
    <message>
        <source>Show each font name in its own font</source>
        <translation>Afficher le nom de chaque police dans cette police</translation>
    </message>
    <message>
        <source>UPPER</source>
        <translation>MAJ</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Charger...</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Enregistrer...</translation>
    </message>
    <message>
        <source>LIST &gt;&gt;</source>
        <translation>LISTE &gt;&gt;</translation>
    </message>
    <message>
        <source>1 click: adjust</source>
        <translation>1 clic : régler</translation>
    </message>
    <message>
        <source>keybord</source>
        <translation>le clavier</translation>
    </message>
    <message>
        <source>2 clicks: use</source>
        <translation>2 clics : taper</translation>
    </message>
    <message>
        <source>character</source>
        <translation>le caractère</translation>
    </message>
    <message>
        <source>[ Quit ]</source>
        <translation>[ Quitter ]</translation>
    </message>
    <message>
        <source>[ File ]</source>
        <translation>[ Fichier ]</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>[ Edit ]</source>
        <translation>[ Édition ]</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Tout copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>[ Donation ]</source>
        <translation>[ Don ]</translation>
    </message>
    <message>
        <source>[ Help ]</source>
        <translation>[ Aide ]</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <comment>frame of the layout buttons</comment>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Type into other windows...</source>
        <translation>Taper dans d’autres fenêtres...</translation>
    </message>
    <message>
        <source>Find character...</source>
        <translation>Chercher un caractère...</translation>
    </message>
    <message>
        <source>The encoding the document is saved in</source>
        <translation>L’encodage dans lequel le document est enregistré</translation>
    </message>
    <message>
        <source>Encoding: %1</source>
        <translation>Encodage : %1</translation>
    </message>
    <message>
        <source>Keyboard for a language...</source>
        <translation>Clavier pour une langue...</translation>
    </message>
</context>
<context>
    <name>TextAreaCommands</name>
    <message>
        <source>Data from file %1 were modified.<byte value="xd"/>If you initialize, you&apos;ll loose your changes.<byte value="xd"/>Initialize anyway ?</source>
        <translation>Les données du fichier %1 ont été modifiées.<byte value="xd"/>Si vous initialisez, vous perdrez vos modifications.<byte value="xd"/>Initialiser quand même ?</translation>
    </message>
    <message>
        <source>Text copied to clipboard. </source>
        <translation>Texte copié dans le presse-papiers. </translation>
    </message>
</context>
<context>
    <name>TextEncoding</name>
    <message>
        <source>UTF-8 with BOM</source>
        <translation>UTF-8 avec BOM</translation>
    </message>
</context>
<context>
    <name>Typist</name>
    <message>
        <source>accessibility bus</source>
        <translation>bus d’accessibilité</translation>
    </message>
    <message>
        <source>simulated keys</source>
        <translation>touches simulées</translation>
    </message>
    <message>
        <source>clipboard</source>
        <translation>presse-papiers</translation>
    </message>
    <message>
        <source>This key has no character to type.</source>
        <translation>Cette touche n’a aucun caractère à taper.</translation>
    </message>
    <message>
        <source>Copied %1: paste it with Ctrl+V</source>
        <translation>%1 copié : collez-le avec Ctrl+V</translation>
    </message>
    <message>
        <source>Typed %1</source>
        <translation>%1 tapé</translation>
    </message>
    <message>
        <source>Typed %1 into %2</source>
        <translation>%1 tapé dans %2</translation>
    </message>
    <message>
        <source>No way reaches the application you are typing in; %1 was not typed.</source>
        <translation>Aucune façon n’atteint l’application où vous tapez ; %1 n’a pas été tapé.</translation>
    </message>
    <message>
        <source>%1 was not typed: %2</source>
        <translation>%1 n’a pas été tapé : %2</translation>
    </message>
    <message>
        <source>virtual keyboard</source>
        <translation>clavier virtuel</translation>
    </message>
    <message>
        <source>desktop portal</source>
        <translation>portail du bureau</translation>
    </message>
    <message>
        <source>GNOME Shell extension</source>
        <translation>extension de GNOME Shell</translation>
    </message>
</context>
<context>
    <name>VirtualKeyboardTyping</name>
    <message>
        <source>the virtual keyboard works only under a Wayland compositor</source>
        <translation>le clavier virtuel ne fonctionne que sous un compositeur Wayland</translation>
    </message>
    <message>
        <source>the Wayland compositor cannot be reached</source>
        <translation>le compositeur Wayland est injoignable</translation>
    </message>
    <message>
        <source>the Wayland compositor offers no seat</source>
        <translation>le compositeur Wayland n’offre aucun poste (seat)</translation>
    </message>
    <message>
        <source>the Wayland compositor offers no virtual keyboard</source>
        <translation>le compositeur Wayland n’offre pas de clavier virtuel</translation>
    </message>
    <message>
        <source>the connection to the Wayland compositor was lost</source>
        <translation>la connexion au compositeur Wayland a été perdue</translation>
    </message>
    <message>
        <source>no memory for the keyboard map: %1</source>
        <translation>pas de mémoire pour la table du clavier : %1</translation>
    </message>
    <message>
        <source>the Wayland compositor refused the keyboard map</source>
        <translation>le compositeur Wayland a refusé la table du clavier</translation>
    </message>
    <message>
        <source>the text holds half a character</source>
        <translation>le texte contient un demi-caractère</translation>
    </message>
    <message>
        <source>a key press cannot type a control character</source>
        <translation>une frappe de touche ne peut pas taper un caractère de contrôle</translation>
    </message>
    <message>
        <source>the text holds more characters than a keyboard has keys</source>
        <translation>le texte contient plus de caractères qu’un clavier n’a de touches</translation>
    </message>
</context>
<context>
    <name>characterToolTip</name>
    <message>
        <source>Without Glyphic: %1</source>
        <translation>Sans Glyphic : %1</translation>
    </message>
</context>
<context>
    <name>characterinfo</name>
    <message>
        <source>GTK and IBus: Ctrl+Shift+U, %1, Space</source>
        <translation>GTK et IBus : Ctrl+Maj+U, %1, Espace</translation>
    </message>
    <message>
        <source>Windows: %1</source>
        <translation>Windows : %1</translation>
    </message>
    <message>
        <source>Not in Windows-1252</source>
        <translation>Absent de Windows-1252</translation>
    </message>
    <message>
        <source>Windows-1252 byte %1, assigned to no character</source>
        <translation>Octet %1 de Windows-1252, attribué à aucun caractère</translation>
    </message>
    <message>
        <source>Windows-1252 byte %1</source>
        <translation>Octet %1 de Windows-1252</translation>
    </message>
</context>
<context>
    <name>fileaccess</name>
    <message>
        <source>The file is too large to open (more than %1 bytes).</source>
        <translation>Le fichier est trop gros pour être ouvert (plus de %1 octets).</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Only %1 of the file&apos;s %2 bytes could be read.</source>
        <translation>Seuls %1 des %2 octets du fichier ont pu être lus.</translation>
    </message>
    <message>
        <source>The file&apos;s previous content is kept in %1.</source>
        <translation>L’ancien contenu du fichier est conservé dans %1.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>not found</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>
Files:
  Settings   %1
  Help (F1)  %2
  Remembered %3
</source>
        <translation>
Fichiers :
  Réglages   %1
  Aide (F1)  %2
  Mémorisé   %3
</translation>
    </message>
</context>
</TS>
