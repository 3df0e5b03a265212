<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Quillory</source>
        <extracomment>The game&apos;s name</extracomment>
        <translation>Quillory</translation>
    </message>
    <message>
        <source>version 1.1</source>
        <translation>Vers. 1.1</translation>
    </message>
    <message>
        <source>Made by </source>
        <extracomment>Followed by the maker&apos;s name</extracomment>
        <translation>Von </translation>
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
        <translation>Freie Software unter der GNU GPL, Version 3 oder neuer.
Bilder: Noto-Emoji-Grafiken (Apache-2.0) aus der Schrift Noto Color Emoji (OFL-1.1).
Sprache: eSpeak NG.</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web page</source>
        <extracomment>What clicking the maker&apos;s name does</extracomment>
        <translation>Öffnet die Webseite der Entwickler</translation>
    </message>
</context>
<context>
    <name>Asker</name>
    <message>
        <source>Pictures (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the list of file name patterns.</extracomment>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <source>Open pictures</source>
        <translation>Bilder öffnen</translation>
    </message>
    <message>
        <source>Recordings (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the list of file name patterns.</extracomment>
        <translation>Aufnahmen (%1)</translation>
    </message>
    <message>
        <source>Add recording</source>
        <translation>Aufnahme hinzufügen</translation>
    </message>
    <message>
        <source>Spreadsheet exports (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the list of file name patterns.</extracomment>
        <translation>Tabellen-Exporte (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the pattern that every file matches.</extracomment>
        <translation>Alle Dateien (%1)</translation>
    </message>
    <message>
        <source>Import levels</source>
        <translation>Level importieren</translation>
    </message>
</context>
<context>
    <name>CellGrid</name>
    <message>
        <source>Pictures of the level</source>
        <translation>Bilder des Levels</translation>
    </message>
</context>
<context>
    <name>ChoicePage</name>
    <message>
        <source>&amp;Word:</source>
        <translation>&amp;Wort:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>the word under the picture</source>
        <translation>das Wort unter dem Bild</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>Anhören</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>&amp;Anhören</translation>
    </message>
    <message>
        <source>The child reads the four words under the picture and chooses the one that names it; the game says the word after the answer.</source>
        <translation>Das Kind liest die vier Wörter unter dem Bild und wählt das, das zum Bild passt; nach der Antwort spricht das Spiel das Wort.</translation>
    </message>
    <message>
        <source>The four words; mark the right one</source>
        <translation>Die vier Wörter; markieren Sie das richtige</translation>
    </message>
    <message>
        <source>Word 1 is the right one</source>
        <translation>Wort 1 ist das richtige</translation>
    </message>
    <message>
        <source>&amp;1</source>
        <translation>&amp;1</translation>
    </message>
    <message>
        <source>Word 1</source>
        <translation>Wort 1</translation>
    </message>
    <message>
        <source>Word 2 is the right one</source>
        <translation>Wort 2 ist das richtige</translation>
    </message>
    <message>
        <source>&amp;2</source>
        <translation>&amp;2</translation>
    </message>
    <message>
        <source>Word 2</source>
        <translation>Wort 2</translation>
    </message>
    <message>
        <source>Word 3 is the right one</source>
        <translation>Wort 3 ist das richtige</translation>
    </message>
    <message>
        <source>&amp;3</source>
        <translation>&amp;3</translation>
    </message>
    <message>
        <source>Word 3</source>
        <translation>Wort 3</translation>
    </message>
    <message>
        <source>Word 4 is the right one</source>
        <translation>Wort 4 ist das richtige</translation>
    </message>
    <message>
        <source>&amp;4</source>
        <translation>&amp;4</translation>
    </message>
    <message>
        <source>Word 4</source>
        <translation>Wort 4</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>Level &amp;speichern</translation>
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
        <translation>Englisch-Wörterspiel</translation>
    </message>
    <message>
        <source>Practise English words and sentences with pictures and speech</source>
        <translation>Englische Wörter und Sätze mit Bildern und Sprache üben</translation>
    </message>
    <message>
        <source>English;words;vocabulary;sentences;learning;children;</source>
        <extracomment>Words a menu search finds the game by, each followed by &quot;;&quot;; translate them and keep the &quot;;&quot;</extracomment>
        <translation>Englisch;Wörter;Vokabeln;Sätze;Lernen;Kinder;</translation>
    </message>
    <message>
        <source>Quillory Level Editor</source>
        <translation>Quillory Level-Editor</translation>
    </message>
    <message>
        <source>Level Editor</source>
        <translation>Level-Editor</translation>
    </message>
    <message>
        <source>Make and change Quillory&apos;s picture and sentence levels for a child</source>
        <translation>Bild- und Satz-Level von Quillory für ein Kind erstellen und ändern</translation>
    </message>
    <message>
        <source>English;words;levels;teacher;parents;import;spreadsheet;</source>
        <extracomment>Words a menu search finds the editor by, each followed by &quot;;&quot;; translate them and keep the &quot;;&quot;</extracomment>
        <translation>Englisch;Wörter;Level;Lehrer;Eltern;Import;Tabelle;</translation>
    </message>
</context>
<context>
    <name>EditorMain</name>
    <message>
        <source>Quillory Level Editor</source>
        <translation>Quillory Level-Editor</translation>
    </message>
    <message>
        <source>Makes and changes the levels of a Quillory game data folder.</source>
        <translation>Erstellt und ändert die Level eines Quillory-Spieldatenordners.</translation>
    </message>
    <message>
        <source>The game data folder (default: the one the game&apos;s launcher uses).</source>
        <translation>Der Spieldatenordner (Standard: der, den der Starter des Spiels verwendet).</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Level</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Filter by word</source>
        <translation>Nach Wort filtern</translation>
    </message>
    <message>
        <source>Filter by word (Ctrl+F)</source>
        <translation>Nach Wort filtern (Strg+F)</translation>
    </message>
    <message>
        <source>Filter by problem</source>
        <translation>Nach Problemen filtern</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Alle Level</translation>
    </message>
    <message>
        <source>With problems</source>
        <translation>Mit Problemen</translation>
    </message>
    <message>
        <source>Without problems</source>
        <translation>Ohne Probleme</translation>
    </message>
    <message>
        <source>Close the note</source>
        <translation>Hinweis schließen</translation>
    </message>
    <message>
        <source>How the game shows it</source>
        <translation>So zeigt es das Spiel</translation>
    </message>
    <message>
        <source>&amp;Open game folder…</source>
        <translation>Spielordner ö&amp;ffnen …</translation>
    </message>
    <message>
        <source>&amp;Import levels…</source>
        <translation>Level &amp;importieren …</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>Level &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>New &amp;picture level</source>
        <translation>Neues &amp;Bild-Level</translation>
    </message>
    <message>
        <source>New &amp;sentence level</source>
        <translation>Neues &amp;Satz-Level</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>&amp;Duplizieren</translation>
    </message>
    <message>
        <source>De&amp;lete…</source>
        <translation>&amp;Löschen …</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>%1 is the step that Undo takes back, such as &quot;Save level 4&quot;.</extracomment>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>%1 is the step that Redo does again, such as &quot;Save level 4&quot;.</extracomment>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Open a game folder</source>
        <translation>Spielordner öffnen</translation>
    </message>
    <message>
        <source>Quillory Level Editor - %1</source>
        <extracomment>%1 is the game folder that is open.</extracomment>
        <translation>Quillory Level-Editor – %1</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Satz</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>In GameData/Levels, %1.</source>
        <translation>In GameData/Levels, %1.</translation>
    </message>
    <message>
        <source>This folder had no levels yet, so it now has the starter levels.</source>
        <translation>Dieser Ordner hatte noch keine Level, daher enthält er jetzt die Start-Level.</translation>
    </message>
    <message>
        <source>Level %1 has changes that are not saved.</source>
        <translation>Level %1 hat ungespeicherte Änderungen.</translation>
    </message>
    <message>
        <source>The new level is not saved.</source>
        <translation>Das neue Level ist nicht gespeichert.</translation>
    </message>
    <message>
        <source>Leave them, and lose them?</source>
        <translation>Verlassen und die Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>Leave without saving</source>
        <translation>Ohne Speichern verlassen</translation>
    </message>
    <message>
        <source>Level %1 cannot be edited here: %2</source>
        <extracomment>%2 says why, in whole sentences.</extracomment>
        <translation>Level %1 kann hier nicht bearbeitet werden: %2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>&amp;Save as level %1</source>
        <translation>Als Level %1 &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Save level %1</source>
        <translation>Level %1 &amp;speichern</translation>
    </message>
    <message>
        <source>Level %1 is saved. A game that is running shows it after a press on its reload icon.</source>
        <translation>Level %1 ist gespeichert. Ein laufendes Spiel zeigt es nach einem Klick auf sein Neu-laden-Symbol.</translation>
    </message>
    <message>
        <source>The game would refuse this level, so it was not saved:
%1</source>
        <extracomment>%1 lists the problems, one a line.</extracomment>
        <translation>Das Spiel würde dieses Level ablehnen, daher wurde es nicht gespeichert:
%1</translation>
    </message>
    <message>
        <source>The level was not saved: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Das Level wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Level %1 is a copy of level %2.</source>
        <translation>Level %1 ist eine Kopie von Level %2.</translation>
    </message>
    <message>
        <source>The levels after it move down one place. Undo brings it back.</source>
        <translation>Die folgenden Level rücken einen Platz nach vorn. Rückgängig holt es zurück.</translation>
    </message>
    <message>
        <source>Delete level %1</source>
        <extracomment>The button that deletes the level.</extracomment>
        <translation>Level %1 löschen</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>Die Bildbibliothek ist nicht installiert.</translation>
    </message>
    <message>
        <source>%1 was not added as the recording: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why, as a clause.</extracomment>
        <translation>%1 wurde nicht als Aufnahme hinzugefügt: %2.</translation>
    </message>
    <message>
        <source>The recording cannot be played: %1.</source>
        <extracomment>%1 says why, as a clause.</extracomment>
        <translation>Die Aufnahme kann nicht abgespielt werden: %1.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A toolbar button&apos;s tip: %1 is what the button does, %2 its key.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>New picture level, to be level %1</source>
        <translation>Neues Bild-Level, wird Level %1</translation>
    </message>
    <message>
        <source>New sentence level, to be level %1</source>
        <translation>Neues Satz-Level, wird Level %1</translation>
    </message>
    <message>
        <source>Level %1, a picture level</source>
        <translation>Level %1, ein Bild-Level</translation>
    </message>
    <message>
        <source>Level %1, a sentence level</source>
        <translation>Level %1, ein Satz-Level</translation>
    </message>
    <message>
        <source>Delete level %1?</source>
        <extracomment>%2 is the level&apos;s word or sentence.</extracomment>
        <translation>Level %1 löschen?</translation>
    </message>
    <message>
        <source>Delete level %1 (%2)?</source>
        <translation>Level %1 (%2) löschen?</translation>
    </message>
    <message>
        <source>Level %1 is deleted.</source>
        <extracomment>%2 is the level&apos;s word or sentence.</extracomment>
        <translation>Level %1 ist gelöscht.</translation>
    </message>
    <message>
        <source>Level %1 (%2) is deleted.</source>
        <translation>Level %1 (%2) ist gelöscht.</translation>
    </message>
    <message>
        <source>1 level imported from level %1 on. A game that is running shows them after a press on its reload icon.</source>
        <translation>1 Level ab Level %1 importiert. Ein laufendes Spiel zeigt es nach einem Klick auf sein Neu-laden-Symbol.</translation>
    </message>
    <message>
        <source>%1 levels imported from level %2 on. A game that is running shows them after a press on its reload icon.</source>
        <translation>%1 Level ab Level %2 importiert. Ein laufendes Spiel zeigt sie nach einem Klick auf sein Neu-laden-Symbol.</translation>
    </message>
    <message>
        <source>New spelli&amp;ng level</source>
        <translation>Neues Buc&amp;hstabier-Level</translation>
    </message>
    <message>
        <source>New word &amp;order level</source>
        <translation>Neues Wort&amp;folge-Level</translation>
    </message>
    <message>
        <source>New &amp;reading level</source>
        <translation>Neues Wort&amp;wahl-Level</translation>
    </message>
    <message>
        <source>Other kinds</source>
        <extracomment>The toolbar button whose menu makes a spelling, word order or reading level.</extracomment>
        <translation>Weitere Arten</translation>
    </message>
    <message>
        <source>New level of another kind</source>
        <translation>Neues Level einer anderen Art</translation>
    </message>
    <message>
        <source>Spelling</source>
        <extracomment>A level&apos;s type in the list: the child builds a word from its letters.</extracomment>
        <translation>Buchstabieren</translation>
    </message>
    <message>
        <source>Word order</source>
        <extracomment>A level&apos;s type in the list: the child puts a sentence&apos;s words in order.</extracomment>
        <translation>Wortfolge</translation>
    </message>
    <message>
        <source>Reading</source>
        <extracomment>A level&apos;s type in the list: the child reads four words and chooses the one the picture shows.</extracomment>
        <translation>Wortwahl</translation>
    </message>
    <message>
        <source>New spelling level, to be level %1</source>
        <translation>Neues Buchstabier-Level, wird Level %1</translation>
    </message>
    <message>
        <source>New word order level, to be level %1</source>
        <translation>Neues Wortfolge-Level, wird Level %1</translation>
    </message>
    <message>
        <source>New reading level, to be level %1</source>
        <translation>Neues Wortwahl-Level, wird Level %1</translation>
    </message>
    <message>
        <source>Level %1, a spelling level</source>
        <translation>Level %1, ein Buchstabier-Level</translation>
    </message>
    <message>
        <source>Level %1, a word order level</source>
        <translation>Level %1, ein Wortfolge-Level</translation>
    </message>
    <message>
        <source>Level %1, a reading level</source>
        <translation>Level %1, ein Wortwahl-Level</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the text as written.</extracomment>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Ungültige Zahleneingabe</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s error number.</extracomment>
        <translation>E/A-Fehler %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the picture&apos;s path, %2 the system&apos;s reason (a sentence).</extracomment>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>%1, ProgID: &quot;%2&quot;</source>
        <extracomment>%1 is the speech engine&apos;s reason, %2 the voice&apos;s programmatic identifier.</extracomment>
        <translation>%1, ProgID: „%2“</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genug Speicher</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>GameController</name>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>Great Job!</source>
        <translation>Super gemacht!</translation>
    </message>
    <message>
        <source>There is no next level. Returning home...</source>
        <translation>Es gibt kein weiteres Level. Zurück nach Hause …</translation>
    </message>
    <message>
        <source>Sorry, but thats not right.</source>
        <translation>Schade, das stimmt nicht.</translation>
    </message>
    <message>
        <source>Sorry, you dont have enugh tokens.</source>
        <translation>Du hast leider nicht genug Münzen.</translation>
    </message>
    <message>
        <source>Hello!</source>
        <translation>Hallo!</translation>
    </message>
    <message>
        <source>The voice for %1 is not installed, so the game speaks English only. Installing eSpeak NG&apos;s voices (the espeak-ng-data package) brings it.</source>
        <translation>Die Stimme für %1 ist nicht installiert, daher spricht das Spiel nur Englisch. Installieren Sie die Stimmen von eSpeak NG (Paket espeak-ng-data), dann steht sie zur Verfügung.</translation>
    </message>
</context>
<context>
    <name>GameFolder</name>
    <message>
        <source>The folder %1 cannot be read: %2.</source>
        <translation>Der Ordner %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Cannot move a folder to %1: %2.</source>
        <translation>Ordner kann nicht nach %1 verschoben werden: %2.</translation>
    </message>
    <message>
        <source>Cannot put the new folder in place of %1: %2.</source>
        <translation>Der neue Ordner kann nicht an die Stelle von %1 gesetzt werden: %2.</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2.</source>
        <translation>%1 kann nicht nach %2 kopiert werden.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>Cannot copy the link %1: %2.</source>
        <translation>Die Verknüpfung %1 kann nicht kopiert werden: %2.</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was a file, not a level folder</source>
        <translation>GameData/Levels/%1 war eine Datei, kein Level-Ordner</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was the link %1 -&gt; %2, which leads back to itself</source>
        <translation>GameData/Levels/%1 war die Verknüpfung %1 -&gt; %2, die auf sich selbst zurückführt</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was the link %1 -&gt; %2, which leads nowhere (%3)</source>
        <extracomment>%3 is what the system says about the link&apos;s target.</extracomment>
        <translation>GameData/Levels/%1 war die Verknüpfung %1 -&gt; %2, die ins Leere führt (%3)</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was the link %1 -&gt; %2, which leads to no folder</source>
        <translation>GameData/Levels/%1 war die Verknüpfung %1 -&gt; %2, die zu keinem Ordner führt</translation>
    </message>
    <message>
        <source>%1; level %2 takes its place, and Undo brings it back.</source>
        <extracomment>%1 says what the name was (&quot;GameData/Levels/3 was a file, not a level folder&quot;).</extracomment>
        <translation>%1; Level %2 tritt an seine Stelle, und Rückgängig holt es zurück.</translation>
    </message>
    <message>
        <source>The answers cannot follow their levels: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Die Antworten können ihren Leveln nicht folgen: %1</translation>
    </message>
    <message>
        <source>The recording %1 is not a WAV, FLAC, Ogg or MP3 file.</source>
        <translation>Die Aufnahme %1 ist keine WAV-, FLAC-, Ogg- oder MP3-Datei.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written: %2.</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written: its hidden work folder keeps disappearing.</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden: Sein versteckter Arbeitsordner verschwindet immer wieder.</translation>
    </message>
    <message>
        <source>Cannot make a folder in %1: %2.</source>
        <translation>In %1 kann kein Ordner angelegt werden: %2.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: %2.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>There is no level %1.</source>
        <translation>Es gibt kein Level %1.</translation>
    </message>
    <message>
        <source>Level %1 would leave a gap after level %2 that players cannot cross; the next level is %3.</source>
        <translation>Level %1 würde nach Level %2 eine Lücke lassen, über die Spieler nicht hinwegkommen; das nächste Level ist %3.</translation>
    </message>
    <message>
        <source>Level %1 exists already; say that it may be replaced, or choose another number.</source>
        <translation>Level %1 gibt es schon; erlauben Sie das Ersetzen oder wählen Sie eine andere Nummer.</translation>
    </message>
    <message>
        <source>Level %1 cannot be saved: %2</source>
        <extracomment>%2 says why, in whole sentences.</extracomment>
        <translation>Level %1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Save level %1</source>
        <extracomment>An undo step: Edit &gt; Undo Save level 4.</extracomment>
        <translation>Level %1 speichern</translation>
    </message>
    <message>
        <source>New level %1</source>
        <extracomment>An undo step: Edit &gt; Undo New level 4.</extracomment>
        <translation>Neues Level %1</translation>
    </message>
    <message>
        <source>New levels can go from level 1 to level %1, not at %2.</source>
        <translation>Neue Level können von Level 1 bis Level %1 eingefügt werden, nicht bei %2.</translation>
    </message>
    <message>
        <source>There are no levels to add.</source>
        <translation>Es gibt keine Level zum Hinzufügen.</translation>
    </message>
    <message>
        <source>So many levels would pass the largest level number.</source>
        <translation>So viele Level würden die höchste Levelnummer überschreiten.</translation>
    </message>
    <message>
        <source>The level cannot be saved: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Das Level kann nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>New level %1 cannot be saved: %2</source>
        <extracomment>%1 is the level&apos;s place among those being added; %2 says why.</extracomment>
        <translation>Neues Level %1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Add %1 levels</source>
        <extracomment>An undo step; never fewer than two levels.</extracomment>
        <translation>%1 Level hinzufügen</translation>
    </message>
    <message>
        <source>The copy can go from level 1 to level %1.</source>
        <translation>Die Kopie kann von Level 1 bis Level %1 eingefügt werden.</translation>
    </message>
    <message>
        <source>Duplicate level %1 as level %2</source>
        <extracomment>An undo step.</extracomment>
        <translation>Level %1 als Level %2 duplizieren</translation>
    </message>
    <message>
        <source>Delete level %1</source>
        <extracomment>An undo step.</extracomment>
        <translation>Level %1 löschen</translation>
    </message>
    <message>
        <source>Delete level %1 (%2)</source>
        <extracomment>An undo step; %2 is the level&apos;s word or sentence.</extracomment>
        <translation>Level %1 (%2) löschen</translation>
    </message>
    <message>
        <source>Move level %1 to %2</source>
        <extracomment>An undo step.</extracomment>
        <translation>Level %1 nach %2 verschieben</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>%1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be stored: %2.</source>
        <extracomment>%1 is a picture file, %2 why it cannot be stored.</extracomment>
        <translation>Das Bild %1 kann nicht gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>Glosses</name>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is a line number of a level&apos;s glosses file; %2 says what is wrong with it.</extracomment>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>kein UTF-8-Text</translation>
    </message>
    <message>
        <source>it is not a language, a tab and the meaning</source>
        <translation>nicht im Format Sprache, Tabulator, Bedeutung</translation>
    </message>
    <message>
        <source>the language is not a language code</source>
        <translation>die Sprache ist nicht als Sprachcode angegeben</translation>
    </message>
    <message>
        <source>the meaning is empty</source>
        <translation>die Bedeutung ist leer</translation>
    </message>
    <message>
        <source>the meaning is longer than 60 characters</source>
        <translation>die Bedeutung ist länger als 60 Zeichen</translation>
    </message>
    <message>
        <source>the meaning holds control characters</source>
        <translation>die Bedeutung enthält Steuerzeichen</translation>
    </message>
    <message>
        <source>the language has a meaning already</source>
        <translation>für die Sprache gibt es schon eine Bedeutung</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>it is larger than 64 KB</source>
        <translation>größer als 64 KB</translation>
    </message>
</context>
<context>
    <name>Greetings</name>
    <message>
        <source>Hello Again!</source>
        <translation>Hallo nochmal!</translation>
    </message>
    <message>
        <source>Welcome Back!</source>
        <translation>Willkommen zurück!</translation>
    </message>
    <message>
        <source>Welcome Back, Pal!</source>
        <translation>Da bist du ja!</translation>
    </message>
    <message>
        <source>Greetings!</source>
        <translation>Sei gegrüßt!</translation>
    </message>
    <message>
        <source>Hi there!</source>
        <translation>Hallo du!</translation>
    </message>
</context>
<context>
    <name>GrownUpsDialog</name>
    <message>
        <source>Grown-ups</source>
        <translation>Erwachsene</translation>
    </message>
    <message>
        <source>For grown-ups: hold this button for three seconds.</source>
        <translation>Für Erwachsene: Diese Taste drei Sekunden lang halten.</translation>
    </message>
    <message>
        <source>Hold for three seconds</source>
        <translation>Drei Sekunden halten</translation>
    </message>
    <message>
        <source>Hold it down with the mouse, Space or Enter for three seconds to open the grown-ups&apos; page</source>
        <translation>Mit der Maus, der Leertaste oder Enter drei Sekunden gedrückt halten, um die Seite für Erwachsene zu öffnen</translation>
    </message>
    <message>
        <source>Hold this button</source>
        <translation>Diese Taste halten</translation>
    </message>
    <message>
        <source>Sections</source>
        <extracomment>The name of the tabs (Players, Progress) for a screen reader</extracomment>
        <translation>Bereiche</translation>
    </message>
    <message>
        <source>Players</source>
        <extracomment>Tab title: the list of players
----------
The name of the list of players for a screen reader</extracomment>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Bild:</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The group of pictures a player can be shown with</extracomment>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Cat</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Katze</translation>
    </message>
    <message>
        <source>Forest</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Wald</translation>
    </message>
    <message>
        <source>Castle</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Schloss</translation>
    </message>
    <message>
        <source>Meadow</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Wiese</translation>
    </message>
    <message>
        <source>Book</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Buch</translation>
    </message>
    <message>
        <source>Coins</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Münzen</translation>
    </message>
    <message>
        <source>Add player</source>
        <translation>Spieler hinzufügen</translation>
    </message>
    <message>
        <source>Save name and picture</source>
        <translation>Namen und Bild sichern</translation>
    </message>
    <message>
        <source>Remove player</source>
        <translation>Spieler entfernen</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <extracomment>Button: remove the player after all</extracomment>
        <translation>Ja, entfernen</translation>
    </message>
    <message>
        <source>Keep</source>
        <extracomment>Button: keep the player (do not remove them)</extracomment>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Tab title: what each player has learnt</extracomment>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Each player&apos;s answers will show here.</source>
        <translation>Hier erscheinen die Antworten jedes Spielers.</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button: closes the grown-ups&apos; page</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Language:</source>
        <extracomment>Above the list of languages a player&apos;s screens can be in</extracomment>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The language of the game&apos;s screens while this player plays</source>
        <translation>Die Sprache der Spielbildschirme, während dieser Spieler spielt</translation>
    </message>
    <message>
        <source>The list of players could not be read, so players cannot be changed now.</source>
        <translation>Die Spielerliste konnte nicht gelesen werden, daher lassen sich die Spieler gerade nicht ändern.</translation>
    </message>
    <message>
        <source>Use the computer&apos;s language</source>
        <translation>Sprache des Computers verwenden</translation>
    </message>
    <message>
        <source>%1 plays in the computer&apos;s language.</source>
        <translation>%1 spielt in der Sprache des Computers.</translation>
    </message>
    <message>
        <source>%1 plays in %2.</source>
        <extracomment>%1 is a player&apos;s name, %2 a language&apos;s name in itself (&quot;Deutsch&quot;)</extracomment>
        <translation>%1 spielt auf %2.</translation>
    </message>
    <message>
        <source>There can be at most %1 players.</source>
        <extracomment>%1 is the most players there can be (more than one)</extracomment>
        <translation>Es kann höchstens %1 Spieler geben.</translation>
    </message>
    <message>
        <source>Please type the new player&apos;s name first.</source>
        <translation>Bitte zuerst den Namen des neuen Spielers eingeben.</translation>
    </message>
    <message>
        <source>Added %1.</source>
        <extracomment>%1 is the new player&apos;s name</extracomment>
        <translation>%1 hinzugefügt.</translation>
    </message>
    <message>
        <source>A name cannot be empty. The player keeps their name.</source>
        <translation>Der Name darf nicht leer sein. Der Spieler behält seinen Namen.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <extracomment>The player&apos;s new name and picture were saved</extracomment>
        <translation>Gespeichert.</translation>
    </message>
    <message>
        <source>The last player cannot be removed.</source>
        <translation>Der letzte Spieler kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Remove %1? Their tokens and purchases stay on this computer.</source>
        <extracomment>%1 is the player&apos;s name</extracomment>
        <translation>%1 entfernen? Münzen und Käufe bleiben auf diesem Computer.</translation>
    </message>
    <message>
        <source>Remove %1? Their tokens and purchases will be deleted.</source>
        <extracomment>%1 is the player&apos;s name</extracomment>
        <translation>%1 entfernen? Münzen und Käufe werden gelöscht.</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <extracomment>%1 is the removed player&apos;s name</extracomment>
        <translation>%1 entfernt.</translation>
    </message>
    <message>
        <source>The game speaks:</source>
        <extracomment>Above the list of languages the game speaks to a player in</extracomment>
        <translation>Das Spiel spricht:</translation>
    </message>
    <message>
        <source>The game speaks</source>
        <translation>Das Spiel spricht</translation>
    </message>
    <message>
        <source>In which language the game says its instructions and praise to this player. The English words being learnt are always said in English.</source>
        <translation>In welcher Sprache das Spiel diesem Spieler Anweisungen gibt und ihn lobt. Die englischen Lernwörter sagt es immer auf Englisch.</translation>
    </message>
    <message>
        <source>English only</source>
        <translation>Nur Englisch</translation>
    </message>
    <message>
        <source>My language, then English</source>
        <translation>Meine Sprache, dann Englisch</translation>
    </message>
    <message>
        <source>English, then my language</source>
        <translation>Englisch, dann meine Sprache</translation>
    </message>
    <message>
        <source>My language only</source>
        <translation>Nur meine Sprache</translation>
    </message>
    <message>
        <source>The game speaks to %1: %2.</source>
        <extracomment>%1 is a player&apos;s name, %2 one of the choices of &quot;The game speaks:&quot;</extracomment>
        <translation>Das Spiel spricht mit %1: %2.</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>There is no picture library to fill the other cells from.</source>
        <translation>Es gibt keine Bildbibliothek, aus der die übrigen Felder gefüllt werden können.</translation>
    </message>
    <message>
        <source>The picture library has no picture of &quot;%1&quot;; give a picture file in the picture column.</source>
        <extracomment>&quot;picture column&quot;: the column the table&apos;s header row names &quot;picture&quot;.</extracomment>
        <translation>Die Bildbibliothek hat kein Bild von „%1“; geben Sie eine Bilddatei in der Spalte picture an.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a picture file beside the table nor a word of the picture library.</source>
        <translation>„%1“ ist weder eine Bilddatei neben der Tabelle noch ein Wort der Bildbibliothek.</translation>
    </message>
    <message numerus="yes">
        <source>It has %n other words; a sentence level needs %1.</source>
        <extracomment>A row of the table; %1 is how many other words a sentence level needs.</extracomment>
        <translation>
            <numerusform>Die Zeile hat %n anderes Wort; ein Satz-Level braucht %1.</numerusform>
            <numerusform>Die Zeile hat %n andere Wörter; ein Satz-Level braucht %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The header row names a column &quot;%1&quot; that the import does not know; the columns are: %2.</source>
        <extracomment>%2 lists the columns&apos; names as a table must write them.</extracomment>
        <translation>Die Kopfzeile nennt eine Spalte „%1“, die der Import nicht kennt; die Spalten sind: %2.</translation>
    </message>
    <message>
        <source>The header row names the column &quot;%1&quot; twice.</source>
        <translation>Die Kopfzeile nennt die Spalte „%1“ zweimal.</translation>
    </message>
    <message>
        <source>The header row names neither a &quot;word&quot; nor a &quot;sentence&quot; column; the columns are: %1.</source>
        <extracomment>&quot;word&quot; and &quot;sentence&quot; are names a table must write as they are; %1 lists the columns&apos; names.</extracomment>
        <translation>Die Kopfzeile nennt weder eine Spalte „word“ noch „sentence“; die Spalten sind: %1.</translation>
    </message>
    <message>
        <source>It has both a word and a sentence; put each level in a row of its own.</source>
        <translation>Die Zeile hat ein Wort und einen Satz; jedes Level gehört in eine eigene Zeile.</translation>
    </message>
    <message>
        <source>It has neither a word nor a sentence.</source>
        <translation>Die Zeile hat weder ein Wort noch einen Satz.</translation>
    </message>
    <message>
        <source>It has a value in a column the header row does not name.</source>
        <translation>Die Zeile hat einen Wert in einer Spalte, die die Kopfzeile nicht nennt.</translation>
    </message>
    <message>
        <source>line %1</source>
        <extracomment>Where a row to import comes from: its line in the table.</extracomment>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read.</source>
        <translation>Der Ordner „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The folder holds no PNG, JPEG, WebP or SVG pictures.</source>
        <translation>Der Ordner enthält keine PNG-, JPEG-, WebP- oder SVG-Bilder.</translation>
    </message>
    <message numerus="yes">
        <source>It has %n other words; a choice level needs %1.</source>
        <extracomment>A row of the table; %1 is how many other words a choice level needs.</extracomment>
        <translation>
            <numerusform>Die Zeile hat %n anderes Wort; ein Wortwahl-Level braucht %1.</numerusform>
            <numerusform>Die Zeile hat %n andere Wörter; ein Wortwahl-Level braucht %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no picture library to choose the other words from.</source>
        <translation>Es gibt keine Bildbibliothek, aus der die anderen Wörter gewählt werden können.</translation>
    </message>
    <message>
        <source>A &quot;kind&quot; column may say what each row is: %1.</source>
        <translation>Eine Spalte „kind“ kann angeben, was jede Zeile ist: %1.</translation>
    </message>
    <message>
        <source>Its kind &quot;%1&quot; is none the import knows; the kinds are: %2.</source>
        <extracomment>%1 is the row&apos;s kind as the table writes it; %2 lists the kinds&apos; names, which a table must write as they are.</extracomment>
        <translation>Die Art „%1“ kennt der Import nicht; die Arten sind: %2.</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import levels</source>
        <translation>Level importieren</translation>
    </message>
    <message>
        <source>A table exported from a spreadsheet (CSV or tab-separated) with a header row: word, picture, theme for picture levels; sentence, other words for sentence levels. Or a folder of pictures: apple.png becomes a level for &quot;apple&quot;.</source>
        <translation>Eine aus einer Tabellenkalkulation exportierte Tabelle (CSV oder tabulatorgetrennt) mit Kopfzeile: word, picture, theme für Bild-Level; sentence, other words für Satz-Level. Oder ein Ordner mit Bildern: apple.png wird ein Level für „apple“.</translation>
    </message>
    <message>
        <source>Choose a table</source>
        <translation>Tabelle wählen</translation>
    </message>
    <message>
        <source>Choose a &amp;table…</source>
        <translation>&amp;Tabelle wählen …</translation>
    </message>
    <message>
        <source>Choose a folder of pictures</source>
        <translation>Bilderordner wählen</translation>
    </message>
    <message>
        <source>Choose a &amp;folder of pictures…</source>
        <translation>Bilder&amp;ordner wählen …</translation>
    </message>
    <message>
        <source>Rows to import</source>
        <translation>Zu importierende Zeilen</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <source>Where the new levels go</source>
        <translation>Wohin die neuen Level kommen</translation>
    </message>
    <message>
        <source>From level &amp;number</source>
        <translation>Ab Level&amp;nummer</translation>
    </message>
    <message>
        <source>First level number</source>
        <translation>Erste Levelnummer</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>A folder of pictures</source>
        <translation>Ein Bilderordner</translation>
    </message>
    <message>
        <source>&amp;After the last level (from level %1)</source>
        <translation>&amp;Nach dem letzten Level (ab Level %1)</translation>
    </message>
    <message>
        <source>None: will be imported</source>
        <translation>Keine: wird importiert</translation>
    </message>
    <message>
        <source>The file cannot be imported: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Die Datei kann nicht importiert werden: %1</translation>
    </message>
    <message>
        <source>1 row with problems will be left out.</source>
        <translation>1 Zeile mit Problemen wird ausgelassen.</translation>
    </message>
    <message>
        <source>%1 rows with problems will be left out.</source>
        <translation>%1 Zeilen mit Problemen werden ausgelassen.</translation>
    </message>
    <message>
        <source>1 level will be imported.</source>
        <translation>1 Level wird importiert.</translation>
    </message>
    <message>
        <source>%1 levels will be imported.</source>
        <translation>%1 Level werden importiert.</translation>
    </message>
    <message>
        <source>&amp;Import 1 level</source>
        <translation>1 Level &amp;importieren</translation>
    </message>
    <message>
        <source>&amp;Import %1 levels</source>
        <translation>%1 Level &amp;importieren</translation>
    </message>
</context>
<context>
    <name>IncomingPicture</name>
    <message>
        <source>&quot;%1&quot; is a folder, not a picture.</source>
        <translation>„%1“ ist ein Ordner, kein Bild.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: %2.</source>
        <extracomment>%2 is what the system says.</extracomment>
        <translation>„%1“ kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture file.</source>
        <translation>„%1“ ist keine Bilddatei.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 MB; no picture in a level needs so much.</source>
        <translation>„%1“ ist größer als %2 MB; kein Bild in einem Level braucht so viel.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PNG, JPEG, WebP or SVG picture, whatever its name says.</source>
        <translation>„%1“ ist kein PNG-, JPEG-, WebP- oder SVG-Bild, egal was der Name sagt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PNG, JPEG, WebP or SVG picture, whatever its name says (it holds a %2 picture).</source>
        <extracomment>%2 is the picture format the file holds, such as GIF or BMP.</extracomment>
        <translation>„%1“ ist kein PNG-, JPEG-, WebP- oder SVG-Bild, egal was der Name sagt (es enthält ein %2-Bild).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large (%2 x %3 pixels); the game takes pictures up to %4 pixels a side.</source>
        <translation>„%1“ ist zu groß (%2 × %3 Pixel); das Spiel nimmt Bilder bis %4 Pixel Seitenlänge.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: there is not enough memory.</source>
        <translation>„%1“ kann nicht gelesen werden: Es ist nicht genug Speicher frei.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture: %2.</source>
        <extracomment>%2 is what the picture reader says.</extracomment>
        <translation>„%1“ kann nicht als Bild gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The picture cannot be stored in %1: %2.</source>
        <extracomment>%1 is a folder, %2 what the system says.</extracomment>
        <translation>Das Bild kann nicht in %1 gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>LevelCheck</name>
    <message>
        <source>unknown exercise type &quot;%1&quot;; the trailing space after it is the problem</source>
        <translation>unbekannter Übungstyp „%1“; das Problem ist das Leerzeichen dahinter</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; the trailing spaces after it are the problem</source>
        <translation>unbekannter Übungstyp „%1“; das Problem sind die Leerzeichen dahinter</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; &quot;%2&quot; starts at column %3 of line 1, but the game reads the type from column %4</source>
        <extracomment>%2 is an exercise type as the level file writes it, %3 and %4 column numbers.</extracomment>
        <translation>unbekannter Übungstyp „%1“; „%2“ beginnt in Spalte %3 von Zeile 1, aber das Spiel liest den Typ ab Spalte %4</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; the type is case-sensitive: write &quot;%2&quot;</source>
        <translation>unbekannter Übungstyp „%1“; beim Typ zählt Groß- und Kleinschreibung: schreiben Sie „%2“</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; it must be &quot;%2&quot; or &quot;%3&quot;</source>
        <extracomment>%2 and %3 are the two exercise types as level files write them.</extracomment>
        <translation>unbekannter Übungstyp „%1“; er muss „%2“ oder „%3“ sein</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; is not a number (line %2, read from columns %3-%4); it must be a number from 1 to %5</source>
        <translation>die Antwort „%1“ ist keine Zahl (Zeile %2, gelesen aus den Spalten %3–%4); sie muss eine Zahl von 1 bis %5 sein</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; is not a number (line %2, read from column %3 on); it must be a number from 1 to %4</source>
        <translation>die Antwort „%1“ ist keine Zahl (Zeile %2, gelesen ab Spalte %3); sie muss eine Zahl von 1 bis %4 sein</translation>
    </message>
    <message>
        <source>the answer %1 is out of range; it must be a number from 1 to %2</source>
        <translation>die Antwort %1 liegt außerhalb des Bereichs; sie muss eine Zahl von 1 bis %2 sein</translation>
    </message>
    <message>
        <source>picture %1 cannot be shown: %2</source>
        <extracomment>%1 is a picture&apos;s file name, %2 the reason.</extracomment>
        <translation>Bild %1 kann nicht angezeigt werden: %2</translation>
    </message>
    <message>
        <source>picture %1 cannot be shown: not enough memory</source>
        <translation>Bild %1 kann nicht angezeigt werden: nicht genug Speicher</translation>
    </message>
    <message>
        <source>missing picture %1</source>
        <translation>fehlendes Bild %1</translation>
    </message>
    <message>
        <source>missing pictures %1</source>
        <extracomment>%1 is a list of file names joined by &quot;, &quot;.</extracomment>
        <translation>fehlende Bilder %1</translation>
    </message>
    <message>
        <source>recording %1 is not played, the voice speaks instead: %2</source>
        <extracomment>%1 is the recording&apos;s file name, %2 why it cannot be played.</extracomment>
        <translation>Aufnahme %1 wird nicht abgespielt, stattdessen spricht die Stimme: %2</translation>
    </message>
    <message>
        <source>missing description: its folder has no datelevel.txt</source>
        <translation>fehlende Beschreibung: Der Ordner hat keine datelevel.txt</translation>
    </message>
    <message>
        <source>datelevel.txt mixes UTF-8 and Windows-1252 text; the game reads it all as Windows-1252, so its UTF-8 characters show garbled; save it in one encoding</source>
        <translation>datelevel.txt mischt UTF-8- und Windows-1252-Text; das Spiel liest alles als Windows-1252, daher erscheinen die UTF-8-Zeichen verstümmelt; speichern Sie sie in einer einzigen Kodierung</translation>
    </message>
    <message>
        <source>its description cannot be read: %1</source>
        <extracomment>%1 is the error message.</extracomment>
        <translation>die Beschreibung kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector stops at page %1 (levels %2-%3), since it goes one page further for each of the levels 11, 21, 31, ... that exists, and level %4 before it cannot be reached either</source>
        <extracomment>%1 is a page of the level selector, which holds the levels %2 to %3; %4 is the level before this one.</extracomment>
        <translation>Spieler können es nie erreichen: Die Levelauswahl endet bei Seite %1 (Level %2–%3), da sie für jedes vorhandene Level 11, 21, 31, … eine Seite weiter geht, und das Level %4 davor ist ebenfalls nicht erreichbar</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector stops at page %1 (levels %2-%3), since it goes one page further for each of the levels 11, 21, 31, ... that exists, and there is no level %4 to lead to it with &quot;Next Level&quot;</source>
        <extracomment>%1 is a page of the level selector, which holds the levels %2 to %3; %4 is the level before this one. &quot;Next Level&quot; is the button of the game.</extracomment>
        <translation>Spieler können es nie erreichen: Die Levelauswahl endet bei Seite %1 (Level %2–%3), da sie für jedes vorhandene Level 11, 21, 31, … eine Seite weiter geht, und es gibt kein Level %4, das mit „Nächstes Level“ dorthin führt</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector shows levels 1-%1 only, and level %2 before it cannot be reached either</source>
        <extracomment>%1 is the last level the selector shows, %2 the level before this one.</extracomment>
        <translation>Spieler können es nie erreichen: Die Levelauswahl zeigt nur die Level 1–%1, und das Level %2 davor ist ebenfalls nicht erreichbar</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector shows levels 1-%1 only, and there is no level %2 to lead to it with &quot;Next Level&quot;</source>
        <extracomment>%1 is the last level the selector shows, %2 the level before this one. &quot;Next Level&quot; is the button of the game.</extracomment>
        <translation>Spieler können es nie erreichen: Die Levelauswahl zeigt nur die Level 1–%1, und es gibt kein Level %2, das mit „Nächstes Level“ dorthin führt</translation>
    </message>
    <message>
        <source>%1, so there is no level there; remove the link</source>
        <extracomment>%1 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;8&apos; leads back to itself&quot;.</extracomment>
        <translation>%1, daher gibt es dort kein Level; entfernen Sie die Verknüpfung</translation>
    </message>
    <message>
        <source>%1, so the game does not see this level</source>
        <extracomment>%1 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;x&apos; leads nowhere (...)&quot;.</extracomment>
        <translation>%1, daher sieht das Spiel dieses Level nicht</translation>
    </message>
    <message>
        <source>%1, so this level changes whenever that folder does and is left behind when the game folder is copied; put the level&apos;s own folder here</source>
        <extracomment>%1 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;/srv/8&apos; leads outside GameData/Levels&quot;.</extracomment>
        <translation>%1, daher ändert sich dieses Level mit jenem Ordner und bleibt zurück, wenn der Spielordner kopiert wird; legen Sie hier den eigenen Ordner des Levels ab</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads back to a folder that holds it</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>die Verknüpfung „%1“ -&gt; „%2“ führt zurück zu einem Ordner, der sie enthält</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads back to itself</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>die Verknüpfung „%1“ -&gt; „%2“ führt auf sich selbst zurück</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads nowhere (%3)</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points, %3 the system&apos;s reason.</extracomment>
        <translation>die Verknüpfung „%1“ -&gt; „%2“ führt ins Leere (%3)</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads to a file, not a folder</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>die Verknüpfung „%1“ -&gt; „%2“ führt zu einer Datei, nicht zu einem Ordner</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads outside GameData/Levels</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>die Verknüpfung „%1“ -&gt; „%2“ führt aus GameData/Levels hinaus</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads to another folder in GameData/Levels</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>die Verknüpfung „%1“ -&gt; „%2“ führt zu einem anderen Ordner in GameData/Levels</translation>
    </message>
    <message>
        <source>folder &apos;%1&apos; is never found; levels are numbered from 1</source>
        <extracomment>%1 is a folder&apos;s name such as &quot;00&quot;.</extracomment>
        <translation>der Ordner „%1“ wird nie gefunden; Level werden ab 1 nummeriert</translation>
    </message>
    <message>
        <source>folder &apos;%1&apos; is never found; name it &apos;%2&apos;</source>
        <extracomment>%1 is a folder&apos;s name such as &quot;07&quot;, %2 the name it should have, such as &quot;7&quot;.</extracomment>
        <translation>der Ordner „%1“ wird nie gefunden; nennen Sie ihn „%2“</translation>
    </message>
    <message>
        <source>the number is too large for the game; levels go up to %1</source>
        <translation>die Nummer ist zu groß für das Spiel; Level gehen bis %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder, so the game does not see this level</source>
        <translation>„%1“ ist kein Ordner, daher sieht das Spiel dieses Level nicht</translation>
    </message>
    <message>
        <source>the word or sentence on line 2 is missing</source>
        <translation>das Wort oder der Satz in Zeile 2 fehlt</translation>
    </message>
    <message>
        <source>the word to spell must have 3 to 10 letters</source>
        <translation>das zu buchstabierende Wort muss 3 bis 10 Buchstaben haben</translation>
    </message>
    <message>
        <source>the word to spell may hold only the letters a-z</source>
        <translation>das zu buchstabierende Wort darf nur die Buchstaben a–z enthalten</translation>
    </message>
    <message>
        <source>the extra letters on line 3 must be at most 3 of the letters a-z</source>
        <translation>die zusätzlichen Buchstaben in Zeile 3 dürfen höchstens 3 der Buchstaben a–z sein</translation>
    </message>
    <message>
        <source>the sentence must have at least 3 words</source>
        <translation>der Satz muss mindestens 3 Wörter haben</translation>
    </message>
    <message>
        <source>the sentence may have at most 8 words</source>
        <translation>der Satz darf höchstens 8 Wörter haben</translation>
    </message>
    <message>
        <source>the sentence&apos;s words must be separated by single spaces</source>
        <translation>die Wörter des Satzes müssen durch einzelne Leerzeichen getrennt sein</translation>
    </message>
    <message>
        <source>the sentence&apos;s words are all alike, so they cannot be put out of order</source>
        <translation>die Wörter des Satzes sind alle gleich, daher lassen sie sich nicht durcheinanderbringen</translation>
    </message>
    <message>
        <source>the right word on line 3 must be a number from 1 to 4</source>
        <translation>die Nummer des richtigen Wortes in Zeile 3 muss eine Zahl von 1 bis 4 sein</translation>
    </message>
    <message>
        <source>each of the four words on lines 4 to 7 must be written</source>
        <translation>jedes der vier Wörter in den Zeilen 4 bis 7 muss angegeben sein</translation>
    </message>
    <message>
        <source>the right word must be the level&apos;s word, as line 2 writes it</source>
        <translation>das richtige Wort muss das Wort des Levels sein, so geschrieben wie in Zeile 2</translation>
    </message>
    <message>
        <source>a value holds a control character, such as a tab</source>
        <translation>ein Wert enthält ein Steuerzeichen, etwa einen Tabulator</translation>
    </message>
</context>
<context>
    <name>LevelDraft</name>
    <message>
        <source>The word is empty.</source>
        <translation>Das Wort ist leer.</translation>
    </message>
    <message>
        <source>The word is not UTF-8 text.</source>
        <translation>Das Wort ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>The word holds a line break; it must stay on one line.</source>
        <translation>Das Wort enthält einen Zeilenumbruch; es muss in einer Zeile bleiben.</translation>
    </message>
    <message>
        <source>The word is %1 characters long; a level keeps at most %2.</source>
        <translation>Das Wort ist %1 Zeichen lang; ein Level erlaubt höchstens %2.</translation>
    </message>
    <message>
        <source>The sentence to say is empty.</source>
        <translation>Der vorzulesende Satz ist leer.</translation>
    </message>
    <message>
        <source>The sentence to say is not UTF-8 text.</source>
        <translation>Der vorzulesende Satz ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>The sentence to say holds a line break; it must stay on one line.</source>
        <translation>Der vorzulesende Satz enthält einen Zeilenumbruch; er muss in einer Zeile bleiben.</translation>
    </message>
    <message>
        <source>The sentence to say is %1 characters long; a level keeps at most %2.</source>
        <translation>Der vorzulesende Satz ist %1 Zeichen lang; ein Level erlaubt höchstens %2.</translation>
    </message>
    <message>
        <source>The text before the blank is not UTF-8 text.</source>
        <translation>Der Text vor der Lücke ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>The text before the blank holds a line break; it must stay on one line.</source>
        <translation>Der Text vor der Lücke enthält einen Zeilenumbruch; er muss in einer Zeile bleiben.</translation>
    </message>
    <message>
        <source>The text before the blank is %1 characters long; a level keeps at most %2.</source>
        <translation>Der Text vor der Lücke ist %1 Zeichen lang; ein Level erlaubt höchstens %2.</translation>
    </message>
    <message>
        <source>The text after the blank is not UTF-8 text.</source>
        <translation>Der Text nach der Lücke ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>The text after the blank holds a line break; it must stay on one line.</source>
        <translation>Der Text nach der Lücke enthält einen Zeilenumbruch; er muss in einer Zeile bleiben.</translation>
    </message>
    <message>
        <source>The text after the blank is %1 characters long; a level keeps at most %2.</source>
        <translation>Der Text nach der Lücke ist %1 Zeichen lang; ein Level erlaubt höchstens %2.</translation>
    </message>
    <message>
        <source>Word %1 is empty.</source>
        <translation>Wort %1 ist leer.</translation>
    </message>
    <message>
        <source>Word %1 is not UTF-8 text.</source>
        <translation>Wort %1 ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>Word %1 holds a line break; it must stay on one line.</source>
        <translation>Wort %1 enthält einen Zeilenumbruch; es muss in einer Zeile bleiben.</translation>
    </message>
    <message>
        <source>Word %1 is %2 characters long; a level keeps at most %3.</source>
        <translation>Wort %1 ist %2 Zeichen lang; ein Level erlaubt höchstens %3.</translation>
    </message>
    <message>
        <source>The picture in cell %1 cannot be opened: %2.</source>
        <translation>Das Bild in Feld %1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The picture in cell %1 cannot be shown: %2.</source>
        <translation>Das Bild in Feld %1 kann nicht angezeigt werden: %2.</translation>
    </message>
    <message>
        <source>The picture in cell %1 cannot be shown: not enough memory.</source>
        <translation>Das Bild in Feld %1 kann nicht angezeigt werden: nicht genug Speicher.</translation>
    </message>
    <message>
        <source>The picture in cell %1 is too large (%2 x %3 pixels).</source>
        <translation>Das Bild in Feld %1 ist zu groß (%2 × %3 Pixel).</translation>
    </message>
    <message>
        <source>The picture in cell %1 is not a picture this computer can read.</source>
        <translation>Das Bild in Feld %1 kann dieser Computer nicht lesen.</translation>
    </message>
    <message>
        <source>The recording cannot be played: %1.</source>
        <extracomment>%1 says why, as a clause (&quot;there is no file /home/me/a.wav&quot;).</extracomment>
        <translation>Die Aufnahme kann nicht abgespielt werden: %1.</translation>
    </message>
    <message>
        <source>No picture is marked as the right one.</source>
        <translation>Kein Bild ist als richtig markiert.</translation>
    </message>
    <message>
        <source>Cell %1 has no picture.</source>
        <translation>Feld %1 hat kein Bild.</translation>
    </message>
    <message>
        <source>Cells %1 have no picture.</source>
        <extracomment>%1 lists the cells&apos; numbers: &quot;2, 5, 11&quot;.</extracomment>
        <translation>Die Felder %1 haben kein Bild.</translation>
    </message>
    <message>
        <source>No word is marked as the right one.</source>
        <translation>Kein Wort ist als richtig markiert.</translation>
    </message>
    <message>
        <source>There is no level %1.</source>
        <translation>Es gibt kein Level %1.</translation>
    </message>
    <message>
        <source>Level %1 cannot be read: %2</source>
        <extracomment>%2 is the reason, a whole sentence.</extracomment>
        <translation>Level %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Level %1 is of a type the game does not know (&quot;%2&quot;), so the editor cannot open it.</source>
        <extracomment>%2 is the type as the level&apos;s file writes it.</extracomment>
        <translation>Level %1 hat einen Typ, den das Spiel nicht kennt („%2“), daher kann der Editor es nicht öffnen.</translation>
    </message>
    <message>
        <source>there is no file %1</source>
        <extracomment>Why a recording cannot be played; %1 is the file.</extracomment>
        <translation>die Datei %1 gibt es nicht</translation>
    </message>
    <message>
        <source>it is not a WAV, FLAC, Ogg or MP3 file</source>
        <extracomment>Why a recording cannot be played.</extracomment>
        <translation>sie ist keine WAV-, FLAC-, Ogg- oder MP3-Datei</translation>
    </message>
    <message>
        <source>The meaning in %1 is not UTF-8 text.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>Die Bedeutung auf %1 ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>The meaning in %1 holds a tab; write it without one.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>Die Bedeutung auf %1 enthält einen Tabulator; schreiben Sie sie ohne.</translation>
    </message>
    <message>
        <source>The meaning in %1 holds a line break; it must stay on one line.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>Die Bedeutung auf %1 enthält einen Zeilenumbruch; sie muss in einer Zeile bleiben.</translation>
    </message>
    <message>
        <source>The meaning in %1 is %2 characters long; a level keeps at most %3.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>Die Bedeutung auf %1 ist %2 Zeichen lang; ein Level erlaubt höchstens %3.</translation>
    </message>
    <message>
        <source>The meanings in %1 cannot be read, so they cannot be changed.</source>
        <extracomment>%1 is a level&apos;s glosses file.</extracomment>
        <translation>Die Bedeutungen in %1 können nicht gelesen werden, daher lassen sie sich nicht ändern.</translation>
    </message>
    <message>
        <source>The extra letters are not UTF-8 text.</source>
        <translation>Die zusätzlichen Buchstaben sind kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>The extra letters hold a line break; they must stay on one line.</source>
        <translation>Die zusätzlichen Buchstaben enthalten einen Zeilenumbruch; sie müssen in einer Zeile bleiben.</translation>
    </message>
    <message>
        <source>The extra letters are %1 characters long; a level keeps at most %2.</source>
        <translation>Die zusätzlichen Buchstaben sind %1 Zeichen lang; ein Level erlaubt höchstens %2.</translation>
    </message>
    <message>
        <source>The sentence is not UTF-8 text.</source>
        <translation>Der Satz ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>The sentence holds a line break; it must stay on one line.</source>
        <translation>Der Satz enthält einen Zeilenumbruch; er muss in einer Zeile bleiben.</translation>
    </message>
    <message>
        <source>The sentence is %1 characters long; a level keeps at most %2.</source>
        <translation>Der Satz ist %1 Zeichen lang; ein Level erlaubt höchstens %2.</translation>
    </message>
    <message>
        <source>The picture cannot be opened: %1.</source>
        <translation>Das Bild kann nicht geöffnet werden: %1.</translation>
    </message>
    <message>
        <source>The picture cannot be shown: %1.</source>
        <translation>Das Bild kann nicht angezeigt werden: %1.</translation>
    </message>
    <message>
        <source>The picture cannot be shown: not enough memory.</source>
        <translation>Das Bild kann nicht angezeigt werden: nicht genug Speicher.</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>Das Bild ist zu groß (%1 × %2 Pixel).</translation>
    </message>
    <message>
        <source>The picture is not a picture this computer can read.</source>
        <translation>Dieser Computer kann das Bild nicht lesen.</translation>
    </message>
    <message>
        <source>The level has no picture.</source>
        <translation>Das Level hat kein Bild.</translation>
    </message>
</context>
<context>
    <name>LevelListModel</name>
    <message>
        <source>Right picture</source>
        <extracomment>What a screen reader says for the list&apos;s thumbnail.</extracomment>
        <translation>Richtiges Bild</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The level has no problems.</extracomment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>The list&apos;s column of level numbers.</extracomment>
        <translation>Level</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The list&apos;s column of the right pictures.</extracomment>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Word or sentence</source>
        <translation>Wort oder Satz</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
</context>
<context>
    <name>LevelListing</name>
    <message>
        <source>The levels cannot be listed: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Die Level können nicht aufgelistet werden: %1</translation>
    </message>
    <message>
        <source>The levels cannot be listed: %1.</source>
        <extracomment>%1 is what the system says.</extracomment>
        <translation>Die Level können nicht aufgelistet werden: %1.</translation>
    </message>
</context>
<context>
    <name>LevelPreview</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>The level as the game will show it</source>
        <translation>Das Level, wie das Spiel es zeigt</translation>
    </message>
    <message>
        <source>Choose a level, or make a new one</source>
        <translation>Wählen Sie ein Level oder erstellen Sie ein neues</translation>
    </message>
    <message>
        <source>Verify</source>
        <extracomment>The game&apos;s button that checks the child&apos;s answer, as the preview draws it.</extracomment>
        <translation>Prüfen</translation>
    </message>
</context>
<context>
    <name>LevelsTool</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>%1 ist doppelt angegeben</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder</source>
        <translation>„%1“ ist kein Ordner</translation>
    </message>
    <message>
        <source>cannot enter &apos;%1&apos;</source>
        <translation>„%1“ kann nicht betreten werden</translation>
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
        <translation>Aufruf: quillory-levels classroom-setup --host HOST --database NAME --user OWNER
         [--port PORT] [--seats N] [--sslmode MODE] [--prefix PREFIX]

Richtet den PostgreSQL-Server einer Klasse so ein, dass jeder Computer nur auf
seine eigenen Antworten zugreifen kann. Einmal ausführen, als Eigentümer der
Datenbank (OWNER, dessen Passwort aus der eigenen Passwortdatei von OWNER
kommt, ~/.pgpass oder PGPASSFILE); OWNER muss Rollen anlegen dürfen. Alle
Antworten auf dem Server bleiben erhalten, und Computer, die sich noch als
OWNER anmelden, funktionieren weiter, bis sie umgestellt sind.

Der Befehl legt an:
  - N Anmeldungen für Computer (3, wenn nicht angegeben), PREFIX_seat_01,
    PREFIX_seat_02, ... fortlaufend nach den früher angelegten nummeriert;
    ein erneuter Aufruf fügt also Computer hinzu;
  - die Anmeldung der Lehrkraft PREFIX_teacher, nur beim ersten Mal; die
    Ansicht „Ganze Klasse“ meldet sich damit an;
  - die Regeln, die der Server durchsetzt: Die Anmeldung eines Computers liest
    und schreibt nur dessen eigene Antworten, die der Lehrkraft liest die
    aller Computer, und keine Computer-Anmeldung liest oder ändert das
    Lehrerpasswort.

PREFIX wird aus dem Namen der Datenbank gebildet, wenn nicht angegeben. Für
jede Anmeldung gibt der Befehl die Zeile der PostgreSQL-Passwortdatei aus und,
für einen Computer, dessen progress.ini. Die Passwörter werden nur dieses eine
Mal angezeigt und nirgends sonst gespeichert: Jede Zeile gehört in die
Passwortdatei des Kontos, das auf diesem Computer spielt (nur für dieses Konto
lesbar, Modus 0600), die der Lehrkraft in deren eigene, und jede progress.ini
in GameData/Data des jeweiligen Computers.

Rückgabewert: 0, wenn der Server eingerichtet wurde, 1, wenn er ablehnte
(dann wird nichts geändert), 2 bei einem Aufruffehler.
</translation>
    </message>
    <message>
        <source>%1 must be a number from %2 to %3, not &apos;%4&apos;</source>
        <extracomment>%1 is a command-line option such as &quot;--port&quot;, %2 and %3 numbers, %4 the value given.</extracomment>
        <translation>%1 muss eine Zahl von %2 bis %3 sein, nicht „%4“</translation>
    </message>
    <message>
        <source>%1 must not hold control characters</source>
        <extracomment>%1 is a command-line option such as &quot;--host&quot;.</extracomment>
        <translation>%1 darf keine Steuerzeichen enthalten</translation>
    </message>
    <message>
        <source>classroom-setup takes no arguments besides its options</source>
        <translation>classroom-setup nimmt außer seinen Optionen keine Argumente</translation>
    </message>
    <message>
        <source>--sslmode must be one of %1</source>
        <extracomment>%1 is a list of the modes, joined by &quot;, &quot;.</extracomment>
        <translation>--sslmode muss eines von %1 sein</translation>
    </message>
    <message>
        <source>--prefix may hold only a-z, 0-9 and _, and must not start with _</source>
        <translation>--prefix darf nur a–z, 0–9 und _ enthalten und nicht mit _ beginnen</translation>
    </message>
    <message numerus="yes">
        <source>The classroom&apos;s server %1:%2/%3 is set up: %n computer login(s) made now.</source>
        <extracomment>%1:%2/%3 are the server&apos;s host, port and database; %n is how many logins were made.</extracomment>
        <translation>
            <numerusform>Der Klassenserver %1:%2/%3 ist eingerichtet: %n Computer-Anmeldung jetzt angelegt.</numerusform>
            <numerusform>Der Klassenserver %1:%2/%3 ist eingerichtet: %n Computer-Anmeldungen jetzt angelegt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The passwords below are shown only this once.</source>
        <translation>Die folgenden Passwörter werden nur dieses eine Mal angezeigt.</translation>
    </message>
    <message>
        <source>The teacher&apos;s password file (%1):</source>
        <extracomment>%1 is the teacher&apos;s login; the line of the password file follows.</extracomment>
        <translation>Die Passwortdatei der Lehrkraft (%1):</translation>
    </message>
    <message>
        <source>The teacher&apos;s login %1 was made before; its password is unchanged.</source>
        <extracomment>%1 is the teacher&apos;s login.</extracomment>
        <translation>Die Anmeldung %1 der Lehrkraft wurde schon früher angelegt; ihr Passwort bleibt unverändert.</translation>
    </message>
    <message>
        <source>The computer of login %1:</source>
        <extracomment>%1 is a computer&apos;s login; its settings follow.</extracomment>
        <translation>Der Computer mit der Anmeldung %1:</translation>
    </message>
    <message>
        <source>password file:</source>
        <extracomment>A heading: the line of PostgreSQL&apos;s password file follows.</extracomment>
        <translation>Passwortdatei:</translation>
    </message>
    <message>
        <source>When every computer uses its own login, remove the owner&apos;s line from their
password files (or change the owner&apos;s password): the owner&apos;s login reaches
every computer&apos;s answers.
</source>
        <translation>Wenn jeder Computer seine eigene Anmeldung nutzt, entfernen Sie die Zeile
des Eigentümers aus deren Passwortdateien (oder ändern Sie das Passwort des
Eigentümers): Mit der Anmeldung des Eigentümers kann man auf die Antworten
aller Computer zugreifen.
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
        <translation>Aufruf: quillory-levels check [DIR]

Liest jedes Level in DIR/GameData/Levels so, wie das Spiel es tut (DIR ist
ohne Angabe der aktuelle Ordner), und gibt für jedes Problem, das einen
Spieler am Öffnen oder Lösen eines Levels hindert, eine Zeile aus:

  Level &lt;n&gt;: &lt;was nicht stimmt&gt;

Der Befehl findet fehlende Beschreibungen, unbekannte Übungstypen (auch mit
Leerzeichen am Ende), Antworten, die keine Zahlen sind oder außerhalb des
Bereichs liegen, fehlende oder unlesbare Bilder, Ordner, die das Spiel nie
findet (etwa &apos;07&apos; für Level 7), Verknüpfungen in GameData/Levels, die auf sich
selbst, ins Leere oder aus dem Ordner führen, und Level, die Spieler nicht
erreichen können: Die Levelauswahl blättert nur weiter, solange Level 11, 21,
31, ... existieren, und „Nächstes Level“ führt nur vom Level direkt davor.

Rückgabewert: 0, wenn alle Level in Ordnung scheinen, 1, wenn Probleme
gefunden wurden, 2 bei einem Aufruffehler.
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
        <translation>Aufruf: quillory-levels new-picture N --word WORD --answer K [--dir DIR] IMAGE1 ... IMAGE15

Schreibt Bild-Level N nach DIR/GameData/Levels/N: Die Ton-Taste spricht WORD,
und der Spieler findet es unter den fünfzehn Bildern. Bild K ist das
richtige.

  --word WORD   was die Ton-Taste spricht, höchstens 60 Zeichen
  --answer K    die Nummer des richtigen Bildes, 1 bis 15
  --dir DIR     der Ordner, der GameData enthält (Standard: der aktuelle
                Ordner); GameData/Levels wird angelegt, wenn es fehlt

IMAGE1 ... IMAGE15 sind die fünfzehn Bilder der Reihe nach, in jedem Format,
das das System lesen kann (PNG, JPEG, BMP, GIF, ...); jedes wird als PNG
gespeichert.

N wird so geschrieben, wie das Spiel Level-Ordner benennt: 7, nicht 07. Ein
vorhandenes Level wird nie überschrieben. Texte müssen in einer Zeile stehen;
die Level-Datei wird in Windows-1252 geschrieben, wenn sich alle Zeichen darin
darstellen lassen, sonst in UTF-8. Wird ein Level abgelehnt, bleibt nichts
zurück.

Rückgabewert: 0, wenn das Level geschrieben wurde, 1, wenn es abgelehnt wurde
oder nicht geschrieben werden konnte, 2 bei einem Aufruffehler.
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
        <translation>Aufruf: quillory-levels new-sentence N --say TEXT --before TEXT --after TEXT --answer K [--dir DIR] WORD1 ... WORD8

Schreibt Satz-Level N nach DIR/GameData/Levels/N: Der Satz zeigt den Text vor
der Lücke, die Lücke und den Text danach; der Spieler zieht das richtige der
acht Wörter in die Lücke.

  --say TEXT     was die Ton-Taste spricht, meist der ganze Satz
  --before TEXT  der Satzteil vor der Lücke (darf leer sein: &quot;&quot;)
  --after TEXT   der Satzteil nach der Lücke (darf leer sein: &quot;&quot;)
  --answer K     die Nummer des richtigen Wortes, 1 bis 8
  --dir DIR      der Ordner, der GameData enthält (Standard: der aktuelle
                 Ordner); GameData/Levels wird angelegt, wenn es fehlt

Jeder Text und jedes Wort darf höchstens 60 Zeichen lang sein und muss in einer
Zeile stehen; die Level-Datei wird in Windows-1252 geschrieben, wenn sich alle
Zeichen darin darstellen lassen, sonst in UTF-8. N wird so geschrieben, wie das
Spiel Level-Ordner benennt: 7, nicht 07. Ein vorhandenes Level wird nie
überschrieben.

Rückgabewert: 0, wenn das Level geschrieben wurde, 1, wenn es abgelehnt wurde
oder nicht geschrieben werden konnte, 2 bei einem Aufruffehler.
</translation>
    </message>
    <message>
        <source>--answer must be a number from 1 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 is a number, %2 the value given.</extracomment>
        <translation>--answer muss eine Zahl von 1 bis %1 sein, nicht „%2“</translation>
    </message>
    <message>
        <source>the level number must be a whole number from 1 to 2147483647 without leading zeros, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>die Levelnummer muss eine ganze Zahl von 1 bis 2147483647 ohne führende Nullen sein, nicht „%1“</translation>
    </message>
    <message>
        <source>check takes one folder at most</source>
        <translation>check nimmt höchstens einen Ordner</translation>
    </message>
    <message>
        <source>there is no GameData/Levels folder in &apos;%1&apos;; name the folder that holds GameData</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>in „%1“ gibt es keinen Ordner GameData/Levels; geben Sie den Ordner an, der GameData enthält</translation>
    </message>
    <message>
        <source>level %1: %2</source>
        <extracomment>One line of the check&apos;s report: %1 is a level&apos;s number, %2 what is wrong with it.</extracomment>
        <translation>Level %1: %2</translation>
    </message>
    <message>
        <source>note: &apos;%1&apos; in GameData/Levels is not a level number; the game ignores it</source>
        <extracomment>%1 is a name in the levels folder.</extracomment>
        <translation>Hinweis: „%1“ in GameData/Levels ist keine Levelnummer; das Spiel ignoriert es</translation>
    </message>
    <message>
        <source>%1 problem in %2 level.</source>
        <translation>%1 Problem in %2 Level.</translation>
    </message>
    <message>
        <source>%1 problems in %2 level.</source>
        <translation>%1 Probleme in %2 Level.</translation>
    </message>
    <message>
        <source>%1 problems in %2 levels.</source>
        <translation>%1 Probleme in %2 Leveln.</translation>
    </message>
    <message>
        <source>There are no levels in GameData/Levels yet.</source>
        <translation>In GameData/Levels gibt es noch keine Level.</translation>
    </message>
    <message>
        <source>The one level looks fine.</source>
        <translation>Das eine Level scheint in Ordnung.</translation>
    </message>
    <message>
        <source>All %1 levels look fine.</source>
        <translation>Alle %1 Level scheinen in Ordnung.</translation>
    </message>
    <message>
        <source>new-picture needs the level number and %1 pictures, got %2 arguments</source>
        <extracomment>%1 is the number of pictures a level needs, %2 the number of arguments given.</extracomment>
        <translation>new-picture braucht die Levelnummer und %1 Bilder, bekam %2 Argumente</translation>
    </message>
    <message>
        <source>Wrote picture level %1 in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number.</extracomment>
        <translation>Bild-Level %1 nach GameData/Levels/%1 geschrieben.</translation>
    </message>
    <message>
        <source>Wrote picture level %1 in %2/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 the folder that holds GameData.</extracomment>
        <translation>Bild-Level %1 nach %2/GameData/Levels/%1 geschrieben.</translation>
    </message>
    <message>
        <source>new-sentence needs the level number and %1 words, got %2 arguments</source>
        <extracomment>%1 is the number of words a level needs, %2 the number of arguments given.</extracomment>
        <translation>new-sentence braucht die Levelnummer und %1 Wörter, bekam %2 Argumente</translation>
    </message>
    <message>
        <source>Wrote sentence level %1 in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number.</extracomment>
        <translation>Satz-Level %1 nach GameData/Levels/%1 geschrieben.</translation>
    </message>
    <message>
        <source>Wrote sentence level %1 in %2/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 the folder that holds GameData.</extracomment>
        <translation>Satz-Level %1 nach %2/GameData/Levels/%1 geschrieben.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <extracomment>%1 is a command line to run, such as &quot;quillory-levels check --help&quot;.</extracomment>
        <translation>Versuchen Sie „%1“.</translation>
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
        <translation>Aufruf: quillory-levels library search WORD [--library DIR] [--stamps DIR]

Listet die Bilder der Bildbibliothek zu WORD auf, eines pro Zeile:

  word&lt;TAB&gt;theme&lt;TAB&gt;source&lt;TAB&gt;licence&lt;TAB&gt;file

Die Bibliothek wird beim Bauen von Quillory aus Noto Color Emoji erzeugt. Ist
das Debian-Paket tuxpaint-stamps-default installiert, werden auch dessen
Stempel zu den Wörtern der Bibliothek aufgelistet; sie werden beim ersten
Bedarf indiziert.

  --library DIR  die Bildbibliothek (Standard: die mit dem Werkzeug installierte)
  --stamps DIR   der Stempel-Ordner (Standard: /usr/share/tuxpaint/stamps)

Rückgabewert: 0, wenn Bilder gefunden wurden, 1, wenn keine, 2 bei einem
Aufruffehler.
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
        <translation>Aufruf: quillory-levels make-picture N --word WORD [--distractors same|near|far] [--seed S] [--dir DIR]

Schreibt Bild-Level N aus der Bildbibliothek: Die Ton-Taste spricht WORD, ein
Feld zeigt sein Bild und die anderen vierzehn zeigen andere Wörter, aus dem
Thema von WORD (same), aus verwandten Themen (near) oder aus weit entfernten
Themen (far, der Standard). Ein Level zeigt nie zwei Bilder eines Wortes,
zwei gleich klingende Wörter (pear, pair) oder zwei Wörter, die ein Kind
verwechseln könnte (cat, kitten).

  --seed S       dasselbe S ergibt jedes Mal dasselbe Level (Standard: die Uhr)
  --dir DIR      der Ordner, der GameData enthält (Standard: der aktuelle Ordner)
  --library DIR  die Bildbibliothek (Standard: die mit dem Werkzeug installierte)
  --source emoji|any   nur Bilder aus den Emoji (Standard) oder auch die Stempel
  --pictures copy|link die Bilder der Bibliothek ins Level kopieren (Standard)
                 oder, wo das Dateisystem es erlaubt, als Hardlinks anlegen:
                 nur für ein Paket im Aufbau, dessen Dateien niemand öffnet;
                 das Level eines Spielers darf kein Bild teilen, das ein
                 Bildeditor in der Bibliothek und in allen Leveln zugleich
                 ändern könnte

Rückgabewert: 0, wenn das Level geschrieben wurde, 1, wenn es abgelehnt wurde
oder nicht geschrieben werden konnte, 2 bei einem Aufruffehler.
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
        <translation>Aufruf: quillory-levels seed DIR [--pack PACKDIR]

Gibt dem Datenordner DIR eines neuen Spielers (wird angelegt, wenn er fehlt)
das Startpaket, wie es der Starter beim ersten Start und der Level-Editor beim
Öffnen eines leeren Ordners tut. Existiert DIR/GameData/Levels, passiert
nichts. Das Paket wird zuerst neben den Baum kopiert und dann verschoben,
sodass ein unterbrochenes Befüllen nie wie ein fertig befüllter Ordner aussieht
und nichts, was DIR schon hat (Münzen, Käufe und Antworten des Spielers),
ersetzt wird.

  --pack PACKDIR  der Ordner, der GameData des Pakets enthält (Standard: der
                  mit dem Werkzeug installierte)

Rückgabewert: 0, wenn DIR befüllt wurde oder schon Level hatte, 1, wenn es kein
Startpaket gibt oder DIR nicht befüllt werden konnte, 2 bei einem Aufruffehler.
</translation>
    </message>
    <message>
        <source>%1 must be a whole number from 1 to %2 without leading zeros, not &apos;%3&apos;</source>
        <extracomment>%1 is a command-line option such as &quot;--from&quot; or &quot;the level number&quot;, %2 a number, %3 the value given.</extracomment>
        <translation>%1 muss eine ganze Zahl von 1 bis %2 ohne führende Nullen sein, nicht „%3“</translation>
    </message>
    <message>
        <source>--distractors must be same, near or far, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; same, near and far are the values to write.</extracomment>
        <translation>--distractors muss same, near oder far sein, nicht „%1“</translation>
    </message>
    <message>
        <source>--pictures must be copy or link, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; copy and link are the values to write.</extracomment>
        <translation>--pictures muss copy oder link sein, nicht „%1“</translation>
    </message>
    <message>
        <source>--source must be emoji or any, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; emoji and any are the values to write.</extracomment>
        <translation>--source muss emoji oder any sein, nicht „%1“</translation>
    </message>
    <message>
        <source>level %1 cannot be written: %2; remove the link first</source>
        <extracomment>%1 is a level&apos;s number, %2 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;x&apos; leads nowhere (...)&quot;.</extracomment>
        <translation>Level %1 kann nicht geschrieben werden: %2; entfernen Sie zuerst die Verknüpfung</translation>
    </message>
    <message>
        <source>level %1 cannot be written: a file GameData/Levels/%1 is in the way</source>
        <extracomment>%1 is a level&apos;s number.</extracomment>
        <translation>Level %1 kann nicht geschrieben werden: Eine Datei GameData/Levels/%1 ist im Weg</translation>
    </message>
    <message>
        <source>level %1 exists already</source>
        <extracomment>%1 is a level&apos;s number.</extracomment>
        <translation>Level %1 gibt es schon</translation>
    </message>
    <message>
        <source>the picture library has no picture of &quot;%1&quot;</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>die Bildbibliothek hat kein Bild von „%1“</translation>
    </message>
    <message>
        <source>the picture library has no picture of &quot;%1&quot;; it has %2</source>
        <extracomment>%1 is a word, %2 a list of quoted words like it, joined by &quot;, &quot;.</extracomment>
        <translation>die Bildbibliothek hat kein Bild von „%1“; sie hat %2</translation>
    </message>
    <message>
        <source>library search needs one word</source>
        <translation>library search braucht genau ein Wort</translation>
    </message>
    <message>
        <source>No pictures of &quot;%1&quot;.</source>
        <extracomment>%1 is the word searched for.</extracomment>
        <translation>Keine Bilder von „%1“.</translation>
    </message>
    <message>
        <source>No pictures of &quot;%1&quot;. Words with it: %2</source>
        <extracomment>%1 is the word searched for, %2 a list of words that hold it, joined by &quot;, &quot;.</extracomment>
        <translation>Keine Bilder von „%1“. Wörter, die es enthalten: %2</translation>
    </message>
    <message>
        <source>make-picture needs the level number</source>
        <translation>make-picture braucht die Levelnummer</translation>
    </message>
    <message>
        <source>the level number</source>
        <translation>die Levelnummer</translation>
    </message>
    <message>
        <source>Wrote picture level %1 (&quot;%2&quot;) in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word.</extracomment>
        <translation>Bild-Level %1 („%2“) nach GameData/Levels/%1 geschrieben.</translation>
    </message>
    <message>
        <source>Wrote picture level %1 (&quot;%2&quot;) in %3/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the folder that holds GameData.</extracomment>
        <translation>Bild-Level %1 („%2“) nach %3/GameData/Levels/%1 geschrieben.</translation>
    </message>
    <message>
        <source>make-pack takes no level numbers; use --from and --count</source>
        <translation>make-pack nimmt keine Levelnummern; verwenden Sie --from und --count</translation>
    </message>
    <message>
        <source>the last level would be past %1</source>
        <translation>das letzte Level läge hinter %1</translation>
    </message>
    <message>
        <source>the picture library has no theme &quot;%1&quot;</source>
        <extracomment>%1 is a theme&apos;s name.</extracomment>
        <translation>die Bildbibliothek hat kein Thema „%1“</translation>
    </message>
    <message>
        <source>the theme &quot;%1&quot; has %2 words that no level in this folder asks for yet, not %3</source>
        <extracomment>%1 is a theme&apos;s name, %2 and %3 numbers of words.</extracomment>
        <translation>das Thema „%1“ hat %2 Wörter, nach denen noch kein Level in diesem Ordner fragt, nicht %3</translation>
    </message>
    <message>
        <source>%1; the pack would need levels %2 to %3</source>
        <extracomment>%1 says what is in the way, such as &quot;level 8 exists already&quot;; %2 and %3 are level numbers.</extracomment>
        <translation>%1; das Paket bräuchte die Level %2 bis %3</translation>
    </message>
    <message>
        <source>Wrote picture levels %1 to %2 (%3) in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name.</extracomment>
        <translation>Bild-Level %1 bis %2 (%3) nach GameData/Levels geschrieben.</translation>
    </message>
    <message>
        <source>Wrote picture levels %1 to %2 (%3) in %4/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name, %4 the folder that holds GameData.</extracomment>
        <translation>Bild-Level %1 bis %2 (%3) nach %4/GameData/Levels geschrieben.</translation>
    </message>
    <message>
        <source>cannot make a folder in %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>in %1 kann kein Ordner angelegt werden</translation>
    </message>
    <message>
        <source>cannot copy %1</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>%1 kann nicht kopiert werden</translation>
    </message>
    <message>
        <source>cannot move level %1 into place: %2</source>
        <extracomment>%1 is a level&apos;s number, %2 the system&apos;s reason.</extracomment>
        <translation>Level %1 kann nicht an seinen Platz verschoben werden: %2</translation>
    </message>
    <message>
        <source>add-pack takes one folder at most</source>
        <translation>add-pack nimmt höchstens einen Ordner</translation>
    </message>
    <message>
        <source>there is no starter pack in %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>in %1 gibt es kein Startpaket</translation>
    </message>
    <message>
        <source>The starter pack is there already; nothing was added.</source>
        <translation>Das Startpaket ist schon da; nichts wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>the pack would end past level %1</source>
        <translation>das Paket würde hinter Level %1 enden</translation>
    </message>
    <message>
        <source>%1; the pack would go in as levels %2 to %3</source>
        <extracomment>%1 says what is in the way, such as &quot;level 8 exists already&quot;; %2 and %3 are level numbers.</extracomment>
        <translation>%1; das Paket käme als Level %2 bis %3 hinein</translation>
    </message>
    <message>
        <source>Added the starter pack as levels %1 to %2.</source>
        <extracomment>%1 and %2 are level numbers.</extracomment>
        <translation>Startpaket als Level %1 bis %2 hinzugefügt.</translation>
    </message>
    <message>
        <source>note: the level selector shows levels 1-%1; the levels after it are reached with &quot;Next Level&quot;.</source>
        <extracomment>%1 is a level number. &quot;Next Level&quot; is the game&apos;s button.</extracomment>
        <translation>Hinweis: Die Levelauswahl zeigt die Level 1–%1; die Level danach erreicht man mit „Nächstes Level“.</translation>
    </message>
    <message>
        <source>seed needs the data folder</source>
        <translation>seed braucht den Datenordner</translation>
    </message>
    <message>
        <source>Added the starter pack to %1.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Startpaket zu %1 hinzugefügt.</translation>
    </message>
    <message>
        <source>%1 has its levels already; nothing was changed.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>%1 hat schon Level; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>library needs a subcommand: search</source>
        <translation>library braucht einen Unterbefehl: search</translation>
    </message>
    <message>
        <source>unknown library subcommand &apos;%1&apos;</source>
        <translation>unbekannter library-Unterbefehl „%1“</translation>
    </message>
    <message>
        <source>cannot read the picture library&apos;s index %1: %2</source>
        <extracomment>%1 is the index file, %2 the system&apos;s reason.</extracomment>
        <translation>der Index der Bildbibliothek %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1: line %2 is not an index line</source>
        <extracomment>%1 is the index file, %2 a line number.</extracomment>
        <translation>%1: Zeile %2 ist keine Indexzeile</translation>
    </message>
    <message>
        <source>the picture library in %1 is empty</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>die Bildbibliothek in %1 ist leer</translation>
    </message>
    <message>
        <source>cannot make the stamp cache %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>der Stempel-Cache %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot write the stamp cache %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>der Stempel-Cache %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the library has too few pictures to go with &quot;%1&quot;</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>die Bibliothek hat zu wenige Bilder, die zu „%1“ passen</translation>
    </message>
    <message>
        <source>an unexpected error stopped the command</source>
        <translation>ein unerwarteter Fehler hat den Befehl abgebrochen</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot copy %1 to %2</source>
        <extracomment>%1 and %2 are files.</extracomment>
        <translation>%1 kann nicht nach %2 kopiert werden</translation>
    </message>
    <message>
        <source>cannot make a folder in %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>in %1 kann kein Ordner angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot move %1 into %2: %3</source>
        <extracomment>%1 is a file or folder, %2 a folder, %3 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht nach %2 verschoben werden: %3</translation>
    </message>
    <message>
        <source>%1: %2 (the level still plays, without these meanings)</source>
        <extracomment>%1 is a level&apos;s glosses file, %2 what is wrong with it.</extracomment>
        <translation>%1: %2 (das Level bleibt spielbar, nur ohne diese Bedeutungen)</translation>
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
        <translation>Aufruf: quillory-levels add-pack [DIR] [--pack PACKDIR]

Hängt die Level des Startpakets nach dem letzten Level in DIR/GameData/Levels
an (DIR ist ohne Angabe der aktuelle Ordner), von dort an fortlaufend
nummeriert. Vorhandene Level, Münzen, Käufe und die Tapete bleiben, wie
sie sind. Level, die DIR schon unter derselben Nummer aus einem älteren
Startpaket hat, werden nicht erneut hinzugefügt; ist das ganze Paket schon da,
wird nichts hinzugefügt. Fehlt einem solchen Level die glosses.txt (die
Bedeutungen seines Wortes in anderen Sprachen), bekommt es die des Pakets;
keine andere Datei des Levels wird angerührt.

  --pack PACKDIR  der Ordner, der GameData des Pakets enthält (Standard: der
                  mit dem Werkzeug installierte)
  --pictures copy|link  die Dateien des Pakets kopieren (Standard) oder, wo das
                  Dateisystem es erlaubt, als Hardlinks anlegen: nur für einen
                  Spieldatenbaum im Aufbau, dessen Dateien niemand öffnet

Rückgabewert: 0, wenn das Paket hinzugefügt wurde oder schon da war, 1, wenn
es nicht hinzugefügt werden konnte, 2 bei einem Aufruffehler.
</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>1 level that was there already got its glosses.</source>
        <translation>1 schon vorhandenes Level hat seine Bedeutungen bekommen.</translation>
    </message>
    <message>
        <source>%1 levels that were there already got their glosses.</source>
        <extracomment>%1 is a number of levels, more than one.</extracomment>
        <translation>%1 schon vorhandene Level haben ihre Bedeutungen bekommen.</translation>
    </message>
    <message>
        <source>cannot read the picture library&apos;s glosses %1: %2</source>
        <extracomment>%1 is a file of the picture library, %2 the system&apos;s reason.</extracomment>
        <translation>die Bedeutungen der Bildbibliothek in %1 können nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1: line %2 is not UTF-8 text</source>
        <extracomment>%1 is a file, %2 a line number.
----------
%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1: Zeile %2 ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>%1: line %2 is not a word, a theme and a meaning separated by tabs</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1: Zeile %2 besteht nicht aus Wort, Thema und Bedeutung, getrennt durch Tabulatoren</translation>
    </message>
    <message>
        <source>%1: line %2: the picture library has no &quot;%3&quot; under the theme &quot;%4&quot;</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number, %3 a word, %4 a theme.</extracomment>
        <translation>%1: Zeile %2: Die Bildbibliothek hat kein „%3“ im Thema „%4“</translation>
    </message>
    <message>
        <source>%1: line %2: the meaning is empty</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1: Zeile %2: Die Bedeutung ist leer</translation>
    </message>
    <message>
        <source>%1: line %2: the meaning or its spoken form is longer than %3 characters</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number, %3 a number.</extracomment>
        <translation>%1: Zeile %2: Die Bedeutung oder ihre Sprechform ist länger als %3 Zeichen</translation>
    </message>
    <message>
        <source>%1: line %2: the meaning holds control characters</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1: Zeile %2: Die Bedeutung enthält Steuerzeichen</translation>
    </message>
    <message>
        <source>%1: line %2: &quot;%3&quot; under &quot;%4&quot; has a meaning already</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number, %3 a word, %4 a theme.</extracomment>
        <translation>%1: Zeile %2: „%3“ im Thema „%4“ hat schon eine Bedeutung</translation>
    </message>
    <message>
        <source>%1 is not named by a language code, such as de.tsv or pt_BR.tsv</source>
        <extracomment>%1 is a file of the picture library; de.tsv and pt_BR.tsv are examples of names.</extracomment>
        <translation>%1 ist nicht nach einem Sprachcode benannt (etwa de.tsv oder pt_BR.tsv)</translation>
    </message>
    <message>
        <source>cannot read the sentences %1: %2</source>
        <extracomment>%1 is a file, %2 the system&apos;s reason.</extracomment>
        <translation>die Sätze %1 können nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1: line %2 is not a topic, the text before the blank, the right word, the text after it and the wrong words, separated by tabs</source>
        <extracomment>%1 is a file, %2 a line number.</extracomment>
        <translation>%1: Zeile %2 besteht nicht aus Thema, Text vor der Lücke, richtigem Wort, Text danach und falschen Wörtern, getrennt durch Tabulatoren</translation>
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
        <translation>Aufruf: quillory-levels new-spelling N --word WORD [--extra LETTERS] [--picture FILE] [--dir DIR]

Schreibt Buchstabier-Level N nach DIR/GameData/Levels/N: Das Bild zeigt WORD,
die Ton-Taste spricht es, und der Spieler setzt es aus seinen Buchstaben
zusammen, die gemischt als Kärtchen ausliegen, zusammen mit den zusätzlichen
Buchstaben.

  --word WORD      das zu buchstabierende Wort: 3 bis 10 Buchstaben a-z
  --extra LETTERS  bis zu 3 Buchstaben a-z, die das Wort nicht braucht
                   (Standard: keine)
  --picture FILE   das Bild des Wortes, in jedem Format, das das System lesen
                   kann; es wird als PNG gespeichert (Standard: das Bild von
                   WORD aus der Bildbibliothek)
  --dir DIR        der Ordner, der GameData enthält (Standard: der aktuelle
                   Ordner); GameData/Levels wird angelegt, wenn es fehlt
  --library DIR    die Bildbibliothek (Standard: die mit dem Werkzeug installierte)
  --pictures copy|link  das Bild der Bibliothek ins Level kopieren (Standard)
                   oder, wo das Dateisystem es erlaubt, als Hardlink anlegen:
                   nur für ein Paket im Aufbau, dessen Dateien niemand öffnet

N wird so geschrieben, wie das Spiel Level-Ordner benennt: 7, nicht 07. Ein
vorhandenes Level wird nie überschrieben. Wird ein Level abgelehnt, bleibt
nichts zurück.

Rückgabewert: 0, wenn das Level geschrieben wurde, 1, wenn es abgelehnt wurde
oder nicht geschrieben werden konnte, 2 bei einem Aufruffehler.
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
        <translation>Aufruf: quillory-levels new-order N --sentence TEXT [--dir DIR]

Schreibt Wortfolge-Level N nach DIR/GameData/Levels/N: Die Ton-Taste spricht
den Satz, und der Spieler bringt seine Wörter, die gemischt als Kärtchen
ausliegen, wieder in die richtige Reihenfolge.

  --sentence TEXT  3 bis 8 Wörter, durch einzelne Leerzeichen getrennt,
                   höchstens 60 Zeichen; ein Großbuchstabe und der Punkt oder
                   das Fragezeichen am Ende bleiben bei ihren Wörtern
  --dir DIR        der Ordner, der GameData enthält (Standard: der aktuelle
                   Ordner); GameData/Levels wird angelegt, wenn es fehlt

Die Level-Datei wird in Windows-1252 geschrieben, wenn sich der Satz darin
darstellen lässt, sonst in UTF-8. N wird so geschrieben, wie das Spiel
Level-Ordner benennt: 7, nicht 07. Ein vorhandenes Level wird nie
überschrieben.

Rückgabewert: 0, wenn das Level geschrieben wurde, 1, wenn es abgelehnt wurde
oder nicht geschrieben werden konnte, 2 bei einem Aufruffehler.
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
        <translation>Aufruf: quillory-levels new-choice N --word WORD [--answer K] [--picture FILE] [--dir DIR] [WORD1 WORD2 WORD3 WORD4]

Schreibt Wortwahl-Level N nach DIR/GameData/Levels/N: Das Bild zeigt WORD,
und der Spieler findet es unter vier geschriebenen Wörtern; die Ton-Taste
spricht es, sobald der Spieler gewählt hat.

WORD1 ... WORD4 sind die vier Wörter der Reihe nach, WORD ist eines davon.
Ohne sie nimmt das Werkzeug drei Wörter aus der Bildbibliothek: zuerst Wörter,
die WORD ähnlich sehen (cat: hat, car), Wörter aus dem Thema von WORD vor
anderen, nie eines, das gleich klingt oder das ein Kind im Bild von WORD
erkennen könnte (kitten).

  --word WORD      das richtige Wort, höchstens 60 Zeichen
  --answer K       die Stelle von WORD unter den vier Wörtern, 1 bis 4
                   (Standard: wo WORD unter den angegebenen Wörtern steht,
                   sonst eine zufällig gezogene Stelle)
  --picture FILE   das Bild des Wortes, in jedem Format, das das System lesen
                   kann; es wird als PNG gespeichert (Standard: das Bild von
                   WORD aus der Bildbibliothek)
  --seed S         dasselbe S zieht jedes Mal dieselben Wörter und dieselbe
                   Stelle (Standard: die Uhr); nur wenn das Werkzeug die
                   Wörter wählt
  --dir DIR        der Ordner, der GameData enthält (Standard: der aktuelle
                   Ordner); GameData/Levels wird angelegt, wenn es fehlt
  --library DIR    die Bildbibliothek (Standard: die mit dem Werkzeug installierte)
  --pictures copy|link  das Bild der Bibliothek ins Level kopieren (Standard)
                   oder, wo das Dateisystem es erlaubt, als Hardlink anlegen:
                   nur für ein Paket im Aufbau, dessen Dateien niemand öffnet

N wird so geschrieben, wie das Spiel Level-Ordner benennt: 7, nicht 07. Ein
vorhandenes Level wird nie überschrieben. Wird ein Level abgelehnt, bleibt
nichts zurück.

Rückgabewert: 0, wenn das Level geschrieben wurde, 1, wenn es abgelehnt wurde
oder nicht geschrieben werden konnte, 2 bei einem Aufruffehler.
</translation>
    </message>
    <message>
        <source>%1 needs the level number</source>
        <extracomment>%1 is a command such as &quot;new-spelling&quot;.</extracomment>
        <translation>%1 braucht die Levelnummer</translation>
    </message>
    <message>
        <source>%1 is for a picture from the library; it is not used with --picture</source>
        <extracomment>%1 is a command-line option such as &quot;--library&quot;.</extracomment>
        <translation>%1 gilt für ein Bild aus der Bibliothek; mit --picture wird es nicht verwendet</translation>
    </message>
    <message>
        <source>new-spelling takes the level number only</source>
        <translation>new-spelling nimmt nur die Levelnummer</translation>
    </message>
    <message>
        <source>Wrote spelling level %1 (&quot;%2&quot;) in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word.</extracomment>
        <translation>Buchstabier-Level %1 („%2“) nach GameData/Levels/%1 geschrieben.</translation>
    </message>
    <message>
        <source>Wrote spelling level %1 (&quot;%2&quot;) in %3/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the folder that holds GameData.</extracomment>
        <translation>Buchstabier-Level %1 („%2“) nach %3/GameData/Levels/%1 geschrieben.</translation>
    </message>
    <message>
        <source>new-order takes the level number only; give the sentence in quotes with --sentence</source>
        <translation>new-order nimmt nur die Levelnummer; geben Sie den Satz mit --sentence in Anführungszeichen an</translation>
    </message>
    <message>
        <source>Wrote word-order level %1 in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number.</extracomment>
        <translation>Wortfolge-Level %1 nach GameData/Levels/%1 geschrieben.</translation>
    </message>
    <message>
        <source>Wrote word-order level %1 in %2/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 the folder that holds GameData.</extracomment>
        <translation>Wortfolge-Level %1 nach %2/GameData/Levels/%1 geschrieben.</translation>
    </message>
    <message>
        <source>new-choice needs the level number and four words, or the level number alone for words from the picture library; got %1 words</source>
        <extracomment>%1 is the number of words given.</extracomment>
        <translation>new-choice braucht die Levelnummer und vier Wörter oder nur die Levelnummer für Wörter aus der Bildbibliothek; bekam %1 Wörter</translation>
    </message>
    <message>
        <source>--seed is for words from the picture library; it is not used when the four words are given</source>
        <translation>--seed gilt für Wörter aus der Bildbibliothek; es wird nicht verwendet, wenn die vier Wörter angegeben sind</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the four words; write it among them, or say with --answer which word it is</source>
        <extracomment>%1 is the word given with --word.</extracomment>
        <translation>„%1“ ist keines der vier Wörter; schreiben Sie es dazu oder geben Sie mit --answer an, welches Wort es ist</translation>
    </message>
    <message>
        <source>the picture library does not know &quot;%1&quot;, so it cannot choose words to go with it; give the four words</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>die Bildbibliothek kennt „%1“ nicht und kann daher keine passenden Wörter wählen; geben Sie die vier Wörter an</translation>
    </message>
    <message>
        <source>the library has too few words to go with &quot;%1&quot;</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>die Bibliothek hat zu wenige Wörter, die zu „%1“ passen</translation>
    </message>
    <message>
        <source>Wrote word-choice level %1 (&quot;%2&quot; among %3) in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the four words, quoted and joined by &quot;, &quot;.</extracomment>
        <translation>Wortwahl-Level %1 („%2“ unter %3) nach GameData/Levels/%1 geschrieben.</translation>
    </message>
    <message>
        <source>Wrote word-choice level %1 (&quot;%2&quot; among %3) in %4/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the four words, quoted and joined by &quot;, &quot;, %4 the folder that holds GameData.</extracomment>
        <translation>Wortwahl-Level %1 („%2“ unter %3) nach %4/GameData/Levels/%1 geschrieben.</translation>
    </message>
    <message>
        <source>%1 has %2 sentences of 3 to 8 words that no word-order level in this folder has yet, not %3</source>
        <extracomment>%1 is a file, %2 and %3 numbers of sentences.</extracomment>
        <translation>%1 hat %2 Sätze mit 3 bis 8 Wörtern, die noch kein Wortfolge-Level in diesem Ordner hat, nicht %3</translation>
    </message>
    <message>
        <source>the theme &quot;%1&quot; has %2 words of 3 to 8 letters a-z that no spelling level in this folder asks for yet, not %3</source>
        <extracomment>%1 is a theme&apos;s name, %2 and %3 numbers of words.</extracomment>
        <translation>das Thema „%1“ hat %2 Wörter mit 3 bis 8 Buchstaben a–z, nach denen noch kein Buchstabier-Level in diesem Ordner fragt, nicht %3</translation>
    </message>
    <message>
        <source>the theme &quot;%1&quot; has %2 words of 3 to 8 letters a-z that no word-choice level in this folder asks for yet, not %3</source>
        <translation>das Thema „%1“ hat %2 Wörter mit 3 bis 8 Buchstaben a–z, nach denen noch kein Wortwahl-Level in diesem Ordner fragt, nicht %3</translation>
    </message>
    <message>
        <source>%1 is not used for %2 levels</source>
        <extracomment>%1 is a command-line option, %2 a kind of level as --kind writes it: picture, spelling, choice or order.</extracomment>
        <translation>%1 wird für Level der Art %2 nicht verwendet</translation>
    </message>
    <message>
        <source>--kind must be picture, spelling, choice or order, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; picture, spelling, choice and order are the values to write.</extracomment>
        <translation>--kind muss picture, spelling, choice oder order sein, nicht „%1“</translation>
    </message>
    <message>
        <source>Wrote word-order levels %1 to %2 in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers.</extracomment>
        <translation>Wortfolge-Level %1 bis %2 nach GameData/Levels geschrieben.</translation>
    </message>
    <message>
        <source>Wrote word-order levels %1 to %2 in %3/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the folder that holds GameData.</extracomment>
        <translation>Wortfolge-Level %1 bis %2 nach %3/GameData/Levels geschrieben.</translation>
    </message>
    <message>
        <source>Wrote spelling levels %1 to %2 (%3) in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name.</extracomment>
        <translation>Buchstabier-Level %1 bis %2 (%3) nach GameData/Levels geschrieben.</translation>
    </message>
    <message>
        <source>Wrote spelling levels %1 to %2 (%3) in %4/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name, %4 the folder that holds GameData.</extracomment>
        <translation>Buchstabier-Level %1 bis %2 (%3) nach %4/GameData/Levels geschrieben.</translation>
    </message>
    <message>
        <source>Wrote word-choice levels %1 to %2 (%3) in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name.</extracomment>
        <translation>Wortwahl-Level %1 bis %2 (%3) nach GameData/Levels geschrieben.</translation>
    </message>
    <message>
        <source>Wrote word-choice levels %1 to %2 (%3) in %4/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name, %4 the folder that holds GameData.</extracomment>
        <translation>Wortwahl-Level %1 bis %2 (%3) nach %4/GameData/Levels geschrieben.</translation>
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
        <translation>Aufruf: quillory-levels BEFEHL [ARGUMENTE]

Hilft beim Schreiben von Quillory-Leveln, ohne Spalten von Hand zu zählen.

Befehle:
  check [DIR]          alle Level auflisten, die ein Spieler nicht öffnen oder nie lösen kann
  new-picture N ...    Bild-Level N schreiben: ein gesprochenes Wort und fünfzehn Bilder
  new-sentence N ...   Satz-Level N schreiben: ein Satz mit Lücke und acht Wörter
  new-spelling N ...   Buchstabier-Level N schreiben: ein Wort aus seinen Buchstaben bauen
  new-order N ...      Wortfolge-Level N schreiben: einen Satz in die richtige Reihenfolge bringen
  new-choice N ...     Wortwahl-Level N schreiben: ein Bild und vier Wörter
  library search WORD  die Bilder der Bildbibliothek zu einem Wort auflisten
  make-picture N ...   Bild-Level N aus der Bildbibliothek schreiben
  make-pack ...        eine Reihe Level einer Art aus der Bibliothek schreiben
  add-pack [DIR]       das Startpaket nach dem letzten Level in DIR anhängen
  seed DIR             einem neuen Datenordner DIR das Startpaket geben
  classroom-setup ...  den Klassenserver einrichten: eine Anmeldung pro Computer

DIR ist der Ordner, der GameData enthält, also der Ordner, in dem das Spiel
gestartet wird; ohne Angabe der aktuelle Ordner. &apos;quillory-levels BEFEHL --help&apos;
zeigt die Argumente eines Befehls.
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
        <translation>Aufruf: quillory-levels make-pack --theme THEME --from N --count K [--distractors same|near|far] [--seed S] [--dir DIR]
        quillory-levels make-pack --kind spelling|choice --theme THEME --from N --count K [--seed S] [--dir DIR]
        quillory-levels make-pack --kind order --sentences FILE --from N --count K [--dir DIR]

Schreibt die Bild-Level N, N+1, ... N+K-1, eines für jedes von K Wörtern aus
THEME, nach denen noch kein Bild-Level in DIR fragt; die Wörter, denen junge
Lernende zuerst begegnen, kommen zuerst. Ohne --distractors richten sich die
anderen Bilder nach der Stufe des Wortes: weit entfernte Themen für die ersten
Wörter, verwandte Themen für häufige, dasselbe Thema für seltenere.

Mit --kind spelling oder choice schreibt der Befehl Buchstabier- oder
Wortwahl-Level zu K Wörtern aus THEME mit 3 bis 8 Buchstaben a-z, nach denen
noch kein Level dieser Art in DIR fragt: zuerst Wörter, die die Bild-Level in
DIR lehren, dann die Wörter, denen Lernende zuerst begegnen, die kürzesten
zuerst. Ein Buchstabierwort mit 4 oder 5 Buchstaben bekommt einen zusätzlichen
Buchstaben, ein längeres zwei; ein Wortwahl-Level zeigt sein Wort unter drei
Wörtern, die ihm ähnlich sehen oder sein Thema teilen.

Mit --kind order schreibt er Wortfolge-Level zu K Sätzen aus FILE, die noch
kein Wortfolge-Level in DIR hat, die mit den wenigsten Wörtern zuerst. FILE hat
das Format der sentences.tsv des Startpakets: Thema, Text vor der Lücke,
richtiges Wort, Text danach und falsche Wörter, getrennt durch Tabulatoren;
eine Zeile ergibt ihren Satz mit gefüllter Lücke, wenn das ein einziger Satz
mit 3 bis 8 Wörtern ist.

  --kind KIND    picture (Standard), spelling, choice oder order
  --sentences FILE  die Sätze der Wortfolge-Level
  --seed S       dasselbe S ergibt jedes Mal dieselben Level (Standard: die Uhr)
  --dir DIR      der Ordner, der GameData enthält (Standard: der aktuelle Ordner)
  --library DIR  die Bildbibliothek (Standard: die mit dem Werkzeug installierte)
  --source emoji|any   nur Bilder aus den Emoji (Standard) oder auch die Stempel
  --pictures copy|link die Bilder der Bibliothek in die Level kopieren (Standard)
                 oder, wo das Dateisystem es erlaubt, als Hardlinks anlegen:
                 nur für ein Paket im Aufbau, dessen Dateien niemand öffnet

Themen: animals, food, fruit and vegetables, clothes, home, school, transport,
weather and nature, body, jobs, sport and play, music, colours and shapes,
numbers, feelings, family, places.

Rückgabewert: 0, wenn alle Level geschrieben wurden, 1, wenn ein Level
abgelehnt wurde oder nicht geschrieben werden konnte, 2 bei einem Aufruffehler.
</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillory!</source>
        <translation>Quillory!</translation>
    </message>
    <message>
        <source>Quillory - have fun with words</source>
        <translation>Quillory – Spaß mit Wörtern</translation>
    </message>
    <message>
        <source>Says the title</source>
        <translation>Sagt den Titel</translation>
    </message>
    <message>
        <source>Token Shop</source>
        <translation>Münzladen</translation>
    </message>
    <message>
        <source>Level Selector</source>
        <translation>Levelauswahl</translation>
    </message>
    <message>
        <source>Exit Game</source>
        <translation>Spiel beenden</translation>
    </message>
    <message>
        <source>Token Show</source>
        <translation>Münzladen</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <source>Practise my mistakes</source>
        <translation>Meine Fehler üben</translation>
    </message>
    <message>
        <source>Plays again the levels whose first answer was wrong</source>
        <translation>Spielt die Level noch einmal, bei denen die erste Antwort falsch war</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Anhören</translation>
    </message>
    <message>
        <source>Says the word or the sentence again (S)</source>
        <translation>Sagt das Wort oder den Satz noch einmal (S)</translation>
    </message>
    <message>
        <source>Try Again!</source>
        <translation>Nochmal!</translation>
    </message>
    <message>
        <source>Next Level</source>
        <translation>Nächstes Level</translation>
    </message>
    <message>
        <source>Return Home</source>
        <translation>Nach Hause</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Picture 1</source>
        <translation>Bild 1</translation>
    </message>
    <message>
        <source>Picture 2</source>
        <translation>Bild 2</translation>
    </message>
    <message>
        <source>Picture 3</source>
        <translation>Bild 3</translation>
    </message>
    <message>
        <source>Picture 4</source>
        <translation>Bild 4</translation>
    </message>
    <message>
        <source>Picture 5</source>
        <translation>Bild 5</translation>
    </message>
    <message>
        <source>Picture 6</source>
        <translation>Bild 6</translation>
    </message>
    <message>
        <source>Picture 7</source>
        <translation>Bild 7</translation>
    </message>
    <message>
        <source>Picture 8</source>
        <translation>Bild 8</translation>
    </message>
    <message>
        <source>Picture 9</source>
        <translation>Bild 9</translation>
    </message>
    <message>
        <source>Picture 10</source>
        <translation>Bild 10</translation>
    </message>
    <message>
        <source>Picture 11</source>
        <translation>Bild 11</translation>
    </message>
    <message>
        <source>Picture 12</source>
        <translation>Bild 12</translation>
    </message>
    <message>
        <source>Picture 13</source>
        <translation>Bild 13</translation>
    </message>
    <message>
        <source>Picture 14</source>
        <translation>Bild 14</translation>
    </message>
    <message>
        <source>Picture 15</source>
        <translation>Bild 15</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Satz</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Tokens</source>
        <translation>Münzen</translation>
    </message>
    <message>
        <source>Says how many tokens you have</source>
        <translation>Sagt, wie viele Münzen du hast</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Wallpapers</source>
        <translation>Tapeten</translation>
    </message>
    <message>
        <source>Cute Cat</source>
        <translation>Süße Katze</translation>
    </message>
    <message>
        <source>5 Tokens</source>
        <translation>5 Münzen</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kaufen</translation>
    </message>
    <message>
        <source>Mystical Forest</source>
        <translation>Zauberwald</translation>
    </message>
    <message>
        <source>10 Tokens</source>
        <translation>10 Münzen</translation>
    </message>
    <message>
        <source>Magic Castle</source>
        <translation>Zauberburg</translation>
    </message>
    <message>
        <source>15 Tokens</source>
        <translation>15 Münzen</translation>
    </message>
    <message>
        <source>Coming Soon!</source>
        <translation>Bald da!</translation>
    </message>
    <message>
        <source>25 Tokens</source>
        <translation>25 Münzen</translation>
    </message>
    <message>
        <source>Rent</source>
        <translation>Leihen</translation>
    </message>
    <message>
        <source>35 Tokens</source>
        <translation>35 Münzen</translation>
    </message>
    <message>
        <source>40 Tokens</source>
        <translation>40 Münzen</translation>
    </message>
    <message>
        <source>50 Tokens</source>
        <translation>50 Münzen</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Opens or closes the menu (F10)</source>
        <translation>Öffnet oder schließt das Menü (F10)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Reload levels</source>
        <translation>Level neu laden</translation>
    </message>
    <message>
        <source>Grown-ups</source>
        <translation>Erwachsene</translation>
    </message>
    <message>
        <source>Opens the grown-ups&apos; page</source>
        <translation>Öffnet die Seite für Erwachsene</translation>
    </message>
    <message>
        <source>Change player</source>
        <translation>Spieler wechseln</translation>
    </message>
    <message>
        <source>Goes back to &quot;Who is playing?&quot;</source>
        <translation>Zurück zu „Wer spielt?“</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Willkommen!</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Who is playing?</source>
        <translation>Wer spielt?</translation>
    </message>
    <message>
        <source>Select a Level!</source>
        <translation>Wähle ein Level!</translation>
    </message>
    <message>
        <source>Select the right Image!</source>
        <translation>Finde das richtige Bild!</translation>
    </message>
    <message>
        <source>Complete the proposition</source>
        <translation>Ergänze den Satz</translation>
    </message>
    <message>
        <source>Loading the pictures...</source>
        <translation>Bilder werden geladen …</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>Blank, empty</source>
        <translation>Lücke, leer</translation>
    </message>
    <message>
        <source>In the blank</source>
        <translation>In der Lücke</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>No sound: the sound output cannot be opened</source>
        <translation>Kein Ton: Die Tonausgabe lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>Turns the sound off</source>
        <translation>Schaltet den Ton aus</translation>
    </message>
    <message>
        <source>Turns the sound on</source>
        <translation>Schaltet den Ton ein</translation>
    </message>
    <message>
        <source>Tries to play sound again</source>
        <translation>Versucht, den Ton wieder abzuspielen</translation>
    </message>
    <message>
        <source>%1 Tokens</source>
        <translation>Münzen: %1</translation>
    </message>
    <message>
        <source>Blank: %1</source>
        <translation>Lücke: %1</translation>
    </message>
    <message>
        <source>You have %1</source>
        <translation>Du hast %1</translation>
    </message>
    <message>
        <source>Word: %1</source>
        <extracomment>Shown where the sound is off, before the word the picture level asks for</extracomment>
        <translation>Wort: %1</translation>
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
        <translation>%1, gekauft</translation>
    </message>
    <message>
        <source>Spell the word!</source>
        <translation>Schreib das Wort!</translation>
    </message>
    <message>
        <source>Put the words in order!</source>
        <translation>Ordne die Wörter!</translation>
    </message>
    <message>
        <source>Which word is it?</source>
        <translation>Welches Wort ist das?</translation>
    </message>
    <message>
        <source>Says the word again</source>
        <translation>Sagt das Wort noch einmal</translation>
    </message>
    <message>
        <source>Says the word once a word is chosen (S)</source>
        <translation>Sagt das Wort, sobald ein Wort gewählt ist (S)</translation>
    </message>
    <message>
        <source>Slot %1: %2</source>
        <extracomment>The screen reader&apos;s name of a slot; %1 is its number, %2 the letter or word in it</extracomment>
        <translation>Feld %1: %2</translation>
    </message>
    <message>
        <source>Slot %1, empty</source>
        <extracomment>The screen reader&apos;s name of an empty slot; %1 is its number</extracomment>
        <translation>Feld %1, leer</translation>
    </message>
    <message>
        <source>Sends it back</source>
        <extracomment>What a click on a filled slot does to the letter or word in it</extracomment>
        <translation>Legt das Kärtchen zurück</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <extracomment>The screen reader&apos;s name of a letter tile; %1 is its letter</extracomment>
        <translation>Buchstabe %1</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Kärtchen</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
</context>
<context>
    <name>NewLevel</name>
    <message>
        <source>%1 is longer than %2 characters</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;; %2 is a number.</extracomment>
        <translation>%1 ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>%1 holds a line break</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1 enthält einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>the type</source>
        <translation>der Typ</translation>
    </message>
    <message>
        <source>the answer</source>
        <translation>die Antwort</translation>
    </message>
    <message>
        <source>the word</source>
        <translation>das Wort</translation>
    </message>
    <message>
        <source>the sound text</source>
        <translation>der Sprechtext</translation>
    </message>
    <message>
        <source>the text before the blank</source>
        <translation>der Text vor der Lücke</translation>
    </message>
    <message>
        <source>the text after the blank</source>
        <translation>der Text nach der Lücke</translation>
    </message>
    <message>
        <source>a word option</source>
        <translation>eine Wortoption</translation>
    </message>
    <message>
        <source>the level number must be a whole number from 1 up, written without leading zeros (the game only finds folders named like that)</source>
        <translation>die Levelnummer muss eine ganze Zahl ab 1 sein, ohne führende Nullen geschrieben (das Spiel findet nur so benannte Ordner)</translation>
    </message>
    <message>
        <source>the level number is too large; levels go up to %1</source>
        <translation>die Levelnummer ist zu groß; Level gehen bis %1</translation>
    </message>
    <message>
        <source>the answer must be a number from 1 to %1</source>
        <translation>die Antwort muss eine Zahl von 1 bis %1 sein</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1 ist leer</translation>
    </message>
    <message>
        <source>level %1 exists already (%2); choose another number or move the old level away first</source>
        <extracomment>%1 is the level&apos;s number, %2 its folder.</extracomment>
        <translation>Level %1 gibt es schon (%2); wählen Sie eine andere Nummer oder verschieben Sie das alte Level zuerst</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) cannot be opened: %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the system&apos;s reason.</extracomment>
        <translation>Bild %1 („%2“) kann nicht geöffnet werden: %3</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) cannot be read as a picture: %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the reason.</extracomment>
        <translation>Bild %1 („%2“) kann nicht als Bild gelesen werden: %3</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) could not be stored as %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the file it was to become.</extracomment>
        <translation>Bild %1 („%2“) konnte nicht als %3 gespeichert werden</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) is not one the game can show: %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the reason.</extracomment>
        <translation>Bild %1 („%2“) kann das Spiel nicht anzeigen: %3</translation>
    </message>
    <message>
        <source>cannot make a folder in %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>in %1 kann kein Ordner angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot move the new level into %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>das neue Level kann nicht nach %1 verschoben werden: %2</translation>
    </message>
    <message>
        <source>cannot write datelevel.txt: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>datelevel.txt kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>%1 holds a line break; each value must stay on its one line</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1 enthält einen Zeilenumbruch; jeder Wert muss in seiner Zeile bleiben</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1 ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>%1 is %2 characters long; a level file keeps at most %3</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;; %2 and %3 are numbers.</extracomment>
        <translation>%1 ist %2 Zeichen lang; eine Level-Datei erlaubt höchstens %3</translation>
    </message>
    <message>
        <source>word %1</source>
        <extracomment>Names one of the eight word options of a sentence level; %1 is its number.
