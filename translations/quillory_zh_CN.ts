<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Quillory</source>
        <extracomment>The game&apos;s name</extracomment>
        <translation>Quillory</translation>
    </message>
    <message>
        <source>version 1.1</source>
        <translation>版本 1.1</translation>
    </message>
    <message>
        <source>Made by </source>
        <extracomment>Followed by the maker&apos;s name</extracomment>
        <translation>作者：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later.
Pictures: Noto Emoji art (Apache-2.0) from the Noto Color Emoji font (OFL-1.1).
Speech: eSpeak NG.</source>
        <extracomment>The licence and where the pictures and the voice come from; keep the names of the licences, the font and the speech engine as they are</extracomment>
        <translation>自由软件，采用 GNU GPL 第 3 版或更高版本授权。
图片：Noto Emoji 图案（Apache-2.0），来自 Noto Color Emoji 字体（OFL-1.1）。
语音：eSpeak NG。</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web page</source>
        <extracomment>What clicking the maker&apos;s name does</extracomment>
        <translation>打开作者的网页</translation>
    </message>
</context>
<context>
    <name>Asker</name>
    <message>
        <source>Pictures (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the list of file name patterns.</extracomment>
        <translation>图片 (%1)</translation>
    </message>
    <message>
        <source>Open pictures</source>
        <translation>打开图片</translation>
    </message>
    <message>
        <source>Recordings (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the list of file name patterns.</extracomment>
        <translation>录音 (%1)</translation>
    </message>
    <message>
        <source>Add recording</source>
        <translation>添加录音</translation>
    </message>
    <message>
        <source>Spreadsheet exports (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the list of file name patterns.</extracomment>
        <translation>电子表格导出文件 (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the pattern that every file matches.</extracomment>
        <translation>所有文件 (%1)</translation>
    </message>
    <message>
        <source>Import levels</source>
        <translation>导入关卡</translation>
    </message>
</context>
<context>
    <name>CellGrid</name>
    <message>
        <source>Pictures of the level</source>
        <translation>本关的图片</translation>
    </message>
</context>
<context>
    <name>ChoicePage</name>
    <message>
        <source>&amp;Word:</source>
        <translation>单词(&amp;W)：</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>单词</translation>
    </message>
    <message>
        <source>the word under the picture</source>
        <translation>图片下方的单词</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>听一听</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>听一听(&amp;H)</translation>
    </message>
    <message>
        <source>The child reads the four words under the picture and chooses the one that names it; the game says the word after the answer.</source>
        <translation>孩子读图片下方的四个单词，选出与图片相符的那个；作答后游戏会读出这个单词。</translation>
    </message>
    <message>
        <source>The four words; mark the right one</source>
        <translation>四个单词；标出正确的一个</translation>
    </message>
    <message>
        <source>Word 1 is the right one</source>
        <translation>单词 1 是正确的</translation>
    </message>
    <message>
        <source>&amp;1</source>
        <translation>&amp;1</translation>
    </message>
    <message>
        <source>Word 1</source>
        <translation>单词 1</translation>
    </message>
    <message>
        <source>Word 2 is the right one</source>
        <translation>单词 2 是正确的</translation>
    </message>
    <message>
        <source>&amp;2</source>
        <translation>&amp;2</translation>
    </message>
    <message>
        <source>Word 2</source>
        <translation>单词 2</translation>
    </message>
    <message>
        <source>Word 3 is the right one</source>
        <translation>单词 3 是正确的</translation>
    </message>
    <message>
        <source>&amp;3</source>
        <translation>&amp;3</translation>
    </message>
    <message>
        <source>Word 3</source>
        <translation>单词 3</translation>
    </message>
    <message>
        <source>Word 4 is the right one</source>
        <translation>单词 4 是正确的</translation>
    </message>
    <message>
        <source>&amp;4</source>
        <translation>&amp;4</translation>
    </message>
    <message>
        <source>Word 4</source>
        <translation>单词 4</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>保存关卡(&amp;S)</translation>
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
        <translation>英语单词游戏</translation>
    </message>
    <message>
        <source>Practise English words and sentences with pictures and speech</source>
        <translation>借助图片和语音练习英语单词和句子</translation>
    </message>
    <message>
        <source>English;words;vocabulary;sentences;learning;children;</source>
        <extracomment>Words a menu search finds the game by, each followed by &quot;;&quot;; translate them and keep the &quot;;&quot;</extracomment>
        <translation>英语;单词;词汇;句子;学习;儿童;</translation>
    </message>
    <message>
        <source>Quillory Level Editor</source>
        <translation>Quillory 关卡编辑器</translation>
    </message>
    <message>
        <source>Level Editor</source>
        <translation>关卡编辑器</translation>
    </message>
    <message>
        <source>Make and change Quillory&apos;s picture and sentence levels for a child</source>
        <translation>为孩子制作和修改 Quillory 的图片关卡和句子关卡</translation>
    </message>
    <message>
        <source>English;words;levels;teacher;parents;import;spreadsheet;</source>
        <extracomment>Words a menu search finds the editor by, each followed by &quot;;&quot;; translate them and keep the &quot;;&quot;</extracomment>
        <translation>英语;单词;关卡;教师;家长;导入;电子表格;</translation>
    </message>
</context>
<context>
    <name>EditorMain</name>
    <message>
        <source>Quillory Level Editor</source>
        <translation>Quillory 关卡编辑器</translation>
    </message>
    <message>
        <source>Makes and changes the levels of a Quillory game data folder.</source>
        <translation>制作和修改 Quillory 游戏数据文件夹中的关卡。</translation>
    </message>
    <message>
        <source>The game data folder (default: the one the game&apos;s launcher uses).</source>
        <translation>游戏数据文件夹（默认：游戏启动器使用的文件夹）。</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>关卡(&amp;L)</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>关卡</translation>
    </message>
    <message>
        <source>Filter by word</source>
        <translation>按单词筛选</translation>
    </message>
    <message>
        <source>Filter by word (Ctrl+F)</source>
        <translation>按单词筛选 (Ctrl+F)</translation>
    </message>
    <message>
        <source>Filter by problem</source>
        <translation>按问题筛选</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>所有关卡</translation>
    </message>
    <message>
        <source>With problems</source>
        <translation>有问题的</translation>
    </message>
    <message>
        <source>Without problems</source>
        <translation>没有问题的</translation>
    </message>
    <message>
        <source>Close the note</source>
        <translation>关闭提示</translation>
    </message>
    <message>
        <source>How the game shows it</source>
        <translation>在游戏中的样子</translation>
    </message>
    <message>
        <source>&amp;Open game folder…</source>
        <translation>打开游戏文件夹(&amp;O)…</translation>
    </message>
    <message>
        <source>&amp;Import levels…</source>
        <translation>导入关卡(&amp;I)…</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>保存关卡(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>New &amp;picture level</source>
        <translation>新建图片关卡(&amp;P)</translation>
    </message>
    <message>
        <source>New &amp;sentence level</source>
        <translation>新建句子关卡(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>复制(&amp;D)</translation>
    </message>
    <message>
        <source>De&amp;lete…</source>
        <translation>删除(&amp;L)…</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>上移(&amp;U)</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>下移(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>%1 is the step that Undo takes back, such as &quot;Save level 4&quot;.</extracomment>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>%1 is the step that Redo does again, such as &quot;Save level 4&quot;.</extracomment>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Open a game folder</source>
        <translation>打开游戏文件夹</translation>
    </message>
    <message>
        <source>Quillory Level Editor - %1</source>
        <extracomment>%1 is the game folder that is open.</extracomment>
        <translation>Quillory 关卡编辑器 - %1</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>句子</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>In GameData/Levels, %1.</source>
        <translation>在 GameData/Levels 中，%1。</translation>
    </message>
    <message>
        <source>This folder had no levels yet, so it now has the starter levels.</source>
        <translation>此文件夹原先没有关卡，现已加入入门关卡。</translation>
    </message>
    <message>
        <source>Level %1 has changes that are not saved.</source>
        <translation>关卡 %1 有未保存的更改。</translation>
    </message>
    <message>
        <source>The new level is not saved.</source>
        <translation>新关卡尚未保存。</translation>
    </message>
    <message>
        <source>Leave them, and lose them?</source>
        <translation>不保存就离开，放弃这些更改吗？</translation>
    </message>
    <message>
        <source>Leave without saving</source>
        <translation>不保存并离开</translation>
    </message>
    <message>
        <source>Level %1 cannot be edited here: %2</source>
        <extracomment>%2 says why, in whole sentences.</extracomment>
        <translation>无法在此编辑关卡 %1：%2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>关卡 %1</translation>
    </message>
    <message>
        <source>&amp;Save as level %1</source>
        <translation>保存为关卡 %1(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Save level %1</source>
        <translation>保存关卡 %1(&amp;S)</translation>
    </message>
    <message>
        <source>Level %1 is saved. A game that is running shows it after a press on its reload icon.</source>
        <translation>关卡 %1 已保存。正在运行的游戏点击重新载入图标后即可看到。</translation>
    </message>
    <message>
        <source>The game would refuse this level, so it was not saved:
%1</source>
        <extracomment>%1 lists the problems, one a line.</extracomment>
        <translation>游戏不会接受这个关卡，因此未保存：
%1</translation>
    </message>
    <message>
        <source>The level was not saved: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>关卡未保存：%1</translation>
    </message>
    <message>
        <source>Level %1 is a copy of level %2.</source>
        <translation>关卡 %1 是关卡 %2 的副本。</translation>
    </message>
    <message>
        <source>The levels after it move down one place. Undo brings it back.</source>
        <translation>后面的关卡会依次前移一位。撤销可以恢复。</translation>
    </message>
    <message>
        <source>Delete level %1</source>
        <extracomment>The button that deletes the level.</extracomment>
        <translation>删除关卡 %1</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>未安装图片库。</translation>
    </message>
    <message>
        <source>%1 was not added as the recording: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why, as a clause.</extracomment>
        <translation>未将 %1 添加为录音：%2。</translation>
    </message>
    <message>
        <source>The recording cannot be played: %1.</source>
        <extracomment>%1 says why, as a clause.</extracomment>
        <translation>无法播放录音：%1。</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A toolbar button&apos;s tip: %1 is what the button does, %2 its key.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>撤销“%1”(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>重做“%1”(&amp;R)</translation>
    </message>
    <message>
        <source>New picture level, to be level %1</source>
        <translation>新图片关卡，将成为关卡 %1</translation>
    </message>
    <message>
        <source>New sentence level, to be level %1</source>
        <translation>新句子关卡，将成为关卡 %1</translation>
    </message>
    <message>
        <source>Level %1, a picture level</source>
        <translation>关卡 %1，图片关卡</translation>
    </message>
    <message>
        <source>Level %1, a sentence level</source>
        <translation>关卡 %1，句子关卡</translation>
    </message>
    <message>
        <source>Delete level %1?</source>
        <extracomment>%2 is the level&apos;s word or sentence.</extracomment>
        <translation>删除关卡 %1？</translation>
    </message>
    <message>
        <source>Delete level %1 (%2)?</source>
        <translation>删除关卡 %1（%2）？</translation>
    </message>
    <message>
        <source>Level %1 is deleted.</source>
        <extracomment>%2 is the level&apos;s word or sentence.</extracomment>
        <translation>关卡 %1 已删除。</translation>
    </message>
    <message>
        <source>Level %1 (%2) is deleted.</source>
        <translation>关卡 %1（%2）已删除。</translation>
    </message>
    <message>
        <source>1 level imported from level %1 on. A game that is running shows them after a press on its reload icon.</source>
        <translation>已从关卡 %1 起导入 1 个关卡。正在运行的游戏点击重新载入图标后即可看到。</translation>
    </message>
    <message>
        <source>%1 levels imported from level %2 on. A game that is running shows them after a press on its reload icon.</source>
        <translation>已从关卡 %2 起导入 %1 个关卡。正在运行的游戏点击重新载入图标后即可看到。</translation>
    </message>
    <message>
        <source>New spelli&amp;ng level</source>
        <translation>新建拼写关卡(&amp;N)</translation>
    </message>
    <message>
        <source>New word &amp;order level</source>
        <translation>新建词序关卡(&amp;O)</translation>
    </message>
    <message>
        <source>New &amp;reading level</source>
        <translation>新建选词关卡(&amp;R)</translation>
    </message>
    <message>
        <source>Other kinds</source>
        <extracomment>The toolbar button whose menu makes a spelling, word order or reading level.</extracomment>
        <translation>其他类型</translation>
    </message>
    <message>
        <source>New level of another kind</source>
        <translation>新建其他类型的关卡</translation>
    </message>
    <message>
        <source>Spelling</source>
        <extracomment>A level&apos;s type in the list: the child builds a word from its letters.</extracomment>
        <translation>拼写</translation>
    </message>
    <message>
        <source>Word order</source>
        <extracomment>A level&apos;s type in the list: the child puts a sentence&apos;s words in order.</extracomment>
        <translation>词序</translation>
    </message>
    <message>
        <source>Reading</source>
        <extracomment>A level&apos;s type in the list: the child reads four words and chooses the one the picture shows.</extracomment>
        <translation>选词</translation>
    </message>
    <message>
        <source>New spelling level, to be level %1</source>
        <translation>新拼写关卡，将成为关卡 %1</translation>
    </message>
    <message>
        <source>New word order level, to be level %1</source>
        <translation>新词序关卡，将成为关卡 %1</translation>
    </message>
    <message>
        <source>New reading level, to be level %1</source>
        <translation>新选词关卡，将成为关卡 %1</translation>
    </message>
    <message>
        <source>Level %1, a spelling level</source>
        <translation>关卡 %1，拼写关卡</translation>
    </message>
    <message>
        <source>Level %1, a word order level</source>
        <translation>关卡 %1，词序关卡</translation>
    </message>
    <message>
        <source>Level %1, a reading level</source>
        <translation>关卡 %1，选词关卡</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the text as written.</extracomment>
        <translation>“%1”不是有效的整数值</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>找不到文件</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>文件名无效</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>打开的文件过多</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>拒绝访问文件</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>读取超出文件末尾</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>数字输入无效</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s error number.</extracomment>
        <translation>I/O 错误 %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the picture&apos;s path, %2 the system&apos;s reason (a sentence).</extracomment>
        <translation>无法打开文件“%1”。%2</translation>
    </message>
    <message>
        <source>%1, ProgID: &quot;%2&quot;</source>
        <extracomment>%1 is the speech engine&apos;s reason, %2 the voice&apos;s programmatic identifier.</extracomment>
        <translation>%1，ProgID：“%2”</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>GameController</name>
    <message>
        <source>Level %1</source>
        <translation>第 %1 关</translation>
    </message>
    <message>
        <source>Great Job!</source>
        <translation>太棒了！</translation>
    </message>
    <message>
        <source>There is no next level. Returning home...</source>
        <translation>没有下一关了，回到首页……</translation>
    </message>
    <message>
        <source>Sorry, but thats not right.</source>
        <translation>哎呀，不对哦。</translation>
    </message>
    <message>
        <source>Sorry, you dont have enugh tokens.</source>
        <translation>哎呀，你的金币不够。</translation>
    </message>
    <message>
        <source>Hello!</source>
        <translation>你好！</translation>
    </message>
    <message>
        <source>The voice for %1 is not installed, so the game speaks English only. Installing eSpeak NG&apos;s voices (the espeak-ng-data package) brings it.</source>
        <translation>没有安装 %1 语音，因此游戏只说英语。安装 eSpeak NG 的语音（espeak-ng-data 软件包）后即可使用。</translation>
    </message>
</context>
<context>
    <name>GameFolder</name>
    <message>
        <source>The folder %1 cannot be read: %2.</source>
        <translation>无法读取文件夹 %1：%2。</translation>
    </message>
    <message>
        <source>Cannot move a folder to %1: %2.</source>
        <translation>无法将文件夹移动到 %1：%2。</translation>
    </message>
    <message>
        <source>Cannot put the new folder in place of %1: %2.</source>
        <translation>无法用新文件夹替换 %1：%2。</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2.</source>
        <translation>无法将 %1 复制到 %2。</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>无法读取 %1：%2。</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2.</source>
        <translation>无法创建文件夹 %1：%2。</translation>
    </message>
    <message>
        <source>Cannot copy the link %1: %2.</source>
        <translation>无法复制链接 %1：%2。</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was a file, not a level folder</source>
        <translation>GameData/Levels/%1 是一个文件，而不是关卡文件夹</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was the link %1 -&gt; %2, which leads back to itself</source>
        <translation>GameData/Levels/%1 是链接 %1 -&gt; %2，它指回自身</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was the link %1 -&gt; %2, which leads nowhere (%3)</source>
        <extracomment>%3 is what the system says about the link&apos;s target.</extracomment>
        <translation>GameData/Levels/%1 是链接 %1 -&gt; %2，其目标不存在（%3）</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was the link %1 -&gt; %2, which leads to no folder</source>
        <translation>GameData/Levels/%1 是链接 %1 -&gt; %2，其目标不是文件夹</translation>
    </message>
    <message>
        <source>%1; level %2 takes its place, and Undo brings it back.</source>
        <extracomment>%1 says what the name was (&quot;GameData/Levels/3 was a file, not a level folder&quot;).</extracomment>
        <translation>%1；关卡 %2 取而代之，撤销可以恢复。</translation>
    </message>
    <message>
        <source>The answers cannot follow their levels: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>答题记录无法随关卡一起调整：%1</translation>
    </message>
    <message>
        <source>The recording %1 is not a WAV, FLAC, Ogg or MP3 file.</source>
        <translation>录音 %1 不是 WAV、FLAC、Ogg 或 MP3 文件。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written: %2.</source>
        <translation>无法写入文件夹 %1：%2。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written: its hidden work folder keeps disappearing.</source>
        <translation>无法写入文件夹 %1：其隐藏的工作文件夹不断消失。</translation>
    </message>
    <message>
        <source>Cannot make a folder in %1: %2.</source>
        <translation>无法在 %1 中创建文件夹：%2。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: %2.</source>
        <translation>无法创建文件夹 %1：%2。</translation>
    </message>
    <message>
        <source>There is no level %1.</source>
        <translation>没有关卡 %1。</translation>
    </message>
    <message>
        <source>Level %1 would leave a gap after level %2 that players cannot cross; the next level is %3.</source>
        <translation>关卡 %1 会在关卡 %2 之后留下玩家无法越过的空缺；下一个关卡应为 %3。</translation>
    </message>
    <message>
        <source>Level %1 exists already; say that it may be replaced, or choose another number.</source>
        <translation>关卡 %1 已存在；请确认可以替换它，或选择其他编号。</translation>
    </message>
    <message>
        <source>Level %1 cannot be saved: %2</source>
        <extracomment>%2 says why, in whole sentences.</extracomment>
        <translation>无法保存关卡 %1：%2</translation>
    </message>
    <message>
        <source>Save level %1</source>
        <extracomment>An undo step: Edit &gt; Undo Save level 4.</extracomment>
        <translation>保存关卡 %1</translation>
    </message>
    <message>
        <source>New level %1</source>
        <extracomment>An undo step: Edit &gt; Undo New level 4.</extracomment>
        <translation>新建关卡 %1</translation>
    </message>
    <message>
        <source>New levels can go from level 1 to level %1, not at %2.</source>
        <translation>新关卡只能放在关卡 1 到关卡 %1 之间，不能放在 %2。</translation>
    </message>
    <message>
        <source>There are no levels to add.</source>
        <translation>没有要添加的关卡。</translation>
    </message>
    <message>
        <source>So many levels would pass the largest level number.</source>
        <translation>这么多关卡会超过最大关卡编号。</translation>
    </message>
    <message>
        <source>The level cannot be saved: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>无法保存关卡：%1</translation>
    </message>
    <message>
        <source>New level %1 cannot be saved: %2</source>
        <extracomment>%1 is the level&apos;s place among those being added; %2 says why.</extracomment>
        <translation>无法保存第 %1 个新关卡：%2</translation>
    </message>
    <message>
        <source>Add %1 levels</source>
        <extracomment>An undo step; never fewer than two levels.</extracomment>
        <translation>添加 %1 个关卡</translation>
    </message>
    <message>
        <source>The copy can go from level 1 to level %1.</source>
        <translation>副本可以放在关卡 1 到关卡 %1 之间。</translation>
    </message>
    <message>
        <source>Duplicate level %1 as level %2</source>
        <extracomment>An undo step.</extracomment>
        <translation>将关卡 %1 复制为关卡 %2</translation>
    </message>
    <message>
        <source>Delete level %1</source>
        <extracomment>An undo step.</extracomment>
        <translation>删除关卡 %1</translation>
    </message>
    <message>
        <source>Delete level %1 (%2)</source>
        <extracomment>An undo step; %2 is the level&apos;s word or sentence.</extracomment>
        <translation>删除关卡 %1（%2）</translation>
    </message>
    <message>
        <source>Move level %1 to %2</source>
        <extracomment>An undo step.</extracomment>
        <translation>将关卡 %1 移到 %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>无法写入 %1：%2。</translation>
    </message>
    <message>
        <source>The picture %1 cannot be stored: %2.</source>
        <extracomment>%1 is a picture file, %2 why it cannot be stored.</extracomment>
        <translation>无法保存图片 %1：%2。</translation>
    </message>
</context>
<context>
    <name>Glosses</name>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is a line number of a level&apos;s glosses file; %2 says what is wrong with it.</extracomment>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>不是 UTF-8 文本</translation>
    </message>
    <message>
        <source>it is not a language, a tab and the meaning</source>
        <translation>不是“语言、制表符、意思”的格式</translation>
    </message>
    <message>
        <source>the language is not a language code</source>
        <translation>语言不是语言代码</translation>
    </message>
    <message>
        <source>the meaning is empty</source>
        <translation>意思为空</translation>
    </message>
    <message>
        <source>the meaning is longer than 60 characters</source>
        <translation>意思超过 60 个字符</translation>
    </message>
    <message>
        <source>the meaning holds control characters</source>
        <translation>意思中含有控制字符</translation>
    </message>
    <message>
        <source>the language has a meaning already</source>
        <translation>该语言已经有意思了</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>无法打开</translation>
    </message>
    <message>
        <source>it is larger than 64 KB</source>
        <translation>大于 64 KB</translation>
    </message>
</context>
<context>
    <name>Greetings</name>
    <message>
        <source>Hello Again!</source>
        <translation>又见面啦！</translation>
    </message>
    <message>
        <source>Welcome Back!</source>
        <translation>欢迎回来！</translation>
    </message>
    <message>
        <source>Welcome Back, Pal!</source>
        <translation>欢迎回来，朋友！</translation>
    </message>
    <message>
        <source>Greetings!</source>
        <translation>你好呀！</translation>
    </message>
    <message>
        <source>Hi there!</source>
        <translation>嗨！</translation>
    </message>
</context>
<context>
    <name>GrownUpsDialog</name>
    <message>
        <source>Grown-ups</source>
        <translation>家长</translation>
    </message>
    <message>
        <source>For grown-ups: hold this button for three seconds.</source>
        <translation>家长请按住这个按钮三秒钟。</translation>
    </message>
    <message>
        <source>Hold for three seconds</source>
        <translation>按住三秒钟</translation>
    </message>
    <message>
        <source>Hold it down with the mouse, Space or Enter for three seconds to open the grown-ups&apos; page</source>
        <translation>用鼠标、空格键或回车键按住三秒钟，即可打开家长页面</translation>
    </message>
    <message>
        <source>Hold this button</source>
        <translation>按住这个按钮</translation>
    </message>
    <message>
        <source>Sections</source>
        <extracomment>The name of the tabs (Players, Progress) for a screen reader</extracomment>
        <translation>分区</translation>
    </message>
    <message>
        <source>Players</source>
        <extracomment>Tab title: the list of players
----------
The name of the list of players for a screen reader</extracomment>
        <translation>玩家</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名字：</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>图片：</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The group of pictures a player can be shown with</extracomment>
        <translation>图片</translation>
    </message>
    <message>
        <source>Cat</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>猫</translation>
    </message>
    <message>
        <source>Forest</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>森林</translation>
    </message>
    <message>
        <source>Castle</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>城堡</translation>
    </message>
    <message>
        <source>Meadow</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>草地</translation>
    </message>
    <message>
        <source>Book</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>书</translation>
    </message>
    <message>
        <source>Coins</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>金币</translation>
    </message>
    <message>
        <source>Add player</source>
        <translation>添加玩家</translation>
    </message>
    <message>
        <source>Save name and picture</source>
        <translation>保存名字和图片</translation>
    </message>
    <message>
        <source>Remove player</source>
        <translation>删除玩家</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <extracomment>Button: remove the player after all</extracomment>
        <translation>是，删除</translation>
    </message>
    <message>
        <source>Keep</source>
        <extracomment>Button: keep the player (do not remove them)</extracomment>
        <translation>保留</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Tab title: what each player has learnt</extracomment>
        <translation>学习进度</translation>
    </message>
    <message>
        <source>Each player&apos;s answers will show here.</source>
        <translation>每位玩家的答题情况会显示在这里。</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button: closes the grown-ups&apos; page</extracomment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Language:</source>
        <extracomment>Above the list of languages a player&apos;s screens can be in</extracomment>
        <translation>语言：</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>The language of the game&apos;s screens while this player plays</source>
        <translation>这位玩家游戏时界面所用的语言</translation>
    </message>
    <message>
        <source>The list of players could not be read, so players cannot be changed now.</source>
        <translation>无法读取玩家列表，现在不能修改玩家。</translation>
    </message>
    <message>
        <source>Use the computer&apos;s language</source>
        <translation>使用电脑的语言</translation>
    </message>
    <message>
        <source>%1 plays in the computer&apos;s language.</source>
        <translation>%1 玩游戏时使用电脑的语言。</translation>
    </message>
    <message>
        <source>%1 plays in %2.</source>
        <extracomment>%1 is a player&apos;s name, %2 a language&apos;s name in itself (&quot;Deutsch&quot;)</extracomment>
        <translation>%1 玩游戏时使用 %2。</translation>
    </message>
    <message>
        <source>There can be at most %1 players.</source>
        <extracomment>%1 is the most players there can be (more than one)</extracomment>
        <translation>最多只能有 %1 位玩家。</translation>
    </message>
    <message>
        <source>Please type the new player&apos;s name first.</source>
        <translation>请先输入新玩家的名字。</translation>
    </message>
    <message>
        <source>Added %1.</source>
        <extracomment>%1 is the new player&apos;s name</extracomment>
        <translation>已添加 %1。</translation>
    </message>
    <message>
        <source>A name cannot be empty. The player keeps their name.</source>
        <translation>名字不能为空，玩家保留原来的名字。</translation>
    </message>
    <message>
        <source>Saved.</source>
        <extracomment>The player&apos;s new name and picture were saved</extracomment>
        <translation>已保存。</translation>
    </message>
    <message>
        <source>The last player cannot be removed.</source>
        <translation>不能删除最后一位玩家。</translation>
    </message>
    <message>
        <source>Remove %1? Their tokens and purchases stay on this computer.</source>
        <extracomment>%1 is the player&apos;s name</extracomment>
        <translation>删除 %1？其金币和购买的物品会留在这台电脑上。</translation>
    </message>
    <message>
        <source>Remove %1? Their tokens and purchases will be deleted.</source>
        <extracomment>%1 is the player&apos;s name</extracomment>
        <translation>删除 %1？其金币和购买的物品也会被删除。</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <extracomment>%1 is the removed player&apos;s name</extracomment>
        <translation>已删除 %1。</translation>
    </message>
    <message>
        <source>The game speaks:</source>
        <extracomment>Above the list of languages the game speaks to a player in</extracomment>
        <translation>游戏说的语言：</translation>
    </message>
    <message>
        <source>The game speaks</source>
        <translation>游戏说的语言</translation>
    </message>
    <message>
        <source>In which language the game says its instructions and praise to this player. The English words being learnt are always said in English.</source>
        <translation>游戏用哪种语言向这位玩家说提示和表扬。要学的英语单词总是用英语说。</translation>
    </message>
    <message>
        <source>English only</source>
        <translation>只说英语</translation>
    </message>
    <message>
        <source>My language, then English</source>
        <translation>先说母语，再说英语</translation>
    </message>
    <message>
        <source>English, then my language</source>
        <translation>先说英语，再说母语</translation>
    </message>
    <message>
        <source>My language only</source>
        <translation>只说母语</translation>
    </message>
    <message>
        <source>The game speaks to %1: %2.</source>
        <extracomment>%1 is a player&apos;s name, %2 one of the choices of &quot;The game speaks:&quot;</extracomment>
        <translation>对于 %1，游戏%2。</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>There is no picture library to fill the other cells from.</source>
        <translation>没有可用来填充其他格子的图片库。</translation>
    </message>
    <message>
        <source>The picture library has no picture of &quot;%1&quot;; give a picture file in the picture column.</source>
        <extracomment>&quot;picture column&quot;: the column the table&apos;s header row names &quot;picture&quot;.</extracomment>
        <translation>图片库中没有“%1”的图片；请在 picture 列中给出图片文件。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a picture file beside the table nor a word of the picture library.</source>
        <translation>“%1”既不是表格旁边的图片文件，也不是图片库中的单词。</translation>
    </message>
    <message numerus="yes">
        <source>It has %n other words; a sentence level needs %1.</source>
        <extracomment>A row of the table; %1 is how many other words a sentence level needs.</extracomment>
        <translation>
            <numerusform>这一行有 %n 个其他单词；句子关卡需要 %1 个。</numerusform>
        </translation>
    </message>
    <message>
        <source>The header row names a column &quot;%1&quot; that the import does not know; the columns are: %2.</source>
        <extracomment>%2 lists the columns&apos; names as a table must write them.</extracomment>
        <translation>标题行中的列名“%1”无法识别；可用的列有：%2。</translation>
    </message>
    <message>
        <source>The header row names the column &quot;%1&quot; twice.</source>
        <translation>标题行中列名“%1”出现了两次。</translation>
    </message>
    <message>
        <source>The header row names neither a &quot;word&quot; nor a &quot;sentence&quot; column; the columns are: %1.</source>
        <extracomment>&quot;word&quot; and &quot;sentence&quot; are names a table must write as they are; %1 lists the columns&apos; names.</extracomment>
        <translation>标题行中既没有“word”列也没有“sentence”列；可用的列有：%1。</translation>
    </message>
    <message>
        <source>It has both a word and a sentence; put each level in a row of its own.</source>
        <translation>这一行既有单词又有句子；请每个关卡各占一行。</translation>
    </message>
    <message>
        <source>It has neither a word nor a sentence.</source>
        <translation>这一行既没有单词也没有句子。</translation>
    </message>
    <message>
        <source>It has a value in a column the header row does not name.</source>
        <translation>这一行在标题行未命名的列中有内容。</translation>
    </message>
    <message>
        <source>line %1</source>
        <extracomment>Where a row to import comes from: its line in the table.</extracomment>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read.</source>
        <translation>无法读取文件夹“%1”。</translation>
    </message>
    <message>
        <source>The folder holds no PNG, JPEG, WebP or SVG pictures.</source>
        <translation>该文件夹中没有 PNG、JPEG、WebP 或 SVG 图片。</translation>
    </message>
    <message numerus="yes">
        <source>It has %n other words; a choice level needs %1.</source>
        <extracomment>A row of the table; %1 is how many other words a choice level needs.</extracomment>
        <translation>
            <numerusform>这一行有 %n 个其他单词；选词关卡需要 %1 个。</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no picture library to choose the other words from.</source>
        <translation>没有可用来选择其他单词的图片库。</translation>
    </message>
    <message>
        <source>A &quot;kind&quot; column may say what each row is: %1.</source>
        <translation>可以用“kind”列注明每一行的类型：%1。</translation>
    </message>
    <message>
        <source>Its kind &quot;%1&quot; is none the import knows; the kinds are: %2.</source>
        <extracomment>%1 is the row&apos;s kind as the table writes it; %2 lists the kinds&apos; names, which a table must write as they are.</extracomment>
        <translation>这一行的类型“%1”无法识别；可用的类型有：%2。</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import levels</source>
        <translation>导入关卡</translation>
    </message>
    <message>
        <source>A table exported from a spreadsheet (CSV or tab-separated) with a header row: word, picture, theme for picture levels; sentence, other words for sentence levels. Or a folder of pictures: apple.png becomes a level for &quot;apple&quot;.</source>
        <translation>从电子表格导出的表格（CSV 或制表符分隔），带标题行：图片关卡用 word、picture、theme；句子关卡用 sentence、other words。也可以是一个图片文件夹：apple.png 会成为“apple”的关卡。</translation>
    </message>
    <message>
        <source>Choose a table</source>
        <translation>选择表格</translation>
    </message>
    <message>
        <source>Choose a &amp;table…</source>
        <translation>选择表格(&amp;T)…</translation>
    </message>
    <message>
        <source>Choose a folder of pictures</source>
        <translation>选择图片文件夹</translation>
    </message>
    <message>
        <source>Choose a &amp;folder of pictures…</source>
        <translation>选择图片文件夹(&amp;F)…</translation>
    </message>
    <message>
        <source>Rows to import</source>
        <translation>要导入的行</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>关卡</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>Where the new levels go</source>
        <translation>新关卡的位置</translation>
    </message>
    <message>
        <source>From level &amp;number</source>
        <translation>从关卡编号(&amp;N)</translation>
    </message>
    <message>
        <source>First level number</source>
        <translation>起始关卡编号</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>导入(&amp;I)</translation>
    </message>
    <message>
        <source>A folder of pictures</source>
        <translation>图片文件夹</translation>
    </message>
    <message>
        <source>&amp;After the last level (from level %1)</source>
        <translation>放在最后一关之后（从关卡 %1 起）(&amp;A)</translation>
    </message>
    <message>
        <source>None: will be imported</source>
        <translation>无：将导入</translation>
    </message>
    <message>
        <source>The file cannot be imported: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>无法导入该文件：%1</translation>
    </message>
    <message>
        <source>1 row with problems will be left out.</source>
        <translation>有 1 行存在问题，将被跳过。</translation>
    </message>
    <message>
        <source>%1 rows with problems will be left out.</source>
        <translation>有 %1 行存在问题，将被跳过。</translation>
    </message>
    <message>
        <source>1 level will be imported.</source>
        <translation>将导入 1 个关卡。</translation>
    </message>
    <message>
        <source>%1 levels will be imported.</source>
        <translation>将导入 %1 个关卡。</translation>
    </message>
    <message>
        <source>&amp;Import 1 level</source>
        <translation>导入 1 个关卡(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Import %1 levels</source>
        <translation>导入 %1 个关卡(&amp;I)</translation>
    </message>
</context>
<context>
    <name>IncomingPicture</name>
    <message>
        <source>&quot;%1&quot; is a folder, not a picture.</source>
        <translation>“%1”是文件夹，不是图片。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: %2.</source>
        <extracomment>%2 is what the system says.</extracomment>
        <translation>无法打开“%1”：%2。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture file.</source>
        <translation>“%1”不是图片文件。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 MB; no picture in a level needs so much.</source>
        <translation>“%1”大于 %2 MB；关卡中的图片不需要这么大。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PNG, JPEG, WebP or SVG picture, whatever its name says.</source>
        <translation>不管文件名如何，“%1”都不是 PNG、JPEG、WebP 或 SVG 图片。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PNG, JPEG, WebP or SVG picture, whatever its name says (it holds a %2 picture).</source>
        <extracomment>%2 is the picture format the file holds, such as GIF or BMP.</extracomment>
        <translation>不管文件名如何，“%1”都不是 PNG、JPEG、WebP 或 SVG 图片（它是 %2 图片）。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large (%2 x %3 pixels); the game takes pictures up to %4 pixels a side.</source>
        <translation>“%1”太大（%2 x %3 像素）；游戏只接受每边不超过 %4 像素的图片。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: there is not enough memory.</source>
        <translation>无法读取“%1”：内存不足。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture: %2.</source>
        <extracomment>%2 is what the picture reader says.</extracomment>
        <translation>无法将“%1”作为图片读取：%2。</translation>
    </message>
    <message>
        <source>The picture cannot be stored in %1: %2.</source>
        <extracomment>%1 is a folder, %2 what the system says.</extracomment>
        <translation>无法将图片存放到 %1：%2。</translation>
    </message>
</context>
<context>
    <name>LevelCheck</name>
    <message>
        <source>unknown exercise type &quot;%1&quot;; the trailing space after it is the problem</source>
        <translation>未知的练习类型“%1”；问题出在它后面多余的空格</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; the trailing spaces after it are the problem</source>
        <translation>未知的练习类型“%1”；问题出在它后面多余的空格</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; &quot;%2&quot; starts at column %3 of line 1, but the game reads the type from column %4</source>
        <extracomment>%2 is an exercise type as the level file writes it, %3 and %4 column numbers.</extracomment>
        <translation>未知的练习类型“%1”；“%2”从第 1 行第 %3 列开始，但游戏从第 %4 列读取类型</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; the type is case-sensitive: write &quot;%2&quot;</source>
        <translation>未知的练习类型“%1”；类型区分大小写：请写作“%2”</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; it must be &quot;%2&quot; or &quot;%3&quot;</source>
        <extracomment>%2 and %3 are the two exercise types as level files write them.</extracomment>
        <translation>未知的练习类型“%1”；必须是“%2”或“%3”</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; is not a number (line %2, read from columns %3-%4); it must be a number from 1 to %5</source>
        <translation>答案“%1”不是数字（第 %2 行，从第 %3-%4 列读取）；必须是 1 到 %5 之间的数字</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; is not a number (line %2, read from column %3 on); it must be a number from 1 to %4</source>
        <translation>答案“%1”不是数字（第 %2 行，从第 %3 列起读取）；必须是 1 到 %4 之间的数字</translation>
    </message>
    <message>
        <source>the answer %1 is out of range; it must be a number from 1 to %2</source>
        <translation>答案 %1 超出范围；必须是 1 到 %2 之间的数字</translation>
    </message>
    <message>
        <source>picture %1 cannot be shown: %2</source>
        <extracomment>%1 is a picture&apos;s file name, %2 the reason.</extracomment>
        <translation>无法显示图片 %1：%2</translation>
    </message>
    <message>
        <source>picture %1 cannot be shown: not enough memory</source>
        <translation>无法显示图片 %1：内存不足</translation>
    </message>
    <message>
        <source>missing picture %1</source>
        <translation>缺少图片 %1</translation>
    </message>
    <message>
        <source>missing pictures %1</source>
        <extracomment>%1 is a list of file names joined by &quot;, &quot;.</extracomment>
        <translation>缺少图片 %1</translation>
    </message>
    <message>
        <source>recording %1 is not played, the voice speaks instead: %2</source>
        <extracomment>%1 is the recording&apos;s file name, %2 why it cannot be played.</extracomment>
        <translation>不播放录音 %1，改由语音朗读：%2</translation>
    </message>
    <message>
        <source>missing description: its folder has no datelevel.txt</source>
        <translation>缺少关卡描述：其文件夹中没有 datelevel.txt</translation>
    </message>
    <message>
        <source>datelevel.txt mixes UTF-8 and Windows-1252 text; the game reads it all as Windows-1252, so its UTF-8 characters show garbled; save it in one encoding</source>
        <translation>datelevel.txt 混用了 UTF-8 和 Windows-1252 文本；游戏会全部按 Windows-1252 读取，因此其中的 UTF-8 字符会显示为乱码；请用同一种编码保存</translation>
    </message>
    <message>
        <source>its description cannot be read: %1</source>
        <extracomment>%1 is the error message.</extracomment>
        <translation>无法读取其描述：%1</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector stops at page %1 (levels %2-%3), since it goes one page further for each of the levels 11, 21, 31, ... that exists, and level %4 before it cannot be reached either</source>
        <extracomment>%1 is a page of the level selector, which holds the levels %2 to %3; %4 is the level before this one.</extracomment>
        <translation>玩家永远到不了这一关：关卡选择停在第 %1 页（关卡 %2-%3），因为每存在一个关卡 11、21、31……才会多一页，而它前面的关卡 %4 也到不了</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector stops at page %1 (levels %2-%3), since it goes one page further for each of the levels 11, 21, 31, ... that exists, and there is no level %4 to lead to it with &quot;Next Level&quot;</source>
        <extracomment>%1 is a page of the level selector, which holds the levels %2 to %3; %4 is the level before this one. &quot;Next Level&quot; is the button of the game.</extracomment>
        <translation>玩家永远到不了这一关：关卡选择停在第 %1 页（关卡 %2-%3），因为每存在一个关卡 11、21、31……才会多一页，而且没有关卡 %4 可以通过“下一关”通向它</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector shows levels 1-%1 only, and level %2 before it cannot be reached either</source>
        <extracomment>%1 is the last level the selector shows, %2 the level before this one.</extracomment>
        <translation>玩家永远到不了这一关：关卡选择只显示关卡 1-%1，而它前面的关卡 %2 也到不了</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector shows levels 1-%1 only, and there is no level %2 to lead to it with &quot;Next Level&quot;</source>
        <extracomment>%1 is the last level the selector shows, %2 the level before this one. &quot;Next Level&quot; is the button of the game.</extracomment>
        <translation>玩家永远到不了这一关：关卡选择只显示关卡 1-%1，而且没有关卡 %2 可以通过“下一关”通向它</translation>
    </message>
    <message>
        <source>%1, so there is no level there; remove the link</source>
        <extracomment>%1 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;8&apos; leads back to itself&quot;.</extracomment>
        <translation>%1，因此那里没有关卡；请删除该链接</translation>
    </message>
    <message>
        <source>%1, so the game does not see this level</source>
        <extracomment>%1 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;x&apos; leads nowhere (...)&quot;.</extracomment>
        <translation>%1，因此游戏看不到这个关卡</translation>
    </message>
    <message>
        <source>%1, so this level changes whenever that folder does and is left behind when the game folder is copied; put the level&apos;s own folder here</source>
        <extracomment>%1 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;/srv/8&apos; leads outside GameData/Levels&quot;.</extracomment>
        <translation>%1，因此那个文件夹一变，这个关卡就会跟着变，而且复制游戏文件夹时它不会被带上；请在这里放入该关卡自己的文件夹</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads back to a folder that holds it</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>链接“%1”-&gt;“%2”指回包含它的文件夹</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads back to itself</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>链接“%1”-&gt;“%2”指向自身</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads nowhere (%3)</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points, %3 the system&apos;s reason.</extracomment>
        <translation>链接“%1”-&gt;“%2”的目标不存在（%3）</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads to a file, not a folder</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>链接“%1”-&gt;“%2”指向文件，而不是文件夹</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads outside GameData/Levels</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>链接“%1”-&gt;“%2”指向 GameData/Levels 之外</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads to another folder in GameData/Levels</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>链接“%1”-&gt;“%2”指向 GameData/Levels 中的另一个文件夹</translation>
    </message>
    <message>
        <source>folder &apos;%1&apos; is never found; levels are numbered from 1</source>
        <extracomment>%1 is a folder&apos;s name such as &quot;00&quot;.</extracomment>
        <translation>永远找不到文件夹“%1”；关卡从 1 开始编号</translation>
    </message>
    <message>
        <source>folder &apos;%1&apos; is never found; name it &apos;%2&apos;</source>
        <extracomment>%1 is a folder&apos;s name such as &quot;07&quot;, %2 the name it should have, such as &quot;7&quot;.</extracomment>
        <translation>永远找不到文件夹“%1”；请将其命名为“%2”</translation>
    </message>
    <message>
        <source>the number is too large for the game; levels go up to %1</source>
        <translation>编号对游戏来说太大；关卡最多到 %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder, so the game does not see this level</source>
        <translation>“%1”不是文件夹，因此游戏看不到这个关卡</translation>
    </message>
    <message>
        <source>the word or sentence on line 2 is missing</source>
        <translation>第 2 行缺少单词或句子</translation>
    </message>
    <message>
        <source>the word to spell must have 3 to 10 letters</source>
        <translation>要拼写的单词必须有 3 到 10 个字母</translation>
    </message>
    <message>
        <source>the word to spell may hold only the letters a-z</source>
        <translation>要拼写的单词只能包含字母 a-z</translation>
    </message>
    <message>
        <source>the extra letters on line 3 must be at most 3 of the letters a-z</source>
        <translation>第 3 行的额外字母最多只能有 3 个，且必须是 a-z</translation>
    </message>
    <message>
        <source>the sentence must have at least 3 words</source>
        <translation>句子至少要有 3 个单词</translation>
    </message>
    <message>
        <source>the sentence may have at most 8 words</source>
        <translation>句子最多只能有 8 个单词</translation>
    </message>
    <message>
        <source>the sentence&apos;s words must be separated by single spaces</source>
        <translation>句子中的单词之间必须只用一个空格分隔</translation>
    </message>
    <message>
        <source>the sentence&apos;s words are all alike, so they cannot be put out of order</source>
        <translation>句子中的单词全都一样，因此无法打乱顺序</translation>
    </message>
    <message>
        <source>the right word on line 3 must be a number from 1 to 4</source>
        <translation>第 3 行的正确单词必须是 1 到 4 之间的数字</translation>
    </message>
    <message>
        <source>each of the four words on lines 4 to 7 must be written</source>
        <translation>第 4 到 7 行的四个单词都必须填写</translation>
    </message>
    <message>
        <source>the right word must be the level&apos;s word, as line 2 writes it</source>
        <translation>正确单词必须是本关卡的单词，写法与第 2 行相同</translation>
    </message>
    <message>
        <source>a value holds a control character, such as a tab</source>
        <translation>某个值中含有控制字符（例如制表符）</translation>
    </message>
</context>
<context>
    <name>LevelDraft</name>
    <message>
        <source>The word is empty.</source>
        <translation>单词为空。</translation>
    </message>
    <message>
        <source>The word is not UTF-8 text.</source>
        <translation>单词不是 UTF-8 文本。</translation>
    </message>
    <message>
        <source>The word holds a line break; it must stay on one line.</source>
        <translation>单词中有换行；它必须写在一行内。</translation>
    </message>
    <message>
        <source>The word is %1 characters long; a level keeps at most %2.</source>
        <translation>单词长 %1 个字符；关卡最多只能有 %2 个。</translation>
    </message>
    <message>
        <source>The sentence to say is empty.</source>
        <translation>要朗读的句子为空。</translation>
    </message>
    <message>
        <source>The sentence to say is not UTF-8 text.</source>
        <translation>要朗读的句子不是 UTF-8 文本。</translation>
    </message>
    <message>
        <source>The sentence to say holds a line break; it must stay on one line.</source>
        <translation>要朗读的句子中有换行；它必须写在一行内。</translation>
    </message>
    <message>
        <source>The sentence to say is %1 characters long; a level keeps at most %2.</source>
        <translation>要朗读的句子长 %1 个字符；关卡最多只能有 %2 个。</translation>
    </message>
    <message>
        <source>The text before the blank is not UTF-8 text.</source>
        <translation>空格前的文字不是 UTF-8 文本。</translation>
    </message>
    <message>
        <source>The text before the blank holds a line break; it must stay on one line.</source>
        <translation>空格前的文字中有换行；它必须写在一行内。</translation>
    </message>
    <message>
        <source>The text before the blank is %1 characters long; a level keeps at most %2.</source>
        <translation>空格前的文字长 %1 个字符；关卡最多只能有 %2 个。</translation>
    </message>
    <message>
        <source>The text after the blank is not UTF-8 text.</source>
        <translation>空格后的文字不是 UTF-8 文本。</translation>
    </message>
    <message>
        <source>The text after the blank holds a line break; it must stay on one line.</source>
        <translation>空格后的文字中有换行；它必须写在一行内。</translation>
    </message>
    <message>
        <source>The text after the blank is %1 characters long; a level keeps at most %2.</source>
        <translation>空格后的文字长 %1 个字符；关卡最多只能有 %2 个。</translation>
    </message>
    <message>
        <source>Word %1 is empty.</source>
        <translation>单词 %1 为空。</translation>
    </message>
    <message>
        <source>Word %1 is not UTF-8 text.</source>
        <translation>单词 %1 不是 UTF-8 文本。</translation>
    </message>
    <message>
        <source>Word %1 holds a line break; it must stay on one line.</source>
        <translation>单词 %1 中有换行；它必须写在一行内。</translation>
    </message>
    <message>
        <source>Word %1 is %2 characters long; a level keeps at most %3.</source>
        <translation>单词 %1 长 %2 个字符；关卡最多只能有 %3 个。</translation>
    </message>
    <message>
        <source>The picture in cell %1 cannot be opened: %2.</source>
        <translation>无法打开格子 %1 中的图片：%2。</translation>
    </message>
    <message>
        <source>The picture in cell %1 cannot be shown: %2.</source>
        <translation>无法显示格子 %1 中的图片：%2。</translation>
    </message>
    <message>
        <source>The picture in cell %1 cannot be shown: not enough memory.</source>
        <translation>无法显示格子 %1 中的图片：内存不足。</translation>
    </message>
    <message>
        <source>The picture in cell %1 is too large (%2 x %3 pixels).</source>
        <translation>格子 %1 中的图片太大（%2 x %3 像素）。</translation>
    </message>
    <message>
        <source>The picture in cell %1 is not a picture this computer can read.</source>
        <translation>这台电脑无法读取格子 %1 中的图片。</translation>
    </message>
    <message>
        <source>The recording cannot be played: %1.</source>
        <extracomment>%1 says why, as a clause (&quot;there is no file /home/me/a.wav&quot;).</extracomment>
        <translation>无法播放录音：%1。</translation>
    </message>
    <message>
        <source>No picture is marked as the right one.</source>
        <translation>没有标出正确的图片。</translation>
    </message>
    <message>
        <source>Cell %1 has no picture.</source>
        <translation>格子 %1 没有图片。</translation>
    </message>
    <message>
        <source>Cells %1 have no picture.</source>
        <extracomment>%1 lists the cells&apos; numbers: &quot;2, 5, 11&quot;.</extracomment>
        <translation>格子 %1 没有图片。</translation>
    </message>
    <message>
        <source>No word is marked as the right one.</source>
        <translation>没有标出正确的单词。</translation>
    </message>
    <message>
        <source>There is no level %1.</source>
        <translation>没有关卡 %1。</translation>
    </message>
    <message>
        <source>Level %1 cannot be read: %2</source>
        <extracomment>%2 is the reason, a whole sentence.</extracomment>
        <translation>无法读取关卡 %1：%2</translation>
    </message>
    <message>
        <source>Level %1 is of a type the game does not know (&quot;%2&quot;), so the editor cannot open it.</source>
        <extracomment>%2 is the type as the level&apos;s file writes it.</extracomment>
        <translation>关卡 %1 的类型（“%2”）游戏无法识别，因此编辑器无法打开它。</translation>
    </message>
    <message>
        <source>there is no file %1</source>
        <extracomment>Why a recording cannot be played; %1 is the file.</extracomment>
        <translation>文件 %1 不存在</translation>
    </message>
    <message>
        <source>it is not a WAV, FLAC, Ogg or MP3 file</source>
        <extracomment>Why a recording cannot be played.</extracomment>
        <translation>它不是 WAV、FLAC、Ogg 或 MP3 文件</translation>
    </message>
    <message>
        <source>The meaning in %1 is not UTF-8 text.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>%1 意思不是 UTF-8 文本。</translation>
    </message>
    <message>
        <source>The meaning in %1 holds a tab; write it without one.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>%1 意思中有制表符；请去掉它。</translation>
    </message>
    <message>
        <source>The meaning in %1 holds a line break; it must stay on one line.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>%1 意思中有换行；它必须写在一行里。</translation>
    </message>
    <message>
        <source>The meaning in %1 is %2 characters long; a level keeps at most %3.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>%1 意思长 %2 个字符；关卡最多只能有 %3 个。</translation>
    </message>
    <message>
        <source>The meanings in %1 cannot be read, so they cannot be changed.</source>
        <extracomment>%1 is a level&apos;s glosses file.</extracomment>
        <translation>无法读取 %1 中的意思，因此不能修改。</translation>
    </message>
    <message>
        <source>The extra letters are not UTF-8 text.</source>
        <translation>额外字母不是 UTF-8 文本。</translation>
    </message>
    <message>
        <source>The extra letters hold a line break; they must stay on one line.</source>
        <translation>额外字母中有换行；它们必须写在一行内。</translation>
    </message>
    <message>
        <source>The extra letters are %1 characters long; a level keeps at most %2.</source>
        <translation>额外字母长 %1 个字符；关卡最多只能有 %2 个。</translation>
    </message>
    <message>
        <source>The sentence is not UTF-8 text.</source>
        <translation>句子不是 UTF-8 文本。</translation>
    </message>
    <message>
        <source>The sentence holds a line break; it must stay on one line.</source>
        <translation>句子中有换行；它必须写在一行内。</translation>
    </message>
    <message>
        <source>The sentence is %1 characters long; a level keeps at most %2.</source>
        <translation>句子长 %1 个字符；关卡最多只能有 %2 个。</translation>
    </message>
    <message>
        <source>The picture cannot be opened: %1.</source>
        <translation>无法打开图片：%1。</translation>
    </message>
    <message>
        <source>The picture cannot be shown: %1.</source>
        <translation>无法显示图片：%1。</translation>
    </message>
    <message>
        <source>The picture cannot be shown: not enough memory.</source>
        <translation>无法显示图片：内存不足。</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>图片太大（%1 x %2 像素）。</translation>
    </message>
    <message>
        <source>The picture is not a picture this computer can read.</source>
        <translation>这台电脑无法读取这张图片。</translation>
    </message>
    <message>
        <source>The level has no picture.</source>
        <translation>关卡没有图片。</translation>
    </message>
</context>
<context>
    <name>LevelListModel</name>
    <message>
        <source>Right picture</source>
        <extracomment>What a screen reader says for the list&apos;s thumbnail.</extracomment>
        <translation>正确的图片</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>没有图片</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The level has no problems.</extracomment>
        <translation>无</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>The list&apos;s column of level numbers.</extracomment>
        <translation>关卡</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The list&apos;s column of the right pictures.</extracomment>
        <translation>图片</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Word or sentence</source>
        <translation>单词或句子</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>问题</translation>
    </message>
</context>
<context>
    <name>LevelListing</name>
    <message>
        <source>The levels cannot be listed: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>无法列出关卡：%1</translation>
    </message>
    <message>
        <source>The levels cannot be listed: %1.</source>
        <extracomment>%1 is what the system says.</extracomment>
        <translation>无法列出关卡：%1。</translation>
    </message>
</context>
<context>
    <name>LevelPreview</name>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>The level as the game will show it</source>
        <translation>关卡在游戏中的样子</translation>
    </message>
    <message>
        <source>Choose a level, or make a new one</source>
        <translation>选择一个关卡，或新建一个</translation>
    </message>
    <message>
        <source>Verify</source>
        <extracomment>The game&apos;s button that checks the child&apos;s answer, as the preview draws it.</extracomment>
        <translation>检查</translation>
    </message>
</context>
<context>
    <name>LevelsTool</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>未知选项“%1”</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>%1 指定了两次</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>缺少 %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder</source>
        <translation>“%1”不是文件夹</translation>
    </message>
    <message>
        <source>cannot enter &apos;%1&apos;</source>
        <translation>无法进入“%1”</translation>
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
        <translation>用法：quillory-levels classroom-setup --host HOST --database NAME --user OWNER
         [--port PORT] [--seats N] [--sslmode MODE] [--prefix PREFIX]

设置课堂的 PostgreSQL 服务器，使每台电脑只能访问自己的答题记录。
以数据库所有者（OWNER）的身份运行一次即可；OWNER 的密码来自 OWNER
自己的密码文件（~/.pgpass 或 PGPASSFILE），且 OWNER 必须有创建角色的权限。
服务器上已有的答题记录全部保留；仍以 OWNER 身份登录的电脑在迁移之前
照常工作。

它会创建：
  - N 个电脑登录名（未指定时为 3 个）：PREFIX_seat_01、PREFIX_seat_02……
    编号接着之前创建的继续，因此再次运行会增加电脑；
  - 教师登录名 PREFIX_teacher（仅第一次创建）；“全班”视图用它登录；
  - 由服务器强制执行的规则：电脑的登录名只能读写自己的答题记录，
    教师的登录名可以读取所有电脑的记录，任何电脑的登录名都不能读取
    或修改教师密码。

未指定时，PREFIX 由数据库名生成。对每个登录名，它会输出 PostgreSQL
密码文件中的一行；对电脑，还会输出其 progress.ini。
密码只显示这一次，不保存在其他任何地方：请把每一行放进在那台电脑上
玩游戏的账户的密码文件中（仅该账户可读，权限 0600），教师的那一行放进
教师自己的密码文件，每个 progress.ini 放进那台电脑的 GameData/Data。

退出状态：服务器设置成功为 0，被拒绝时为 1（此时不做任何更改），
用法错误为 2。
</translation>
    </message>
    <message>
        <source>%1 must be a number from %2 to %3, not &apos;%4&apos;</source>
        <extracomment>%1 is a command-line option such as &quot;--port&quot;, %2 and %3 numbers, %4 the value given.</extracomment>
        <translation>%1 必须是 %2 到 %3 之间的数字，而不是“%4”</translation>
    </message>
    <message>
        <source>%1 must not hold control characters</source>
        <extracomment>%1 is a command-line option such as &quot;--host&quot;.</extracomment>
        <translation>%1 不能包含控制字符</translation>
    </message>
    <message>
        <source>classroom-setup takes no arguments besides its options</source>
        <translation>classroom-setup 除了选项之外不接受参数</translation>
    </message>
    <message>
        <source>--sslmode must be one of %1</source>
        <extracomment>%1 is a list of the modes, joined by &quot;, &quot;.</extracomment>
        <translation>--sslmode 必须是以下之一：%1</translation>
    </message>
    <message>
        <source>--prefix may hold only a-z, 0-9 and _, and must not start with _</source>
        <translation>--prefix 只能包含 a-z、0-9 和 _，且不能以 _ 开头</translation>
    </message>
    <message numerus="yes">
        <source>The classroom&apos;s server %1:%2/%3 is set up: %n computer login(s) made now.</source>
        <extracomment>%1:%2/%3 are the server&apos;s host, port and database; %n is how many logins were made.</extracomment>
        <translation>
            <numerusform>课堂服务器 %1:%2/%3 已设置完成：本次创建了 %n 个电脑登录名。</numerusform>
        </translation>
    </message>
    <message>
        <source>The passwords below are shown only this once.</source>
        <translation>下面的密码只显示这一次。</translation>
    </message>
    <message>
        <source>The teacher&apos;s password file (%1):</source>
        <extracomment>%1 is the teacher&apos;s login; the line of the password file follows.</extracomment>
        <translation>教师的密码文件（%1）：</translation>
    </message>
    <message>
        <source>The teacher&apos;s login %1 was made before; its password is unchanged.</source>
        <extracomment>%1 is the teacher&apos;s login.</extracomment>
        <translation>教师登录名 %1 之前已创建；其密码保持不变。</translation>
    </message>
    <message>
        <source>The computer of login %1:</source>
        <extracomment>%1 is a computer&apos;s login; its settings follow.</extracomment>
        <translation>登录名 %1 对应的电脑：</translation>
    </message>
    <message>
        <source>password file:</source>
        <extracomment>A heading: the line of PostgreSQL&apos;s password file follows.</extracomment>
        <translation>密码文件：</translation>
    </message>
    <message>
        <source>When every computer uses its own login, remove the owner&apos;s line from their
password files (or change the owner&apos;s password): the owner&apos;s login reaches
every computer&apos;s answers.
</source>
        <translation>当每台电脑都使用自己的登录名后，请从它们的密码文件中删除所有者的那一行
（或修改所有者的密码）：所有者的登录名能访问所有电脑的答题记录。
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
        <translation>用法：quillory-levels check [DIR]

按游戏的方式读取 DIR/GameData/Levels 中的每个关卡（未指定 DIR 时为当前
文件夹），对每个会让玩家打不开或无法完成关卡的问题输出一行：

  关卡 &lt;n&gt;：&lt;问题所在&gt;

它能发现：缺少的描述、未知的练习类型（包括末尾多余的空格）、不是数字或
超出范围的答案、缺少或无法读取的图片、游戏永远找不到的文件夹（例如关卡 7
的“07”）、GameData/Levels 中指向自身、指向不存在的目标或指向文件夹之外的
链接，以及玩家到不了的关卡：只有存在关卡 11、21、31……时关卡选择才会
继续翻页，而“下一关”只能从紧挨着的前一关进入。

退出状态：所有关卡都正常为 0，发现问题为 1，用法错误为 2。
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
        <translation>用法：quillory-levels new-picture N --word WORD --answer K [--dir DIR] IMAGE1 ... IMAGE15

将图片关卡 N 写入 DIR/GameData/Levels/N：声音按钮朗读 WORD，玩家要在
十五张图片中找到它。第 K 张图片是正确的。

  --word WORD   声音按钮朗读的内容，最多 60 个字符
  --answer K    正确图片的编号，1 到 15
  --dir DIR     包含 GameData 的文件夹（默认：当前文件夹）；
                缺少 GameData/Levels 时会自动创建

IMAGE1 ... IMAGE15 是按顺序排列的十五张图片，可以是系统能读取的任何格式
（PNG、JPEG、BMP、GIF……）；每张都会存为 PNG。

N 按游戏命名关卡文件夹的方式书写：写 7，不写 07。已有的关卡永远不会被
覆盖。文字必须在一行内；能用 Windows-1252 表示时，关卡文件以 Windows-1252
写入，否则以 UTF-8 写入。关卡被拒绝时不会留下任何文件。

退出状态：关卡已写入为 0，被拒绝或无法写入为 1，用法错误为 2。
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
        <translation>用法：quillory-levels new-sentence N --say TEXT --before TEXT --after TEXT --answer K [--dir DIR] WORD1 ... WORD8

将句子关卡 N 写入 DIR/GameData/Levels/N：句子显示空格前的文字、空格和
空格后的文字；玩家要从八个单词中把正确的那个拖进空格。

  --say TEXT     声音按钮朗读的内容，通常是整个句子
  --before TEXT  空格前的句子部分（可以为空：&quot;&quot;）
  --after TEXT   空格后的句子部分（可以为空：&quot;&quot;）
  --answer K     正确单词的编号，1 到 8
  --dir DIR      包含 GameData 的文件夹（默认：当前文件夹）；
                 缺少 GameData/Levels 时会自动创建

每段文字和每个单词最多 60 个字符，且必须在一行内；能用 Windows-1252 表示
时，关卡文件以 Windows-1252 写入，否则以 UTF-8 写入。N 按游戏命名关卡
文件夹的方式书写：写 7，不写 07。已有的关卡永远不会被覆盖。

退出状态：关卡已写入为 0，被拒绝或无法写入为 1，用法错误为 2。
</translation>
    </message>
    <message>
        <source>--answer must be a number from 1 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 is a number, %2 the value given.</extracomment>
        <translation>--answer 必须是 1 到 %1 之间的数字，而不是“%2”</translation>
    </message>
    <message>
        <source>the level number must be a whole number from 1 to 2147483647 without leading zeros, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>关卡编号必须是 1 到 2147483647 之间、前面不带 0 的整数，而不是“%1”</translation>
    </message>
    <message>
        <source>check takes one folder at most</source>
        <translation>check 最多接受一个文件夹</translation>
    </message>
    <message>
        <source>there is no GameData/Levels folder in &apos;%1&apos;; name the folder that holds GameData</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>“%1”中没有 GameData/Levels 文件夹；请指定包含 GameData 的文件夹</translation>
    </message>
    <message>
        <source>level %1: %2</source>
        <extracomment>One line of the check&apos;s report: %1 is a level&apos;s number, %2 what is wrong with it.</extracomment>
        <translation>关卡 %1：%2</translation>
    </message>
    <message>
        <source>note: &apos;%1&apos; in GameData/Levels is not a level number; the game ignores it</source>
        <extracomment>%1 is a name in the levels folder.</extracomment>
        <translation>注意：GameData/Levels 中的“%1”不是关卡编号；游戏会忽略它</translation>
    </message>
    <message>
        <source>%1 problem in %2 level.</source>
        <translation>%2 个关卡中有 %1 个问题。</translation>
    </message>
    <message>
        <source>%1 problems in %2 level.</source>
        <translation>%2 个关卡中有 %1 个问题。</translation>
    </message>
    <message>
        <source>%1 problems in %2 levels.</source>
        <translation>%2 个关卡中有 %1 个问题。</translation>
    </message>
    <message>
        <source>There are no levels in GameData/Levels yet.</source>
        <translation>GameData/Levels 中还没有关卡。</translation>
    </message>
    <message>
        <source>The one level looks fine.</source>
        <translation>唯一的关卡看起来没有问题。</translation>
    </message>
    <message>
        <source>All %1 levels look fine.</source>
        <translation>全部 %1 个关卡看起来都没有问题。</translation>
    </message>
    <message>
        <source>new-picture needs the level number and %1 pictures, got %2 arguments</source>
        <extracomment>%1 is the number of pictures a level needs, %2 the number of arguments given.</extracomment>
        <translation>new-picture 需要关卡编号和 %1 张图片，但收到了 %2 个参数</translation>
    </message>
    <message>
        <source>Wrote picture level %1 in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number.</extracomment>
        <translation>已将图片关卡 %1 写入 GameData/Levels/%1。</translation>
    </message>
    <message>
        <source>Wrote picture level %1 in %2/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 the folder that holds GameData.</extracomment>
        <translation>已将图片关卡 %1 写入 %2/GameData/Levels/%1。</translation>
    </message>
    <message>
        <source>new-sentence needs the level number and %1 words, got %2 arguments</source>
        <extracomment>%1 is the number of words a level needs, %2 the number of arguments given.</extracomment>
        <translation>new-sentence 需要关卡编号和 %1 个单词，但收到了 %2 个参数</translation>
    </message>
    <message>
        <source>Wrote sentence level %1 in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number.</extracomment>
        <translation>已将句子关卡 %1 写入 GameData/Levels/%1。</translation>
    </message>
    <message>
        <source>Wrote sentence level %1 in %2/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 the folder that holds GameData.</extracomment>
        <translation>已将句子关卡 %1 写入 %2/GameData/Levels/%1。</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>未知命令“%1”</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <extracomment>%1 is a command line to run, such as &quot;quillory-levels check --help&quot;.</extracomment>
        <translation>请试试“%1”。</translation>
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
        <translation>用法：quillory-levels library search WORD [--library DIR] [--stamps DIR]

列出图片库中 WORD 的图片，每行一张：

  word&lt;TAB&gt;theme&lt;TAB&gt;source&lt;TAB&gt;licence&lt;TAB&gt;file

图片库在构建 Quillory 时取自 Noto Color Emoji。如果安装了 Debian 的
tuxpaint-stamps-default，其中与图片库单词对应的图章也会列出；它们在第一次
需要时建立索引。

  --library DIR  图片库（默认：随本工具安装的图片库）
  --stamps DIR   图章文件夹（默认：/usr/share/tuxpaint/stamps）

退出状态：找到图片为 0，没有找到为 1，用法错误为 2。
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
        <translation>用法：quillory-levels make-picture N --word WORD [--distractors same|near|far] [--seed S] [--dir DIR]

用图片库写入图片关卡 N：声音按钮朗读 WORD，一个格子显示它的图片，其他
十四个格子显示别的单词，它们来自 WORD 自己的主题（same）、相关的主题
（near）或相距很远的主题（far，默认）。一个关卡里永远不会出现同一个单词
的两张图片、发音相同的两个单词（pear、pair），或孩子可能混淆的两个单词
（cat、kitten）。

  --seed S       相同的 S 每次生成相同的关卡（默认：取自时钟）
  --dir DIR      包含 GameData 的文件夹（默认：当前文件夹）
  --library DIR  图片库（默认：随本工具安装的图片库）
  --source emoji|any   只用 emoji 图片（默认），或者也用图章
  --pictures copy|link 把图片库的图片复制到关卡中（默认），或在文件系统
                 允许时建立硬链接：仅用于正在构建、没人会打开其文件的
                 关卡包；玩家的关卡不能与图片库共用图片，否则用图像编辑器
                 修改一次，图片库和所有关卡中的图片会同时改变

退出状态：关卡已写入为 0，被拒绝或无法写入为 1，用法错误为 2。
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
        <translation>用法：quillory-levels seed DIR [--pack PACKDIR]

为新玩家的数据文件夹 DIR（不存在时会创建）加入入门关卡包，就像启动器在
第一次启动时、关卡编辑器打开空文件夹时所做的那样。如果 DIR/GameData/Levels
已存在，则什么也不做。关卡包会先复制到目录树旁边再移进去，因此中断的操作
永远不会看起来像已完成的文件夹，DIR 中已有的内容（玩家的金币、购买的物品
和答题记录）也不会被替换。

  --pack PACKDIR  包含关卡包 GameData 的文件夹（默认：随本工具安装的
                  关卡包）

退出状态：DIR 已加入关卡包或原本就有关卡为 0，没有入门关卡包或无法为 DIR
加入关卡包为 1，用法错误为 2。
</translation>
    </message>
    <message>
        <source>%1 must be a whole number from 1 to %2 without leading zeros, not &apos;%3&apos;</source>
        <extracomment>%1 is a command-line option such as &quot;--from&quot; or &quot;the level number&quot;, %2 a number, %3 the value given.</extracomment>
        <translation>%1 必须是 1 到 %2 之间、前面不带 0 的整数，而不是“%3”</translation>
    </message>
    <message>
        <source>--distractors must be same, near or far, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; same, near and far are the values to write.</extracomment>
        <translation>--distractors 必须是 same、near 或 far，而不是“%1”</translation>
    </message>
    <message>
        <source>--pictures must be copy or link, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; copy and link are the values to write.</extracomment>
        <translation>--pictures 必须是 copy 或 link，而不是“%1”</translation>
    </message>
    <message>
        <source>--source must be emoji or any, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; emoji and any are the values to write.</extracomment>
        <translation>--source 必须是 emoji 或 any，而不是“%1”</translation>
    </message>
    <message>
        <source>level %1 cannot be written: %2; remove the link first</source>
        <extracomment>%1 is a level&apos;s number, %2 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;x&apos; leads nowhere (...)&quot;.</extracomment>
        <translation>无法写入关卡 %1：%2；请先删除该链接</translation>
    </message>
    <message>
        <source>level %1 cannot be written: a file GameData/Levels/%1 is in the way</source>
        <extracomment>%1 is a level&apos;s number.</extracomment>
        <translation>无法写入关卡 %1：已有文件 GameData/Levels/%1 挡在那里</translation>
    </message>
    <message>
        <source>level %1 exists already</source>
        <extracomment>%1 is a level&apos;s number.</extracomment>
        <translation>关卡 %1 已存在</translation>
    </message>
    <message>
        <source>the picture library has no picture of &quot;%1&quot;</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>图片库中没有“%1”的图片</translation>
    </message>
    <message>
        <source>the picture library has no picture of &quot;%1&quot;; it has %2</source>
        <extracomment>%1 is a word, %2 a list of quoted words like it, joined by &quot;, &quot;.</extracomment>
        <translation>图片库中没有“%1”的图片；有的是：%2</translation>
    </message>
    <message>
        <source>library search needs one word</source>
        <translation>library search 需要一个单词</translation>
    </message>
    <message>
        <source>No pictures of &quot;%1&quot;.</source>
        <extracomment>%1 is the word searched for.</extracomment>
        <translation>没有“%1”的图片。</translation>
    </message>
    <message>
        <source>No pictures of &quot;%1&quot;. Words with it: %2</source>
        <extracomment>%1 is the word searched for, %2 a list of words that hold it, joined by &quot;, &quot;.</extracomment>
        <translation>没有“%1”的图片。包含它的单词：%2</translation>
    </message>
    <message>
        <source>make-picture needs the level number</source>
        <translation>make-picture 需要关卡编号</translation>
    </message>
    <message>
        <source>the level number</source>
        <translation>关卡编号</translation>
    </message>
    <message>
        <source>Wrote picture level %1 (&quot;%2&quot;) in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word.</extracomment>
        <translation>已将图片关卡 %1（“%2”）写入 GameData/Levels/%1。</translation>
    </message>
    <message>
        <source>Wrote picture level %1 (&quot;%2&quot;) in %3/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the folder that holds GameData.</extracomment>
        <translation>已将图片关卡 %1（“%2”）写入 %3/GameData/Levels/%1。</translation>
    </message>
    <message>
        <source>make-pack takes no level numbers; use --from and --count</source>
        <translation>make-pack 不接受关卡编号；请使用 --from 和 --count</translation>
    </message>
    <message>
        <source>the last level would be past %1</source>
        <translation>最后一关会超过 %1</translation>
    </message>
    <message>
        <source>the picture library has no theme &quot;%1&quot;</source>
        <extracomment>%1 is a theme&apos;s name.</extracomment>
        <translation>图片库中没有主题“%1”</translation>
    </message>
    <message>
        <source>the theme &quot;%1&quot; has %2 words that no level in this folder asks for yet, not %3</source>
        <extracomment>%1 is a theme&apos;s name, %2 and %3 numbers of words.</extracomment>
        <translation>主题“%1”中还没有被此文件夹的关卡考过的单词只有 %2 个，而不是 %3 个</translation>
    </message>
    <message>
        <source>%1; the pack would need levels %2 to %3</source>
        <extracomment>%1 says what is in the way, such as &quot;level 8 exists already&quot;; %2 and %3 are level numbers.</extracomment>
        <translation>%1；关卡包需要关卡 %2 到 %3</translation>
    </message>
    <message>
        <source>Wrote picture levels %1 to %2 (%3) in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name.</extracomment>
        <translation>已将图片关卡 %1 到 %2（%3）写入 GameData/Levels。</translation>
    </message>
    <message>
        <source>Wrote picture levels %1 to %2 (%3) in %4/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name, %4 the folder that holds GameData.</extracomment>
        <translation>已将图片关卡 %1 到 %2（%3）写入 %4/GameData/Levels。</translation>
    </message>
    <message>
        <source>cannot make a folder in %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>无法在 %1 中创建文件夹</translation>
    </message>
    <message>
        <source>cannot copy %1</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>无法复制 %1</translation>
    </message>
    <message>
        <source>cannot move level %1 into place: %2</source>
        <extracomment>%1 is a level&apos;s number, %2 the system&apos;s reason.</extracomment>
        <translation>无法将关卡 %1 移到位：%2</translation>
    </message>
    <message>
        <source>add-pack takes one folder at most</source>
        <translation>add-pack 最多接受一个文件夹</translation>
    </message>
    <message>
        <source>there is no starter pack in %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>%1 中没有入门关卡包</translation>
    </message>
    <message>
        <source>The starter pack is there already; nothing was added.</source>
        <translation>入门关卡包已经存在；没有添加任何内容。</translation>
    </message>
    <message>
        <source>the pack would end past level %1</source>
        <translation>关卡包的结尾会超过关卡 %1</translation>
    </message>
    <message>
        <source>%1; the pack would go in as levels %2 to %3</source>
        <extracomment>%1 says what is in the way, such as &quot;level 8 exists already&quot;; %2 and %3 are level numbers.</extracomment>
        <translation>%1；关卡包会作为关卡 %2 到 %3 加入</translation>
    </message>
    <message>
        <source>Added the starter pack as levels %1 to %2.</source>
        <extracomment>%1 and %2 are level numbers.</extracomment>
        <translation>已将入门关卡包添加为关卡 %1 到 %2。</translation>
    </message>
    <message>
        <source>note: the level selector shows levels 1-%1; the levels after it are reached with &quot;Next Level&quot;.</source>
        <extracomment>%1 is a level number. &quot;Next Level&quot; is the game&apos;s button.</extracomment>
        <translation>注意：关卡选择显示关卡 1-%1；之后的关卡要通过“下一关”进入。</translation>
    </message>
    <message>
        <source>seed needs the data folder</source>
        <translation>seed 需要数据文件夹</translation>
    </message>
    <message>
        <source>Added the starter pack to %1.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>已将入门关卡包添加到 %1。</translation>
    </message>
    <message>
        <source>%1 has its levels already; nothing was changed.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>%1 已经有关卡；没有做任何更改。</translation>
    </message>
    <message>
        <source>library needs a subcommand: search</source>
        <translation>library 需要一个子命令：search</translation>
    </message>
    <message>
        <source>unknown library subcommand &apos;%1&apos;</source>
        <translation>未知的 library 子命令“%1”</translation>
    </message>
    <message>
        <source>cannot read the picture library&apos;s index %1: %2</source>
        <extracomment>%1 is the index file, %2 the system&apos;s reason.</extracomment>
        <translation>无法读取图片库索引 %1：%2</translation>
    </message>
    <message>
        <source>%1: line %2 is not an index line</source>
        <extracomment>%1 is the index file, %2 a line number.</extracomment>
        <translation>%1：第 %2 行不是索引行</translation>
    </message>
    <message>
        <source>the picture library in %1 is empty</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>%1 中的图片库是空的</translation>
    </message>
    <message>
        <source>cannot make the stamp cache %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>无法创建图章缓存 %1</translation>
    </message>
    <message>
        <source>cannot write the stamp cache %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>无法写入图章缓存 %1</translation>
    </message>
    <message>
        <source>the library has too few pictures to go with &quot;%1&quot;</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>图片库中与“%1”搭配的图片太少</translation>
    </message>
    <message>
        <source>an unexpected error stopped the command</source>
        <translation>意外错误使命令中止</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>cannot copy %1 to %2</source>
        <extracomment>%1 and %2 are files.</extracomment>
        <translation>无法将 %1 复制到 %2</translation>
    </message>
    <message>
        <source>cannot make a folder in %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>无法在 %1 中创建文件夹：%2</translation>
    </message>
    <message>
        <source>cannot move %1 into %2: %3</source>
        <extracomment>%1 is a file or folder, %2 a folder, %3 the system&apos;s reason.</extracomment>
        <translation>无法将 %1 移入 %2：%3</translation>
    </message>
    <message>
        <source>%1: %2 (the level still plays, without these meanings)</source>
        <extracomment>%1 is a level&apos;s glosses file, %2 what is wrong with it.</extracomment>
        <translation>%1：%2（关卡仍然可以玩，只是没有这些意思）</translation>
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
        <translation>用法：quillory-levels add-pack [DIR] [--pack PACKDIR]

把入门关卡包的关卡追加到 DIR/GameData/Levels 的最后一关之后（未指定 DIR
时为当前文件夹），并接着往下编号。已有的关卡、金币、购买的物品和壁纸都保持
不变。DIR 中已经以相同编号存在的旧版入门关卡包的关卡不会再次添加；整个关卡
包都已存在时，什么也不添加。这样的关卡如果没有 glosses.txt（其单词在其他
语言中的意思），会得到关卡包中的那一份；它的其他文件都不会改动。

  --pack PACKDIR  包含关卡包 GameData 的文件夹（默认：随本工具安装的
                  关卡包）
  --pictures copy|link  复制关卡包的文件（默认），或在文件系统允许时建立
                  硬链接：仅用于正在构建、没人会打开其文件的游戏数据目录树

退出状态：关卡包已添加或原本就有为 0，无法添加为 1，用法错误为 2。
</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>1 level that was there already got its glosses.</source>
        <translation>已为 1 个原有关卡加上了意思。</translation>
    </message>
    <message>
        <source>%1 levels that were there already got their glosses.</source>
        <extracomment>%1 is a number of levels, more than one.</extracomment>
        <translation>已为 %1 个原有关卡加上了意思。</translation>
    </message>
    <message>
        <source>cannot read the picture library&apos;s glosses %1: %2</source>
        <extracomment>%1 is a file of the picture library, %2 the system&apos;s reason.</extracomment>
        <translation>无法读取图片库的意思文件 %1：%2</translation>
    </message>
    <message>
        <source>%1: line %2 is not UTF-8 text</source>
        <extracomment>%1 is a file, %2 a line number.
----------
%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1：第 %2 行不是 UTF-8 文本</translation>
    </message>
    <message>
        <source>%1: line %2 is not a word, a theme and a meaning separated by tabs</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1：第 %2 行不是用制表符分隔的单词、主题和意思</translation>
    </message>
    <message>
        <source>%1: line %2: the picture library has no &quot;%3&quot; under the theme &quot;%4&quot;</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number, %3 a word, %4 a theme.</extracomment>
        <translation>%1：第 %2 行：图片库的主题“%4”下没有“%3”</translation>
    </message>
    <message>
        <source>%1: line %2: the meaning is empty</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1：第 %2 行：意思为空</translation>
    </message>
    <message>
        <source>%1: line %2: the meaning or its spoken form is longer than %3 characters</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number, %3 a number.</extracomment>
        <translation>%1：第 %2 行：意思或它的朗读写法超过 %3 个字符</translation>
    </message>
    <message>
        <source>%1: line %2: the meaning holds control characters</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1：第 %2 行：意思中含有控制字符</translation>
    </message>
    <message>
        <source>%1: line %2: &quot;%3&quot; under &quot;%4&quot; has a meaning already</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number, %3 a word, %4 a theme.</extracomment>
        <translation>%1：第 %2 行：“%4”下的“%3”已经有意思了</translation>
    </message>
    <message>
        <source>%1 is not named by a language code, such as de.tsv or pt_BR.tsv</source>
        <extracomment>%1 is a file of the picture library; de.tsv and pt_BR.tsv are examples of names.</extracomment>
        <translation>%1 的文件名不是语言代码（例如 de.tsv 或 pt_BR.tsv）</translation>
    </message>
    <message>
        <source>cannot read the sentences %1: %2</source>
        <extracomment>%1 is a file, %2 the system&apos;s reason.</extracomment>
        <translation>无法读取句子文件 %1：%2</translation>
    </message>
    <message>
        <source>%1: line %2 is not a topic, the text before the blank, the right word, the text after it and the wrong words, separated by tabs</source>
        <extracomment>%1 is a file, %2 a line number.</extracomment>
        <translation>%1：第 %2 行不是用制表符分隔的话题、空格前的文字、正确单词、空格后的文字和错误单词</translation>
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
        <translation>用法：quillory-levels new-spelling N --word WORD [--extra LETTERS] [--picture FILE] [--dir DIR]

将拼写关卡 N 写入 DIR/GameData/Levels/N：图片显示 WORD，声音按钮朗读它，
玩家用它的字母把它拼出来；这些字母和额外字母一起打乱，做成字母卡片。

  --word WORD      要拼写的单词：3 到 10 个字母 a-z
  --extra LETTERS  最多 3 个该单词用不到的字母 a-z
                   （默认：没有）
  --picture FILE   单词的图片，可以是系统能读取的任何格式；
                   以 PNG 格式保存（默认：图片库中 WORD 的图片）
  --dir DIR        包含 GameData 的文件夹（默认：当前文件夹）；
                   缺少 GameData/Levels 时会自动创建
  --library DIR    图片库（默认：随本工具安装的图片库）
  --pictures copy|link  把图片库的图片复制到关卡中（默认），或在文件系统
                   允许时建立硬链接：仅用于正在构建、没人会打开其文件的
                   关卡包

N 按游戏命名关卡文件夹的方式书写：写 7，不写 07。已有的关卡永远不会被
覆盖。关卡被拒绝时不会留下任何东西。

退出状态：关卡已写入为 0，被拒绝或无法写入为 1，用法错误为 2。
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
        <translation>用法：quillory-levels new-order N --sentence TEXT [--dir DIR]

将词序关卡 N 写入 DIR/GameData/Levels/N：声音按钮朗读句子，玩家把打乱成
卡片的单词重新排好顺序。

  --sentence TEXT  用单个空格分隔的 3 到 8 个单词，最多 60 个字符；
                   大写字母以及句末的句号或问号跟随各自的单词
  --dir DIR        包含 GameData 的文件夹（默认：当前文件夹）；
                   缺少 GameData/Levels 时会自动创建

句子能用 Windows-1252 表示时，关卡文件以 Windows-1252 写入，否则以 UTF-8
写入。N 按游戏命名关卡文件夹的方式书写：写 7，不写 07。已有的关卡永远
不会被覆盖。

退出状态：关卡已写入为 0，被拒绝或无法写入为 1，用法错误为 2。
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
        <translation>用法：quillory-levels new-choice N --word WORD [--answer K] [--picture FILE] [--dir DIR] [WORD1 WORD2 WORD3 WORD4]

将选词关卡 N 写入 DIR/GameData/Levels/N：图片显示 WORD，玩家要在四个
写出的单词中找到它；玩家选好后，声音按钮会朗读这个单词。

WORD1 ... WORD4 是按顺序排列的四个单词，WORD 是其中之一。不给出它们时，
本工具从图片库中选三个单词：先选和 WORD 长得像的单词（cat：hat、car），
再选 WORD 所在主题的单词；绝不选发音相同的单词，也不选孩子可能当成这张
图片的单词（kitten）。

  --word WORD      正确单词，最多 60 个字符
  --answer K       WORD 在四个单词中的位置，1 到 4（默认：WORD 在给出的
                   单词中的位置，或随机抽取的位置）
  --picture FILE   单词的图片，可以是系统能读取的任何格式；
                   以 PNG 格式保存（默认：图片库中 WORD 的图片）
  --seed S         相同的 S 每次抽出相同的单词和位置（默认：取自时钟）；
                   仅在由本工具选词时使用
  --dir DIR        包含 GameData 的文件夹（默认：当前文件夹）；
                   缺少 GameData/Levels 时会自动创建
  --library DIR    图片库（默认：随本工具安装的图片库）
  --pictures copy|link  把图片库的图片复制到关卡中（默认），或在文件系统
                   允许时建立硬链接：仅用于正在构建、没人会打开其文件的
                   关卡包

N 按游戏命名关卡文件夹的方式书写：写 7，不写 07。已有的关卡永远不会被
覆盖。关卡被拒绝时不会留下任何东西。

退出状态：关卡已写入为 0，被拒绝或无法写入为 1，用法错误为 2。
</translation>
    </message>
    <message>
        <source>%1 needs the level number</source>
        <extracomment>%1 is a command such as &quot;new-spelling&quot;.</extracomment>
        <translation>%1 需要关卡编号</translation>
    </message>
    <message>
        <source>%1 is for a picture from the library; it is not used with --picture</source>
        <extracomment>%1 is a command-line option such as &quot;--library&quot;.</extracomment>
        <translation>%1 用于图片库中的图片；不能与 --picture 一起使用</translation>
    </message>
    <message>
        <source>new-spelling takes the level number only</source>
        <translation>new-spelling 只接受关卡编号</translation>
    </message>
    <message>
        <source>Wrote spelling level %1 (&quot;%2&quot;) in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word.</extracomment>
        <translation>已将拼写关卡 %1（“%2”）写入 GameData/Levels/%1。</translation>
    </message>
    <message>
        <source>Wrote spelling level %1 (&quot;%2&quot;) in %3/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the folder that holds GameData.</extracomment>
        <translation>已将拼写关卡 %1（“%2”）写入 %3/GameData/Levels/%1。</translation>
    </message>
    <message>
        <source>new-order takes the level number only; give the sentence in quotes with --sentence</source>
        <translation>new-order 只接受关卡编号；请用 --sentence 给出句子，并加上引号</translation>
    </message>
    <message>
        <source>Wrote word-order level %1 in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number.</extracomment>
        <translation>已将词序关卡 %1 写入 GameData/Levels/%1。</translation>
    </message>
    <message>
        <source>Wrote word-order level %1 in %2/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 the folder that holds GameData.</extracomment>
        <translation>已将词序关卡 %1 写入 %2/GameData/Levels/%1。</translation>
    </message>
    <message>
        <source>new-choice needs the level number and four words, or the level number alone for words from the picture library; got %1 words</source>
        <extracomment>%1 is the number of words given.</extracomment>
        <translation>new-choice 需要关卡编号和四个单词，若要使用图片库中的单词则只需关卡编号；但收到了 %1 个单词</translation>
    </message>
    <message>
        <source>--seed is for words from the picture library; it is not used when the four words are given</source>
        <translation>--seed 用于图片库中的单词；给出四个单词时不能使用</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the four words; write it among them, or say with --answer which word it is</source>
        <extracomment>%1 is the word given with --word.</extracomment>
        <translation>“%1”不在四个单词中；请把它写进去，或用 --answer 指明是哪个单词</translation>
    </message>
    <message>
        <source>the picture library does not know &quot;%1&quot;, so it cannot choose words to go with it; give the four words</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>图片库中没有“%1”，因此无法为它选择搭配的单词；请给出四个单词</translation>
    </message>
    <message>
        <source>the library has too few words to go with &quot;%1&quot;</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>图片库中与“%1”搭配的单词太少</translation>
    </message>
    <message>
        <source>Wrote word-choice level %1 (&quot;%2&quot; among %3) in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the four words, quoted and joined by &quot;, &quot;.</extracomment>
        <translation>已将选词关卡 %1（%3 中的“%2”）写入 GameData/Levels/%1。</translation>
    </message>
    <message>
        <source>Wrote word-choice level %1 (&quot;%2&quot; among %3) in %4/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the four words, quoted and joined by &quot;, &quot;, %4 the folder that holds GameData.</extracomment>
        <translation>已将选词关卡 %1（%3 中的“%2”）写入 %4/GameData/Levels/%1。</translation>
    </message>
    <message>
        <source>%1 has %2 sentences of 3 to 8 words that no word-order level in this folder has yet, not %3</source>
        <extracomment>%1 is a file, %2 and %3 numbers of sentences.</extracomment>
        <translation>%1 中还没有被此文件夹的词序关卡用过的 3 到 8 个单词的句子只有 %2 个，而不是 %3 个</translation>
    </message>
    <message>
        <source>the theme &quot;%1&quot; has %2 words of 3 to 8 letters a-z that no spelling level in this folder asks for yet, not %3</source>
        <extracomment>%1 is a theme&apos;s name, %2 and %3 numbers of words.</extracomment>
        <translation>主题“%1”中还没有被此文件夹的拼写关卡考过、由 3 到 8 个字母 a-z 组成的单词只有 %2 个，而不是 %3 个</translation>
    </message>
    <message>
        <source>the theme &quot;%1&quot; has %2 words of 3 to 8 letters a-z that no word-choice level in this folder asks for yet, not %3</source>
        <translation>主题“%1”中还没有被此文件夹的选词关卡考过、由 3 到 8 个字母 a-z 组成的单词只有 %2 个，而不是 %3 个</translation>
    </message>
    <message>
        <source>%1 is not used for %2 levels</source>
        <extracomment>%1 is a command-line option, %2 a kind of level as --kind writes it: picture, spelling, choice or order.</extracomment>
        <translation>%1 不能用于 %2 关卡</translation>
    </message>
    <message>
        <source>--kind must be picture, spelling, choice or order, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; picture, spelling, choice and order are the values to write.</extracomment>
        <translation>--kind 必须是 picture、spelling、choice 或 order，而不是“%1”</translation>
    </message>
    <message>
        <source>Wrote word-order levels %1 to %2 in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers.</extracomment>
        <translation>已将词序关卡 %1 到 %2 写入 GameData/Levels。</translation>
    </message>
    <message>
        <source>Wrote word-order levels %1 to %2 in %3/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the folder that holds GameData.</extracomment>
        <translation>已将词序关卡 %1 到 %2 写入 %3/GameData/Levels。</translation>
    </message>
    <message>
        <source>Wrote spelling levels %1 to %2 (%3) in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name.</extracomment>
        <translation>已将拼写关卡 %1 到 %2（%3）写入 GameData/Levels。</translation>
    </message>
    <message>
        <source>Wrote spelling levels %1 to %2 (%3) in %4/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name, %4 the folder that holds GameData.</extracomment>
        <translation>已将拼写关卡 %1 到 %2（%3）写入 %4/GameData/Levels。</translation>
    </message>
    <message>
        <source>Wrote word-choice levels %1 to %2 (%3) in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name.</extracomment>
        <translation>已将选词关卡 %1 到 %2（%3）写入 GameData/Levels。</translation>
    </message>
    <message>
        <source>Wrote word-choice levels %1 to %2 (%3) in %4/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name, %4 the folder that holds GameData.</extracomment>
        <translation>已将选词关卡 %1 到 %2（%3）写入 %4/GameData/Levels。</translation>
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
        <translation>用法：quillory-levels COMMAND [ARGUMENTS]

帮助关卡作者编写 Quillory 关卡，无需手动数列。

命令：
  check [DIR]          列出玩家打不开或永远无法完成的每个关卡
  new-picture N ...    写入图片关卡 N：一个朗读的单词和十五张图片
  new-sentence N ...   写入句子关卡 N：一个带空格的句子和八个单词
  new-spelling N ...   写入拼写关卡 N：用字母拼出一个单词
  new-order N ...      写入词序关卡 N：把一个句子排好顺序
  new-choice N ...     写入选词关卡 N：一张图片和四个单词
  library search WORD  列出图片库中某个单词的图片
  make-picture N ...   用图片库写入图片关卡 N
  make-pack ...        用图片库写入同一类型的一组关卡
  add-pack [DIR]       在 DIR 的最后一关之后追加入门关卡包
  seed DIR             为新的数据文件夹 DIR 加入入门关卡包
  classroom-setup ...  设置课堂服务器：为每台电脑创建一个登录名

DIR 是包含 GameData 的文件夹，也就是启动游戏的文件夹；未指定时为当前
文件夹。运行“quillory-levels COMMAND --help”可查看某个命令的参数。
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
        <translation>用法：quillory-levels make-pack --theme THEME --from N --count K [--distractors same|near|far] [--seed S] [--dir DIR]
      quillory-levels make-pack --kind spelling|choice --theme THEME --from N --count K [--seed S] [--dir DIR]
      quillory-levels make-pack --kind order --sentences FILE --from N --count K [--dir DIR]

写入图片关卡 N、N+1……N+K-1，每关对应 THEME 中一个 DIR 里还没有图片关卡
考过的单词，小学习者最先接触的单词排在最前。不加 --distractors 时，其他
图片按单词的难度选取：最初的单词用相距很远的主题，常用单词用相关的主题，
较少见的单词用同一主题。

使用 --kind spelling 或 choice 时，用 THEME 中 K 个由 3 到 8 个字母 a-z
组成、DIR 里还没有同类关卡考过的单词，写入拼写关卡或选词关卡：先用 DIR 的
图片关卡教过的单词，再用最先接触的单词，短的在前。拼写关卡中，4 或 5 个
字母的单词加一个额外字母，更长的单词加两个；选词关卡把单词和三个长得像它
或同一主题的单词放在一起。

使用 --kind order 时，用 FILE 中 K 个 DIR 里还没有词序关卡用过的句子写入
词序关卡，单词少的句子在前。FILE 的格式与入门关卡包的 sentences.tsv 相同：
话题、空格前的文字、正确单词、空格后的文字和错误单词，用制表符分隔；
填好空格后是一个 3 到 8 个单词的句子的行，就以这个句子作为关卡。

  --kind KIND    picture（默认）、spelling、choice 或 order
  --sentences FILE  词序关卡使用的句子
  --seed S       相同的 S 每次生成相同的关卡（默认：取自时钟）
  --dir DIR      包含 GameData 的文件夹（默认：当前文件夹）
  --library DIR  图片库（默认：随本工具安装的图片库）
  --source emoji|any   只用 emoji 图片（默认），或者也用图章
  --pictures copy|link 把图片库的图片复制到关卡中（默认），或在文件系统
                 允许时建立硬链接：仅用于正在构建、没人会打开其文件的
                 关卡包

主题：animals, food, fruit and vegetables, clothes, home, school, transport,
weather and nature, body, jobs, sport and play, music, colours and shapes,
numbers, feelings, family, places.

退出状态：所有关卡都已写入为 0，有关卡被拒绝或无法写入为 1，用法错误为 2。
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
        <translation>Quillory - 快乐学单词</translation>
    </message>
    <message>
        <source>Says the title</source>
        <translation>读出标题</translation>
    </message>
    <message>
        <source>Token Shop</source>
        <translation>金币商店</translation>
    </message>
    <message>
        <source>Level Selector</source>
        <translation>选择关卡</translation>
    </message>
    <message>
        <source>Exit Game</source>
        <translation>退出游戏</translation>
    </message>
    <message>
        <source>Token Show</source>
        <translation>金币商店</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Practise my mistakes</source>
        <translation>练习做错的题</translation>
    </message>
    <message>
        <source>Plays again the levels whose first answer was wrong</source>
        <translation>重玩第一次答错的关卡</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>听一听</translation>
    </message>
    <message>
        <source>Says the word or the sentence again (S)</source>
        <translation>再读一遍单词或句子 (S)</translation>
    </message>
    <message>
        <source>Try Again!</source>
        <translation>再试试！</translation>
    </message>
    <message>
        <source>Next Level</source>
        <translation>下一关</translation>
    </message>
    <message>
        <source>Return Home</source>
        <translation>回到首页</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Picture 1</source>
        <translation>图片 1</translation>
    </message>
    <message>
        <source>Picture 2</source>
        <translation>图片 2</translation>
    </message>
    <message>
        <source>Picture 3</source>
        <translation>图片 3</translation>
    </message>
    <message>
        <source>Picture 4</source>
        <translation>图片 4</translation>
    </message>
    <message>
        <source>Picture 5</source>
        <translation>图片 5</translation>
    </message>
    <message>
        <source>Picture 6</source>
        <translation>图片 6</translation>
    </message>
    <message>
        <source>Picture 7</source>
        <translation>图片 7</translation>
    </message>
    <message>
        <source>Picture 8</source>
        <translation>图片 8</translation>
    </message>
    <message>
        <source>Picture 9</source>
        <translation>图片 9</translation>
    </message>
    <message>
        <source>Picture 10</source>
        <translation>图片 10</translation>
    </message>
    <message>
        <source>Picture 11</source>
        <translation>图片 11</translation>
    </message>
    <message>
        <source>Picture 12</source>
        <translation>图片 12</translation>
    </message>
    <message>
        <source>Picture 13</source>
        <translation>图片 13</translation>
    </message>
    <message>
        <source>Picture 14</source>
        <translation>图片 14</translation>
    </message>
    <message>
        <source>Picture 15</source>
        <translation>图片 15</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>句子</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>Tokens</source>
        <translation>金币</translation>
    </message>
    <message>
        <source>Says how many tokens you have</source>
        <translation>读出你有多少金币</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>Wallpapers</source>
        <translation>壁纸</translation>
    </message>
    <message>
        <source>Cute Cat</source>
        <translation>可爱小猫</translation>
    </message>
    <message>
        <source>5 Tokens</source>
        <translation>5 金币</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>买</translation>
    </message>
    <message>
        <source>Mystical Forest</source>
        <translation>神秘森林</translation>
    </message>
    <message>
        <source>10 Tokens</source>
        <translation>10 金币</translation>
    </message>
    <message>
        <source>Magic Castle</source>
        <translation>魔法城堡</translation>
    </message>
    <message>
        <source>15 Tokens</source>
        <translation>15 金币</translation>
    </message>
    <message>
        <source>Coming Soon!</source>
        <translation>敬请期待！</translation>
    </message>
    <message>
        <source>25 Tokens</source>
        <translation>25 金币</translation>
    </message>
    <message>
        <source>Rent</source>
        <translation>租用</translation>
    </message>
    <message>
        <source>35 Tokens</source>
        <translation>35 金币</translation>
    </message>
    <message>
        <source>40 Tokens</source>
        <translation>40 金币</translation>
    </message>
    <message>
        <source>50 Tokens</source>
        <translation>50 金币</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Opens or closes the menu (F10)</source>
        <translation>打开或关闭菜单 (F10)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Reload levels</source>
        <translation>重新载入关卡</translation>
    </message>
    <message>
        <source>Grown-ups</source>
        <translation>家长</translation>
    </message>
    <message>
        <source>Opens the grown-ups&apos; page</source>
        <translation>打开家长页面</translation>
    </message>
    <message>
        <source>Change player</source>
        <translation>换玩家</translation>
    </message>
    <message>
        <source>Goes back to &quot;Who is playing?&quot;</source>
        <translation>回到“谁在玩？”</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>欢迎！</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>第 %1 页</translation>
    </message>
    <message>
        <source>Who is playing?</source>
        <translation>谁在玩？</translation>
    </message>
    <message>
        <source>Select a Level!</source>
        <translation>选一个关卡！</translation>
    </message>
    <message>
        <source>Select the right Image!</source>
        <translation>选出正确的图片！</translation>
    </message>
    <message>
        <source>Complete the proposition</source>
        <translation>把句子补完整</translation>
    </message>
    <message>
        <source>Loading the pictures...</source>
        <translation>正在载入图片……</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>答对了！</translation>
    </message>
    <message>
        <source>Blank, empty</source>
        <translation>空格，还没填</translation>
    </message>
    <message>
        <source>In the blank</source>
        <translation>空格中</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>声音已开</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>声音已关</translation>
    </message>
    <message>
        <source>No sound: the sound output cannot be opened</source>
        <translation>没有声音：无法打开音频输出</translation>
    </message>
    <message>
        <source>Turns the sound off</source>
        <translation>关闭声音</translation>
    </message>
    <message>
        <source>Turns the sound on</source>
        <translation>打开声音</translation>
    </message>
    <message>
        <source>Tries to play sound again</source>
        <translation>重新尝试播放声音</translation>
    </message>
    <message>
        <source>%1 Tokens</source>
        <translation>%1 金币</translation>
    </message>
    <message>
        <source>Blank: %1</source>
        <translation>空格：%1</translation>
    </message>
    <message>
        <source>You have %1</source>
        <translation>你有 %1</translation>
    </message>
    <message>
        <source>Word: %1</source>
        <extracomment>Shown where the sound is off, before the word the picture level asks for</extracomment>
        <translation>单词：%1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A shop item&apos;s name and its price in tokens</extracomment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, bought</source>
        <translation>%1，已购买</translation>
    </message>
    <message>
        <source>Spell the word!</source>
        <translation>拼出这个单词！</translation>
    </message>
    <message>
        <source>Put the words in order!</source>
        <translation>把单词排好顺序！</translation>
    </message>
    <message>
        <source>Which word is it?</source>
        <translation>是哪个单词？</translation>
    </message>
    <message>
        <source>Says the word again</source>
        <translation>再读一遍单词</translation>
    </message>
    <message>
        <source>Says the word once a word is chosen (S)</source>
        <translation>选好单词后读出这个单词 (S)</translation>
    </message>
    <message>
        <source>Slot %1: %2</source>
        <extracomment>The screen reader&apos;s name of a slot; %1 is its number, %2 the letter or word in it</extracomment>
        <translation>第 %1 格：%2</translation>
    </message>
    <message>
        <source>Slot %1, empty</source>
        <extracomment>The screen reader&apos;s name of an empty slot; %1 is its number</extracomment>
        <translation>第 %1 格，还没填</translation>
    </message>
    <message>
        <source>Sends it back</source>
        <extracomment>What a click on a filled slot does to the letter or word in it</extracomment>
        <translation>放回去</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <extracomment>The screen reader&apos;s name of a letter tile; %1 is its letter</extracomment>
        <translation>字母 %1</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>卡片</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>单词</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
</context>
<context>
    <name>NewLevel</name>
    <message>
        <source>%1 is longer than %2 characters</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;; %2 is a number.</extracomment>
        <translation>%1超过 %2 个字符</translation>
    </message>
    <message>
        <source>%1 holds a line break</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1中有换行</translation>
    </message>
    <message>
        <source>the type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>the answer</source>
        <translation>答案</translation>
    </message>
    <message>
        <source>the word</source>
        <translation>单词</translation>
    </message>
    <message>
        <source>the sound text</source>
        <translation>朗读文字</translation>
    </message>
    <message>
        <source>the text before the blank</source>
        <translation>空格前的文字</translation>
    </message>
    <message>
        <source>the text after the blank</source>
        <translation>空格后的文字</translation>
    </message>
    <message>
        <source>a word option</source>
        <translation>一个单词选项</translation>
    </message>
    <message>
        <source>the level number must be a whole number from 1 up, written without leading zeros (the game only finds folders named like that)</source>
        <translation>关卡编号必须是从 1 起的整数，且前面不能有 0（游戏只会找到这样命名的文件夹）</translation>
    </message>
    <message>
        <source>the level number is too large; levels go up to %1</source>
        <translation>关卡编号太大；关卡最多到 %1</translation>
    </message>
    <message>
        <source>the answer must be a number from 1 to %1</source>
        <translation>答案必须是 1 到 %1 之间的数字</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1为空</translation>
    </message>
    <message>
        <source>level %1 exists already (%2); choose another number or move the old level away first</source>
        <extracomment>%1 is the level&apos;s number, %2 its folder.</extracomment>
        <translation>关卡 %1 已存在（%2）；请选择其他编号，或先把旧关卡移走</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) cannot be opened: %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the system&apos;s reason.</extracomment>
        <translation>无法打开图片 %1（“%2”）：%3</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) cannot be read as a picture: %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the reason.</extracomment>
        <translation>无法将图片 %1（“%2”）作为图片读取：%3</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) could not be stored as %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the file it was to become.</extracomment>
        <translation>无法将图片 %1（“%2”）保存为 %3</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) is not one the game can show: %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the reason.</extracomment>
        <translation>图片 %1（“%2”）游戏无法显示：%3</translation>
    </message>
    <message>
        <source>cannot make a folder in %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>无法在 %1 中创建文件夹：%2</translation>
    </message>
    <message>
        <source>cannot move the new level into %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>无法将新关卡移入 %1：%2</translation>
    </message>
    <message>
        <source>cannot write datelevel.txt: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>无法写入 datelevel.txt：%1</translation>
    </message>
    <message>
        <source>%1 holds a line break; each value must stay on its one line</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1中有换行；每个值都必须写在一行内</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1不是 UTF-8 文本</translation>
    </message>
    <message>
        <source>%1 is %2 characters long; a level file keeps at most %3</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;; %2 and %3 are numbers.</extracomment>
        <translation>%1长 %2 个字符；关卡文件最多只能有 %3 个</translation>
    </message>
    <message>
        <source>word %1</source>
        <extracomment>Names one of the eight word options of a sentence level; %1 is its number.
----------
Names one of the four words of a choosing level; %1 is its number.</extracomment>
        <translation>单词 %1</translation>
    </message>
    <message>
        <source>the extra letters</source>
        <translation>额外字母</translation>
    </message>
    <message>
        <source>the sentence</source>
        <translation>句子</translation>
    </message>
    <message>
        <source>words %1 and %2 are both &quot;%3&quot;; the four words must differ</source>
        <extracomment>%1 and %2 are the numbers of two of the four words, %3 the word.</extracomment>
        <translation>单词 %1 和单词 %2 都是“%3”；四个单词必须各不相同</translation>
    </message>
    <message>
        <source>the level needs its word&apos;s picture</source>
        <translation>本关卡需要这个单词的图片</translation>
    </message>
</context>
<context>
    <name>OrderPage</name>
    <message>
        <source>Se&amp;ntence, as the child will build it:</source>
        <translation>句子(&amp;N)，即孩子要排出的样子：</translation>
    </message>
    <message>
        <source>Sentence to put in order</source>
        <translation>要排序的句子</translation>
    </message>
    <message>
        <source>The cat sits on the mat.</source>
        <extracomment>An example sentence of the reader&apos;s language, as a child would put it in order.</extracomment>
        <translation>The cat sits on the mat.</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>听一听</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>听一听(&amp;H)</translation>
    </message>
    <message>
        <source>3 to 8 words with one space between them. The capital letter and the full stop or question mark stay with their words; the child puts the words in order from shuffled tiles.</source>
        <translation>3 到 8 个单词，单词之间用一个空格隔开。大写字母和句号或问号跟着各自的单词；孩子从打乱的卡片中把单词排好顺序。</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>保存关卡(&amp;S)</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>Level %1</source>
        <extracomment>A level button in the level selector; %1 is the level&apos;s number.</extracomment>
        <translation>第 %1 关</translation>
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
        <translation>把图片拖到这里，或从图片库中选择</translation>
    </message>
    <message>
        <source>Cell %1, empty, the right picture</source>
        <translation>格子 %1，空，正确的图片</translation>
    </message>
    <message>
        <source>Cell %1, empty</source>
        <translation>格子 %1，空</translation>
    </message>
    <message>
        <source>Cell %1, %2, the right picture</source>
        <extracomment>%2 is the picture&apos;s file name without its extension.</extracomment>
        <translation>格子 %1，%2，正确的图片</translation>
    </message>
    <message>
        <source>Cell %1, %2</source>
        <extracomment>%2 is the picture&apos;s file name without its extension.</extracomment>
        <translation>格子 %1，%2</translation>
    </message>
</context>
<context>
    <name>PictureLibrary</name>
    <message>
        <source>Type the word first: the other pictures are chosen to go with it.</source>
        <translation>请先输入单词：其他图片会根据它来挑选。</translation>
    </message>
    <message>
        <source>The picture library has no picture of &quot;%1&quot;; choose a theme for the other pictures.</source>
        <translation>图片库中没有“%1”的图片；请为其他图片选择一个主题。</translation>
    </message>
    <message>
        <source>The picture library has no theme &quot;%1&quot;.</source>
        <translation>图片库中没有主题“%1”。</translation>
    </message>
    <message>
        <source>The picture library has too few pictures to go with &quot;%1&quot;.</source>
        <translation>图片库中与“%1”搭配的图片太少。</translation>
    </message>
    <message>
        <source>The picture library has too few words to go with &quot;%1&quot;.</source>
        <translation>图片库中与“%1”搭配的单词太少。</translation>
    </message>
</context>
<context>
    <name>PicturePage</name>
    <message>
        <source>&amp;Word:</source>
        <translation>单词(&amp;W)：</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>单词</translation>
    </message>
    <message>
        <source>the word the game says</source>
        <translation>游戏读出的单词</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>听一听</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>听一听(&amp;H)</translation>
    </message>
    <message>
        <source>Drop pictures on the cells or drag one cell onto another. Keys: arrows move, Ctrl+arrow carries the picture, Space marks the right picture, Delete empties a cell.</source>
        <translation>把图片拖到格子上，或把一个格子拖到另一个格子上。按键：方向键移动，Ctrl+方向键带着图片移动，空格键标出正确的图片，Delete 清空格子。</translation>
    </message>
    <message>
        <source>Open pictures</source>
        <translation>打开图片</translation>
    </message>
    <message>
        <source>&amp;Open pictures…</source>
        <translation>打开图片(&amp;O)…</translation>
    </message>
    <message>
        <source>Mark as right</source>
        <translation>标为正确</translation>
    </message>
    <message>
        <source>&amp;Mark as right</source>
        <translation>标为正确(&amp;M)</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>清空格子</translation>
    </message>
    <message>
        <source>Empty &amp;cell</source>
        <translation>清空格子(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>保存关卡(&amp;S)</translation>
    </message>
    <message>
        <source>Picture library</source>
        <translation>图片库</translation>
    </message>
    <message>
        <source>Search the picture library</source>
        <translation>搜索图片库</translation>
    </message>
    <message>
        <source>Search by word, then press Enter</source>
        <translation>按单词搜索，然后按回车键</translation>
    </message>
    <message>
        <source>Pictures found</source>
        <translation>找到的图片</translation>
    </message>
    <message>
        <source>Enter puts the picture into the chosen cell</source>
        <translation>按回车键把图片放进所选的格子</translation>
    </message>
    <message>
        <source>Fill the rest from the library</source>
        <translation>用图片库填满其余格子</translation>
    </message>
    <message>
        <source>Fill the &amp;rest from the library</source>
        <translation>用图片库填满其余格子(&amp;R)</translation>
    </message>
    <message>
        <source>%1 was left out: there is no empty cell for it.</source>
        <translation>%1 未放入：没有空格子了。</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>未安装图片库。</translation>
    </message>
    <message>
        <source>Type a word to search for.</source>
        <translation>请输入要搜索的单词。</translation>
    </message>
    <message>
        <source>No picture of &quot;%1&quot; in the library.</source>
        <translation>图片库中没有“%1”的图片。</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A library picture&apos;s tip: %1 is its word, %2 its theme.</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>1 picture: Enter or a drag puts one into a cell.</source>
        <translation>1 张图片：按回车键或拖动即可放进格子。</translation>
    </message>
    <message>
        <source>%1 pictures: Enter or a drag puts one into a cell.</source>
        <translation>%1 张图片：按回车键或拖动即可放进格子。</translation>
    </message>
    <message>
        <source>Meaning in %1:</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>%1 意思：</translation>
    </message>
    <message>
        <source>Meaning in %1</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>%1 意思</translation>
    </message>
    <message>
        <source>What the word means in %1. The game shows and says it after a right answer; leave it empty for none.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>这个单词在 %1 中的意思。答对后游戏会显示并读出它；不需要就留空。</translation>
    </message>
    <message>
        <source>the word in %1</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>用 %1 怎么说</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>The picture is too large (%1 x %2 pixels)</source>
        <extracomment>%1 x %2 are the picture&apos;s width and height in pixels.</extracomment>
        <translation>图片太大（%1 x %2 像素）</translation>
    </message>
    <message>
        <source>The file is not a PNG picture</source>
        <translation>该文件不是 PNG 图片</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>Unable to read image data</source>
        <translation>无法读取图像数据</translation>
    </message>
</context>
<context>
    <name>PlayerLanguage</name>
    <message>
        <source>The language chosen in %1 cannot be read, so the computer&apos;s language is used. Choosing it again on the grown-ups&apos; page saves it anew.</source>
        <translation>无法读取 %1 中选择的语言，因此使用电脑的语言。在家长页面重新选择即可再次保存。</translation>
    </message>
    <message>
        <source>The language the game speaks in, chosen in %1, cannot be read, so the game speaks English only. Choosing it again on the grown-ups&apos; page saves it anew.</source>
        <translation>无法读取 %1 中选择的游戏说话语言，因此游戏只说英语。在家长页面重新选择即可再次保存。</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player %1</source>
        <extracomment>A player without a name; %1 is the player&apos;s number.</extracomment>
        <translation>玩家 %1</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Renumbering the levels&apos; answers</source>
        <translation>正在重新编号关卡的答题记录</translation>
    </message>
    <message>
        <source>Reading the levels&apos; answers</source>
        <translation>正在读取关卡的答题记录</translation>
    </message>
    <message>
        <source>Reading the practice schedule</source>
        <translation>正在读取练习计划</translation>
    </message>
    <message>
        <source>Removing a deleted level from the practice</source>
        <translation>正在从练习中移除已删除的关卡</translation>
    </message>
    <message>
        <source>Putting back the practice schedule</source>
        <translation>正在恢复练习计划</translation>
    </message>
    <message>
        <source>Connecting to the classroom&apos;s server</source>
        <translation>正在连接课堂服务器</translation>
    </message>
    <message>
        <source>stopped</source>
        <extracomment>Why a connection to the classroom&apos;s server failed: the game was stopping.</extracomment>
        <translation>游戏正在退出</translation>
    </message>
    <message>
        <source>Setting up the classroom&apos;s server</source>
        <translation>正在设置课堂服务器</translation>
    </message>
    <message>
        <source>the random number source could not be started</source>
        <translation>无法启动随机数源</translation>
    </message>
    <message>
        <source>a classroom&apos;s server is a PostgreSQL server</source>
        <translation>课堂服务器必须是 PostgreSQL 服务器</translation>
    </message>
    <message>
        <source>the role names&apos; prefix may hold only a-z, 0-9 and _</source>
        <translation>角色名前缀只能包含 a-z、0-9 和 _</translation>
    </message>
    <message>
        <source>Recording the schema version</source>
        <translation>正在记录架构版本</translation>
    </message>
    <message>
        <source>Reading the answers to migrate</source>
        <translation>正在读取要迁移的答题记录</translation>
    </message>
    <message>
        <source>Migrating the answers</source>
        <translation>正在迁移答题记录</translation>
    </message>
    <message>
        <source>Creating the tables</source>
        <translation>正在创建数据表</translation>
    </message>
    <message>
        <source>Giving the answers this seat&apos;s identifier</source>
        <translation>正在为答题记录标上本座位的标识</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An error of the answers database: %1 is what was being done, %2 what went wrong.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>unknown database error</source>
        <translation>未知的数据库错误</translation>
    </message>
    <message>
        <source>Starting a transaction</source>
        <translation>正在开始事务</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>正在保存</translation>
    </message>
    <message>
        <source>Opening the answers database</source>
        <translation>正在打开答题数据库</translation>
    </message>
    <message>
        <source>Reading the schema version</source>
        <translation>正在读取架构版本</translation>
    </message>
    <message>
        <source>it was made by a newer version of the game (schema %1)</source>
        <extracomment>%1 is a number.</extracomment>
        <translation>它由更新版本的游戏创建（架构 %1）</translation>
    </message>
    <message>
        <source>Saving an answer</source>
        <translation>正在保存一条答题记录</translation>
    </message>
    <message>
        <source>Recording this computer&apos;s name</source>
        <translation>正在记录这台电脑的名称</translation>
    </message>
    <message>
        <source>Reading this computer&apos;s name</source>
        <translation>正在读取这台电脑的名称</translation>
    </message>
    <message>
        <source>Reading the classroom&apos;s server&apos;s rules</source>
        <translation>正在读取课堂服务器的规则</translation>
    </message>
    <message>
        <source>The CSV file could not be written (%1)</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>无法写入 CSV 文件（%1）</translation>
    </message>
    <message>
        <source>Reading the figures</source>
        <translation>正在读取统计数据</translation>
    </message>
    <message>
        <source>Reading the practice levels</source>
        <translation>正在读取练习关卡</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A computer in the figures: %1 is its name, %2 the start of its identifier.</extracomment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>Reading the players</source>
        <translation>正在读取玩家</translation>
    </message>
    <message>
        <source>Reading the answers to send</source>
        <translation>正在读取要发送的答题记录</translation>
    </message>
    <message>
        <source>Reading the answers</source>
        <translation>正在读取答题记录</translation>
    </message>
    <message>
        <source>This computer&apos;s seat identifier could not be kept in %1 (%2). Its answers are recorded under a new identifier each time the game starts.</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>无法将这台电脑的座位标识保存在 %1 中（%2）。每次启动游戏时，答题记录都会使用新的标识。</translation>
    </message>
    <message>
        <source>This computer&apos;s seat identifier in %1 cannot be read (%2). A new one is made: the answers recorded before stay in the answers database but no longer show as this computer&apos;s.</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>无法读取 %1 中这台电脑的座位标识（%2）。已生成新的标识：之前的答题记录仍保留在答题数据库中，但不再显示为这台电脑的记录。</translation>
    </message>
    <message>
        <source>This computer&apos;s seat identifier in %1 is damaged. A new one is made: the answers recorded before stay in the answers database but no longer show as this computer&apos;s.</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>%1 中这台电脑的座位标识已损坏。已生成新的标识：之前的答题记录仍保留在答题数据库中，但不再显示为这台电脑的记录。</translation>
    </message>
    <message>
        <source>Marking answers sent</source>
        <translation>正在将答题记录标为已发送</translation>
    </message>
    <message>
        <source>The answers could not be saved (%1). The game goes on, and the answers are kept to be saved as soon as that works again.</source>
        <extracomment>%1 is the error message.</extracomment>
        <translation>无法保存答题记录（%1）。游戏会继续进行，答题记录会先留着，等能保存时再保存。</translation>
    </message>
    <message>
        <source>the file cannot be found</source>
        <translation>找不到该文件</translation>
    </message>
    <message>
        <source>The answers database %1 was removed while the game was running. A new one has been started.</source>
        <extracomment>%1 is the database file&apos;s path.</extracomment>
        <translation>游戏运行期间答题数据库 %1 被删除了，已新建一个数据库。</translation>
    </message>
    <message>
        <source>Reading the classroom&apos;s answers</source>
        <translation>正在读取全班的答题记录</translation>
    </message>
    <message>
        <source>no classroom server is set up</source>
        <translation>尚未设置课堂服务器</translation>
    </message>
    <message>
        <source>Logging in to the classroom&apos;s server as the teacher (%1; its password is only in the teacher&apos;s own password file)</source>
        <extracomment>%1 is the teacher&apos;s login name on the server.</extracomment>
        <translation>正在以教师身份登录课堂服务器（%1；其密码只保存在教师自己的密码文件中）</translation>
    </message>
    <message>
        <source>The password library could not be started</source>
        <translation>无法启动密码库</translation>
    </message>
    <message>
        <source>Reading the teacher password</source>
        <translation>正在读取教师密码</translation>
    </message>
    <message>
        <source>The teacher password could not be stored (out of memory)</source>
        <translation>无法存储教师密码（内存不足）</translation>
    </message>
    <message>
        <source>Storing the teacher password</source>
        <translation>正在存储教师密码</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Player:</source>
        <extracomment>Label of the list to choose a player from</extracomment>
        <translation>玩家：</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>玩家</translation>
    </message>
    <message>
        <source>Waiting for the classroom&apos;s server…</source>
        <translation>正在等待课堂服务器……</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Stops waiting for the classroom&apos;s server</source>
        <translation>不再等待课堂服务器</translation>
    </message>
    <message>
        <source>Minutes played per day, last 30 days</source>
        <translation>最近 30 天每天的游戏分钟数</translation>
    </message>
    <message>
        <source>Words most often missed</source>
        <translation>最常答错的单词</translation>
    </message>
    <message>
        <source>Figures as a table</source>
        <translation>统计数据表</translation>
    </message>
    <message>
        <source>Figure</source>
        <extracomment>Column header: what a row gives, e.g. &quot;Levels solved&quot;</extracomment>
        <translation>项目</translation>
    </message>
    <message>
        <source>Value</source>
        <extracomment>Column header: the row&apos;s number or time, e.g. &quot;3 minutes&quot;</extracomment>
        <translation>数值</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <extracomment>The button that saves the answers as a CSV file, and the title of the window that asks where</extracomment>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <source>Saves the chosen player&apos;s answers as a CSV file</source>
        <translation>将所选玩家的答题记录保存为 CSV 文件</translation>
    </message>
    <message>
        <source>Export all players</source>
        <translation>导出所有玩家</translation>
    </message>
    <message>
        <source>Saves every player&apos;s answers as one CSV file</source>
        <translation>将所有玩家的答题记录保存为一个 CSV 文件</translation>
    </message>
    <message>
        <source>This classroom&apos;s server lets every computer read and change the answers of every computer. The game&apos;s README says how to set it up so that each computer reaches only its own.</source>
        <translation>此课堂服务器允许每台电脑读取和修改所有电脑的答题记录。游戏的 README 说明了如何设置，使每台电脑只能访问自己的记录。</translation>
    </message>
    <message>
        <source>Cancelled: the classroom&apos;s server has not answered.</source>
        <translation>已取消：课堂服务器没有响应。</translation>
    </message>
    <message>
        <source>%1 today</source>
        <extracomment>%1 is how long a player played, e.g. &quot;5 minutes&quot;</extracomment>
        <translation>今天 %1</translation>
    </message>
    <message>
        <source>%1 yesterday</source>
        <extracomment>%1 is how long a player played, e.g. &quot;5 minutes&quot;</extracomment>
        <translation>昨天 %1</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 is how long a player played, e.g. &quot;5 minutes&quot;; %2 is a day, e.g. &quot;Mon 14 Dec&quot;</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Played today, %1</source>
        <extracomment>%1 is today&apos;s date, e.g. &quot;Mon 14 Dec&quot;</extracomment>
        <translation>今天玩过，%1</translation>
    </message>
    <message>
        <source>Played yesterday, %1</source>
        <extracomment>%1 is yesterday&apos;s date, e.g. &quot;Sun 13 Dec&quot;</extracomment>
        <translation>昨天玩过，%1</translation>
    </message>
    <message>
        <source>Played on %1</source>
        <extracomment>%1 is a day, e.g. &quot;Mon 14 Dec&quot;</extracomment>
        <translation>%1 玩过</translation>
    </message>
    <message>
        <source>0 minutes</source>
        <translation>0 分钟</translation>
    </message>
    <message>
        <source>under 1 minute</source>
        <translation>不到 1 分钟</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 分钟</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <extracomment>%1 is a number of minutes, more than one</extracomment>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>1 time</source>
        <extracomment>How often a word was missed</extracomment>
        <translation>1 次</translation>
    </message>
    <message>
        <source>%1 times</source>
        <extracomment>How often a word was missed; %1 is more than one</extracomment>
        <translation>%1 次</translation>
    </message>
    <message>
        <source>, </source>
        <comment>list separator</comment>
        <extracomment>Goes between the items of a list a screen reader reads, e.g. &quot;5 minutes today, 3 minutes yesterday&quot;</extracomment>
        <translation>，</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>The file dialog&apos;s filter; keep &quot;(*.csv)&quot; as it is</extracomment>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>Teacher password</source>
        <extracomment>The title of the window that asks for the teacher password</extracomment>
        <translation>教师密码</translation>
    </message>
    <message>
        <source>%1: no play.</source>
        <extracomment>%1 is the chart&apos;s name</extracomment>
        <translation>%1：没有玩过。</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 is the chart&apos;s name; %2 lists what it shows</extracomment>
        <translation>%1：%2。</translation>
    </message>
    <message>
        <source>%1: %2; no play on the other days.</source>
        <extracomment>%1 is the chart&apos;s name; %2 lists the days with play</extracomment>
        <translation>%1：%2；其他日子没有玩过。</translation>
    </message>
    <message>
        <source>today</source>
        <comment>chart</comment>
        <extracomment>Under the chart&apos;s last bar</extracomment>
        <translation>今天</translation>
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
        <translation>%1：暂无。</translation>
    </message>
    <message>
        <source>No word missed yet.</source>
        <translation>还没有答错过单词。</translation>
    </message>
    <message>
        <source>The classroom&apos;s answers could not be read: %1</source>
        <extracomment>%1 says what went wrong</extracomment>
        <translation>无法读取全班的答题记录：%1</translation>
    </message>
    <message>
        <source>There is no player to show yet.</source>
        <translation>还没有可显示的玩家。</translation>
    </message>
    <message>
        <source>This computer only</source>
        <extracomment>Button: back from every classroom computer&apos;s players to this computer&apos;s</extracomment>
        <translation>仅本机</translation>
    </message>
    <message>
        <source>Whole class</source>
        <extracomment>Button: shows the players of every computer in the classroom</extracomment>
        <translation>全班</translation>
    </message>
    <message>
        <source>Shows only this computer&apos;s players again</source>
        <translation>重新只显示这台电脑的玩家</translation>
    </message>
    <message>
        <source>Shows the players of every computer in the classroom; asks for the teacher password</source>
        <translation>显示教室里所有电脑的玩家；需要输入教师密码</translation>
    </message>
    <message>
        <source>No teacher password is set yet. Choose one:</source>
        <translation>尚未设置教师密码。请设置一个：</translation>
    </message>
    <message>
        <source>The teacher password cannot be empty.</source>
        <translation>教师密码不能为空。</translation>
    </message>
    <message>
        <source>Type the same teacher password again:</source>
        <translation>请再次输入相同的教师密码：</translation>
    </message>
    <message>
        <source>The two passwords were not the same. No teacher password has been set.</source>
        <translation>两次输入的密码不一致，未设置教师密码。</translation>
    </message>
    <message>
        <source>The teacher password could not be set: another computer has just set one. Please use that one.</source>
        <translation>无法设置教师密码：另一台电脑刚刚设置了密码，请使用那个密码。</translation>
    </message>
    <message>
        <source>Teacher password:</source>
        <translation>教师密码：</translation>
    </message>
    <message>
        <source>That is not the teacher password.</source>
        <translation>教师密码不正确。</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A player of the classroom: %1 is their name, %2 their computer</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>The answers could not be read: there is no answers database.</source>
        <translation>无法读取答题记录：没有答题数据库。</translation>
    </message>
    <message>
        <source>The answers could not be read: %1</source>
        <extracomment>%1 says what went wrong</extracomment>
        <translation>无法读取答题记录：%1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Answers right on the first try (%1) out of all first answers (%2)</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Levels solved: %1</source>
        <extracomment>%1 is a number</extracomment>
        <translation>已完成关卡：%1</translation>
    </message>
    <message>
        <source>Answers right on the first try: %1</source>
        <extracomment>%1 is e.g. &quot;3 of 4&quot;</extracomment>
        <translation>第一次就答对：%1</translation>
    </message>
    <message>
        <source>Levels solved</source>
        <translation>已完成关卡</translation>
    </message>
    <message>
        <source>Answers right on the first try</source>
        <translation>第一次就答对</translation>
    </message>
    <message>
        <source>none yet</source>
        <extracomment>No word has been missed so far</extracomment>
        <translation>暂无</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <extracomment>%1 is a word or sentence the player missed</extracomment>
        <translation>答错：%1</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1: %2.</source>
        <extracomment>%1 is the file&apos;s path; %2 says what went wrong</extracomment>
        <translation>无法将 CSV 文件写入 %1：%2。</translation>
    </message>
    <message>
        <source>Every player&apos;s answers were saved to %1.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>所有玩家的答题记录已保存到 %1。</translation>
    </message>
    <message>
        <source>The answers were saved to %1.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>答题记录已保存到 %1。</translation>
    </message>
    <message>
        <source>By kind of exercise</source>
        <extracomment>Heading of the table that gives the figures for each kind of level: pictures, sentences, spelling and so on</extracomment>
        <translation>按练习类型</translation>
    </message>
    <message>
        <source>Figures by kind of exercise</source>
        <translation>按练习类型统计</translation>
    </message>
    <message>
        <source>Kind</source>
        <extracomment>Column header: the kind of level a row gives, e.g. &quot;Spelling&quot;</extracomment>
        <translation>类型</translation>
    </message>
    <message>
        <source>Solved</source>
        <extracomment>Column header: levels of the row&apos;s kind answered right at least once; keep it short</extracomment>
        <translation>已完成</translation>
    </message>
    <message>
        <source>First try</source>
        <extracomment>Column header: answers right on the first try, e.g. &quot;3 of 4&quot;; keep it short</extracomment>
        <translation>一次答对</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>Column header: how many answers were given in levels of the row&apos;s kind; keep it short</extracomment>
        <translation>答题数</translation>
    </message>
    <message>
        <source>The figures by kind of exercise show once the classroom&apos;s server has been set up again with this version of the game.</source>
        <translation>课堂服务器用此版本的游戏重新设置后，才会显示按练习类型的统计。</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>A kind of level: finding the picture of a word</extracomment>
        <translation>图片</translation>
    </message>
    <message>
        <source>Sentences</source>
        <extracomment>A kind of level: putting the missing word into a sentence</extracomment>
        <translation>句子</translation>
    </message>
    <message>
        <source>Spelling</source>
        <extracomment>A kind of level: spelling a word from letter tiles</extracomment>
        <translation>拼写</translation>
    </message>
    <message>
        <source>Word order</source>
        <extracomment>A kind of level: putting the words of a sentence in order</extracomment>
        <translation>词序</translation>
    </message>
    <message>
        <source>Reading</source>
        <extracomment>A kind of level: choosing, of four written words, the one a picture shows</extracomment>
        <translation>选词</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>it cannot be decoded (%1)</source>
        <extracomment>Why a level&apos;s recording is not played; %1 is the decoder&apos;s reason.</extracomment>
        <translation>无法解码（%1）</translation>
    </message>
    <message>
        <source>it has %1 channels at %2 Hz, which cannot be played</source>
        <extracomment>Why a level&apos;s recording is not played; %1 channels, %2 samples a second.</extracomment>
        <translation>它有 %1 个声道、%2 Hz，无法播放</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <extracomment>Why a level&apos;s recording is not played.</extracomment>
        <translation>其中没有声音</translation>
    </message>
    <message>
        <source>it lasts longer than %1 seconds</source>
        <extracomment>Why a level&apos;s recording is not played; %1 is a number of seconds.</extracomment>
        <translation>时长超过 %1 秒</translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Add recording</source>
        <translation>添加录音</translation>
    </message>
    <message>
        <source>A&amp;dd recording…</source>
        <translation>添加录音(&amp;D)…</translation>
    </message>
    <message>
        <source>Play recording</source>
        <translation>播放录音</translation>
    </message>
    <message>
        <source>Pla&amp;y recording</source>
        <translation>播放录音(&amp;Y)</translation>
    </message>
    <message>
        <source>Remove recording</source>
        <translation>移除录音</translation>
    </message>
    <message>
        <source>Remo&amp;ve recording</source>
        <translation>移除录音(&amp;V)</translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <extracomment>%1 is the recording&apos;s file name.</extracomment>
        <translation>录音：%1</translation>
    </message>
    <message>
        <source>No recording: the game&apos;s voice says it</source>
        <translation>没有录音：由游戏语音朗读</translation>
    </message>
</context>
<context>
    <name>Seed</name>
    <message>
        <source>The starter levels could not be added: %1.</source>
        <extracomment>%1 says why, as a clause without a full stop.</extracomment>
        <translation>无法添加入门关卡：%1。</translation>
    </message>
</context>
<context>
    <name>Sentence</name>
    <message>
        <source>Put the missing word in brackets, as in &quot;The cat is [on] the mat.&quot;</source>
        <extracomment>The example may be a sentence of the reader&apos;s language, with the same brackets.</extracomment>
        <translation>把缺少的单词放在方括号里，例如“小猫[在]垫子上。”</translation>
    </message>
    <message>
        <source>A &quot;]&quot; comes before its &quot;[&quot;; put the missing word between &quot;[&quot; and &quot;]&quot;.</source>
        <translation>“]”出现在“[”之前；请把缺少的单词放在“[”和“]”之间。</translation>
    </message>
    <message>
        <source>The &quot;[&quot; is never closed; end the missing word with &quot;]&quot;.</source>
        <translation>“[”没有闭合；请在缺少的单词后加上“]”。</translation>
    </message>
    <message>
        <source>Only one word can be missing: put only one pair of brackets in the sentence.</source>
        <translation>只能缺少一个单词：句子中只能有一对方括号。</translation>
    </message>
    <message>
        <source>The brackets are empty; write the missing word between them.</source>
        <translation>方括号中是空的；请在其中写上缺少的单词。</translation>
    </message>
</context>
<context>
    <name>SentencePage</name>
    <message>
        <source>Se&amp;ntence, with the missing word in brackets:</source>
        <translation>句子(&amp;N)，缺少的单词放在方括号里：</translation>
    </message>
    <message>
        <source>Sentence, with the missing word in brackets</source>
        <translation>句子，缺少的单词放在方括号里</translation>
    </message>
    <message>
        <source>The cat is [on] the mat.</source>
        <extracomment>An example sentence of the reader&apos;s language, with its missing word in square brackets.</extracomment>
        <translation>小猫[在]垫子上。</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>听一听</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>听一听(&amp;H)</translation>
    </message>
    <message>
        <source>The seven other words</source>
        <translation>其他七个单词</translation>
    </message>
    <message>
        <source>Other word 1</source>
        <translation>其他单词 1</translation>
    </message>
    <message>
        <source>&amp;1</source>
        <translation>&amp;1</translation>
    </message>
    <message>
        <source>Other word 2</source>
        <translation>其他单词 2</translation>
    </message>
    <message>
        <source>&amp;2</source>
        <translation>&amp;2</translation>
    </message>
    <message>
        <source>Other word 3</source>
        <translation>其他单词 3</translation>
    </message>
    <message>
        <source>&amp;3</source>
        <translation>&amp;3</translation>
    </message>
    <message>
        <source>Other word 4</source>
        <translation>其他单词 4</translation>
    </message>
    <message>
        <source>&amp;4</source>
        <translation>&amp;4</translation>
    </message>
    <message>
        <source>Other word 5</source>
        <translation>其他单词 5</translation>
    </message>
    <message>
        <source>&amp;5</source>
        <translation>&amp;5</translation>
    </message>
    <message>
        <source>Other word 6</source>
        <translation>其他单词 6</translation>
    </message>
    <message>
        <source>&amp;6</source>
        <translation>&amp;6</translation>
    </message>
    <message>
        <source>Other word 7</source>
        <translation>其他单词 7</translation>
    </message>
    <message>
        <source>&amp;7</source>
        <translation>&amp;7</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>保存关卡(&amp;S)</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Level %1 cannot be played: %2</source>
        <extracomment>%1 is the level&apos;s number, %2 why it cannot be played.</extracomment>
        <translation>关卡 %1 无法玩：%2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Game Settings</source>
        <translation>游戏设置</translation>
    </message>
    <message>
        <source>Wallaper</source>
        <extracomment>Heading over the wallpapers to choose from</extracomment>
        <translation>壁纸</translation>
    </message>
    <message>
        <source>Wallpaper %1</source>
        <extracomment>A wallpaper&apos;s name for a screen reader; %1 is its number (1-4)</extracomment>
        <translation>壁纸 %1</translation>
    </message>
    <message>
        <source>Wallpaper %1, locked</source>
        <extracomment>A wallpaper&apos;s name for a screen reader; %1 is its number, not bought yet</extracomment>
        <translation>壁纸 %1，未解锁</translation>
    </message>
    <message>
        <source>Locked</source>
        <extracomment>Written under the padlock over a wallpaper not bought yet</extracomment>
        <translation>未解锁</translation>
    </message>
</context>
<context>
    <name>SettingsGrownUps</name>
    <message>
        <source>Voice</source>
        <extracomment>Heading of the voice controls, and the name of the list of voices</extracomment>
        <translation>语音</translation>
    </message>
    <message>
        <source>The English voice that reads words and sentences</source>
        <translation>朗读单词和句子的英语语音</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>How fast the voice speaks</extracomment>
        <translation>语速</translation>
    </message>
    <message>
        <source>Words a minute, from slow (80) to normal (175)</source>
        <translation>每分钟单词数，从慢（80）到正常（175）</translation>
    </message>
    <message>
        <source>Slow</source>
        <extracomment>The slow end of the speed slider</extracomment>
        <translation>慢</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>The normal-speed end of the speed slider</extracomment>
        <translation>正常</translation>
    </message>
    <message>
        <source>Try it</source>
        <extracomment>Button: speaks a sample sentence in the chosen voice</extracomment>
        <translation>试听</translation>
    </message>
    <message>
        <source>Says a sample sentence in the chosen voice and speed</source>
        <translation>用所选的语音和语速朗读一个例句</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Invalid class string</source>
        <extracomment>The speech system&apos;s words for a voice name it does not know.</extracomment>
        <translation>无效的类字符串</translation>
    </message>
    <message>
        <source>No speech engine is available</source>
        <translation>没有可用的语音引擎</translation>
    </message>
    <message>
        <source>Sound could not be played (%1). The game goes on without sound. Check the computer&apos;s sound output, then start the game again.</source>
        <extracomment>%1 is the sound system&apos;s reason.</extracomment>
        <translation>无法播放声音（%1）。游戏将在无声状态下继续。请检查电脑的音频输出，然后重新启动游戏。</translation>
    </message>
    <message>
        <source>Sound could not be played (%1). The game goes on without sound. Check the computer&apos;s sound output.</source>
        <extracomment>%1 is the sound system&apos;s reason.</extracomment>
        <translation>无法播放声音（%1）。游戏将在无声状态下继续。请检查电脑的音频输出。</translation>
    </message>
</context>
<context>
    <name>SpellingPage</name>
    <message>
        <source>&amp;Word:</source>
        <translation>单词(&amp;W)：</translation>
    </message>
    <message>
        <source>Word to spell</source>
        <translation>要拼写的单词</translation>
    </message>
    <message>
        <source>3 to 10 letters a-z</source>
        <translation>3 到 10 个字母 a-z</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>听一听</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>听一听(&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xtra letters:</source>
        <translation>额外字母(&amp;X)：</translation>
    </message>
    <message>
        <source>Extra letters</source>
        <translation>额外字母</translation>
    </message>
    <message>
        <source>up to 3, none from the word</source>
        <translation>最多 3 个，不能是单词里的字母</translation>
    </message>
    <message>
        <source>The child builds the word from its letters, shuffled as tiles with the extra letters among them, under the word&apos;s picture.</source>
        <translation>孩子在单词的图片下方，用打乱的字母卡片（其中混有额外字母）拼出这个单词。</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>保存关卡(&amp;S)</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>The file is larger than %1 KB; a table of levels is far smaller.</source>
        <translation>文件大于 %1 KB；关卡表格远比这小。</translation>
    </message>
    <message>
        <source>A quote opened on line %1 is never closed, so the rest of the file would be one cell; close it with another &quot; or remove it.</source>
        <translation>第 %1 行的引号没有闭合，文件其余部分都会成为一个单元格；请再加一个 &quot; 闭合它，或将其删除。</translation>
    </message>
    <message>
        <source>On line %1, text follows a closing quote in the same cell; a quote inside a quoted cell is written twice (&quot;&quot;).</source>
        <translation>第 %1 行的同一单元格中，结束引号后面还有文字；带引号的单元格中的引号要写两次（&quot;&quot;）。</translation>
    </message>
    <message>
        <source>A cell on line %1 is longer than %2 KB; no level needs that much text. Is the file a table of levels?</source>
        <translation>第 %1 行有一个单元格超过 %2 KB；关卡用不了这么多文字。这个文件是关卡表格吗？</translation>
    </message>
    <message>
        <source>line %1 has more than %2 columns; a table of levels needs a few.</source>
        <translation>第 %1 行超过 %2 列；关卡表格只需要几列。</translation>
    </message>
    <message>
        <source>The file has more than %1 rows; import it in parts.</source>
        <translation>文件超过 %1 行；请分几次导入。</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text (line %1); save it from the spreadsheet as &quot;CSV UTF-8&quot; or &quot;Unicode text&quot;.</source>
        <extracomment>&quot;CSV UTF-8&quot; and &quot;Unicode text&quot; are the spreadsheet&apos;s names for its formats.</extracomment>
        <translation>文件不是 UTF-8 文本（第 %1 行）；请在电子表格中另存为“CSV UTF-8”或“Unicode 文本”。</translation>
    </message>
    <message>
        <source>The file has no header row; its first line must name the columns.</source>
        <translation>文件没有标题行；第一行必须写出各列的名称。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a table.</source>
        <translation>“%1”是文件夹，不是表格。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <extracomment>%2 is what the system says.</extracomment>
        <translation>无法读取“%1”：%2。</translation>
    </message>
</context>
<context>
    <name>VoiceSettings</name>
    <message>
        <source>The voice settings in %1 cannot be read, so the usual voice and speed are used. Choosing them again in Settings saves them anew.</source>
        <extracomment>%1 is the settings file&apos;s path. &quot;Settings&quot; names the Settings window.</extracomment>
        <translation>无法读取 %1 中的语音设置，因此使用默认的语音和语速。在“设置”中重新选择即可再次保存。</translation>
    </message>
</context>
<context>
    <name>WordPicture</name>
    <message>
        <source>The word&apos;s picture</source>
        <translation>单词的图片</translation>
    </message>
    <message>
        <source>The level&apos;s picture</source>
        <translation>关卡的图片</translation>
    </message>
    <message>
        <source>Open a picture</source>
        <translation>打开图片</translation>
    </message>
    <message>
        <source>&amp;Open picture…</source>
        <translation>打开图片(&amp;O)…</translation>
    </message>
    <message>
        <source>Remove the picture</source>
        <translation>移除图片</translation>
    </message>
    <message>
        <source>Remove &amp;picture</source>
        <translation>移除图片(&amp;P)</translation>
    </message>
    <message>
        <source>Or drop a picture here, or choose one from the library below.</source>
        <translation>也可以把图片拖到这里，或从下方的图片库中选择。</translation>
    </message>
    <message>
        <source>Search the picture library</source>
        <translation>搜索图片库</translation>
    </message>
    <message>
        <source>Search by word, then press Enter</source>
        <translation>按单词搜索，然后按回车键</translation>
    </message>
    <message>
        <source>Pictures found</source>
        <translation>找到的图片</translation>
    </message>
    <message>
        <source>Enter makes the picture the level&apos;s picture</source>
        <translation>按回车键把这张图片设为关卡图片</translation>
    </message>
    <message>
        <source>No picture yet</source>
        <translation>还没有图片</translation>
    </message>
    <message>
        <source>This picture cannot be shown</source>
        <translation>无法显示这张图片</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>未安装图片库。</translation>
    </message>
    <message>
        <source>Type a word to search for.</source>
        <translation>请输入要搜索的单词。</translation>
    </message>
    <message>
        <source>No picture of &quot;%1&quot; in the library.</source>
        <translation>图片库中没有“%1”的图片。</translation>
    </message>
    <message>
        <source>1 picture: Enter or a drag makes it the level&apos;s picture.</source>
        <translation>1 张图片：按回车键或拖动即可设为关卡图片。</translation>
    </message>
    <message>
        <source>%1 pictures: Enter or a drag makes one the level&apos;s picture.</source>
        <translation>%1 张图片：按回车键或拖动即可把其中一张设为关卡图片。</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A library picture&apos;s tip: %1 is its word, %2 its theme.</extracomment>
        <translation>%1（%2）</translation>
    </message>
</context>
<context>
    <name>editor::Document</name>
    <message>
        <source>Open a game folder first.</source>
        <translation>请先打开游戏文件夹。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be opened.</source>
        <translation>无法打开文件夹 %1。</translation>
    </message>
</context>
</TS>
