<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>このゲームについて</translation>
    </message>
    <message>
        <source>Quillory</source>
        <extracomment>The game&apos;s name</extracomment>
        <translation>Quillory</translation>
    </message>
    <message>
        <source>version 1.1</source>
        <translation>Ver. 1.1</translation>
    </message>
    <message>
        <source>Made by </source>
        <extracomment>Followed by the maker&apos;s name</extracomment>
        <translation>作者: </translation>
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
        <translation>GNU GPL バージョン3以降のフリーソフトウェアです。
絵: Noto Color Emoji フォント (OFL-1.1) の Noto Emoji アート (Apache-2.0)。
音声: eSpeak NG。</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web page</source>
        <extracomment>What clicking the maker&apos;s name does</extracomment>
        <translation>作者のウェブページを開きます</translation>
    </message>
</context>
<context>
    <name>Asker</name>
    <message>
        <source>Pictures (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the list of file name patterns.</extracomment>
        <translation>画像 (%1)</translation>
    </message>
    <message>
        <source>Open pictures</source>
        <translation>画像を開く</translation>
    </message>
    <message>
        <source>Recordings (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the list of file name patterns.</extracomment>
        <translation>録音 (%1)</translation>
    </message>
    <message>
        <source>Add recording</source>
        <translation>録音を追加</translation>
    </message>
    <message>
        <source>Spreadsheet exports (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the list of file name patterns.</extracomment>
        <translation>スプレッドシートのエクスポート (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the pattern that every file matches.</extracomment>
        <translation>すべてのファイル (%1)</translation>
    </message>
    <message>
        <source>Import levels</source>
        <translation>レベルをインポート</translation>
    </message>
</context>
<context>
    <name>CellGrid</name>
    <message>
        <source>Pictures of the level</source>
        <translation>レベルの絵</translation>
    </message>
</context>
<context>
    <name>ChoicePage</name>
    <message>
        <source>&amp;Word:</source>
        <translation>単語(&amp;W):</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>単語</translation>
    </message>
    <message>
        <source>the word under the picture</source>
        <translation>絵の下に出る単語</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>聞いてみる</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>聞いてみる(&amp;H)</translation>
    </message>
    <message>
        <source>The child reads the four words under the picture and chooses the one that names it; the game says the word after the answer.</source>
        <translation>子どもは絵の下の 4 つの単語を読み、絵に合う単語を選びます。答えたあとにゲームがその単語を読み上げます。</translation>
    </message>
    <message>
        <source>The four words; mark the right one</source>
        <translation>4 つの単語 (正解に印を付けます)</translation>
    </message>
    <message>
        <source>Word 1 is the right one</source>
        <translation>単語 1 が正解</translation>
    </message>
    <message>
        <source>&amp;1</source>
        <translation>&amp;1</translation>
    </message>
    <message>
        <source>Word 1</source>
        <translation>単語 1</translation>
    </message>
    <message>
        <source>Word 2 is the right one</source>
        <translation>単語 2 が正解</translation>
    </message>
    <message>
        <source>&amp;2</source>
        <translation>&amp;2</translation>
    </message>
    <message>
        <source>Word 2</source>
        <translation>単語 2</translation>
    </message>
    <message>
        <source>Word 3 is the right one</source>
        <translation>単語 3 が正解</translation>
    </message>
    <message>
        <source>&amp;3</source>
        <translation>&amp;3</translation>
    </message>
    <message>
        <source>Word 3</source>
        <translation>単語 3</translation>
    </message>
    <message>
        <source>Word 4 is the right one</source>
        <translation>単語 4 が正解</translation>
    </message>
    <message>
        <source>&amp;4</source>
        <translation>&amp;4</translation>
    </message>
    <message>
        <source>Word 4</source>
        <translation>単語 4</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>レベルを保存(&amp;S)</translation>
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
        <translation>英単語ゲーム</translation>
    </message>
    <message>
        <source>Practise English words and sentences with pictures and speech</source>
        <translation>絵と音声で英語の単語と文を練習します</translation>
    </message>
    <message>
        <source>English;words;vocabulary;sentences;learning;children;</source>
        <extracomment>Words a menu search finds the game by, each followed by &quot;;&quot;; translate them and keep the &quot;;&quot;</extracomment>
        <translation>英語;単語;語彙;文;学習;子ども;こども;</translation>
    </message>
    <message>
        <source>Quillory Level Editor</source>
        <translation>Quillory レベルエディター</translation>
    </message>
    <message>
        <source>Level Editor</source>
        <translation>レベルエディター</translation>
    </message>
    <message>
        <source>Make and change Quillory&apos;s picture and sentence levels for a child</source>
        <translation>子ども向けの Quillory の絵と文のレベルを作成・編集します</translation>
    </message>
    <message>
        <source>English;words;levels;teacher;parents;import;spreadsheet;</source>
        <extracomment>Words a menu search finds the editor by, each followed by &quot;;&quot;; translate them and keep the &quot;;&quot;</extracomment>
        <translation>英語;単語;レベル;先生;保護者;インポート;スプレッドシート;</translation>
    </message>
</context>
<context>
    <name>EditorMain</name>
    <message>
        <source>Quillory Level Editor</source>
        <translation>Quillory レベルエディター</translation>
    </message>
    <message>
        <source>Makes and changes the levels of a Quillory game data folder.</source>
        <translation>Quillory のゲームデータフォルダーのレベルを作成・編集します。</translation>
    </message>
    <message>
        <source>The game data folder (default: the one the game&apos;s launcher uses).</source>
        <translation>ゲームデータフォルダー (既定: ゲームのランチャーが使うフォルダー)。</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>レベル(&amp;L)</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Filter by word</source>
        <translation>単語で絞り込む</translation>
    </message>
    <message>
        <source>Filter by word (Ctrl+F)</source>
        <translation>単語で絞り込む (Ctrl+F)</translation>
    </message>
    <message>
        <source>Filter by problem</source>
        <translation>問題で絞り込む</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>すべてのレベル</translation>
    </message>
    <message>
        <source>With problems</source>
        <translation>問題あり</translation>
    </message>
    <message>
        <source>Without problems</source>
        <translation>問題なし</translation>
    </message>
    <message>
        <source>Close the note</source>
        <translation>メモを閉じる</translation>
    </message>
    <message>
        <source>How the game shows it</source>
        <translation>ゲームでの表示</translation>
    </message>
    <message>
        <source>&amp;Open game folder…</source>
        <translation>ゲームフォルダーを開く(&amp;O)…</translation>
    </message>
    <message>
        <source>&amp;Import levels…</source>
        <translation>レベルをインポート(&amp;I)…</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>レベルを保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>New &amp;picture level</source>
        <translation>新しい絵のレベル(&amp;P)</translation>
    </message>
    <message>
        <source>New &amp;sentence level</source>
        <translation>新しい文のレベル(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>複製(&amp;D)</translation>
    </message>
    <message>
        <source>De&amp;lete…</source>
        <translation>削除(&amp;L)…</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>上へ移動(&amp;U)</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>下へ移動(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>%1 is the step that Undo takes back, such as &quot;Save level 4&quot;.</extracomment>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>%1 is the step that Redo does again, such as &quot;Save level 4&quot;.</extracomment>
        <translation>やり直す(&amp;R)</translation>
    </message>
    <message>
        <source>Open a game folder</source>
        <translation>ゲームフォルダーを開く</translation>
    </message>
    <message>
        <source>Quillory Level Editor - %1</source>
        <extracomment>%1 is the game folder that is open.</extracomment>
        <translation>Quillory レベルエディター - %1</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>絵</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>文</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>In GameData/Levels, %1.</source>
        <translation>GameData/Levels 内、%1。</translation>
    </message>
    <message>
        <source>This folder had no levels yet, so it now has the starter levels.</source>
        <translation>このフォルダーにはまだレベルがなかったので、はじめのレベルを入れました。</translation>
    </message>
    <message>
        <source>Level %1 has changes that are not saved.</source>
        <translation>レベル %1 に保存されていない変更があります。</translation>
    </message>
    <message>
        <source>The new level is not saved.</source>
        <translation>新しいレベルは保存されていません。</translation>
    </message>
    <message>
        <source>Leave them, and lose them?</source>
        <translation>変更を破棄して移動しますか？</translation>
    </message>
    <message>
        <source>Leave without saving</source>
        <translation>保存せずに移動</translation>
    </message>
    <message>
        <source>Level %1 cannot be edited here: %2</source>
        <extracomment>%2 says why, in whole sentences.</extracomment>
        <translation>レベル %1 はここでは編集できません: %2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>レベル %1</translation>
    </message>
    <message>
        <source>&amp;Save as level %1</source>
        <translation>レベル %1 として保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Save level %1</source>
        <translation>レベル %1 を保存(&amp;S)</translation>
    </message>
    <message>
        <source>Level %1 is saved. A game that is running shows it after a press on its reload icon.</source>
        <translation>レベル %1 を保存しました。実行中のゲームでは、再読み込みアイコンを押すと表示されます。</translation>
    </message>
    <message>
        <source>The game would refuse this level, so it was not saved:
%1</source>
        <extracomment>%1 lists the problems, one a line.</extracomment>
        <translation>このレベルはゲームで使えないため、保存しませんでした:
%1</translation>
    </message>
    <message>
        <source>The level was not saved: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>レベルを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Level %1 is a copy of level %2.</source>
        <translation>レベル %1 はレベル %2 のコピーです。</translation>
    </message>
    <message>
        <source>The levels after it move down one place. Undo brings it back.</source>
        <translation>後ろのレベルが1つずつ前に詰まります。「元に戻す」で復元できます。</translation>
    </message>
    <message>
        <source>Delete level %1</source>
        <extracomment>The button that deletes the level.</extracomment>
        <translation>レベル %1 を削除</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>画像ライブラリがインストールされていません。</translation>
    </message>
    <message>
        <source>%1 was not added as the recording: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why, as a clause.</extracomment>
        <translation>%1 を録音として追加できませんでした: %2。</translation>
    </message>
    <message>
        <source>The recording cannot be played: %1.</source>
        <extracomment>%1 says why, as a clause.</extracomment>
        <translation>録音を再生できません: %1。</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A toolbar button&apos;s tip: %1 is what the button does, %2 its key.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>%1 を元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>%1 をやり直す(&amp;R)</translation>
    </message>
    <message>
        <source>New picture level, to be level %1</source>
        <translation>新しい絵のレベル (レベル %1 になります)</translation>
    </message>
    <message>
        <source>New sentence level, to be level %1</source>
        <translation>新しい文のレベル (レベル %1 になります)</translation>
    </message>
    <message>
        <source>Level %1, a picture level</source>
        <translation>レベル %1、絵のレベル</translation>
    </message>
    <message>
        <source>Level %1, a sentence level</source>
        <translation>レベル %1、文のレベル</translation>
    </message>
    <message>
        <source>Delete level %1?</source>
        <extracomment>%2 is the level&apos;s word or sentence.</extracomment>
        <translation>レベル %1 を削除しますか？</translation>
    </message>
    <message>
        <source>Delete level %1 (%2)?</source>
        <translation>レベル %1 (%2) を削除しますか？</translation>
    </message>
    <message>
        <source>Level %1 is deleted.</source>
        <extracomment>%2 is the level&apos;s word or sentence.</extracomment>
        <translation>レベル %1 を削除しました。</translation>
    </message>
    <message>
        <source>Level %1 (%2) is deleted.</source>
        <translation>レベル %1 (%2) を削除しました。</translation>
    </message>
    <message>
        <source>1 level imported from level %1 on. A game that is running shows them after a press on its reload icon.</source>
        <translation>レベル %1 以降に 1 個のレベルをインポートしました。実行中のゲームでは、再読み込みアイコンを押すと表示されます。</translation>
    </message>
    <message>
        <source>%1 levels imported from level %2 on. A game that is running shows them after a press on its reload icon.</source>
        <translation>レベル %2 以降に %1 個のレベルをインポートしました。実行中のゲームでは、再読み込みアイコンを押すと表示されます。</translation>
    </message>
    <message>
        <source>New spelli&amp;ng level</source>
        <translation>新しいつづりのレベル(&amp;N)</translation>
    </message>
    <message>
        <source>New word &amp;order level</source>
        <translation>新しい語順のレベル(&amp;O)</translation>
    </message>
    <message>
        <source>New &amp;reading level</source>
        <translation>新しい単語選びのレベル(&amp;R)</translation>
    </message>
    <message>
        <source>Other kinds</source>
        <extracomment>The toolbar button whose menu makes a spelling, word order or reading level.</extracomment>
        <translation>ほかの種類</translation>
    </message>
    <message>
        <source>New level of another kind</source>
        <translation>ほかの種類の新しいレベル</translation>
    </message>
    <message>
        <source>Spelling</source>
        <extracomment>A level&apos;s type in the list: the child builds a word from its letters.</extracomment>
        <translation>つづり</translation>
    </message>
    <message>
        <source>Word order</source>
        <extracomment>A level&apos;s type in the list: the child puts a sentence&apos;s words in order.</extracomment>
        <translation>語順</translation>
    </message>
    <message>
        <source>Reading</source>
        <extracomment>A level&apos;s type in the list: the child reads four words and chooses the one the picture shows.</extracomment>
        <translation>単語選び</translation>
    </message>
    <message>
        <source>New spelling level, to be level %1</source>
        <translation>新しいつづりのレベル (レベル %1 になります)</translation>
    </message>
    <message>
        <source>New word order level, to be level %1</source>
        <translation>新しい語順のレベル (レベル %1 になります)</translation>
    </message>
    <message>
        <source>New reading level, to be level %1</source>
        <translation>新しい単語選びのレベル (レベル %1 になります)</translation>
    </message>
    <message>
        <source>Level %1, a spelling level</source>
        <translation>レベル %1、つづりのレベル</translation>
    </message>
    <message>
        <source>Level %1, a word order level</source>
        <translation>レベル %1、語順のレベル</translation>
    </message>
    <message>
        <source>Level %1, a reading level</source>
        <translation>レベル %1、単語選びのレベル</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the text as written.</extracomment>
        <translation>「%1」は有効な整数値ではありません</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>無効なファイル名です</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>開いているファイルが多すぎます</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>ファイルへのアクセスが拒否されました</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>ファイルの終わりを越えて読み込もうとしました</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>無効な数値入力です</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s error number.</extracomment>
        <translation>入出力エラー %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the picture&apos;s path, %2 the system&apos;s reason (a sentence).</extracomment>
        <translation>ファイル「%1」を開けません。%2</translation>
    </message>
    <message>
        <source>%1, ProgID: &quot;%2&quot;</source>
        <extracomment>%1 is the speech engine&apos;s reason, %2 the voice&apos;s programmatic identifier.</extracomment>
        <translation>%1、ProgID: 「%2」</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>メモリが足りません</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
</context>
<context>
    <name>GameController</name>
    <message>
        <source>Level %1</source>
        <translation>レベル %1</translation>
    </message>
    <message>
        <source>Great Job!</source>
        <translation>よくできました！</translation>
    </message>
    <message>
        <source>There is no next level. Returning home...</source>
        <translation>つぎのレベルはないよ。ホームにもどるね…</translation>
    </message>
    <message>
        <source>Sorry, but thats not right.</source>
        <translation>ざんねん、ちがうよ。</translation>
    </message>
    <message>
        <source>Sorry, you dont have enugh tokens.</source>
        <translation>ごめんね、コインがたりないよ。</translation>
    </message>
    <message>
        <source>Hello!</source>
        <translation>こんにちは！</translation>
    </message>
    <message>
        <source>The voice for %1 is not installed, so the game speaks English only. Installing eSpeak NG&apos;s voices (the espeak-ng-data package) brings it.</source>
        <translation>%1 の音声がインストールされていないため、ゲームは英語だけで話します。eSpeak NG の音声 (espeak-ng-data パッケージ) をインストールすると使えるようになります。</translation>
    </message>
</context>
<context>
    <name>GameFolder</name>
    <message>
        <source>The folder %1 cannot be read: %2.</source>
        <translation>フォルダー %1 を読み込めません: %2。</translation>
    </message>
    <message>
        <source>Cannot move a folder to %1: %2.</source>
        <translation>フォルダーを %1 に移動できません: %2。</translation>
    </message>
    <message>
        <source>Cannot put the new folder in place of %1: %2.</source>
        <translation>新しいフォルダーを %1 と置き換えられません: %2。</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2.</source>
        <translation>%1 を %2 にコピーできません。</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>%1 を読み込めません: %2。</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2.</source>
        <translation>フォルダー %1 を作成できません: %2。</translation>
    </message>
    <message>
        <source>Cannot copy the link %1: %2.</source>
        <translation>リンク %1 をコピーできません: %2。</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was a file, not a level folder</source>
        <translation>GameData/Levels/%1 はレベルのフォルダーではなくファイルでした</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was the link %1 -&gt; %2, which leads back to itself</source>
        <translation>GameData/Levels/%1 はリンク %1 -&gt; %2 で、自分自身を指していました</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was the link %1 -&gt; %2, which leads nowhere (%3)</source>
        <extracomment>%3 is what the system says about the link&apos;s target.</extracomment>
        <translation>GameData/Levels/%1 はリンク %1 -&gt; %2 で、リンク先がありませんでした (%3)</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was the link %1 -&gt; %2, which leads to no folder</source>
        <translation>GameData/Levels/%1 はリンク %1 -&gt; %2 で、リンク先がフォルダーではありませんでした</translation>
    </message>
    <message>
        <source>%1; level %2 takes its place, and Undo brings it back.</source>
        <extracomment>%1 says what the name was (&quot;GameData/Levels/3 was a file, not a level folder&quot;).</extracomment>
        <translation>%1。レベル %2 がその場所に入ります。「元に戻す」で復元できます。</translation>
    </message>
    <message>
        <source>The answers cannot follow their levels: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>答えをレベルに合わせて移動できません: %1</translation>
    </message>
    <message>
        <source>The recording %1 is not a WAV, FLAC, Ogg or MP3 file.</source>
        <translation>録音 %1 は WAV、FLAC、Ogg、MP3 のいずれのファイルでもありません。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written: %2.</source>
        <translation>フォルダー %1 に書き込めません: %2。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written: its hidden work folder keeps disappearing.</source>
        <translation>フォルダー %1 に書き込めません: 隠し作業フォルダーが何度も消えてしまいます。</translation>
    </message>
    <message>
        <source>Cannot make a folder in %1: %2.</source>
        <translation>%1 にフォルダーを作成できません: %2。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: %2.</source>
        <translation>フォルダー %1 を作成できません: %2。</translation>
    </message>
    <message>
        <source>There is no level %1.</source>
        <translation>レベル %1 はありません。</translation>
    </message>
    <message>
        <source>Level %1 would leave a gap after level %2 that players cannot cross; the next level is %3.</source>
        <translation>レベル %1 にすると、レベル %2 のあとにプレイヤーが先に進めない空きができます。次のレベルは %3 です。</translation>
    </message>
    <message>
        <source>Level %1 exists already; say that it may be replaced, or choose another number.</source>
        <translation>レベル %1 はすでにあります。置き換えを許可するか、別の番号を選んでください。</translation>
    </message>
    <message>
        <source>Level %1 cannot be saved: %2</source>
        <extracomment>%2 says why, in whole sentences.</extracomment>
        <translation>レベル %1 を保存できません: %2</translation>
    </message>
    <message>
        <source>Save level %1</source>
        <extracomment>An undo step: Edit &gt; Undo Save level 4.</extracomment>
        <translation>レベル %1 の保存</translation>
    </message>
    <message>
        <source>New level %1</source>
        <extracomment>An undo step: Edit &gt; Undo New level 4.</extracomment>
        <translation>新しいレベル %1</translation>
    </message>
    <message>
        <source>New levels can go from level 1 to level %1, not at %2.</source>
        <translation>新しいレベルはレベル 1 からレベル %1 までに置けます。%2 には置けません。</translation>
    </message>
    <message>
        <source>There are no levels to add.</source>
        <translation>追加するレベルがありません。</translation>
    </message>
    <message>
        <source>So many levels would pass the largest level number.</source>
        <translation>この数のレベルを追加すると、レベル番号の上限を超えます。</translation>
    </message>
    <message>
        <source>The level cannot be saved: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>レベルを保存できません: %1</translation>
    </message>
    <message>
        <source>New level %1 cannot be saved: %2</source>
        <extracomment>%1 is the level&apos;s place among those being added; %2 says why.</extracomment>
        <translation>新しいレベル %1 を保存できません: %2</translation>
    </message>
    <message>
        <source>Add %1 levels</source>
        <extracomment>An undo step; never fewer than two levels.</extracomment>
        <translation>%1 個のレベルの追加</translation>
    </message>
    <message>
        <source>The copy can go from level 1 to level %1.</source>
        <translation>コピーはレベル 1 からレベル %1 までに置けます。</translation>
    </message>
    <message>
        <source>Duplicate level %1 as level %2</source>
        <extracomment>An undo step.</extracomment>
        <translation>レベル %1 をレベル %2 として複製</translation>
    </message>
    <message>
        <source>Delete level %1</source>
        <extracomment>An undo step.</extracomment>
        <translation>レベル %1 の削除</translation>
    </message>
    <message>
        <source>Delete level %1 (%2)</source>
        <extracomment>An undo step; %2 is the level&apos;s word or sentence.</extracomment>
        <translation>レベル %1 (%2) の削除</translation>
    </message>
    <message>
        <source>Move level %1 to %2</source>
        <extracomment>An undo step.</extracomment>
        <translation>レベル %1 を %2 へ移動</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>%1 に書き込めません: %2。</translation>
    </message>
    <message>
        <source>The picture %1 cannot be stored: %2.</source>
        <extracomment>%1 is a picture file, %2 why it cannot be stored.</extracomment>
        <translation>画像 %1 を保存できません: %2。</translation>
    </message>
</context>
<context>
    <name>Glosses</name>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is a line number of a level&apos;s glosses file; %2 says what is wrong with it.</extracomment>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>UTF-8 のテキストではありません</translation>
    </message>
    <message>
        <source>it is not a language, a tab and the meaning</source>
        <translation>「言語、タブ、意味」の形になっていません</translation>
    </message>
    <message>
        <source>the language is not a language code</source>
        <translation>言語が言語コードで書かれていません</translation>
    </message>
    <message>
        <source>the meaning is empty</source>
        <translation>意味が空です</translation>
    </message>
    <message>
        <source>the meaning is longer than 60 characters</source>
        <translation>意味が 60 文字を超えています</translation>
    </message>
    <message>
        <source>the meaning holds control characters</source>
        <translation>意味に制御文字が含まれています</translation>
    </message>
    <message>
        <source>the language has a meaning already</source>
        <translation>この言語の意味はすでにあります</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>開けません</translation>
    </message>
    <message>
        <source>it is larger than 64 KB</source>
        <translation>64 KB を超えています</translation>
    </message>
</context>
<context>
    <name>Greetings</name>
    <message>
        <source>Hello Again!</source>
        <translation>またあえたね！</translation>
    </message>
    <message>
        <source>Welcome Back!</source>
        <translation>おかえり！</translation>
    </message>
    <message>
        <source>Welcome Back, Pal!</source>
        <translation>おかえり、ともだち！</translation>
    </message>
    <message>
        <source>Greetings!</source>
        <translation>やあ！</translation>
    </message>
    <message>
        <source>Hi there!</source>
        <translation>こんにちは！</translation>
    </message>
</context>
<context>
    <name>GrownUpsDialog</name>
    <message>
        <source>Grown-ups</source>
        <translation>おとなの方へ</translation>
    </message>
    <message>
        <source>For grown-ups: hold this button for three seconds.</source>
        <translation>おとなの方へ: このボタンを3秒間長押ししてください。</translation>
    </message>
    <message>
        <source>Hold for three seconds</source>
        <translation>3秒間長押ししてください</translation>
    </message>
    <message>
        <source>Hold it down with the mouse, Space or Enter for three seconds to open the grown-ups&apos; page</source>
        <translation>マウス、スペースキー、Enter キーのいずれかで3秒間押し続けると、おとなの方のページが開きます</translation>
    </message>
    <message>
        <source>Hold this button</source>
        <translation>このボタンを長押ししてください</translation>
    </message>
    <message>
        <source>Sections</source>
        <extracomment>The name of the tabs (Players, Progress) for a screen reader</extracomment>
        <translation>セクション</translation>
    </message>
    <message>
        <source>Players</source>
        <extracomment>Tab title: the list of players
----------
The name of the list of players for a screen reader</extracomment>
        <translation>プレイヤー</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>絵:</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The group of pictures a player can be shown with</extracomment>
        <translation>絵</translation>
    </message>
    <message>
        <source>Cat</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>ネコ</translation>
    </message>
    <message>
        <source>Forest</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>森</translation>
    </message>
    <message>
        <source>Castle</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>お城</translation>
    </message>
    <message>
        <source>Meadow</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>草原</translation>
    </message>
    <message>
        <source>Book</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>本</translation>
    </message>
    <message>
        <source>Coins</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>コイン</translation>
    </message>
    <message>
        <source>Add player</source>
        <translation>プレイヤーを追加</translation>
    </message>
    <message>
        <source>Save name and picture</source>
        <translation>名前と絵を保存</translation>
    </message>
    <message>
        <source>Remove player</source>
        <translation>プレイヤーを削除</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <extracomment>Button: remove the player after all</extracomment>
        <translation>はい、削除します</translation>
    </message>
    <message>
        <source>Keep</source>
        <extracomment>Button: keep the player (do not remove them)</extracomment>
        <translation>残す</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Tab title: what each player has learnt</extracomment>
        <translation>学習の記録</translation>
    </message>
    <message>
        <source>Each player&apos;s answers will show here.</source>
        <translation>ここに各プレイヤーの答えが表示されます。</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button: closes the grown-ups&apos; page</extracomment>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Language:</source>
        <extracomment>Above the list of languages a player&apos;s screens can be in</extracomment>
        <translation>言語:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>The language of the game&apos;s screens while this player plays</source>
        <translation>このプレイヤーが遊ぶときのゲーム画面の言語</translation>
    </message>
    <message>
        <source>The list of players could not be read, so players cannot be changed now.</source>
        <translation>プレイヤーの一覧を読み込めなかったため、今はプレイヤーを変更できません。</translation>
    </message>
    <message>
        <source>Use the computer&apos;s language</source>
        <translation>コンピューターの言語を使う</translation>
    </message>
    <message>
        <source>%1 plays in the computer&apos;s language.</source>
        <translation>%1 さんはコンピューターの言語で遊びます。</translation>
    </message>
    <message>
        <source>%1 plays in %2.</source>
        <extracomment>%1 is a player&apos;s name, %2 a language&apos;s name in itself (&quot;Deutsch&quot;)</extracomment>
        <translation>%1 さんは %2 で遊びます。</translation>
    </message>
    <message>
        <source>There can be at most %1 players.</source>
        <extracomment>%1 is the most players there can be (more than one)</extracomment>
        <translation>プレイヤーは最大 %1 人までです。</translation>
    </message>
    <message>
        <source>Please type the new player&apos;s name first.</source>
        <translation>先に新しいプレイヤーの名前を入力してください。</translation>
    </message>
    <message>
        <source>Added %1.</source>
        <extracomment>%1 is the new player&apos;s name</extracomment>
        <translation>%1 さんを追加しました。</translation>
    </message>
    <message>
        <source>A name cannot be empty. The player keeps their name.</source>
        <translation>名前を空にはできません。名前は変更されません。</translation>
    </message>
    <message>
        <source>Saved.</source>
        <extracomment>The player&apos;s new name and picture were saved</extracomment>
        <translation>保存しました。</translation>
    </message>
    <message>
        <source>The last player cannot be removed.</source>
        <translation>最後のプレイヤーは削除できません。</translation>
    </message>
    <message>
        <source>Remove %1? Their tokens and purchases stay on this computer.</source>
        <extracomment>%1 is the player&apos;s name</extracomment>
        <translation>%1 さんを削除しますか？ コインと購入したものはこのコンピューターに残ります。</translation>
    </message>
    <message>
        <source>Remove %1? Their tokens and purchases will be deleted.</source>
        <extracomment>%1 is the player&apos;s name</extracomment>
        <translation>%1 さんを削除しますか？ コインと購入したものも削除されます。</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <extracomment>%1 is the removed player&apos;s name</extracomment>
        <translation>%1 さんを削除しました。</translation>
    </message>
    <message>
        <source>The game speaks:</source>
        <extracomment>Above the list of languages the game speaks to a player in</extracomment>
        <translation>ゲームが話す言語:</translation>
    </message>
    <message>
        <source>The game speaks</source>
        <translation>ゲームが話す言語</translation>
    </message>
    <message>
        <source>In which language the game says its instructions and praise to this player. The English words being learnt are always said in English.</source>
        <translation>ゲームがこのプレイヤーに指示やほめ言葉を話すときの言語です。学習する英語の単語は、いつも英語で読み上げます。</translation>
    </message>
    <message>
        <source>English only</source>
        <translation>英語だけ</translation>
    </message>
    <message>
        <source>My language, then English</source>
        <translation>自分の言語、次に英語</translation>
    </message>
    <message>
        <source>English, then my language</source>
        <translation>英語、次に自分の言語</translation>
    </message>
    <message>
        <source>My language only</source>
        <translation>自分の言語だけ</translation>
    </message>
    <message>
        <source>The game speaks to %1: %2.</source>
        <extracomment>%1 is a player&apos;s name, %2 one of the choices of &quot;The game speaks:&quot;</extracomment>
        <translation>%1 さんにゲームが話す言語: %2。</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>There is no picture library to fill the other cells from.</source>
        <translation>残りのセルを埋めるための画像ライブラリがありません。</translation>
    </message>
    <message>
        <source>The picture library has no picture of &quot;%1&quot;; give a picture file in the picture column.</source>
        <extracomment>&quot;picture column&quot;: the column the table&apos;s header row names &quot;picture&quot;.</extracomment>
        <translation>画像ライブラリに「%1」の画像がありません。picture 列に画像ファイルを指定してください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a picture file beside the table nor a word of the picture library.</source>
        <translation>「%1」は表と同じ場所にある画像ファイルでも、画像ライブラリの単語でもありません。</translation>
    </message>
    <message numerus="yes">
        <source>It has %n other words; a sentence level needs %1.</source>
        <extracomment>A row of the table; %1 is how many other words a sentence level needs.</extracomment>
        <translation>
            <numerusform>ほかの単語が %n 個あります。文のレベルには %1 個必要です。</numerusform>
        </translation>
    </message>
    <message>
        <source>The header row names a column &quot;%1&quot; that the import does not know; the columns are: %2.</source>
        <extracomment>%2 lists the columns&apos; names as a table must write them.</extracomment>
        <translation>見出し行に、インポートが認識できない列「%1」があります。使える列: %2。</translation>
    </message>
    <message>
        <source>The header row names the column &quot;%1&quot; twice.</source>
        <translation>見出し行に列「%1」が2回あります。</translation>
    </message>
    <message>
        <source>The header row names neither a &quot;word&quot; nor a &quot;sentence&quot; column; the columns are: %1.</source>
        <extracomment>&quot;word&quot; and &quot;sentence&quot; are names a table must write as they are; %1 lists the columns&apos; names.</extracomment>
        <translation>見出し行に「word」列も「sentence」列もありません。使える列: %1。</translation>
    </message>
    <message>
        <source>It has both a word and a sentence; put each level in a row of its own.</source>
        <translation>単語と文の両方があります。レベルごとに別の行にしてください。</translation>
    </message>
    <message>
        <source>It has neither a word nor a sentence.</source>
        <translation>単語も文もありません。</translation>
    </message>
    <message>
        <source>It has a value in a column the header row does not name.</source>
        <translation>見出し行にない列に値があります。</translation>
    </message>
    <message>
        <source>line %1</source>
        <extracomment>Where a row to import comes from: its line in the table.</extracomment>
        <translation>%1 行目</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read.</source>
        <translation>フォルダー「%1」を読み込めません。</translation>
    </message>
    <message>
        <source>The folder holds no PNG, JPEG, WebP or SVG pictures.</source>
        <translation>フォルダーに PNG、JPEG、WebP、SVG の画像がありません。</translation>
    </message>
    <message numerus="yes">
        <source>It has %n other words; a choice level needs %1.</source>
        <extracomment>A row of the table; %1 is how many other words a choice level needs.</extracomment>
        <translation>
            <numerusform>ほかの単語が %n 個あります。単語選びのレベルには %1 個必要です。</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no picture library to choose the other words from.</source>
        <translation>ほかの単語を選ぶための画像ライブラリがありません。</translation>
    </message>
    <message>
        <source>A &quot;kind&quot; column may say what each row is: %1.</source>
        <translation>「kind」列で各行の種類を指定できます: %1。</translation>
    </message>
    <message>
        <source>Its kind &quot;%1&quot; is none the import knows; the kinds are: %2.</source>
        <extracomment>%1 is the row&apos;s kind as the table writes it; %2 lists the kinds&apos; names, which a table must write as they are.</extracomment>
        <translation>種類「%1」はインポートが認識できません。使える種類: %2。</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import levels</source>
        <translation>レベルをインポート</translation>
    </message>
    <message>
        <source>A table exported from a spreadsheet (CSV or tab-separated) with a header row: word, picture, theme for picture levels; sentence, other words for sentence levels. Or a folder of pictures: apple.png becomes a level for &quot;apple&quot;.</source>
        <translation>スプレッドシートからエクスポートした表 (CSV またはタブ区切り) で、見出し行があるもの: 絵のレベルは word、picture、theme、文のレベルは sentence、other words。または画像のフォルダー: apple.png は「apple」のレベルになります。</translation>
    </message>
    <message>
        <source>Choose a table</source>
        <translation>表を選ぶ</translation>
    </message>
    <message>
        <source>Choose a &amp;table…</source>
        <translation>表を選ぶ(&amp;T)…</translation>
    </message>
    <message>
        <source>Choose a folder of pictures</source>
        <translation>画像のフォルダーを選ぶ</translation>
    </message>
    <message>
        <source>Choose a &amp;folder of pictures…</source>
        <translation>画像のフォルダーを選ぶ(&amp;F)…</translation>
    </message>
    <message>
        <source>Rows to import</source>
        <translation>インポートする行</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>Where the new levels go</source>
        <translation>新しいレベルの位置</translation>
    </message>
    <message>
        <source>From level &amp;number</source>
        <translation>レベル番号から(&amp;N)</translation>
    </message>
    <message>
        <source>First level number</source>
        <translation>最初のレベル番号</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>インポート(&amp;I)</translation>
    </message>
    <message>
        <source>A folder of pictures</source>
        <translation>画像のフォルダー</translation>
    </message>
    <message>
        <source>&amp;After the last level (from level %1)</source>
        <translation>最後のレベルのあと (レベル %1 から)(&amp;A)</translation>
    </message>
    <message>
        <source>None: will be imported</source>
        <translation>なし: インポートされます</translation>
    </message>
    <message>
        <source>The file cannot be imported: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>ファイルをインポートできません: %1</translation>
    </message>
    <message>
        <source>1 row with problems will be left out.</source>
        <translation>問題のある 1 行は除外されます。</translation>
    </message>
    <message>
        <source>%1 rows with problems will be left out.</source>
        <translation>問題のある %1 行は除外されます。</translation>
    </message>
    <message>
        <source>1 level will be imported.</source>
        <translation>1 個のレベルがインポートされます。</translation>
    </message>
    <message>
        <source>%1 levels will be imported.</source>
        <translation>%1 個のレベルがインポートされます。</translation>
    </message>
    <message>
        <source>&amp;Import 1 level</source>
        <translation>1 個のレベルをインポート(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Import %1 levels</source>
        <translation>%1 個のレベルをインポート(&amp;I)</translation>
    </message>
</context>
<context>
    <name>IncomingPicture</name>
    <message>
        <source>&quot;%1&quot; is a folder, not a picture.</source>
        <translation>「%1」は画像ではなくフォルダーです。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: %2.</source>
        <extracomment>%2 is what the system says.</extracomment>
        <translation>「%1」を開けません: %2。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture file.</source>
        <translation>「%1」は画像ファイルではありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 MB; no picture in a level needs so much.</source>
        <translation>「%1」は %2 MB を超えています。レベルの画像にそんなに大きなサイズは必要ありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PNG, JPEG, WebP or SVG picture, whatever its name says.</source>
        <translation>「%1」は、名前にかかわらず PNG、JPEG、WebP、SVG の画像ではありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PNG, JPEG, WebP or SVG picture, whatever its name says (it holds a %2 picture).</source>
        <extracomment>%2 is the picture format the file holds, such as GIF or BMP.</extracomment>
        <translation>「%1」は、名前にかかわらず PNG、JPEG、WebP、SVG の画像ではありません (%2 の画像です)。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large (%2 x %3 pixels); the game takes pictures up to %4 pixels a side.</source>
        <translation>「%1」は大きすぎます (%2 x %3 ピクセル)。ゲームで使える画像は一辺 %4 ピクセルまでです。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: there is not enough memory.</source>
        <translation>「%1」を読み込めません: メモリが足りません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture: %2.</source>
        <extracomment>%2 is what the picture reader says.</extracomment>
        <translation>「%1」を画像として読み込めません: %2。</translation>
    </message>
    <message>
        <source>The picture cannot be stored in %1: %2.</source>
        <extracomment>%1 is a folder, %2 what the system says.</extracomment>
        <translation>画像を %1 に保存できません: %2。</translation>
    </message>
</context>
<context>
    <name>LevelCheck</name>
    <message>
        <source>unknown exercise type &quot;%1&quot;; the trailing space after it is the problem</source>
        <translation>不明な練習の種類「%1」。後ろにある空白 1 つが原因です</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; the trailing spaces after it are the problem</source>
        <translation>不明な練習の種類「%1」。後ろにある複数の空白が原因です</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; &quot;%2&quot; starts at column %3 of line 1, but the game reads the type from column %4</source>
        <extracomment>%2 is an exercise type as the level file writes it, %3 and %4 column numbers.</extracomment>
        <translation>不明な練習の種類「%1」。「%2」は 1 行目の %3 列目から始まっていますが、ゲームは %4 列目から種類を読み込みます</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; the type is case-sensitive: write &quot;%2&quot;</source>
        <translation>不明な練習の種類「%1」。種類は大文字と小文字を区別します:「%2」と書いてください</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; it must be &quot;%2&quot; or &quot;%3&quot;</source>
        <extracomment>%2 and %3 are the two exercise types as level files write them.</extracomment>
        <translation>不明な練習の種類「%1」。「%2」か「%3」にしてください</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; is not a number (line %2, read from columns %3-%4); it must be a number from 1 to %5</source>
        <translation>答え「%1」が数値ではありません (%2 行目、%3-%4 列目から読み込み)。1 から %5 までの数値にしてください</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; is not a number (line %2, read from column %3 on); it must be a number from 1 to %4</source>
        <translation>答え「%1」が数値ではありません (%2 行目、%3 列目以降から読み込み)。1 から %4 までの数値にしてください</translation>
    </message>
    <message>
        <source>the answer %1 is out of range; it must be a number from 1 to %2</source>
        <translation>答え %1 が範囲外です。1 から %2 までの数値にしてください</translation>
    </message>
    <message>
        <source>picture %1 cannot be shown: %2</source>
        <extracomment>%1 is a picture&apos;s file name, %2 the reason.</extracomment>
        <translation>画像 %1 を表示できません: %2</translation>
    </message>
    <message>
        <source>picture %1 cannot be shown: not enough memory</source>
        <translation>画像 %1 を表示できません: メモリが足りません</translation>
    </message>
    <message>
        <source>missing picture %1</source>
        <translation>画像 %1 がありません</translation>
    </message>
    <message>
        <source>missing pictures %1</source>
        <extracomment>%1 is a list of file names joined by &quot;, &quot;.</extracomment>
        <translation>画像 %1 がありません</translation>
    </message>
    <message>
        <source>recording %1 is not played, the voice speaks instead: %2</source>
        <extracomment>%1 is the recording&apos;s file name, %2 why it cannot be played.</extracomment>
        <translation>録音 %1 は再生されず、代わりに音声が読み上げます: %2</translation>
    </message>
    <message>
        <source>missing description: its folder has no datelevel.txt</source>
        <translation>説明がありません: フォルダーに datelevel.txt がありません</translation>
    </message>
    <message>
        <source>datelevel.txt mixes UTF-8 and Windows-1252 text; the game reads it all as Windows-1252, so its UTF-8 characters show garbled; save it in one encoding</source>
        <translation>datelevel.txt に UTF-8 と Windows-1252 のテキストが混在しています。ゲームはすべて Windows-1252 として読むため、UTF-8 の文字が文字化けします。どちらか 1 つのエンコーディングで保存してください</translation>
    </message>
    <message>
        <source>its description cannot be read: %1</source>
        <extracomment>%1 is the error message.</extracomment>
        <translation>説明を読み込めません: %1</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector stops at page %1 (levels %2-%3), since it goes one page further for each of the levels 11, 21, 31, ... that exists, and level %4 before it cannot be reached either</source>
        <extracomment>%1 is a page of the level selector, which holds the levels %2 to %3; %4 is the level before this one.</extracomment>
        <translation>プレイヤーはこのレベルにたどり着けません: レベル選択はページ %1 (レベル %2-%3) で止まります。レベル 11、21、31、... があるごとに 1 ページずつ進むためです。また、その前のレベル %4 にもたどり着けません</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector stops at page %1 (levels %2-%3), since it goes one page further for each of the levels 11, 21, 31, ... that exists, and there is no level %4 to lead to it with &quot;Next Level&quot;</source>
        <extracomment>%1 is a page of the level selector, which holds the levels %2 to %3; %4 is the level before this one. &quot;Next Level&quot; is the button of the game.</extracomment>
        <translation>プレイヤーはこのレベルにたどり着けません: レベル選択はページ %1 (レベル %2-%3) で止まります。レベル 11、21、31、... があるごとに 1 ページずつ進むためです。また、「つぎのレベル」でここへ進むためのレベル %4 がありません</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector shows levels 1-%1 only, and level %2 before it cannot be reached either</source>
        <extracomment>%1 is the last level the selector shows, %2 the level before this one.</extracomment>
        <translation>プレイヤーはこのレベルにたどり着けません: レベル選択に表示されるのはレベル 1-%1 だけで、その前のレベル %2 にもたどり着けません</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector shows levels 1-%1 only, and there is no level %2 to lead to it with &quot;Next Level&quot;</source>
        <extracomment>%1 is the last level the selector shows, %2 the level before this one. &quot;Next Level&quot; is the button of the game.</extracomment>
        <translation>プレイヤーはこのレベルにたどり着けません: レベル選択に表示されるのはレベル 1-%1 だけで、「つぎのレベル」でここへ進むためのレベル %2 がありません</translation>
    </message>
    <message>
        <source>%1, so there is no level there; remove the link</source>
        <extracomment>%1 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;8&apos; leads back to itself&quot;.</extracomment>
        <translation>%1。そのためそこにはレベルがありません。リンクを削除してください</translation>
    </message>
    <message>
        <source>%1, so the game does not see this level</source>
        <extracomment>%1 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;x&apos; leads nowhere (...)&quot;.</extracomment>
        <translation>%1。そのためゲームはこのレベルを認識しません</translation>
    </message>
    <message>
        <source>%1, so this level changes whenever that folder does and is left behind when the game folder is copied; put the level&apos;s own folder here</source>
        <extracomment>%1 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;/srv/8&apos; leads outside GameData/Levels&quot;.</extracomment>
        <translation>%1。そのためこのレベルはリンク先のフォルダーが変わるたびに変わり、ゲームフォルダーをコピーしても一緒にコピーされません。レベル自体のフォルダーをここに置いてください</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads back to a folder that holds it</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>リンク &apos;%1&apos; -&gt; &apos;%2&apos; は、それを含むフォルダーを指しています</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads back to itself</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>リンク &apos;%1&apos; -&gt; &apos;%2&apos; は自分自身を指しています</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads nowhere (%3)</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points, %3 the system&apos;s reason.</extracomment>
        <translation>リンク &apos;%1&apos; -&gt; &apos;%2&apos; のリンク先がありません (%3)</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads to a file, not a folder</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>リンク &apos;%1&apos; -&gt; &apos;%2&apos; はフォルダーではなくファイルを指しています</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads outside GameData/Levels</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>リンク &apos;%1&apos; -&gt; &apos;%2&apos; は GameData/Levels の外を指しています</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads to another folder in GameData/Levels</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>リンク &apos;%1&apos; -&gt; &apos;%2&apos; は GameData/Levels 内の別のフォルダーを指しています</translation>
    </message>
    <message>
        <source>folder &apos;%1&apos; is never found; levels are numbered from 1</source>
        <extracomment>%1 is a folder&apos;s name such as &quot;00&quot;.</extracomment>
        <translation>フォルダー &apos;%1&apos; は認識されません。レベルの番号は 1 から始まります</translation>
    </message>
    <message>
        <source>folder &apos;%1&apos; is never found; name it &apos;%2&apos;</source>
        <extracomment>%1 is a folder&apos;s name such as &quot;07&quot;, %2 the name it should have, such as &quot;7&quot;.</extracomment>
        <translation>フォルダー &apos;%1&apos; は認識されません。名前を &apos;%2&apos; にしてください</translation>
    </message>
    <message>
        <source>the number is too large for the game; levels go up to %1</source>
        <translation>番号が大きすぎます。レベルは %1 までです</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder, so the game does not see this level</source>
        <translation>&apos;%1&apos; はフォルダーではないため、ゲームはこのレベルを認識しません</translation>
    </message>
    <message>
        <source>the word or sentence on line 2 is missing</source>
        <translation>2 行目の単語または文がありません</translation>
    </message>
    <message>
        <source>the word to spell must have 3 to 10 letters</source>
        <translation>つづる単語は 3 から 10 文字にしてください</translation>
    </message>
    <message>
        <source>the word to spell may hold only the letters a-z</source>
        <translation>つづる単語に使えるのは a-z の文字だけです</translation>
    </message>
    <message>
        <source>the extra letters on line 3 must be at most 3 of the letters a-z</source>
        <translation>3 行目の追加の文字は、a-z の文字で 3 文字までにしてください</translation>
    </message>
    <message>
        <source>the sentence must have at least 3 words</source>
        <translation>文には 3 語以上が必要です</translation>
    </message>
    <message>
        <source>the sentence may have at most 8 words</source>
        <translation>文は 8 語までにしてください</translation>
    </message>
    <message>
        <source>the sentence&apos;s words must be separated by single spaces</source>
        <translation>文の単語は、スペース 1 つずつで区切ってください</translation>
    </message>
    <message>
        <source>the sentence&apos;s words are all alike, so they cannot be put out of order</source>
        <translation>文の単語がすべて同じなので、順番を入れ替えられません</translation>
    </message>
    <message>
        <source>the right word on line 3 must be a number from 1 to 4</source>
        <translation>3 行目の正解の単語は 1 から 4 までの数値にしてください</translation>
    </message>
    <message>
        <source>each of the four words on lines 4 to 7 must be written</source>
        <translation>4 行目から 7 行目の 4 つの単語をすべて書いてください</translation>
    </message>
    <message>
        <source>the right word must be the level&apos;s word, as line 2 writes it</source>
        <translation>正解の単語は、2 行目に書かれたとおりのレベルの単語にしてください</translation>
    </message>
    <message>
        <source>a value holds a control character, such as a tab</source>
        <translation>値にタブなどの制御文字が含まれています</translation>
    </message>
</context>
<context>
    <name>LevelDraft</name>
    <message>
        <source>The word is empty.</source>
        <translation>単語が空です。</translation>
    </message>
    <message>
        <source>The word is not UTF-8 text.</source>
        <translation>単語が UTF-8 のテキストではありません。</translation>
    </message>
    <message>
        <source>The word holds a line break; it must stay on one line.</source>
        <translation>単語に改行があります。1 行にしてください。</translation>
    </message>
    <message>
        <source>The word is %1 characters long; a level keeps at most %2.</source>
        <translation>単語が %1 文字あります。レベルに入れられるのは %2 文字までです。</translation>
    </message>
    <message>
        <source>The sentence to say is empty.</source>
        <translation>読み上げる文が空です。</translation>
    </message>
    <message>
        <source>The sentence to say is not UTF-8 text.</source>
        <translation>読み上げる文が UTF-8 のテキストではありません。</translation>
    </message>
    <message>
        <source>The sentence to say holds a line break; it must stay on one line.</source>
        <translation>読み上げる文に改行があります。1 行にしてください。</translation>
    </message>
    <message>
        <source>The sentence to say is %1 characters long; a level keeps at most %2.</source>
        <translation>読み上げる文が %1 文字あります。レベルに入れられるのは %2 文字までです。</translation>
    </message>
    <message>
        <source>The text before the blank is not UTF-8 text.</source>
        <translation>空欄の前のテキストが UTF-8 ではありません。</translation>
    </message>
    <message>
        <source>The text before the blank holds a line break; it must stay on one line.</source>
        <translation>空欄の前のテキストに改行があります。1 行にしてください。</translation>
    </message>
    <message>
        <source>The text before the blank is %1 characters long; a level keeps at most %2.</source>
        <translation>空欄の前のテキストが %1 文字あります。レベルに入れられるのは %2 文字までです。</translation>
    </message>
    <message>
        <source>The text after the blank is not UTF-8 text.</source>
        <translation>空欄の後のテキストが UTF-8 ではありません。</translation>
    </message>
    <message>
        <source>The text after the blank holds a line break; it must stay on one line.</source>
        <translation>空欄の後のテキストに改行があります。1 行にしてください。</translation>
    </message>
    <message>
        <source>The text after the blank is %1 characters long; a level keeps at most %2.</source>
        <translation>空欄の後のテキストが %1 文字あります。レベルに入れられるのは %2 文字までです。</translation>
    </message>
    <message>
        <source>Word %1 is empty.</source>
        <translation>単語 %1 が空です。</translation>
    </message>
    <message>
        <source>Word %1 is not UTF-8 text.</source>
        <translation>単語 %1 が UTF-8 のテキストではありません。</translation>
    </message>
    <message>
        <source>Word %1 holds a line break; it must stay on one line.</source>
        <translation>単語 %1 に改行があります。1 行にしてください。</translation>
    </message>
    <message>
        <source>Word %1 is %2 characters long; a level keeps at most %3.</source>
        <translation>単語 %1 が %2 文字あります。レベルに入れられるのは %3 文字までです。</translation>
    </message>
    <message>
        <source>The picture in cell %1 cannot be opened: %2.</source>
        <translation>セル %1 の画像を開けません: %2。</translation>
    </message>
    <message>
        <source>The picture in cell %1 cannot be shown: %2.</source>
        <translation>セル %1 の画像を表示できません: %2。</translation>
    </message>
    <message>
        <source>The picture in cell %1 cannot be shown: not enough memory.</source>
        <translation>セル %1 の画像を表示できません: メモリが足りません。</translation>
    </message>
    <message>
        <source>The picture in cell %1 is too large (%2 x %3 pixels).</source>
        <translation>セル %1 の画像が大きすぎます (%2 x %3 ピクセル)。</translation>
    </message>
    <message>
        <source>The picture in cell %1 is not a picture this computer can read.</source>
        <translation>セル %1 の画像は、このコンピューターで読み込める形式ではありません。</translation>
    </message>
    <message>
        <source>The recording cannot be played: %1.</source>
        <extracomment>%1 says why, as a clause (&quot;there is no file /home/me/a.wav&quot;).</extracomment>
        <translation>録音を再生できません: %1。</translation>
    </message>
    <message>
        <source>No picture is marked as the right one.</source>
        <translation>正解の絵が指定されていません。</translation>
    </message>
    <message>
        <source>Cell %1 has no picture.</source>
        <translation>セル %1 に絵がありません。</translation>
    </message>
    <message>
        <source>Cells %1 have no picture.</source>
        <extracomment>%1 lists the cells&apos; numbers: &quot;2, 5, 11&quot;.</extracomment>
        <translation>セル %1 に絵がありません。</translation>
    </message>
    <message>
        <source>No word is marked as the right one.</source>
        <translation>正解の単語が指定されていません。</translation>
    </message>
    <message>
        <source>There is no level %1.</source>
        <translation>レベル %1 はありません。</translation>
    </message>
    <message>
        <source>Level %1 cannot be read: %2</source>
        <extracomment>%2 is the reason, a whole sentence.</extracomment>
        <translation>レベル %1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>Level %1 is of a type the game does not know (&quot;%2&quot;), so the editor cannot open it.</source>
        <extracomment>%2 is the type as the level&apos;s file writes it.</extracomment>
        <translation>レベル %1 はゲームが認識できない種類 (「%2」) なので、エディターで開けません。</translation>
    </message>
    <message>
        <source>there is no file %1</source>
        <extracomment>Why a recording cannot be played; %1 is the file.</extracomment>
        <translation>ファイル %1 がありません</translation>
    </message>
    <message>
        <source>it is not a WAV, FLAC, Ogg or MP3 file</source>
        <extracomment>Why a recording cannot be played.</extracomment>
        <translation>WAV、FLAC、Ogg、MP3 のいずれのファイルでもありません</translation>
    </message>
    <message>
        <source>The meaning in %1 is not UTF-8 text.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>%1 での意味が UTF-8 のテキストではありません。</translation>
    </message>
    <message>
        <source>The meaning in %1 holds a tab; write it without one.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>%1 での意味にタブがあります。タブを使わずに書いてください。</translation>
    </message>
    <message>
        <source>The meaning in %1 holds a line break; it must stay on one line.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>%1 での意味に改行があります。1 行にしてください。</translation>
    </message>
    <message>
        <source>The meaning in %1 is %2 characters long; a level keeps at most %3.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>%1 での意味が %2 文字あります。レベルに入れられるのは %3 文字までです。</translation>
    </message>
    <message>
        <source>The meanings in %1 cannot be read, so they cannot be changed.</source>
        <extracomment>%1 is a level&apos;s glosses file.</extracomment>
        <translation>%1 の意味を読み込めないため、変更できません。</translation>
    </message>
    <message>
        <source>The extra letters are not UTF-8 text.</source>
        <translation>追加の文字が UTF-8 のテキストではありません。</translation>
    </message>
    <message>
        <source>The extra letters hold a line break; they must stay on one line.</source>
        <translation>追加の文字に改行があります。1 行にしてください。</translation>
    </message>
    <message>
        <source>The extra letters are %1 characters long; a level keeps at most %2.</source>
        <translation>追加の文字が %1 文字あります。レベルに入れられるのは %2 文字までです。</translation>
    </message>
    <message>
        <source>The sentence is not UTF-8 text.</source>
        <translation>文が UTF-8 のテキストではありません。</translation>
    </message>
    <message>
        <source>The sentence holds a line break; it must stay on one line.</source>
        <translation>文に改行があります。1 行にしてください。</translation>
    </message>
    <message>
        <source>The sentence is %1 characters long; a level keeps at most %2.</source>
        <translation>文が %1 文字あります。レベルに入れられるのは %2 文字までです。</translation>
    </message>
    <message>
        <source>The picture cannot be opened: %1.</source>
        <translation>画像を開けません: %1。</translation>
    </message>
    <message>
        <source>The picture cannot be shown: %1.</source>
        <translation>画像を表示できません: %1。</translation>
    </message>
    <message>
        <source>The picture cannot be shown: not enough memory.</source>
        <translation>画像を表示できません: メモリが足りません。</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>画像が大きすぎます (%1 x %2 ピクセル)。</translation>
    </message>
    <message>
        <source>The picture is not a picture this computer can read.</source>
        <translation>この画像は、このコンピューターで読み込める形式ではありません。</translation>
    </message>
    <message>
        <source>The level has no picture.</source>
        <translation>レベルに絵がありません。</translation>
    </message>
</context>
<context>
    <name>LevelListModel</name>
    <message>
        <source>Right picture</source>
        <extracomment>What a screen reader says for the list&apos;s thumbnail.</extracomment>
        <translation>正解の絵</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>絵なし</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The level has no problems.</extracomment>
        <translation>なし</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>The list&apos;s column of level numbers.</extracomment>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The list&apos;s column of the right pictures.</extracomment>
        <translation>絵</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Word or sentence</source>
        <translation>単語または文</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>問題</translation>
    </message>
</context>
<context>
    <name>LevelListing</name>
    <message>
        <source>The levels cannot be listed: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>レベルの一覧を表示できません: %1</translation>
    </message>
    <message>
        <source>The levels cannot be listed: %1.</source>
        <extracomment>%1 is what the system says.</extracomment>
        <translation>レベルの一覧を表示できません: %1。</translation>
    </message>
</context>
<context>
    <name>LevelPreview</name>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>The level as the game will show it</source>
        <translation>ゲームでの表示</translation>
    </message>
    <message>
        <source>Choose a level, or make a new one</source>
        <translation>レベルを選ぶか、新しく作成してください</translation>
    </message>
    <message>
        <source>Verify</source>
        <extracomment>The game&apos;s button that checks the child&apos;s answer, as the preview draws it.</extracomment>
        <translation>こたえあわせ</translation>
    </message>
</context>
<context>
    <name>LevelsTool</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>不明なオプション &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>%1 が 2 回指定されています</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>%1 には値が必要です</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>%1 がありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder</source>
        <translation>&apos;%1&apos; はフォルダーではありません</translation>
    </message>
    <message>
        <source>cannot enter &apos;%1&apos;</source>
        <translation>&apos;%1&apos; に移動できません</translation>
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
        <translation>使い方: quillory-levels classroom-setup --host HOST --database NAME --user OWNER
         [--port PORT] [--seats N] [--sslmode MODE] [--prefix PREFIX]

クラスの PostgreSQL サーバーを、各コンピューターが自分の答えだけにアクセス
できるように設定します。データベースの所有者 (OWNER。パスワードは OWNER 自身の
パスワードファイル ~/.pgpass または PGPASSFILE から読みます) として 1 回だけ
実行してください。OWNER にはロールを作成する権限が必要です。サーバー上の既存の
答えはすべて保持され、まだ OWNER としてログインしているコンピューターも、
移行するまではそのまま動作します。

作成するもの:
  - コンピューター用のログイン N 個 (指定がなければ 3 個)。PREFIX_seat_01、
    PREFIX_seat_02、... と以前に作ったものの続きの番号になるので、再実行すると
    コンピューターを追加できます
  - 先生のログイン PREFIX_teacher (初回のみ)。「クラス全体」の表示はこれで
    ログインします
  - サーバーが強制するルール: コンピューターのログインは自分の答えだけを読み書き
    でき、先生のログインはすべてのコンピューターの答えを読めます。コンピューターの
    ログインは先生のパスワードを読むことも変更することもできません。

PREFIX は、指定がなければデータベース名から作られます。各ログインについて、
PostgreSQL のパスワードファイルの行と、コンピューターの場合はその progress.ini
を出力します。パスワードが表示されるのはこの 1 回だけで、ほかには保存されません。
各行はそのコンピューターで遊ぶアカウントのパスワードファイル (そのアカウント
だけが読めるモード 0600) に、先生の行は先生自身のファイルに、各 progress.ini は
そのコンピューターの GameData/Data に置いてください。

終了ステータス: サーバーを設定したら 0、拒否されたら 1 (その場合は何も変更
されません)、使い方の誤りなら 2。
</translation>
    </message>
    <message>
        <source>%1 must be a number from %2 to %3, not &apos;%4&apos;</source>
        <extracomment>%1 is a command-line option such as &quot;--port&quot;, %2 and %3 numbers, %4 the value given.</extracomment>
        <translation>%1 は %2 から %3 までの数値にしてください (&apos;%4&apos; は使えません)</translation>
    </message>
    <message>
        <source>%1 must not hold control characters</source>
        <extracomment>%1 is a command-line option such as &quot;--host&quot;.</extracomment>
        <translation>%1 に制御文字を含めないでください</translation>
    </message>
    <message>
        <source>classroom-setup takes no arguments besides its options</source>
        <translation>classroom-setup はオプション以外の引数を受け付けません</translation>
    </message>
    <message>
        <source>--sslmode must be one of %1</source>
        <extracomment>%1 is a list of the modes, joined by &quot;, &quot;.</extracomment>
        <translation>--sslmode は %1 のいずれかにしてください</translation>
    </message>
    <message>
        <source>--prefix may hold only a-z, 0-9 and _, and must not start with _</source>
        <translation>--prefix に使えるのは a-z、0-9、_ だけで、_ で始めることはできません</translation>
    </message>
    <message numerus="yes">
        <source>The classroom&apos;s server %1:%2/%3 is set up: %n computer login(s) made now.</source>
        <extracomment>%1:%2/%3 are the server&apos;s host, port and database; %n is how many logins were made.</extracomment>
        <translation>
            <numerusform>クラスのサーバー %1:%2/%3 を設定しました: 今回 %n 個のコンピューター用ログインを作成しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>The passwords below are shown only this once.</source>
        <translation>以下のパスワードが表示されるのはこの 1 回だけです。</translation>
    </message>
    <message>
        <source>The teacher&apos;s password file (%1):</source>
        <extracomment>%1 is the teacher&apos;s login; the line of the password file follows.</extracomment>
        <translation>先生のパスワードファイル (%1):</translation>
    </message>
    <message>
        <source>The teacher&apos;s login %1 was made before; its password is unchanged.</source>
        <extracomment>%1 is the teacher&apos;s login.</extracomment>
        <translation>先生のログイン %1 は以前に作成済みです。パスワードは変わっていません。</translation>
    </message>
    <message>
        <source>The computer of login %1:</source>
        <extracomment>%1 is a computer&apos;s login; its settings follow.</extracomment>
        <translation>ログイン %1 のコンピューター:</translation>
    </message>
    <message>
        <source>password file:</source>
        <extracomment>A heading: the line of PostgreSQL&apos;s password file follows.</extracomment>
        <translation>パスワードファイル:</translation>
    </message>
    <message>
        <source>When every computer uses its own login, remove the owner&apos;s line from their
password files (or change the owner&apos;s password): the owner&apos;s login reaches
every computer&apos;s answers.
</source>
        <translation>すべてのコンピューターが自分のログインを使うようになったら、各コンピューターの
パスワードファイルから所有者の行を削除してください (または所有者のパスワードを
変更してください)。所有者のログインはすべてのコンピューターの答えにアクセスできます。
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
        <translation>使い方: quillory-levels check [DIR]

DIR/GameData/Levels の各レベルをゲームと同じ方法で読み込み (DIR は指定が
なければ現在のフォルダー)、プレイヤーがレベルを開いたり解いたりできなくなる
問題ごとに 1 行を出力します:

  level &lt;n&gt;: &lt;問題の内容&gt;

見つけるもの: 説明の欠落、不明な練習の種類 (後ろの空白を含む)、数値でない
答えや範囲外の答え、欠けている画像や読めない画像、ゲームが見つけられない
フォルダー (レベル 7 に対する &apos;07&apos; など)、GameData/Levels 内で自分自身や
存在しない場所、フォルダーの外を指すリンク、そしてプレイヤーがたどり着けない
レベル: レベル選択はレベル 11、21、31、... がある間だけページが進み、
「つぎのレベル」は直前のレベルからしか進めません。

終了ステータス: すべてのレベルに問題がなければ 0、問題が見つかれば 1、
使い方の誤りなら 2。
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
        <translation>使い方: quillory-levels new-picture N --word WORD --answer K [--dir DIR] IMAGE1 ... IMAGE15

絵のレベル N を DIR/GameData/Levels/N に書きます: 音声ボタンが WORD を読み上げ、
プレイヤーは 15 枚の絵の中からそれを探します。絵 K が正解です。

  --word WORD   音声ボタンが読み上げる内容 (60 文字まで)
  --answer K    正解の絵の番号 (1 から 15)
  --dir DIR     GameData を含むフォルダー (既定: 現在のフォルダー)。
                GameData/Levels がなければ作成します

IMAGE1 ... IMAGE15 は 15 枚の絵を順番に並べたもので、システムが読める形式
(PNG、JPEG、BMP、GIF など) ならどれでも使えます。それぞれ PNG で保存されます。

N はゲームがレベルのフォルダーに付ける名前のとおりに書きます: 07 ではなく 7。
既存のレベルが上書きされることはありません。テキストは 1 行にします。レベル
ファイルは、収まる場合は Windows-1252 で、そうでなければ UTF-8 で書かれます。
レベルが拒否されたときは何も残りません。

終了ステータス: レベルを書いたら 0、拒否されたか書けなかったら 1、
使い方の誤りなら 2。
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
        <translation>使い方: quillory-levels new-sentence N --say TEXT --before TEXT --after TEXT --answer K [--dir DIR] WORD1 ... WORD8

文のレベル N を DIR/GameData/Levels/N に書きます: 文には空欄の前のテキスト、
空欄、空欄の後のテキストが表示され、プレイヤーは 8 つの単語から正しいものを
空欄にドラッグします。

  --say TEXT     音声ボタンが読み上げる内容 (ふつうは文全体)
  --before TEXT  空欄の前の文 (空でもかまいません: &quot;&quot;)
  --after TEXT   空欄の後の文 (空でもかまいません: &quot;&quot;)
  --answer K     正解の単語の番号 (1 から 8)
  --dir DIR      GameData を含むフォルダー (既定: 現在のフォルダー)。
                 GameData/Levels がなければ作成します

各テキストと各単語は 1 行で 60 文字までです。レベルファイルは、収まる場合は
Windows-1252 で、そうでなければ UTF-8 で書かれます。N はゲームがレベルの
フォルダーに付ける名前のとおりに書きます: 07 ではなく 7。既存のレベルが
上書きされることはありません。

終了ステータス: レベルを書いたら 0、拒否されたか書けなかったら 1、
使い方の誤りなら 2。
</translation>
    </message>
    <message>
        <source>--answer must be a number from 1 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 is a number, %2 the value given.</extracomment>
        <translation>--answer は 1 から %1 までの数値にしてください (&apos;%2&apos; は使えません)</translation>
    </message>
    <message>
        <source>the level number must be a whole number from 1 to 2147483647 without leading zeros, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>レベル番号は 1 から 2147483647 までの整数で、先頭に 0 を付けずに書いてください (&apos;%1&apos; は使えません)</translation>
    </message>
    <message>
        <source>check takes one folder at most</source>
        <translation>check に指定できるフォルダーは 1 つまでです</translation>
    </message>
    <message>
        <source>there is no GameData/Levels folder in &apos;%1&apos;; name the folder that holds GameData</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>&apos;%1&apos; に GameData/Levels フォルダーがありません。GameData を含むフォルダーを指定してください</translation>
    </message>
    <message>
        <source>level %1: %2</source>
        <extracomment>One line of the check&apos;s report: %1 is a level&apos;s number, %2 what is wrong with it.</extracomment>
        <translation>レベル %1: %2</translation>
    </message>
    <message>
        <source>note: &apos;%1&apos; in GameData/Levels is not a level number; the game ignores it</source>
        <extracomment>%1 is a name in the levels folder.</extracomment>
        <translation>注意: GameData/Levels 内の &apos;%1&apos; はレベル番号ではありません。ゲームは無視します</translation>
    </message>
    <message>
        <source>%1 problem in %2 level.</source>
        <translation>%2 個のレベルに %1 個の問題があります。</translation>
    </message>
    <message>
        <source>%1 problems in %2 level.</source>
        <translation>%2 個のレベルに %1 個の問題があります。</translation>
    </message>
    <message>
        <source>%1 problems in %2 levels.</source>
        <translation>%2 個のレベルに %1 個の問題があります。</translation>
    </message>
    <message>
        <source>There are no levels in GameData/Levels yet.</source>
        <translation>GameData/Levels にはまだレベルがありません。</translation>
    </message>
    <message>
        <source>The one level looks fine.</source>
        <translation>1 つのレベルに問題はありません。</translation>
    </message>
    <message>
        <source>All %1 levels look fine.</source>
        <translation>%1 個のレベルすべてに問題はありません。</translation>
    </message>
    <message>
        <source>new-picture needs the level number and %1 pictures, got %2 arguments</source>
        <extracomment>%1 is the number of pictures a level needs, %2 the number of arguments given.</extracomment>
        <translation>new-picture にはレベル番号と %1 枚の画像が必要ですが、引数は %2 個でした</translation>
    </message>
    <message>
        <source>Wrote picture level %1 in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number.</extracomment>
        <translation>絵のレベル %1 を GameData/Levels/%1 に書きました。</translation>
    </message>
    <message>
        <source>Wrote picture level %1 in %2/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 the folder that holds GameData.</extracomment>
        <translation>絵のレベル %1 を %2/GameData/Levels/%1 に書きました。</translation>
    </message>
    <message>
        <source>new-sentence needs the level number and %1 words, got %2 arguments</source>
        <extracomment>%1 is the number of words a level needs, %2 the number of arguments given.</extracomment>
        <translation>new-sentence にはレベル番号と %1 個の単語が必要ですが、引数は %2 個でした</translation>
    </message>
    <message>
        <source>Wrote sentence level %1 in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number.</extracomment>
        <translation>文のレベル %1 を GameData/Levels/%1 に書きました。</translation>
    </message>
    <message>
        <source>Wrote sentence level %1 in %2/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 the folder that holds GameData.</extracomment>
        <translation>文のレベル %1 を %2/GameData/Levels/%1 に書きました。</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>不明なコマンド &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <extracomment>%1 is a command line to run, such as &quot;quillory-levels check --help&quot;.</extracomment>
        <translation>&apos;%1&apos; を試してください。</translation>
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
        <translation>使い方: quillory-levels library search WORD [--library DIR] [--stamps DIR]

WORD の画像を画像ライブラリから 1 行に 1 つずつ表示します:

  word&lt;TAB&gt;theme&lt;TAB&gt;source&lt;TAB&gt;licence&lt;TAB&gt;file

ライブラリは Quillory のビルド時に Noto Color Emoji から作られます。Debian の
tuxpaint-stamps-default がインストールされていれば、ライブラリの単語のスタンプも
表示されます。スタンプは初めて必要になったときに索引が作られます。

  --library DIR  画像ライブラリ (既定: ツールと一緒にインストールされたもの)
  --stamps DIR   スタンプのフォルダー (既定: /usr/share/tuxpaint/stamps)

終了ステータス: 画像が見つかれば 0、見つからなければ 1、使い方の誤りなら 2。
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
        <translation>使い方: quillory-levels make-picture N --word WORD [--distractors same|near|far] [--seed S] [--dir DIR]

画像ライブラリから絵のレベル N を書きます: 音声ボタンが WORD を読み上げ、
1 つのセルにその絵を、ほかの 14 のセルに別の単語の絵を表示します。別の単語は
WORD と同じテーマ (same)、関連するテーマ (near)、離れたテーマ (far、既定) から
選ばれます。1 つのレベルに、同じ単語の絵が 2 枚、発音が似た 2 語 (pear、pair)、
子どもが取り違えそうな 2 語 (cat、kitten) が並ぶことはありません。

  --seed S       同じ S なら毎回同じレベルになります (既定: 時計)
  --dir DIR      GameData を含むフォルダー (既定: 現在のフォルダー)
  --library DIR  画像ライブラリ (既定: ツールと一緒にインストールされたもの)
  --source emoji|any   絵文字の画像だけ (既定) か、スタンプも使うか
  --pictures copy|link ライブラリの画像をレベルにコピーする (既定) か、
                 ファイルシステムが許せばハードリンクする: 誰もファイルを
                 開かない、作成中のパックの場合だけにしてください。プレイヤーの
                 レベルが、画像エディターでライブラリとすべてのレベルを
                 一度に変えられてしまう画像を共有してはいけません

終了ステータス: レベルを書いたら 0、拒否されたか書けなかったら 1、
使い方の誤りなら 2。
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
        <translation>使い方: quillory-levels seed DIR [--pack PACKDIR]

新しいプレイヤーのデータフォルダー DIR (なければ作成) にスターターパックを
入れます。ランチャーが初回起動時に、レベルエディターが空のフォルダーを開いた
ときに行うのと同じ処理です。DIR/GameData/Levels がすでにあれば何もしません。
パックはまずツリーの隣にコピーされてから移動されるので、途中で中断しても
準備済みのフォルダーのようには見えず、DIR にすでにあるもの (プレイヤーの
コイン、購入したもの、答え) が置き換えられることもありません。

  --pack PACKDIR  パックの GameData を含むフォルダー (既定: ツールと一緒に
                  インストールされたもの)

終了ステータス: DIR に入れたか、すでにレベルがあったら 0、スターターパックが
ないか DIR に入れられなかったら 1、使い方の誤りなら 2。
</translation>
    </message>
    <message>
        <source>%1 must be a whole number from 1 to %2 without leading zeros, not &apos;%3&apos;</source>
        <extracomment>%1 is a command-line option such as &quot;--from&quot; or &quot;the level number&quot;, %2 a number, %3 the value given.</extracomment>
        <translation>%1 は 1 から %2 までの整数で、先頭に 0 を付けずに書いてください (&apos;%3&apos; は使えません)</translation>
    </message>
    <message>
        <source>--distractors must be same, near or far, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; same, near and far are the values to write.</extracomment>
        <translation>--distractors は same、near、far のいずれかにしてください (&apos;%1&apos; は使えません)</translation>
    </message>
    <message>
        <source>--pictures must be copy or link, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; copy and link are the values to write.</extracomment>
        <translation>--pictures は copy か link にしてください (&apos;%1&apos; は使えません)</translation>
    </message>
    <message>
        <source>--source must be emoji or any, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; emoji and any are the values to write.</extracomment>
        <translation>--source は emoji か any にしてください (&apos;%1&apos; は使えません)</translation>
    </message>
    <message>
        <source>level %1 cannot be written: %2; remove the link first</source>
        <extracomment>%1 is a level&apos;s number, %2 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;x&apos; leads nowhere (...)&quot;.</extracomment>
        <translation>レベル %1 を書けません: %2。先にリンクを削除してください</translation>
    </message>
    <message>
        <source>level %1 cannot be written: a file GameData/Levels/%1 is in the way</source>
        <extracomment>%1 is a level&apos;s number.</extracomment>
        <translation>レベル %1 を書けません: ファイル GameData/Levels/%1 がじゃまになっています</translation>
    </message>
    <message>
        <source>level %1 exists already</source>
        <extracomment>%1 is a level&apos;s number.</extracomment>
        <translation>レベル %1 はすでにあります</translation>
    </message>
    <message>
        <source>the picture library has no picture of &quot;%1&quot;</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>画像ライブラリに「%1」の画像がありません</translation>
    </message>
    <message>
        <source>the picture library has no picture of &quot;%1&quot;; it has %2</source>
        <extracomment>%1 is a word, %2 a list of quoted words like it, joined by &quot;, &quot;.</extracomment>
        <translation>画像ライブラリに「%1」の画像がありません。あるのは %2 です</translation>
    </message>
    <message>
        <source>library search needs one word</source>
        <translation>library search には単語が 1 つ必要です</translation>
    </message>
    <message>
        <source>No pictures of &quot;%1&quot;.</source>
        <extracomment>%1 is the word searched for.</extracomment>
        <translation>「%1」の画像はありません。</translation>
    </message>
    <message>
        <source>No pictures of &quot;%1&quot;. Words with it: %2</source>
        <extracomment>%1 is the word searched for, %2 a list of words that hold it, joined by &quot;, &quot;.</extracomment>
        <translation>「%1」の画像はありません。それを含む単語: %2</translation>
    </message>
    <message>
        <source>make-picture needs the level number</source>
        <translation>make-picture にはレベル番号が必要です</translation>
    </message>
    <message>
        <source>the level number</source>
        <translation>レベル番号</translation>
    </message>
    <message>
        <source>Wrote picture level %1 (&quot;%2&quot;) in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word.</extracomment>
        <translation>絵のレベル %1 (「%2」) を GameData/Levels/%1 に書きました。</translation>
    </message>
    <message>
        <source>Wrote picture level %1 (&quot;%2&quot;) in %3/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the folder that holds GameData.</extracomment>
        <translation>絵のレベル %1 (「%2」) を %3/GameData/Levels/%1 に書きました。</translation>
    </message>
    <message>
        <source>make-pack takes no level numbers; use --from and --count</source>
        <translation>make-pack はレベル番号を受け付けません。--from と --count を使ってください</translation>
    </message>
    <message>
        <source>the last level would be past %1</source>
        <translation>最後のレベルが %1 を超えてしまいます</translation>
    </message>
    <message>
        <source>the picture library has no theme &quot;%1&quot;</source>
        <extracomment>%1 is a theme&apos;s name.</extracomment>
        <translation>画像ライブラリにテーマ「%1」はありません</translation>
    </message>
    <message>
        <source>the theme &quot;%1&quot; has %2 words that no level in this folder asks for yet, not %3</source>
        <extracomment>%1 is a theme&apos;s name, %2 and %3 numbers of words.</extracomment>
        <translation>テーマ「%1」で、このフォルダーのどのレベルでもまだ使われていない単語は %3 個ではなく %2 個です</translation>
    </message>
    <message>
        <source>%1; the pack would need levels %2 to %3</source>
        <extracomment>%1 says what is in the way, such as &quot;level 8 exists already&quot;; %2 and %3 are level numbers.</extracomment>
        <translation>%1。パックにはレベル %2 から %3 が必要です</translation>
    </message>
    <message>
        <source>Wrote picture levels %1 to %2 (%3) in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name.</extracomment>
        <translation>絵のレベル %1 から %2 (%3) を GameData/Levels に書きました。</translation>
    </message>
    <message>
        <source>Wrote picture levels %1 to %2 (%3) in %4/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name, %4 the folder that holds GameData.</extracomment>
        <translation>絵のレベル %1 から %2 (%3) を %4/GameData/Levels に書きました。</translation>
    </message>
    <message>
        <source>cannot make a folder in %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>%1 にフォルダーを作成できません</translation>
    </message>
    <message>
        <source>cannot copy %1</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>%1 をコピーできません</translation>
    </message>
    <message>
        <source>cannot move level %1 into place: %2</source>
        <extracomment>%1 is a level&apos;s number, %2 the system&apos;s reason.</extracomment>
        <translation>レベル %1 を所定の場所に移動できません: %2</translation>
    </message>
    <message>
        <source>add-pack takes one folder at most</source>
        <translation>add-pack に指定できるフォルダーは 1 つまでです</translation>
    </message>
    <message>
        <source>there is no starter pack in %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>%1 にスターターパックがありません</translation>
    </message>
    <message>
        <source>The starter pack is there already; nothing was added.</source>
        <translation>スターターパックはすでにあります。何も追加しませんでした。</translation>
    </message>
    <message>
        <source>the pack would end past level %1</source>
        <translation>パックの最後がレベル %1 を超えてしまいます</translation>
    </message>
    <message>
        <source>%1; the pack would go in as levels %2 to %3</source>
        <extracomment>%1 says what is in the way, such as &quot;level 8 exists already&quot;; %2 and %3 are level numbers.</extracomment>
        <translation>%1。パックはレベル %2 から %3 として入ります</translation>
    </message>
    <message>
        <source>Added the starter pack as levels %1 to %2.</source>
        <extracomment>%1 and %2 are level numbers.</extracomment>
        <translation>スターターパックをレベル %1 から %2 として追加しました。</translation>
    </message>
    <message>
        <source>note: the level selector shows levels 1-%1; the levels after it are reached with &quot;Next Level&quot;.</source>
        <extracomment>%1 is a level number. &quot;Next Level&quot; is the game&apos;s button.</extracomment>
        <translation>注意: レベル選択に表示されるのはレベル 1-%1 です。それ以降のレベルには「つぎのレベル」で進みます。</translation>
    </message>
    <message>
        <source>seed needs the data folder</source>
        <translation>seed にはデータフォルダーが必要です</translation>
    </message>
    <message>
        <source>Added the starter pack to %1.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>%1 にスターターパックを追加しました。</translation>
    </message>
    <message>
        <source>%1 has its levels already; nothing was changed.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>%1 にはすでにレベルがあります。何も変更しませんでした。</translation>
    </message>
    <message>
        <source>library needs a subcommand: search</source>
        <translation>library にはサブコマンドが必要です: search</translation>
    </message>
    <message>
        <source>unknown library subcommand &apos;%1&apos;</source>
        <translation>不明な library のサブコマンド &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot read the picture library&apos;s index %1: %2</source>
        <extracomment>%1 is the index file, %2 the system&apos;s reason.</extracomment>
        <translation>画像ライブラリの索引 %1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>%1: line %2 is not an index line</source>
        <extracomment>%1 is the index file, %2 a line number.</extracomment>
        <translation>%1: %2 行目は索引の行ではありません</translation>
    </message>
    <message>
        <source>the picture library in %1 is empty</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>%1 の画像ライブラリは空です</translation>
    </message>
    <message>
        <source>cannot make the stamp cache %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>スタンプのキャッシュ %1 を作成できません</translation>
    </message>
    <message>
        <source>cannot write the stamp cache %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>スタンプのキャッシュ %1 に書き込めません</translation>
    </message>
    <message>
        <source>the library has too few pictures to go with &quot;%1&quot;</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>ライブラリに「%1」と組み合わせる画像が足りません</translation>
    </message>
    <message>
        <source>an unexpected error stopped the command</source>
        <translation>予期しないエラーでコマンドが停止しました</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>cannot copy %1 to %2</source>
        <extracomment>%1 and %2 are files.</extracomment>
        <translation>%1 を %2 にコピーできません</translation>
    </message>
    <message>
        <source>cannot make a folder in %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>%1 にフォルダーを作成できません: %2</translation>
    </message>
    <message>
        <source>cannot move %1 into %2: %3</source>
        <extracomment>%1 is a file or folder, %2 a folder, %3 the system&apos;s reason.</extracomment>
        <translation>%1 を %2 に移動できません: %3</translation>
    </message>
    <message>
        <source>%1: %2 (the level still plays, without these meanings)</source>
        <extracomment>%1 is a level&apos;s glosses file, %2 what is wrong with it.</extracomment>
        <translation>%1: %2 (レベルはこれらの意味なしで遊べます)</translation>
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
        <translation>使い方: quillory-levels add-pack [DIR] [--pack PACKDIR]

スターターパックのレベルを DIR/GameData/Levels の最後のレベルのあとに、
続きの番号で追加します (DIR は指定がなければ現在のフォルダー)。既存の
レベル、コイン、購入したもの、壁紙はそのまま残ります。古いスターターパックから
同じ番号ですでに DIR にあるレベルは、もう一度追加しません。パック全体がすでに
あれば、何も追加しません。そうしたレベルに glosses.txt (単語のほかの言語での
意味) がなければ、パックのものを入れます。そのレベルのほかのファイルには
手を加えません。

  --pack PACKDIR  パックの GameData を含むフォルダー (既定: ツールと一緒に
                  インストールされたもの)
  --pictures copy|link  パックのファイルをコピーする (既定) か、ファイル
                  システムが許せばハードリンクする: 誰もファイルを開かない、
                  作成中のゲームデータツリーの場合だけにしてください

終了ステータス: パックを追加したか、すでにあったら 0、追加できなかったら 1、
使い方の誤りなら 2。
</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>1 level that was there already got its glosses.</source>
        <translation>すでにあったレベル 1 個に意味を追加しました。</translation>
    </message>
    <message>
        <source>%1 levels that were there already got their glosses.</source>
        <extracomment>%1 is a number of levels, more than one.</extracomment>
        <translation>すでにあったレベル %1 個に意味を追加しました。</translation>
    </message>
    <message>
        <source>cannot read the picture library&apos;s glosses %1: %2</source>
        <extracomment>%1 is a file of the picture library, %2 the system&apos;s reason.</extracomment>
        <translation>画像ライブラリの意味のファイル %1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>%1: line %2 is not UTF-8 text</source>
        <extracomment>%1 is a file, %2 a line number.
----------
%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1: %2 行目が UTF-8 のテキストではありません</translation>
    </message>
    <message>
        <source>%1: line %2 is not a word, a theme and a meaning separated by tabs</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1: %2 行目が、タブで区切った「単語、テーマ、意味」になっていません</translation>
    </message>
    <message>
        <source>%1: line %2: the picture library has no &quot;%3&quot; under the theme &quot;%4&quot;</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number, %3 a word, %4 a theme.</extracomment>
        <translation>%1: %2 行目: 画像ライブラリのテーマ「%4」に「%3」はありません</translation>
    </message>
    <message>
        <source>%1: line %2: the meaning is empty</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1: %2 行目: 意味が空です</translation>
    </message>
    <message>
        <source>%1: line %2: the meaning or its spoken form is longer than %3 characters</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number, %3 a number.</extracomment>
        <translation>%1: %2 行目: 意味またはその読み上げ用の表記が %3 文字を超えています</translation>
    </message>
    <message>
        <source>%1: line %2: the meaning holds control characters</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1: %2 行目: 意味に制御文字が含まれています</translation>
    </message>
    <message>
        <source>%1: line %2: &quot;%3&quot; under &quot;%4&quot; has a meaning already</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number, %3 a word, %4 a theme.</extracomment>
        <translation>%1: %2 行目: 「%4」の「%3」にはすでに意味があります</translation>
    </message>
    <message>
        <source>%1 is not named by a language code, such as de.tsv or pt_BR.tsv</source>
        <extracomment>%1 is a file of the picture library; de.tsv and pt_BR.tsv are examples of names.</extracomment>
        <translation>%1 の名前が言語コードになっていません (de.tsv、pt_BR.tsv のような名前にしてください)</translation>
    </message>
    <message>
        <source>cannot read the sentences %1: %2</source>
        <extracomment>%1 is a file, %2 the system&apos;s reason.</extracomment>
        <translation>文のファイル %1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>%1: line %2 is not a topic, the text before the blank, the right word, the text after it and the wrong words, separated by tabs</source>
        <extracomment>%1 is a file, %2 a line number.</extracomment>
        <translation>%1: %2 行目が、タブで区切った「話題、空欄の前のテキスト、正解の単語、空欄の後のテキスト、まちがいの単語」になっていません</translation>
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
        <translation>使い方: quillory-levels new-spelling N --word WORD [--extra LETTERS] [--picture FILE] [--dir DIR]

つづりのレベル N を DIR/GameData/Levels/N に書きます: 絵が WORD を表し、
音声ボタンがそれを読み上げ、プレイヤーはその文字から単語を組み立てます。
文字はタイルとして、追加の文字とまぜて並べられます。

  --word WORD      つづる単語: a-z の 3 から 10 文字
  --extra LETTERS  単語に使わない a-z の文字、3 文字まで
                   (既定: なし)
  --picture FILE   単語の画像。システムが読める形式ならどれでもよく、
                   PNG として保存されます (既定: 画像ライブラリにある
                   WORD の画像)
  --dir DIR        GameData を含むフォルダー (既定: 現在のフォルダー)。
                   GameData/Levels がなければ作成します
  --library DIR    画像ライブラリ (既定: ツールと一緒にインストールされたもの)
  --pictures copy|link  ライブラリの画像をレベルにコピーする (既定) か、
                   ファイルシステムが許せばハードリンクする: 誰もファイルを
                   開かない、作成中のパックの場合だけにしてください

N はゲームがレベルのフォルダーに付ける名前のとおりに書きます: 07 ではなく 7。
既存のレベルが上書きされることはありません。レベルが拒否されたときは、
何も残しません。

終了ステータス: レベルを書いたら 0、拒否されたか書けなかったら 1、
使い方の誤りなら 2。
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
        <translation>使い方: quillory-levels new-order N --sentence TEXT [--dir DIR]

語順のレベル N を DIR/GameData/Levels/N に書きます: 音声ボタンが文を読み上げ、
プレイヤーはタイルとしてばらばらに並んだ単語を正しい順番に戻します。

  --sentence TEXT  スペース 1 つずつで区切った 3 から 8 語、60 文字まで。
                   大文字と、文末のピリオドや疑問符は、それぞれの単語に
                   付いたままになります
  --dir DIR        GameData を含むフォルダー (既定: 現在のフォルダー)。
                   GameData/Levels がなければ作成します

レベルファイルは、文が収まる場合は Windows-1252 で、そうでなければ UTF-8 で
書かれます。N はゲームがレベルのフォルダーに付ける名前のとおりに書きます:
07 ではなく 7。既存のレベルが上書きされることはありません。

終了ステータス: レベルを書いたら 0、拒否されたか書けなかったら 1、
使い方の誤りなら 2。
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
        <translation>使い方: quillory-levels new-choice N --word WORD [--answer K] [--picture FILE] [--dir DIR] [WORD1 WORD2 WORD3 WORD4]

単語選びのレベル N を DIR/GameData/Levels/N に書きます: 絵が WORD を表し、
プレイヤーは書かれた 4 つの単語の中からそれを見つけます。プレイヤーが選ぶと、
音声ボタンがその単語を読み上げます。

WORD1 ... WORD4 は並び順どおりの 4 つの単語で、WORD はそのうちの 1 つです。
省略すると、ツールが画像ライブラリから 3 つの単語を選びます: WORD に見た目が
似た単語 (cat なら hat、car) を優先し、次に WORD と同じテーマの単語を選びます。
発音が似た単語や、子どもがその絵と取り違えそうな単語 (kitten) は選びません。

  --word WORD      正解の単語、60 文字まで
  --answer K       4 つの単語の中での WORD の位置、1 から 4 (既定: 指定した
                   単語の中で WORD がある位置、またはランダムに選んだ位置)
  --picture FILE   単語の画像。システムが読める形式ならどれでもよく、
                   PNG として保存されます (既定: 画像ライブラリにある
                   WORD の画像)
  --seed S         同じ S なら毎回同じ単語と位置になります (既定: 時計)。
                   ツールが単語を選ぶときだけ使います
  --dir DIR        GameData を含むフォルダー (既定: 現在のフォルダー)。
                   GameData/Levels がなければ作成します
  --library DIR    画像ライブラリ (既定: ツールと一緒にインストールされたもの)
  --pictures copy|link  ライブラリの画像をレベルにコピーする (既定) か、
                   ファイルシステムが許せばハードリンクする: 誰もファイルを
                   開かない、作成中のパックの場合だけにしてください

N はゲームがレベルのフォルダーに付ける名前のとおりに書きます: 07 ではなく 7。
既存のレベルが上書きされることはありません。レベルが拒否されたときは、
何も残しません。

終了ステータス: レベルを書いたら 0、拒否されたか書けなかったら 1、
使い方の誤りなら 2。
</translation>
    </message>
    <message>
        <source>%1 needs the level number</source>
        <extracomment>%1 is a command such as &quot;new-spelling&quot;.</extracomment>
        <translation>%1 にはレベル番号が必要です</translation>
    </message>
    <message>
        <source>%1 is for a picture from the library; it is not used with --picture</source>
        <extracomment>%1 is a command-line option such as &quot;--library&quot;.</extracomment>
        <translation>%1 はライブラリの画像を使うときのものです。--picture と一緒には使えません</translation>
    </message>
    <message>
        <source>new-spelling takes the level number only</source>
        <translation>new-spelling に指定できるのはレベル番号だけです</translation>
    </message>
    <message>
        <source>Wrote spelling level %1 (&quot;%2&quot;) in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word.</extracomment>
        <translation>つづりのレベル %1 (「%2」) を GameData/Levels/%1 に書きました。</translation>
    </message>
    <message>
        <source>Wrote spelling level %1 (&quot;%2&quot;) in %3/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the folder that holds GameData.</extracomment>
        <translation>つづりのレベル %1 (「%2」) を %3/GameData/Levels/%1 に書きました。</translation>
    </message>
    <message>
        <source>new-order takes the level number only; give the sentence in quotes with --sentence</source>
        <translation>new-order に指定できるのはレベル番号だけです。文は引用符で囲んで --sentence で指定してください</translation>
    </message>
    <message>
        <source>Wrote word-order level %1 in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number.</extracomment>
        <translation>語順のレベル %1 を GameData/Levels/%1 に書きました。</translation>
    </message>
    <message>
        <source>Wrote word-order level %1 in %2/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 the folder that holds GameData.</extracomment>
        <translation>語順のレベル %1 を %2/GameData/Levels/%1 に書きました。</translation>
    </message>
    <message>
        <source>new-choice needs the level number and four words, or the level number alone for words from the picture library; got %1 words</source>
        <extracomment>%1 is the number of words given.</extracomment>
        <translation>new-choice にはレベル番号と 4 つの単語が必要です (画像ライブラリの単語を使う場合はレベル番号だけ)。指定された単語は %1 個です</translation>
    </message>
    <message>
        <source>--seed is for words from the picture library; it is not used when the four words are given</source>
        <translation>--seed は画像ライブラリの単語を使うときのものです。4 つの単語を指定したときは使えません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the four words; write it among them, or say with --answer which word it is</source>
        <extracomment>%1 is the word given with --word.</extracomment>
        <translation>「%1」が 4 つの単語の中にありません。その中に書くか、--answer でどの単語かを指定してください</translation>
    </message>
    <message>
        <source>the picture library does not know &quot;%1&quot;, so it cannot choose words to go with it; give the four words</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>画像ライブラリに「%1」がないため、組み合わせる単語を選べません。4 つの単語を指定してください</translation>
    </message>
    <message>
        <source>the library has too few words to go with &quot;%1&quot;</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>ライブラリに「%1」と組み合わせる単語が足りません</translation>
    </message>
    <message>
        <source>Wrote word-choice level %1 (&quot;%2&quot; among %3) in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the four words, quoted and joined by &quot;, &quot;.</extracomment>
        <translation>単語選びのレベル %1 (%3 の中の「%2」) を GameData/Levels/%1 に書きました。</translation>
    </message>
    <message>
        <source>Wrote word-choice level %1 (&quot;%2&quot; among %3) in %4/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the four words, quoted and joined by &quot;, &quot;, %4 the folder that holds GameData.</extracomment>
        <translation>単語選びのレベル %1 (%3 の中の「%2」) を %4/GameData/Levels/%1 に書きました。</translation>
    </message>
    <message>
        <source>%1 has %2 sentences of 3 to 8 words that no word-order level in this folder has yet, not %3</source>
        <extracomment>%1 is a file, %2 and %3 numbers of sentences.</extracomment>
        <translation>%1 で、このフォルダーのどの語順のレベルにもまだない 3 から 8 語の文は %3 個ではなく %2 個です</translation>
    </message>
    <message>
        <source>the theme &quot;%1&quot; has %2 words of 3 to 8 letters a-z that no spelling level in this folder asks for yet, not %3</source>
        <extracomment>%1 is a theme&apos;s name, %2 and %3 numbers of words.</extracomment>
        <translation>テーマ「%1」で、このフォルダーのどのつづりのレベルでもまだ使われていない a-z の 3 から 8 文字の単語は %3 個ではなく %2 個です</translation>
    </message>
    <message>
        <source>the theme &quot;%1&quot; has %2 words of 3 to 8 letters a-z that no word-choice level in this folder asks for yet, not %3</source>
        <translation>テーマ「%1」で、このフォルダーのどの単語選びのレベルでもまだ使われていない a-z の 3 から 8 文字の単語は %3 個ではなく %2 個です</translation>
    </message>
    <message>
        <source>%1 is not used for %2 levels</source>
        <extracomment>%1 is a command-line option, %2 a kind of level as --kind writes it: picture, spelling, choice or order.</extracomment>
        <translation>%1 は %2 のレベルには使えません</translation>
    </message>
    <message>
        <source>--kind must be picture, spelling, choice or order, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; picture, spelling, choice and order are the values to write.</extracomment>
        <translation>--kind は picture、spelling、choice、order のいずれかにしてください (&apos;%1&apos; は使えません)</translation>
    </message>
    <message>
        <source>Wrote word-order levels %1 to %2 in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers.</extracomment>
        <translation>語順のレベル %1 から %2 を GameData/Levels に書きました。</translation>
    </message>
    <message>
        <source>Wrote word-order levels %1 to %2 in %3/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the folder that holds GameData.</extracomment>
        <translation>語順のレベル %1 から %2 を %3/GameData/Levels に書きました。</translation>
    </message>
    <message>
        <source>Wrote spelling levels %1 to %2 (%3) in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name.</extracomment>
        <translation>つづりのレベル %1 から %2 (%3) を GameData/Levels に書きました。</translation>
    </message>
    <message>
        <source>Wrote spelling levels %1 to %2 (%3) in %4/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name, %4 the folder that holds GameData.</extracomment>
        <translation>つづりのレベル %1 から %2 (%3) を %4/GameData/Levels に書きました。</translation>
    </message>
    <message>
        <source>Wrote word-choice levels %1 to %2 (%3) in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name.</extracomment>
        <translation>単語選びのレベル %1 から %2 (%3) を GameData/Levels に書きました。</translation>
    </message>
    <message>
        <source>Wrote word-choice levels %1 to %2 (%3) in %4/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name, %4 the folder that holds GameData.</extracomment>
        <translation>単語選びのレベル %1 から %2 (%3) を %4/GameData/Levels に書きました。</translation>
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
        <translation>使い方: quillory-levels COMMAND [ARGUMENTS]

レベル作成者が列を手で数えずに Quillory のレベルを書けるようにします。

コマンド:
  check [DIR]          プレイヤーが開けない、または解けないレベルをすべて表示
  new-picture N ...    絵のレベル N を書く: 読み上げる単語と 15 枚の絵
  new-sentence N ...   文のレベル N を書く: 空欄のある文と 8 つの単語
  new-spelling N ...   つづりのレベル N を書く: 文字から組み立てる単語
  new-order N ...      語順のレベル N を書く: 正しい順番に並べる文
  new-choice N ...     単語選びのレベル N を書く: 1 枚の絵と 4 つの単語
  library search WORD  画像ライブラリにある単語の画像を表示
  make-picture N ...   画像ライブラリから絵のレベル N を書く
  make-pack ...        ライブラリから 1 種類のレベルを続けて書く
  add-pack [DIR]       DIR の最後のレベルのあとにスターターパックを追加
  seed DIR             新しいデータフォルダー DIR にスターターパックを入れる
  classroom-setup ...  クラスのサーバーを設定: コンピューターごとのログイン

DIR は GameData を含むフォルダー、つまりゲームを起動するフォルダーです。
指定がなければ現在のフォルダーです。コマンドの引数については
&apos;quillory-levels COMMAND --help&apos; を実行してください。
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
        <translation>使い方: quillory-levels make-pack --theme THEME --from N --count K [--distractors same|near|far] [--seed S] [--dir DIR]
       quillory-levels make-pack --kind spelling|choice --theme THEME --from N --count K [--seed S] [--dir DIR]
       quillory-levels make-pack --kind order --sentences FILE --from N --count K [--dir DIR]

絵のレベル N、N+1、... N+K-1 を書きます。THEME の単語のうち、DIR のどの絵の
レベルでもまだ使われていない K 個の単語について 1 つずつ作り、小さな学習者が
最初に出会う単語から順に並べます。--distractors を指定しないと、ほかの絵は
単語のレベルに合わせます: 最初の単語には離れたテーマ、よく使う単語には関連する
テーマ、まれな単語には同じテーマ。

--kind spelling または choice を指定すると、THEME の a-z の 3 から 8 文字の
単語のうち、DIR のその種類のどのレベルでもまだ使われていない K 個の単語で、
つづりのレベルまたは単語選びのレベルを書きます: まず DIR の絵のレベルで
教える単語、次に最初に出会う単語を、短い順に使います。つづりの単語には、
4 文字か 5 文字なら追加の文字を 1 つ、それより長ければ 2 つ加えます。
単語選びのレベルでは、見た目が似た単語か同じテーマの単語 3 つの中に
その単語を並べます。

--kind order を指定すると、FILE の文のうち、DIR のどの語順のレベルにも
まだない K 個の文で語順のレベルを書きます。単語の少ない文から使います。
FILE はスターターパックの sentences.tsv と同じ形式です: 話題、空欄の前の
テキスト、正解の単語、空欄の後のテキスト、まちがいの単語をタブで区切ります。
空欄を埋めた文が 3 から 8 語の 1 つの文になる行が、その文として使われます。

  --kind KIND    picture (既定)、spelling、choice、order のいずれか
  --sentences FILE  語順のレベルに使う文
  --seed S       同じ S なら毎回同じレベルになります (既定: 時計)
  --dir DIR      GameData を含むフォルダー (既定: 現在のフォルダー)
  --library DIR  画像ライブラリ (既定: ツールと一緒にインストールされたもの)
  --source emoji|any   絵文字の画像だけ (既定) か、スタンプも使うか
  --pictures copy|link ライブラリの画像をレベルにコピーする (既定) か、
                 ファイルシステムが許せばハードリンクする: 誰もファイルを
                 開かない、作成中のパックの場合だけにしてください

テーマ (英語で指定): animals, food, fruit and vegetables, clothes, home, school,
transport, weather and nature, body, jobs, sport and play, music,
colours and shapes, numbers, feelings, family, places.

終了ステータス: すべてのレベルを書いたら 0、拒否されたか書けなかったレベルが
あれば 1、使い方の誤りなら 2。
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
        <translation>Quillory - ことばであそぼう</translation>
    </message>
    <message>
        <source>Says the title</source>
        <translation>タイトルをよみあげます</translation>
    </message>
    <message>
        <source>Token Shop</source>
        <translation>コインのおみせ</translation>
    </message>
    <message>
        <source>Level Selector</source>
        <translation>レベルをえらぶ</translation>
    </message>
    <message>
        <source>Exit Game</source>
        <translation>ゲームをおわる</translation>
    </message>
    <message>
        <source>Token Show</source>
        <translation>コインのおみせ</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>つぎのページ</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>まえのページ</translation>
    </message>
    <message>
        <source>Practise my mistakes</source>
        <translation>まちがいをれんしゅう</translation>
    </message>
    <message>
        <source>Plays again the levels whose first answer was wrong</source>
        <translation>さいしょにまちがえたレベルをもういちどあそびます</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>きく</translation>
    </message>
    <message>
        <source>Says the word or the sentence again (S)</source>
        <translation>ことばや文をもういちどいいます (S)</translation>
    </message>
    <message>
        <source>Try Again!</source>
        <translation>もう1回</translation>
    </message>
    <message>
        <source>Next Level</source>
        <translation>つぎのレベル</translation>
    </message>
    <message>
        <source>Return Home</source>
        <translation>ホームへ</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>え</translation>
    </message>
    <message>
        <source>Picture 1</source>
        <translation>え 1</translation>
    </message>
    <message>
        <source>Picture 2</source>
        <translation>え 2</translation>
    </message>
    <message>
        <source>Picture 3</source>
        <translation>え 3</translation>
    </message>
    <message>
        <source>Picture 4</source>
        <translation>え 4</translation>
    </message>
    <message>
        <source>Picture 5</source>
        <translation>え 5</translation>
    </message>
    <message>
        <source>Picture 6</source>
        <translation>え 6</translation>
    </message>
    <message>
        <source>Picture 7</source>
        <translation>え 7</translation>
    </message>
    <message>
        <source>Picture 8</source>
        <translation>え 8</translation>
    </message>
    <message>
        <source>Picture 9</source>
        <translation>え 9</translation>
    </message>
    <message>
        <source>Picture 10</source>
        <translation>え 10</translation>
    </message>
    <message>
        <source>Picture 11</source>
        <translation>え 11</translation>
    </message>
    <message>
        <source>Picture 12</source>
        <translation>え 12</translation>
    </message>
    <message>
        <source>Picture 13</source>
        <translation>え 13</translation>
    </message>
    <message>
        <source>Picture 14</source>
        <translation>え 14</translation>
    </message>
    <message>
        <source>Picture 15</source>
        <translation>え 15</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>文</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>こたえあわせ</translation>
    </message>
    <message>
        <source>Tokens</source>
        <translation>コイン</translation>
    </message>
    <message>
        <source>Says how many tokens you have</source>
        <translation>コインがいくつあるかいいます</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Wallpapers</source>
        <translation>かべがみ</translation>
    </message>
    <message>
        <source>Cute Cat</source>
        <translation>かわいいネコ</translation>
    </message>
    <message>
        <source>5 Tokens</source>
        <translation>5 コイン</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>かう</translation>
    </message>
    <message>
        <source>Mystical Forest</source>
        <translation>ふしぎなもり</translation>
    </message>
    <message>
        <source>10 Tokens</source>
        <translation>10 コイン</translation>
    </message>
    <message>
        <source>Magic Castle</source>
        <translation>まほうのしろ</translation>
    </message>
    <message>
        <source>15 Tokens</source>
        <translation>15 コイン</translation>
    </message>
    <message>
        <source>Coming Soon!</source>
        <translation>もうすぐ！</translation>
    </message>
    <message>
        <source>25 Tokens</source>
        <translation>25 コイン</translation>
    </message>
    <message>
        <source>Rent</source>
        <translation>かりる</translation>
    </message>
    <message>
        <source>35 Tokens</source>
        <translation>35 コイン</translation>
    </message>
    <message>
        <source>40 Tokens</source>
        <translation>40 コイン</translation>
    </message>
    <message>
        <source>50 Tokens</source>
        <translation>50 コイン</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Opens or closes the menu (F10)</source>
        <translation>メニューをひらく・とじる (F10)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>おわる</translation>
    </message>
    <message>
        <source>About</source>
        <translation>このゲームについて</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>せってい</translation>
    </message>
    <message>
        <source>Reload levels</source>
        <translation>レベルをよみこみなおす</translation>
    </message>
    <message>
        <source>Grown-ups</source>
        <translation>おとなの方へ</translation>
    </message>
    <message>
        <source>Opens the grown-ups&apos; page</source>
        <translation>おとなの方のページをひらきます</translation>
    </message>
    <message>
        <source>Change player</source>
        <translation>プレイヤーをかえる</translation>
    </message>
    <message>
        <source>Goes back to &quot;Who is playing?&quot;</source>
        <translation>「だれがあそぶ？」にもどります</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>ちいさくする</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>ようこそ！</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>ページ %1</translation>
    </message>
    <message>
        <source>Who is playing?</source>
        <translation>だれがあそぶ？</translation>
    </message>
    <message>
        <source>Select a Level!</source>
        <translation>レベルをえらんでね！</translation>
    </message>
    <message>
        <source>Select the right Image!</source>
        <translation>ただしい えを えらんでね！</translation>
    </message>
    <message>
        <source>Complete the proposition</source>
        <translation>文をかんせいさせよう</translation>
    </message>
    <message>
        <source>Loading the pictures...</source>
        <translation>えをよみこみちゅう…</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>あたり！</translation>
    </message>
    <message>
        <source>Blank, empty</source>
        <translation>くうらん</translation>
    </message>
    <message>
        <source>In the blank</source>
        <translation>くうらんに入れる</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>おとあり</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>おとなし</translation>
    </message>
    <message>
        <source>No sound: the sound output cannot be opened</source>
        <translation>おとがでません: 音声出力をひらけません</translation>
    </message>
    <message>
        <source>Turns the sound off</source>
        <translation>おとをけします</translation>
    </message>
    <message>
        <source>Turns the sound on</source>
        <translation>おとをだします</translation>
    </message>
    <message>
        <source>Tries to play sound again</source>
        <translation>もういちどおとをだしてみます</translation>
    </message>
    <message>
        <source>%1 Tokens</source>
        <translation>%1 コイン</translation>
    </message>
    <message>
        <source>Blank: %1</source>
        <translation>くうらん: %1</translation>
    </message>
    <message>
        <source>You have %1</source>
        <translation>%1 もっているよ</translation>
    </message>
    <message>
        <source>Word: %1</source>
        <extracomment>Shown where the sound is off, before the word the picture level asks for</extracomment>
        <translation>ことば: %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A shop item&apos;s name and its price in tokens</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, bought</source>
        <translation>%1、かいました</translation>
    </message>
    <message>
        <source>Spell the word!</source>
        <translation>ことばを つづろう！</translation>
    </message>
    <message>
        <source>Put the words in order!</source>
        <translation>ことばを ならべよう！</translation>
    </message>
    <message>
        <source>Which word is it?</source>
        <translation>どの ことばかな？</translation>
    </message>
    <message>
        <source>Says the word again</source>
        <translation>ことばをもういちどいいます</translation>
    </message>
    <message>
        <source>Says the word once a word is chosen (S)</source>
        <translation>ことばをえらぶと、よみあげます (S)</translation>
    </message>
    <message>
        <source>Slot %1: %2</source>
        <extracomment>The screen reader&apos;s name of a slot; %1 is its number, %2 the letter or word in it</extracomment>
        <translation>マス %1: %2</translation>
    </message>
    <message>
        <source>Slot %1, empty</source>
        <extracomment>The screen reader&apos;s name of an empty slot; %1 is its number</extracomment>
        <translation>マス %1、からっぽ</translation>
    </message>
    <message>
        <source>Sends it back</source>
        <extracomment>What a click on a filled slot does to the letter or word in it</extracomment>
        <translation>もとにもどします</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <extracomment>The screen reader&apos;s name of a letter tile; %1 is its letter</extracomment>
        <translation>もじ %1</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>カード</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>ことば</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>え</translation>
    </message>
</context>
<context>
    <name>NewLevel</name>
    <message>
        <source>%1 is longer than %2 characters</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;; %2 is a number.</extracomment>
        <translation>%1 が %2 文字を超えています</translation>
    </message>
    <message>
        <source>%1 holds a line break</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1 に改行があります</translation>
    </message>
    <message>
        <source>the type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>the answer</source>
        <translation>答え</translation>
    </message>
    <message>
        <source>the word</source>
        <translation>単語</translation>
    </message>
    <message>
        <source>the sound text</source>
        <translation>読み上げるテキスト</translation>
    </message>
    <message>
        <source>the text before the blank</source>
        <translation>空欄の前のテキスト</translation>
    </message>
    <message>
        <source>the text after the blank</source>
        <translation>空欄の後のテキスト</translation>
    </message>
    <message>
        <source>a word option</source>
        <translation>単語の選択肢</translation>
    </message>
    <message>
        <source>the level number must be a whole number from 1 up, written without leading zeros (the game only finds folders named like that)</source>
        <translation>レベル番号は 1 以上の整数で、先頭に 0 を付けずに書いてください (ゲームはそのような名前のフォルダーしか見つけられません)</translation>
    </message>
    <message>
        <source>the level number is too large; levels go up to %1</source>
        <translation>レベル番号が大きすぎます。レベルは %1 までです</translation>
    </message>
    <message>
        <source>the answer must be a number from 1 to %1</source>
        <translation>答えは 1 から %1 までの数値にしてください</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1 が空です</translation>
    </message>
    <message>
        <source>level %1 exists already (%2); choose another number or move the old level away first</source>
        <extracomment>%1 is the level&apos;s number, %2 its folder.</extracomment>
        <translation>レベル %1 はすでにあります (%2)。別の番号を選ぶか、先に古いレベルを移動してください</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) cannot be opened: %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the system&apos;s reason.</extracomment>
        <translation>画像 %1 (&apos;%2&apos;) を開けません: %3</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) cannot be read as a picture: %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the reason.</extracomment>
        <translation>画像 %1 (&apos;%2&apos;) を画像として読み込めません: %3</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) could not be stored as %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the file it was to become.</extracomment>
        <translation>画像 %1 (&apos;%2&apos;) を %3 として保存できませんでした</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) is not one the game can show: %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the reason.</extracomment>
        <translation>画像 %1 (&apos;%2&apos;) はゲームで表示できません: %3</translation>
    </message>
    <message>
        <source>cannot make a folder in %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>%1 にフォルダーを作成できません: %2</translation>
    </message>
    <message>
        <source>cannot move the new level into %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>新しいレベルを %1 に移動できません: %2</translation>
    </message>
    <message>
        <source>cannot write datelevel.txt: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>datelevel.txt を書き込めません: %1</translation>
    </message>
    <message>
        <source>%1 holds a line break; each value must stay on its one line</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1 に改行があります。各値は 1 行にしてください</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1 が UTF-8 のテキストではありません</translation>
    </message>
    <message>
        <source>%1 is %2 characters long; a level file keeps at most %3</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;; %2 and %3 are numbers.</extracomment>
        <translation>%1 が %2 文字あります。レベルファイルに入れられるのは %3 文字までです</translation>
    </message>
    <message>
        <source>word %1</source>
        <extracomment>Names one of the eight word options of a sentence level; %1 is its number.
----------
Names one of the four words of a choosing level; %1 is its number.</extracomment>
        <translation>単語 %1</translation>
    </message>
    <message>
        <source>the extra letters</source>
        <translation>追加の文字</translation>
    </message>
    <message>
        <source>the sentence</source>
        <translation>文</translation>
    </message>
    <message>
        <source>words %1 and %2 are both &quot;%3&quot;; the four words must differ</source>
        <extracomment>%1 and %2 are the numbers of two of the four words, %3 the word.</extracomment>
        <translation>単語 %1 と %2 がどちらも「%3」です。4 つの単語はすべて別のものにしてください</translation>
    </message>
    <message>
        <source>the level needs its word&apos;s picture</source>
        <translation>このレベルには単語の画像が必要です</translation>
    </message>
</context>
<context>
    <name>OrderPage</name>
    <message>
        <source>Se&amp;ntence, as the child will build it:</source>
        <translation>文 (子どもが組み立てる形)(&amp;N):</translation>
    </message>
    <message>
        <source>Sentence to put in order</source>
        <translation>並べ替える文</translation>
    </message>
    <message>
        <source>The cat sits on the mat.</source>
        <extracomment>An example sentence of the reader&apos;s language, as a child would put it in order.</extracomment>
        <translation>The cat sits on the mat.</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>聞いてみる</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>聞いてみる(&amp;H)</translation>
    </message>
    <message>
        <source>3 to 8 words with one space between them. The capital letter and the full stop or question mark stay with their words; the child puts the words in order from shuffled tiles.</source>
        <translation>3 から 8 語を、スペース 1 つで区切って書きます。大文字とピリオドや疑問符はその単語に付いたままです。子どもはばらばらのカードから単語を順番に並べます。</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>レベルを保存(&amp;S)</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>Level %1</source>
        <extracomment>A level button in the level selector; %1 is the level&apos;s number.</extracomment>
        <translation>レベル %1</translation>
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
        <translation>ここに画像をドロップするか、ライブラリから選んでください</translation>
    </message>
    <message>
        <source>Cell %1, empty, the right picture</source>
        <translation>セル %1、空、正解の絵</translation>
    </message>
    <message>
        <source>Cell %1, empty</source>
        <translation>セル %1、空</translation>
    </message>
    <message>
        <source>Cell %1, %2, the right picture</source>
        <extracomment>%2 is the picture&apos;s file name without its extension.</extracomment>
        <translation>セル %1、%2、正解の絵</translation>
    </message>
    <message>
        <source>Cell %1, %2</source>
        <extracomment>%2 is the picture&apos;s file name without its extension.</extracomment>
        <translation>セル %1、%2</translation>
    </message>
</context>
<context>
    <name>PictureLibrary</name>
    <message>
        <source>Type the word first: the other pictures are chosen to go with it.</source>
        <translation>先に単語を入力してください。ほかの絵はその単語に合わせて選ばれます。</translation>
    </message>
    <message>
        <source>The picture library has no picture of &quot;%1&quot;; choose a theme for the other pictures.</source>
        <translation>画像ライブラリに「%1」の画像がありません。ほかの絵のテーマを選んでください。</translation>
    </message>
    <message>
        <source>The picture library has no theme &quot;%1&quot;.</source>
        <translation>画像ライブラリにテーマ「%1」はありません。</translation>
    </message>
    <message>
        <source>The picture library has too few pictures to go with &quot;%1&quot;.</source>
        <translation>画像ライブラリに「%1」と組み合わせる画像が足りません。</translation>
    </message>
    <message>
        <source>The picture library has too few words to go with &quot;%1&quot;.</source>
        <translation>画像ライブラリに「%1」と組み合わせる単語が足りません。</translation>
    </message>
</context>
<context>
    <name>PicturePage</name>
    <message>
        <source>&amp;Word:</source>
        <translation>単語(&amp;W):</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>単語</translation>
    </message>
    <message>
        <source>the word the game says</source>
        <translation>ゲームが読み上げる単語</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>聞いてみる</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>聞いてみる(&amp;H)</translation>
    </message>
    <message>
        <source>Drop pictures on the cells or drag one cell onto another. Keys: arrows move, Ctrl+arrow carries the picture, Space marks the right picture, Delete empties a cell.</source>
        <translation>セルに画像をドロップするか、セルを別のセルへドラッグします。キー操作: 矢印で移動、Ctrl+矢印で絵を移動、スペースで正解の絵に指定、Delete でセルを空にします。</translation>
    </message>
    <message>
        <source>Open pictures</source>
        <translation>画像を開く</translation>
    </message>
    <message>
        <source>&amp;Open pictures…</source>
        <translation>画像を開く(&amp;O)…</translation>
    </message>
    <message>
        <source>Mark as right</source>
        <translation>正解に指定</translation>
    </message>
    <message>
        <source>&amp;Mark as right</source>
        <translation>正解に指定(&amp;M)</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>セルを空にする</translation>
    </message>
    <message>
        <source>Empty &amp;cell</source>
        <translation>セルを空にする(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>レベルを保存(&amp;S)</translation>
    </message>
    <message>
        <source>Picture library</source>
        <translation>画像ライブラリ</translation>
    </message>
    <message>
        <source>Search the picture library</source>
        <translation>画像ライブラリを検索</translation>
    </message>
    <message>
        <source>Search by word, then press Enter</source>
        <translation>単語で検索して Enter を押してください</translation>
    </message>
    <message>
        <source>Pictures found</source>
        <translation>見つかった画像</translation>
    </message>
    <message>
        <source>Enter puts the picture into the chosen cell</source>
        <translation>Enter で選んだセルに画像を入れます</translation>
    </message>
    <message>
        <source>Fill the rest from the library</source>
        <translation>残りをライブラリから埋める</translation>
    </message>
    <message>
        <source>Fill the &amp;rest from the library</source>
        <translation>残りをライブラリから埋める(&amp;R)</translation>
    </message>
    <message>
        <source>%1 was left out: there is no empty cell for it.</source>
        <translation>%1 は入りませんでした: 空いているセルがありません。</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>画像ライブラリがインストールされていません。</translation>
    </message>
    <message>
        <source>Type a word to search for.</source>
        <translation>検索する単語を入力してください。</translation>
    </message>
    <message>
        <source>No picture of &quot;%1&quot; in the library.</source>
        <translation>ライブラリに「%1」の画像はありません。</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A library picture&apos;s tip: %1 is its word, %2 its theme.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>1 picture: Enter or a drag puts one into a cell.</source>
        <translation>1 件: Enter またはドラッグでセルに入れます。</translation>
    </message>
    <message>
        <source>%1 pictures: Enter or a drag puts one into a cell.</source>
        <translation>%1 件: Enter またはドラッグでセルに入れます。</translation>
    </message>
    <message>
        <source>Meaning in %1:</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>%1 での意味:</translation>
    </message>
    <message>
        <source>Meaning in %1</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>%1 での意味</translation>
    </message>
    <message>
        <source>What the word means in %1. The game shows and says it after a right answer; leave it empty for none.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>%1 での単語の意味です。正解のあとにゲームが表示して読み上げます。不要なら空のままにしてください。</translation>
    </message>
    <message>
        <source>the word in %1</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>%1 での言い方</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>The picture is too large (%1 x %2 pixels)</source>
        <extracomment>%1 x %2 are the picture&apos;s width and height in pixels.</extracomment>
        <translation>画像が大きすぎます (%1 x %2 ピクセル)</translation>
    </message>
    <message>
        <source>The file is not a PNG picture</source>
        <translation>ファイルが PNG 画像ではありません</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>メモリが足りません</translation>
    </message>
    <message>
        <source>Unable to read image data</source>
        <translation>画像データを読み込めません</translation>
    </message>
</context>
<context>
    <name>PlayerLanguage</name>
    <message>
        <source>The language chosen in %1 cannot be read, so the computer&apos;s language is used. Choosing it again on the grown-ups&apos; page saves it anew.</source>
        <translation>%1 で選ばれた言語を読み込めないため、コンピューターの言語を使います。おとなの方のページでもう一度選ぶと、改めて保存されます。</translation>
    </message>
    <message>
        <source>The language the game speaks in, chosen in %1, cannot be read, so the game speaks English only. Choosing it again on the grown-ups&apos; page saves it anew.</source>
        <translation>%1 で選ばれた「ゲームが話す言語」を読み込めないため、ゲームは英語だけで話します。おとなの方のページでもう一度選ぶと、改めて保存されます。</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player %1</source>
        <extracomment>A player without a name; %1 is the player&apos;s number.</extracomment>
        <translation>プレイヤー %1</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Renumbering the levels&apos; answers</source>
        <translation>レベルの答えの番号を振り直しています</translation>
    </message>
    <message>
        <source>Reading the levels&apos; answers</source>
        <translation>レベルの答えを読み込んでいます</translation>
    </message>
    <message>
        <source>Reading the practice schedule</source>
        <translation>練習の予定を読み込んでいます</translation>
    </message>
    <message>
        <source>Removing a deleted level from the practice</source>
        <translation>削除されたレベルを練習から外しています</translation>
    </message>
    <message>
        <source>Putting back the practice schedule</source>
        <translation>練習の予定を元に戻しています</translation>
    </message>
    <message>
        <source>Connecting to the classroom&apos;s server</source>
        <translation>クラスのサーバーに接続しています</translation>
    </message>
    <message>
        <source>stopped</source>
        <extracomment>Why a connection to the classroom&apos;s server failed: the game was stopping.</extracomment>
        <translation>停止しました</translation>
    </message>
    <message>
        <source>Setting up the classroom&apos;s server</source>
        <translation>クラスのサーバーを設定しています</translation>
    </message>
    <message>
        <source>the random number source could not be started</source>
        <translation>乱数の生成元を起動できませんでした</translation>
    </message>
    <message>
        <source>a classroom&apos;s server is a PostgreSQL server</source>
        <translation>クラスのサーバーは PostgreSQL サーバーです</translation>
    </message>
    <message>
        <source>the role names&apos; prefix may hold only a-z, 0-9 and _</source>
        <translation>ロール名の接頭辞に使えるのは a-z、0-9、_ だけです</translation>
    </message>
    <message>
        <source>Recording the schema version</source>
        <translation>スキーマのバージョンを記録しています</translation>
    </message>
    <message>
        <source>Reading the answers to migrate</source>
        <translation>移行する答えを読み込んでいます</translation>
    </message>
    <message>
        <source>Migrating the answers</source>
        <translation>答えを移行しています</translation>
    </message>
    <message>
        <source>Creating the tables</source>
        <translation>テーブルを作成しています</translation>
    </message>
    <message>
        <source>Giving the answers this seat&apos;s identifier</source>
        <translation>答えにこの席の識別子を付けています</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An error of the answers database: %1 is what was being done, %2 what went wrong.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>unknown database error</source>
        <translation>不明なデータベースエラー</translation>
    </message>
    <message>
        <source>Starting a transaction</source>
        <translation>トランザクションを開始しています</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>保存しています</translation>
    </message>
    <message>
        <source>Opening the answers database</source>
        <translation>答えのデータベースを開いています</translation>
    </message>
    <message>
        <source>Reading the schema version</source>
        <translation>スキーマのバージョンを読み込んでいます</translation>
    </message>
    <message>
        <source>it was made by a newer version of the game (schema %1)</source>
        <extracomment>%1 is a number.</extracomment>
        <translation>新しいバージョンのゲームで作成されています (スキーマ %1)</translation>
    </message>
    <message>
        <source>Saving an answer</source>
        <translation>答えを保存しています</translation>
    </message>
    <message>
        <source>Recording this computer&apos;s name</source>
        <translation>このコンピューターの名前を記録しています</translation>
    </message>
    <message>
        <source>Reading this computer&apos;s name</source>
        <translation>このコンピューターの名前を読み込んでいます</translation>
    </message>
    <message>
        <source>Reading the classroom&apos;s server&apos;s rules</source>
        <translation>クラスのサーバーのルールを読み込んでいます</translation>
    </message>
    <message>
        <source>The CSV file could not be written (%1)</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>CSV ファイルを書き込めませんでした (%1)</translation>
    </message>
    <message>
        <source>Reading the figures</source>
        <translation>数値を読み込んでいます</translation>
    </message>
    <message>
        <source>Reading the practice levels</source>
        <translation>練習レベルを読み込んでいます</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A computer in the figures: %1 is its name, %2 the start of its identifier.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Reading the players</source>
        <translation>プレイヤーを読み込んでいます</translation>
    </message>
    <message>
        <source>Reading the answers to send</source>
        <translation>送信する答えを読み込んでいます</translation>
    </message>
    <message>
        <source>Reading the answers</source>
        <translation>答えを読み込んでいます</translation>
    </message>
    <message>
        <source>This computer&apos;s seat identifier could not be kept in %1 (%2). Its answers are recorded under a new identifier each time the game starts.</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>このコンピューターの席の識別子を %1 に保存できませんでした (%2)。ゲームを起動するたびに、答えは新しい識別子で記録されます。</translation>
    </message>
    <message>
        <source>This computer&apos;s seat identifier in %1 cannot be read (%2). A new one is made: the answers recorded before stay in the answers database but no longer show as this computer&apos;s.</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>%1 にあるこのコンピューターの席の識別子を読み込めません (%2)。新しい識別子を作成します。以前の答えは答えのデータベースに残りますが、このコンピューターの答えとしては表示されなくなります。</translation>
    </message>
    <message>
        <source>This computer&apos;s seat identifier in %1 is damaged. A new one is made: the answers recorded before stay in the answers database but no longer show as this computer&apos;s.</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>%1 にあるこのコンピューターの席の識別子が壊れています。新しい識別子を作成します。以前の答えは答えのデータベースに残りますが、このコンピューターの答えとしては表示されなくなります。</translation>
    </message>
    <message>
        <source>Marking answers sent</source>
        <translation>答えを送信済みにしています</translation>
    </message>
    <message>
        <source>The answers could not be saved (%1). The game goes on, and the answers are kept to be saved as soon as that works again.</source>
        <extracomment>%1 is the error message.</extracomment>
        <translation>答えを保存できませんでした (%1)。ゲームは続きます。答えは保持され、保存できるようになりしだい保存されます。</translation>
    </message>
    <message>
        <source>the file cannot be found</source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message>
        <source>The answers database %1 was removed while the game was running. A new one has been started.</source>
        <extracomment>%1 is the database file&apos;s path.</extracomment>
        <translation>ゲームの実行中に答えのデータベース %1 が削除されました。新しいデータベースを開始しました。</translation>
    </message>
    <message>
        <source>Reading the classroom&apos;s answers</source>
        <translation>クラスの答えを読み込んでいます</translation>
    </message>
    <message>
        <source>no classroom server is set up</source>
        <translation>クラスのサーバーが設定されていません</translation>
    </message>
    <message>
        <source>Logging in to the classroom&apos;s server as the teacher (%1; its password is only in the teacher&apos;s own password file)</source>
        <extracomment>%1 is the teacher&apos;s login name on the server.</extracomment>
        <translation>先生としてクラスのサーバーにログインしています (%1。パスワードは先生自身のパスワードファイルにのみあります)</translation>
    </message>
    <message>
        <source>The password library could not be started</source>
        <translation>パスワードライブラリを起動できませんでした</translation>
    </message>
    <message>
        <source>Reading the teacher password</source>
        <translation>先生のパスワードを読み込んでいます</translation>
    </message>
    <message>
        <source>The teacher password could not be stored (out of memory)</source>
        <translation>先生のパスワードを保存できませんでした (メモリ不足)</translation>
    </message>
    <message>
        <source>Storing the teacher password</source>
        <translation>先生のパスワードを保存しています</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Player:</source>
        <extracomment>Label of the list to choose a player from</extracomment>
        <translation>プレイヤー:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>プレイヤー</translation>
    </message>
    <message>
        <source>Waiting for the classroom&apos;s server…</source>
        <translation>クラスのサーバーを待っています…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Stops waiting for the classroom&apos;s server</source>
        <translation>クラスのサーバーの待機をやめます</translation>
    </message>
    <message>
        <source>Minutes played per day, last 30 days</source>
        <translation>1日のプレイ時間 (分)、過去30日間</translation>
    </message>
    <message>
        <source>Words most often missed</source>
        <translation>よく間違える単語</translation>
    </message>
    <message>
        <source>Figures as a table</source>
        <translation>数値の表</translation>
    </message>
    <message>
        <source>Figure</source>
        <extracomment>Column header: what a row gives, e.g. &quot;Levels solved&quot;</extracomment>
        <translation>項目</translation>
    </message>
    <message>
        <source>Value</source>
        <extracomment>Column header: the row&apos;s number or time, e.g. &quot;3 minutes&quot;</extracomment>
        <translation>値</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <extracomment>The button that saves the answers as a CSV file, and the title of the window that asks where</extracomment>
        <translation>CSV にエクスポート</translation>
    </message>
    <message>
        <source>Saves the chosen player&apos;s answers as a CSV file</source>
        <translation>選んだプレイヤーの答えを CSV ファイルに保存します</translation>
    </message>
    <message>
        <source>Export all players</source>
        <translation>全プレイヤーをエクスポート</translation>
    </message>
    <message>
        <source>Saves every player&apos;s answers as one CSV file</source>
        <translation>全プレイヤーの答えを1つの CSV ファイルに保存します</translation>
    </message>
    <message>
        <source>This classroom&apos;s server lets every computer read and change the answers of every computer. The game&apos;s README says how to set it up so that each computer reaches only its own.</source>
        <translation>このクラスのサーバーでは、どのコンピューターもすべてのコンピューターの答えを読んだり変更したりできます。各コンピューターが自分の答えだけにアクセスするよう設定する方法は、ゲームの README に書かれています。</translation>
    </message>
    <message>
        <source>Cancelled: the classroom&apos;s server has not answered.</source>
        <translation>キャンセルしました: クラスのサーバーが応答しません。</translation>
    </message>
    <message>
        <source>%1 today</source>
        <extracomment>%1 is how long a player played, e.g. &quot;5 minutes&quot;</extracomment>
        <translation>今日 %1</translation>
    </message>
    <message>
        <source>%1 yesterday</source>
        <extracomment>%1 is how long a player played, e.g. &quot;5 minutes&quot;</extracomment>
        <translation>昨日 %1</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 is how long a player played, e.g. &quot;5 minutes&quot;; %2 is a day, e.g. &quot;Mon 14 Dec&quot;</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Played today, %1</source>
        <extracomment>%1 is today&apos;s date, e.g. &quot;Mon 14 Dec&quot;</extracomment>
        <translation>今日のプレイ、%1</translation>
    </message>
    <message>
        <source>Played yesterday, %1</source>
        <extracomment>%1 is yesterday&apos;s date, e.g. &quot;Sun 13 Dec&quot;</extracomment>
        <translation>昨日のプレイ、%1</translation>
    </message>
    <message>
        <source>Played on %1</source>
        <extracomment>%1 is a day, e.g. &quot;Mon 14 Dec&quot;</extracomment>
        <translation>%1 のプレイ</translation>
    </message>
    <message>
        <source>0 minutes</source>
        <translation>0分</translation>
    </message>
    <message>
        <source>under 1 minute</source>
        <translation>1分未満</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1分</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <extracomment>%1 is a number of minutes, more than one</extracomment>
        <translation>%1分</translation>
    </message>
    <message>
        <source>1 time</source>
        <extracomment>How often a word was missed</extracomment>
        <translation>1回</translation>
    </message>
    <message>
        <source>%1 times</source>
        <extracomment>How often a word was missed; %1 is more than one</extracomment>
        <translation>%1回</translation>
    </message>
    <message>
        <source>, </source>
        <comment>list separator</comment>
        <extracomment>Goes between the items of a list a screen reader reads, e.g. &quot;5 minutes today, 3 minutes yesterday&quot;</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>The file dialog&apos;s filter; keep &quot;(*.csv)&quot; as it is</extracomment>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source>Teacher password</source>
        <extracomment>The title of the window that asks for the teacher password</extracomment>
        <translation>先生のパスワード</translation>
    </message>
    <message>
        <source>%1: no play.</source>
        <extracomment>%1 is the chart&apos;s name</extracomment>
        <translation>%1: プレイなし。</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 is the chart&apos;s name; %2 lists what it shows</extracomment>
        <translation>%1: %2。</translation>
    </message>
    <message>
        <source>%1: %2; no play on the other days.</source>
        <extracomment>%1 is the chart&apos;s name; %2 lists the days with play</extracomment>
        <translation>%1: %2。ほかの日はプレイなし。</translation>
    </message>
    <message>
        <source>today</source>
        <comment>chart</comment>
        <extracomment>Under the chart&apos;s last bar</extracomment>
        <translation>今日</translation>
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
        <translation>%1: まだありません。</translation>
    </message>
    <message>
        <source>No word missed yet.</source>
        <translation>間違えた単語はまだありません。</translation>
    </message>
    <message>
        <source>The classroom&apos;s answers could not be read: %1</source>
        <extracomment>%1 says what went wrong</extracomment>
        <translation>クラスの答えを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>There is no player to show yet.</source>
        <translation>表示するプレイヤーはまだいません。</translation>
    </message>
    <message>
        <source>This computer only</source>
        <extracomment>Button: back from every classroom computer&apos;s players to this computer&apos;s</extracomment>
        <translation>このコンピューターのみ</translation>
    </message>
    <message>
        <source>Whole class</source>
        <extracomment>Button: shows the players of every computer in the classroom</extracomment>
        <translation>クラス全体</translation>
    </message>
    <message>
        <source>Shows only this computer&apos;s players again</source>
        <translation>このコンピューターのプレイヤーだけを再び表示します</translation>
    </message>
    <message>
        <source>Shows the players of every computer in the classroom; asks for the teacher password</source>
        <translation>クラスのすべてのコンピューターのプレイヤーを表示します。先生のパスワードが必要です</translation>
    </message>
    <message>
        <source>No teacher password is set yet. Choose one:</source>
        <translation>先生のパスワードはまだ設定されていません。パスワードを決めてください:</translation>
    </message>
    <message>
        <source>The teacher password cannot be empty.</source>
        <translation>先生のパスワードを空にはできません。</translation>
    </message>
    <message>
        <source>Type the same teacher password again:</source>
        <translation>同じ先生のパスワードをもう一度入力してください:</translation>
    </message>
    <message>
        <source>The two passwords were not the same. No teacher password has been set.</source>
        <translation>2つのパスワードが一致しません。先生のパスワードは設定されませんでした。</translation>
    </message>
    <message>
        <source>The teacher password could not be set: another computer has just set one. Please use that one.</source>
        <translation>先生のパスワードを設定できませんでした: 別のコンピューターがちょうど設定しました。そちらを使ってください。</translation>
    </message>
    <message>
        <source>Teacher password:</source>
        <translation>先生のパスワード:</translation>
    </message>
    <message>
        <source>That is not the teacher password.</source>
        <translation>先生のパスワードが違います。</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A player of the classroom: %1 is their name, %2 their computer</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The answers could not be read: there is no answers database.</source>
        <translation>答えを読み込めませんでした: 答えのデータベースがありません。</translation>
    </message>
    <message>
        <source>The answers could not be read: %1</source>
        <extracomment>%1 says what went wrong</extracomment>
        <translation>答えを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Answers right on the first try (%1) out of all first answers (%2)</extracomment>
        <translation>%2 問中 %1 問</translation>
    </message>
    <message>
        <source>Levels solved: %1</source>
        <extracomment>%1 is a number</extracomment>
        <translation>クリアしたレベル: %1</translation>
    </message>
    <message>
        <source>Answers right on the first try: %1</source>
        <extracomment>%1 is e.g. &quot;3 of 4&quot;</extracomment>
        <translation>1回目で正解した答え: %1</translation>
    </message>
    <message>
        <source>Levels solved</source>
        <translation>クリアしたレベル</translation>
    </message>
    <message>
        <source>Answers right on the first try</source>
        <translation>1回目で正解した答え</translation>
    </message>
    <message>
        <source>none yet</source>
        <extracomment>No word has been missed so far</extracomment>
        <translation>まだありません</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <extracomment>%1 is a word or sentence the player missed</extracomment>
        <translation>間違えた: %1</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1: %2.</source>
        <extracomment>%1 is the file&apos;s path; %2 says what went wrong</extracomment>
        <translation>CSV ファイルを %1 に書き込めませんでした: %2。</translation>
    </message>
    <message>
        <source>Every player&apos;s answers were saved to %1.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>全プレイヤーの答えを %1 に保存しました。</translation>
    </message>
    <message>
        <source>The answers were saved to %1.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>答えを %1 に保存しました。</translation>
    </message>
    <message>
        <source>By kind of exercise</source>
        <extracomment>Heading of the table that gives the figures for each kind of level: pictures, sentences, spelling and so on</extracomment>
        <translation>練習の種類別</translation>
    </message>
    <message>
        <source>Figures by kind of exercise</source>
        <translation>練習の種類別の数値</translation>
    </message>
    <message>
        <source>Kind</source>
        <extracomment>Column header: the kind of level a row gives, e.g. &quot;Spelling&quot;</extracomment>
        <translation>種類</translation>
    </message>
    <message>
        <source>Solved</source>
        <extracomment>Column header: levels of the row&apos;s kind answered right at least once; keep it short</extracomment>
        <translation>クリア</translation>
    </message>
    <message>
        <source>First try</source>
        <extracomment>Column header: answers right on the first try, e.g. &quot;3 of 4&quot;; keep it short</extracomment>
        <translation>1回目で正解</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>Column header: how many answers were given in levels of the row&apos;s kind; keep it short</extracomment>
        <translation>答えた数</translation>
    </message>
    <message>
        <source>The figures by kind of exercise show once the classroom&apos;s server has been set up again with this version of the game.</source>
        <translation>練習の種類別の数値は、クラスのサーバーをこのバージョンのゲームで設定し直すと表示されます。</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>A kind of level: finding the picture of a word</extracomment>
        <translation>絵</translation>
    </message>
    <message>
        <source>Sentences</source>
        <extracomment>A kind of level: putting the missing word into a sentence</extracomment>
        <translation>文</translation>
    </message>
    <message>
        <source>Spelling</source>
        <extracomment>A kind of level: spelling a word from letter tiles</extracomment>
        <translation>つづり</translation>
    </message>
    <message>
        <source>Word order</source>
        <extracomment>A kind of level: putting the words of a sentence in order</extracomment>
        <translation>語順</translation>
    </message>
    <message>
        <source>Reading</source>
        <extracomment>A kind of level: choosing, of four written words, the one a picture shows</extracomment>
        <translation>単語選び</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>it cannot be decoded (%1)</source>
        <extracomment>Why a level&apos;s recording is not played; %1 is the decoder&apos;s reason.</extracomment>
        <translation>デコードできません (%1)</translation>
    </message>
    <message>
        <source>it has %1 channels at %2 Hz, which cannot be played</source>
        <extracomment>Why a level&apos;s recording is not played; %1 channels, %2 samples a second.</extracomment>
        <translation>%1 チャンネル、%2 Hz のため再生できません</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <extracomment>Why a level&apos;s recording is not played.</extracomment>
        <translation>音が入っていません</translation>
    </message>
    <message>
        <source>it lasts longer than %1 seconds</source>
        <extracomment>Why a level&apos;s recording is not played; %1 is a number of seconds.</extracomment>
        <translation>長さが %1 秒を超えています</translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Add recording</source>
        <translation>録音を追加</translation>
    </message>
    <message>
        <source>A&amp;dd recording…</source>
        <translation>録音を追加(&amp;D)…</translation>
    </message>
    <message>
        <source>Play recording</source>
        <translation>録音を再生</translation>
    </message>
    <message>
        <source>Pla&amp;y recording</source>
        <translation>録音を再生(&amp;Y)</translation>
    </message>
    <message>
        <source>Remove recording</source>
        <translation>録音を削除</translation>
    </message>
    <message>
        <source>Remo&amp;ve recording</source>
        <translation>録音を削除(&amp;V)</translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <extracomment>%1 is the recording&apos;s file name.</extracomment>
        <translation>録音: %1</translation>
    </message>
    <message>
        <source>No recording: the game&apos;s voice says it</source>
        <translation>録音なし: ゲームの音声が読み上げます</translation>
    </message>
</context>
<context>
    <name>Seed</name>
    <message>
        <source>The starter levels could not be added: %1.</source>
        <extracomment>%1 says why, as a clause without a full stop.</extracomment>
        <translation>はじめのレベルを追加できませんでした: %1。</translation>
    </message>
</context>
<context>
    <name>Sentence</name>
    <message>
        <source>Put the missing word in brackets, as in &quot;The cat is [on] the mat.&quot;</source>
        <extracomment>The example may be a sentence of the reader&apos;s language, with the same brackets.</extracomment>
        <translation>抜けている単語をかっこで囲んでください。例: &quot;The cat is [on] the mat.&quot;</translation>
    </message>
    <message>
        <source>A &quot;]&quot; comes before its &quot;[&quot;; put the missing word between &quot;[&quot; and &quot;]&quot;.</source>
        <translation>「]」が「[」より前にあります。抜けている単語を「[」と「]」の間に入れてください。</translation>
    </message>
    <message>
        <source>The &quot;[&quot; is never closed; end the missing word with &quot;]&quot;.</source>
        <translation>「[」が閉じられていません。抜けている単語の後に「]」を付けてください。</translation>
    </message>
    <message>
        <source>Only one word can be missing: put only one pair of brackets in the sentence.</source>
        <translation>抜けている単語は 1 つだけです。文の中のかっこは 1 組だけにしてください。</translation>
    </message>
    <message>
        <source>The brackets are empty; write the missing word between them.</source>
        <translation>かっこの中が空です。抜けている単語をかっこの間に書いてください。</translation>
    </message>
</context>
<context>
    <name>SentencePage</name>
    <message>
        <source>Se&amp;ntence, with the missing word in brackets:</source>
        <translation>文 (抜けている単語をかっこで囲む)(&amp;N):</translation>
    </message>
    <message>
        <source>Sentence, with the missing word in brackets</source>
        <translation>文 (抜けている単語をかっこで囲む)</translation>
    </message>
    <message>
        <source>The cat is [on] the mat.</source>
        <extracomment>An example sentence of the reader&apos;s language, with its missing word in square brackets.</extracomment>
        <translation>The cat is [on] the mat.</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>聞いてみる</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>聞いてみる(&amp;H)</translation>
    </message>
    <message>
        <source>The seven other words</source>
        <translation>ほかの 7 つの単語</translation>
    </message>
    <message>
        <source>Other word 1</source>
        <translation>ほかの単語 1</translation>
    </message>
    <message>
        <source>&amp;1</source>
        <translation>&amp;1</translation>
    </message>
    <message>
        <source>Other word 2</source>
        <translation>ほかの単語 2</translation>
    </message>
    <message>
        <source>&amp;2</source>
        <translation>&amp;2</translation>
    </message>
    <message>
        <source>Other word 3</source>
        <translation>ほかの単語 3</translation>
    </message>
    <message>
        <source>&amp;3</source>
        <translation>&amp;3</translation>
    </message>
    <message>
        <source>Other word 4</source>
        <translation>ほかの単語 4</translation>
    </message>
    <message>
        <source>&amp;4</source>
        <translation>&amp;4</translation>
    </message>
    <message>
        <source>Other word 5</source>
        <translation>ほかの単語 5</translation>
    </message>
    <message>
        <source>&amp;5</source>
        <translation>&amp;5</translation>
    </message>
    <message>
        <source>Other word 6</source>
        <translation>ほかの単語 6</translation>
    </message>
    <message>
        <source>&amp;6</source>
        <translation>&amp;6</translation>
    </message>
    <message>
        <source>Other word 7</source>
        <translation>ほかの単語 7</translation>
    </message>
    <message>
        <source>&amp;7</source>
        <translation>&amp;7</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>レベルを保存(&amp;S)</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Level %1 cannot be played: %2</source>
        <extracomment>%1 is the level&apos;s number, %2 why it cannot be played.</extracomment>
        <translation>レベル %1 はプレイできません: %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>せってい</translation>
    </message>
    <message>
        <source>Game Settings</source>
        <translation>せってい</translation>
    </message>
    <message>
        <source>Wallaper</source>
        <extracomment>Heading over the wallpapers to choose from</extracomment>
        <translation>かべがみ</translation>
    </message>
    <message>
        <source>Wallpaper %1</source>
        <extracomment>A wallpaper&apos;s name for a screen reader; %1 is its number (1-4)</extracomment>
        <translation>かべがみ %1</translation>
    </message>
    <message>
        <source>Wallpaper %1, locked</source>
        <extracomment>A wallpaper&apos;s name for a screen reader; %1 is its number, not bought yet</extracomment>
        <translation>かべがみ %1、ロック中</translation>
    </message>
    <message>
        <source>Locked</source>
        <extracomment>Written under the padlock over a wallpaper not bought yet</extracomment>
        <translation>ロック中</translation>
    </message>
</context>
<context>
    <name>SettingsGrownUps</name>
    <message>
        <source>Voice</source>
        <extracomment>Heading of the voice controls, and the name of the list of voices</extracomment>
        <translation>こえ</translation>
    </message>
    <message>
        <source>The English voice that reads words and sentences</source>
        <translation>単語や文を読み上げる英語の音声</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>How fast the voice speaks</extracomment>
        <translation>はやさ</translation>
    </message>
    <message>
        <source>Words a minute, from slow (80) to normal (175)</source>
        <translation>1分あたりの単語数、おそい (80) からふつう (175) まで</translation>
    </message>
    <message>
        <source>Slow</source>
        <extracomment>The slow end of the speed slider</extracomment>
        <translation>おそい</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>The normal-speed end of the speed slider</extracomment>
        <translation>ふつう</translation>
    </message>
    <message>
        <source>Try it</source>
        <extracomment>Button: speaks a sample sentence in the chosen voice</extracomment>
        <translation>きいてみる</translation>
    </message>
    <message>
        <source>Says a sample sentence in the chosen voice and speed</source>
        <translation>選んだ音声と速さで例文を読み上げます</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Invalid class string</source>
        <extracomment>The speech system&apos;s words for a voice name it does not know.</extracomment>
        <translation>無効なクラス文字列です</translation>
    </message>
    <message>
        <source>No speech engine is available</source>
        <translation>使用できる音声エンジンがありません</translation>
    </message>
    <message>
        <source>Sound could not be played (%1). The game goes on without sound. Check the computer&apos;s sound output, then start the game again.</source>
        <extracomment>%1 is the sound system&apos;s reason.</extracomment>
        <translation>音を再生できませんでした (%1)。ゲームは音なしで続きます。コンピューターの音声出力を確認してから、ゲームを起動し直してください。</translation>
    </message>
    <message>
        <source>Sound could not be played (%1). The game goes on without sound. Check the computer&apos;s sound output.</source>
        <extracomment>%1 is the sound system&apos;s reason.</extracomment>
        <translation>音を再生できませんでした (%1)。ゲームは音なしで続きます。コンピューターの音声出力を確認してください。</translation>
    </message>
</context>
<context>
    <name>SpellingPage</name>
    <message>
        <source>&amp;Word:</source>
        <translation>単語(&amp;W):</translation>
    </message>
    <message>
        <source>Word to spell</source>
        <translation>つづる単語</translation>
    </message>
    <message>
        <source>3 to 10 letters a-z</source>
        <translation>a-z で 3 から 10 文字</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>聞いてみる</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>聞いてみる(&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xtra letters:</source>
        <translation>追加の文字(&amp;X):</translation>
    </message>
    <message>
        <source>Extra letters</source>
        <translation>追加の文字</translation>
    </message>
    <message>
        <source>up to 3, none from the word</source>
        <translation>3 文字まで、単語にない文字</translation>
    </message>
    <message>
        <source>The child builds the word from its letters, shuffled as tiles with the extra letters among them, under the word&apos;s picture.</source>
        <translation>子どもは単語の絵の下で、追加の文字とまぜてカードにした文字を使って単語を組み立てます。</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>レベルを保存(&amp;S)</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>The file is larger than %1 KB; a table of levels is far smaller.</source>
        <translation>ファイルが %1 KB を超えています。レベルの表はもっとずっと小さいはずです。</translation>
    </message>
    <message>
        <source>A quote opened on line %1 is never closed, so the rest of the file would be one cell; close it with another &quot; or remove it.</source>
        <translation>%1 行目で開いた引用符が閉じられていないため、ファイルの残りがすべて 1 つのセルになってしまいます。もう 1 つ &quot; で閉じるか、削除してください。</translation>
    </message>
    <message>
        <source>On line %1, text follows a closing quote in the same cell; a quote inside a quoted cell is written twice (&quot;&quot;).</source>
        <translation>%1 行目で、同じセル内の閉じ引用符の後にテキストがあります。引用符で囲んだセル内の引用符は 2 つ重ねて (&quot;&quot;) 書きます。</translation>
    </message>
    <message>
        <source>A cell on line %1 is longer than %2 KB; no level needs that much text. Is the file a table of levels?</source>
        <translation>%1 行目のセルが %2 KB を超えています。そんなに長いテキストが必要なレベルはありません。レベルの表のファイルですか？</translation>
    </message>
    <message>
        <source>line %1 has more than %2 columns; a table of levels needs a few.</source>
        <translation>%1 行目の列が %2 を超えています。レベルの表に必要な列は数個です。</translation>
    </message>
    <message>
        <source>The file has more than %1 rows; import it in parts.</source>
        <translation>ファイルの行が %1 を超えています。分けてインポートしてください。</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text (line %1); save it from the spreadsheet as &quot;CSV UTF-8&quot; or &quot;Unicode text&quot;.</source>
        <extracomment>&quot;CSV UTF-8&quot; and &quot;Unicode text&quot; are the spreadsheet&apos;s names for its formats.</extracomment>
        <translation>ファイルが UTF-8 のテキストではありません (%1 行目)。スプレッドシートから &quot;CSV UTF-8&quot; または &quot;Unicode text&quot; で保存してください。</translation>
    </message>
    <message>
        <source>The file has no header row; its first line must name the columns.</source>
        <translation>ファイルに見出し行がありません。最初の行に列の名前を書いてください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a table.</source>
        <translation>「%1」は表ではなくフォルダーです。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <extracomment>%2 is what the system says.</extracomment>
        <translation>「%1」を読み込めません: %2。</translation>
    </message>
</context>
<context>
    <name>VoiceSettings</name>
    <message>
        <source>The voice settings in %1 cannot be read, so the usual voice and speed are used. Choosing them again in Settings saves them anew.</source>
        <extracomment>%1 is the settings file&apos;s path. &quot;Settings&quot; names the Settings window.</extracomment>
        <translation>%1 の音声設定を読み込めないため、通常の音声と速さを使います。「せってい」でもう一度選ぶと、改めて保存されます。</translation>
    </message>
</context>
<context>
    <name>WordPicture</name>
    <message>
        <source>The word&apos;s picture</source>
        <translation>単語の画像</translation>
    </message>
    <message>
        <source>The level&apos;s picture</source>
        <translation>レベルの画像</translation>
    </message>
    <message>
        <source>Open a picture</source>
        <translation>画像を開く</translation>
    </message>
    <message>
        <source>&amp;Open picture…</source>
        <translation>画像を開く(&amp;O)…</translation>
    </message>
    <message>
        <source>Remove the picture</source>
        <translation>画像を取り除く</translation>
    </message>
    <message>
        <source>Remove &amp;picture</source>
        <translation>画像を取り除く(&amp;P)</translation>
    </message>
    <message>
        <source>Or drop a picture here, or choose one from the library below.</source>
        <translation>または、ここに画像をドロップするか、下のライブラリから選んでください。</translation>
    </message>
    <message>
        <source>Search the picture library</source>
        <translation>画像ライブラリを検索</translation>
    </message>
    <message>
        <source>Search by word, then press Enter</source>
        <translation>単語で検索して Enter を押してください</translation>
    </message>
    <message>
        <source>Pictures found</source>
        <translation>見つかった画像</translation>
    </message>
    <message>
        <source>Enter makes the picture the level&apos;s picture</source>
        <translation>Enter でその画像をレベルの画像にします</translation>
    </message>
    <message>
        <source>No picture yet</source>
        <translation>まだ画像がありません</translation>
    </message>
    <message>
        <source>This picture cannot be shown</source>
        <translation>この画像は表示できません</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>画像ライブラリがインストールされていません。</translation>
    </message>
    <message>
        <source>Type a word to search for.</source>
        <translation>検索する単語を入力してください。</translation>
    </message>
    <message>
        <source>No picture of &quot;%1&quot; in the library.</source>
        <translation>ライブラリに「%1」の画像はありません。</translation>
    </message>
    <message>
        <source>1 picture: Enter or a drag makes it the level&apos;s picture.</source>
        <translation>1 件: Enter またはドラッグでレベルの画像にします。</translation>
    </message>
    <message>
        <source>%1 pictures: Enter or a drag makes one the level&apos;s picture.</source>
        <translation>%1 件: Enter またはドラッグで 1 つをレベルの画像にします。</translation>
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
        <translation>先にゲームフォルダーを開いてください。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>フォルダー %1 を作成できません。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be opened.</source>
        <translation>フォルダー %1 を開けません。</translation>
    </message>
</context>
</TS>
