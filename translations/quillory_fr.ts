<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>version 1.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made by </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CellGrid</name>
    <message>
        <source>Pictures of the level</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Quillory</source>
        <extracomment>The game&apos;s name in menus; keep it as it is unless the game is known by another name in your language</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English Word Game</source>
        <extracomment>The kind of program, shown in menus under the name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practise English words and sentences with pictures and speech</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English;words;vocabulary;sentences;learning;children;</source>
        <extracomment>Words a menu search finds the game by, each followed by &quot;;&quot;; translate them and keep the &quot;;&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillory Level Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make and change Quillory&apos;s picture and sentence levels for a child</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English;words;levels;teacher;parents;import;spreadsheet;</source>
        <extracomment>Words a menu search finds the editor by, each followed by &quot;;&quot;; translate them and keep the &quot;;&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter by word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter by word (Ctrl+F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter by problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the game shows it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open game folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import levels…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New &amp;picture level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New &amp;sentence level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De&amp;lete…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a game folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillory Level Editor - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In GameData/Levels, %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder had no levels yet, so it now has the starter levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1 has changes that are not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new level is not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave them, and lose them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave without saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1 cannot be edited here: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>picture level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sentence level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New %1, to be level %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save as level %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1, a %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save level %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1 is saved. A game that is running shows it after a press on its reload icon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game would refuse this level, so it was not saved:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level was not saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1 is a copy of level %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete level %1%2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The levels after it move down one place. Undo brings it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete level %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1%2 is deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not added as the recording: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording cannot be played: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 imported from level %2 on. A game that is running shows them after a press on its reload icon.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameController</name>
    <message>
        <source>Level %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Great Job!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no next level. Returning home...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, but thats not right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, you dont have enugh tokens.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hello!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GrownUpsDialog</name>
    <message>
        <source>Grown-ups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For grown-ups: hold this button for three seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold for three seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold it down with the mouse, Space or Enter for three seconds to open the grown-ups&apos; page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold this button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Castle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save name and picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each player&apos;s answers will show here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A table exported from a spreadsheet (CSV or tab-separated) with a header row: word, picture, theme for picture levels; sentence, other words for sentence levels. Or a folder of pictures: apple.png becomes a level for &quot;apple&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a &amp;table…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a folder of pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a &amp;folder of pictures…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the new levels go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From level &amp;number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First level number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A folder of pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;After the last level (from level %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None: will be imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be imported: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 will be imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 row with problems will be left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rows with problems will be left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LevelListModel</name>
    <message>
        <source>Right picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word or sentence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problems</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LevelPreview</name>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level as the game will show it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a level, or make a new one</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillory!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillory - have fun with words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Says the title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Token Shop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level Selector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Token Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practise my mistakes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays again the levels whose first answer was wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Says the word or the sentence again (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try Again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture 11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture 13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture 14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture 15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tokens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Says how many tokens you have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wallpapers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cute Cat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 Tokens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mystical Forest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 Tokens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magic Castle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 Tokens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coming Soon!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25 Tokens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>35 Tokens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40 Tokens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50 Tokens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens or closes the menu (F10)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grown-ups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the grown-ups&apos; page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goes back to &quot;Who is playing?&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Who is playing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Level!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the right Image!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete the proposition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the pictures...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank, empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound: the sound output cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turns the sound off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turns the sound on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tries to play sound again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Tokens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word: %1</source>
        <extracomment>Shown where the sound is off, before the word the picture level asks for</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A shop item&apos;s name and its price in tokens</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, bought</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureCell</name>
    <message>
        <source>Cell %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, the right picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop a picture here, or choose one from the library</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PicturePage</name>
    <message>
        <source>&amp;Word:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the word the game says</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop pictures on the cells or drag one cell onto another. Keys: arrows move, Ctrl+arrow carries the picture, Space marks the right picture, Delete empties a cell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open pictures…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark as right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mark as right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty &amp;cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search the picture library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search by word, then press Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter puts the picture into the chosen cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill the rest from the library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill the &amp;rest from the library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was left out: there is no empty cell for it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a word to search for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No picture of &quot;%1&quot; in the library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: Enter or a drag puts one into a cell.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayerLanguage</name>
    <message>
        <source>The language chosen in %1 cannot be read, so the computer&apos;s language is used. Choosing it again on the grown-ups&apos; page saves it anew.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Player:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the classroom&apos;s server…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stops waiting for the classroom&apos;s server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes played per day, last 30 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words most often missed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figures as a table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the chosen player&apos;s answers as a CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export all players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves every player&apos;s answers as one CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This classroom&apos;s server lets every computer read and change the answers of every computer. The game&apos;s README says how to set it up so that each computer reaches only its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled: the classroom&apos;s server has not answered.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.webp *.svg *.PNG *.JPG *.JPEG *.WEBP *.SVG)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recordings (*.wav *.flac *.ogg *.mp3 *.WAV *.FLAC *.OGG *.MP3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spreadsheet exports (*.csv *.tsv *.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Add recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;dd recording…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pla&amp;y recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remo&amp;ve recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recording: the game&apos;s voice says it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SentencePage</name>
    <message>
        <source>Se&amp;ntence, with the missing word in brackets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sentence, with the missing word in brackets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cat is [on] the mat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The seven other words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other word 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other word 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other word 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other word 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other word 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other word 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other word 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wallaper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The English voice that reads words and sentences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words a minute, from slow (80) to normal (175)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Says a sample sentence in the chosen voice and speed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>editor::Document</name>
    <message>
        <source>Open a game folder first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
