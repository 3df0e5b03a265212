<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
    <name>Asker</name>
    <message>
        <source>Pictures (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the list of file name patterns.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recordings (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the list of file name patterns.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spreadsheet exports (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the list of file name patterns.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the pattern that every file matches.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import levels</source>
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
    <name>EditorMain</name>
    <message>
        <source>Quillory Level Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makes and changes the levels of a Quillory game data folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game data folder (default: the one the game&apos;s launcher uses).</source>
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
        <source>&amp;Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De&amp;lete…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>%1 is the step that Undo takes back, such as &quot;Save level 4&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>%1 is the step that Redo does again, such as &quot;Save level 4&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a game folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillory Level Editor - %1</source>
        <extracomment>%1 is the game folder that is open.</extracomment>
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
        <extracomment>%2 says why, in whole sentences.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save as level %1</source>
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
        <extracomment>%1 lists the problems, one a line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level was not saved: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1 is a copy of level %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The levels after it move down one place. Undo brings it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete level %1</source>
        <extracomment>The button that deletes the level.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not added as the recording: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why, as a clause.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording cannot be played: %1.</source>
        <extracomment>%1 says why, as a clause.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A toolbar button&apos;s tip: %1 is what the button does, %2 its key.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New picture level, to be level %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New sentence level, to be level %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1, a picture level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1, a sentence level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete level %1?</source>
        <extracomment>%2 is the level&apos;s word or sentence.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete level %1 (%2)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1 is deleted.</source>
        <extracomment>%2 is the level&apos;s word or sentence.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1 (%2) is deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 level imported from level %1 on. A game that is running shows them after a press on its reload icon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 levels imported from level %2 on. A game that is running shows them after a press on its reload icon.</source>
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
    <name>GameFolder</name>
    <message>
        <source>The folder %1 cannot be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot move a folder to %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot put the new folder in place of %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot copy the link %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was a file, not a level folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was the link %1 -&gt; %2, which leads back to itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was the link %1 -&gt; %2, which leads nowhere (%3)</source>
        <extracomment>%3 is what the system says about the link&apos;s target.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was the link %1 -&gt; %2, which leads to no folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; level %2 takes its place, and Undo brings it back.</source>
        <extracomment>%1 says what the name was (&quot;GameData/Levels/3 was a file, not a level folder&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answers cannot follow their levels: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording %1 is not a WAV, FLAC, Ogg or MP3 file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be written: its hidden work folder keeps disappearing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot make a folder in %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no level %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1 would leave a gap after level %2 that players cannot cross; the next level is %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1 exists already; say that it may be replaced, or choose another number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1 cannot be saved: %2</source>
        <extracomment>%2 says why, in whole sentences.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save level %1</source>
        <extracomment>An undo step: Edit &gt; Undo Save level 4.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New level %1</source>
        <extracomment>An undo step: Edit &gt; Undo New level 4.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New levels can go from level 1 to level %1, not at %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no levels to add.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>So many levels would pass the largest level number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level cannot be saved: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New level %1 cannot be saved: %2</source>
        <extracomment>%1 is the level&apos;s place among those being added; %2 says why.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1 levels</source>
        <extracomment>An undo step; never fewer than two levels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copy can go from level 1 to level %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate level %1 as level %2</source>
        <extracomment>An undo step.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete level %1</source>
        <extracomment>An undo step.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete level %1 (%2)</source>
        <extracomment>An undo step; %2 is the level&apos;s word or sentence.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move level %1 to %2</source>
        <extracomment>An undo step.</extracomment>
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
    <name>Import</name>
    <message>
        <source>There is no picture library to fill the other cells from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture library has no picture of &quot;%1&quot;; give a picture file in the picture column.</source>
        <extracomment>&quot;picture column&quot;: the column the table&apos;s header row names &quot;picture&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a picture file beside the table nor a word of the picture library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>It has %n other words; a sentence level needs %1.</source>
        <extracomment>A row of the table; %1 is how many other words a sentence level needs.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The header row names a column &quot;%1&quot; that the import does not know; the columns are: %2.</source>
        <extracomment>%2 lists the columns&apos; names as a table must write them.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The header row names the column &quot;%1&quot; twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The header row names neither a &quot;word&quot; nor a &quot;sentence&quot; column; the columns are: %1.</source>
        <extracomment>&quot;word&quot; and &quot;sentence&quot; are names a table must write as they are; %1 lists the columns&apos; names.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It has both a word and a sentence; put each level in a row of its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It has neither a word nor a sentence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It has a value in a column the header row does not name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1</source>
        <extracomment>Where a row to import comes from: its line in the table.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder holds no PNG, JPEG, WebP or SVG pictures.</source>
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
        <extracomment>%1 says why, in whole sentences.</extracomment>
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
        <source>1 level will be imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 levels will be imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import 1 level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import %1 levels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IncomingPicture</name>
    <message>
        <source>&quot;%1&quot; is a folder, not a picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: %2.</source>
        <extracomment>%2 is what the system says.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 MB; no picture in a level needs so much.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PNG, JPEG, WebP or SVG picture, whatever its name says.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PNG, JPEG, WebP or SVG picture, whatever its name says (it holds a %2 picture).</source>
        <extracomment>%2 is the picture format the file holds, such as GIF or BMP.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large (%2 x %3 pixels); the game takes pictures up to %4 pixels a side.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: there is not enough memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture: %2.</source>
        <extracomment>%2 is what the picture reader says.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture cannot be stored in %1: %2.</source>
        <extracomment>%1 is a folder, %2 what the system says.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LevelDraft</name>
    <message>
        <source>The word is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The word is not UTF-8 text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The word holds a line break; it must stay on one line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The word is %1 characters long; a level keeps at most %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sentence to say is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sentence to say is not UTF-8 text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sentence to say holds a line break; it must stay on one line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sentence to say is %1 characters long; a level keeps at most %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text before the blank is not UTF-8 text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text before the blank holds a line break; it must stay on one line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text before the blank is %1 characters long; a level keeps at most %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text after the blank is not UTF-8 text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text after the blank holds a line break; it must stay on one line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text after the blank is %1 characters long; a level keeps at most %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word %1 is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word %1 is not UTF-8 text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word %1 holds a line break; it must stay on one line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word %1 is %2 characters long; a level keeps at most %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture in cell %1 cannot be opened: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture in cell %1 cannot be shown: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture in cell %1 cannot be shown: not enough memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture in cell %1 is too large (%2 x %3 pixels).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture in cell %1 is not a picture this computer can read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording cannot be played: %1.</source>
        <extracomment>%1 says why, as a clause (&quot;there is no file /home/me/a.wav&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No picture is marked as the right one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell %1 has no picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cells %1 have no picture.</source>
        <extracomment>%1 lists the cells&apos; numbers: &quot;2, 5, 11&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No word is marked as the right one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no level %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1 cannot be read: %2</source>
        <extracomment>%2 is the reason, a whole sentence.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1 is of a type the game does not know (&quot;%2&quot;), so the editor cannot open it.</source>
        <extracomment>%2 is the type as the level&apos;s file writes it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no file %1</source>
        <extracomment>Why a recording cannot be played; %1 is the file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a WAV, FLAC, Ogg or MP3 file</source>
        <extracomment>Why a recording cannot be played.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LevelListModel</name>
    <message>
        <source>Right picture</source>
        <extracomment>What a screen reader says for the list&apos;s thumbnail.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The level has no problems.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>The list&apos;s column of level numbers.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The list&apos;s column of the right pictures.</extracomment>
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
    <name>LevelListing</name>
    <message>
        <source>The levels cannot be listed: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The levels cannot be listed: %1.</source>
        <extracomment>%1 is what the system says.</extracomment>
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
        <source>Drop a picture here, or choose one from the library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell %1, empty, the right picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell %1, empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell %1, %2, the right picture</source>
        <extracomment>%2 is the picture&apos;s file name without its extension.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell %1, %2</source>
        <extracomment>%2 is the picture&apos;s file name without its extension.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureLibrary</name>
    <message>
        <source>Type the word first: the other pictures are chosen to go with it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture library has no picture of &quot;%1&quot;; choose a theme for the other pictures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture library has no theme &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture library has too few pictures to go with &quot;%1&quot;.</source>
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
        <source>%1 (%2)</source>
        <extracomment>A library picture&apos;s tip: %1 is its word, %2 its theme.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 picture: Enter or a drag puts one into a cell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pictures: Enter or a drag puts one into a cell.</source>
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
    <name>Progress</name>
    <message>
        <source>Renumbering the levels&apos; answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the levels&apos; answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the practice schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing a deleted level from the practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Putting back the practice schedule</source>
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
        <extracomment>%1 is the recording&apos;s file name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recording: the game&apos;s voice says it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Seed</name>
    <message>
        <source>The starter levels could not be added: %1.</source>
        <extracomment>%1 says why, as a clause without a full stop.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sentence</name>
    <message>
        <source>Put the missing word in brackets, as in &quot;The cat is [on] the mat.&quot;</source>
        <extracomment>The example may be a sentence of the reader&apos;s language, with the same brackets.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A &quot;]&quot; comes before its &quot;[&quot;; put the missing word between &quot;[&quot; and &quot;]&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;[&quot; is never closed; end the missing word with &quot;]&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one word can be missing: put only one pair of brackets in the sentence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The brackets are empty; write the missing word between them.</source>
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
        <extracomment>An example sentence of the reader&apos;s language, with its missing word in square brackets.</extracomment>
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
    <name>Table</name>
    <message>
        <source>The file is larger than %1 KB; a table of levels is far smaller.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A quote opened on line %1 is never closed, so the rest of the file would be one cell; close it with another &quot; or remove it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On line %1, text follows a closing quote in the same cell; a quote inside a quoted cell is written twice (&quot;&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A cell on line %1 is longer than %2 KB; no level needs that much text. Is the file a table of levels?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 has more than %2 columns; a table of levels needs a few.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file has more than %1 rows; import it in parts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not UTF-8 text (line %1); save it from the spreadsheet as &quot;CSV UTF-8&quot; or &quot;Unicode text&quot;.</source>
        <extracomment>&quot;CSV UTF-8&quot; and &quot;Unicode text&quot; are the spreadsheet&apos;s names for its formats.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file has no header row; its first line must name the columns.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <extracomment>%2 is what the system says.</extracomment>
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