----------
Names one of the four words of a choosing level; %1 is its number.</extracomment>
        <translation>Wort %1</translation>
    </message>
    <message>
        <source>the extra letters</source>
        <translation>die zusätzlichen Buchstaben</translation>
    </message>
    <message>
        <source>the sentence</source>
        <translation>der Satz</translation>
    </message>
    <message>
        <source>words %1 and %2 are both &quot;%3&quot;; the four words must differ</source>
        <extracomment>%1 and %2 are the numbers of two of the four words, %3 the word.</extracomment>
        <translation>Wort %1 und Wort %2 sind beide „%3“; die vier Wörter müssen verschieden sein</translation>
    </message>
    <message>
        <source>the level needs its word&apos;s picture</source>
        <translation>das Level braucht das Bild seines Wortes</translation>
    </message>
</context>
<context>
    <name>OrderPage</name>
    <message>
        <source>Se&amp;ntence, as the child will build it:</source>
        <translation>Sa&amp;tz, wie das Kind ihn legen soll:</translation>
    </message>
    <message>
        <source>Sentence to put in order</source>
        <translation>Satz zum Ordnen</translation>
    </message>
    <message>
        <source>The cat sits on the mat.</source>
        <extracomment>An example sentence of the reader&apos;s language, as a child would put it in order.</extracomment>
        <translation>Die Katze sitzt auf der Matte.</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>Anhören</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>&amp;Anhören</translation>
    </message>
    <message>
        <source>3 to 8 words with one space between them. The capital letter and the full stop or question mark stay with their words; the child puts the words in order from shuffled tiles.</source>
        <translation>3 bis 8 Wörter mit je einem Leerzeichen dazwischen. Großbuchstabe und Punkt oder Fragezeichen bleiben an ihren Wörtern; das Kind ordnet die Wörter aus gemischten Kärtchen.</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>Level &amp;speichern</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>Level %1</source>
        <extracomment>A level button in the level selector; %1 is the level&apos;s number.</extracomment>
        <translation>Level %1</translation>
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
        <translation>Bild hierher ziehen oder aus der Bibliothek wählen</translation>
    </message>
    <message>
        <source>Cell %1, empty, the right picture</source>
        <translation>Feld %1, leer, das richtige Bild</translation>
    </message>
    <message>
        <source>Cell %1, empty</source>
        <translation>Feld %1, leer</translation>
    </message>
    <message>
        <source>Cell %1, %2, the right picture</source>
        <extracomment>%2 is the picture&apos;s file name without its extension.</extracomment>
        <translation>Feld %1, %2, das richtige Bild</translation>
    </message>
    <message>
        <source>Cell %1, %2</source>
        <extracomment>%2 is the picture&apos;s file name without its extension.</extracomment>
        <translation>Feld %1, %2</translation>
    </message>
