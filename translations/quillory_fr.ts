<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Quillory</source>
        <extracomment>The game&apos;s name</extracomment>
        <translation>Quillory</translation>
    </message>
    <message>
        <source>version 1.1</source>
        <translation>version 1.1</translation>
    </message>
    <message>
        <source>Made by </source>
        <extracomment>Followed by the maker&apos;s name</extracomment>
        <translation>Créé par </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later.
Pictures: Noto Emoji art (Apache-2.0) from the Noto Color Emoji font (OFL-1.1).
Speech: eSpeak NG.</source>
        <extracomment>The licence and where the pictures and the voice come from; keep the names of the licences, the font and the speech engine as they are</extracomment>
        <translation>Logiciel libre, licence GNU GPL 3 ou ultérieure.
Images : Noto Emoji (Apache-2.0), police Noto Color Emoji (OFL-1.1).
Voix : eSpeak NG.</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web page</source>
        <extracomment>What clicking the maker&apos;s name does</extracomment>
        <translation>Ouvre la page web de l&apos;auteur</translation>
    </message>
</context>
<context>
    <name>Asker</name>
    <message>
        <source>Pictures (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the list of file name patterns.</extracomment>
        <translation>Images (%1)</translation>
    </message>
    <message>
        <source>Open pictures</source>
        <translation>Ouvrir des images</translation>
    </message>
    <message>
        <source>Recordings (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the list of file name patterns.</extracomment>
        <translation>Enregistrements (%1)</translation>
    </message>
    <message>
        <source>Add recording</source>
        <translation>Ajouter un enregistrement</translation>
    </message>
    <message>
        <source>Spreadsheet exports (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the list of file name patterns.</extracomment>
        <translation>Exports de tableur (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the pattern that every file matches.</extracomment>
        <translation>Tous les fichiers (%1)</translation>
    </message>
    <message>
        <source>Import levels</source>
        <translation>Importer des niveaux</translation>
    </message>
</context>
<context>
    <name>CellGrid</name>
    <message>
        <source>Pictures of the level</source>
        <translation>Images du niveau</translation>
    </message>
</context>
<context>
    <name>ChoicePage</name>
    <message>
        <source>&amp;Word:</source>
        <translation>&amp;Mot :</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>the word under the picture</source>
        <translation>le mot sous l&apos;image</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>É&amp;couter</translation>
    </message>
    <message>
        <source>The child reads the four words under the picture and chooses the one that names it; the game says the word after the answer.</source>
        <translation>L&apos;enfant lit les quatre mots sous l&apos;image et choisit celui qui la nomme ; après la réponse, le jeu dit le mot.</translation>
    </message>
    <message>
        <source>The four words; mark the right one</source>
        <translation>Les quatre mots ; cochez le bon</translation>
    </message>
    <message>
        <source>Word 1 is the right one</source>
        <translation>Le mot 1 est le bon</translation>
    </message>
    <message>
        <source>&amp;1</source>
        <translation>&amp;1</translation>
    </message>
    <message>
        <source>Word 1</source>
        <translation>Mot 1</translation>
    </message>
    <message>
        <source>Word 2 is the right one</source>
        <translation>Le mot 2 est le bon</translation>
    </message>
    <message>
        <source>&amp;2</source>
        <translation>&amp;2</translation>
    </message>
    <message>
        <source>Word 2</source>
        <translation>Mot 2</translation>
    </message>
    <message>
        <source>Word 3 is the right one</source>
        <translation>Le mot 3 est le bon</translation>
    </message>
    <message>
        <source>&amp;3</source>
        <translation>&amp;3</translation>
    </message>
    <message>
        <source>Word 3</source>
        <translation>Mot 3</translation>
    </message>
    <message>
        <source>Word 4 is the right one</source>
        <translation>Le mot 4 est le bon</translation>
    </message>
    <message>
        <source>&amp;4</source>
        <translation>&amp;4</translation>
    </message>
    <message>
        <source>Word 4</source>
        <translation>Mot 4</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>&amp;Enregistrer le niveau</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Quillory</source>
        <extracomment>The game&apos;s name in menus; keep it as it is unless the game is known by another name in your language</extracomment>
        <translation>Quillory</translation>
    </message>
    <message>
        <source>English Word Game</source>
        <extracomment>The kind of program, shown in menus under the name</extracomment>
        <translation>Jeu de vocabulaire anglais</translation>
    </message>
    <message>
        <source>Practise English words and sentences with pictures and speech</source>
        <translation>Apprendre des mots et des phrases en anglais avec des images et la voix</translation>
    </message>
    <message>
        <source>English;words;vocabulary;sentences;learning;children;</source>
        <extracomment>Words a menu search finds the game by, each followed by &quot;;&quot;; translate them and keep the &quot;;&quot;</extracomment>
        <translation>anglais;mots;vocabulaire;phrases;apprendre;enfants;</translation>
    </message>
    <message>
        <source>Quillory Level Editor</source>
        <translation>Éditeur de niveaux Quillory</translation>
    </message>
    <message>
        <source>Level Editor</source>
        <translation>Éditeur de niveaux</translation>
    </message>
    <message>
        <source>Make and change Quillory&apos;s picture and sentence levels for a child</source>
        <translation>Créer et modifier les niveaux d&apos;images et de phrases de Quillory pour un enfant</translation>
    </message>
    <message>
        <source>English;words;levels;teacher;parents;import;spreadsheet;</source>
        <extracomment>Words a menu search finds the editor by, each followed by &quot;;&quot;; translate them and keep the &quot;;&quot;</extracomment>
        <translation>anglais;mots;niveaux;enseignant;parents;importer;tableur;</translation>
    </message>
</context>
<context>
    <name>EditorMain</name>
    <message>
        <source>Quillory Level Editor</source>
        <translation>Éditeur de niveaux Quillory</translation>
    </message>
    <message>
        <source>Makes and changes the levels of a Quillory game data folder.</source>
        <translation>Crée et modifie les niveaux d&apos;un dossier de données de Quillory.</translation>
    </message>
    <message>
        <source>The game data folder (default: the one the game&apos;s launcher uses).</source>
        <translation>Le dossier de données du jeu (par défaut : celui qu&apos;utilise le lanceur du jeu).</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Niveau</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>Filter by word</source>
        <translation>Filtrer par mot</translation>
    </message>
    <message>
        <source>Filter by word (Ctrl+F)</source>
        <translation>Filtrer par mot (Ctrl+F)</translation>
    </message>
    <message>
        <source>Filter by problem</source>
        <translation>Filtrer par problème</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Tous les niveaux</translation>
    </message>
    <message>
        <source>With problems</source>
        <translation>Avec des problèmes</translation>
    </message>
    <message>
        <source>Without problems</source>
        <translation>Sans problème</translation>
    </message>
    <message>
        <source>Close the note</source>
        <translation>Fermer la note</translation>
    </message>
    <message>
        <source>How the game shows it</source>
        <translation>Aperçu dans le jeu</translation>
    </message>
    <message>
        <source>&amp;Open game folder…</source>
        <translation>&amp;Ouvrir un dossier de jeu…</translation>
    </message>
    <message>
        <source>&amp;Import levels…</source>
        <translation>&amp;Importer des niveaux…</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>&amp;Enregistrer le niveau</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>New &amp;picture level</source>
        <translation>Nouveau niveau d&apos;&amp;images</translation>
    </message>
    <message>
        <source>New &amp;sentence level</source>
        <translation>Nouveau niveau de &amp;phrase</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>&amp;Dupliquer</translation>
    </message>
    <message>
        <source>De&amp;lete…</source>
        <translation>&amp;Supprimer…</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Desce&amp;ndre</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>%1 is the step that Undo takes back, such as &quot;Save level 4&quot;.</extracomment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>%1 is the step that Redo does again, such as &quot;Save level 4&quot;.</extracomment>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Open a game folder</source>
        <translation>Ouvrir un dossier de jeu</translation>
    </message>
    <message>
        <source>Quillory Level Editor - %1</source>
        <extracomment>%1 is the game folder that is open.</extracomment>
        <translation>Éditeur de niveaux Quillory - %1</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Phrase</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>In GameData/Levels, %1.</source>
        <translation>Dans GameData/Levels, %1.</translation>
    </message>
    <message>
        <source>This folder had no levels yet, so it now has the starter levels.</source>
        <translation>Ce dossier n&apos;avait encore aucun niveau : il contient maintenant les niveaux de départ.</translation>
    </message>
    <message>
        <source>Level %1 has changes that are not saved.</source>
        <translation>Le niveau %1 a des modifications non enregistrées.</translation>
    </message>
    <message>
        <source>The new level is not saved.</source>
        <translation>Le nouveau niveau n&apos;est pas enregistré.</translation>
    </message>
    <message>
        <source>Leave them, and lose them?</source>
        <translation>Quitter et perdre les modifications ?</translation>
    </message>
    <message>
        <source>Leave without saving</source>
        <translation>Quitter sans enregistrer</translation>
    </message>
    <message>
        <source>Level %1 cannot be edited here: %2</source>
        <extracomment>%2 says why, in whole sentences.</extracomment>
        <translation>Le niveau %1 ne peut pas être modifié ici : %2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>&amp;Save as level %1</source>
        <translation>&amp;Enregistrer comme niveau %1</translation>
    </message>
    <message>
        <source>&amp;Save level %1</source>
        <translation>&amp;Enregistrer le niveau %1</translation>
    </message>
    <message>
        <source>Level %1 is saved. A game that is running shows it after a press on its reload icon.</source>
        <translation>Le niveau %1 est enregistré. Un jeu en cours l&apos;affiche après un clic sur son icône de rechargement.</translation>
    </message>
    <message>
        <source>The game would refuse this level, so it was not saved:
%1</source>
        <extracomment>%1 lists the problems, one a line.</extracomment>
        <translation>Le jeu refuserait ce niveau, il n&apos;a donc pas été enregistré :
%1</translation>
    </message>
    <message>
        <source>The level was not saved: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Le niveau n&apos;a pas été enregistré : %1</translation>
    </message>
    <message>
        <source>Level %1 is a copy of level %2.</source>
        <translation>Le niveau %1 est une copie du niveau %2.</translation>
    </message>
    <message>
        <source>The levels after it move down one place. Undo brings it back.</source>
        <translation>Les niveaux suivants remontent d&apos;une place. Annuler le rétablit.</translation>
    </message>
    <message>
        <source>Delete level %1</source>
        <extracomment>The button that deletes the level.</extracomment>
        <translation>Supprimer le niveau %1</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>La bibliothèque d&apos;images n&apos;est pas installée.</translation>
    </message>
    <message>
        <source>%1 was not added as the recording: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why, as a clause.</extracomment>
        <translation>%1 n&apos;a pas été ajouté comme enregistrement : %2.</translation>
    </message>
    <message>
        <source>The recording cannot be played: %1.</source>
        <extracomment>%1 says why, as a clause.</extracomment>
        <translation>L&apos;enregistrement ne peut pas être lu : %1.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A toolbar button&apos;s tip: %1 is what the button does, %2 its key.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler : %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir : %1</translation>
    </message>
    <message>
        <source>New picture level, to be level %1</source>
        <translation>Nouveau niveau d&apos;images, futur niveau %1</translation>
    </message>
    <message>
        <source>New sentence level, to be level %1</source>
        <translation>Nouveau niveau de phrase, futur niveau %1</translation>
    </message>
    <message>
        <source>Level %1, a picture level</source>
        <translation>Niveau %1, niveau d&apos;images</translation>
    </message>
    <message>
        <source>Level %1, a sentence level</source>
        <translation>Niveau %1, niveau de phrase</translation>
    </message>
    <message>
        <source>Delete level %1?</source>
        <extracomment>%2 is the level&apos;s word or sentence.</extracomment>
        <translation>Supprimer le niveau %1 ?</translation>
    </message>
    <message>
        <source>Delete level %1 (%2)?</source>
        <translation>Supprimer le niveau %1 (%2) ?</translation>
    </message>
    <message>
        <source>Level %1 is deleted.</source>
        <extracomment>%2 is the level&apos;s word or sentence.</extracomment>
        <translation>Le niveau %1 est supprimé.</translation>
    </message>
    <message>
        <source>Level %1 (%2) is deleted.</source>
        <translation>Le niveau %1 (%2) est supprimé.</translation>
    </message>
    <message>
        <source>1 level imported from level %1 on. A game that is running shows them after a press on its reload icon.</source>
        <translation>1 niveau importé à partir du niveau %1. Un jeu en cours l&apos;affiche après un clic sur son icône de rechargement.</translation>
    </message>
    <message>
        <source>%1 levels imported from level %2 on. A game that is running shows them after a press on its reload icon.</source>
        <translation>%1 niveaux importés à partir du niveau %2. Un jeu en cours les affiche après un clic sur son icône de rechargement.</translation>
    </message>
    <message>
        <source>New spelli&amp;ng level</source>
        <translation>Nouveau niveau d&apos;épe&amp;llation</translation>
    </message>
    <message>
        <source>New word &amp;order level</source>
        <translation>Nouveau niveau d&apos;&amp;ordre des mots</translation>
    </message>
    <message>
        <source>New &amp;reading level</source>
        <translation>Nouveau niveau de &amp;choix du mot</translation>
    </message>
    <message>
        <source>Other kinds</source>
        <extracomment>The toolbar button whose menu makes a spelling, word order or reading level.</extracomment>
        <translation>Autres types</translation>
    </message>
    <message>
        <source>New level of another kind</source>
        <translation>Nouveau niveau d&apos;un autre type</translation>
    </message>
    <message>
        <source>Spelling</source>
        <extracomment>A level&apos;s type in the list: the child builds a word from its letters.</extracomment>
        <translation>Épellation</translation>
    </message>
    <message>
        <source>Word order</source>
        <extracomment>A level&apos;s type in the list: the child puts a sentence&apos;s words in order.</extracomment>
        <translation>Ordre des mots</translation>
    </message>
    <message>
        <source>Reading</source>
        <extracomment>A level&apos;s type in the list: the child reads four words and chooses the one the picture shows.</extracomment>
        <translation>Choix du mot</translation>
    </message>
    <message>
        <source>New spelling level, to be level %1</source>
        <translation>Nouveau niveau d&apos;épellation, qui sera le niveau %1</translation>
    </message>
    <message>
        <source>New word order level, to be level %1</source>
        <translation>Nouveau niveau d&apos;ordre des mots, qui sera le niveau %1</translation>
    </message>
    <message>
        <source>New reading level, to be level %1</source>
        <translation>Nouveau niveau de choix du mot, qui sera le niveau %1</translation>
    </message>
    <message>
        <source>Level %1, a spelling level</source>
        <translation>Niveau %1, niveau d&apos;épellation</translation>
    </message>
    <message>
        <source>Level %1, a word order level</source>
        <translation>Niveau %1, niveau d&apos;ordre des mots</translation>
    </message>
    <message>
        <source>Level %1, a reading level</source>
        <translation>Niveau %1, niveau de choix du mot</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the text as written.</extracomment>
        <translation>« %1 » n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nom de fichier invalide</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Saisie numérique invalide</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s error number.</extracomment>
        <translation>Erreur d&apos;E/S %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the picture&apos;s path, %2 the system&apos;s reason (a sentence).</extracomment>
        <translation>Impossible d&apos;ouvrir le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>%1, ProgID: &quot;%2&quot;</source>
        <extracomment>%1 is the speech engine&apos;s reason, %2 the voice&apos;s programmatic identifier.</extracomment>
        <translation>%1, ProgID : « %2 »</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>GameController</name>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>Great Job!</source>
        <translation>Bravo !</translation>
    </message>
    <message>
        <source>There is no next level. Returning home...</source>
        <translation>Il n&apos;y a plus de niveau. Retour à l&apos;accueil…</translation>
    </message>
    <message>
        <source>Sorry, but thats not right.</source>
        <translation>Oups, ce n&apos;est pas ça.</translation>
    </message>
    <message>
        <source>Sorry, you dont have enugh tokens.</source>
        <translation>Tu n&apos;as pas assez de pièces.</translation>
    </message>
    <message>
        <source>Hello!</source>
        <translation>Bonjour !</translation>
    </message>
    <message>
        <source>The voice for %1 is not installed, so the game speaks English only. Installing eSpeak NG&apos;s voices (the espeak-ng-data package) brings it.</source>
        <translation>La voix pour la langue %1 n&apos;est pas installée : le jeu parle donc seulement anglais. Installez les voix d&apos;eSpeak NG (le paquet espeak-ng-data) pour l&apos;obtenir.</translation>
    </message>
</context>
<context>
    <name>GameFolder</name>
    <message>
        <source>The folder %1 cannot be read: %2.</source>
        <translation>Le dossier %1 ne peut pas être lu : %2.</translation>
    </message>
    <message>
        <source>Cannot move a folder to %1: %2.</source>
        <translation>Impossible de déplacer un dossier vers %1 : %2.</translation>
    </message>
    <message>
        <source>Cannot put the new folder in place of %1: %2.</source>
        <translation>Impossible de mettre le nouveau dossier à la place de %1 : %2.</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2.</source>
        <translation>Impossible de copier %1 vers %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Impossible de lire %1 : %2.</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2.</source>
        <translation>Impossible de créer le dossier %1 : %2.</translation>
    </message>
    <message>
        <source>Cannot copy the link %1: %2.</source>
        <translation>Impossible de copier le lien %1 : %2.</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was a file, not a level folder</source>
        <translation>GameData/Levels/%1 était un fichier, pas un dossier de niveau</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was the link %1 -&gt; %2, which leads back to itself</source>
        <translation>GameData/Levels/%1 était le lien %1 -&gt; %2, qui renvoie à lui-même</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was the link %1 -&gt; %2, which leads nowhere (%3)</source>
        <extracomment>%3 is what the system says about the link&apos;s target.</extracomment>
        <translation>GameData/Levels/%1 était le lien %1 -&gt; %2, qui ne mène nulle part (%3)</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was the link %1 -&gt; %2, which leads to no folder</source>
        <translation>GameData/Levels/%1 était le lien %1 -&gt; %2, qui ne mène à aucun dossier</translation>
    </message>
    <message>
        <source>%1; level %2 takes its place, and Undo brings it back.</source>
        <extracomment>%1 says what the name was (&quot;GameData/Levels/3 was a file, not a level folder&quot;).</extracomment>
        <translation>%1 ; le niveau %2 prend sa place, et Annuler le rétablit.</translation>
    </message>
    <message>
        <source>The answers cannot follow their levels: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Les réponses ne peuvent pas suivre leurs niveaux : %1</translation>
    </message>
    <message>
        <source>The recording %1 is not a WAV, FLAC, Ogg or MP3 file.</source>
        <translation>L&apos;enregistrement %1 n&apos;est pas un fichier WAV, FLAC, Ogg ou MP3.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written: %2.</source>
        <translation>Le dossier %1 n&apos;est pas accessible en écriture : %2.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written: its hidden work folder keeps disappearing.</source>
        <translation>Le dossier %1 n&apos;est pas accessible en écriture : son dossier de travail caché ne cesse de disparaître.</translation>
    </message>
    <message>
        <source>Cannot make a folder in %1: %2.</source>
        <translation>Impossible de créer un dossier dans %1 : %2.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: %2.</source>
        <translation>Le dossier %1 ne peut pas être créé : %2.</translation>
    </message>
    <message>
        <source>There is no level %1.</source>
        <translation>Il n&apos;y a pas de niveau %1.</translation>
    </message>
    <message>
        <source>Level %1 would leave a gap after level %2 that players cannot cross; the next level is %3.</source>
        <translation>Le niveau %1 laisserait après le niveau %2 un trou que les joueurs ne peuvent pas franchir ; le niveau suivant est le %3.</translation>
    </message>
    <message>
        <source>Level %1 exists already; say that it may be replaced, or choose another number.</source>
        <translation>Le niveau %1 existe déjà : autorisez son remplacement ou choisissez un autre numéro.</translation>
    </message>
    <message>
        <source>Level %1 cannot be saved: %2</source>
        <extracomment>%2 says why, in whole sentences.</extracomment>
        <translation>Le niveau %1 ne peut pas être enregistré : %2</translation>
    </message>
    <message>
        <source>Save level %1</source>
        <extracomment>An undo step: Edit &gt; Undo Save level 4.</extracomment>
        <translation>Enregistrer le niveau %1</translation>
    </message>
    <message>
        <source>New level %1</source>
        <extracomment>An undo step: Edit &gt; Undo New level 4.</extracomment>
        <translation>Nouveau niveau %1</translation>
    </message>
    <message>
        <source>New levels can go from level 1 to level %1, not at %2.</source>
        <translation>Les nouveaux niveaux peuvent aller du niveau 1 au niveau %1, pas au %2.</translation>
    </message>
    <message>
        <source>There are no levels to add.</source>
        <translation>Il n&apos;y a aucun niveau à ajouter.</translation>
    </message>
    <message>
        <source>So many levels would pass the largest level number.</source>
        <translation>Autant de niveaux dépasseraient le plus grand numéro de niveau.</translation>
    </message>
    <message>
        <source>The level cannot be saved: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Le niveau ne peut pas être enregistré : %1</translation>
    </message>
    <message>
        <source>New level %1 cannot be saved: %2</source>
        <extracomment>%1 is the level&apos;s place among those being added; %2 says why.</extracomment>
        <translation>Le nouveau niveau %1 ne peut pas être enregistré : %2</translation>
    </message>
    <message>
        <source>Add %1 levels</source>
        <extracomment>An undo step; never fewer than two levels.</extracomment>
        <translation>Ajouter %1 niveaux</translation>
    </message>
    <message>
        <source>The copy can go from level 1 to level %1.</source>
        <translation>La copie peut aller du niveau 1 au niveau %1.</translation>
    </message>
    <message>
        <source>Duplicate level %1 as level %2</source>
        <extracomment>An undo step.</extracomment>
        <translation>Dupliquer le niveau %1 en niveau %2</translation>
    </message>
    <message>
        <source>Delete level %1</source>
        <extracomment>An undo step.</extracomment>
        <translation>Supprimer le niveau %1</translation>
    </message>
    <message>
        <source>Delete level %1 (%2)</source>
        <extracomment>An undo step; %2 is the level&apos;s word or sentence.</extracomment>
        <translation>Supprimer le niveau %1 (%2)</translation>
    </message>
    <message>
        <source>Move level %1 to %2</source>
        <extracomment>An undo step.</extracomment>
        <translation>Déplacer le niveau %1 en %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>Impossible d&apos;écrire %1 : %2.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be stored: %2.</source>
        <extracomment>%1 is a picture file, %2 why it cannot be stored.</extracomment>
        <translation>L&apos;image %1 ne peut pas être enregistrée : %2.</translation>
    </message>
</context>
<context>
    <name>Glosses</name>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is a line number of a level&apos;s glosses file; %2 says what is wrong with it.</extracomment>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>ce n&apos;est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>it is not a language, a tab and the meaning</source>
        <translation>ce n&apos;est pas une langue, une tabulation et la traduction</translation>
    </message>
    <message>
        <source>the language is not a language code</source>
        <translation>la langue n&apos;est pas un code de langue</translation>
    </message>
    <message>
        <source>the meaning is empty</source>
        <translation>la traduction est vide</translation>
    </message>
    <message>
        <source>the meaning is longer than 60 characters</source>
        <translation>la traduction dépasse 60 caractères</translation>
    </message>
    <message>
        <source>the meaning holds control characters</source>
        <translation>la traduction contient des caractères de contrôle</translation>
    </message>
    <message>
        <source>the language has a meaning already</source>
        <translation>cette langue a déjà une traduction</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>impossible de l&apos;ouvrir</translation>
    </message>
    <message>
        <source>it is larger than 64 KB</source>
        <translation>il dépasse 64 Ko</translation>
    </message>
</context>
<context>
    <name>Greetings</name>
    <message>
        <source>Hello Again!</source>
        <translation>Rebonjour !</translation>
    </message>
    <message>
        <source>Welcome Back!</source>
        <translation>Bon retour !</translation>
    </message>
    <message>
        <source>Welcome Back, Pal!</source>
        <translation>Te revoilà !</translation>
    </message>
    <message>
        <source>Greetings!</source>
        <translation>Salut !</translation>
    </message>
    <message>
        <source>Hi there!</source>
        <translation>Coucou !</translation>
    </message>
</context>
<context>
    <name>GrownUpsDialog</name>
    <message>
        <source>Grown-ups</source>
        <translation>Adultes</translation>
    </message>
    <message>
        <source>For grown-ups: hold this button for three seconds.</source>
        <translation>Pour les adultes : maintenez ce bouton trois secondes.</translation>
    </message>
    <message>
        <source>Hold for three seconds</source>
        <translation>Maintenir trois secondes</translation>
    </message>
    <message>
        <source>Hold it down with the mouse, Space or Enter for three seconds to open the grown-ups&apos; page</source>
        <translation>Maintenez-le enfoncé trois secondes (souris, Espace ou Entrée) pour ouvrir l&apos;espace adultes</translation>
    </message>
    <message>
        <source>Hold this button</source>
        <translation>Maintenez ce bouton</translation>
    </message>
    <message>
        <source>Sections</source>
        <extracomment>The name of the tabs (Players, Progress) for a screen reader</extracomment>
        <translation>Rubriques</translation>
    </message>
    <message>
        <source>Players</source>
        <extracomment>Tab title: the list of players
----------
The name of the list of players for a screen reader</extracomment>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Image :</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The group of pictures a player can be shown with</extracomment>
        <translation>Image</translation>
    </message>
    <message>
        <source>Cat</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Forest</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Forêt</translation>
    </message>
    <message>
        <source>Castle</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Château</translation>
    </message>
    <message>
        <source>Meadow</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Prairie</translation>
    </message>
    <message>
        <source>Book</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Livre</translation>
    </message>
    <message>
        <source>Coins</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>Add player</source>
        <translation>Ajouter un joueur</translation>
    </message>
    <message>
        <source>Save name and picture</source>
        <translation>Valider nom et image</translation>
    </message>
    <message>
        <source>Remove player</source>
        <translation>Supprimer le joueur</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <extracomment>Button: remove the player after all</extracomment>
        <translation>Oui, supprimer</translation>
    </message>
    <message>
        <source>Keep</source>
        <extracomment>Button: keep the player (do not remove them)</extracomment>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Tab title: what each player has learnt</extracomment>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>Each player&apos;s answers will show here.</source>
        <translation>Les réponses de chaque joueur s&apos;afficheront ici.</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button: closes the grown-ups&apos; page</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Language:</source>
        <extracomment>Above the list of languages a player&apos;s screens can be in</extracomment>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The language of the game&apos;s screens while this player plays</source>
        <translation>La langue des écrans du jeu quand ce joueur joue</translation>
    </message>
    <message>
        <source>The list of players could not be read, so players cannot be changed now.</source>
        <translation>La liste des joueurs n&apos;a pas pu être lue : les joueurs ne peuvent pas être modifiés pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Use the computer&apos;s language</source>
        <translation>Utiliser la langue de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>%1 plays in the computer&apos;s language.</source>
        <translation>%1 joue dans la langue de l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>%1 plays in %2.</source>
        <extracomment>%1 is a player&apos;s name, %2 a language&apos;s name in itself (&quot;Deutsch&quot;)</extracomment>
        <translation>%1 joue en %2.</translation>
    </message>
    <message>
        <source>There can be at most %1 players.</source>
        <extracomment>%1 is the most players there can be (more than one)</extracomment>
        <translation>Il peut y avoir au plus %1 joueurs.</translation>
    </message>
    <message>
        <source>Please type the new player&apos;s name first.</source>
        <translation>Saisissez d&apos;abord le nom du nouveau joueur.</translation>
    </message>
    <message>
        <source>Added %1.</source>
        <extracomment>%1 is the new player&apos;s name</extracomment>
        <translation>Joueur ajouté : %1.</translation>
    </message>
    <message>
        <source>A name cannot be empty. The player keeps their name.</source>
        <translation>Le nom ne peut pas être vide. Le joueur garde son nom.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <extracomment>The player&apos;s new name and picture were saved</extracomment>
        <translation>Enregistré.</translation>
    </message>
    <message>
        <source>The last player cannot be removed.</source>
        <translation>Le dernier joueur ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>Remove %1? Their tokens and purchases stay on this computer.</source>
        <extracomment>%1 is the player&apos;s name</extracomment>
        <translation>Supprimer %1 ? Ses pièces et ses achats restent sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Remove %1? Their tokens and purchases will be deleted.</source>
        <extracomment>%1 is the player&apos;s name</extracomment>
        <translation>Supprimer %1 ? Ses pièces et ses achats seront effacés.</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <extracomment>%1 is the removed player&apos;s name</extracomment>
        <translation>Joueur supprimé : %1.</translation>
    </message>
    <message>
        <source>The game speaks:</source>
        <extracomment>Above the list of languages the game speaks to a player in</extracomment>
        <translation>Le jeu parle :</translation>
    </message>
    <message>
        <source>The game speaks</source>
        <translation>Le jeu parle</translation>
    </message>
    <message>
        <source>In which language the game says its instructions and praise to this player. The English words being learnt are always said in English.</source>
        <translation>La langue dans laquelle le jeu donne ses consignes et ses encouragements à ce joueur. Les mots anglais à apprendre sont toujours dits en anglais.</translation>
    </message>
    <message>
        <source>English only</source>
        <translation>Anglais seulement</translation>
    </message>
    <message>
        <source>My language, then English</source>
        <translation>Ma langue, puis l&apos;anglais</translation>
    </message>
    <message>
        <source>English, then my language</source>
        <translation>L&apos;anglais, puis ma langue</translation>
    </message>
    <message>
        <source>My language only</source>
        <translation>Ma langue seulement</translation>
    </message>
    <message>
        <source>The game speaks to %1: %2.</source>
        <extracomment>%1 is a player&apos;s name, %2 one of the choices of &quot;The game speaks:&quot;</extracomment>
        <translation>Le jeu parle à %1 : %2.</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>There is no picture library to fill the other cells from.</source>
        <translation>Aucune bibliothèque d&apos;images pour remplir les autres cases.</translation>
    </message>
    <message>
        <source>The picture library has no picture of &quot;%1&quot;; give a picture file in the picture column.</source>
        <extracomment>&quot;picture column&quot;: the column the table&apos;s header row names &quot;picture&quot;.</extracomment>
        <translation>La bibliothèque d&apos;images n&apos;a pas d&apos;image pour « %1 » ; indiquez un fichier image dans la colonne « picture ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a picture file beside the table nor a word of the picture library.</source>
        <translation>« %1 » n&apos;est ni un fichier image à côté du tableau, ni un mot de la bibliothèque d&apos;images.</translation>
    </message>
    <message numerus="yes">
        <source>It has %n other words; a sentence level needs %1.</source>
        <extracomment>A row of the table; %1 is how many other words a sentence level needs.</extracomment>
        <translation>
            <numerusform>Elle a %n autre mot ; un niveau de phrase en demande %1.</numerusform>
            <numerusform>Elle a %n autres mots ; un niveau de phrase en demande %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The header row names a column &quot;%1&quot; that the import does not know; the columns are: %2.</source>
        <extracomment>%2 lists the columns&apos; names as a table must write them.</extracomment>
        <translation>La ligne d&apos;en-tête nomme une colonne « %1 » inconnue de l&apos;import ; les colonnes sont : %2.</translation>
    </message>
    <message>
        <source>The header row names the column &quot;%1&quot; twice.</source>
        <translation>La ligne d&apos;en-tête nomme deux fois la colonne « %1 ».</translation>
    </message>
    <message>
        <source>The header row names neither a &quot;word&quot; nor a &quot;sentence&quot; column; the columns are: %1.</source>
        <extracomment>&quot;word&quot; and &quot;sentence&quot; are names a table must write as they are; %1 lists the columns&apos; names.</extracomment>
        <translation>La ligne d&apos;en-tête ne nomme ni colonne « word » ni colonne « sentence » ; les colonnes sont : %1.</translation>
    </message>
    <message>
        <source>It has both a word and a sentence; put each level in a row of its own.</source>
        <translation>Elle a à la fois un mot et une phrase ; mettez chaque niveau sur sa propre ligne.</translation>
    </message>
    <message>
        <source>It has neither a word nor a sentence.</source>
        <translation>Elle n&apos;a ni mot ni phrase.</translation>
    </message>
    <message>
        <source>It has a value in a column the header row does not name.</source>
        <translation>Elle a une valeur dans une colonne que la ligne d&apos;en-tête ne nomme pas.</translation>
    </message>
    <message>
        <source>line %1</source>
        <extracomment>Where a row to import comes from: its line in the table.</extracomment>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read.</source>
        <translation>Le dossier « %1 » ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The folder holds no PNG, JPEG, WebP or SVG pictures.</source>
        <translation>Le dossier ne contient aucune image PNG, JPEG, WebP ou SVG.</translation>
    </message>
    <message numerus="yes">
        <source>It has %n other words; a choice level needs %1.</source>
        <extracomment>A row of the table; %1 is how many other words a choice level needs.</extracomment>
        <translation>
            <numerusform>Elle a %n autre mot ; un niveau de choix du mot en demande %1.</numerusform>
            <numerusform>Elle a %n autres mots ; un niveau de choix du mot en demande %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no picture library to choose the other words from.</source>
        <translation>Aucune bibliothèque d&apos;images où choisir les autres mots.</translation>
    </message>
    <message>
        <source>A &quot;kind&quot; column may say what each row is: %1.</source>
        <translation>Une colonne « kind » peut indiquer ce qu&apos;est chaque ligne : %1.</translation>
    </message>
    <message>
        <source>Its kind &quot;%1&quot; is none the import knows; the kinds are: %2.</source>
        <extracomment>%1 is the row&apos;s kind as the table writes it; %2 lists the kinds&apos; names, which a table must write as they are.</extracomment>
        <translation>Son type « %1 » est inconnu de l&apos;import ; les types sont : %2.</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import levels</source>
        <translation>Importer des niveaux</translation>
    </message>
    <message>
        <source>A table exported from a spreadsheet (CSV or tab-separated) with a header row: word, picture, theme for picture levels; sentence, other words for sentence levels. Or a folder of pictures: apple.png becomes a level for &quot;apple&quot;.</source>
        <translation>Un tableau exporté d&apos;un tableur (CSV ou séparé par des tabulations) avec une ligne d&apos;en-tête : word, picture, theme pour les niveaux d&apos;images ; sentence, other words pour les niveaux de phrase. Ou un dossier d&apos;images : apple.png devient un niveau pour « apple ».</translation>
    </message>
    <message>
        <source>Choose a table</source>
        <translation>Choisir un tableau</translation>
    </message>
    <message>
        <source>Choose a &amp;table…</source>
        <translation>Choisir un &amp;tableau…</translation>
    </message>
    <message>
        <source>Choose a folder of pictures</source>
        <translation>Choisir un dossier d&apos;images</translation>
    </message>
    <message>
        <source>Choose a &amp;folder of pictures…</source>
        <translation>Choisir un &amp;dossier d&apos;images…</translation>
    </message>
    <message>
        <source>Rows to import</source>
        <translation>Lignes à importer</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problèmes</translation>
    </message>
    <message>
        <source>Where the new levels go</source>
        <translation>Emplacement des nouveaux niveaux</translation>
    </message>
    <message>
        <source>From level &amp;number</source>
        <translation>À partir du &amp;niveau</translation>
    </message>
    <message>
        <source>First level number</source>
        <translation>Numéro du premier niveau</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>A folder of pictures</source>
        <translation>Un dossier d&apos;images</translation>
    </message>
    <message>
        <source>&amp;After the last level (from level %1)</source>
        <translation>&amp;Après le dernier niveau (à partir du niveau %1)</translation>
    </message>
    <message>
        <source>None: will be imported</source>
        <translation>Aucun : à importer</translation>
    </message>
    <message>
        <source>The file cannot be imported: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Le fichier ne peut pas être importé : %1</translation>
    </message>
    <message>
        <source>1 row with problems will be left out.</source>
        <translation>1 ligne avec des problèmes sera ignorée.</translation>
    </message>
    <message>
        <source>%1 rows with problems will be left out.</source>
        <translation>%1 lignes avec des problèmes seront ignorées.</translation>
    </message>
    <message>
        <source>1 level will be imported.</source>
        <translation>1 niveau sera importé.</translation>
    </message>
    <message>
        <source>%1 levels will be imported.</source>
        <translation>%1 niveaux seront importés.</translation>
    </message>
    <message>
        <source>&amp;Import 1 level</source>
        <translation>&amp;Importer 1 niveau</translation>
    </message>
    <message>
        <source>&amp;Import %1 levels</source>
        <translation>&amp;Importer %1 niveaux</translation>
    </message>
</context>
<context>
    <name>IncomingPicture</name>
    <message>
        <source>&quot;%1&quot; is a folder, not a picture.</source>
        <translation>« %1 » est un dossier, pas une image.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: %2.</source>
        <extracomment>%2 is what the system says.</extracomment>
        <translation>« %1 » ne peut pas être ouvert : %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture file.</source>
        <translation>« %1 » n&apos;est pas un fichier image.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 MB; no picture in a level needs so much.</source>
        <translation>« %1 » dépasse %2 Mo ; aucune image de niveau n&apos;a besoin d&apos;autant.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PNG, JPEG, WebP or SVG picture, whatever its name says.</source>
        <translation>« %1 » n&apos;est pas une image PNG, JPEG, WebP ou SVG, malgré son nom.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PNG, JPEG, WebP or SVG picture, whatever its name says (it holds a %2 picture).</source>
        <extracomment>%2 is the picture format the file holds, such as GIF or BMP.</extracomment>
        <translation>« %1 » n&apos;est pas une image PNG, JPEG, WebP ou SVG, malgré son nom (c&apos;est une image %2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large (%2 x %3 pixels); the game takes pictures up to %4 pixels a side.</source>
        <translation>« %1 » est trop grand (%2 x %3 pixels) ; le jeu accepte des images jusqu&apos;à %4 pixels de côté.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: there is not enough memory.</source>
        <translation>« %1 » ne peut pas être lu : mémoire insuffisante.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture: %2.</source>
        <extracomment>%2 is what the picture reader says.</extracomment>
        <translation>« %1 » ne peut pas être lu comme image : %2.</translation>
    </message>
    <message>
        <source>The picture cannot be stored in %1: %2.</source>
        <extracomment>%1 is a folder, %2 what the system says.</extracomment>
        <translation>L&apos;image ne peut pas être enregistrée dans %1 : %2.</translation>
    </message>
</context>
<context>
    <name>LevelCheck</name>
    <message>
        <source>unknown exercise type &quot;%1&quot;; the trailing space after it is the problem</source>
        <translation>type d&apos;exercice inconnu « %1 » ; le problème vient de l&apos;espace qui le suit</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; the trailing spaces after it are the problem</source>
        <translation>type d&apos;exercice inconnu « %1 » ; le problème vient des espaces qui le suivent</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; &quot;%2&quot; starts at column %3 of line 1, but the game reads the type from column %4</source>
        <extracomment>%2 is an exercise type as the level file writes it, %3 and %4 column numbers.</extracomment>
        <translation>type d&apos;exercice inconnu « %1 » ; « %2 » commence à la colonne %3 de la ligne 1, mais le jeu lit le type à partir de la colonne %4</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; the type is case-sensitive: write &quot;%2&quot;</source>
        <translation>type d&apos;exercice inconnu « %1 » ; le type respecte la casse : écrivez « %2 »</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; it must be &quot;%2&quot; or &quot;%3&quot;</source>
        <extracomment>%2 and %3 are the two exercise types as level files write them.</extracomment>
        <translation>type d&apos;exercice inconnu « %1 » ; il doit être « %2 » ou « %3 »</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; is not a number (line %2, read from columns %3-%4); it must be a number from 1 to %5</source>
        <translation>la réponse « %1 » n&apos;est pas un nombre (ligne %2, lue dans les colonnes %3-%4) ; ce doit être un nombre de 1 à %5</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; is not a number (line %2, read from column %3 on); it must be a number from 1 to %4</source>
        <translation>la réponse « %1 » n&apos;est pas un nombre (ligne %2, lue à partir de la colonne %3) ; ce doit être un nombre de 1 à %4</translation>
    </message>
    <message>
        <source>the answer %1 is out of range; it must be a number from 1 to %2</source>
        <translation>la réponse %1 est hors limites ; ce doit être un nombre de 1 à %2</translation>
    </message>
    <message>
        <source>picture %1 cannot be shown: %2</source>
        <extracomment>%1 is a picture&apos;s file name, %2 the reason.</extracomment>
        <translation>l&apos;image %1 ne peut pas être affichée : %2</translation>
    </message>
    <message>
        <source>picture %1 cannot be shown: not enough memory</source>
        <translation>l&apos;image %1 ne peut pas être affichée : mémoire insuffisante</translation>
    </message>
    <message>
        <source>missing picture %1</source>
        <translation>image manquante : %1</translation>
    </message>
    <message>
        <source>missing pictures %1</source>
        <extracomment>%1 is a list of file names joined by &quot;, &quot;.</extracomment>
        <translation>images manquantes : %1</translation>
    </message>
    <message>
        <source>recording %1 is not played, the voice speaks instead: %2</source>
        <extracomment>%1 is the recording&apos;s file name, %2 why it cannot be played.</extracomment>
        <translation>l&apos;enregistrement %1 n&apos;est pas lu, la voix parle à sa place : %2</translation>
    </message>
    <message>
        <source>missing description: its folder has no datelevel.txt</source>
        <translation>description manquante : son dossier n&apos;a pas de datelevel.txt</translation>
    </message>
    <message>
        <source>datelevel.txt mixes UTF-8 and Windows-1252 text; the game reads it all as Windows-1252, so its UTF-8 characters show garbled; save it in one encoding</source>
        <translation>datelevel.txt mélange du texte UTF-8 et Windows-1252 ; le jeu le lit entièrement en Windows-1252, donc ses caractères UTF-8 s&apos;affichent mal ; enregistrez-le dans un seul encodage</translation>
    </message>
    <message>
        <source>its description cannot be read: %1</source>
        <extracomment>%1 is the error message.</extracomment>
        <translation>sa description ne peut pas être lue : %1</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector stops at page %1 (levels %2-%3), since it goes one page further for each of the levels 11, 21, 31, ... that exists, and level %4 before it cannot be reached either</source>
        <extracomment>%1 is a page of the level selector, which holds the levels %2 to %3; %4 is the level before this one.</extracomment>
        <translation>les joueurs ne peuvent jamais l&apos;atteindre : le choix du niveau s&apos;arrête à la page %1 (niveaux %2-%3), car il avance d&apos;une page pour chaque niveau 11, 21, 31, ... existant, et le niveau %4 qui le précède est lui aussi inaccessible</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector stops at page %1 (levels %2-%3), since it goes one page further for each of the levels 11, 21, 31, ... that exists, and there is no level %4 to lead to it with &quot;Next Level&quot;</source>
        <extracomment>%1 is a page of the level selector, which holds the levels %2 to %3; %4 is the level before this one. &quot;Next Level&quot; is the button of the game.</extracomment>
        <translation>les joueurs ne peuvent jamais l&apos;atteindre : le choix du niveau s&apos;arrête à la page %1 (niveaux %2-%3), car il avance d&apos;une page pour chaque niveau 11, 21, 31, ... existant, et il n&apos;y a pas de niveau %4 pour y mener avec « Niveau suivant »</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector shows levels 1-%1 only, and level %2 before it cannot be reached either</source>
        <extracomment>%1 is the last level the selector shows, %2 the level before this one.</extracomment>
        <translation>les joueurs ne peuvent jamais l&apos;atteindre : le choix du niveau n&apos;affiche que les niveaux 1-%1, et le niveau %2 qui le précède est lui aussi inaccessible</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector shows levels 1-%1 only, and there is no level %2 to lead to it with &quot;Next Level&quot;</source>
        <extracomment>%1 is the last level the selector shows, %2 the level before this one. &quot;Next Level&quot; is the button of the game.</extracomment>
        <translation>les joueurs ne peuvent jamais l&apos;atteindre : le choix du niveau n&apos;affiche que les niveaux 1-%1, et il n&apos;y a pas de niveau %2 pour y mener avec « Niveau suivant »</translation>
    </message>
    <message>
        <source>%1, so there is no level there; remove the link</source>
        <extracomment>%1 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;8&apos; leads back to itself&quot;.</extracomment>
        <translation>%1, il n&apos;y a donc pas de niveau à cet endroit ; supprimez le lien</translation>
    </message>
    <message>
        <source>%1, so the game does not see this level</source>
        <extracomment>%1 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;x&apos; leads nowhere (...)&quot;.</extracomment>
        <translation>%1, le jeu ne voit donc pas ce niveau</translation>
    </message>
    <message>
        <source>%1, so this level changes whenever that folder does and is left behind when the game folder is copied; put the level&apos;s own folder here</source>
        <extracomment>%1 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;/srv/8&apos; leads outside GameData/Levels&quot;.</extracomment>
        <translation>%1, ce niveau change donc chaque fois que ce dossier change et il est oublié quand le dossier du jeu est copié ; mettez ici le propre dossier du niveau</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads back to a folder that holds it</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>le lien &apos;%1&apos; -&gt; &apos;%2&apos; renvoie à un dossier qui le contient</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads back to itself</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>le lien &apos;%1&apos; -&gt; &apos;%2&apos; renvoie à lui-même</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads nowhere (%3)</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points, %3 the system&apos;s reason.</extracomment>
        <translation>le lien &apos;%1&apos; -&gt; &apos;%2&apos; ne mène nulle part (%3)</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads to a file, not a folder</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>le lien &apos;%1&apos; -&gt; &apos;%2&apos; mène à un fichier, pas à un dossier</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads outside GameData/Levels</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>le lien &apos;%1&apos; -&gt; &apos;%2&apos; mène hors de GameData/Levels</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads to another folder in GameData/Levels</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>le lien &apos;%1&apos; -&gt; &apos;%2&apos; mène à un autre dossier de GameData/Levels</translation>
    </message>
    <message>
        <source>folder &apos;%1&apos; is never found; levels are numbered from 1</source>
        <extracomment>%1 is a folder&apos;s name such as &quot;00&quot;.</extracomment>
        <translation>le dossier &apos;%1&apos; n&apos;est jamais trouvé ; les niveaux sont numérotés à partir de 1</translation>
    </message>
    <message>
        <source>folder &apos;%1&apos; is never found; name it &apos;%2&apos;</source>
        <extracomment>%1 is a folder&apos;s name such as &quot;07&quot;, %2 the name it should have, such as &quot;7&quot;.</extracomment>
        <translation>le dossier &apos;%1&apos; n&apos;est jamais trouvé ; nommez-le &apos;%2&apos;</translation>
    </message>
    <message>
        <source>the number is too large for the game; levels go up to %1</source>
        <translation>le numéro est trop grand pour le jeu ; les niveaux vont jusqu&apos;à %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder, so the game does not see this level</source>
        <translation>&apos;%1&apos; n&apos;est pas un dossier, le jeu ne voit donc pas ce niveau</translation>
    </message>
    <message>
        <source>the word or sentence on line 2 is missing</source>
        <translation>le mot ou la phrase de la ligne 2 manque</translation>
    </message>
    <message>
        <source>the word to spell must have 3 to 10 letters</source>
        <translation>le mot à épeler doit avoir de 3 à 10 lettres</translation>
    </message>
    <message>
        <source>the word to spell may hold only the letters a-z</source>
        <translation>le mot à épeler ne peut contenir que les lettres a-z</translation>
    </message>
    <message>
        <source>the extra letters on line 3 must be at most 3 of the letters a-z</source>
        <translation>les lettres en plus de la ligne 3 doivent être au plus 3 des lettres a-z</translation>
    </message>
    <message>
        <source>the sentence must have at least 3 words</source>
        <translation>la phrase doit avoir au moins 3 mots</translation>
    </message>
    <message>
        <source>the sentence may have at most 8 words</source>
        <translation>la phrase peut avoir au plus 8 mots</translation>
    </message>
    <message>
        <source>the sentence&apos;s words must be separated by single spaces</source>
        <translation>les mots de la phrase doivent être séparés par une seule espace</translation>
    </message>
    <message>
        <source>the sentence&apos;s words are all alike, so they cannot be put out of order</source>
        <translation>les mots de la phrase sont tous pareils, on ne peut donc pas les mélanger</translation>
    </message>
    <message>
        <source>the right word on line 3 must be a number from 1 to 4</source>
        <translation>le numéro du bon mot, ligne 3, doit être un nombre de 1 à 4</translation>
    </message>
    <message>
        <source>each of the four words on lines 4 to 7 must be written</source>
        <translation>chacun des quatre mots des lignes 4 à 7 doit être écrit</translation>
    </message>
    <message>
        <source>the right word must be the level&apos;s word, as line 2 writes it</source>
        <translation>le bon mot doit être le mot du niveau, écrit comme à la ligne 2</translation>
    </message>
    <message>
        <source>a value holds a control character, such as a tab</source>
        <translation>une valeur contient un caractère de contrôle, comme une tabulation</translation>
    </message>
</context>
<context>
    <name>LevelDraft</name>
    <message>
        <source>The word is empty.</source>
        <translation>Le mot est vide.</translation>
    </message>
    <message>
        <source>The word is not UTF-8 text.</source>
        <translation>Le mot n&apos;est pas du texte UTF-8.</translation>
    </message>
    <message>
        <source>The word holds a line break; it must stay on one line.</source>
        <translation>Le mot contient un saut de ligne ; il doit tenir sur une seule ligne.</translation>
    </message>
    <message>
        <source>The word is %1 characters long; a level keeps at most %2.</source>
        <translation>Le mot fait %1 caractères ; un niveau en accepte au plus %2.</translation>
    </message>
    <message>
        <source>The sentence to say is empty.</source>
        <translation>La phrase à dire est vide.</translation>
    </message>
    <message>
        <source>The sentence to say is not UTF-8 text.</source>
        <translation>La phrase à dire n&apos;est pas du texte UTF-8.</translation>
    </message>
    <message>
        <source>The sentence to say holds a line break; it must stay on one line.</source>
        <translation>La phrase à dire contient un saut de ligne ; elle doit tenir sur une seule ligne.</translation>
    </message>
    <message>
        <source>The sentence to say is %1 characters long; a level keeps at most %2.</source>
        <translation>La phrase à dire fait %1 caractères ; un niveau en accepte au plus %2.</translation>
    </message>
    <message>
        <source>The text before the blank is not UTF-8 text.</source>
        <translation>Le texte avant le trou n&apos;est pas du texte UTF-8.</translation>
    </message>
    <message>
        <source>The text before the blank holds a line break; it must stay on one line.</source>
        <translation>Le texte avant le trou contient un saut de ligne ; il doit tenir sur une seule ligne.</translation>
    </message>
    <message>
        <source>The text before the blank is %1 characters long; a level keeps at most %2.</source>
        <translation>Le texte avant le trou fait %1 caractères ; un niveau en accepte au plus %2.</translation>
    </message>
    <message>
        <source>The text after the blank is not UTF-8 text.</source>
        <translation>Le texte après le trou n&apos;est pas du texte UTF-8.</translation>
    </message>
    <message>
        <source>The text after the blank holds a line break; it must stay on one line.</source>
        <translation>Le texte après le trou contient un saut de ligne ; il doit tenir sur une seule ligne.</translation>
    </message>
    <message>
        <source>The text after the blank is %1 characters long; a level keeps at most %2.</source>
        <translation>Le texte après le trou fait %1 caractères ; un niveau en accepte au plus %2.</translation>
    </message>
    <message>
        <source>Word %1 is empty.</source>
        <translation>Le mot %1 est vide.</translation>
    </message>
    <message>
        <source>Word %1 is not UTF-8 text.</source>
        <translation>Le mot %1 n&apos;est pas du texte UTF-8.</translation>
    </message>
    <message>
        <source>Word %1 holds a line break; it must stay on one line.</source>
        <translation>Le mot %1 contient un saut de ligne ; il doit tenir sur une seule ligne.</translation>
    </message>
    <message>
        <source>Word %1 is %2 characters long; a level keeps at most %3.</source>
        <translation>Le mot %1 fait %2 caractères ; un niveau en accepte au plus %3.</translation>
    </message>
    <message>
        <source>The picture in cell %1 cannot be opened: %2.</source>
        <translation>L&apos;image de la case %1 ne peut pas être ouverte : %2.</translation>
    </message>
    <message>
        <source>The picture in cell %1 cannot be shown: %2.</source>
        <translation>L&apos;image de la case %1 ne peut pas être affichée : %2.</translation>
    </message>
    <message>
        <source>The picture in cell %1 cannot be shown: not enough memory.</source>
        <translation>L&apos;image de la case %1 ne peut pas être affichée : mémoire insuffisante.</translation>
    </message>
    <message>
        <source>The picture in cell %1 is too large (%2 x %3 pixels).</source>
        <translation>L&apos;image de la case %1 est trop grande (%2 x %3 pixels).</translation>
    </message>
    <message>
        <source>The picture in cell %1 is not a picture this computer can read.</source>
        <translation>L&apos;image de la case %1 n&apos;est pas dans un format que cet ordinateur sait lire.</translation>
    </message>
    <message>
        <source>The recording cannot be played: %1.</source>
        <extracomment>%1 says why, as a clause (&quot;there is no file /home/me/a.wav&quot;).</extracomment>
        <translation>L&apos;enregistrement ne peut pas être lu : %1.</translation>
    </message>
    <message>
        <source>No picture is marked as the right one.</source>
        <translation>Aucune image n&apos;est marquée comme la bonne.</translation>
    </message>
    <message>
        <source>Cell %1 has no picture.</source>
        <translation>La case %1 n&apos;a pas d&apos;image.</translation>
    </message>
    <message>
        <source>Cells %1 have no picture.</source>
        <extracomment>%1 lists the cells&apos; numbers: &quot;2, 5, 11&quot;.</extracomment>
        <translation>Les cases %1 n&apos;ont pas d&apos;image.</translation>
    </message>
    <message>
        <source>No word is marked as the right one.</source>
        <translation>Aucun mot n&apos;est marqué comme le bon.</translation>
    </message>
    <message>
        <source>There is no level %1.</source>
        <translation>Il n&apos;y a pas de niveau %1.</translation>
    </message>
    <message>
        <source>Level %1 cannot be read: %2</source>
        <extracomment>%2 is the reason, a whole sentence.</extracomment>
        <translation>Le niveau %1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>Level %1 is of a type the game does not know (&quot;%2&quot;), so the editor cannot open it.</source>
        <extracomment>%2 is the type as the level&apos;s file writes it.</extracomment>
        <translation>Le niveau %1 est d&apos;un type inconnu du jeu (« %2 ») : l&apos;éditeur ne peut pas l&apos;ouvrir.</translation>
    </message>
    <message>
        <source>there is no file %1</source>
        <extracomment>Why a recording cannot be played; %1 is the file.</extracomment>
        <translation>le fichier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is not a WAV, FLAC, Ogg or MP3 file</source>
        <extracomment>Why a recording cannot be played.</extracomment>
        <translation>ce n&apos;est pas un fichier WAV, FLAC, Ogg ou MP3</translation>
    </message>
    <message>
        <source>The meaning in %1 is not UTF-8 text.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>La traduction en %1 n&apos;est pas du texte UTF-8.</translation>
    </message>
    <message>
        <source>The meaning in %1 holds a tab; write it without one.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>La traduction en %1 contient une tabulation ; écrivez-la sans tabulation.</translation>
    </message>
    <message>
        <source>The meaning in %1 holds a line break; it must stay on one line.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>La traduction en %1 contient un saut de ligne ; elle doit tenir sur une seule ligne.</translation>
    </message>
    <message>
        <source>The meaning in %1 is %2 characters long; a level keeps at most %3.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>La traduction en %1 fait %2 caractères ; un niveau en accepte au plus %3.</translation>
    </message>
    <message>
        <source>The meanings in %1 cannot be read, so they cannot be changed.</source>
        <extracomment>%1 is a level&apos;s glosses file.</extracomment>
        <translation>Les traductions de %1 sont illisibles : impossible de les modifier.</translation>
    </message>
    <message>
        <source>The extra letters are not UTF-8 text.</source>
        <translation>Les lettres en plus ne sont pas du texte UTF-8.</translation>
    </message>
    <message>
        <source>The extra letters hold a line break; they must stay on one line.</source>
        <translation>Les lettres en plus contiennent un saut de ligne ; elles doivent tenir sur une seule ligne.</translation>
    </message>
    <message>
        <source>The extra letters are %1 characters long; a level keeps at most %2.</source>
        <translation>Les lettres en plus font %1 caractères ; un niveau en accepte au plus %2.</translation>
    </message>
    <message>
        <source>The sentence is not UTF-8 text.</source>
        <translation>La phrase n&apos;est pas du texte UTF-8.</translation>
    </message>
    <message>
        <source>The sentence holds a line break; it must stay on one line.</source>
        <translation>La phrase contient un saut de ligne ; elle doit tenir sur une seule ligne.</translation>
    </message>
    <message>
        <source>The sentence is %1 characters long; a level keeps at most %2.</source>
        <translation>La phrase fait %1 caractères ; un niveau en accepte au plus %2.</translation>
    </message>
    <message>
        <source>The picture cannot be opened: %1.</source>
        <translation>L&apos;image ne peut pas être ouverte : %1.</translation>
    </message>
    <message>
        <source>The picture cannot be shown: %1.</source>
        <translation>L&apos;image ne peut pas être affichée : %1.</translation>
    </message>
    <message>
        <source>The picture cannot be shown: not enough memory.</source>
        <translation>L&apos;image ne peut pas être affichée : mémoire insuffisante.</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>L&apos;image est trop grande (%1 x %2 pixels).</translation>
    </message>
    <message>
        <source>The picture is not a picture this computer can read.</source>
        <translation>L&apos;image n&apos;est pas dans un format que cet ordinateur sait lire.</translation>
    </message>
    <message>
        <source>The level has no picture.</source>
        <translation>Le niveau n&apos;a pas d&apos;image.</translation>
    </message>
</context>
<context>
    <name>LevelListModel</name>
    <message>
        <source>Right picture</source>
        <extracomment>What a screen reader says for the list&apos;s thumbnail.</extracomment>
        <translation>Bonne image</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Pas d&apos;image</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The level has no problems.</extracomment>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>The list&apos;s column of level numbers.</extracomment>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The list&apos;s column of the right pictures.</extracomment>
        <translation>Image</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Word or sentence</source>
        <translation>Mot ou phrase</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problèmes</translation>
    </message>
</context>
<context>
    <name>LevelListing</name>
    <message>
        <source>The levels cannot be listed: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Les niveaux ne peuvent pas être listés : %1</translation>
    </message>
    <message>
        <source>The levels cannot be listed: %1.</source>
        <extracomment>%1 is what the system says.</extracomment>
        <translation>Les niveaux ne peuvent pas être listés : %1.</translation>
    </message>
</context>
<context>
    <name>LevelPreview</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>The level as the game will show it</source>
        <translation>Le niveau tel que le jeu l&apos;affichera</translation>
    </message>
    <message>
        <source>Choose a level, or make a new one</source>
        <translation>Choisissez un niveau ou créez-en un nouveau</translation>
    </message>
    <message>
        <source>Verify</source>
        <extracomment>The game&apos;s button that checks the child&apos;s answer, as the preview draws it.</extracomment>
        <translation>Vérifier</translation>
    </message>
</context>
<context>
    <name>LevelsTool</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>option inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>%1 est donnée deux fois</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>%1 manque</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder</source>
        <translation>&apos;%1&apos; n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>cannot enter &apos;%1&apos;</source>
        <translation>impossible d&apos;entrer dans &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: quillory-levels classroom-setup --host HOST --database NAME --user OWNER
         [--port PORT] [--seats N] [--sslmode MODE] [--prefix PREFIX]

Sets up a classroom&apos;s PostgreSQL server so that each computer reaches only its
own answers. Run it once, as the owner of the database (OWNER, whose password
comes from OWNER&apos;s own password file, ~/.pgpass or PGPASSFILE); OWNER must be
allowed to make roles. It keeps every answer already on the server, and
computers that still log in as OWNER go on working until they are moved over.

It makes:
  - N logins for computers (3 unless given), PREFIX_seat_01, PREFIX_seat_02, ...
    numbered on from those made before, so running it again adds computers;
  - the teacher&apos;s login PREFIX_teacher, the first time only; the &quot;Whole class&quot;
    view logs in with it;
  - the rules, which the server enforces: a computer&apos;s login reads and writes
    only its own answers, the teacher&apos;s reads every computer&apos;s, and no
    computer&apos;s login reads or changes the teacher password.

PREFIX is made of the database&apos;s name unless given. For each login it prints
the line of PostgreSQL&apos;s password file and, for a computer, its progress.ini.
The passwords are shown only this once and kept nowhere else: put each line
in the password file of the account that plays on that computer (readable by
that account only, mode 0600), the teacher&apos;s in the teacher&apos;s own, and each
progress.ini in that computer&apos;s GameData/Data.

Exit status: 0 when the server was set up, 1 when it refused (nothing is
changed then), 2 on a usage error.
</source>
        <translation>Utilisation : quillory-levels classroom-setup --host HOST --database NAME --user OWNER
         [--port PORT] [--seats N] [--sslmode MODE] [--prefix PREFIX]

Configure le serveur PostgreSQL d&apos;une classe pour que chaque ordinateur
n&apos;accède qu&apos;à ses propres réponses. À lancer une seule fois, en tant que
propriétaire de la base (OWNER, dont le mot de passe vient de son propre
fichier de mots de passe, ~/.pgpass ou PGPASSFILE) ; OWNER doit avoir le droit
de créer des rôles. Toutes les réponses déjà sur le serveur sont conservées, et
les ordinateurs qui se connectent encore en tant qu&apos;OWNER continuent de
fonctionner jusqu&apos;à leur migration.

Il crée :
  - N identifiants pour les ordinateurs (3 par défaut), PREFIX_seat_01,
    PREFIX_seat_02, ... numérotés à la suite de ceux déjà créés : le relancer
    ajoute donc des ordinateurs ;
  - l&apos;identifiant de l&apos;enseignant PREFIX_teacher, la première fois seulement ;
    la vue « Toute la classe » se connecte avec lui ;
  - les règles, appliquées par le serveur : l&apos;identifiant d&apos;un ordinateur ne lit
    et n&apos;écrit que ses propres réponses, celui de l&apos;enseignant lit celles de
    tous les ordinateurs, et aucun identifiant d&apos;ordinateur ne lit ni ne
    modifie le mot de passe enseignant.

PREFIX est tiré du nom de la base s&apos;il n&apos;est pas donné. Pour chaque identifiant,
il affiche la ligne du fichier de mots de passe de PostgreSQL et, pour un
ordinateur, son progress.ini. Les mots de passe ne sont affichés que cette
fois-ci et ne sont conservés nulle part ailleurs : mettez chaque ligne dans le
fichier de mots de passe du compte qui joue sur cet ordinateur (lisible par ce
compte seul, mode 0600), celle de l&apos;enseignant dans le sien, et chaque
progress.ini dans le GameData/Data de cet ordinateur.

Code de sortie : 0 si le serveur a été configuré, 1 s&apos;il a refusé (rien n&apos;est
alors modifié), 2 en cas d&apos;erreur d&apos;utilisation.
</translation>
    </message>
    <message>
        <source>%1 must be a number from %2 to %3, not &apos;%4&apos;</source>
        <extracomment>%1 is a command-line option such as &quot;--port&quot;, %2 and %3 numbers, %4 the value given.</extracomment>
        <translation>%1 doit être un nombre de %2 à %3, pas &apos;%4&apos;</translation>
    </message>
    <message>
        <source>%1 must not hold control characters</source>
        <extracomment>%1 is a command-line option such as &quot;--host&quot;.</extracomment>
        <translation>%1 ne doit pas contenir de caractères de contrôle</translation>
    </message>
    <message>
        <source>classroom-setup takes no arguments besides its options</source>
        <translation>classroom-setup ne prend aucun argument en dehors de ses options</translation>
    </message>
    <message>
        <source>--sslmode must be one of %1</source>
        <extracomment>%1 is a list of the modes, joined by &quot;, &quot;.</extracomment>
        <translation>--sslmode doit valoir l&apos;un de : %1</translation>
    </message>
    <message>
        <source>--prefix may hold only a-z, 0-9 and _, and must not start with _</source>
        <translation>--prefix ne peut contenir que a-z, 0-9 et _, et ne doit pas commencer par _</translation>
    </message>
    <message numerus="yes">
        <source>The classroom&apos;s server %1:%2/%3 is set up: %n computer login(s) made now.</source>
        <extracomment>%1:%2/%3 are the server&apos;s host, port and database; %n is how many logins were made.</extracomment>
        <translation>
            <numerusform>Le serveur de la classe %1:%2/%3 est configuré : %n identifiant d&apos;ordinateur créé.</numerusform>
            <numerusform>Le serveur de la classe %1:%2/%3 est configuré : %n identifiants d&apos;ordinateurs créés.</numerusform>
        </translation>
    </message>
    <message>
        <source>The passwords below are shown only this once.</source>
        <translation>Les mots de passe ci-dessous ne sont affichés que cette fois-ci.</translation>
    </message>
    <message>
        <source>The teacher&apos;s password file (%1):</source>
        <extracomment>%1 is the teacher&apos;s login; the line of the password file follows.</extracomment>
        <translation>Fichier de mots de passe de l&apos;enseignant (%1) :</translation>
    </message>
    <message>
        <source>The teacher&apos;s login %1 was made before; its password is unchanged.</source>
        <extracomment>%1 is the teacher&apos;s login.</extracomment>
        <translation>L&apos;identifiant de l&apos;enseignant %1 existait déjà ; son mot de passe est inchangé.</translation>
    </message>
    <message>
        <source>The computer of login %1:</source>
        <extracomment>%1 is a computer&apos;s login; its settings follow.</extracomment>
        <translation>L&apos;ordinateur de l&apos;identifiant %1 :</translation>
    </message>
    <message>
        <source>password file:</source>
        <extracomment>A heading: the line of PostgreSQL&apos;s password file follows.</extracomment>
        <translation>fichier de mots de passe :</translation>
    </message>
    <message>
        <source>When every computer uses its own login, remove the owner&apos;s line from their
password files (or change the owner&apos;s password): the owner&apos;s login reaches
every computer&apos;s answers.
</source>
        <translation>Quand chaque ordinateur utilise son propre identifiant, retirez la ligne du
propriétaire de leurs fichiers de mots de passe (ou changez le mot de passe du
propriétaire) : l&apos;identifiant du propriétaire accède aux réponses de tous les
ordinateurs.
</translation>
    </message>
    <message>
        <source>Usage: quillory-levels check [DIR]

Reads every level in DIR/GameData/Levels the way the game does (DIR is the
current folder unless given) and prints one line for each problem that keeps
a player from opening or solving a level:

  level &lt;n&gt;: &lt;what is wrong&gt;

It finds missing descriptions, unknown exercise types (a trailing space
included), answers that are not numbers or out of range, missing or
unreadable pictures, folders the game never finds (such as &apos;07&apos; for level 7),
links in GameData/Levels that lead back to themselves, nowhere, or out of
the folder, and levels that players cannot reach: the level selector only
pages on while levels 11, 21, 31, ... exist, and &quot;Next Level&quot; only leads
from the level just before.

Exit status: 0 when every level looks fine, 1 when problems were found,
2 on a usage error.
</source>
        <translation>Utilisation : quillory-levels check [DIR]

Lit chaque niveau de DIR/GameData/Levels comme le fait le jeu (DIR est le
dossier courant s&apos;il n&apos;est pas donné) et affiche une ligne pour chaque problème
qui empêche un joueur d&apos;ouvrir ou de réussir un niveau :

  niveau &lt;n&gt; : &lt;ce qui ne va pas&gt;

Il trouve les descriptions manquantes, les types d&apos;exercice inconnus (espace
final compris), les réponses qui ne sont pas des nombres ou hors limites, les
images manquantes ou illisibles, les dossiers que le jeu ne trouve jamais (comme
&apos;07&apos; pour le niveau 7), les liens de GameData/Levels qui renvoient à eux-mêmes,
ne mènent nulle part ou sortent du dossier, et les niveaux que les joueurs ne
peuvent pas atteindre : le choix du niveau n&apos;avance d&apos;une page que si les
niveaux 11, 21, 31, ... existent, et « Niveau suivant » ne mène que depuis le
niveau juste avant.

Code de sortie : 0 si tous les niveaux semblent corrects, 1 si des problèmes
ont été trouvés, 2 en cas d&apos;erreur d&apos;utilisation.
</translation>
    </message>
    <message>
        <source>Usage: quillory-levels new-picture N --word WORD --answer K [--dir DIR] IMAGE1 ... IMAGE15

Writes picture level N into DIR/GameData/Levels/N: the sound button speaks
WORD and the player finds it among the fifteen pictures. Picture K is the
right one.

  --word WORD   what the sound button speaks, at most 60 characters
  --answer K    the number of the right picture, 1 to 15
  --dir DIR     the folder that holds GameData (default: the current folder);
                GameData/Levels is made when it is missing

IMAGE1 ... IMAGE15 are the fifteen pictures in order, in any format the
system can read (PNG, JPEG, BMP, GIF, ...); each is stored as PNG.

N is written as the game names level folders: 7, not 07. An existing level
is never overwritten. Texts stay on one line; the level file is written in
Windows-1252 when they fit it and in UTF-8 otherwise. Nothing is left behind
when a level is refused.

Exit status: 0 when the level was written, 1 when it was refused or could
not be written, 2 on a usage error.
</source>
        <translation>Utilisation : quillory-levels new-picture N --word WORD --answer K [--dir DIR] IMAGE1 ... IMAGE15

Écrit le niveau d&apos;images N dans DIR/GameData/Levels/N : le bouton du son
prononce WORD et le joueur le trouve parmi les quinze images. L&apos;image K est la
bonne.

  --word WORD   ce que prononce le bouton du son, au plus 60 caractères
  --answer K    le numéro de la bonne image, de 1 à 15
  --dir DIR     le dossier qui contient GameData (par défaut : le dossier
                courant) ; GameData/Levels est créé s&apos;il manque

IMAGE1 ... IMAGE15 sont les quinze images dans l&apos;ordre, dans tout format que le
système sait lire (PNG, JPEG, BMP, GIF, ...) ; chacune est enregistrée en PNG.

N s&apos;écrit comme le jeu nomme les dossiers de niveau : 7, pas 07. Un niveau
existant n&apos;est jamais écrasé. Les textes tiennent sur une ligne ; le fichier du
niveau est écrit en Windows-1252 s&apos;ils y tiennent, sinon en UTF-8. Aucun fichier ne
reste quand un niveau est refusé.

Code de sortie : 0 si le niveau a été écrit, 1 s&apos;il a été refusé ou n&apos;a pas pu
être écrit, 2 en cas d&apos;erreur d&apos;utilisation.
</translation>
    </message>
    <message>
        <source>Usage: quillory-levels new-sentence N --say TEXT --before TEXT --after TEXT --answer K [--dir DIR] WORD1 ... WORD8

Writes sentence level N into DIR/GameData/Levels/N: the sentence shows the
text before the blank, the blank and the text after it; the player drags the
right word of eight into the blank.

  --say TEXT     what the sound button speaks, usually the whole sentence
  --before TEXT  the sentence before the blank (may be empty: &quot;&quot;)
  --after TEXT   the sentence after the blank (may be empty: &quot;&quot;)
  --answer K     the number of the right word, 1 to 8
  --dir DIR      the folder that holds GameData (default: the current folder);
                 GameData/Levels is made when it is missing

Each text and each word holds at most 60 characters on one line; the level
file is written in Windows-1252 when they fit it and in UTF-8 otherwise. N is
written as the game names level folders: 7, not 07. An existing level is
never overwritten.

Exit status: 0 when the level was written, 1 when it was refused or could
not be written, 2 on a usage error.
</source>
        <translation>Utilisation : quillory-levels new-sentence N --say TEXT --before TEXT --after TEXT --answer K [--dir DIR] WORD1 ... WORD8

Écrit le niveau de phrase N dans DIR/GameData/Levels/N : la phrase montre le
texte avant le trou, le trou et le texte après ; le joueur fait glisser le bon
mot parmi huit dans le trou.

  --say TEXT     ce que prononce le bouton du son, en général toute la phrase
  --before TEXT  la phrase avant le trou (peut être vide : &quot;&quot;)
  --after TEXT   la phrase après le trou (peut être vide : &quot;&quot;)
  --answer K     le numéro du bon mot, de 1 à 8
  --dir DIR      le dossier qui contient GameData (par défaut : le dossier
                 courant) ; GameData/Levels est créé s&apos;il manque

Chaque texte et chaque mot contient au plus 60 caractères sur une ligne ; le
fichier du niveau est écrit en Windows-1252 s&apos;ils y tiennent, sinon en UTF-8.
N s&apos;écrit comme le jeu nomme les dossiers de niveau : 7, pas 07. Un niveau
existant n&apos;est jamais écrasé.

Code de sortie : 0 si le niveau a été écrit, 1 s&apos;il a été refusé ou n&apos;a pas pu
être écrit, 2 en cas d&apos;erreur d&apos;utilisation.
</translation>
    </message>
    <message>
        <source>--answer must be a number from 1 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 is a number, %2 the value given.</extracomment>
        <translation>--answer doit être un nombre de 1 à %1, pas &apos;%2&apos;</translation>
    </message>
    <message>
        <source>the level number must be a whole number from 1 to 2147483647 without leading zeros, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>le numéro de niveau doit être un nombre entier de 1 à 2147483647 sans zéros au début, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>check takes one folder at most</source>
        <translation>check prend au plus un dossier</translation>
    </message>
    <message>
        <source>there is no GameData/Levels folder in &apos;%1&apos;; name the folder that holds GameData</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>il n&apos;y a pas de dossier GameData/Levels dans &apos;%1&apos; ; indiquez le dossier qui contient GameData</translation>
    </message>
    <message>
        <source>level %1: %2</source>
        <extracomment>One line of the check&apos;s report: %1 is a level&apos;s number, %2 what is wrong with it.</extracomment>
        <translation>niveau %1 : %2</translation>
    </message>
    <message>
        <source>note: &apos;%1&apos; in GameData/Levels is not a level number; the game ignores it</source>
        <extracomment>%1 is a name in the levels folder.</extracomment>
        <translation>remarque : &apos;%1&apos; dans GameData/Levels n&apos;est pas un numéro de niveau ; le jeu l&apos;ignore</translation>
    </message>
    <message>
        <source>%1 problem in %2 level.</source>
        <translation>%1 problème dans %2 niveau.</translation>
    </message>
    <message>
        <source>%1 problems in %2 level.</source>
        <translation>%1 problèmes dans %2 niveau.</translation>
    </message>
    <message>
        <source>%1 problems in %2 levels.</source>
        <translation>%1 problèmes dans %2 niveaux.</translation>
    </message>
    <message>
        <source>There are no levels in GameData/Levels yet.</source>
        <translation>Il n&apos;y a encore aucun niveau dans GameData/Levels.</translation>
    </message>
    <message>
        <source>The one level looks fine.</source>
        <translation>L&apos;unique niveau semble correct.</translation>
    </message>
    <message>
        <source>All %1 levels look fine.</source>
        <translation>Les %1 niveaux semblent corrects.</translation>
    </message>
    <message>
        <source>new-picture needs the level number and %1 pictures, got %2 arguments</source>
        <extracomment>%1 is the number of pictures a level needs, %2 the number of arguments given.</extracomment>
        <translation>new-picture demande le numéro du niveau et %1 images, %2 arguments reçus</translation>
    </message>
    <message>
        <source>Wrote picture level %1 in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number.</extracomment>
        <translation>Niveau d&apos;images %1 écrit dans GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>Wrote picture level %1 in %2/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 the folder that holds GameData.</extracomment>
        <translation>Niveau d&apos;images %1 écrit dans %2/GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>new-sentence needs the level number and %1 words, got %2 arguments</source>
        <extracomment>%1 is the number of words a level needs, %2 the number of arguments given.</extracomment>
        <translation>new-sentence demande le numéro du niveau et %1 mots, %2 arguments reçus</translation>
    </message>
    <message>
        <source>Wrote sentence level %1 in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number.</extracomment>
        <translation>Niveau de phrase %1 écrit dans GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>Wrote sentence level %1 in %2/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 the folder that holds GameData.</extracomment>
        <translation>Niveau de phrase %1 écrit dans %2/GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>commande inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <extracomment>%1 is a command line to run, such as &quot;quillory-levels check --help&quot;.</extracomment>
        <translation>Essayez &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Usage: quillory-levels library search WORD [--library DIR] [--stamps DIR]

Lists the pictures of the picture library for WORD, one a line:

  word&lt;TAB&gt;theme&lt;TAB&gt;source&lt;TAB&gt;licence&lt;TAB&gt;file

The library is drawn from Noto Color Emoji when Quillory is built. When
Debian&apos;s tuxpaint-stamps-default is installed, its stamps of the library&apos;s
words are listed too; they are indexed the first time they are needed.

  --library DIR  the picture library (default: the one installed with the tool)
  --stamps DIR   the stamps folder (default: /usr/share/tuxpaint/stamps)

Exit status: 0 when pictures were found, 1 when none were, 2 on a usage error.
</source>
        <translation>Utilisation : quillory-levels library search WORD [--library DIR] [--stamps DIR]

Liste les images de la bibliothèque d&apos;images pour WORD, une par ligne :

  word&lt;TAB&gt;theme&lt;TAB&gt;source&lt;TAB&gt;licence&lt;TAB&gt;file

La bibliothèque est tirée de Noto Color Emoji lors de la compilation de
Quillory. Quand le paquet Debian tuxpaint-stamps-default est installé, ses
tampons des mots de la bibliothèque sont aussi listés ; ils sont indexés la
première fois qu&apos;on en a besoin.

  --library DIR  la bibliothèque d&apos;images (par défaut : celle installée avec l&apos;outil)
  --stamps DIR   le dossier des tampons (par défaut : /usr/share/tuxpaint/stamps)

Code de sortie : 0 si des images ont été trouvées, 1 sinon, 2 en cas d&apos;erreur
d&apos;utilisation.
</translation>
    </message>
    <message>
        <source>Usage: quillory-levels make-picture N --word WORD [--distractors same|near|far] [--seed S] [--dir DIR]

Writes picture level N from the picture library: the sound button speaks WORD,
one cell shows its picture and the other fourteen show other words, from
WORD&apos;s own theme (same), from related themes (near) or from themes far apart
(far, the default). A level never shows two pictures of one word, two words
that sound alike (pear, pair) or two words a child could take for each other
(cat, kitten).

  --seed S       the same S gives the same level every time (default: the clock)
  --dir DIR      the folder that holds GameData (default: the current folder)
  --library DIR  the picture library (default: the one installed with the tool)
  --source emoji|any   pictures from the emoji only (default) or the stamps too
  --pictures copy|link copy the library&apos;s pictures into the level (default),
                 or hard-link them where the file system allows: only for a
                 pack being built, whose files nobody opens; a player&apos;s level
                 must not share a picture that an image editor could change
                 in the library and in every level at once

Exit status: 0 when the level was written, 1 when it was refused or could
not be written, 2 on a usage error.
</source>
        <translation>Utilisation : quillory-levels make-picture N --word WORD [--distractors same|near|far] [--seed S] [--dir DIR]

Écrit le niveau d&apos;images N depuis la bibliothèque d&apos;images : le bouton du son
prononce WORD, une case montre son image et les quatorze autres montrent
d&apos;autres mots, du thème de WORD (same), de thèmes proches (near) ou de thèmes
éloignés (far, par défaut). Un niveau ne montre jamais deux images d&apos;un même
mot, deux mots qui se prononcent pareil (pear, pair) ni deux mots qu&apos;un enfant
pourrait confondre (cat, kitten).

  --seed S       le même S donne toujours le même niveau (par défaut : l&apos;horloge)
  --dir DIR      le dossier qui contient GameData (par défaut : le dossier courant)
  --library DIR  la bibliothèque d&apos;images (par défaut : celle installée avec l&apos;outil)
  --source emoji|any   images des emoji seulement (par défaut) ou aussi des tampons
  --pictures copy|link copie les images de la bibliothèque dans le niveau (par
                 défaut), ou crée des liens physiques si le système de fichiers
                 le permet : seulement pour un pack en construction, dont
                 personne n&apos;ouvre les fichiers ; le niveau d&apos;un joueur ne doit
                 pas partager une image qu&apos;un éditeur d&apos;images pourrait modifier
                 à la fois dans la bibliothèque et dans tous les niveaux

Code de sortie : 0 si le niveau a été écrit, 1 s&apos;il a été refusé ou n&apos;a pas pu
être écrit, 2 en cas d&apos;erreur d&apos;utilisation.
</translation>
    </message>
    <message>
        <source>Usage: quillory-levels seed DIR [--pack PACKDIR]

Gives a new player&apos;s data folder DIR (made when missing) the starter pack,
as the launcher does on the first start and the level editor does when it
opens an empty folder. Nothing happens when DIR/GameData/Levels exists. The
pack is copied beside the tree first and then moved in, so an interrupted
seeding never looks like a seeded folder, and nothing DIR has already (the
player&apos;s tokens, purchases and answers) is replaced.

  --pack PACKDIR  the folder that holds the pack&apos;s GameData (default: the one
                  installed with the tool)

Exit status: 0 when DIR was seeded or had levels already, 1 when there is no
starter pack or DIR could not be seeded, 2 on a usage error.
</source>
        <translation>Utilisation : quillory-levels seed DIR [--pack PACKDIR]

Donne le pack de départ au dossier de données DIR d&apos;un nouveau joueur (créé
s&apos;il manque), comme le fait le lanceur au premier démarrage et l&apos;éditeur de
niveaux quand il ouvre un dossier vide. Rien ne se passe si DIR/GameData/Levels
existe. Le pack est d&apos;abord copié à côté de l&apos;arborescence puis mis en place :
une initialisation interrompue ne ressemble donc jamais à un dossier
initialisé, et rien de ce que DIR contient déjà (pièces, achats et réponses du
joueur) n&apos;est remplacé.

  --pack PACKDIR  le dossier qui contient le GameData du pack (par défaut :
                  celui installé avec l&apos;outil)

Code de sortie : 0 si DIR a été initialisé ou avait déjà des niveaux, 1 s&apos;il
n&apos;y a pas de pack de départ ou si DIR n&apos;a pas pu être initialisé, 2 en cas
d&apos;erreur d&apos;utilisation.
</translation>
    </message>
    <message>
        <source>%1 must be a whole number from 1 to %2 without leading zeros, not &apos;%3&apos;</source>
        <extracomment>%1 is a command-line option such as &quot;--from&quot; or &quot;the level number&quot;, %2 a number, %3 the value given.</extracomment>
        <translation>%1 doit être un nombre entier de 1 à %2 sans zéros au début, pas &apos;%3&apos;</translation>
    </message>
    <message>
        <source>--distractors must be same, near or far, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; same, near and far are the values to write.</extracomment>
        <translation>--distractors doit valoir same, near ou far, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--pictures must be copy or link, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; copy and link are the values to write.</extracomment>
        <translation>--pictures doit valoir copy ou link, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--source must be emoji or any, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; emoji and any are the values to write.</extracomment>
        <translation>--source doit valoir emoji ou any, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>level %1 cannot be written: %2; remove the link first</source>
        <extracomment>%1 is a level&apos;s number, %2 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;x&apos; leads nowhere (...)&quot;.</extracomment>
        <translation>le niveau %1 ne peut pas être écrit : %2 ; supprimez d&apos;abord le lien</translation>
    </message>
    <message>
        <source>level %1 cannot be written: a file GameData/Levels/%1 is in the way</source>
        <extracomment>%1 is a level&apos;s number.</extracomment>
        <translation>le niveau %1 ne peut pas être écrit : un fichier GameData/Levels/%1 occupe la place</translation>
    </message>
    <message>
        <source>level %1 exists already</source>
        <extracomment>%1 is a level&apos;s number.</extracomment>
        <translation>le niveau %1 existe déjà</translation>
    </message>
    <message>
        <source>the picture library has no picture of &quot;%1&quot;</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>la bibliothèque d&apos;images n&apos;a pas d&apos;image pour « %1 »</translation>
    </message>
    <message>
        <source>the picture library has no picture of &quot;%1&quot;; it has %2</source>
        <extracomment>%1 is a word, %2 a list of quoted words like it, joined by &quot;, &quot;.</extracomment>
        <translation>la bibliothèque d&apos;images n&apos;a pas d&apos;image pour « %1 » ; elle a %2</translation>
    </message>
    <message>
        <source>library search needs one word</source>
        <translation>library search demande un mot</translation>
    </message>
    <message>
        <source>No pictures of &quot;%1&quot;.</source>
        <extracomment>%1 is the word searched for.</extracomment>
        <translation>Aucune image pour « %1 ».</translation>
    </message>
    <message>
        <source>No pictures of &quot;%1&quot;. Words with it: %2</source>
        <extracomment>%1 is the word searched for, %2 a list of words that hold it, joined by &quot;, &quot;.</extracomment>
        <translation>Aucune image pour « %1 ». Mots qui le contiennent : %2</translation>
    </message>
    <message>
        <source>make-picture needs the level number</source>
        <translation>make-picture demande le numéro du niveau</translation>
    </message>
    <message>
        <source>the level number</source>
        <translation>le numéro du niveau</translation>
    </message>
    <message>
        <source>Wrote picture level %1 (&quot;%2&quot;) in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word.</extracomment>
        <translation>Niveau d&apos;images %1 (« %2 ») écrit dans GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>Wrote picture level %1 (&quot;%2&quot;) in %3/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the folder that holds GameData.</extracomment>
        <translation>Niveau d&apos;images %1 (« %2 ») écrit dans %3/GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>make-pack takes no level numbers; use --from and --count</source>
        <translation>make-pack ne prend pas de numéros de niveau ; utilisez --from et --count</translation>
    </message>
    <message>
        <source>the last level would be past %1</source>
        <translation>le dernier niveau dépasserait %1</translation>
    </message>
    <message>
        <source>the picture library has no theme &quot;%1&quot;</source>
        <extracomment>%1 is a theme&apos;s name.</extracomment>
        <translation>la bibliothèque d&apos;images n&apos;a pas de thème « %1 »</translation>
    </message>
    <message>
        <source>the theme &quot;%1&quot; has %2 words that no level in this folder asks for yet, not %3</source>
        <extracomment>%1 is a theme&apos;s name, %2 and %3 numbers of words.</extracomment>
        <translation>le thème « %1 » a %2 mots qu&apos;aucun niveau de ce dossier ne demande encore, pas %3</translation>
    </message>
    <message>
        <source>%1; the pack would need levels %2 to %3</source>
        <extracomment>%1 says what is in the way, such as &quot;level 8 exists already&quot;; %2 and %3 are level numbers.</extracomment>
        <translation>%1 ; le pack aurait besoin des niveaux %2 à %3</translation>
    </message>
    <message>
        <source>Wrote picture levels %1 to %2 (%3) in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name.</extracomment>
        <translation>Niveaux d&apos;images %1 à %2 (%3) écrits dans GameData/Levels.</translation>
    </message>
    <message>
        <source>Wrote picture levels %1 to %2 (%3) in %4/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name, %4 the folder that holds GameData.</extracomment>
        <translation>Niveaux d&apos;images %1 à %2 (%3) écrits dans %4/GameData/Levels.</translation>
    </message>
    <message>
        <source>cannot make a folder in %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>impossible de créer un dossier dans %1</translation>
    </message>
    <message>
        <source>cannot copy %1</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>impossible de copier %1</translation>
    </message>
    <message>
        <source>cannot move level %1 into place: %2</source>
        <extracomment>%1 is a level&apos;s number, %2 the system&apos;s reason.</extracomment>
        <translation>impossible de mettre le niveau %1 en place : %2</translation>
    </message>
    <message>
        <source>add-pack takes one folder at most</source>
        <translation>add-pack prend au plus un dossier</translation>
    </message>
    <message>
        <source>there is no starter pack in %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>il n&apos;y a pas de pack de départ dans %1</translation>
    </message>
    <message>
        <source>The starter pack is there already; nothing was added.</source>
        <translation>Le pack de départ est déjà là ; rien n&apos;a été ajouté.</translation>
    </message>
    <message>
        <source>the pack would end past level %1</source>
        <translation>le pack finirait au-delà du niveau %1</translation>
    </message>
    <message>
        <source>%1; the pack would go in as levels %2 to %3</source>
        <extracomment>%1 says what is in the way, such as &quot;level 8 exists already&quot;; %2 and %3 are level numbers.</extracomment>
        <translation>%1 ; le pack irait dans les niveaux %2 à %3</translation>
    </message>
    <message>
        <source>Added the starter pack as levels %1 to %2.</source>
        <extracomment>%1 and %2 are level numbers.</extracomment>
        <translation>Pack de départ ajouté comme niveaux %1 à %2.</translation>
    </message>
    <message>
        <source>note: the level selector shows levels 1-%1; the levels after it are reached with &quot;Next Level&quot;.</source>
        <extracomment>%1 is a level number. &quot;Next Level&quot; is the game&apos;s button.</extracomment>
        <translation>remarque : le choix du niveau affiche les niveaux 1-%1 ; les niveaux suivants s&apos;atteignent avec « Niveau suivant ».</translation>
    </message>
    <message>
        <source>seed needs the data folder</source>
        <translation>seed demande le dossier de données</translation>
    </message>
    <message>
        <source>Added the starter pack to %1.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Pack de départ ajouté à %1.</translation>
    </message>
    <message>
        <source>%1 has its levels already; nothing was changed.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>%1 a déjà ses niveaux ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>library needs a subcommand: search</source>
        <translation>library demande une sous-commande : search</translation>
    </message>
    <message>
        <source>unknown library subcommand &apos;%1&apos;</source>
        <translation>sous-commande de library inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot read the picture library&apos;s index %1: %2</source>
        <extracomment>%1 is the index file, %2 the system&apos;s reason.</extracomment>
        <translation>impossible de lire l&apos;index de la bibliothèque d&apos;images %1 : %2</translation>
    </message>
    <message>
        <source>%1: line %2 is not an index line</source>
        <extracomment>%1 is the index file, %2 a line number.</extracomment>
        <translation>%1 : la ligne %2 n&apos;est pas une ligne d&apos;index</translation>
    </message>
    <message>
        <source>the picture library in %1 is empty</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>la bibliothèque d&apos;images dans %1 est vide</translation>
    </message>
    <message>
        <source>cannot make the stamp cache %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>impossible de créer le cache des tampons %1</translation>
    </message>
    <message>
        <source>cannot write the stamp cache %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>impossible d&apos;écrire le cache des tampons %1</translation>
    </message>
    <message>
        <source>the library has too few pictures to go with &quot;%1&quot;</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>la bibliothèque a trop peu d&apos;images pour aller avec « %1 »</translation>
    </message>
    <message>
        <source>an unexpected error stopped the command</source>
        <translation>une erreur inattendue a arrêté la commande</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>cannot copy %1 to %2</source>
        <extracomment>%1 and %2 are files.</extracomment>
        <translation>impossible de copier %1 vers %2</translation>
    </message>
    <message>
        <source>cannot make a folder in %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>impossible de créer un dossier dans %1 : %2</translation>
    </message>
    <message>
        <source>cannot move %1 into %2: %3</source>
        <extracomment>%1 is a file or folder, %2 a folder, %3 the system&apos;s reason.</extracomment>
        <translation>impossible de déplacer %1 dans %2 : %3</translation>
    </message>
    <message>
        <source>%1: %2 (the level still plays, without these meanings)</source>
        <extracomment>%1 is a level&apos;s glosses file, %2 what is wrong with it.</extracomment>
        <translation>%1 : %2 (le niveau reste jouable, sans ces traductions)</translation>
    </message>
    <message>
        <source>Usage: quillory-levels add-pack [DIR] [--pack PACKDIR]

Appends the starter pack&apos;s levels after the last level in DIR/GameData/Levels
(DIR is the current folder unless given), numbered on from there. Existing
levels, tokens, purchases and the wallpaper stay as they are. Levels that DIR
already has under the same number, from an older starter pack, are not added
again; when the whole pack is there, nothing is added. Such a level that has
no glosses.txt (its word&apos;s meanings in other languages) gets the pack&apos;s; no
other file of it is touched.

  --pack PACKDIR  the folder that holds the pack&apos;s GameData (default: the one
                  installed with the tool)
  --pictures copy|link  copy the pack&apos;s files (default), or hard-link them
                  where the file system allows: only for a game data tree
                  being built, whose files nobody opens

Exit status: 0 when the pack was added or was there already, 1 when it could
not be added, 2 on a usage error.
</source>
        <translation>Utilisation : quillory-levels add-pack [DIR] [--pack PACKDIR]

Ajoute les niveaux du pack de départ après le dernier niveau de
DIR/GameData/Levels (DIR est le dossier courant s&apos;il n&apos;est pas donné), en
continuant la numérotation. Les niveaux existants, les pièces, les achats et le
fond d&apos;écran restent tels quels. Les niveaux que DIR a déjà sous le même
numéro, venant d&apos;un ancien pack de départ, ne sont pas ajoutés de nouveau ;
quand tout le pack est déjà là, rien n&apos;est ajouté. Un tel niveau qui n&apos;a pas de
glosses.txt (les traductions de son mot dans d&apos;autres langues) reçoit celui du
pack ; aucun autre de ses fichiers n&apos;est modifié.

  --pack PACKDIR  le dossier qui contient le GameData du pack (par défaut :
                  celui installé avec l&apos;outil)
  --pictures copy|link  copie les fichiers du pack (par défaut), ou crée des
                  liens physiques si le système de fichiers le permet :
                  seulement pour une arborescence de données en construction,
                  dont personne n&apos;ouvre les fichiers

Code de sortie : 0 si le pack a été ajouté ou était déjà là, 1 s&apos;il n&apos;a pas pu
être ajouté, 2 en cas d&apos;erreur d&apos;utilisation.
</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>1 level that was there already got its glosses.</source>
        <translation>1 niveau déjà présent a reçu ses traductions.</translation>
    </message>
    <message>
        <source>%1 levels that were there already got their glosses.</source>
        <extracomment>%1 is a number of levels, more than one.</extracomment>
        <translation>%1 niveaux déjà présents ont reçu leurs traductions.</translation>
    </message>
    <message>
        <source>cannot read the picture library&apos;s glosses %1: %2</source>
        <extracomment>%1 is a file of the picture library, %2 the system&apos;s reason.</extracomment>
        <translation>impossible de lire les traductions de la bibliothèque d&apos;images %1 : %2</translation>
    </message>
    <message>
        <source>%1: line %2 is not UTF-8 text</source>
        <extracomment>%1 is a file, %2 a line number.
----------
%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1 : la ligne %2 n&apos;est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>%1: line %2 is not a word, a theme and a meaning separated by tabs</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1 : la ligne %2 n&apos;est pas un mot, un thème et une traduction séparés par des tabulations</translation>
    </message>
    <message>
        <source>%1: line %2: the picture library has no &quot;%3&quot; under the theme &quot;%4&quot;</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number, %3 a word, %4 a theme.</extracomment>
        <translation>%1 : ligne %2 : la bibliothèque d&apos;images n&apos;a pas de « %3 » dans le thème « %4 »</translation>
    </message>
    <message>
        <source>%1: line %2: the meaning is empty</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1 : ligne %2 : la traduction est vide</translation>
    </message>
    <message>
        <source>%1: line %2: the meaning or its spoken form is longer than %3 characters</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number, %3 a number.</extracomment>
        <translation>%1 : ligne %2 : la traduction ou sa forme parlée dépasse %3 caractères</translation>
    </message>
    <message>
        <source>%1: line %2: the meaning holds control characters</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1 : ligne %2 : la traduction contient des caractères de contrôle</translation>
    </message>
    <message>
        <source>%1: line %2: &quot;%3&quot; under &quot;%4&quot; has a meaning already</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number, %3 a word, %4 a theme.</extracomment>
        <translation>%1 : ligne %2 : « %3 » du thème « %4 » a déjà une traduction</translation>
    </message>
    <message>
        <source>%1 is not named by a language code, such as de.tsv or pt_BR.tsv</source>
        <extracomment>%1 is a file of the picture library; de.tsv and pt_BR.tsv are examples of names.</extracomment>
        <translation>le nom de %1 n&apos;est pas un code de langue, comme de.tsv ou pt_BR.tsv</translation>
    </message>
    <message>
        <source>cannot read the sentences %1: %2</source>
        <extracomment>%1 is a file, %2 the system&apos;s reason.</extracomment>
        <translation>impossible de lire les phrases %1 : %2</translation>
    </message>
    <message>
        <source>%1: line %2 is not a topic, the text before the blank, the right word, the text after it and the wrong words, separated by tabs</source>
        <extracomment>%1 is a file, %2 a line number.</extracomment>
        <translation>%1 : la ligne %2 n&apos;est pas un thème, le texte avant le trou, le bon mot, le texte après et les mauvais mots, séparés par des tabulations</translation>
    </message>
    <message>
        <source>Usage: quillory-levels new-spelling N --word WORD [--extra LETTERS] [--picture FILE] [--dir DIR]

Writes spelling level N into DIR/GameData/Levels/N: the picture shows WORD,
the sound button speaks it, and the player builds it from its letters,
shuffled as tiles with the extra letters among them.

  --word WORD      the word to spell: 3 to 10 letters a-z
  --extra LETTERS  up to 3 letters a-z that the word does not need
                   (default: none)
  --picture FILE   the word&apos;s picture, in any format the system can read;
                   it is stored as PNG (default: the picture library&apos;s
                   picture of WORD)
  --dir DIR        the folder that holds GameData (default: the current
                   folder); GameData/Levels is made when it is missing
  --library DIR    the picture library (default: the one installed with the tool)
  --pictures copy|link  copy the library&apos;s picture into the level (default),
                   or hard-link it where the file system allows: only for a
                   pack being built, whose files nobody opens

N is written as the game names level folders: 7, not 07. An existing level
is never overwritten. Nothing is left behind when a level is refused.

Exit status: 0 when the level was written, 1 when it was refused or could
not be written, 2 on a usage error.
</source>
        <translation>Utilisation : quillory-levels new-spelling N --word WORD [--extra LETTERS] [--picture FILE] [--dir DIR]

Écrit le niveau d&apos;épellation N dans DIR/GameData/Levels/N : l&apos;image montre
WORD, le bouton du son le prononce, et le joueur le forme avec ses lettres,
mélangées en étiquettes avec les lettres en plus.

  --word WORD      le mot à épeler : 3 à 10 lettres a-z
  --extra LETTERS  jusqu&apos;à 3 lettres a-z dont le mot n&apos;a pas besoin
                   (par défaut : aucune)
  --picture FILE   l&apos;image du mot, dans tout format que le système sait lire ;
                   elle est enregistrée en PNG (par défaut : l&apos;image de WORD
                   dans la bibliothèque d&apos;images)
  --dir DIR        le dossier qui contient GameData (par défaut : le dossier
                   courant) ; GameData/Levels est créé s&apos;il manque
  --library DIR    la bibliothèque d&apos;images (par défaut : celle installée avec l&apos;outil)
  --pictures copy|link  copie l&apos;image de la bibliothèque dans le niveau (par
                   défaut), ou crée un lien physique si le système de fichiers
                   le permet : seulement pour un pack en construction, dont
                   personne n&apos;ouvre les fichiers

N s&apos;écrit comme le jeu nomme les dossiers de niveau : 7, pas 07. Un niveau
existant n&apos;est jamais écrasé. Rien ne reste derrière quand un niveau est refusé.

Code de sortie : 0 si le niveau a été écrit, 1 s&apos;il a été refusé ou n&apos;a pas pu
être écrit, 2 en cas d&apos;erreur d&apos;utilisation.
</translation>
    </message>
    <message>
        <source>Usage: quillory-levels new-order N --sentence TEXT [--dir DIR]

Writes word-order level N into DIR/GameData/Levels/N: the sound button speaks
the sentence, and the player puts its words, shuffled as tiles, back in order.

  --sentence TEXT  3 to 8 words separated by single spaces, at most 60
                   characters; a capital letter and the final full stop or
                   question mark stay with their words
  --dir DIR        the folder that holds GameData (default: the current
                   folder); GameData/Levels is made when it is missing

The level file is written in Windows-1252 when the sentence fits it and in
UTF-8 otherwise. N is written as the game names level folders: 7, not 07.
An existing level is never overwritten.

Exit status: 0 when the level was written, 1 when it was refused or could
not be written, 2 on a usage error.
</source>
        <translation>Utilisation : quillory-levels new-order N --sentence TEXT [--dir DIR]

Écrit le niveau d&apos;ordre des mots N dans DIR/GameData/Levels/N : le bouton du
son prononce la phrase, et le joueur remet dans l&apos;ordre ses mots, mélangés en
étiquettes.

  --sentence TEXT  3 à 8 mots séparés par une seule espace, au plus 60
                   caractères ; une majuscule et le point final ou le point
                   d&apos;interrogation restent avec leurs mots
  --dir DIR        le dossier qui contient GameData (par défaut : le dossier
                   courant) ; GameData/Levels est créé s&apos;il manque

Le fichier du niveau est écrit en Windows-1252 si la phrase y tient, sinon en
UTF-8. N s&apos;écrit comme le jeu nomme les dossiers de niveau : 7, pas 07. Un
niveau existant n&apos;est jamais écrasé.

Code de sortie : 0 si le niveau a été écrit, 1 s&apos;il a été refusé ou n&apos;a pas pu
être écrit, 2 en cas d&apos;erreur d&apos;utilisation.
</translation>
    </message>
    <message>
        <source>Usage: quillory-levels new-choice N --word WORD [--answer K] [--picture FILE] [--dir DIR] [WORD1 WORD2 WORD3 WORD4]

Writes word-choice level N into DIR/GameData/Levels/N: the picture shows
WORD, and the player finds it among four written words; the sound button
speaks it once the player has chosen.

WORD1 ... WORD4 are the four words in order, WORD one of them. Without them
the tool takes three words from the picture library: words that look like
WORD first (cat: hat, car), of WORD&apos;s theme before others, never one that
sounds like it or that a child could take for its picture (kitten).

  --word WORD      the right word, at most 60 characters
  --answer K       the place of WORD among the four words, 1 to 4 (default:
                   where WORD stands among the words given, or a place
                   drawn at random)
  --picture FILE   the word&apos;s picture, in any format the system can read;
                   it is stored as PNG (default: the picture library&apos;s
                   picture of WORD)
  --seed S         the same S draws the same words and place every time
                   (default: the clock); only when the tool takes the words
  --dir DIR        the folder that holds GameData (default: the current
                   folder); GameData/Levels is made when it is missing
  --library DIR    the picture library (default: the one installed with the tool)
  --pictures copy|link  copy the library&apos;s picture into the level (default),
                   or hard-link it where the file system allows: only for a
                   pack being built, whose files nobody opens

N is written as the game names level folders: 7, not 07. An existing level
is never overwritten. Nothing is left behind when a level is refused.

Exit status: 0 when the level was written, 1 when it was refused or could
not be written, 2 on a usage error.
</source>
        <translation>Utilisation : quillory-levels new-choice N --word WORD [--answer K] [--picture FILE] [--dir DIR] [WORD1 WORD2 WORD3 WORD4]

Écrit le niveau de choix du mot N dans DIR/GameData/Levels/N : l&apos;image montre
WORD, et le joueur le trouve parmi quatre mots écrits ; le bouton du son le
prononce une fois que le joueur a choisi.

WORD1 ... WORD4 sont les quatre mots dans l&apos;ordre, WORD étant l&apos;un d&apos;eux. Sans
eux, l&apos;outil prend trois mots dans la bibliothèque d&apos;images : d&apos;abord des mots
qui ressemblent à WORD (cat : hat, car), ceux du thème de WORD avant les
autres, jamais un mot qui se prononce pareil ou qu&apos;un enfant pourrait voir
dans son image (kitten).

  --word WORD      le bon mot, au plus 60 caractères
  --answer K       la place de WORD parmi les quatre mots, de 1 à 4 (par
                   défaut : la place de WORD parmi les mots donnés, ou une
                   place tirée au hasard)
  --picture FILE   l&apos;image du mot, dans tout format que le système sait lire ;
                   elle est enregistrée en PNG (par défaut : l&apos;image de WORD
                   dans la bibliothèque d&apos;images)
  --seed S         le même S tire toujours les mêmes mots et la même place
                   (par défaut : l&apos;horloge) ; seulement quand l&apos;outil prend
                   les mots
  --dir DIR        le dossier qui contient GameData (par défaut : le dossier
                   courant) ; GameData/Levels est créé s&apos;il manque
  --library DIR    la bibliothèque d&apos;images (par défaut : celle installée avec l&apos;outil)
  --pictures copy|link  copie l&apos;image de la bibliothèque dans le niveau (par
                   défaut), ou crée un lien physique si le système de fichiers
                   le permet : seulement pour un pack en construction, dont
                   personne n&apos;ouvre les fichiers

N s&apos;écrit comme le jeu nomme les dossiers de niveau : 7, pas 07. Un niveau
existant n&apos;est jamais écrasé. Rien ne reste derrière quand un niveau est refusé.

Code de sortie : 0 si le niveau a été écrit, 1 s&apos;il a été refusé ou n&apos;a pas pu
être écrit, 2 en cas d&apos;erreur d&apos;utilisation.
</translation>
    </message>
    <message>
        <source>%1 needs the level number</source>
        <extracomment>%1 is a command such as &quot;new-spelling&quot;.</extracomment>
        <translation>%1 demande le numéro du niveau</translation>
    </message>
    <message>
        <source>%1 is for a picture from the library; it is not used with --picture</source>
        <extracomment>%1 is a command-line option such as &quot;--library&quot;.</extracomment>
        <translation>%1 sert pour une image de la bibliothèque ; il ne s&apos;utilise pas avec --picture</translation>
    </message>
    <message>
        <source>new-spelling takes the level number only</source>
        <translation>new-spelling ne prend que le numéro du niveau</translation>
    </message>
    <message>
        <source>Wrote spelling level %1 (&quot;%2&quot;) in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word.</extracomment>
        <translation>Niveau d&apos;épellation %1 (« %2 ») écrit dans GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>Wrote spelling level %1 (&quot;%2&quot;) in %3/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the folder that holds GameData.</extracomment>
        <translation>Niveau d&apos;épellation %1 (« %2 ») écrit dans %3/GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>new-order takes the level number only; give the sentence in quotes with --sentence</source>
        <translation>new-order ne prend que le numéro du niveau ; donnez la phrase entre guillemets avec --sentence</translation>
    </message>
    <message>
        <source>Wrote word-order level %1 in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number.</extracomment>
        <translation>Niveau d&apos;ordre des mots %1 écrit dans GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>Wrote word-order level %1 in %2/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 the folder that holds GameData.</extracomment>
        <translation>Niveau d&apos;ordre des mots %1 écrit dans %2/GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>new-choice needs the level number and four words, or the level number alone for words from the picture library; got %1 words</source>
        <extracomment>%1 is the number of words given.</extracomment>
        <translation>new-choice demande le numéro du niveau et quatre mots, ou seulement le numéro du niveau pour des mots de la bibliothèque d&apos;images ; %1 mots reçus</translation>
    </message>
    <message>
        <source>--seed is for words from the picture library; it is not used when the four words are given</source>
        <translation>--seed sert pour les mots de la bibliothèque d&apos;images ; il ne s&apos;utilise pas quand les quatre mots sont donnés</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the four words; write it among them, or say with --answer which word it is</source>
        <extracomment>%1 is the word given with --word.</extracomment>
        <translation>« %1 » n&apos;est pas l&apos;un des quatre mots ; ajoutez-le parmi eux, ou indiquez avec --answer de quel mot il s&apos;agit</translation>
    </message>
    <message>
        <source>the picture library does not know &quot;%1&quot;, so it cannot choose words to go with it; give the four words</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>la bibliothèque d&apos;images ne connaît pas « %1 » et ne peut donc pas choisir de mots pour aller avec ; donnez les quatre mots</translation>
    </message>
    <message>
        <source>the library has too few words to go with &quot;%1&quot;</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>la bibliothèque a trop peu de mots pour aller avec « %1 »</translation>
    </message>
    <message>
        <source>Wrote word-choice level %1 (&quot;%2&quot; among %3) in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the four words, quoted and joined by &quot;, &quot;.</extracomment>
        <translation>Niveau de choix du mot %1 (« %2 » parmi %3) écrit dans GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>Wrote word-choice level %1 (&quot;%2&quot; among %3) in %4/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the four words, quoted and joined by &quot;, &quot;, %4 the folder that holds GameData.</extracomment>
        <translation>Niveau de choix du mot %1 (« %2 » parmi %3) écrit dans %4/GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>%1 has %2 sentences of 3 to 8 words that no word-order level in this folder has yet, not %3</source>
        <extracomment>%1 is a file, %2 and %3 numbers of sentences.</extracomment>
        <translation>%1 a %2 phrases de 3 à 8 mots qu&apos;aucun niveau d&apos;ordre des mots de ce dossier n&apos;a encore, pas %3</translation>
    </message>
    <message>
        <source>the theme &quot;%1&quot; has %2 words of 3 to 8 letters a-z that no spelling level in this folder asks for yet, not %3</source>
        <extracomment>%1 is a theme&apos;s name, %2 and %3 numbers of words.</extracomment>
        <translation>le thème « %1 » a %2 mots de 3 à 8 lettres a-z qu&apos;aucun niveau d&apos;épellation de ce dossier ne demande encore, pas %3</translation>
    </message>
    <message>
        <source>the theme &quot;%1&quot; has %2 words of 3 to 8 letters a-z that no word-choice level in this folder asks for yet, not %3</source>
        <translation>le thème « %1 » a %2 mots de 3 à 8 lettres a-z qu&apos;aucun niveau de choix du mot de ce dossier ne demande encore, pas %3</translation>
    </message>
    <message>
        <source>%1 is not used for %2 levels</source>
        <extracomment>%1 is a command-line option, %2 a kind of level as --kind writes it: picture, spelling, choice or order.</extracomment>
        <translation>%1 ne s&apos;utilise pas pour les niveaux de type %2</translation>
    </message>
    <message>
        <source>--kind must be picture, spelling, choice or order, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; picture, spelling, choice and order are the values to write.</extracomment>
        <translation>--kind doit valoir picture, spelling, choice ou order, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Wrote word-order levels %1 to %2 in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers.</extracomment>
        <translation>Niveaux d&apos;ordre des mots %1 à %2 écrits dans GameData/Levels.</translation>
    </message>
    <message>
        <source>Wrote word-order levels %1 to %2 in %3/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the folder that holds GameData.</extracomment>
        <translation>Niveaux d&apos;ordre des mots %1 à %2 écrits dans %3/GameData/Levels.</translation>
    </message>
    <message>
        <source>Wrote spelling levels %1 to %2 (%3) in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name.</extracomment>
        <translation>Niveaux d&apos;épellation %1 à %2 (%3) écrits dans GameData/Levels.</translation>
    </message>
    <message>
        <source>Wrote spelling levels %1 to %2 (%3) in %4/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name, %4 the folder that holds GameData.</extracomment>
        <translation>Niveaux d&apos;épellation %1 à %2 (%3) écrits dans %4/GameData/Levels.</translation>
    </message>
    <message>
        <source>Wrote word-choice levels %1 to %2 (%3) in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name.</extracomment>
        <translation>Niveaux de choix du mot %1 à %2 (%3) écrits dans GameData/Levels.</translation>
    </message>
    <message>
        <source>Wrote word-choice levels %1 to %2 (%3) in %4/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name, %4 the folder that holds GameData.</extracomment>
        <translation>Niveaux de choix du mot %1 à %2 (%3) écrits dans %4/GameData/Levels.</translation>
    </message>
    <message>
        <source>Usage: quillory-levels COMMAND [ARGUMENTS]

Helps level authors write Quillory levels without counting columns by hand.

Commands:
  check [DIR]          list every level a player could not open or never solve
  new-picture N ...    write picture level N: a spoken word and fifteen pictures
  new-sentence N ...   write sentence level N: a sentence with a blank and eight words
  new-spelling N ...   write spelling level N: a word to build from its letters
  new-order N ...      write word-order level N: a sentence to put in order
  new-choice N ...     write word-choice level N: a picture and four words
  library search WORD  list the picture library&apos;s pictures of a word
  make-picture N ...   write picture level N from the picture library
  make-pack ...        write a run of levels of one kind from the library
  add-pack [DIR]       append the starter pack after the last level in DIR
  seed DIR             give a new data folder DIR the starter pack
  classroom-setup ...  set up a classroom&apos;s server: a login for each computer

DIR is the folder that holds GameData, the folder the game is started in; it
is the current folder unless given. Run &apos;quillory-levels COMMAND --help&apos; for
the arguments of a command.
</source>
        <translation>Utilisation : quillory-levels COMMANDE [ARGUMENTS]

Aide les auteurs de niveaux à écrire des niveaux Quillory sans compter les
colonnes à la main.

Commandes :
  check [DIR]          liste chaque niveau qu&apos;un joueur ne pourrait pas ouvrir ou jamais réussir
  new-picture N ...    écrit le niveau d&apos;images N : un mot prononcé et quinze images
  new-sentence N ...   écrit le niveau de phrase N : une phrase à trou et huit mots
  new-spelling N ...   écrit le niveau d&apos;épellation N : un mot à former avec ses lettres
  new-order N ...      écrit le niveau d&apos;ordre des mots N : une phrase à remettre en ordre
  new-choice N ...     écrit le niveau de choix du mot N : une image et quatre mots
  library search WORD  liste les images d&apos;un mot dans la bibliothèque d&apos;images
  make-picture N ...   écrit le niveau d&apos;images N depuis la bibliothèque d&apos;images
  make-pack ...        écrit une série de niveaux d&apos;un même type depuis la bibliothèque
  add-pack [DIR]       ajoute le pack de départ après le dernier niveau de DIR
  seed DIR             donne le pack de départ à un nouveau dossier de données DIR
  classroom-setup ...  configure le serveur d&apos;une classe : un identifiant par ordinateur

DIR est le dossier qui contient GameData, celui dans lequel le jeu est lancé ;
c&apos;est le dossier courant s&apos;il n&apos;est pas donné. Lancez
&apos;quillory-levels COMMANDE --help&apos; pour les arguments d&apos;une commande.
</translation>
    </message>
    <message>
        <source>Usage: quillory-levels make-pack --theme THEME --from N --count K [--distractors same|near|far] [--seed S] [--dir DIR]
       quillory-levels make-pack --kind spelling|choice --theme THEME --from N --count K [--seed S] [--dir DIR]
       quillory-levels make-pack --kind order --sentences FILE --from N --count K [--dir DIR]

Writes picture levels N, N+1, ... N+K-1, one for each of K words of THEME that
no picture level in DIR asks for yet, the words young learners meet first
coming first. Without --distractors the other pictures follow the word&apos;s
grade: far apart for the first words, near themes for common ones, the same
theme for rarer ones.

With --kind spelling or choice it writes spelling or word-choice levels of K
words of THEME, 3 to 8 letters a-z, that no level of that kind in DIR asks
for yet: words that DIR&apos;s picture levels teach first, then the first words,
the shortest first. A spelling word of 4 or 5 letters gets one extra letter,
a longer word two; a word-choice level shows its word among three that look
like it or share its theme.

With --kind order it writes word-order levels of K sentences of FILE that no
word-order level in DIR has yet, the fewest words first. FILE is in the
format of the starter pack&apos;s sentences.tsv: a topic, the text before the
blank, the right word, the text after it and the wrong words, separated by
tabs; a line gives its sentence with the blank filled when that is one
sentence of 3 to 8 words.

  --kind KIND    picture (default), spelling, choice or order
  --sentences FILE  the sentences of word-order levels
  --seed S       the same S gives the same levels every time (default: the clock)
  --dir DIR      the folder that holds GameData (default: the current folder)
  --library DIR  the picture library (default: the one installed with the tool)
  --source emoji|any   pictures from the emoji only (default) or the stamps too
  --pictures copy|link copy the library&apos;s pictures into the levels (default),
                 or hard-link them where the file system allows: only for a
                 pack being built, whose files nobody opens

Themes: animals, food, fruit and vegetables, clothes, home, school, transport,
weather and nature, body, jobs, sport and play, music, colours and shapes,
numbers, feelings, family, places.

Exit status: 0 when every level was written, 1 when a level was refused or
could not be written, 2 on a usage error.
</source>
        <translation>Utilisation : quillory-levels make-pack --theme THEME --from N --count K [--distractors same|near|far] [--seed S] [--dir DIR]
              quillory-levels make-pack --kind spelling|choice --theme THEME --from N --count K [--seed S] [--dir DIR]
              quillory-levels make-pack --kind order --sentences FILE --from N --count K [--dir DIR]

Écrit les niveaux d&apos;images N, N+1, ... N+K-1, un pour chacun de K mots de THEME
qu&apos;aucun niveau d&apos;images de DIR ne demande encore, les mots que les jeunes
apprenants rencontrent en premier venant d&apos;abord. Sans --distractors, les autres
images suivent le niveau du mot : thèmes éloignés pour les premiers mots,
thèmes proches pour les mots courants, même thème pour les plus rares.

Avec --kind spelling ou choice, écrit des niveaux d&apos;épellation ou de choix du
mot pour K mots de THEME, de 3 à 8 lettres a-z, qu&apos;aucun niveau de ce type de
DIR ne demande encore : d&apos;abord les mots qu&apos;enseignent les niveaux d&apos;images de
DIR, puis les premiers mots, les plus courts d&apos;abord. Un mot à épeler de 4 ou
5 lettres reçoit une lettre en plus, un mot plus long deux ; un niveau de
choix du mot montre son mot parmi trois qui lui ressemblent ou partagent son
thème.

Avec --kind order, écrit des niveaux d&apos;ordre des mots pour K phrases de FILE
qu&apos;aucun niveau d&apos;ordre des mots de DIR n&apos;a encore, celles qui ont le moins de
mots d&apos;abord. FILE est au format du sentences.tsv du pack de départ : un
thème, le texte avant le trou, le bon mot, le texte après et les mauvais mots,
séparés par des tabulations ; une ligne donne sa phrase avec le trou rempli
quand cela fait une seule phrase de 3 à 8 mots.

  --kind KIND    picture (par défaut), spelling, choice ou order
  --sentences FILE  les phrases des niveaux d&apos;ordre des mots
  --seed S       le même S donne toujours les mêmes niveaux (par défaut : l&apos;horloge)
  --dir DIR      le dossier qui contient GameData (par défaut : le dossier courant)
  --library DIR  la bibliothèque d&apos;images (par défaut : celle installée avec l&apos;outil)
  --source emoji|any   images des emoji seulement (par défaut) ou aussi des tampons
  --pictures copy|link copie les images de la bibliothèque dans les niveaux (par
                 défaut), ou crée des liens physiques si le système de fichiers
                 le permet : seulement pour un pack en construction, dont
                 personne n&apos;ouvre les fichiers

Thèmes : animals, food, fruit and vegetables, clothes, home, school, transport,
weather and nature, body, jobs, sport and play, music, colours and shapes,
numbers, feelings, family, places.

Code de sortie : 0 si tous les niveaux ont été écrits, 1 si un niveau a été
refusé ou n&apos;a pas pu être écrit, 2 en cas d&apos;erreur d&apos;utilisation.
</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillory!</source>
        <translation>Quillory !</translation>
    </message>
    <message>
        <source>Quillory - have fun with words</source>
        <translation>Quillory - joue avec les mots</translation>
    </message>
    <message>
        <source>Says the title</source>
        <translation>Lit le titre</translation>
    </message>
    <message>
        <source>Token Shop</source>
        <translation>Boutique</translation>
    </message>
    <message>
        <source>Level Selector</source>
        <translation>Choix du niveau</translation>
    </message>
    <message>
        <source>Exit Game</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Token Show</source>
        <translation>Boutique</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Practise my mistakes</source>
        <translation>Revoir mes erreurs</translation>
    </message>
    <message>
        <source>Plays again the levels whose first answer was wrong</source>
        <translation>Rejoue les niveaux où la première réponse était fausse</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Says the word or the sentence again (S)</source>
        <translation>Répète le mot ou la phrase (S)</translation>
    </message>
    <message>
        <source>Try Again!</source>
        <translation>Réessaie !</translation>
    </message>
    <message>
        <source>Next Level</source>
        <translation>Niveau suivant</translation>
    </message>
    <message>
        <source>Return Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Picture 1</source>
        <translation>Image 1</translation>
    </message>
    <message>
        <source>Picture 2</source>
        <translation>Image 2</translation>
    </message>
    <message>
        <source>Picture 3</source>
        <translation>Image 3</translation>
    </message>
    <message>
        <source>Picture 4</source>
        <translation>Image 4</translation>
    </message>
    <message>
        <source>Picture 5</source>
        <translation>Image 5</translation>
    </message>
    <message>
        <source>Picture 6</source>
        <translation>Image 6</translation>
    </message>
    <message>
        <source>Picture 7</source>
        <translation>Image 7</translation>
    </message>
    <message>
        <source>Picture 8</source>
        <translation>Image 8</translation>
    </message>
    <message>
        <source>Picture 9</source>
        <translation>Image 9</translation>
    </message>
    <message>
        <source>Picture 10</source>
        <translation>Image 10</translation>
    </message>
    <message>
        <source>Picture 11</source>
        <translation>Image 11</translation>
    </message>
    <message>
        <source>Picture 12</source>
        <translation>Image 12</translation>
    </message>
    <message>
        <source>Picture 13</source>
        <translation>Image 13</translation>
    </message>
    <message>
        <source>Picture 14</source>
        <translation>Image 14</translation>
    </message>
    <message>
        <source>Picture 15</source>
        <translation>Image 15</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Phrase</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Tokens</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>Says how many tokens you have</source>
        <translation>Dit combien de pièces tu as</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Jeux</translation>
    </message>
    <message>
        <source>Wallpapers</source>
        <translation>Décors</translation>
    </message>
    <message>
        <source>Cute Cat</source>
        <translation>Chat mignon</translation>
    </message>
    <message>
        <source>5 Tokens</source>
        <translation>5 pièces</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Acheter</translation>
    </message>
    <message>
        <source>Mystical Forest</source>
        <translation>Forêt magique</translation>
    </message>
    <message>
        <source>10 Tokens</source>
        <translation>10 pièces</translation>
    </message>
    <message>
        <source>Magic Castle</source>
        <translation>Château</translation>
    </message>
    <message>
        <source>15 Tokens</source>
        <translation>15 pièces</translation>
    </message>
    <message>
        <source>Coming Soon!</source>
        <translation>Bientôt !</translation>
    </message>
    <message>
        <source>25 Tokens</source>
        <translation>25 pièces</translation>
    </message>
    <message>
        <source>Rent</source>
        <translation>Louer</translation>
    </message>
    <message>
        <source>35 Tokens</source>
        <translation>35 pièces</translation>
    </message>
    <message>
        <source>40 Tokens</source>
        <translation>40 pièces</translation>
    </message>
    <message>
        <source>50 Tokens</source>
        <translation>50 pièces</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Opens or closes the menu (F10)</source>
        <translation>Ouvre ou ferme le menu (F10)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Reload levels</source>
        <translation>Recharger les niveaux</translation>
    </message>
    <message>
        <source>Grown-ups</source>
        <translation>Adultes</translation>
    </message>
    <message>
        <source>Opens the grown-ups&apos; page</source>
        <translation>Ouvre l&apos;espace adultes</translation>
    </message>
    <message>
        <source>Change player</source>
        <translation>Changer de joueur</translation>
    </message>
    <message>
        <source>Goes back to &quot;Who is playing?&quot;</source>
        <translation>Revient à « Qui joue ? »</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Bienvenue !</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Who is playing?</source>
        <translation>Qui joue ?</translation>
    </message>
    <message>
        <source>Select a Level!</source>
        <translation>Choisis un niveau !</translation>
    </message>
    <message>
        <source>Select the right Image!</source>
        <translation>Trouve la bonne image !</translation>
    </message>
    <message>
        <source>Complete the proposition</source>
        <translation>Complète la phrase</translation>
    </message>
    <message>
        <source>Loading the pictures...</source>
        <translation>Chargement des images…</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Bravo !</translation>
    </message>
    <message>
        <source>Blank, empty</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>In the blank</source>
        <translation>Dans le trou</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Son activé</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Son coupé</translation>
    </message>
    <message>
        <source>No sound: the sound output cannot be opened</source>
        <translation>Pas de son : la sortie audio ne s&apos;ouvre pas</translation>
    </message>
    <message>
        <source>Turns the sound off</source>
        <translation>Coupe le son</translation>
    </message>
    <message>
        <source>Turns the sound on</source>
        <translation>Active le son</translation>
    </message>
    <message>
        <source>Tries to play sound again</source>
        <translation>Essaie de relancer le son</translation>
    </message>
    <message>
        <source>%1 Tokens</source>
        <translation>%1 pièces</translation>
    </message>
    <message>
        <source>Blank: %1</source>
        <translation>Trou : %1</translation>
    </message>
    <message>
        <source>You have %1</source>
        <translation>Tu as %1</translation>
    </message>
    <message>
        <source>Word: %1</source>
        <extracomment>Shown where the sound is off, before the word the picture level asks for</extracomment>
        <translation>Mot : %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A shop item&apos;s name and its price in tokens</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, bought</source>
        <translation>%1, déjà à toi</translation>
    </message>
    <message>
        <source>Spell the word!</source>
        <translation>Écris le mot !</translation>
    </message>
    <message>
        <source>Put the words in order!</source>
        <translation>Mets les mots en ordre !</translation>
    </message>
    <message>
        <source>Which word is it?</source>
        <translation>Quel est le mot ?</translation>
    </message>
    <message>
        <source>Says the word again</source>
        <translation>Répète le mot</translation>
    </message>
    <message>
        <source>Says the word once a word is chosen (S)</source>
        <translation>Dit le mot une fois un mot choisi (S)</translation>
    </message>
    <message>
        <source>Slot %1: %2</source>
        <extracomment>The screen reader&apos;s name of a slot; %1 is its number, %2 the letter or word in it</extracomment>
        <translation>Case %1 : %2</translation>
    </message>
    <message>
        <source>Slot %1, empty</source>
        <extracomment>The screen reader&apos;s name of an empty slot; %1 is its number</extracomment>
        <translation>Case %1, vide</translation>
    </message>
    <message>
        <source>Sends it back</source>
        <extracomment>What a click on a filled slot does to the letter or word in it</extracomment>
        <translation>Renvoie l&apos;étiquette</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <extracomment>The screen reader&apos;s name of a letter tile; %1 is its letter</extracomment>
        <translation>Lettre %1</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
</context>
<context>
    <name>NewLevel</name>
    <message>
        <source>%1 is longer than %2 characters</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;; %2 is a number.</extracomment>
        <translation>%1 dépasse %2 caractères</translation>
    </message>
    <message>
        <source>%1 holds a line break</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1 contient un saut de ligne</translation>
    </message>
    <message>
        <source>the type</source>
        <translation>le type</translation>
    </message>
    <message>
        <source>the answer</source>
        <translation>la réponse</translation>
    </message>
    <message>
        <source>the word</source>
        <translation>le mot</translation>
    </message>
    <message>
        <source>the sound text</source>
        <translation>le texte à dire</translation>
    </message>
    <message>
        <source>the text before the blank</source>
        <translation>le texte avant le trou</translation>
    </message>
    <message>
        <source>the text after the blank</source>
        <translation>le texte après le trou</translation>
    </message>
    <message>
        <source>a word option</source>
        <translation>un mot proposé</translation>
    </message>
    <message>
        <source>the level number must be a whole number from 1 up, written without leading zeros (the game only finds folders named like that)</source>
        <translation>le numéro de niveau doit être un nombre entier à partir de 1, écrit sans zéros au début (le jeu ne trouve que les dossiers nommés ainsi)</translation>
    </message>
    <message>
        <source>the level number is too large; levels go up to %1</source>
        <translation>le numéro de niveau est trop grand ; les niveaux vont jusqu&apos;à %1</translation>
    </message>
    <message>
        <source>the answer must be a number from 1 to %1</source>
        <translation>la réponse doit être un nombre de 1 à %1</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1 est vide</translation>
    </message>
    <message>
        <source>level %1 exists already (%2); choose another number or move the old level away first</source>
        <extracomment>%1 is the level&apos;s number, %2 its folder.</extracomment>
        <translation>le niveau %1 existe déjà (%2) ; choisissez un autre numéro ou déplacez d&apos;abord l&apos;ancien niveau</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) cannot be opened: %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the system&apos;s reason.</extracomment>
        <translation>l&apos;image %1 (&apos;%2&apos;) ne peut pas être ouverte : %3</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) cannot be read as a picture: %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the reason.</extracomment>
        <translation>l&apos;image %1 (&apos;%2&apos;) ne peut pas être lue comme image : %3</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) could not be stored as %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the file it was to become.</extracomment>
        <translation>l&apos;image %1 (&apos;%2&apos;) n&apos;a pas pu être enregistrée sous %3</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) is not one the game can show: %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the reason.</extracomment>
        <translation>l&apos;image %1 (&apos;%2&apos;) ne peut pas être affichée par le jeu : %3</translation>
    </message>
    <message>
        <source>cannot make a folder in %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>impossible de créer un dossier dans %1 : %2</translation>
    </message>
    <message>
        <source>cannot move the new level into %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>impossible de déplacer le nouveau niveau dans %1 : %2</translation>
    </message>
    <message>
        <source>cannot write datelevel.txt: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>impossible d&apos;écrire datelevel.txt : %1</translation>
    </message>
    <message>
        <source>%1 holds a line break; each value must stay on its one line</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1 contient un saut de ligne ; chaque valeur doit tenir sur sa propre ligne</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1 n&apos;est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>%1 is %2 characters long; a level file keeps at most %3</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;; %2 and %3 are numbers.</extracomment>
        <translation>%1 fait %2 caractères ; un fichier de niveau en accepte au plus %3</translation>
    </message>
    <message>
        <source>word %1</source>
        <extracomment>Names one of the eight word options of a sentence level; %1 is its number.
----------
Names one of the four words of a choosing level; %1 is its number.</extracomment>
        <translation>mot %1</translation>
    </message>
    <message>
        <source>the extra letters</source>
        <translation>les lettres en plus</translation>
    </message>
    <message>
        <source>the sentence</source>
        <translation>la phrase</translation>
    </message>
    <message>
        <source>words %1 and %2 are both &quot;%3&quot;; the four words must differ</source>
        <extracomment>%1 and %2 are the numbers of two of the four words, %3 the word.</extracomment>
        <translation>les mots %1 et %2 sont tous deux « %3 » ; les quatre mots doivent être différents</translation>
    </message>
    <message>
        <source>the level needs its word&apos;s picture</source>
        <translation>le niveau a besoin de l&apos;image de son mot</translation>
    </message>
</context>
<context>
    <name>OrderPage</name>
    <message>
        <source>Se&amp;ntence, as the child will build it:</source>
        <translation>&amp;Phrase, telle que l&apos;enfant la construira :</translation>
    </message>
    <message>
        <source>Sentence to put in order</source>
        <translation>Phrase à remettre en ordre</translation>
    </message>
    <message>
        <source>The cat sits on the mat.</source>
        <extracomment>An example sentence of the reader&apos;s language, as a child would put it in order.</extracomment>
        <translation>Le chat est assis sur le tapis.</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>É&amp;couter</translation>
    </message>
    <message>
        <source>3 to 8 words with one space between them. The capital letter and the full stop or question mark stay with their words; the child puts the words in order from shuffled tiles.</source>
        <translation>3 à 8 mots séparés par une espace. La majuscule et le point ou le point d&apos;interrogation restent avec leurs mots ; l&apos;enfant remet les mots en ordre à partir d&apos;étiquettes mélangées.</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>&amp;Enregistrer le niveau</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>Level %1</source>
        <extracomment>A level button in the level selector; %1 is the level&apos;s number.</extracomment>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>&lt;&lt; %1 &gt;&gt;</source>
        <extracomment>The level selector&apos;s page number between its arrows.</extracomment>
        <translation>&lt;&lt; %1 &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>PictureCell</name>
    <message>
        <source>Drop a picture here, or choose one from the library</source>
        <translation>Déposez une image ici ou choisissez-en une dans la bibliothèque</translation>
    </message>
    <message>
        <source>Cell %1, empty, the right picture</source>
        <translation>Case %1, vide, la bonne image</translation>
    </message>
    <message>
        <source>Cell %1, empty</source>
        <translation>Case %1, vide</translation>
    </message>
    <message>
        <source>Cell %1, %2, the right picture</source>
        <extracomment>%2 is the picture&apos;s file name without its extension.</extracomment>
        <translation>Case %1, %2, la bonne image</translation>
    </message>
    <message>
        <source>Cell %1, %2</source>
        <extracomment>%2 is the picture&apos;s file name without its extension.</extracomment>
        <translation>Case %1, %2</translation>
    </message>
</context>
<context>
    <name>PictureLibrary</name>
    <message>
        <source>Type the word first: the other pictures are chosen to go with it.</source>
        <translation>Saisissez d&apos;abord le mot : les autres images sont choisies en fonction de lui.</translation>
    </message>
    <message>
        <source>The picture library has no picture of &quot;%1&quot;; choose a theme for the other pictures.</source>
        <translation>La bibliothèque d&apos;images n&apos;a pas d&apos;image pour « %1 » ; choisissez un thème pour les autres images.</translation>
    </message>
    <message>
        <source>The picture library has no theme &quot;%1&quot;.</source>
        <translation>La bibliothèque d&apos;images n&apos;a pas de thème « %1 ».</translation>
    </message>
    <message>
        <source>The picture library has too few pictures to go with &quot;%1&quot;.</source>
        <translation>La bibliothèque d&apos;images a trop peu d&apos;images pour aller avec « %1 ».</translation>
    </message>
    <message>
        <source>The picture library has too few words to go with &quot;%1&quot;.</source>
        <translation>La bibliothèque d&apos;images a trop peu de mots pour aller avec « %1 ».</translation>
    </message>
</context>
<context>
    <name>PicturePage</name>
    <message>
        <source>&amp;Word:</source>
        <translation>&amp;Mot :</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>the word the game says</source>
        <translation>le mot que dit le jeu</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>É&amp;couter</translation>
    </message>
    <message>
        <source>Drop pictures on the cells or drag one cell onto another. Keys: arrows move, Ctrl+arrow carries the picture, Space marks the right picture, Delete empties a cell.</source>
        <translation>Déposez des images sur les cases ou faites glisser une case sur une autre. Touches : les flèches déplacent, Ctrl+flèche déplace l&apos;image, Espace marque la bonne image, Suppr vide une case.</translation>
    </message>
    <message>
        <source>Open pictures</source>
        <translation>Ouvrir des images</translation>
    </message>
    <message>
        <source>&amp;Open pictures…</source>
        <translation>&amp;Ouvrir des images…</translation>
    </message>
    <message>
        <source>Mark as right</source>
        <translation>Marquer comme bonne</translation>
    </message>
    <message>
        <source>&amp;Mark as right</source>
        <translation>&amp;Marquer comme bonne</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>Vider la case</translation>
    </message>
    <message>
        <source>Empty &amp;cell</source>
        <translation>&amp;Vider la case</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>&amp;Enregistrer le niveau</translation>
    </message>
    <message>
        <source>Picture library</source>
        <translation>Bibliothèque d&apos;images</translation>
    </message>
    <message>
        <source>Search the picture library</source>
        <translation>Chercher dans la bibliothèque d&apos;images</translation>
    </message>
    <message>
        <source>Search by word, then press Enter</source>
        <translation>Cherchez par mot, puis appuyez sur Entrée</translation>
    </message>
    <message>
        <source>Pictures found</source>
        <translation>Images trouvées</translation>
    </message>
    <message>
        <source>Enter puts the picture into the chosen cell</source>
        <translation>Entrée place l&apos;image dans la case choisie</translation>
    </message>
    <message>
        <source>Fill the rest from the library</source>
        <translation>Remplir le reste depuis la bibliothèque</translation>
    </message>
    <message>
        <source>Fill the &amp;rest from the library</source>
        <translation>&amp;Remplir le reste depuis la bibliothèque</translation>
    </message>
    <message>
        <source>%1 was left out: there is no empty cell for it.</source>
        <translation>%1 a été laissé de côté : il n&apos;y a pas de case vide pour lui.</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>La bibliothèque d&apos;images n&apos;est pas installée.</translation>
    </message>
    <message>
        <source>Type a word to search for.</source>
        <translation>Saisissez un mot à chercher.</translation>
    </message>
    <message>
        <source>No picture of &quot;%1&quot; in the library.</source>
        <translation>Aucune image pour « %1 » dans la bibliothèque.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A library picture&apos;s tip: %1 is its word, %2 its theme.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>1 picture: Enter or a drag puts one into a cell.</source>
        <translation>1 image : Entrée ou un glisser-déposer la place dans une case.</translation>
    </message>
    <message>
        <source>%1 pictures: Enter or a drag puts one into a cell.</source>
        <translation>%1 images : Entrée ou un glisser-déposer en place une dans une case.</translation>
    </message>
    <message>
        <source>Meaning in %1:</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>Traduction en %1 :</translation>
    </message>
    <message>
        <source>Meaning in %1</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>Traduction en %1</translation>
    </message>
    <message>
        <source>What the word means in %1. The game shows and says it after a right answer; leave it empty for none.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>La traduction du mot en %1. Le jeu l&apos;affiche et le dit après une bonne réponse ; laissez vide pour ne rien afficher.</translation>
    </message>
    <message>
        <source>the word in %1</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>le mot en %1</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>The picture is too large (%1 x %2 pixels)</source>
        <extracomment>%1 x %2 are the picture&apos;s width and height in pixels.</extracomment>
        <translation>L&apos;image est trop grande (%1 x %2 pixels)</translation>
    </message>
    <message>
        <source>The file is not a PNG picture</source>
        <translation>Le fichier n&apos;est pas une image PNG</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Unable to read image data</source>
        <translation>Impossible de lire les données de l&apos;image</translation>
    </message>
</context>
<context>
    <name>PlayerLanguage</name>
    <message>
        <source>The language chosen in %1 cannot be read, so the computer&apos;s language is used. Choosing it again on the grown-ups&apos; page saves it anew.</source>
        <translation>La langue choisie dans %1 est illisible : la langue de l&apos;ordinateur est utilisée. Choisissez-la de nouveau dans l&apos;espace adultes pour l&apos;enregistrer.</translation>
    </message>
    <message>
        <source>The language the game speaks in, chosen in %1, cannot be read, so the game speaks English only. Choosing it again on the grown-ups&apos; page saves it anew.</source>
        <translation>La langue dans laquelle le jeu parle, choisie dans %1, est illisible : le jeu parle donc seulement anglais. Choisissez-la de nouveau dans l&apos;espace adultes pour l&apos;enregistrer.</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player %1</source>
        <extracomment>A player without a name; %1 is the player&apos;s number.</extracomment>
        <translation>Joueur %1</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Renumbering the levels&apos; answers</source>
        <translation>Renumérotation des réponses des niveaux</translation>
    </message>
    <message>
        <source>Reading the levels&apos; answers</source>
        <translation>Lecture des réponses des niveaux</translation>
    </message>
    <message>
        <source>Reading the practice schedule</source>
        <translation>Lecture du programme de révision</translation>
    </message>
    <message>
        <source>Removing a deleted level from the practice</source>
        <translation>Retrait d&apos;un niveau supprimé de la révision</translation>
    </message>
    <message>
        <source>Putting back the practice schedule</source>
        <translation>Rétablissement du programme de révision</translation>
    </message>
    <message>
        <source>Connecting to the classroom&apos;s server</source>
        <translation>Connexion au serveur de la classe</translation>
    </message>
    <message>
        <source>stopped</source>
        <extracomment>Why a connection to the classroom&apos;s server failed: the game was stopping.</extracomment>
        <translation>arrêt en cours</translation>
    </message>
    <message>
        <source>Setting up the classroom&apos;s server</source>
        <translation>Configuration du serveur de la classe</translation>
    </message>
    <message>
        <source>the random number source could not be started</source>
        <translation>la source de nombres aléatoires n&apos;a pas pu être démarrée</translation>
    </message>
    <message>
        <source>a classroom&apos;s server is a PostgreSQL server</source>
        <translation>le serveur de la classe doit être un serveur PostgreSQL</translation>
    </message>
    <message>
        <source>the role names&apos; prefix may hold only a-z, 0-9 and _</source>
        <translation>le préfixe des noms de rôles ne peut contenir que a-z, 0-9 et _</translation>
    </message>
    <message>
        <source>Recording the schema version</source>
        <translation>Enregistrement de la version du schéma</translation>
    </message>
    <message>
        <source>Reading the answers to migrate</source>
        <translation>Lecture des réponses à migrer</translation>
    </message>
    <message>
        <source>Migrating the answers</source>
        <translation>Migration des réponses</translation>
    </message>
    <message>
        <source>Creating the tables</source>
        <translation>Création des tables</translation>
    </message>
    <message>
        <source>Giving the answers this seat&apos;s identifier</source>
        <translation>Attribution de l&apos;identifiant de ce poste aux réponses</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An error of the answers database: %1 is what was being done, %2 what went wrong.</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>unknown database error</source>
        <translation>erreur inconnue de la base de données</translation>
    </message>
    <message>
        <source>Starting a transaction</source>
        <translation>Début d&apos;une transaction</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Opening the answers database</source>
        <translation>Ouverture de la base des réponses</translation>
    </message>
    <message>
        <source>Reading the schema version</source>
        <translation>Lecture de la version du schéma</translation>
    </message>
    <message>
        <source>it was made by a newer version of the game (schema %1)</source>
        <extracomment>%1 is a number.</extracomment>
        <translation>elle a été créée par une version plus récente du jeu (schéma %1)</translation>
    </message>
    <message>
        <source>Saving an answer</source>
        <translation>Enregistrement d&apos;une réponse</translation>
    </message>
    <message>
        <source>Recording this computer&apos;s name</source>
        <translation>Enregistrement du nom de cet ordinateur</translation>
    </message>
    <message>
        <source>Reading this computer&apos;s name</source>
        <translation>Lecture du nom de cet ordinateur</translation>
    </message>
    <message>
        <source>Reading the classroom&apos;s server&apos;s rules</source>
        <translation>Lecture des règles du serveur de la classe</translation>
    </message>
    <message>
        <source>The CSV file could not be written (%1)</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Le fichier CSV n&apos;a pas pu être écrit (%1)</translation>
    </message>
    <message>
        <source>Reading the figures</source>
        <translation>Lecture des statistiques</translation>
    </message>
    <message>
        <source>Reading the practice levels</source>
        <translation>Lecture des niveaux à réviser</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A computer in the figures: %1 is its name, %2 the start of its identifier.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Reading the players</source>
        <translation>Lecture des joueurs</translation>
    </message>
    <message>
        <source>Reading the answers to send</source>
        <translation>Lecture des réponses à envoyer</translation>
    </message>
    <message>
        <source>Reading the answers</source>
        <translation>Lecture des réponses</translation>
    </message>
    <message>
        <source>This computer&apos;s seat identifier could not be kept in %1 (%2). Its answers are recorded under a new identifier each time the game starts.</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>L&apos;identifiant de poste de cet ordinateur n&apos;a pas pu être conservé dans %1 (%2). Ses réponses sont enregistrées sous un nouvel identifiant à chaque démarrage du jeu.</translation>
    </message>
    <message>
        <source>This computer&apos;s seat identifier in %1 cannot be read (%2). A new one is made: the answers recorded before stay in the answers database but no longer show as this computer&apos;s.</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>L&apos;identifiant de poste de cet ordinateur dans %1 est illisible (%2). Un nouveau est créé : les réponses déjà enregistrées restent dans la base des réponses, mais n&apos;apparaissent plus comme celles de cet ordinateur.</translation>
    </message>
    <message>
        <source>This computer&apos;s seat identifier in %1 is damaged. A new one is made: the answers recorded before stay in the answers database but no longer show as this computer&apos;s.</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>L&apos;identifiant de poste de cet ordinateur dans %1 est endommagé. Un nouveau est créé : les réponses déjà enregistrées restent dans la base des réponses, mais n&apos;apparaissent plus comme celles de cet ordinateur.</translation>
    </message>
    <message>
        <source>Marking answers sent</source>
        <translation>Marquage des réponses envoyées</translation>
    </message>
    <message>
        <source>The answers could not be saved (%1). The game goes on, and the answers are kept to be saved as soon as that works again.</source>
        <extracomment>%1 is the error message.</extracomment>
        <translation>Les réponses n&apos;ont pas pu être enregistrées (%1). Le jeu continue, et les réponses seront enregistrées dès que possible.</translation>
    </message>
    <message>
        <source>the file cannot be found</source>
        <translation>le fichier est introuvable</translation>
    </message>
    <message>
        <source>The answers database %1 was removed while the game was running. A new one has been started.</source>
        <extracomment>%1 is the database file&apos;s path.</extracomment>
        <translation>La base des réponses %1 a été supprimée pendant le jeu. Une nouvelle a été créée.</translation>
    </message>
    <message>
        <source>Reading the classroom&apos;s answers</source>
        <translation>Lecture des réponses de la classe</translation>
    </message>
    <message>
        <source>no classroom server is set up</source>
        <translation>aucun serveur de classe n&apos;est configuré</translation>
    </message>
    <message>
        <source>Logging in to the classroom&apos;s server as the teacher (%1; its password is only in the teacher&apos;s own password file)</source>
        <extracomment>%1 is the teacher&apos;s login name on the server.</extracomment>
        <translation>Connexion au serveur de la classe en tant qu&apos;enseignant (%1 ; son mot de passe se trouve uniquement dans le fichier de mots de passe de l&apos;enseignant)</translation>
    </message>
    <message>
        <source>The password library could not be started</source>
        <translation>La bibliothèque de mots de passe n&apos;a pas pu être démarrée</translation>
    </message>
    <message>
        <source>Reading the teacher password</source>
        <translation>Lecture du mot de passe enseignant</translation>
    </message>
    <message>
        <source>The teacher password could not be stored (out of memory)</source>
        <translation>Le mot de passe enseignant n&apos;a pas pu être conservé (mémoire insuffisante)</translation>
    </message>
    <message>
        <source>Storing the teacher password</source>
        <translation>Enregistrement du mot de passe enseignant</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Player:</source>
        <extracomment>Label of the list to choose a player from</extracomment>
        <translation>Joueur :</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Waiting for the classroom&apos;s server…</source>
        <translation>En attente du serveur de la classe…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stops waiting for the classroom&apos;s server</source>
        <translation>Arrête d&apos;attendre le serveur de la classe</translation>
    </message>
    <message>
        <source>Minutes played per day, last 30 days</source>
        <translation>Minutes jouées par jour, 30 derniers jours</translation>
    </message>
    <message>
        <source>Words most often missed</source>
        <translation>Mots les plus souvent manqués</translation>
    </message>
    <message>
        <source>Figures as a table</source>
        <translation>Statistiques sous forme de tableau</translation>
    </message>
    <message>
        <source>Figure</source>
        <extracomment>Column header: what a row gives, e.g. &quot;Levels solved&quot;</extracomment>
        <translation>Statistique</translation>
    </message>
    <message>
        <source>Value</source>
        <extracomment>Column header: the row&apos;s number or time, e.g. &quot;3 minutes&quot;</extracomment>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <extracomment>The button that saves the answers as a CSV file, and the title of the window that asks where</extracomment>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Saves the chosen player&apos;s answers as a CSV file</source>
        <translation>Enregistre les réponses du joueur choisi dans un fichier CSV</translation>
    </message>
    <message>
        <source>Export all players</source>
        <translation>Exporter tous les joueurs</translation>
    </message>
    <message>
        <source>Saves every player&apos;s answers as one CSV file</source>
        <translation>Enregistre les réponses de tous les joueurs dans un seul fichier CSV</translation>
    </message>
    <message>
        <source>This classroom&apos;s server lets every computer read and change the answers of every computer. The game&apos;s README says how to set it up so that each computer reaches only its own.</source>
        <translation>Ce serveur de classe permet à chaque ordinateur de lire et de modifier les réponses de tous les ordinateurs. Le README du jeu explique comment le configurer pour que chaque ordinateur n&apos;accède qu&apos;aux siennes.</translation>
    </message>
    <message>
        <source>Cancelled: the classroom&apos;s server has not answered.</source>
        <translation>Annulé : le serveur de la classe n&apos;a pas répondu.</translation>
    </message>
    <message>
        <source>%1 today</source>
        <extracomment>%1 is how long a player played, e.g. &quot;5 minutes&quot;</extracomment>
        <translation>%1 aujourd&apos;hui</translation>
    </message>
    <message>
        <source>%1 yesterday</source>
        <extracomment>%1 is how long a player played, e.g. &quot;5 minutes&quot;</extracomment>
        <translation>%1 hier</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 is how long a player played, e.g. &quot;5 minutes&quot;; %2 is a day, e.g. &quot;Mon 14 Dec&quot;</extracomment>
        <translation>%1 le %2</translation>
    </message>
    <message>
        <source>Played today, %1</source>
        <extracomment>%1 is today&apos;s date, e.g. &quot;Mon 14 Dec&quot;</extracomment>
        <translation>Joué aujourd&apos;hui, %1</translation>
    </message>
    <message>
        <source>Played yesterday, %1</source>
        <extracomment>%1 is yesterday&apos;s date, e.g. &quot;Sun 13 Dec&quot;</extracomment>
        <translation>Joué hier, %1</translation>
    </message>
    <message>
        <source>Played on %1</source>
        <extracomment>%1 is a day, e.g. &quot;Mon 14 Dec&quot;</extracomment>
        <translation>Joué le %1</translation>
    </message>
    <message>
        <source>0 minutes</source>
        <translation>0 minute</translation>
    </message>
    <message>
        <source>under 1 minute</source>
        <translation>moins d&apos;une minute</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <extracomment>%1 is a number of minutes, more than one</extracomment>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>1 time</source>
        <extracomment>How often a word was missed</extracomment>
        <translation>1 fois</translation>
    </message>
    <message>
        <source>%1 times</source>
        <extracomment>How often a word was missed; %1 is more than one</extracomment>
        <translation>%1 fois</translation>
    </message>
    <message>
        <source>, </source>
        <comment>list separator</comment>
        <extracomment>Goes between the items of a list a screen reader reads, e.g. &quot;5 minutes today, 3 minutes yesterday&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>The file dialog&apos;s filter; keep &quot;(*.csv)&quot; as it is</extracomment>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Teacher password</source>
        <extracomment>The title of the window that asks for the teacher password</extracomment>
        <translation>Mot de passe enseignant</translation>
    </message>
    <message>
        <source>%1: no play.</source>
        <extracomment>%1 is the chart&apos;s name</extracomment>
        <translation>%1 : aucune partie.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 is the chart&apos;s name; %2 lists what it shows</extracomment>
        <translation>%1 : %2.</translation>
    </message>
    <message>
        <source>%1: %2; no play on the other days.</source>
        <extracomment>%1 is the chart&apos;s name; %2 lists the days with play</extracomment>
        <translation>%1 : %2 ; aucune partie les autres jours.</translation>
    </message>
    <message>
        <source>today</source>
        <comment>chart</comment>
        <extracomment>Under the chart&apos;s last bar</extracomment>
        <translation>aujourd&apos;hui</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>missed word</comment>
        <extracomment>%1 is a missed word or sentence; %2 how often, e.g. &quot;3 times&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1: none yet.</source>
        <extracomment>%1 is the chart&apos;s name</extracomment>
        <translation>%1 : rien pour l&apos;instant.</translation>
    </message>
    <message>
        <source>No word missed yet.</source>
        <translation>Aucun mot manqué pour l&apos;instant.</translation>
    </message>
    <message>
        <source>The classroom&apos;s answers could not be read: %1</source>
        <extracomment>%1 says what went wrong</extracomment>
        <translation>Les réponses de la classe n&apos;ont pas pu être lues : %1</translation>
    </message>
    <message>
        <source>There is no player to show yet.</source>
        <translation>Aucun joueur à afficher pour l&apos;instant.</translation>
    </message>
    <message>
        <source>This computer only</source>
        <extracomment>Button: back from every classroom computer&apos;s players to this computer&apos;s</extracomment>
        <translation>Cet ordinateur seulement</translation>
    </message>
    <message>
        <source>Whole class</source>
        <extracomment>Button: shows the players of every computer in the classroom</extracomment>
        <translation>Toute la classe</translation>
    </message>
    <message>
        <source>Shows only this computer&apos;s players again</source>
        <translation>Affiche de nouveau seulement les joueurs de cet ordinateur</translation>
    </message>
    <message>
        <source>Shows the players of every computer in the classroom; asks for the teacher password</source>
        <translation>Affiche les joueurs de tous les ordinateurs de la classe ; demande le mot de passe enseignant</translation>
    </message>
    <message>
        <source>No teacher password is set yet. Choose one:</source>
        <translation>Aucun mot de passe enseignant n&apos;est encore défini. Choisissez-en un :</translation>
    </message>
    <message>
        <source>The teacher password cannot be empty.</source>
        <translation>Le mot de passe enseignant ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Type the same teacher password again:</source>
        <translation>Saisissez à nouveau le même mot de passe enseignant :</translation>
    </message>
    <message>
        <source>The two passwords were not the same. No teacher password has been set.</source>
        <translation>Les deux mots de passe sont différents. Aucun mot de passe enseignant n&apos;a été défini.</translation>
    </message>
    <message>
        <source>The teacher password could not be set: another computer has just set one. Please use that one.</source>
        <translation>Le mot de passe enseignant n&apos;a pas pu être défini : un autre ordinateur vient d&apos;en définir un. Utilisez celui-là.</translation>
    </message>
    <message>
        <source>Teacher password:</source>
        <translation>Mot de passe enseignant :</translation>
    </message>
    <message>
        <source>That is not the teacher password.</source>
        <translation>Ce n&apos;est pas le mot de passe enseignant.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A player of the classroom: %1 is their name, %2 their computer</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The answers could not be read: there is no answers database.</source>
        <translation>Les réponses n&apos;ont pas pu être lues : il n&apos;y a pas de base des réponses.</translation>
    </message>
    <message>
        <source>The answers could not be read: %1</source>
        <extracomment>%1 says what went wrong</extracomment>
        <translation>Les réponses n&apos;ont pas pu être lues : %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Answers right on the first try (%1) out of all first answers (%2)</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Levels solved: %1</source>
        <extracomment>%1 is a number</extracomment>
        <translation>Niveaux réussis : %1</translation>
    </message>
    <message>
        <source>Answers right on the first try: %1</source>
        <extracomment>%1 is e.g. &quot;3 of 4&quot;</extracomment>
        <translation>Bonnes réponses du premier coup : %1</translation>
    </message>
    <message>
        <source>Levels solved</source>
        <translation>Niveaux réussis</translation>
    </message>
    <message>
        <source>Answers right on the first try</source>
        <translation>Bonnes réponses du premier coup</translation>
    </message>
    <message>
        <source>none yet</source>
        <extracomment>No word has been missed so far</extracomment>
        <translation>aucun pour l&apos;instant</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <extracomment>%1 is a word or sentence the player missed</extracomment>
        <translation>Manqué : %1</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1: %2.</source>
        <extracomment>%1 is the file&apos;s path; %2 says what went wrong</extracomment>
        <translation>Le fichier CSV n&apos;a pas pu être écrit dans %1 : %2.</translation>
    </message>
    <message>
        <source>Every player&apos;s answers were saved to %1.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Les réponses de tous les joueurs ont été enregistrées dans %1.</translation>
    </message>
    <message>
        <source>The answers were saved to %1.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Les réponses ont été enregistrées dans %1.</translation>
    </message>
    <message>
        <source>By kind of exercise</source>
        <extracomment>Heading of the table that gives the figures for each kind of level: pictures, sentences, spelling and so on</extracomment>
        <translation>Par type d&apos;exercice</translation>
    </message>
    <message>
        <source>Figures by kind of exercise</source>
        <translation>Chiffres par type d&apos;exercice</translation>
    </message>
    <message>
        <source>Kind</source>
        <extracomment>Column header: the kind of level a row gives, e.g. &quot;Spelling&quot;</extracomment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Solved</source>
        <extracomment>Column header: levels of the row&apos;s kind answered right at least once; keep it short</extracomment>
        <translation>Réussis</translation>
    </message>
    <message>
        <source>First try</source>
        <extracomment>Column header: answers right on the first try, e.g. &quot;3 of 4&quot;; keep it short</extracomment>
        <translation>1er coup</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>Column header: how many answers were given in levels of the row&apos;s kind; keep it short</extracomment>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>The figures by kind of exercise show once the classroom&apos;s server has been set up again with this version of the game.</source>
        <translation>Les chiffres par type d&apos;exercice s&apos;afficheront une fois le serveur de la classe reconfiguré avec cette version du jeu.</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>A kind of level: finding the picture of a word</extracomment>
        <translation>Images</translation>
    </message>
    <message>
        <source>Sentences</source>
        <extracomment>A kind of level: putting the missing word into a sentence</extracomment>
        <translation>Phrases</translation>
    </message>
    <message>
        <source>Spelling</source>
        <extracomment>A kind of level: spelling a word from letter tiles</extracomment>
        <translation>Épellation</translation>
    </message>
    <message>
        <source>Word order</source>
        <extracomment>A kind of level: putting the words of a sentence in order</extracomment>
        <translation>Ordre des mots</translation>
    </message>
    <message>
        <source>Reading</source>
        <extracomment>A kind of level: choosing, of four written words, the one a picture shows</extracomment>
        <translation>Choix du mot</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>it cannot be decoded (%1)</source>
        <extracomment>Why a level&apos;s recording is not played; %1 is the decoder&apos;s reason.</extracomment>
        <translation>il ne peut pas être décodé (%1)</translation>
    </message>
    <message>
        <source>it has %1 channels at %2 Hz, which cannot be played</source>
        <extracomment>Why a level&apos;s recording is not played; %1 channels, %2 samples a second.</extracomment>
        <translation>il a %1 canaux à %2 Hz, ce qui ne peut pas être lu</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <extracomment>Why a level&apos;s recording is not played.</extracomment>
        <translation>il ne contient aucun son</translation>
    </message>
    <message>
        <source>it lasts longer than %1 seconds</source>
        <extracomment>Why a level&apos;s recording is not played; %1 is a number of seconds.</extracomment>
        <translation>il dure plus de %1 secondes</translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Add recording</source>
        <translation>Ajouter un enregistrement</translation>
    </message>
    <message>
        <source>A&amp;dd recording…</source>
        <translation>A&amp;jouter un enregistrement…</translation>
    </message>
    <message>
        <source>Play recording</source>
        <translation>Écouter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Pla&amp;y recording</source>
        <translation>É&amp;couter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Remove recording</source>
        <translation>Retirer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Remo&amp;ve recording</source>
        <translation>Re&amp;tirer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <extracomment>%1 is the recording&apos;s file name.</extracomment>
        <translation>Enregistrement : %1</translation>
    </message>
    <message>
        <source>No recording: the game&apos;s voice says it</source>
        <translation>Pas d&apos;enregistrement : la voix du jeu le dit</translation>
    </message>
</context>
<context>
    <name>Seed</name>
    <message>
        <source>The starter levels could not be added: %1.</source>
        <extracomment>%1 says why, as a clause without a full stop.</extracomment>
        <translation>Les niveaux de départ n&apos;ont pas pu être ajoutés : %1.</translation>
    </message>
</context>
<context>
    <name>Sentence</name>
    <message>
        <source>Put the missing word in brackets, as in &quot;The cat is [on] the mat.&quot;</source>
        <extracomment>The example may be a sentence of the reader&apos;s language, with the same brackets.</extracomment>
        <translation>Mettez le mot manquant entre crochets, comme dans « Le chat est [sur] le tapis. »</translation>
    </message>
    <message>
        <source>A &quot;]&quot; comes before its &quot;[&quot;; put the missing word between &quot;[&quot; and &quot;]&quot;.</source>
        <translation>Un « ] » vient avant son « [ » ; mettez le mot manquant entre « [ » et « ] ».</translation>
    </message>
    <message>
        <source>The &quot;[&quot; is never closed; end the missing word with &quot;]&quot;.</source>
        <translation>Le « [ » n&apos;est jamais fermé ; terminez le mot manquant par « ] ».</translation>
    </message>
    <message>
        <source>Only one word can be missing: put only one pair of brackets in the sentence.</source>
        <translation>Un seul mot peut manquer : ne mettez qu&apos;une paire de crochets dans la phrase.</translation>
    </message>
    <message>
        <source>The brackets are empty; write the missing word between them.</source>
        <translation>Les crochets sont vides ; écrivez le mot manquant entre eux.</translation>
    </message>
</context>
<context>
    <name>SentencePage</name>
    <message>
        <source>Se&amp;ntence, with the missing word in brackets:</source>
        <translation>&amp;Phrase, avec le mot manquant entre crochets :</translation>
    </message>
    <message>
        <source>Sentence, with the missing word in brackets</source>
        <translation>Phrase, avec le mot manquant entre crochets</translation>
    </message>
    <message>
        <source>The cat is [on] the mat.</source>
        <extracomment>An example sentence of the reader&apos;s language, with its missing word in square brackets.</extracomment>
        <translation>Le chat est [sur] le tapis.</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>É&amp;couter</translation>
    </message>
    <message>
        <source>The seven other words</source>
        <translation>Les sept autres mots</translation>
    </message>
    <message>
        <source>Other word 1</source>
        <translation>Autre mot 1</translation>
    </message>
    <message>
        <source>&amp;1</source>
        <translation>&amp;1</translation>
    </message>
    <message>
        <source>Other word 2</source>
        <translation>Autre mot 2</translation>
    </message>
    <message>
        <source>&amp;2</source>
        <translation>&amp;2</translation>
    </message>
    <message>
        <source>Other word 3</source>
        <translation>Autre mot 3</translation>
    </message>
    <message>
        <source>&amp;3</source>
        <translation>&amp;3</translation>
    </message>
    <message>
        <source>Other word 4</source>
        <translation>Autre mot 4</translation>
    </message>
    <message>
        <source>&amp;4</source>
        <translation>&amp;4</translation>
    </message>
    <message>
        <source>Other word 5</source>
        <translation>Autre mot 5</translation>
    </message>
    <message>
        <source>&amp;5</source>
        <translation>&amp;5</translation>
    </message>
    <message>
        <source>Other word 6</source>
        <translation>Autre mot 6</translation>
    </message>
    <message>
        <source>&amp;6</source>
        <translation>&amp;6</translation>
    </message>
    <message>
        <source>Other word 7</source>
        <translation>Autre mot 7</translation>
    </message>
    <message>
        <source>&amp;7</source>
        <translation>&amp;7</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>&amp;Enregistrer le niveau</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Level %1 cannot be played: %2</source>
        <extracomment>%1 is the level&apos;s number, %2 why it cannot be played.</extracomment>
        <translation>Le niveau %1 ne peut pas être joué : %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Game Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Wallaper</source>
        <extracomment>Heading over the wallpapers to choose from</extracomment>
        <translation>Décor</translation>
    </message>
    <message>
        <source>Wallpaper %1</source>
        <extracomment>A wallpaper&apos;s name for a screen reader; %1 is its number (1-4)</extracomment>
        <translation>Décor %1</translation>
    </message>
    <message>
        <source>Wallpaper %1, locked</source>
        <extracomment>A wallpaper&apos;s name for a screen reader; %1 is its number, not bought yet</extracomment>
        <translation>Décor %1, verrouillé</translation>
    </message>
    <message>
        <source>Locked</source>
        <extracomment>Written under the padlock over a wallpaper not bought yet</extracomment>
        <translation>Verrouillé</translation>
    </message>
</context>
<context>
    <name>SettingsGrownUps</name>
    <message>
        <source>Voice</source>
        <extracomment>Heading of the voice controls, and the name of the list of voices</extracomment>
        <translation>Voix</translation>
    </message>
    <message>
        <source>The English voice that reads words and sentences</source>
        <translation>La voix anglaise qui lit les mots et les phrases</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>How fast the voice speaks</extracomment>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Words a minute, from slow (80) to normal (175)</source>
        <translation>Mots par minute, de lent (80) à normal (175)</translation>
    </message>
    <message>
        <source>Slow</source>
        <extracomment>The slow end of the speed slider</extracomment>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>The normal-speed end of the speed slider</extracomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Try it</source>
        <extracomment>Button: speaks a sample sentence in the chosen voice</extracomment>
        <translation>Essayer</translation>
    </message>
    <message>
        <source>Says a sample sentence in the chosen voice and speed</source>
        <translation>Dit une phrase d&apos;exemple avec la voix et la vitesse choisies</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Invalid class string</source>
        <extracomment>The speech system&apos;s words for a voice name it does not know.</extracomment>
        <translation>Chaîne de classe invalide</translation>
    </message>
    <message>
        <source>No speech engine is available</source>
        <translation>Aucun moteur de synthèse vocale n&apos;est disponible</translation>
    </message>
    <message>
        <source>Sound could not be played (%1). The game goes on without sound. Check the computer&apos;s sound output, then start the game again.</source>
        <extracomment>%1 is the sound system&apos;s reason.</extracomment>
        <translation>Le son n&apos;a pas pu être joué (%1). Le jeu continue sans son. Vérifiez la sortie audio de l&apos;ordinateur, puis relancez le jeu.</translation>
    </message>
    <message>
        <source>Sound could not be played (%1). The game goes on without sound. Check the computer&apos;s sound output.</source>
        <extracomment>%1 is the sound system&apos;s reason.</extracomment>
        <translation>Le son n&apos;a pas pu être joué (%1). Le jeu continue sans son. Vérifiez la sortie audio de l&apos;ordinateur.</translation>
    </message>
</context>
<context>
    <name>SpellingPage</name>
    <message>
        <source>&amp;Word:</source>
        <translation>&amp;Mot :</translation>
    </message>
    <message>
        <source>Word to spell</source>
        <translation>Mot à épeler</translation>
    </message>
    <message>
        <source>3 to 10 letters a-z</source>
        <translation>3 à 10 lettres a-z</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>É&amp;couter</translation>
    </message>
    <message>
        <source>E&amp;xtra letters:</source>
        <translation>Lettres en &amp;plus :</translation>
    </message>
    <message>
        <source>Extra letters</source>
        <translation>Lettres en plus</translation>
    </message>
    <message>
        <source>up to 3, none from the word</source>
        <translation>jusqu&apos;à 3, aucune du mot</translation>
    </message>
    <message>
        <source>The child builds the word from its letters, shuffled as tiles with the extra letters among them, under the word&apos;s picture.</source>
        <translation>Sous l&apos;image du mot, l&apos;enfant reconstitue le mot à partir de ses lettres, mélangées sur des étiquettes avec les lettres en plus.</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>&amp;Enregistrer le niveau</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>The file is larger than %1 KB; a table of levels is far smaller.</source>
        <translation>Le fichier dépasse %1 Ko ; un tableau de niveaux est bien plus petit.</translation>
    </message>
    <message>
        <source>A quote opened on line %1 is never closed, so the rest of the file would be one cell; close it with another &quot; or remove it.</source>
        <translation>Un guillemet ouvert à la ligne %1 n&apos;est jamais fermé : tout le reste du fichier formerait une seule cellule ; fermez-le par un autre &quot; ou supprimez-le.</translation>
    </message>
    <message>
        <source>On line %1, text follows a closing quote in the same cell; a quote inside a quoted cell is written twice (&quot;&quot;).</source>
        <translation>À la ligne %1, du texte suit un guillemet fermant dans la même cellule ; un guillemet dans une cellule entre guillemets s&apos;écrit deux fois (&quot;&quot;).</translation>
    </message>
    <message>
        <source>A cell on line %1 is longer than %2 KB; no level needs that much text. Is the file a table of levels?</source>
        <translation>Une cellule de la ligne %1 dépasse %2 Ko ; aucun niveau n&apos;a besoin d&apos;autant de texte. Le fichier est-il bien un tableau de niveaux ?</translation>
    </message>
    <message>
        <source>line %1 has more than %2 columns; a table of levels needs a few.</source>
        <translation>la ligne %1 a plus de %2 colonnes ; un tableau de niveaux n&apos;en a besoin que de quelques-unes.</translation>
    </message>
    <message>
        <source>The file has more than %1 rows; import it in parts.</source>
        <translation>Le fichier a plus de %1 lignes ; importez-le en plusieurs fois.</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text (line %1); save it from the spreadsheet as &quot;CSV UTF-8&quot; or &quot;Unicode text&quot;.</source>
        <extracomment>&quot;CSV UTF-8&quot; and &quot;Unicode text&quot; are the spreadsheet&apos;s names for its formats.</extracomment>
        <translation>Le fichier n&apos;est pas du texte UTF-8 (ligne %1) ; enregistrez-le depuis le tableur au format « CSV UTF-8 » ou « Texte Unicode ».</translation>
    </message>
    <message>
        <source>The file has no header row; its first line must name the columns.</source>
        <translation>Le fichier n&apos;a pas de ligne d&apos;en-tête ; sa première ligne doit nommer les colonnes.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a table.</source>
        <translation>« %1 » est un dossier, pas un tableau.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <extracomment>%2 is what the system says.</extracomment>
        <translation>« %1 » ne peut pas être lu : %2.</translation>
    </message>
</context>
<context>
    <name>VoiceSettings</name>
    <message>
        <source>The voice settings in %1 cannot be read, so the usual voice and speed are used. Choosing them again in Settings saves them anew.</source>
        <extracomment>%1 is the settings file&apos;s path. &quot;Settings&quot; names the Settings window.</extracomment>
        <translation>Les réglages de voix dans %1 sont illisibles : la voix et la vitesse habituelles sont utilisées. Choisissez-les de nouveau dans Réglages pour les enregistrer.</translation>
    </message>
</context>
<context>
    <name>WordPicture</name>
    <message>
        <source>The word&apos;s picture</source>
        <translation>L&apos;image du mot</translation>
    </message>
    <message>
        <source>The level&apos;s picture</source>
        <translation>L&apos;image du niveau</translation>
    </message>
    <message>
        <source>Open a picture</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>&amp;Open picture…</source>
        <translation>&amp;Ouvrir une image…</translation>
    </message>
    <message>
        <source>Remove the picture</source>
        <translation>Retirer l&apos;image</translation>
    </message>
    <message>
        <source>Remove &amp;picture</source>
        <translation>&amp;Retirer l&apos;image</translation>
    </message>
    <message>
        <source>Or drop a picture here, or choose one from the library below.</source>
        <translation>Ou déposez une image ici, ou choisissez-en une dans la bibliothèque ci-dessous.</translation>
    </message>
    <message>
        <source>Search the picture library</source>
        <translation>Chercher dans la bibliothèque d&apos;images</translation>
    </message>
    <message>
        <source>Search by word, then press Enter</source>
        <translation>Cherchez par mot, puis appuyez sur Entrée</translation>
    </message>
    <message>
        <source>Pictures found</source>
        <translation>Images trouvées</translation>
    </message>
    <message>
        <source>Enter makes the picture the level&apos;s picture</source>
        <translation>Entrée en fait l&apos;image du niveau</translation>
    </message>
    <message>
        <source>No picture yet</source>
        <translation>Pas encore d&apos;image</translation>
    </message>
    <message>
        <source>This picture cannot be shown</source>
        <translation>Cette image ne peut pas être affichée</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>La bibliothèque d&apos;images n&apos;est pas installée.</translation>
    </message>
    <message>
        <source>Type a word to search for.</source>
        <translation>Saisissez un mot à chercher.</translation>
    </message>
    <message>
        <source>No picture of &quot;%1&quot; in the library.</source>
        <translation>Aucune image pour « %1 » dans la bibliothèque.</translation>
    </message>
    <message>
        <source>1 picture: Enter or a drag makes it the level&apos;s picture.</source>
        <translation>1 image : Entrée ou un glisser-déposer en fait l&apos;image du niveau.</translation>
    </message>
    <message>
        <source>%1 pictures: Enter or a drag makes one the level&apos;s picture.</source>
        <translation>%1 images : Entrée ou un glisser-déposer fait de l&apos;une d&apos;elles l&apos;image du niveau.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A library picture&apos;s tip: %1 is its word, %2 its theme.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>editor::Document</name>
    <message>
        <source>Open a game folder first.</source>
        <translation>Ouvrez d&apos;abord un dossier de jeu.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be opened.</source>
        <translation>Le dossier %1 ne peut pas être ouvert.</translation>
    </message>
</context>
</TS>