</context>
<context>
    <name>PictureLibrary</name>
    <message>
        <source>Type the word first: the other pictures are chosen to go with it.</source>
        <translation>Geben Sie zuerst das Wort ein: Die anderen Bilder werden passend dazu gewählt.</translation>
    </message>
    <message>
        <source>The picture library has no picture of &quot;%1&quot;; choose a theme for the other pictures.</source>
        <translation>Die Bildbibliothek hat kein Bild von „%1“; wählen Sie ein Thema für die anderen Bilder.</translation>
    </message>
    <message>
        <source>The picture library has no theme &quot;%1&quot;.</source>
        <translation>Die Bildbibliothek hat kein Thema „%1“.</translation>
    </message>
    <message>
        <source>The picture library has too few pictures to go with &quot;%1&quot;.</source>
        <translation>Die Bildbibliothek hat zu wenige Bilder, die zu „%1“ passen.</translation>
    </message>
    <message>
        <source>The picture library has too few words to go with &quot;%1&quot;.</source>
        <translation>Die Bildbibliothek hat zu wenige Wörter, die zu „%1“ passen.</translation>
    </message>
</context>
<context>
    <name>PicturePage</name>
    <message>
        <source>&amp;Word:</source>
        <translation>&amp;Wort:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>the word the game says</source>
        <translation>das Wort, das das Spiel sagt</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>Anhören</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>&amp;Anhören</translation>
    </message>
    <message>
        <source>Drop pictures on the cells or drag one cell onto another. Keys: arrows move, Ctrl+arrow carries the picture, Space marks the right picture, Delete empties a cell.</source>
        <translation>Bilder auf die Felder ziehen oder ein Feld auf ein anderes ziehen. Tasten: Pfeile bewegen, Strg+Pfeil trägt das Bild mit, Leertaste markiert das richtige Bild, Entf leert ein Feld.</translation>
    </message>
    <message>
        <source>Open pictures</source>
        <translation>Bilder öffnen</translation>
    </message>
    <message>
        <source>&amp;Open pictures…</source>
        <translation>Bilder ö&amp;ffnen …</translation>
    </message>
    <message>
        <source>Mark as right</source>
        <translation>Als richtig markieren</translation>
    </message>
    <message>
        <source>&amp;Mark as right</source>
        <translation>Als richtig &amp;markieren</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>Feld leeren</translation>
    </message>
    <message>
        <source>Empty &amp;cell</source>
        <translation>Feld &amp;leeren</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>Level &amp;speichern</translation>
    </message>
    <message>
        <source>Picture library</source>
        <translation>Bildbibliothek</translation>
    </message>
    <message>
        <source>Search the picture library</source>
        <translation>Bildbibliothek durchsuchen</translation>
    </message>
    <message>
        <source>Search by word, then press Enter</source>
        <translation>Nach Wort suchen, dann Enter drücken</translation>
    </message>
    <message>
        <source>Pictures found</source>
        <translation>Gefundene Bilder</translation>
    </message>
    <message>
        <source>Enter puts the picture into the chosen cell</source>
        <translation>Enter setzt das Bild in das gewählte Feld</translation>
    </message>
    <message>
        <source>Fill the rest from the library</source>
        <translation>Rest aus der Bibliothek füllen</translation>
    </message>
    <message>
        <source>Fill the &amp;rest from the library</source>
        <translation>&amp;Rest aus der Bibliothek füllen</translation>
    </message>
    <message>
        <source>%1 was left out: there is no empty cell for it.</source>
        <translation>%1 wurde ausgelassen: Es gibt kein leeres Feld dafür.</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>Die Bildbibliothek ist nicht installiert.</translation>
    </message>
    <message>
        <source>Type a word to search for.</source>
        <translation>Geben Sie ein Suchwort ein.</translation>
    </message>
    <message>
        <source>No picture of &quot;%1&quot; in the library.</source>
        <translation>Kein Bild von „%1“ in der Bibliothek.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A library picture&apos;s tip: %1 is its word, %2 its theme.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>1 picture: Enter or a drag puts one into a cell.</source>
        <translation>1 Bild: Enter oder Ziehen setzt es in ein Feld.</translation>
    </message>
    <message>
        <source>%1 pictures: Enter or a drag puts one into a cell.</source>
        <translation>%1 Bilder: Enter oder Ziehen setzt eines in ein Feld.</translation>
    </message>
    <message>
        <source>Meaning in %1:</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>Bedeutung auf %1:</translation>
    </message>
    <message>
        <source>Meaning in %1</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>Bedeutung auf %1</translation>
    </message>
    <message>
        <source>What the word means in %1. The game shows and says it after a right answer; leave it empty for none.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>Was das Wort auf %1 bedeutet. Das Spiel zeigt und sagt es nach einer richtigen Antwort; leer lassen, wenn nichts erscheinen soll.</translation>
    </message>
    <message>
        <source>the word in %1</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>das Wort auf %1</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>The picture is too large (%1 x %2 pixels)</source>
        <extracomment>%1 x %2 are the picture&apos;s width and height in pixels.</extracomment>
        <translation>Das Bild ist zu groß (%1 × %2 Pixel)</translation>
    </message>
    <message>
        <source>The file is not a PNG picture</source>
        <translation>Die Datei ist kein PNG-Bild</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Nicht genug Speicher</translation>
    </message>
    <message>
        <source>Unable to read image data</source>
        <translation>Bilddaten können nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>PlayerLanguage</name>
    <message>
        <source>The language chosen in %1 cannot be read, so the computer&apos;s language is used. Choosing it again on the grown-ups&apos; page saves it anew.</source>
        <translation>Die in %1 gewählte Sprache kann nicht gelesen werden, daher wird die Sprache des Computers verwendet. Wählen Sie sie auf der Seite für Erwachsene erneut, um sie neu zu speichern.</translation>
    </message>
    <message>
        <source>The language the game speaks in, chosen in %1, cannot be read, so the game speaks English only. Choosing it again on the grown-ups&apos; page saves it anew.</source>
        <translation>Die in %1 gewählte Sprache, in der das Spiel spricht, kann nicht gelesen werden, daher spricht das Spiel nur Englisch. Wählen Sie sie auf der Seite für Erwachsene erneut, um sie neu zu speichern.</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player %1</source>
        <extracomment>A player without a name; %1 is the player&apos;s number.</extracomment>
        <translation>Spieler %1</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Renumbering the levels&apos; answers</source>
        <translation>Antworten der Level neu nummerieren</translation>
    </message>
    <message>
        <source>Reading the levels&apos; answers</source>
        <translation>Antworten der Level lesen</translation>
    </message>
    <message>
        <source>Reading the practice schedule</source>
        <translation>Übungsplan lesen</translation>
    </message>
    <message>
        <source>Removing a deleted level from the practice</source>
        <translation>Gelöschtes Level aus der Übung entfernen</translation>
    </message>
    <message>
        <source>Putting back the practice schedule</source>
        <translation>Übungsplan zurücksetzen</translation>
    </message>
    <message>
        <source>Connecting to the classroom&apos;s server</source>
        <translation>Verbindung zum Klassenserver herstellen</translation>
    </message>
    <message>
        <source>stopped</source>
        <extracomment>Why a connection to the classroom&apos;s server failed: the game was stopping.</extracomment>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>Setting up the classroom&apos;s server</source>
        <translation>Klassenserver einrichten</translation>
    </message>
    <message>
        <source>the random number source could not be started</source>
        <translation>die Zufallszahlenquelle konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>a classroom&apos;s server is a PostgreSQL server</source>
        <translation>ein Klassenserver ist ein PostgreSQL-Server</translation>
    </message>
    <message>
        <source>the role names&apos; prefix may hold only a-z, 0-9 and _</source>
        <translation>das Präfix der Rollennamen darf nur a–z, 0–9 und _ enthalten</translation>
    </message>
    <message>
        <source>Recording the schema version</source>
        <translation>Schemaversion speichern</translation>
    </message>
    <message>
        <source>Reading the answers to migrate</source>
        <translation>Zu migrierende Antworten lesen</translation>
    </message>
    <message>
        <source>Migrating the answers</source>
        <translation>Antworten migrieren</translation>
    </message>
    <message>
        <source>Creating the tables</source>
        <translation>Tabellen anlegen</translation>
    </message>
    <message>
        <source>Giving the answers this seat&apos;s identifier</source>
        <translation>Den Antworten die Kennung dieses Platzes geben</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An error of the answers database: %1 is what was being done, %2 what went wrong.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>unknown database error</source>
        <translation>unbekannter Datenbankfehler</translation>
    </message>
    <message>
        <source>Starting a transaction</source>
        <translation>Transaktion starten</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Opening the answers database</source>
        <translation>Antwortdatenbank öffnen</translation>
    </message>
    <message>
        <source>Reading the schema version</source>
        <translation>Schemaversion lesen</translation>
    </message>
    <message>
        <source>it was made by a newer version of the game (schema %1)</source>
        <extracomment>%1 is a number.</extracomment>
        <translation>sie wurde von einer neueren Version des Spiels erstellt (Schema %1)</translation>
    </message>
    <message>
        <source>Saving an answer</source>
        <translation>Antwort speichern</translation>
    </message>
    <message>
        <source>Recording this computer&apos;s name</source>
        <translation>Namen dieses Computers speichern</translation>
    </message>
    <message>
        <source>Reading this computer&apos;s name</source>
        <translation>Namen dieses Computers lesen</translation>
    </message>
    <message>
        <source>Reading the classroom&apos;s server&apos;s rules</source>
        <translation>Regeln des Klassenservers lesen</translation>
    </message>
    <message>
        <source>The CSV file could not be written (%1)</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Die CSV-Datei konnte nicht geschrieben werden (%1)</translation>
    </message>
    <message>
        <source>Reading the figures</source>
        <translation>Zahlen lesen</translation>
    </message>
    <message>
        <source>Reading the practice levels</source>
        <translation>Übungslevel lesen</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A computer in the figures: %1 is its name, %2 the start of its identifier.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Reading the players</source>
        <translation>Spieler lesen</translation>
    </message>
    <message>
        <source>Reading the answers to send</source>
        <translation>Zu sendende Antworten lesen</translation>
    </message>
    <message>
        <source>Reading the answers</source>
        <translation>Antworten lesen</translation>
    </message>
    <message>
        <source>This computer&apos;s seat identifier could not be kept in %1 (%2). Its answers are recorded under a new identifier each time the game starts.</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Die Platzkennung dieses Computers konnte nicht in %1 gespeichert werden (%2). Seine Antworten werden bei jedem Spielstart unter einer neuen Kennung gespeichert.</translation>
    </message>
    <message>
        <source>This computer&apos;s seat identifier in %1 cannot be read (%2). A new one is made: the answers recorded before stay in the answers database but no longer show as this computer&apos;s.</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Die Platzkennung dieses Computers in %1 kann nicht gelesen werden (%2). Es wird eine neue erstellt: Die bisherigen Antworten bleiben in der Antwortdatenbank, erscheinen aber nicht mehr als die dieses Computers.</translation>
    </message>
    <message>
        <source>This computer&apos;s seat identifier in %1 is damaged. A new one is made: the answers recorded before stay in the answers database but no longer show as this computer&apos;s.</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>Die Platzkennung dieses Computers in %1 ist beschädigt. Es wird eine neue erstellt: Die bisherigen Antworten bleiben in der Antwortdatenbank, erscheinen aber nicht mehr als die dieses Computers.</translation>
    </message>
    <message>
        <source>Marking answers sent</source>
        <translation>Antworten als gesendet markieren</translation>
    </message>
    <message>
        <source>The answers could not be saved (%1). The game goes on, and the answers are kept to be saved as soon as that works again.</source>
        <extracomment>%1 is the error message.</extracomment>
        <translation>Die Antworten konnten nicht gespeichert werden (%1). Das Spiel läuft weiter, und die Antworten werden gespeichert, sobald es wieder geht.</translation>
    </message>
    <message>
        <source>the file cannot be found</source>
        <translation>die Datei wurde nicht gefunden</translation>
    </message>
    <message>
        <source>The answers database %1 was removed while the game was running. A new one has been started.</source>
        <extracomment>%1 is the database file&apos;s path.</extracomment>
        <translation>Die Antwortdatenbank %1 wurde während des Spiels entfernt. Eine neue wurde angelegt.</translation>
    </message>
    <message>
        <source>Reading the classroom&apos;s answers</source>
        <translation>Antworten der Klasse lesen</translation>
    </message>
    <message>
        <source>no classroom server is set up</source>
        <translation>es ist kein Klassenserver eingerichtet</translation>
    </message>
    <message>
        <source>Logging in to the classroom&apos;s server as the teacher (%1; its password is only in the teacher&apos;s own password file)</source>
        <extracomment>%1 is the teacher&apos;s login name on the server.</extracomment>
        <translation>Anmeldung am Klassenserver als Lehrkraft (%1; das Passwort steht nur in der eigenen Passwortdatei der Lehrkraft)</translation>
    </message>
    <message>
        <source>The password library could not be started</source>
        <translation>Die Passwortbibliothek konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Reading the teacher password</source>
        <translation>Lehrerpasswort lesen</translation>
    </message>
    <message>
        <source>The teacher password could not be stored (out of memory)</source>
        <translation>Das Lehrerpasswort konnte nicht gespeichert werden (kein Speicher frei)</translation>
    </message>
    <message>
        <source>Storing the teacher password</source>
        <translation>Lehrerpasswort speichern</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Player:</source>
        <extracomment>Label of the list to choose a player from</extracomment>
        <translation>Spieler:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Waiting for the classroom&apos;s server…</source>
        <translation>Warte auf den Klassenserver …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stops waiting for the classroom&apos;s server</source>
        <translation>Nicht mehr auf den Klassenserver warten</translation>
    </message>
    <message>
        <source>Minutes played per day, last 30 days</source>
        <translation>Gespielte Minuten pro Tag, letzte 30 Tage</translation>
    </message>
    <message>
        <source>Words most often missed</source>
        <translation>Am häufigsten verfehlte Wörter</translation>
    </message>
    <message>
        <source>Figures as a table</source>
        <translation>Zahlen als Tabelle</translation>
    </message>
    <message>
        <source>Figure</source>
        <extracomment>Column header: what a row gives, e.g. &quot;Levels solved&quot;</extracomment>
        <translation>Angabe</translation>
    </message>
    <message>
        <source>Value</source>
        <extracomment>Column header: the row&apos;s number or time, e.g. &quot;3 minutes&quot;</extracomment>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <extracomment>The button that saves the answers as a CSV file, and the title of the window that asks where</extracomment>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>Saves the chosen player&apos;s answers as a CSV file</source>
        <translation>Speichert die Antworten des gewählten Spielers als CSV-Datei</translation>
    </message>
    <message>
        <source>Export all players</source>
        <translation>Alle Spieler exportieren</translation>
    </message>
    <message>
        <source>Saves every player&apos;s answers as one CSV file</source>
        <translation>Speichert die Antworten aller Spieler in einer CSV-Datei</translation>
    </message>
    <message>
        <source>This classroom&apos;s server lets every computer read and change the answers of every computer. The game&apos;s README says how to set it up so that each computer reaches only its own.</source>
        <translation>Dieser Klassenserver erlaubt jedem Computer, die Antworten aller Computer zu lesen und zu ändern. In der README des Spiels steht, wie man ihn so einrichtet, dass jeder Computer nur seine eigenen erreicht.</translation>
    </message>
    <message>
        <source>Cancelled: the classroom&apos;s server has not answered.</source>
        <translation>Abgebrochen: Der Klassenserver hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>%1 today</source>
        <extracomment>%1 is how long a player played, e.g. &quot;5 minutes&quot;</extracomment>
        <translation>%1 heute</translation>
    </message>
    <message>
        <source>%1 yesterday</source>
        <extracomment>%1 is how long a player played, e.g. &quot;5 minutes&quot;</extracomment>
        <translation>%1 gestern</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 is how long a player played, e.g. &quot;5 minutes&quot;; %2 is a day, e.g. &quot;Mon 14 Dec&quot;</extracomment>
        <translation>%1 am %2</translation>
    </message>
    <message>
        <source>Played today, %1</source>
        <extracomment>%1 is today&apos;s date, e.g. &quot;Mon 14 Dec&quot;</extracomment>
        <translation>Heute gespielt, %1</translation>
    </message>
    <message>
        <source>Played yesterday, %1</source>
        <extracomment>%1 is yesterday&apos;s date, e.g. &quot;Sun 13 Dec&quot;</extracomment>
        <translation>Gestern gespielt, %1</translation>
    </message>
    <message>
        <source>Played on %1</source>
        <extracomment>%1 is a day, e.g. &quot;Mon 14 Dec&quot;</extracomment>
        <translation>Gespielt am %1</translation>
    </message>
    <message>
        <source>0 minutes</source>
        <translation>0 Minuten</translation>
    </message>
    <message>
        <source>under 1 minute</source>
        <translation>unter 1 Minute</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <extracomment>%1 is a number of minutes, more than one</extracomment>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>1 time</source>
        <extracomment>How often a word was missed</extracomment>
        <translation>1-mal</translation>
    </message>
    <message>
        <source>%1 times</source>
        <extracomment>How often a word was missed; %1 is more than one</extracomment>
        <translation>%1-mal</translation>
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
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Teacher password</source>
        <extracomment>The title of the window that asks for the teacher password</extracomment>
        <translation>Lehrerpasswort</translation>
    </message>
    <message>
        <source>%1: no play.</source>
        <extracomment>%1 is the chart&apos;s name</extracomment>
        <translation>%1: nicht gespielt.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 is the chart&apos;s name; %2 lists what it shows</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1: %2; no play on the other days.</source>
        <extracomment>%1 is the chart&apos;s name; %2 lists the days with play</extracomment>
        <translation>%1: %2; an den anderen Tagen nicht gespielt.</translation>
    </message>
    <message>
        <source>today</source>
        <comment>chart</comment>
        <extracomment>Under the chart&apos;s last bar</extracomment>
        <translation>heute</translation>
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
        <translation>%1: noch nichts.</translation>
    </message>
    <message>
        <source>No word missed yet.</source>
        <translation>Noch kein Wort verfehlt.</translation>
    </message>
    <message>
        <source>The classroom&apos;s answers could not be read: %1</source>
        <extracomment>%1 says what went wrong</extracomment>
        <translation>Die Antworten der Klasse konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>There is no player to show yet.</source>
        <translation>Es gibt noch keinen Spieler zum Anzeigen.</translation>
    </message>
    <message>
        <source>This computer only</source>
        <extracomment>Button: back from every classroom computer&apos;s players to this computer&apos;s</extracomment>
        <translation>Nur dieser Computer</translation>
    </message>
    <message>
        <source>Whole class</source>
        <extracomment>Button: shows the players of every computer in the classroom</extracomment>
        <translation>Ganze Klasse</translation>
    </message>
    <message>
        <source>Shows only this computer&apos;s players again</source>
        <translation>Zeigt wieder nur die Spieler dieses Computers</translation>
    </message>
    <message>
        <source>Shows the players of every computer in the classroom; asks for the teacher password</source>
        <translation>Zeigt die Spieler aller Computer der Klasse; fragt nach dem Lehrerpasswort</translation>
    </message>
    <message>
        <source>No teacher password is set yet. Choose one:</source>
        <translation>Es ist noch kein Lehrerpasswort festgelegt. Bitte eines wählen:</translation>
    </message>
    <message>
        <source>The teacher password cannot be empty.</source>
        <translation>Das Lehrerpasswort darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Type the same teacher password again:</source>
        <translation>Lehrerpasswort noch einmal eingeben:</translation>
    </message>
    <message>
        <source>The two passwords were not the same. No teacher password has been set.</source>
        <translation>Die beiden Passwörter waren nicht gleich. Es wurde kein Lehrerpasswort festgelegt.</translation>
    </message>
    <message>
        <source>The teacher password could not be set: another computer has just set one. Please use that one.</source>
        <translation>Das Lehrerpasswort konnte nicht festgelegt werden: Ein anderer Computer hat gerade eines festgelegt. Bitte verwenden Sie dieses.</translation>
    </message>
    <message>
        <source>Teacher password:</source>
        <translation>Lehrerpasswort:</translation>
    </message>
    <message>
        <source>That is not the teacher password.</source>
        <translation>Das ist nicht das Lehrerpasswort.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A player of the classroom: %1 is their name, %2 their computer</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The answers could not be read: there is no answers database.</source>
        <translation>Die Antworten konnten nicht gelesen werden: Es gibt keine Antwortdatenbank.</translation>
    </message>
    <message>
        <source>The answers could not be read: %1</source>
        <extracomment>%1 says what went wrong</extracomment>
        <translation>Die Antworten konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Answers right on the first try (%1) out of all first answers (%2)</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Levels solved: %1</source>
        <extracomment>%1 is a number</extracomment>
        <translation>Gelöste Level: %1</translation>
    </message>
    <message>
        <source>Answers right on the first try: %1</source>
        <extracomment>%1 is e.g. &quot;3 of 4&quot;</extracomment>
        <translation>Beim ersten Versuch richtig: %1</translation>
    </message>
    <message>
        <source>Levels solved</source>
        <translation>Gelöste Level</translation>
    </message>
    <message>
        <source>Answers right on the first try</source>
        <translation>Beim ersten Versuch richtig</translation>
    </message>
    <message>
        <source>none yet</source>
        <extracomment>No word has been missed so far</extracomment>
        <translation>noch keine</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <extracomment>%1 is a word or sentence the player missed</extracomment>
        <translation>Verfehlt: %1</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1: %2.</source>
        <extracomment>%1 is the file&apos;s path; %2 says what went wrong</extracomment>
        <translation>Die CSV-Datei konnte nicht nach %1 geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Every player&apos;s answers were saved to %1.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Die Antworten aller Spieler wurden in %1 gespeichert.</translation>
    </message>
    <message>
        <source>The answers were saved to %1.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Die Antworten wurden in %1 gespeichert.</translation>
    </message>
    <message>
        <source>By kind of exercise</source>
        <extracomment>Heading of the table that gives the figures for each kind of level: pictures, sentences, spelling and so on</extracomment>
        <translation>Nach Übungsart</translation>
    </message>
    <message>
        <source>Figures by kind of exercise</source>
        <translation>Zahlen nach Übungsart</translation>
    </message>
    <message>
        <source>Kind</source>
        <extracomment>Column header: the kind of level a row gives, e.g. &quot;Spelling&quot;</extracomment>
        <translation>Art</translation>
    </message>
    <message>
        <source>Solved</source>
        <extracomment>Column header: levels of the row&apos;s kind answered right at least once; keep it short</extracomment>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>First try</source>
        <extracomment>Column header: answers right on the first try, e.g. &quot;3 of 4&quot;; keep it short</extracomment>
        <translation>1. Versuch</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>Column header: how many answers were given in levels of the row&apos;s kind; keep it short</extracomment>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>The figures by kind of exercise show once the classroom&apos;s server has been set up again with this version of the game.</source>
        <translation>Die Zahlen nach Übungsart erscheinen, sobald der Klassenserver mit dieser Version des Spiels neu eingerichtet wurde.</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>A kind of level: finding the picture of a word</extracomment>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Sentences</source>
        <extracomment>A kind of level: putting the missing word into a sentence</extracomment>
        <translation>Sätze</translation>
    </message>
    <message>
        <source>Spelling</source>
        <extracomment>A kind of level: spelling a word from letter tiles</extracomment>
        <translation>Buchstabieren</translation>
    </message>
    <message>
        <source>Word order</source>
        <extracomment>A kind of level: putting the words of a sentence in order</extracomment>
        <translation>Wortfolge</translation>
    </message>
    <message>
        <source>Reading</source>
        <extracomment>A kind of level: choosing, of four written words, the one a picture shows</extracomment>
        <translation>Wortwahl</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>it cannot be decoded (%1)</source>
        <extracomment>Why a level&apos;s recording is not played; %1 is the decoder&apos;s reason.</extracomment>
        <translation>sie kann nicht dekodiert werden (%1)</translation>
    </message>
    <message>
        <source>it has %1 channels at %2 Hz, which cannot be played</source>
        <extracomment>Why a level&apos;s recording is not played; %1 channels, %2 samples a second.</extracomment>
        <translation>sie hat %1 Kanäle mit %2 Hz, das kann nicht abgespielt werden</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <extracomment>Why a level&apos;s recording is not played.</extracomment>
        <translation>sie enthält keinen Ton</translation>
    </message>
    <message>
        <source>it lasts longer than %1 seconds</source>
        <extracomment>Why a level&apos;s recording is not played; %1 is a number of seconds.</extracomment>
        <translation>sie dauert länger als %1 Sekunden</translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Add recording</source>
        <translation>Aufnahme hinzufügen</translation>
    </message>
    <message>
        <source>A&amp;dd recording…</source>
        <translation>Aufnahme &amp;hinzufügen …</translation>
    </message>
    <message>
        <source>Play recording</source>
        <translation>Aufnahme abspielen</translation>
    </message>
    <message>
        <source>Pla&amp;y recording</source>
        <translation>Aufnahme a&amp;bspielen</translation>
    </message>
    <message>
        <source>Remove recording</source>
        <translation>Aufnahme entfernen</translation>
    </message>
    <message>
        <source>Remo&amp;ve recording</source>
        <translation>Aufnahme ent&amp;fernen</translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <extracomment>%1 is the recording&apos;s file name.</extracomment>
        <translation>Aufnahme: %1</translation>
    </message>
    <message>
        <source>No recording: the game&apos;s voice says it</source>
        <translation>Keine Aufnahme: Die Stimme des Spiels sagt es</translation>
    </message>
</context>
<context>
    <name>Seed</name>
    <message>
        <source>The starter levels could not be added: %1.</source>
        <extracomment>%1 says why, as a clause without a full stop.</extracomment>
        <translation>Die Start-Level konnten nicht hinzugefügt werden: %1.</translation>
    </message>
</context>
<context>
    <name>Sentence</name>
    <message>
        <source>Put the missing word in brackets, as in &quot;The cat is [on] the mat.&quot;</source>
        <extracomment>The example may be a sentence of the reader&apos;s language, with the same brackets.</extracomment>
        <translation>Setzen Sie das fehlende Wort in Klammern, etwa „Die Katze sitzt [auf] der Matte.“</translation>
    </message>
    <message>
        <source>A &quot;]&quot; comes before its &quot;[&quot;; put the missing word between &quot;[&quot; and &quot;]&quot;.</source>
        <translation>Ein „]“ steht vor seinem „[“; setzen Sie das fehlende Wort zwischen „[“ und „]“.</translation>
    </message>
    <message>
        <source>The &quot;[&quot; is never closed; end the missing word with &quot;]&quot;.</source>
        <translation>Das „[“ wird nie geschlossen; beenden Sie das fehlende Wort mit „]“.</translation>
    </message>
    <message>
        <source>Only one word can be missing: put only one pair of brackets in the sentence.</source>
        <translation>Nur ein Wort darf fehlen: Setzen Sie nur ein Klammerpaar in den Satz.</translation>
    </message>
    <message>
        <source>The brackets are empty; write the missing word between them.</source>
        <translation>Die Klammern sind leer; schreiben Sie das fehlende Wort hinein.</translation>
    </message>
</context>
<context>
    <name>SentencePage</name>
    <message>
        <source>Se&amp;ntence, with the missing word in brackets:</source>
        <translation>Sa&amp;tz, mit dem fehlenden Wort in Klammern:</translation>
    </message>
    <message>
        <source>Sentence, with the missing word in brackets</source>
        <translation>Satz, mit dem fehlenden Wort in Klammern</translation>
    </message>
    <message>
        <source>The cat is [on] the mat.</source>
        <extracomment>An example sentence of the reader&apos;s language, with its missing word in square brackets.</extracomment>
        <translation>Die Katze sitzt [auf] der Matte.</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>Anhören</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>&amp;Anhören</translation>
    </message>
    <message>
        <source>The seven other words</source>
        <translation>Die sieben anderen Wörter</translation>
    </message>
    <message>
        <source>Other word 1</source>
        <translation>Anderes Wort 1</translation>
    </message>
    <message>
        <source>&amp;1</source>
        <translation>&amp;1</translation>
    </message>
    <message>
        <source>Other word 2</source>
        <translation>Anderes Wort 2</translation>
    </message>
    <message>
        <source>&amp;2</source>
        <translation>&amp;2</translation>
    </message>
    <message>
        <source>Other word 3</source>
        <translation>Anderes Wort 3</translation>
    </message>
    <message>
        <source>&amp;3</source>
        <translation>&amp;3</translation>
    </message>
    <message>
        <source>Other word 4</source>
        <translation>Anderes Wort 4</translation>
    </message>
    <message>
        <source>&amp;4</source>
        <translation>&amp;4</translation>
    </message>
    <message>
        <source>Other word 5</source>
        <translation>Anderes Wort 5</translation>
    </message>
    <message>
        <source>&amp;5</source>
        <translation>&amp;5</translation>
    </message>
    <message>
        <source>Other word 6</source>
        <translation>Anderes Wort 6</translation>
    </message>
    <message>
        <source>&amp;6</source>
        <translation>&amp;6</translation>
    </message>
    <message>
        <source>Other word 7</source>
        <translation>Anderes Wort 7</translation>
    </message>
    <message>
        <source>&amp;7</source>
        <translation>&amp;7</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>Level &amp;speichern</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Level %1 cannot be played: %2</source>
        <extracomment>%1 is the level&apos;s number, %2 why it cannot be played.</extracomment>
        <translation>Level %1 kann nicht gespielt werden: %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Game Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Wallaper</source>
        <extracomment>Heading over the wallpapers to choose from</extracomment>
        <translation>Tapete</translation>
    </message>
    <message>
        <source>Wallpaper %1</source>
        <extracomment>A wallpaper&apos;s name for a screen reader; %1 is its number (1-4)</extracomment>
        <translation>Tapete %1</translation>
    </message>
    <message>
        <source>Wallpaper %1, locked</source>
        <extracomment>A wallpaper&apos;s name for a screen reader; %1 is its number, not bought yet</extracomment>
        <translation>Tapete %1, gesperrt</translation>
    </message>
    <message>
        <source>Locked</source>
        <extracomment>Written under the padlock over a wallpaper not bought yet</extracomment>
        <translation>Gesperrt</translation>
    </message>
</context>
<context>
    <name>SettingsGrownUps</name>
    <message>
        <source>Voice</source>
        <extracomment>Heading of the voice controls, and the name of the list of voices</extracomment>
        <translation>Stimme</translation>
    </message>
    <message>
        <source>The English voice that reads words and sentences</source>
        <translation>Die englische Stimme, die Wörter und Sätze vorliest</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>How fast the voice speaks</extracomment>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Words a minute, from slow (80) to normal (175)</source>
        <translation>Wörter pro Minute, von langsam (80) bis normal (175)</translation>
    </message>
    <message>
        <source>Slow</source>
        <extracomment>The slow end of the speed slider</extracomment>
        <translation>Ruhig</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>The normal-speed end of the speed slider</extracomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Try it</source>
        <extracomment>Button: speaks a sample sentence in the chosen voice</extracomment>
        <translation>Anhören</translation>
    </message>
    <message>
        <source>Says a sample sentence in the chosen voice and speed</source>
        <translation>Spricht einen Beispielsatz mit der gewählten Stimme und dem Tempo</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Invalid class string</source>
        <extracomment>The speech system&apos;s words for a voice name it does not know.</extracomment>
        <translation>Ungültige Klassenzeichenfolge</translation>
    </message>
    <message>
        <source>No speech engine is available</source>
        <translation>Keine Sprachausgabe verfügbar</translation>
    </message>
    <message>
        <source>Sound could not be played (%1). The game goes on without sound. Check the computer&apos;s sound output, then start the game again.</source>
        <extracomment>%1 is the sound system&apos;s reason.</extracomment>
        <translation>Ton konnte nicht abgespielt werden (%1). Das Spiel läuft ohne Ton weiter. Prüfen Sie die Tonausgabe des Computers und starten Sie das Spiel dann neu.</translation>
    </message>
    <message>
        <source>Sound could not be played (%1). The game goes on without sound. Check the computer&apos;s sound output.</source>
        <extracomment>%1 is the sound system&apos;s reason.</extracomment>
        <translation>Ton konnte nicht abgespielt werden (%1). Das Spiel läuft ohne Ton weiter. Prüfen Sie die Tonausgabe des Computers.</translation>
    </message>
</context>
<context>
    <name>SpellingPage</name>
    <message>
        <source>&amp;Word:</source>
        <translation>&amp;Wort:</translation>
    </message>
    <message>
        <source>Word to spell</source>
        <translation>Wort zum Buchstabieren</translation>
    </message>
    <message>
        <source>3 to 10 letters a-z</source>
        <translation>3 bis 10 Buchstaben a–z</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>Anhören</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>&amp;Anhören</translation>
    </message>
    <message>
        <source>E&amp;xtra letters:</source>
        <translation>&amp;Zusätzliche Buchstaben:</translation>
    </message>
    <message>
        <source>Extra letters</source>
        <translation>Zusätzliche Buchstaben</translation>
    </message>
    <message>
        <source>up to 3, none from the word</source>
        <translation>bis zu 3, keiner aus dem Wort</translation>
    </message>
    <message>
        <source>The child builds the word from its letters, shuffled as tiles with the extra letters among them, under the word&apos;s picture.</source>
        <translation>Das Kind baut das Wort unter seinem Bild aus seinen Buchstaben: gemischte Kärtchen, zwischen denen auch die zusätzlichen Buchstaben liegen.</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>Level &amp;speichern</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>The file is larger than %1 KB; a table of levels is far smaller.</source>
        <translation>Die Datei ist größer als %1 KB; eine Level-Tabelle ist viel kleiner.</translation>
    </message>
    <message>
        <source>A quote opened on line %1 is never closed, so the rest of the file would be one cell; close it with another &quot; or remove it.</source>
        <translation>Ein in Zeile %1 geöffnetes Anführungszeichen wird nie geschlossen, sodass der Rest der Datei eine einzige Zelle wäre; schließen Sie es mit einem weiteren &quot; oder entfernen Sie es.</translation>
    </message>
    <message>
        <source>On line %1, text follows a closing quote in the same cell; a quote inside a quoted cell is written twice (&quot;&quot;).</source>
        <translation>In Zeile %1 folgt Text auf ein schließendes Anführungszeichen in derselben Zelle; ein Anführungszeichen innerhalb einer Zelle in Anführungszeichen wird doppelt geschrieben (&quot;&quot;).</translation>
    </message>
    <message>
        <source>A cell on line %1 is longer than %2 KB; no level needs that much text. Is the file a table of levels?</source>
        <translation>Eine Zelle in Zeile %1 ist länger als %2 KB; kein Level braucht so viel Text. Ist die Datei eine Level-Tabelle?</translation>
    </message>
    <message>
        <source>line %1 has more than %2 columns; a table of levels needs a few.</source>
        <translation>Zeile %1 hat mehr als %2 Spalten; eine Level-Tabelle braucht nur wenige.</translation>
    </message>
    <message>
        <source>The file has more than %1 rows; import it in parts.</source>
        <translation>Die Datei hat mehr als %1 Zeilen; importieren Sie sie in Teilen.</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text (line %1); save it from the spreadsheet as &quot;CSV UTF-8&quot; or &quot;Unicode text&quot;.</source>
        <extracomment>&quot;CSV UTF-8&quot; and &quot;Unicode text&quot; are the spreadsheet&apos;s names for its formats.</extracomment>
        <translation>Die Datei ist kein UTF-8-Text (Zeile %1); speichern Sie sie in der Tabellenkalkulation als „CSV UTF-8“ oder „Unicode-Text“.</translation>
    </message>
    <message>
        <source>The file has no header row; its first line must name the columns.</source>
        <translation>Die Datei hat keine Kopfzeile; ihre erste Zeile muss die Spalten benennen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a table.</source>
        <translation>„%1“ ist ein Ordner, keine Tabelle.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <extracomment>%2 is what the system says.</extracomment>
        <translation>„%1“ kann nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>VoiceSettings</name>
    <message>
        <source>The voice settings in %1 cannot be read, so the usual voice and speed are used. Choosing them again in Settings saves them anew.</source>
        <extracomment>%1 is the settings file&apos;s path. &quot;Settings&quot; names the Settings window.</extracomment>
        <translation>Die Stimmeinstellungen in %1 können nicht gelesen werden, daher werden die üblichen Werte für Stimme und Tempo verwendet. Wählen Sie sie in den Einstellungen erneut, um sie neu zu speichern.</translation>
    </message>
</context>
<context>
    <name>WordPicture</name>
    <message>
        <source>The word&apos;s picture</source>
        <translation>Das Bild zum Wort</translation>
    </message>
    <message>
        <source>The level&apos;s picture</source>
        <translation>Das Bild des Levels</translation>
    </message>
    <message>
        <source>Open a picture</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>&amp;Open picture…</source>
        <translation>Bild ö&amp;ffnen …</translation>
    </message>
    <message>
        <source>Remove the picture</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Remove &amp;picture</source>
        <translation>Bild &amp;entfernen</translation>
    </message>
    <message>
        <source>Or drop a picture here, or choose one from the library below.</source>
        <translation>Oder ein Bild hierher ziehen oder unten aus der Bibliothek wählen.</translation>
    </message>
    <message>
        <source>Search the picture library</source>
        <translation>Bildbibliothek durchsuchen</translation>
    </message>
    <message>
        <source>Search by word, then press Enter</source>
        <translation>Nach Wort suchen, dann Enter drücken</translation>
    </message>
    <message>
        <source>Pictures found</source>
        <translation>Gefundene Bilder</translation>
    </message>
    <message>
        <source>Enter makes the picture the level&apos;s picture</source>
        <translation>Enter macht das Bild zum Bild des Levels</translation>
    </message>
    <message>
        <source>No picture yet</source>
        <translation>Noch kein Bild</translation>
    </message>
    <message>
        <source>This picture cannot be shown</source>
        <translation>Dieses Bild kann nicht angezeigt werden</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>Die Bildbibliothek ist nicht installiert.</translation>
    </message>
    <message>
        <source>Type a word to search for.</source>
        <translation>Geben Sie ein Suchwort ein.</translation>
    </message>
    <message>
        <source>No picture of &quot;%1&quot; in the library.</source>
        <translation>Kein Bild von „%1“ in der Bibliothek.</translation>
    </message>
    <message>
        <source>1 picture: Enter or a drag makes it the level&apos;s picture.</source>
        <translation>1 Bild: Enter oder Ziehen macht es zum Bild des Levels.</translation>
    </message>
    <message>
        <source>%1 pictures: Enter or a drag makes one the level&apos;s picture.</source>
        <translation>%1 Bilder: Enter oder Ziehen macht eines zum Bild des Levels.</translation>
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
        <translation>Öffnen Sie zuerst einen Spielordner.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be opened.</source>
        <translation>Der Ordner %1 kann nicht geöffnet werden.</translation>
    </message>
</context>
</TS>
