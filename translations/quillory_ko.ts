<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Quillory</source>
        <extracomment>The game&apos;s name</extracomment>
        <translation>Quillory</translation>
    </message>
    <message>
        <source>version 1.1</source>
        <translation>버전 1.1</translation>
    </message>
    <message>
        <source>Made by </source>
        <extracomment>Followed by the maker&apos;s name</extracomment>
        <translation>제작: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later.
Pictures: Noto Emoji art (Apache-2.0) from the Noto Color Emoji font (OFL-1.1).
Speech: eSpeak NG.</source>
        <extracomment>The licence and where the pictures and the voice come from; keep the names of the licences, the font and the speech engine as they are</extracomment>
        <translation>GNU GPL 버전 3 이상에 따른 자유 소프트웨어입니다.
그림: Noto Color Emoji 글꼴(OFL-1.1)의 Noto Emoji 아트(Apache-2.0)
음성: eSpeak NG</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web page</source>
        <extracomment>What clicking the maker&apos;s name does</extracomment>
        <translation>만든 사람의 웹페이지를 열어요</translation>
    </message>
</context>
<context>
    <name>Asker</name>
    <message>
        <source>Pictures (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the list of file name patterns.</extracomment>
        <translation>그림 (%1)</translation>
    </message>
    <message>
        <source>Open pictures</source>
        <translation>그림 열기</translation>
    </message>
    <message>
        <source>Recordings (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the list of file name patterns.</extracomment>
        <translation>녹음 (%1)</translation>
    </message>
    <message>
        <source>Add recording</source>
        <translation>녹음 추가</translation>
    </message>
    <message>
        <source>Spreadsheet exports (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the list of file name patterns.</extracomment>
        <translation>스프레드시트 내보내기 파일 (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the pattern that every file matches.</extracomment>
        <translation>모든 파일 (%1)</translation>
    </message>
    <message>
        <source>Import levels</source>
        <translation>레벨 가져오기</translation>
    </message>
</context>
<context>
    <name>CellGrid</name>
    <message>
        <source>Pictures of the level</source>
        <translation>레벨의 그림</translation>
    </message>
</context>
<context>
    <name>ChoicePage</name>
    <message>
        <source>&amp;Word:</source>
        <translation>단어(&amp;W):</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>단어</translation>
    </message>
    <message>
        <source>the word under the picture</source>
        <translation>그림 아래에 나오는 단어</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>들어 보기</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>들어 보기(&amp;H)</translation>
    </message>
    <message>
        <source>The child reads the four words under the picture and chooses the one that names it; the game says the word after the answer.</source>
        <translation>아이는 그림 아래의 네 단어를 읽고 그림에 맞는 단어를 고릅니다. 답을 고르면 게임이 그 단어를 읽어 줍니다.</translation>
    </message>
    <message>
        <source>The four words; mark the right one</source>
        <translation>네 단어 (정답 하나를 표시하세요)</translation>
    </message>
    <message>
        <source>Word 1 is the right one</source>
        <translation>단어 1이 정답</translation>
    </message>
    <message>
        <source>&amp;1</source>
        <translation>&amp;1</translation>
    </message>
    <message>
        <source>Word 1</source>
        <translation>단어 1</translation>
    </message>
    <message>
        <source>Word 2 is the right one</source>
        <translation>단어 2가 정답</translation>
    </message>
    <message>
        <source>&amp;2</source>
        <translation>&amp;2</translation>
    </message>
    <message>
        <source>Word 2</source>
        <translation>단어 2</translation>
    </message>
    <message>
        <source>Word 3 is the right one</source>
        <translation>단어 3이 정답</translation>
    </message>
    <message>
        <source>&amp;3</source>
        <translation>&amp;3</translation>
    </message>
    <message>
        <source>Word 3</source>
        <translation>단어 3</translation>
    </message>
    <message>
        <source>Word 4 is the right one</source>
        <translation>단어 4가 정답</translation>
    </message>
    <message>
        <source>&amp;4</source>
        <translation>&amp;4</translation>
    </message>
    <message>
        <source>Word 4</source>
        <translation>단어 4</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>레벨 저장(&amp;S)</translation>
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
        <translation>영어 단어 게임</translation>
    </message>
    <message>
        <source>Practise English words and sentences with pictures and speech</source>
        <translation>그림과 음성으로 영어 단어와 문장을 연습해요</translation>
    </message>
    <message>
        <source>English;words;vocabulary;sentences;learning;children;</source>
        <extracomment>Words a menu search finds the game by, each followed by &quot;;&quot;; translate them and keep the &quot;;&quot;</extracomment>
        <translation>영어;단어;어휘;문장;학습;어린이;</translation>
    </message>
    <message>
        <source>Quillory Level Editor</source>
        <translation>Quillory 레벨 편집기</translation>
    </message>
    <message>
        <source>Level Editor</source>
        <translation>레벨 편집기</translation>
    </message>
    <message>
        <source>Make and change Quillory&apos;s picture and sentence levels for a child</source>
        <translation>아이를 위한 Quillory 그림 레벨과 문장 레벨을 만들고 고칩니다</translation>
    </message>
    <message>
        <source>English;words;levels;teacher;parents;import;spreadsheet;</source>
        <extracomment>Words a menu search finds the editor by, each followed by &quot;;&quot;; translate them and keep the &quot;;&quot;</extracomment>
        <translation>영어;단어;레벨;교사;부모;가져오기;스프레드시트;</translation>
    </message>
</context>
<context>
    <name>EditorMain</name>
    <message>
        <source>Quillory Level Editor</source>
        <translation>Quillory 레벨 편집기</translation>
    </message>
    <message>
        <source>Makes and changes the levels of a Quillory game data folder.</source>
        <translation>Quillory 게임 데이터 폴더의 레벨을 만들고 고칩니다.</translation>
    </message>
    <message>
        <source>The game data folder (default: the one the game&apos;s launcher uses).</source>
        <translation>게임 데이터 폴더 (기본값: 게임 실행기가 쓰는 폴더).</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>레벨(&amp;L)</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>레벨</translation>
    </message>
    <message>
        <source>Filter by word</source>
        <translation>단어로 거르기</translation>
    </message>
    <message>
        <source>Filter by word (Ctrl+F)</source>
        <translation>단어로 거르기 (Ctrl+F)</translation>
    </message>
    <message>
        <source>Filter by problem</source>
        <translation>문제로 거르기</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>모든 레벨</translation>
    </message>
    <message>
        <source>With problems</source>
        <translation>문제 있음</translation>
    </message>
    <message>
        <source>Without problems</source>
        <translation>문제 없음</translation>
    </message>
    <message>
        <source>Close the note</source>
        <translation>알림 닫기</translation>
    </message>
    <message>
        <source>How the game shows it</source>
        <translation>게임에서 보이는 모습</translation>
    </message>
    <message>
        <source>&amp;Open game folder…</source>
        <translation>게임 폴더 열기(&amp;O)…</translation>
    </message>
    <message>
        <source>&amp;Import levels…</source>
        <translation>레벨 가져오기(&amp;I)…</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>레벨 저장(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>끝내기(&amp;Q)</translation>
    </message>
    <message>
        <source>New &amp;picture level</source>
        <translation>새 그림 레벨(&amp;P)</translation>
    </message>
    <message>
        <source>New &amp;sentence level</source>
        <translation>새 문장 레벨(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>복제(&amp;D)</translation>
    </message>
    <message>
        <source>De&amp;lete…</source>
        <translation>삭제(&amp;L)…</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>위로 이동(&amp;U)</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>아래로 이동(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>%1 is the step that Undo takes back, such as &quot;Save level 4&quot;.</extracomment>
        <translation>실행 취소(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>%1 is the step that Redo does again, such as &quot;Save level 4&quot;.</extracomment>
        <translation>다시 실행(&amp;R)</translation>
    </message>
    <message>
        <source>Open a game folder</source>
        <translation>게임 폴더 열기</translation>
    </message>
    <message>
        <source>Quillory Level Editor - %1</source>
        <extracomment>%1 is the game folder that is open.</extracomment>
        <translation>Quillory 레벨 편집기 - %1</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>그림</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>문장</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>In GameData/Levels, %1.</source>
        <translation>GameData/Levels에서: %1.</translation>
    </message>
    <message>
        <source>This folder had no levels yet, so it now has the starter levels.</source>
        <translation>이 폴더에 레벨이 없어서 기본 레벨을 넣었습니다.</translation>
    </message>
    <message>
        <source>Level %1 has changes that are not saved.</source>
        <translation>레벨 %1에 저장하지 않은 변경 사항이 있습니다.</translation>
    </message>
    <message>
        <source>The new level is not saved.</source>
        <translation>새 레벨을 저장하지 않았습니다.</translation>
    </message>
    <message>
        <source>Leave them, and lose them?</source>
        <translation>저장하지 않고 나가서 변경 사항을 버릴까요?</translation>
    </message>
    <message>
        <source>Leave without saving</source>
        <translation>저장하지 않고 나가기</translation>
    </message>
    <message>
        <source>Level %1 cannot be edited here: %2</source>
        <extracomment>%2 says why, in whole sentences.</extracomment>
        <translation>레벨 %1은(는) 여기서 편집할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>레벨 %1</translation>
    </message>
    <message>
        <source>&amp;Save as level %1</source>
        <translation>레벨 %1(으)로 저장(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Save level %1</source>
        <translation>레벨 %1 저장(&amp;S)</translation>
    </message>
    <message>
        <source>Level %1 is saved. A game that is running shows it after a press on its reload icon.</source>
        <translation>레벨 %1을(를) 저장했습니다. 실행 중인 게임에서는 새로 고침 아이콘을 누르면 보입니다.</translation>
    </message>
    <message>
        <source>The game would refuse this level, so it was not saved:
%1</source>
        <extracomment>%1 lists the problems, one a line.</extracomment>
        <translation>게임이 이 레벨을 받아들이지 않으므로 저장하지 않았습니다:
%1</translation>
    </message>
    <message>
        <source>The level was not saved: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>레벨을 저장하지 않았습니다: %1</translation>
    </message>
    <message>
        <source>Level %1 is a copy of level %2.</source>
        <translation>레벨 %1은(는) 레벨 %2의 복사본입니다.</translation>
    </message>
    <message>
        <source>The levels after it move down one place. Undo brings it back.</source>
        <translation>뒤에 있는 레벨들이 한 칸씩 당겨집니다. 실행 취소로 되돌릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Delete level %1</source>
        <extracomment>The button that deletes the level.</extracomment>
        <translation>레벨 %1 삭제</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>그림 라이브러리가 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>%1 was not added as the recording: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why, as a clause.</extracomment>
        <translation>%1을(를) 녹음으로 추가하지 못했습니다: %2.</translation>
    </message>
    <message>
        <source>The recording cannot be played: %1.</source>
        <extracomment>%1 says why, as a clause.</extracomment>
        <translation>녹음을 재생할 수 없습니다: %1.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A toolbar button&apos;s tip: %1 is what the button does, %2 its key.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>%1 실행 취소(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>%1 다시 실행(&amp;R)</translation>
    </message>
    <message>
        <source>New picture level, to be level %1</source>
        <translation>새 그림 레벨, 레벨 %1이(가) 될 예정</translation>
    </message>
    <message>
        <source>New sentence level, to be level %1</source>
        <translation>새 문장 레벨, 레벨 %1이(가) 될 예정</translation>
    </message>
    <message>
        <source>Level %1, a picture level</source>
        <translation>레벨 %1, 그림 레벨</translation>
    </message>
    <message>
        <source>Level %1, a sentence level</source>
        <translation>레벨 %1, 문장 레벨</translation>
    </message>
    <message>
        <source>Delete level %1?</source>
        <extracomment>%2 is the level&apos;s word or sentence.</extracomment>
        <translation>레벨 %1을(를) 삭제할까요?</translation>
    </message>
    <message>
        <source>Delete level %1 (%2)?</source>
        <translation>레벨 %1(%2)을(를) 삭제할까요?</translation>
    </message>
    <message>
        <source>Level %1 is deleted.</source>
        <extracomment>%2 is the level&apos;s word or sentence.</extracomment>
        <translation>레벨 %1을(를) 삭제했습니다.</translation>
    </message>
    <message>
        <source>Level %1 (%2) is deleted.</source>
        <translation>레벨 %1(%2)을(를) 삭제했습니다.</translation>
    </message>
    <message>
        <source>1 level imported from level %1 on. A game that is running shows them after a press on its reload icon.</source>
        <translation>레벨 %1부터 레벨 1개를 가져왔습니다. 실행 중인 게임에서는 새로 고침 아이콘을 누르면 보입니다.</translation>
    </message>
    <message>
        <source>%1 levels imported from level %2 on. A game that is running shows them after a press on its reload icon.</source>
        <translation>레벨 %2부터 레벨 %1개를 가져왔습니다. 실행 중인 게임에서는 새로 고침 아이콘을 누르면 보입니다.</translation>
    </message>
    <message>
        <source>New spelli&amp;ng level</source>
        <translation>새 철자 레벨(&amp;N)</translation>
    </message>
    <message>
        <source>New word &amp;order level</source>
        <translation>새 단어 순서 레벨(&amp;O)</translation>
    </message>
    <message>
        <source>New &amp;reading level</source>
        <translation>새 단어 고르기 레벨(&amp;R)</translation>
    </message>
    <message>
        <source>Other kinds</source>
        <extracomment>The toolbar button whose menu makes a spelling, word order or reading level.</extracomment>
        <translation>다른 종류</translation>
    </message>
    <message>
        <source>New level of another kind</source>
        <translation>다른 종류의 새 레벨</translation>
    </message>
    <message>
        <source>Spelling</source>
        <extracomment>A level&apos;s type in the list: the child builds a word from its letters.</extracomment>
        <translation>철자</translation>
    </message>
    <message>
        <source>Word order</source>
        <extracomment>A level&apos;s type in the list: the child puts a sentence&apos;s words in order.</extracomment>
        <translation>단어 순서</translation>
    </message>
    <message>
        <source>Reading</source>
        <extracomment>A level&apos;s type in the list: the child reads four words and chooses the one the picture shows.</extracomment>
        <translation>단어 고르기</translation>
    </message>
    <message>
        <source>New spelling level, to be level %1</source>
        <translation>새 철자 레벨, 레벨 %1이(가) 될 예정</translation>
    </message>
    <message>
        <source>New word order level, to be level %1</source>
        <translation>새 단어 순서 레벨, 레벨 %1이(가) 될 예정</translation>
    </message>
    <message>
        <source>New reading level, to be level %1</source>
        <translation>새 단어 고르기 레벨, 레벨 %1이(가) 될 예정</translation>
    </message>
    <message>
        <source>Level %1, a spelling level</source>
        <translation>레벨 %1, 철자 레벨</translation>
    </message>
    <message>
        <source>Level %1, a word order level</source>
        <translation>레벨 %1, 단어 순서 레벨</translation>
    </message>
    <message>
        <source>Level %1, a reading level</source>
        <translation>레벨 %1, 단어 고르기 레벨</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the text as written.</extracomment>
        <translation>&apos;%1&apos;은(는) 올바른 정수 값이 아닙니다</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>파일을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>잘못된 파일 이름</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>열린 파일이 너무 많습니다</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>파일 접근이 거부되었습니다</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>파일 끝을 넘어 읽었습니다</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>디스크가 가득 찼습니다</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>잘못된 숫자 입력</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s error number.</extracomment>
        <translation>입출력 오류 %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the picture&apos;s path, %2 the system&apos;s reason (a sentence).</extracomment>
        <translation>파일 &quot;%1&quot;을(를) 열 수 없습니다. %2</translation>
    </message>
    <message>
        <source>%1, ProgID: &quot;%2&quot;</source>
        <extracomment>%1 is the speech engine&apos;s reason, %2 the voice&apos;s programmatic identifier.</extracomment>
        <translation>%1, ProgID: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>메모리 부족</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
</context>
<context>
    <name>GameController</name>
    <message>
        <source>Level %1</source>
        <translation>레벨 %1</translation>
    </message>
    <message>
        <source>Great Job!</source>
        <translation>잘했어요!</translation>
    </message>
    <message>
        <source>There is no next level. Returning home...</source>
        <translation>다음 레벨이 없어요. 처음으로 돌아가요...</translation>
    </message>
    <message>
        <source>Sorry, but thats not right.</source>
        <translation>아쉬워요, 틀렸어요.</translation>
    </message>
    <message>
        <source>Sorry, you dont have enugh tokens.</source>
        <translation>미안해요, 코인이 모자라요.</translation>
    </message>
    <message>
        <source>Hello!</source>
        <translation>안녕!</translation>
    </message>
    <message>
        <source>The voice for %1 is not installed, so the game speaks English only. Installing eSpeak NG&apos;s voices (the espeak-ng-data package) brings it.</source>
        <translation>%1 음성이 설치되어 있지 않아 게임이 영어로만 말합니다. eSpeak NG 음성(espeak-ng-data 패키지)을 설치하면 쓸 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>GameFolder</name>
    <message>
        <source>The folder %1 cannot be read: %2.</source>
        <translation>폴더 %1을(를) 읽을 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>Cannot move a folder to %1: %2.</source>
        <translation>폴더를 %1(으)로 옮길 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>Cannot put the new folder in place of %1: %2.</source>
        <translation>새 폴더로 %1을(를) 대체할 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2.</source>
        <translation>%1을(를) %2(으)로 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>%1을(를) 읽을 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2.</source>
        <translation>폴더 %1을(를) 만들 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>Cannot copy the link %1: %2.</source>
        <translation>링크 %1을(를) 복사할 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was a file, not a level folder</source>
        <translation>GameData/Levels/%1은(는) 레벨 폴더가 아니라 파일이었음</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was the link %1 -&gt; %2, which leads back to itself</source>
        <translation>GameData/Levels/%1은(는) 자기 자신을 가리키는 링크 %1 -&gt; %2였음</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was the link %1 -&gt; %2, which leads nowhere (%3)</source>
        <extracomment>%3 is what the system says about the link&apos;s target.</extracomment>
        <translation>GameData/Levels/%1은(는) 대상이 없는 링크 %1 -&gt; %2였음 (%3)</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was the link %1 -&gt; %2, which leads to no folder</source>
        <translation>GameData/Levels/%1은(는) 폴더를 가리키지 않는 링크 %1 -&gt; %2였음</translation>
    </message>
    <message>
        <source>%1; level %2 takes its place, and Undo brings it back.</source>
        <extracomment>%1 says what the name was (&quot;GameData/Levels/3 was a file, not a level folder&quot;).</extracomment>
        <translation>%1. 레벨 %2이(가) 그 자리를 대신하며, 실행 취소로 되돌릴 수 있습니다.</translation>
    </message>
    <message>
        <source>The answers cannot follow their levels: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>답이 레벨을 따라가지 못합니다: %1</translation>
    </message>
    <message>
        <source>The recording %1 is not a WAV, FLAC, Ogg or MP3 file.</source>
        <translation>녹음 %1은(는) WAV, FLAC, Ogg, MP3 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written: %2.</source>
        <translation>폴더 %1에 쓸 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written: its hidden work folder keeps disappearing.</source>
        <translation>폴더 %1에 쓸 수 없습니다: 숨겨진 작업 폴더가 계속 사라집니다.</translation>
    </message>
    <message>
        <source>Cannot make a folder in %1: %2.</source>
        <translation>%1 안에 폴더를 만들 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: %2.</source>
        <translation>폴더 %1을(를) 만들 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>There is no level %1.</source>
        <translation>레벨 %1이(가) 없습니다.</translation>
    </message>
    <message>
        <source>Level %1 would leave a gap after level %2 that players cannot cross; the next level is %3.</source>
        <translation>레벨 %1은(는) 레벨 %2 뒤에 플레이어가 넘어갈 수 없는 빈자리를 만듭니다. 다음 레벨은 %3입니다.</translation>
    </message>
    <message>
        <source>Level %1 exists already; say that it may be replaced, or choose another number.</source>
        <translation>레벨 %1이(가) 이미 있습니다. 바꿔도 된다고 지정하거나 다른 번호를 고르세요.</translation>
    </message>
    <message>
        <source>Level %1 cannot be saved: %2</source>
        <extracomment>%2 says why, in whole sentences.</extracomment>
        <translation>레벨 %1을(를) 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Save level %1</source>
        <extracomment>An undo step: Edit &gt; Undo Save level 4.</extracomment>
        <translation>레벨 %1 저장</translation>
    </message>
    <message>
        <source>New level %1</source>
        <extracomment>An undo step: Edit &gt; Undo New level 4.</extracomment>
        <translation>새 레벨 %1</translation>
    </message>
    <message>
        <source>New levels can go from level 1 to level %1, not at %2.</source>
        <translation>새 레벨은 레벨 1부터 레벨 %1 사이에만 넣을 수 있고, %2에는 넣을 수 없습니다.</translation>
    </message>
    <message>
        <source>There are no levels to add.</source>
        <translation>추가할 레벨이 없습니다.</translation>
    </message>
    <message>
        <source>So many levels would pass the largest level number.</source>
        <translation>레벨이 이렇게 많으면 가장 큰 레벨 번호를 넘습니다.</translation>
    </message>
    <message>
        <source>The level cannot be saved: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>레벨을 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>New level %1 cannot be saved: %2</source>
        <extracomment>%1 is the level&apos;s place among those being added; %2 says why.</extracomment>
        <translation>새 레벨 중 %1번째를 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Add %1 levels</source>
        <extracomment>An undo step; never fewer than two levels.</extracomment>
        <translation>레벨 %1개 추가</translation>
    </message>
    <message>
        <source>The copy can go from level 1 to level %1.</source>
        <translation>복사본은 레벨 1부터 레벨 %1 사이에 넣을 수 있습니다.</translation>
    </message>
    <message>
        <source>Duplicate level %1 as level %2</source>
        <extracomment>An undo step.</extracomment>
        <translation>레벨 %1을(를) 레벨 %2(으)로 복제</translation>
    </message>
    <message>
        <source>Delete level %1</source>
        <extracomment>An undo step.</extracomment>
        <translation>레벨 %1 삭제</translation>
    </message>
    <message>
        <source>Delete level %1 (%2)</source>
        <extracomment>An undo step; %2 is the level&apos;s word or sentence.</extracomment>
        <translation>레벨 %1(%2) 삭제</translation>
    </message>
    <message>
        <source>Move level %1 to %2</source>
        <extracomment>An undo step.</extracomment>
        <translation>레벨 %1을(를) %2(으)로 이동</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>%1에 쓸 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be stored: %2.</source>
        <extracomment>%1 is a picture file, %2 why it cannot be stored.</extracomment>
        <translation>그림 %1을(를) 저장할 수 없습니다: %2.</translation>
    </message>
</context>
<context>
    <name>Glosses</name>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is a line number of a level&apos;s glosses file; %2 says what is wrong with it.</extracomment>
        <translation>%1행: %2</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>UTF-8 텍스트가 아닙니다</translation>
    </message>
    <message>
        <source>it is not a language, a tab and the meaning</source>
        <translation>&quot;언어, 탭, 뜻&quot; 형식이 아닙니다</translation>
    </message>
    <message>
        <source>the language is not a language code</source>
        <translation>언어가 언어 코드가 아닙니다</translation>
    </message>
    <message>
        <source>the meaning is empty</source>
        <translation>뜻이 비어 있습니다</translation>
    </message>
    <message>
        <source>the meaning is longer than 60 characters</source>
        <translation>뜻이 60자보다 깁니다</translation>
    </message>
    <message>
        <source>the meaning holds control characters</source>
        <translation>뜻에 제어 문자가 들어 있습니다</translation>
    </message>
    <message>
        <source>the language has a meaning already</source>
        <translation>그 언어에는 이미 뜻이 있습니다</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>열 수 없습니다</translation>
    </message>
    <message>
        <source>it is larger than 64 KB</source>
        <translation>64KB보다 큽니다</translation>
    </message>
</context>
<context>
    <name>Greetings</name>
    <message>
        <source>Hello Again!</source>
        <translation>또 만났네요!</translation>
    </message>
    <message>
        <source>Welcome Back!</source>
        <translation>다시 와서 반가워요!</translation>
    </message>
    <message>
        <source>Welcome Back, Pal!</source>
        <translation>돌아왔구나, 친구야!</translation>
    </message>
    <message>
        <source>Greetings!</source>
        <translation>반가워요!</translation>
    </message>
    <message>
        <source>Hi there!</source>
        <translation>안녕하세요!</translation>
    </message>
</context>
<context>
    <name>GrownUpsDialog</name>
    <message>
        <source>Grown-ups</source>
        <translation>어른</translation>
    </message>
    <message>
        <source>For grown-ups: hold this button for three seconds.</source>
        <translation>어른용: 이 버튼을 3초 동안 꾹 누르세요.</translation>
    </message>
    <message>
        <source>Hold for three seconds</source>
        <translation>3초 동안 누르기</translation>
    </message>
    <message>
        <source>Hold it down with the mouse, Space or Enter for three seconds to open the grown-ups&apos; page</source>
        <translation>마우스, 스페이스 또는 엔터로 3초 동안 누르면 어른 페이지가 열립니다</translation>
    </message>
    <message>
        <source>Hold this button</source>
        <translation>이 버튼을 누르고 있기</translation>
    </message>
    <message>
        <source>Sections</source>
        <extracomment>The name of the tabs (Players, Progress) for a screen reader</extracomment>
        <translation>섹션</translation>
    </message>
    <message>
        <source>Players</source>
        <extracomment>Tab title: the list of players
----------
The name of the list of players for a screen reader</extracomment>
        <translation>플레이어</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>그림:</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The group of pictures a player can be shown with</extracomment>
        <translation>그림</translation>
    </message>
    <message>
        <source>Cat</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>고양이</translation>
    </message>
    <message>
        <source>Forest</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>숲</translation>
    </message>
    <message>
        <source>Castle</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>성</translation>
    </message>
    <message>
        <source>Meadow</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>풀밭</translation>
    </message>
    <message>
        <source>Book</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>책</translation>
    </message>
    <message>
        <source>Coins</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>동전</translation>
    </message>
    <message>
        <source>Add player</source>
        <translation>플레이어 추가</translation>
    </message>
    <message>
        <source>Save name and picture</source>
        <translation>이름과 그림 저장</translation>
    </message>
    <message>
        <source>Remove player</source>
        <translation>플레이어 삭제</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <extracomment>Button: remove the player after all</extracomment>
        <translation>예, 삭제</translation>
    </message>
    <message>
        <source>Keep</source>
        <extracomment>Button: keep the player (do not remove them)</extracomment>
        <translation>유지</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Tab title: what each player has learnt</extracomment>
        <translation>진도</translation>
    </message>
    <message>
        <source>Each player&apos;s answers will show here.</source>
        <translation>플레이어별 답이 여기에 표시됩니다.</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button: closes the grown-ups&apos; page</extracomment>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Language:</source>
        <extracomment>Above the list of languages a player&apos;s screens can be in</extracomment>
        <translation>언어:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>The language of the game&apos;s screens while this player plays</source>
        <translation>이 플레이어가 놀 때 게임 화면에 쓰이는 언어</translation>
    </message>
    <message>
        <source>The list of players could not be read, so players cannot be changed now.</source>
        <translation>플레이어 목록을 읽을 수 없어서 지금은 플레이어를 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>Use the computer&apos;s language</source>
        <translation>컴퓨터 언어 사용</translation>
    </message>
    <message>
        <source>%1 plays in the computer&apos;s language.</source>
        <translation>%1 님은 컴퓨터 언어로 플레이합니다.</translation>
    </message>
    <message>
        <source>%1 plays in %2.</source>
        <extracomment>%1 is a player&apos;s name, %2 a language&apos;s name in itself (&quot;Deutsch&quot;)</extracomment>
        <translation>%1 님은 %2(으)로 플레이합니다.</translation>
    </message>
    <message>
        <source>There can be at most %1 players.</source>
        <extracomment>%1 is the most players there can be (more than one)</extracomment>
        <translation>플레이어는 최대 %1명까지입니다.</translation>
    </message>
    <message>
        <source>Please type the new player&apos;s name first.</source>
        <translation>먼저 새 플레이어의 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Added %1.</source>
        <extracomment>%1 is the new player&apos;s name</extracomment>
        <translation>%1 님을 추가했습니다.</translation>
    </message>
    <message>
        <source>A name cannot be empty. The player keeps their name.</source>
        <translation>이름은 비워 둘 수 없습니다. 원래 이름을 그대로 씁니다.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <extracomment>The player&apos;s new name and picture were saved</extracomment>
        <translation>저장했습니다.</translation>
    </message>
    <message>
        <source>The last player cannot be removed.</source>
        <translation>마지막 플레이어는 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Remove %1? Their tokens and purchases stay on this computer.</source>
        <extracomment>%1 is the player&apos;s name</extracomment>
        <translation>%1 님을 삭제할까요? 코인과 구입한 것은 이 컴퓨터에 남습니다.</translation>
    </message>
    <message>
        <source>Remove %1? Their tokens and purchases will be deleted.</source>
        <extracomment>%1 is the player&apos;s name</extracomment>
        <translation>%1 님을 삭제할까요? 코인과 구입한 것도 함께 삭제됩니다.</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <extracomment>%1 is the removed player&apos;s name</extracomment>
        <translation>%1 님을 삭제했습니다.</translation>
    </message>
    <message>
        <source>The game speaks:</source>
        <extracomment>Above the list of languages the game speaks to a player in</extracomment>
        <translation>게임이 말하는 언어:</translation>
    </message>
    <message>
        <source>The game speaks</source>
        <translation>게임이 말하는 언어</translation>
    </message>
    <message>
        <source>In which language the game says its instructions and praise to this player. The English words being learnt are always said in English.</source>
        <translation>게임이 이 플레이어에게 안내와 칭찬을 어떤 언어로 말할지 고릅니다. 배우는 영어 단어는 언제나 영어로 말합니다.</translation>
    </message>
    <message>
        <source>English only</source>
        <translation>영어만</translation>
    </message>
    <message>
        <source>My language, then English</source>
        <translation>모국어 먼저, 그다음 영어</translation>
    </message>
    <message>
        <source>English, then my language</source>
        <translation>영어 먼저, 그다음 모국어</translation>
    </message>
    <message>
        <source>My language only</source>
        <translation>모국어만</translation>
    </message>
    <message>
        <source>The game speaks to %1: %2.</source>
        <extracomment>%1 is a player&apos;s name, %2 one of the choices of &quot;The game speaks:&quot;</extracomment>
        <translation>%1 님에게 게임이 말하는 언어: %2.</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>There is no picture library to fill the other cells from.</source>
        <translation>다른 칸을 채울 그림 라이브러리가 없습니다.</translation>
    </message>
    <message>
        <source>The picture library has no picture of &quot;%1&quot;; give a picture file in the picture column.</source>
        <extracomment>&quot;picture column&quot;: the column the table&apos;s header row names &quot;picture&quot;.</extracomment>
        <translation>그림 라이브러리에 &quot;%1&quot; 그림이 없습니다. picture 열에 그림 파일을 적으세요.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a picture file beside the table nor a word of the picture library.</source>
        <translation>&quot;%1&quot;은(는) 표 옆에 있는 그림 파일도, 그림 라이브러리의 단어도 아닙니다.</translation>
    </message>
    <message numerus="yes">
        <source>It has %n other words; a sentence level needs %1.</source>
        <extracomment>A row of the table; %1 is how many other words a sentence level needs.</extracomment>
        <translation>
            <numerusform>다른 단어가 %n개 있습니다. 문장 레벨에는 %1개가 필요합니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>The header row names a column &quot;%1&quot; that the import does not know; the columns are: %2.</source>
        <extracomment>%2 lists the columns&apos; names as a table must write them.</extracomment>
        <translation>머리글 행에 알 수 없는 열 &quot;%1&quot;이(가) 있습니다. 사용할 수 있는 열: %2.</translation>
    </message>
    <message>
        <source>The header row names the column &quot;%1&quot; twice.</source>
        <translation>머리글 행에 &quot;%1&quot; 열이 두 번 있습니다.</translation>
    </message>
    <message>
        <source>The header row names neither a &quot;word&quot; nor a &quot;sentence&quot; column; the columns are: %1.</source>
        <extracomment>&quot;word&quot; and &quot;sentence&quot; are names a table must write as they are; %1 lists the columns&apos; names.</extracomment>
        <translation>머리글 행에 &quot;word&quot; 열도 &quot;sentence&quot; 열도 없습니다. 사용할 수 있는 열: %1.</translation>
    </message>
    <message>
        <source>It has both a word and a sentence; put each level in a row of its own.</source>
        <translation>단어와 문장이 둘 다 있습니다. 레벨마다 한 행씩 쓰세요.</translation>
    </message>
    <message>
        <source>It has neither a word nor a sentence.</source>
        <translation>단어도 문장도 없습니다.</translation>
    </message>
    <message>
        <source>It has a value in a column the header row does not name.</source>
        <translation>머리글 행에 이름이 없는 열에 값이 있습니다.</translation>
    </message>
    <message>
        <source>line %1</source>
        <extracomment>Where a row to import comes from: its line in the table.</extracomment>
        <translation>%1행</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read.</source>
        <translation>폴더 &quot;%1&quot;을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder holds no PNG, JPEG, WebP or SVG pictures.</source>
        <translation>폴더에 PNG, JPEG, WebP, SVG 그림이 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>It has %n other words; a choice level needs %1.</source>
        <extracomment>A row of the table; %1 is how many other words a choice level needs.</extracomment>
        <translation>
            <numerusform>다른 단어가 %n개 있습니다. 단어 고르기 레벨에는 %1개가 필요합니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no picture library to choose the other words from.</source>
        <translation>다른 단어를 고를 그림 라이브러리가 없습니다.</translation>
    </message>
    <message>
        <source>A &quot;kind&quot; column may say what each row is: %1.</source>
        <translation>&quot;kind&quot; 열에 각 행의 종류를 적을 수 있습니다: %1.</translation>
    </message>
    <message>
        <source>Its kind &quot;%1&quot; is none the import knows; the kinds are: %2.</source>
        <extracomment>%1 is the row&apos;s kind as the table writes it; %2 lists the kinds&apos; names, which a table must write as they are.</extracomment>
        <translation>종류 &quot;%1&quot;은(는) 가져오기에서 알 수 없는 종류입니다. 사용할 수 있는 종류: %2.</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import levels</source>
        <translation>레벨 가져오기</translation>
    </message>
    <message>
        <source>A table exported from a spreadsheet (CSV or tab-separated) with a header row: word, picture, theme for picture levels; sentence, other words for sentence levels. Or a folder of pictures: apple.png becomes a level for &quot;apple&quot;.</source>
        <translation>스프레드시트에서 내보낸 표(CSV 또는 탭 구분)로, 머리글 행이 있어야 합니다. 그림 레벨은 word, picture, theme, 문장 레벨은 sentence, other words. 또는 그림 폴더: apple.png는 &quot;apple&quot; 레벨이 됩니다.</translation>
    </message>
    <message>
        <source>Choose a table</source>
        <translation>표 고르기</translation>
    </message>
    <message>
        <source>Choose a &amp;table…</source>
        <translation>표 고르기(&amp;T)…</translation>
    </message>
    <message>
        <source>Choose a folder of pictures</source>
        <translation>그림 폴더 고르기</translation>
    </message>
    <message>
        <source>Choose a &amp;folder of pictures…</source>
        <translation>그림 폴더 고르기(&amp;F)…</translation>
    </message>
    <message>
        <source>Rows to import</source>
        <translation>가져올 행</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>행</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>레벨</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>문제</translation>
    </message>
    <message>
        <source>Where the new levels go</source>
        <translation>새 레벨을 넣을 위치</translation>
    </message>
    <message>
        <source>From level &amp;number</source>
        <translation>시작 레벨 번호(&amp;N)</translation>
    </message>
    <message>
        <source>First level number</source>
        <translation>첫 레벨 번호</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>가져오기(&amp;I)</translation>
    </message>
    <message>
        <source>A folder of pictures</source>
        <translation>그림 폴더</translation>
    </message>
    <message>
        <source>&amp;After the last level (from level %1)</source>
        <translation>마지막 레벨 뒤에 (레벨 %1부터)(&amp;A)</translation>
    </message>
    <message>
        <source>None: will be imported</source>
        <translation>없음: 가져옵니다</translation>
    </message>
    <message>
        <source>The file cannot be imported: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>파일을 가져올 수 없습니다: %1</translation>
    </message>
    <message>
        <source>1 row with problems will be left out.</source>
        <translation>문제가 있는 행 1개는 빠집니다.</translation>
    </message>
    <message>
        <source>%1 rows with problems will be left out.</source>
        <translation>문제가 있는 행 %1개는 빠집니다.</translation>
    </message>
    <message>
        <source>1 level will be imported.</source>
        <translation>레벨 1개를 가져옵니다.</translation>
    </message>
    <message>
        <source>%1 levels will be imported.</source>
        <translation>레벨 %1개를 가져옵니다.</translation>
    </message>
    <message>
        <source>&amp;Import 1 level</source>
        <translation>레벨 1개 가져오기(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Import %1 levels</source>
        <translation>레벨 %1개 가져오기(&amp;I)</translation>
    </message>
</context>
<context>
    <name>IncomingPicture</name>
    <message>
        <source>&quot;%1&quot; is a folder, not a picture.</source>
        <translation>&quot;%1&quot;은(는) 그림이 아니라 폴더입니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: %2.</source>
        <extracomment>%2 is what the system says.</extracomment>
        <translation>&quot;%1&quot;을(를) 열 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture file.</source>
        <translation>&quot;%1&quot;은(는) 그림 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 MB; no picture in a level needs so much.</source>
        <translation>&quot;%1&quot;이(가) %2MB보다 큽니다. 레벨 그림은 그렇게 클 필요가 없습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PNG, JPEG, WebP or SVG picture, whatever its name says.</source>
        <translation>&quot;%1&quot;은(는) 이름과 달리 PNG, JPEG, WebP, SVG 그림이 아닙니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PNG, JPEG, WebP or SVG picture, whatever its name says (it holds a %2 picture).</source>
        <extracomment>%2 is the picture format the file holds, such as GIF or BMP.</extracomment>
        <translation>&quot;%1&quot;은(는) 이름과 달리 PNG, JPEG, WebP, SVG 그림이 아닙니다 (%2 그림임).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large (%2 x %3 pixels); the game takes pictures up to %4 pixels a side.</source>
        <translation>&quot;%1&quot;이(가) 너무 큽니다 (%2 x %3 픽셀). 게임은 한 변이 %4픽셀 이하인 그림만 받습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: there is not enough memory.</source>
        <translation>&quot;%1&quot;을(를) 읽을 수 없습니다: 메모리가 부족합니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture: %2.</source>
        <extracomment>%2 is what the picture reader says.</extracomment>
        <translation>&quot;%1&quot;을(를) 그림으로 읽을 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>The picture cannot be stored in %1: %2.</source>
        <extracomment>%1 is a folder, %2 what the system says.</extracomment>
        <translation>그림을 %1에 저장할 수 없습니다: %2.</translation>
    </message>
</context>
<context>
    <name>LevelCheck</name>
    <message>
        <source>unknown exercise type &quot;%1&quot;; the trailing space after it is the problem</source>
        <translation>알 수 없는 연습 유형 &quot;%1&quot;: 뒤에 붙은 공백이 문제입니다</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; the trailing spaces after it are the problem</source>
        <translation>알 수 없는 연습 유형 &quot;%1&quot;: 뒤에 붙은 공백들이 문제입니다</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; &quot;%2&quot; starts at column %3 of line 1, but the game reads the type from column %4</source>
        <extracomment>%2 is an exercise type as the level file writes it, %3 and %4 column numbers.</extracomment>
        <translation>알 수 없는 연습 유형 &quot;%1&quot;: &quot;%2&quot;이(가) 1행 %3열에서 시작하지만 게임은 %4열부터 유형을 읽습니다</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; the type is case-sensitive: write &quot;%2&quot;</source>
        <translation>알 수 없는 연습 유형 &quot;%1&quot;: 유형은 대소문자를 구분합니다. &quot;%2&quot;(으)로 쓰세요</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; it must be &quot;%2&quot; or &quot;%3&quot;</source>
        <extracomment>%2 and %3 are the two exercise types as level files write them.</extracomment>
        <translation>알 수 없는 연습 유형 &quot;%1&quot;: &quot;%2&quot; 또는 &quot;%3&quot;이어야 합니다</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; is not a number (line %2, read from columns %3-%4); it must be a number from 1 to %5</source>
        <translation>정답 &quot;%1&quot;이(가) 숫자가 아닙니다 (%2행, %3-%4열에서 읽음). 1부터 %5까지의 숫자여야 합니다</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; is not a number (line %2, read from column %3 on); it must be a number from 1 to %4</source>
        <translation>정답 &quot;%1&quot;이(가) 숫자가 아닙니다 (%2행, %3열부터 읽음). 1부터 %4까지의 숫자여야 합니다</translation>
    </message>
    <message>
        <source>the answer %1 is out of range; it must be a number from 1 to %2</source>
        <translation>정답 %1이(가) 범위를 벗어났습니다. 1부터 %2까지의 숫자여야 합니다</translation>
    </message>
    <message>
        <source>picture %1 cannot be shown: %2</source>
        <extracomment>%1 is a picture&apos;s file name, %2 the reason.</extracomment>
        <translation>그림 %1을(를) 표시할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>picture %1 cannot be shown: not enough memory</source>
        <translation>그림 %1을(를) 표시할 수 없습니다: 메모리 부족</translation>
    </message>
    <message>
        <source>missing picture %1</source>
        <translation>그림 %1이(가) 없습니다</translation>
    </message>
    <message>
        <source>missing pictures %1</source>
        <extracomment>%1 is a list of file names joined by &quot;, &quot;.</extracomment>
        <translation>그림 %1이(가) 없습니다</translation>
    </message>
    <message>
        <source>recording %1 is not played, the voice speaks instead: %2</source>
        <extracomment>%1 is the recording&apos;s file name, %2 why it cannot be played.</extracomment>
        <translation>녹음 %1은(는) 재생되지 않고 대신 음성이 읽습니다: %2</translation>
    </message>
    <message>
        <source>missing description: its folder has no datelevel.txt</source>
        <translation>레벨 설명 없음: 폴더에 datelevel.txt가 없습니다</translation>
    </message>
    <message>
        <source>datelevel.txt mixes UTF-8 and Windows-1252 text; the game reads it all as Windows-1252, so its UTF-8 characters show garbled; save it in one encoding</source>
        <translation>datelevel.txt에 UTF-8과 Windows-1252 텍스트가 섞여 있습니다. 게임은 모두 Windows-1252로 읽으므로 UTF-8 문자가 깨져 보입니다. 한 가지 인코딩으로 저장하세요</translation>
    </message>
    <message>
        <source>its description cannot be read: %1</source>
        <extracomment>%1 is the error message.</extracomment>
        <translation>레벨 설명을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector stops at page %1 (levels %2-%3), since it goes one page further for each of the levels 11, 21, 31, ... that exists, and level %4 before it cannot be reached either</source>
        <extracomment>%1 is a page of the level selector, which holds the levels %2 to %3; %4 is the level before this one.</extracomment>
        <translation>플레이어가 절대 도달할 수 없습니다: 레벨 고르기 화면은 %1쪽(레벨 %2-%3)에서 끝납니다. 레벨 11, 21, 31, ...이 있을 때마다 한 쪽씩 늘어나는데, 그 앞의 레벨 %4에도 도달할 수 없습니다</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector stops at page %1 (levels %2-%3), since it goes one page further for each of the levels 11, 21, 31, ... that exists, and there is no level %4 to lead to it with &quot;Next Level&quot;</source>
        <extracomment>%1 is a page of the level selector, which holds the levels %2 to %3; %4 is the level before this one. &quot;Next Level&quot; is the button of the game.</extracomment>
        <translation>플레이어가 절대 도달할 수 없습니다: 레벨 고르기 화면은 %1쪽(레벨 %2-%3)에서 끝납니다. 레벨 11, 21, 31, ...이 있을 때마다 한 쪽씩 늘어나는데, &quot;다음 레벨&quot;로 이어 줄 레벨 %4이(가) 없습니다</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector shows levels 1-%1 only, and level %2 before it cannot be reached either</source>
        <extracomment>%1 is the last level the selector shows, %2 the level before this one.</extracomment>
        <translation>플레이어가 절대 도달할 수 없습니다: 레벨 고르기 화면은 레벨 1-%1만 보여 주며, 그 앞의 레벨 %2에도 도달할 수 없습니다</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector shows levels 1-%1 only, and there is no level %2 to lead to it with &quot;Next Level&quot;</source>
        <extracomment>%1 is the last level the selector shows, %2 the level before this one. &quot;Next Level&quot; is the button of the game.</extracomment>
        <translation>플레이어가 절대 도달할 수 없습니다: 레벨 고르기 화면은 레벨 1-%1만 보여 주며, &quot;다음 레벨&quot;로 이어 줄 레벨 %2이(가) 없습니다</translation>
    </message>
    <message>
        <source>%1, so there is no level there; remove the link</source>
        <extracomment>%1 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;8&apos; leads back to itself&quot;.</extracomment>
        <translation>%1. 그래서 그곳에는 레벨이 없습니다. 링크를 지우세요</translation>
    </message>
    <message>
        <source>%1, so the game does not see this level</source>
        <extracomment>%1 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;x&apos; leads nowhere (...)&quot;.</extracomment>
        <translation>%1. 그래서 게임이 이 레벨을 보지 못합니다</translation>
    </message>
    <message>
        <source>%1, so this level changes whenever that folder does and is left behind when the game folder is copied; put the level&apos;s own folder here</source>
        <extracomment>%1 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;/srv/8&apos; leads outside GameData/Levels&quot;.</extracomment>
        <translation>%1. 그래서 그 폴더가 바뀔 때마다 이 레벨도 바뀌고, 게임 폴더를 복사할 때 빠집니다. 여기에 레벨 자체의 폴더를 두세요</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads back to a folder that holds it</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>링크 &apos;%1&apos; -&gt; &apos;%2&apos;이(가) 자신을 담은 폴더를 가리킵니다</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads back to itself</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>링크 &apos;%1&apos; -&gt; &apos;%2&apos;이(가) 자기 자신을 가리킵니다</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads nowhere (%3)</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points, %3 the system&apos;s reason.</extracomment>
        <translation>링크 &apos;%1&apos; -&gt; &apos;%2&apos;의 대상이 없습니다 (%3)</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads to a file, not a folder</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>링크 &apos;%1&apos; -&gt; &apos;%2&apos;이(가) 폴더가 아니라 파일을 가리킵니다</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads outside GameData/Levels</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>링크 &apos;%1&apos; -&gt; &apos;%2&apos;이(가) GameData/Levels 바깥을 가리킵니다</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads to another folder in GameData/Levels</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>링크 &apos;%1&apos; -&gt; &apos;%2&apos;이(가) GameData/Levels 안의 다른 폴더를 가리킵니다</translation>
    </message>
    <message>
        <source>folder &apos;%1&apos; is never found; levels are numbered from 1</source>
        <extracomment>%1 is a folder&apos;s name such as &quot;00&quot;.</extracomment>
        <translation>폴더 &apos;%1&apos;은(는) 게임이 찾지 못합니다. 레벨 번호는 1부터 시작합니다</translation>
    </message>
    <message>
        <source>folder &apos;%1&apos; is never found; name it &apos;%2&apos;</source>
        <extracomment>%1 is a folder&apos;s name such as &quot;07&quot;, %2 the name it should have, such as &quot;7&quot;.</extracomment>
        <translation>폴더 &apos;%1&apos;은(는) 게임이 찾지 못합니다. 이름을 &apos;%2&apos;(으)로 바꾸세요</translation>
    </message>
    <message>
        <source>the number is too large for the game; levels go up to %1</source>
        <translation>게임에서 쓰기에 번호가 너무 큽니다. 레벨은 %1까지입니다</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder, so the game does not see this level</source>
        <translation>&apos;%1&apos;은(는) 폴더가 아니라서 게임이 이 레벨을 보지 못합니다</translation>
    </message>
    <message>
        <source>the word or sentence on line 2 is missing</source>
        <translation>2행에 단어나 문장이 없습니다</translation>
    </message>
    <message>
        <source>the word to spell must have 3 to 10 letters</source>
        <translation>철자를 맞힐 단어는 3~10글자여야 합니다</translation>
    </message>
    <message>
        <source>the word to spell may hold only the letters a-z</source>
        <translation>철자를 맞힐 단어에는 a-z 글자만 쓸 수 있습니다</translation>
    </message>
    <message>
        <source>the extra letters on line 3 must be at most 3 of the letters a-z</source>
        <translation>3행의 추가 글자는 a-z 글자로 최대 3개여야 합니다</translation>
    </message>
    <message>
        <source>the sentence must have at least 3 words</source>
        <translation>문장은 3단어 이상이어야 합니다</translation>
    </message>
    <message>
        <source>the sentence may have at most 8 words</source>
        <translation>문장은 최대 8단어까지 쓸 수 있습니다</translation>
    </message>
    <message>
        <source>the sentence&apos;s words must be separated by single spaces</source>
        <translation>문장의 단어는 공백 하나로 구분해야 합니다</translation>
    </message>
    <message>
        <source>the sentence&apos;s words are all alike, so they cannot be put out of order</source>
        <translation>문장의 단어가 모두 같아서 순서를 섞을 수 없습니다</translation>
    </message>
    <message>
        <source>the right word on line 3 must be a number from 1 to 4</source>
        <translation>3행의 정답 단어는 1부터 4까지의 숫자여야 합니다</translation>
    </message>
    <message>
        <source>each of the four words on lines 4 to 7 must be written</source>
        <translation>4~7행의 네 단어를 모두 써야 합니다</translation>
    </message>
    <message>
        <source>the right word must be the level&apos;s word, as line 2 writes it</source>
        <translation>정답 단어는 2행에 쓴 그대로의 레벨 단어여야 합니다</translation>
    </message>
    <message>
        <source>a value holds a control character, such as a tab</source>
        <translation>값에 탭 같은 제어 문자가 들어 있습니다</translation>
    </message>
</context>
<context>
    <name>LevelDraft</name>
    <message>
        <source>The word is empty.</source>
        <translation>단어가 비어 있습니다.</translation>
    </message>
    <message>
        <source>The word is not UTF-8 text.</source>
        <translation>단어가 UTF-8 텍스트가 아닙니다.</translation>
    </message>
    <message>
        <source>The word holds a line break; it must stay on one line.</source>
        <translation>단어에 줄 바꿈이 있습니다. 한 줄로 써야 합니다.</translation>
    </message>
    <message>
        <source>The word is %1 characters long; a level keeps at most %2.</source>
        <translation>단어가 %1자입니다. 레벨에는 최대 %2자까지 쓸 수 있습니다.</translation>
    </message>
    <message>
        <source>The sentence to say is empty.</source>
        <translation>읽어 줄 문장이 비어 있습니다.</translation>
    </message>
    <message>
        <source>The sentence to say is not UTF-8 text.</source>
        <translation>읽어 줄 문장이 UTF-8 텍스트가 아닙니다.</translation>
    </message>
    <message>
        <source>The sentence to say holds a line break; it must stay on one line.</source>
        <translation>읽어 줄 문장에 줄 바꿈이 있습니다. 한 줄로 써야 합니다.</translation>
    </message>
    <message>
        <source>The sentence to say is %1 characters long; a level keeps at most %2.</source>
        <translation>읽어 줄 문장이 %1자입니다. 레벨에는 최대 %2자까지 쓸 수 있습니다.</translation>
    </message>
    <message>
        <source>The text before the blank is not UTF-8 text.</source>
        <translation>빈칸 앞의 글이 UTF-8 텍스트가 아닙니다.</translation>
    </message>
    <message>
        <source>The text before the blank holds a line break; it must stay on one line.</source>
        <translation>빈칸 앞의 글에 줄 바꿈이 있습니다. 한 줄로 써야 합니다.</translation>
    </message>
    <message>
        <source>The text before the blank is %1 characters long; a level keeps at most %2.</source>
        <translation>빈칸 앞의 글이 %1자입니다. 레벨에는 최대 %2자까지 쓸 수 있습니다.</translation>
    </message>
    <message>
        <source>The text after the blank is not UTF-8 text.</source>
        <translation>빈칸 뒤의 글이 UTF-8 텍스트가 아닙니다.</translation>
    </message>
    <message>
        <source>The text after the blank holds a line break; it must stay on one line.</source>
        <translation>빈칸 뒤의 글에 줄 바꿈이 있습니다. 한 줄로 써야 합니다.</translation>
    </message>
    <message>
        <source>The text after the blank is %1 characters long; a level keeps at most %2.</source>
        <translation>빈칸 뒤의 글이 %1자입니다. 레벨에는 최대 %2자까지 쓸 수 있습니다.</translation>
    </message>
    <message>
        <source>Word %1 is empty.</source>
        <translation>단어 %1이(가) 비어 있습니다.</translation>
    </message>
    <message>
        <source>Word %1 is not UTF-8 text.</source>
        <translation>단어 %1이(가) UTF-8 텍스트가 아닙니다.</translation>
    </message>
    <message>
        <source>Word %1 holds a line break; it must stay on one line.</source>
        <translation>단어 %1에 줄 바꿈이 있습니다. 한 줄로 써야 합니다.</translation>
    </message>
    <message>
        <source>Word %1 is %2 characters long; a level keeps at most %3.</source>
        <translation>단어 %1이(가) %2자입니다. 레벨에는 최대 %3자까지 쓸 수 있습니다.</translation>
    </message>
    <message>
        <source>The picture in cell %1 cannot be opened: %2.</source>
        <translation>%1번 칸의 그림을 열 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>The picture in cell %1 cannot be shown: %2.</source>
        <translation>%1번 칸의 그림을 표시할 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>The picture in cell %1 cannot be shown: not enough memory.</source>
        <translation>%1번 칸의 그림을 표시할 수 없습니다: 메모리가 부족합니다.</translation>
    </message>
    <message>
        <source>The picture in cell %1 is too large (%2 x %3 pixels).</source>
        <translation>%1번 칸의 그림이 너무 큽니다 (%2 x %3 픽셀).</translation>
    </message>
    <message>
        <source>The picture in cell %1 is not a picture this computer can read.</source>
        <translation>%1번 칸의 그림은 이 컴퓨터가 읽을 수 없는 형식입니다.</translation>
    </message>
    <message>
        <source>The recording cannot be played: %1.</source>
        <extracomment>%1 says why, as a clause (&quot;there is no file /home/me/a.wav&quot;).</extracomment>
        <translation>녹음을 재생할 수 없습니다: %1.</translation>
    </message>
    <message>
        <source>No picture is marked as the right one.</source>
        <translation>정답 그림이 표시되지 않았습니다.</translation>
    </message>
    <message>
        <source>Cell %1 has no picture.</source>
        <translation>%1번 칸에 그림이 없습니다.</translation>
    </message>
    <message>
        <source>Cells %1 have no picture.</source>
        <extracomment>%1 lists the cells&apos; numbers: &quot;2, 5, 11&quot;.</extracomment>
        <translation>%1번 칸에 그림이 없습니다.</translation>
    </message>
    <message>
        <source>No word is marked as the right one.</source>
        <translation>정답 단어가 표시되지 않았습니다.</translation>
    </message>
    <message>
        <source>There is no level %1.</source>
        <translation>레벨 %1이(가) 없습니다.</translation>
    </message>
    <message>
        <source>Level %1 cannot be read: %2</source>
        <extracomment>%2 is the reason, a whole sentence.</extracomment>
        <translation>레벨 %1을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Level %1 is of a type the game does not know (&quot;%2&quot;), so the editor cannot open it.</source>
        <extracomment>%2 is the type as the level&apos;s file writes it.</extracomment>
        <translation>레벨 %1은(는) 게임이 모르는 유형(&quot;%2&quot;)이라 편집기에서 열 수 없습니다.</translation>
    </message>
    <message>
        <source>there is no file %1</source>
        <extracomment>Why a recording cannot be played; %1 is the file.</extracomment>
        <translation>파일 %1이(가) 없음</translation>
    </message>
    <message>
        <source>it is not a WAV, FLAC, Ogg or MP3 file</source>
        <extracomment>Why a recording cannot be played.</extracomment>
        <translation>WAV, FLAC, Ogg, MP3 파일이 아님</translation>
    </message>
    <message>
        <source>The meaning in %1 is not UTF-8 text.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>%1 뜻이 UTF-8 텍스트가 아닙니다.</translation>
    </message>
    <message>
        <source>The meaning in %1 holds a tab; write it without one.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>%1 뜻에 탭이 들어 있습니다. 탭 없이 쓰세요.</translation>
    </message>
    <message>
        <source>The meaning in %1 holds a line break; it must stay on one line.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>%1 뜻에 줄바꿈이 들어 있습니다. 한 줄로 써야 합니다.</translation>
    </message>
    <message>
        <source>The meaning in %1 is %2 characters long; a level keeps at most %3.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>%1 뜻이 %2자입니다. 레벨에는 최대 %3자까지 쓸 수 있습니다.</translation>
    </message>
    <message>
        <source>The meanings in %1 cannot be read, so they cannot be changed.</source>
        <extracomment>%1 is a level&apos;s glosses file.</extracomment>
        <translation>%1의 뜻을 읽을 수 없어 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>The extra letters are not UTF-8 text.</source>
        <translation>추가 글자가 UTF-8 텍스트가 아닙니다.</translation>
    </message>
    <message>
        <source>The extra letters hold a line break; they must stay on one line.</source>
        <translation>추가 글자에 줄 바꿈이 있습니다. 한 줄로 써야 합니다.</translation>
    </message>
    <message>
        <source>The extra letters are %1 characters long; a level keeps at most %2.</source>
        <translation>추가 글자가 %1자입니다. 레벨에는 최대 %2자까지 쓸 수 있습니다.</translation>
    </message>
    <message>
        <source>The sentence is not UTF-8 text.</source>
        <translation>문장이 UTF-8 텍스트가 아닙니다.</translation>
    </message>
    <message>
        <source>The sentence holds a line break; it must stay on one line.</source>
        <translation>문장에 줄 바꿈이 있습니다. 한 줄로 써야 합니다.</translation>
    </message>
    <message>
        <source>The sentence is %1 characters long; a level keeps at most %2.</source>
        <translation>문장이 %1자입니다. 레벨에는 최대 %2자까지 쓸 수 있습니다.</translation>
    </message>
    <message>
        <source>The picture cannot be opened: %1.</source>
        <translation>그림을 열 수 없습니다: %1.</translation>
    </message>
    <message>
        <source>The picture cannot be shown: %1.</source>
        <translation>그림을 표시할 수 없습니다: %1.</translation>
    </message>
    <message>
        <source>The picture cannot be shown: not enough memory.</source>
        <translation>그림을 표시할 수 없습니다: 메모리가 부족합니다.</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>그림이 너무 큽니다 (%1 x %2 픽셀).</translation>
    </message>
    <message>
        <source>The picture is not a picture this computer can read.</source>
        <translation>이 그림은 이 컴퓨터가 읽을 수 없는 형식입니다.</translation>
    </message>
    <message>
        <source>The level has no picture.</source>
        <translation>레벨에 그림이 없습니다.</translation>
    </message>
</context>
<context>
    <name>LevelListModel</name>
    <message>
        <source>Right picture</source>
        <extracomment>What a screen reader says for the list&apos;s thumbnail.</extracomment>
        <translation>정답 그림</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>그림 없음</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The level has no problems.</extracomment>
        <translation>없음</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>The list&apos;s column of level numbers.</extracomment>
        <translation>레벨</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The list&apos;s column of the right pictures.</extracomment>
        <translation>그림</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Word or sentence</source>
        <translation>단어 또는 문장</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>문제</translation>
    </message>
</context>
<context>
    <name>LevelListing</name>
    <message>
        <source>The levels cannot be listed: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>레벨 목록을 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The levels cannot be listed: %1.</source>
        <extracomment>%1 is what the system says.</extracomment>
        <translation>레벨 목록을 만들 수 없습니다: %1.</translation>
    </message>
</context>
<context>
    <name>LevelPreview</name>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>The level as the game will show it</source>
        <translation>게임에서 보일 레벨 모습</translation>
    </message>
    <message>
        <source>Choose a level, or make a new one</source>
        <translation>레벨을 고르거나 새로 만드세요</translation>
    </message>
    <message>
        <source>Verify</source>
        <extracomment>The game&apos;s button that checks the child&apos;s answer, as the preview draws it.</extracomment>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>LevelsTool</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>알 수 없는 옵션 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>%1이(가) 두 번 주어졌습니다</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>%1에는 값이 필요합니다</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>%1이(가) 없습니다</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder</source>
        <translation>&apos;%1&apos;은(는) 폴더가 아닙니다</translation>
    </message>
    <message>
        <source>cannot enter &apos;%1&apos;</source>
        <translation>&apos;%1&apos;에 들어갈 수 없습니다</translation>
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
        <translation>사용법: quillory-levels classroom-setup --host HOST --database NAME --user OWNER
         [--port PORT] [--seats N] [--sslmode MODE] [--prefix PREFIX]

교실의 PostgreSQL 서버를 설정하여 각 컴퓨터가 자기 답에만 접근하게 합니다.
데이터베이스 소유자(OWNER)로 한 번만 실행하세요. OWNER의 비밀번호는
OWNER 자신의 비밀번호 파일(~/.pgpass 또는 PGPASSFILE)에서 읽으며, OWNER는
역할을 만들 수 있어야 합니다. 서버에 이미 있는 답은 모두 유지되고, 아직
OWNER로 로그인하는 컴퓨터는 옮겨질 때까지 그대로 동작합니다.

만드는 것:
  - 컴퓨터용 로그인 N개(지정하지 않으면 3개): PREFIX_seat_01, PREFIX_seat_02, ...
    이전에 만든 번호에 이어서 매기므로, 다시 실행하면 컴퓨터가 추가됩니다.
  - 교사 로그인 PREFIX_teacher(처음 한 번만). &quot;반 전체&quot; 보기에서 이것으로
    로그인합니다.
  - 서버가 강제하는 규칙: 컴퓨터 로그인은 자기 답만 읽고 쓰며, 교사 로그인은
    모든 컴퓨터의 답을 읽고, 어떤 컴퓨터 로그인도 교사 비밀번호를 읽거나
    바꿀 수 없습니다.

PREFIX를 지정하지 않으면 데이터베이스 이름으로 만듭니다. 로그인마다
PostgreSQL 비밀번호 파일에 넣을 줄을, 컴퓨터에는 progress.ini도 출력합니다.
비밀번호는 이번 한 번만 표시되고 어디에도 보관되지 않습니다. 각 줄은 그
컴퓨터에서 게임을 하는 계정의 비밀번호 파일(그 계정만 읽을 수 있게, 모드
0600)에, 교사 줄은 교사 자신의 파일에, 각 progress.ini는 그 컴퓨터의
GameData/Data에 넣으세요.

종료 상태: 서버를 설정했으면 0, 서버가 거부했으면 1(아무것도 바뀌지 않음),
사용법 오류는 2.
</translation>
    </message>
    <message>
        <source>%1 must be a number from %2 to %3, not &apos;%4&apos;</source>
        <extracomment>%1 is a command-line option such as &quot;--port&quot;, %2 and %3 numbers, %4 the value given.</extracomment>
        <translation>%1은(는) &apos;%4&apos;이(가) 아니라 %2부터 %3까지의 숫자여야 합니다</translation>
    </message>
    <message>
        <source>%1 must not hold control characters</source>
        <extracomment>%1 is a command-line option such as &quot;--host&quot;.</extracomment>
        <translation>%1에는 제어 문자가 들어갈 수 없습니다</translation>
    </message>
    <message>
        <source>classroom-setup takes no arguments besides its options</source>
        <translation>classroom-setup은 옵션 외의 인자를 받지 않습니다</translation>
    </message>
    <message>
        <source>--sslmode must be one of %1</source>
        <extracomment>%1 is a list of the modes, joined by &quot;, &quot;.</extracomment>
        <translation>--sslmode는 다음 중 하나여야 합니다: %1</translation>
    </message>
    <message>
        <source>--prefix may hold only a-z, 0-9 and _, and must not start with _</source>
        <translation>--prefix에는 a-z, 0-9, _만 쓸 수 있고 _로 시작할 수 없습니다</translation>
    </message>
    <message numerus="yes">
        <source>The classroom&apos;s server %1:%2/%3 is set up: %n computer login(s) made now.</source>
        <extracomment>%1:%2/%3 are the server&apos;s host, port and database; %n is how many logins were made.</extracomment>
        <translation>
            <numerusform>교실 서버 %1:%2/%3을(를) 설정했습니다: 이번에 컴퓨터 로그인 %n개를 만들었습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>The passwords below are shown only this once.</source>
        <translation>아래 비밀번호는 이번 한 번만 표시됩니다.</translation>
    </message>
    <message>
        <source>The teacher&apos;s password file (%1):</source>
        <extracomment>%1 is the teacher&apos;s login; the line of the password file follows.</extracomment>
        <translation>교사의 비밀번호 파일 (%1):</translation>
    </message>
    <message>
        <source>The teacher&apos;s login %1 was made before; its password is unchanged.</source>
        <extracomment>%1 is the teacher&apos;s login.</extracomment>
        <translation>교사 로그인 %1은(는) 이전에 만들어졌습니다. 비밀번호는 바뀌지 않았습니다.</translation>
    </message>
    <message>
        <source>The computer of login %1:</source>
        <extracomment>%1 is a computer&apos;s login; its settings follow.</extracomment>
        <translation>로그인 %1의 컴퓨터:</translation>
    </message>
    <message>
        <source>password file:</source>
        <extracomment>A heading: the line of PostgreSQL&apos;s password file follows.</extracomment>
        <translation>비밀번호 파일:</translation>
    </message>
    <message>
        <source>When every computer uses its own login, remove the owner&apos;s line from their
password files (or change the owner&apos;s password): the owner&apos;s login reaches
every computer&apos;s answers.
</source>
        <translation>모든 컴퓨터가 각자의 로그인을 쓰게 되면, 비밀번호 파일에서 소유자 줄을
지우세요(또는 소유자 비밀번호를 바꾸세요). 소유자 로그인으로는 모든
컴퓨터의 답에 접근할 수 있습니다.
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
        <translation>사용법: quillory-levels check [DIR]

DIR/GameData/Levels의 모든 레벨을 게임과 같은 방식으로 읽고(DIR을 지정하지
않으면 현재 폴더), 플레이어가 레벨을 열거나 풀지 못하게 하는 문제마다 한 줄씩
출력합니다:

  레벨 &lt;n&gt;: &lt;무엇이 잘못되었는지&gt;

찾아내는 문제: 없는 설명, 알 수 없는 연습 유형(뒤에 붙은 공백 포함), 숫자가
아니거나 범위를 벗어난 정답, 없거나 읽을 수 없는 그림, 게임이 찾지 못하는
폴더(레벨 7의 &apos;07&apos; 등), GameData/Levels 안에서 자기 자신이나 없는 곳, 폴더
바깥을 가리키는 링크, 그리고 플레이어가 도달할 수 없는 레벨. 레벨 고르기
화면은 레벨 11, 21, 31, ...이 있을 때만 쪽이 넘어가고, &quot;다음 레벨&quot;은 바로 앞
레벨에서만 이어집니다.

종료 상태: 모든 레벨이 괜찮으면 0, 문제를 찾으면 1, 사용법 오류는 2.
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
        <translation>사용법: quillory-levels new-picture N --word WORD --answer K [--dir DIR] IMAGE1 ... IMAGE15

그림 레벨 N을 DIR/GameData/Levels/N에 씁니다. 소리 버튼이 WORD를 읽어 주고,
플레이어는 그림 15개 중에서 그것을 찾습니다. K번째 그림이 정답입니다.

  --word WORD   소리 버튼이 읽어 줄 내용, 최대 60자
  --answer K    정답 그림의 번호, 1부터 15
  --dir DIR     GameData가 들어 있는 폴더(기본값: 현재 폴더).
                GameData/Levels가 없으면 만듭니다

IMAGE1 ... IMAGE15는 순서대로 놓인 그림 15개로, 시스템이 읽을 수 있는
형식(PNG, JPEG, BMP, GIF, ...)이면 됩니다. 모두 PNG로 저장됩니다.

N은 게임이 레벨 폴더 이름을 짓는 방식대로 씁니다: 07이 아니라 7. 이미 있는
레벨은 절대 덮어쓰지 않습니다. 글은 한 줄이어야 하며, 레벨 파일은
Windows-1252로 쓸 수 있으면 Windows-1252로, 아니면 UTF-8로 씁니다. 레벨이
거부되면 아무것도 남지 않습니다.

종료 상태: 레벨을 썼으면 0, 거부되었거나 쓸 수 없으면 1, 사용법 오류는 2.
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
        <translation>사용법: quillory-levels new-sentence N --say TEXT --before TEXT --after TEXT --answer K [--dir DIR] WORD1 ... WORD8

문장 레벨 N을 DIR/GameData/Levels/N에 씁니다. 문장은 빈칸 앞의 글, 빈칸,
빈칸 뒤의 글로 보이며, 플레이어는 단어 8개 중 맞는 것을 빈칸에 끌어 놓습니다.

  --say TEXT     소리 버튼이 읽어 줄 내용, 보통 문장 전체
  --before TEXT  빈칸 앞의 문장(비워도 됨: &quot;&quot;)
  --after TEXT   빈칸 뒤의 문장(비워도 됨: &quot;&quot;)
  --answer K     정답 단어의 번호, 1부터 8
  --dir DIR      GameData가 들어 있는 폴더(기본값: 현재 폴더).
                 GameData/Levels가 없으면 만듭니다

글과 단어는 각각 한 줄에 최대 60자입니다. 레벨 파일은 Windows-1252로 쓸 수
있으면 Windows-1252로, 아니면 UTF-8로 씁니다. N은 게임이 레벨 폴더 이름을
짓는 방식대로 씁니다: 07이 아니라 7. 이미 있는 레벨은 절대 덮어쓰지 않습니다.

종료 상태: 레벨을 썼으면 0, 거부되었거나 쓸 수 없으면 1, 사용법 오류는 2.
</translation>
    </message>
    <message>
        <source>--answer must be a number from 1 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 is a number, %2 the value given.</extracomment>
        <translation>--answer는 &apos;%2&apos;이(가) 아니라 1부터 %1까지의 숫자여야 합니다</translation>
    </message>
    <message>
        <source>the level number must be a whole number from 1 to 2147483647 without leading zeros, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>레벨 번호는 &apos;%1&apos;이(가) 아니라 앞에 0이 없는 1부터 2147483647까지의 정수여야 합니다</translation>
    </message>
    <message>
        <source>check takes one folder at most</source>
        <translation>check에는 폴더를 하나까지만 줄 수 있습니다</translation>
    </message>
    <message>
        <source>there is no GameData/Levels folder in &apos;%1&apos;; name the folder that holds GameData</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>&apos;%1&apos;에 GameData/Levels 폴더가 없습니다. GameData가 들어 있는 폴더를 지정하세요</translation>
    </message>
    <message>
        <source>level %1: %2</source>
        <extracomment>One line of the check&apos;s report: %1 is a level&apos;s number, %2 what is wrong with it.</extracomment>
        <translation>레벨 %1: %2</translation>
    </message>
    <message>
        <source>note: &apos;%1&apos; in GameData/Levels is not a level number; the game ignores it</source>
        <extracomment>%1 is a name in the levels folder.</extracomment>
        <translation>참고: GameData/Levels의 &apos;%1&apos;은(는) 레벨 번호가 아니므로 게임이 무시합니다</translation>
    </message>
    <message>
        <source>%1 problem in %2 level.</source>
        <translation>레벨 %2개에서 문제 %1개를 찾았습니다.</translation>
    </message>
    <message>
        <source>%1 problems in %2 level.</source>
        <translation>레벨 %2개에서 문제 %1개를 찾았습니다.</translation>
    </message>
    <message>
        <source>%1 problems in %2 levels.</source>
        <translation>레벨 %2개에서 문제 %1개를 찾았습니다.</translation>
    </message>
    <message>
        <source>There are no levels in GameData/Levels yet.</source>
        <translation>GameData/Levels에 아직 레벨이 없습니다.</translation>
    </message>
    <message>
        <source>The one level looks fine.</source>
        <translation>하나뿐인 레벨에 문제가 없어 보입니다.</translation>
    </message>
    <message>
        <source>All %1 levels look fine.</source>
        <translation>레벨 %1개 모두 문제가 없어 보입니다.</translation>
    </message>
    <message>
        <source>new-picture needs the level number and %1 pictures, got %2 arguments</source>
        <extracomment>%1 is the number of pictures a level needs, %2 the number of arguments given.</extracomment>
        <translation>new-picture에는 레벨 번호와 그림 %1개가 필요한데 인자 %2개를 받았습니다</translation>
    </message>
    <message>
        <source>Wrote picture level %1 in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number.</extracomment>
        <translation>그림 레벨 %1을(를) GameData/Levels/%1에 썼습니다.</translation>
    </message>
    <message>
        <source>Wrote picture level %1 in %2/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 the folder that holds GameData.</extracomment>
        <translation>그림 레벨 %1을(를) %2/GameData/Levels/%1에 썼습니다.</translation>
    </message>
    <message>
        <source>new-sentence needs the level number and %1 words, got %2 arguments</source>
        <extracomment>%1 is the number of words a level needs, %2 the number of arguments given.</extracomment>
        <translation>new-sentence에는 레벨 번호와 단어 %1개가 필요한데 인자 %2개를 받았습니다</translation>
    </message>
    <message>
        <source>Wrote sentence level %1 in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number.</extracomment>
        <translation>문장 레벨 %1을(를) GameData/Levels/%1에 썼습니다.</translation>
    </message>
    <message>
        <source>Wrote sentence level %1 in %2/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 the folder that holds GameData.</extracomment>
        <translation>문장 레벨 %1을(를) %2/GameData/Levels/%1에 썼습니다.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>알 수 없는 명령 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <extracomment>%1 is a command line to run, such as &quot;quillory-levels check --help&quot;.</extracomment>
        <translation>&apos;%1&apos;을(를) 실행해 보세요.</translation>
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
        <translation>사용법: quillory-levels library search WORD [--library DIR] [--stamps DIR]

그림 라이브러리에서 WORD의 그림을 한 줄에 하나씩 나열합니다:

  word&lt;TAB&gt;theme&lt;TAB&gt;source&lt;TAB&gt;licence&lt;TAB&gt;file

라이브러리는 Quillory를 빌드할 때 Noto Color Emoji에서 가져옵니다. Debian의
tuxpaint-stamps-default가 설치되어 있으면 라이브러리 단어에 해당하는 스탬프도
나열되며, 처음 필요할 때 색인됩니다.

  --library DIR  그림 라이브러리(기본값: 이 도구와 함께 설치된 것)
  --stamps DIR   스탬프 폴더(기본값: /usr/share/tuxpaint/stamps)

종료 상태: 그림을 찾았으면 0, 못 찾았으면 1, 사용법 오류는 2.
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
        <translation>사용법: quillory-levels make-picture N --word WORD [--distractors same|near|far] [--seed S] [--dir DIR]

그림 라이브러리로 그림 레벨 N을 씁니다. 소리 버튼이 WORD를 읽어 주고, 한 칸에는
그 그림이, 나머지 14칸에는 다른 단어의 그림이 나옵니다. 다른 단어는 WORD와 같은
주제(same), 관련된 주제(near), 또는 거리가 먼 주제(far, 기본값)에서 고릅니다.
한 레벨에는 같은 단어의 그림 두 개, 소리가 같은 두 단어(pear, pair), 아이가
헷갈릴 수 있는 두 단어(cat, kitten)가 절대 함께 나오지 않습니다.

  --seed S       같은 S는 매번 같은 레벨을 만듭니다(기본값: 시계)
  --dir DIR      GameData가 들어 있는 폴더(기본값: 현재 폴더)
  --library DIR  그림 라이브러리(기본값: 이 도구와 함께 설치된 것)
  --source emoji|any   이모지 그림만(기본값) 또는 스탬프도 사용
  --pictures copy|link 라이브러리 그림을 레벨에 복사(기본값)하거나, 파일
                 시스템이 허용하면 하드 링크로 연결합니다. 아무도 파일을 열지
                 않는, 만드는 중인 팩에만 쓰세요. 플레이어의 레벨이 그림을
                 공유하면 이미지 편집기로 한 번 고칠 때 라이브러리와 모든
                 레벨의 그림이 한꺼번에 바뀔 수 있습니다

종료 상태: 레벨을 썼으면 0, 거부되었거나 쓸 수 없으면 1, 사용법 오류는 2.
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
        <translation>사용법: quillory-levels seed DIR [--pack PACKDIR]

새 플레이어의 데이터 폴더 DIR(없으면 만듦)에 기본 레벨 팩을 넣습니다. 실행기가
처음 시작할 때, 레벨 편집기가 빈 폴더를 열 때 하는 것과 같습니다.
DIR/GameData/Levels가 이미 있으면 아무것도 하지 않습니다. 팩은 먼저 트리 옆에
복사한 뒤 옮겨 넣으므로, 중간에 끊겨도 다 된 폴더처럼 보이지 않으며 DIR에 이미
있는 것(플레이어의 코인, 구입한 것, 답)은 바뀌지 않습니다.

  --pack PACKDIR  팩의 GameData가 들어 있는 폴더(기본값: 이 도구와 함께
                  설치된 것)

종료 상태: DIR에 팩을 넣었거나 이미 레벨이 있으면 0, 기본 레벨 팩이 없거나
DIR에 넣을 수 없으면 1, 사용법 오류는 2.
</translation>
    </message>
    <message>
        <source>%1 must be a whole number from 1 to %2 without leading zeros, not &apos;%3&apos;</source>
        <extracomment>%1 is a command-line option such as &quot;--from&quot; or &quot;the level number&quot;, %2 a number, %3 the value given.</extracomment>
        <translation>%1은(는) &apos;%3&apos;이(가) 아니라 앞에 0이 없는 1부터 %2까지의 정수여야 합니다</translation>
    </message>
    <message>
        <source>--distractors must be same, near or far, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; same, near and far are the values to write.</extracomment>
        <translation>--distractors는 &apos;%1&apos;이(가) 아니라 same, near, far 중 하나여야 합니다</translation>
    </message>
    <message>
        <source>--pictures must be copy or link, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; copy and link are the values to write.</extracomment>
        <translation>--pictures는 &apos;%1&apos;이(가) 아니라 copy 또는 link여야 합니다</translation>
    </message>
    <message>
        <source>--source must be emoji or any, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; emoji and any are the values to write.</extracomment>
        <translation>--source는 &apos;%1&apos;이(가) 아니라 emoji 또는 any여야 합니다</translation>
    </message>
    <message>
        <source>level %1 cannot be written: %2; remove the link first</source>
        <extracomment>%1 is a level&apos;s number, %2 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;x&apos; leads nowhere (...)&quot;.</extracomment>
        <translation>레벨 %1을(를) 쓸 수 없습니다: %2. 먼저 링크를 지우세요</translation>
    </message>
    <message>
        <source>level %1 cannot be written: a file GameData/Levels/%1 is in the way</source>
        <extracomment>%1 is a level&apos;s number.</extracomment>
        <translation>레벨 %1을(를) 쓸 수 없습니다: GameData/Levels/%1 파일이 가로막고 있습니다</translation>
    </message>
    <message>
        <source>level %1 exists already</source>
        <extracomment>%1 is a level&apos;s number.</extracomment>
        <translation>레벨 %1이(가) 이미 있습니다</translation>
    </message>
    <message>
        <source>the picture library has no picture of &quot;%1&quot;</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>그림 라이브러리에 &quot;%1&quot; 그림이 없습니다</translation>
    </message>
    <message>
        <source>the picture library has no picture of &quot;%1&quot;; it has %2</source>
        <extracomment>%1 is a word, %2 a list of quoted words like it, joined by &quot;, &quot;.</extracomment>
        <translation>그림 라이브러리에 &quot;%1&quot; 그림이 없습니다. 있는 것: %2</translation>
    </message>
    <message>
        <source>library search needs one word</source>
        <translation>library search에는 단어 하나가 필요합니다</translation>
    </message>
    <message>
        <source>No pictures of &quot;%1&quot;.</source>
        <extracomment>%1 is the word searched for.</extracomment>
        <translation>&quot;%1&quot; 그림이 없습니다.</translation>
    </message>
    <message>
        <source>No pictures of &quot;%1&quot;. Words with it: %2</source>
        <extracomment>%1 is the word searched for, %2 a list of words that hold it, joined by &quot;, &quot;.</extracomment>
        <translation>&quot;%1&quot; 그림이 없습니다. 이 말이 들어간 단어: %2</translation>
    </message>
    <message>
        <source>make-picture needs the level number</source>
        <translation>make-picture에는 레벨 번호가 필요합니다</translation>
    </message>
    <message>
        <source>the level number</source>
        <translation>레벨 번호</translation>
    </message>
    <message>
        <source>Wrote picture level %1 (&quot;%2&quot;) in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word.</extracomment>
        <translation>그림 레벨 %1(&quot;%2&quot;)을(를) GameData/Levels/%1에 썼습니다.</translation>
    </message>
    <message>
        <source>Wrote picture level %1 (&quot;%2&quot;) in %3/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the folder that holds GameData.</extracomment>
        <translation>그림 레벨 %1(&quot;%2&quot;)을(를) %3/GameData/Levels/%1에 썼습니다.</translation>
    </message>
    <message>
        <source>make-pack takes no level numbers; use --from and --count</source>
        <translation>make-pack은 레벨 번호를 받지 않습니다. --from과 --count를 쓰세요</translation>
    </message>
    <message>
        <source>the last level would be past %1</source>
        <translation>마지막 레벨이 %1을(를) 넘게 됩니다</translation>
    </message>
    <message>
        <source>the picture library has no theme &quot;%1&quot;</source>
        <extracomment>%1 is a theme&apos;s name.</extracomment>
        <translation>그림 라이브러리에 &quot;%1&quot; 주제가 없습니다</translation>
    </message>
    <message>
        <source>the theme &quot;%1&quot; has %2 words that no level in this folder asks for yet, not %3</source>
        <extracomment>%1 is a theme&apos;s name, %2 and %3 numbers of words.</extracomment>
        <translation>&quot;%1&quot; 주제에서 이 폴더의 어떤 레벨도 아직 묻지 않은 단어는 %3개가 아니라 %2개입니다</translation>
    </message>
    <message>
        <source>%1; the pack would need levels %2 to %3</source>
        <extracomment>%1 says what is in the way, such as &quot;level 8 exists already&quot;; %2 and %3 are level numbers.</extracomment>
        <translation>%1. 팩에는 레벨 %2부터 %3까지가 필요합니다</translation>
    </message>
    <message>
        <source>Wrote picture levels %1 to %2 (%3) in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name.</extracomment>
        <translation>그림 레벨 %1부터 %2까지(%3)를 GameData/Levels에 썼습니다.</translation>
    </message>
    <message>
        <source>Wrote picture levels %1 to %2 (%3) in %4/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name, %4 the folder that holds GameData.</extracomment>
        <translation>그림 레벨 %1부터 %2까지(%3)를 %4/GameData/Levels에 썼습니다.</translation>
    </message>
    <message>
        <source>cannot make a folder in %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>%1 안에 폴더를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>cannot copy %1</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>%1을(를) 복사할 수 없습니다</translation>
    </message>
    <message>
        <source>cannot move level %1 into place: %2</source>
        <extracomment>%1 is a level&apos;s number, %2 the system&apos;s reason.</extracomment>
        <translation>레벨 %1을(를) 제자리로 옮길 수 없습니다: %2</translation>
    </message>
    <message>
        <source>add-pack takes one folder at most</source>
        <translation>add-pack에는 폴더를 하나까지만 줄 수 있습니다</translation>
    </message>
    <message>
        <source>there is no starter pack in %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>%1에 기본 레벨 팩이 없습니다</translation>
    </message>
    <message>
        <source>The starter pack is there already; nothing was added.</source>
        <translation>기본 레벨 팩이 이미 있어 아무것도 추가하지 않았습니다.</translation>
    </message>
    <message>
        <source>the pack would end past level %1</source>
        <translation>팩이 레벨 %1을(를) 넘어서 끝나게 됩니다</translation>
    </message>
    <message>
        <source>%1; the pack would go in as levels %2 to %3</source>
        <extracomment>%1 says what is in the way, such as &quot;level 8 exists already&quot;; %2 and %3 are level numbers.</extracomment>
        <translation>%1. 팩은 레벨 %2부터 %3까지로 들어가게 됩니다</translation>
    </message>
    <message>
        <source>Added the starter pack as levels %1 to %2.</source>
        <extracomment>%1 and %2 are level numbers.</extracomment>
        <translation>기본 레벨 팩을 레벨 %1부터 %2까지로 추가했습니다.</translation>
    </message>
    <message>
        <source>note: the level selector shows levels 1-%1; the levels after it are reached with &quot;Next Level&quot;.</source>
        <extracomment>%1 is a level number. &quot;Next Level&quot; is the game&apos;s button.</extracomment>
        <translation>참고: 레벨 고르기 화면은 레벨 1-%1을 보여 줍니다. 그 뒤의 레벨은 &quot;다음 레벨&quot;로 갑니다.</translation>
    </message>
    <message>
        <source>seed needs the data folder</source>
        <translation>seed에는 데이터 폴더가 필요합니다</translation>
    </message>
    <message>
        <source>Added the starter pack to %1.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>%1에 기본 레벨 팩을 추가했습니다.</translation>
    </message>
    <message>
        <source>%1 has its levels already; nothing was changed.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>%1에 이미 레벨이 있어 아무것도 바꾸지 않았습니다.</translation>
    </message>
    <message>
        <source>library needs a subcommand: search</source>
        <translation>library에는 하위 명령이 필요합니다: search</translation>
    </message>
    <message>
        <source>unknown library subcommand &apos;%1&apos;</source>
        <translation>알 수 없는 library 하위 명령 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot read the picture library&apos;s index %1: %2</source>
        <extracomment>%1 is the index file, %2 the system&apos;s reason.</extracomment>
        <translation>그림 라이브러리 색인 %1을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1: line %2 is not an index line</source>
        <extracomment>%1 is the index file, %2 a line number.</extracomment>
        <translation>%1: %2행은 색인 줄이 아닙니다</translation>
    </message>
    <message>
        <source>the picture library in %1 is empty</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>%1의 그림 라이브러리가 비어 있습니다</translation>
    </message>
    <message>
        <source>cannot make the stamp cache %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>스탬프 캐시 %1을(를) 만들 수 없습니다</translation>
    </message>
    <message>
        <source>cannot write the stamp cache %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>스탬프 캐시 %1에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>the library has too few pictures to go with &quot;%1&quot;</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>라이브러리에 &quot;%1&quot;와(과) 어울릴 그림이 너무 적습니다</translation>
    </message>
    <message>
        <source>an unexpected error stopped the command</source>
        <translation>예기치 않은 오류로 명령이 멈췄습니다</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>폴더 %1을(를) 만들 수 없습니다</translation>
    </message>
    <message>
        <source>cannot copy %1 to %2</source>
        <extracomment>%1 and %2 are files.</extracomment>
        <translation>%1을(를) %2(으)로 복사할 수 없습니다</translation>
    </message>
    <message>
        <source>cannot make a folder in %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>%1 안에 폴더를 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>cannot move %1 into %2: %3</source>
        <extracomment>%1 is a file or folder, %2 a folder, %3 the system&apos;s reason.</extracomment>
        <translation>%1을(를) %2(으)로 옮길 수 없습니다: %3</translation>
    </message>
    <message>
        <source>%1: %2 (the level still plays, without these meanings)</source>
        <extracomment>%1 is a level&apos;s glosses file, %2 what is wrong with it.</extracomment>
        <translation>%1: %2 (레벨은 이 뜻 없이 그대로 플레이할 수 있습니다)</translation>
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
        <translation>사용법: quillory-levels add-pack [DIR] [--pack PACKDIR]

기본 레벨 팩의 레벨을 DIR/GameData/Levels의 마지막 레벨 뒤에 이어 붙이고
(DIR을 지정하지 않으면 현재 폴더), 거기서부터 번호를 이어 매깁니다. 이미 있는
레벨, 코인, 구입한 것, 배경화면은 그대로 둡니다. 예전 기본 레벨 팩에서 같은
번호로 DIR에 이미 들어 있는 레벨은 다시 추가하지 않으며, 팩 전체가 이미 있으면
아무것도 추가하지 않습니다. 그런 레벨에 glosses.txt(단어의 다른 언어 뜻)가
없으면 팩의 것을 넣어 주고, 그 레벨의 다른 파일은 건드리지 않습니다.

  --pack PACKDIR  팩의 GameData가 들어 있는 폴더(기본값: 이 도구와 함께
                  설치된 것)
  --pictures copy|link  팩의 파일을 복사(기본값)하거나, 파일 시스템이 허용하면
                  하드 링크로 연결합니다. 아무도 파일을 열지 않는, 만드는 중인
                  게임 데이터 트리에만 쓰세요

종료 상태: 팩을 추가했거나 이미 있으면 0, 추가할 수 없으면 1, 사용법 오류는 2.
</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>%1에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>1 level that was there already got its glosses.</source>
        <translation>이미 있던 레벨 1개에 뜻을 넣었습니다.</translation>
    </message>
    <message>
        <source>%1 levels that were there already got their glosses.</source>
        <extracomment>%1 is a number of levels, more than one.</extracomment>
        <translation>이미 있던 레벨 %1개에 뜻을 넣었습니다.</translation>
    </message>
    <message>
        <source>cannot read the picture library&apos;s glosses %1: %2</source>
        <extracomment>%1 is a file of the picture library, %2 the system&apos;s reason.</extracomment>
        <translation>그림 라이브러리의 뜻 파일 %1을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1: line %2 is not UTF-8 text</source>
        <extracomment>%1 is a file, %2 a line number.
----------
%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1: %2행이 UTF-8 텍스트가 아닙니다</translation>
    </message>
    <message>
        <source>%1: line %2 is not a word, a theme and a meaning separated by tabs</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1: %2행이 탭으로 구분된 단어, 주제, 뜻이 아닙니다</translation>
    </message>
    <message>
        <source>%1: line %2: the picture library has no &quot;%3&quot; under the theme &quot;%4&quot;</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number, %3 a word, %4 a theme.</extracomment>
        <translation>%1: %2행: 그림 라이브러리의 &quot;%4&quot; 주제에 &quot;%3&quot;이(가) 없습니다</translation>
    </message>
    <message>
        <source>%1: line %2: the meaning is empty</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1: %2행: 뜻이 비어 있습니다</translation>
    </message>
    <message>
        <source>%1: line %2: the meaning or its spoken form is longer than %3 characters</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number, %3 a number.</extracomment>
        <translation>%1: %2행: 뜻 또는 읽기용 표기가 %3자보다 깁니다</translation>
    </message>
    <message>
        <source>%1: line %2: the meaning holds control characters</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1: %2행: 뜻에 제어 문자가 들어 있습니다</translation>
    </message>
    <message>
        <source>%1: line %2: &quot;%3&quot; under &quot;%4&quot; has a meaning already</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number, %3 a word, %4 a theme.</extracomment>
        <translation>%1: %2행: &quot;%4&quot;의 &quot;%3&quot;에는 이미 뜻이 있습니다</translation>
    </message>
    <message>
        <source>%1 is not named by a language code, such as de.tsv or pt_BR.tsv</source>
        <extracomment>%1 is a file of the picture library; de.tsv and pt_BR.tsv are examples of names.</extracomment>
        <translation>%1의 이름이 de.tsv나 pt_BR.tsv 같은 언어 코드가 아닙니다</translation>
    </message>
    <message>
        <source>cannot read the sentences %1: %2</source>
        <extracomment>%1 is a file, %2 the system&apos;s reason.</extracomment>
        <translation>문장 파일 %1을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1: line %2 is not a topic, the text before the blank, the right word, the text after it and the wrong words, separated by tabs</source>
        <extracomment>%1 is a file, %2 a line number.</extracomment>
        <translation>%1: %2행이 탭으로 구분된 화제, 빈칸 앞의 글, 정답 단어, 빈칸 뒤의 글, 틀린 단어가 아닙니다</translation>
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
        <translation>사용법: quillory-levels new-spelling N --word WORD [--extra LETTERS] [--picture FILE] [--dir DIR]

철자 레벨 N을 DIR/GameData/Levels/N에 씁니다. 그림은 WORD를 보여 주고, 소리
버튼이 WORD를 읽어 주며, 플레이어는 그 글자들로 단어를 만듭니다. 글자는 추가
글자와 함께 섞인 타일로 나옵니다.

  --word WORD      철자를 맞힐 단어: a-z 3~10글자
  --extra LETTERS  단어에 필요 없는 a-z 글자, 최대 3개
                   (기본값: 없음)
  --picture FILE   단어의 그림. 시스템이 읽을 수 있는 어떤 형식이든 되며
                   PNG로 저장됩니다(기본값: 그림 라이브러리의 WORD 그림)
  --dir DIR        GameData가 들어 있는 폴더(기본값: 현재 폴더).
                   GameData/Levels가 없으면 만듭니다
  --library DIR    그림 라이브러리(기본값: 이 도구와 함께 설치된 것)
  --pictures copy|link  라이브러리 그림을 레벨에 복사(기본값)하거나, 파일
                   시스템이 허용하면 하드 링크로 연결합니다. 아무도 파일을
                   열지 않는, 만드는 중인 팩에만 쓰세요

N은 게임이 레벨 폴더 이름을 짓는 방식대로 씁니다: 07이 아니라 7. 이미 있는
레벨은 절대 덮어쓰지 않습니다. 레벨이 거부되면 아무것도 남기지 않습니다.

종료 상태: 레벨을 썼으면 0, 거부되었거나 쓸 수 없으면 1, 사용법 오류는 2.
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
        <translation>사용법: quillory-levels new-order N --sentence TEXT [--dir DIR]

단어 순서 레벨 N을 DIR/GameData/Levels/N에 씁니다. 소리 버튼이 문장을 읽어
주고, 플레이어는 타일로 섞인 문장의 단어를 다시 순서대로 놓습니다.

  --sentence TEXT  공백 하나로 구분한 3~8단어, 최대 60자. 대문자와 문장
                   끝의 마침표나 물음표는 각자의 단어에 붙어 있습니다
  --dir DIR        GameData가 들어 있는 폴더(기본값: 현재 폴더).
                   GameData/Levels가 없으면 만듭니다

레벨 파일은 문장을 Windows-1252로 쓸 수 있으면 Windows-1252로, 아니면 UTF-8로
씁니다. N은 게임이 레벨 폴더 이름을 짓는 방식대로 씁니다: 07이 아니라 7.
이미 있는 레벨은 절대 덮어쓰지 않습니다.

종료 상태: 레벨을 썼으면 0, 거부되었거나 쓸 수 없으면 1, 사용법 오류는 2.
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
        <translation>사용법: quillory-levels new-choice N --word WORD [--answer K] [--picture FILE] [--dir DIR] [WORD1 WORD2 WORD3 WORD4]

단어 고르기 레벨 N을 DIR/GameData/Levels/N에 씁니다. 그림은 WORD를 보여 주고,
플레이어는 글로 쓴 네 단어 중에서 그 단어를 찾습니다. 플레이어가 고르면 소리
버튼이 단어를 읽어 줍니다.

WORD1 ... WORD4는 순서대로 놓인 네 단어이며, WORD는 그중 하나입니다. 이것을
주지 않으면 도구가 그림 라이브러리에서 세 단어를 고릅니다: WORD와 생김새가
비슷한 단어(cat: hat, car)를 먼저, 그다음 WORD와 같은 주제의 단어를 고르며,
소리가 같은 단어나 아이가 그 그림으로 착각할 수 있는 단어(kitten)는 절대
고르지 않습니다.

  --word WORD      정답 단어, 최대 60자
  --answer K       네 단어 중 WORD의 자리, 1부터 4(기본값: 준 단어 중
                   WORD가 있는 자리, 또는 무작위로 뽑은 자리)
  --picture FILE   단어의 그림. 시스템이 읽을 수 있는 어떤 형식이든 되며
                   PNG로 저장됩니다(기본값: 그림 라이브러리의 WORD 그림)
  --seed S         같은 S는 매번 같은 단어와 자리를 뽑습니다(기본값: 시계).
                   도구가 단어를 고를 때만 씁니다
  --dir DIR        GameData가 들어 있는 폴더(기본값: 현재 폴더).
                   GameData/Levels가 없으면 만듭니다
  --library DIR    그림 라이브러리(기본값: 이 도구와 함께 설치된 것)
  --pictures copy|link  라이브러리 그림을 레벨에 복사(기본값)하거나, 파일
                   시스템이 허용하면 하드 링크로 연결합니다. 아무도 파일을
                   열지 않는, 만드는 중인 팩에만 쓰세요

N은 게임이 레벨 폴더 이름을 짓는 방식대로 씁니다: 07이 아니라 7. 이미 있는
레벨은 절대 덮어쓰지 않습니다. 레벨이 거부되면 아무것도 남기지 않습니다.

종료 상태: 레벨을 썼으면 0, 거부되었거나 쓸 수 없으면 1, 사용법 오류는 2.
</translation>
    </message>
    <message>
        <source>%1 needs the level number</source>
        <extracomment>%1 is a command such as &quot;new-spelling&quot;.</extracomment>
        <translation>%1에는 레벨 번호가 필요합니다</translation>
    </message>
    <message>
        <source>%1 is for a picture from the library; it is not used with --picture</source>
        <extracomment>%1 is a command-line option such as &quot;--library&quot;.</extracomment>
        <translation>%1은(는) 라이브러리의 그림에 쓰는 것이라 --picture와 함께 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>new-spelling takes the level number only</source>
        <translation>new-spelling에는 레벨 번호만 줄 수 있습니다</translation>
    </message>
    <message>
        <source>Wrote spelling level %1 (&quot;%2&quot;) in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word.</extracomment>
        <translation>철자 레벨 %1(&quot;%2&quot;)을(를) GameData/Levels/%1에 썼습니다.</translation>
    </message>
    <message>
        <source>Wrote spelling level %1 (&quot;%2&quot;) in %3/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the folder that holds GameData.</extracomment>
        <translation>철자 레벨 %1(&quot;%2&quot;)을(를) %3/GameData/Levels/%1에 썼습니다.</translation>
    </message>
    <message>
        <source>new-order takes the level number only; give the sentence in quotes with --sentence</source>
        <translation>new-order에는 레벨 번호만 줄 수 있습니다. 문장은 따옴표로 묶어 --sentence로 주세요</translation>
    </message>
    <message>
        <source>Wrote word-order level %1 in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number.</extracomment>
        <translation>단어 순서 레벨 %1을(를) GameData/Levels/%1에 썼습니다.</translation>
    </message>
    <message>
        <source>Wrote word-order level %1 in %2/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 the folder that holds GameData.</extracomment>
        <translation>단어 순서 레벨 %1을(를) %2/GameData/Levels/%1에 썼습니다.</translation>
    </message>
    <message>
        <source>new-choice needs the level number and four words, or the level number alone for words from the picture library; got %1 words</source>
        <extracomment>%1 is the number of words given.</extracomment>
        <translation>new-choice에는 레벨 번호와 네 단어가 필요합니다(그림 라이브러리의 단어를 쓰려면 레벨 번호만). 받은 단어는 %1개입니다</translation>
    </message>
    <message>
        <source>--seed is for words from the picture library; it is not used when the four words are given</source>
        <translation>--seed는 그림 라이브러리의 단어에 쓰는 것이라 네 단어를 줄 때는 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the four words; write it among them, or say with --answer which word it is</source>
        <extracomment>%1 is the word given with --word.</extracomment>
        <translation>&quot;%1&quot;이(가) 네 단어 중에 없습니다. 그 안에 쓰거나, --answer로 어느 단어인지 알려 주세요</translation>
    </message>
    <message>
        <source>the picture library does not know &quot;%1&quot;, so it cannot choose words to go with it; give the four words</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>그림 라이브러리에 &quot;%1&quot;이(가) 없어서 함께 놓을 단어를 고를 수 없습니다. 네 단어를 주세요</translation>
    </message>
    <message>
        <source>the library has too few words to go with &quot;%1&quot;</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>라이브러리에 &quot;%1&quot;와(과) 함께 놓을 단어가 너무 적습니다</translation>
    </message>
    <message>
        <source>Wrote word-choice level %1 (&quot;%2&quot; among %3) in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the four words, quoted and joined by &quot;, &quot;.</extracomment>
        <translation>단어 고르기 레벨 %1(%3 중 &quot;%2&quot;)을(를) GameData/Levels/%1에 썼습니다.</translation>
    </message>
    <message>
        <source>Wrote word-choice level %1 (&quot;%2&quot; among %3) in %4/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the four words, quoted and joined by &quot;, &quot;, %4 the folder that holds GameData.</extracomment>
        <translation>단어 고르기 레벨 %1(%3 중 &quot;%2&quot;)을(를) %4/GameData/Levels/%1에 썼습니다.</translation>
    </message>
    <message>
        <source>%1 has %2 sentences of 3 to 8 words that no word-order level in this folder has yet, not %3</source>
        <extracomment>%1 is a file, %2 and %3 numbers of sentences.</extracomment>
        <translation>%1에서 이 폴더의 어떤 단어 순서 레벨에도 아직 없는 3~8단어 문장은 %3개가 아니라 %2개입니다</translation>
    </message>
    <message>
        <source>the theme &quot;%1&quot; has %2 words of 3 to 8 letters a-z that no spelling level in this folder asks for yet, not %3</source>
        <extracomment>%1 is a theme&apos;s name, %2 and %3 numbers of words.</extracomment>
        <translation>&quot;%1&quot; 주제에서 이 폴더의 어떤 철자 레벨도 아직 묻지 않은 a-z 3~8글자 단어는 %3개가 아니라 %2개입니다</translation>
    </message>
    <message>
        <source>the theme &quot;%1&quot; has %2 words of 3 to 8 letters a-z that no word-choice level in this folder asks for yet, not %3</source>
        <translation>&quot;%1&quot; 주제에서 이 폴더의 어떤 단어 고르기 레벨도 아직 묻지 않은 a-z 3~8글자 단어는 %3개가 아니라 %2개입니다</translation>
    </message>
    <message>
        <source>%1 is not used for %2 levels</source>
        <extracomment>%1 is a command-line option, %2 a kind of level as --kind writes it: picture, spelling, choice or order.</extracomment>
        <translation>%1은(는) %2 레벨에는 쓰지 않습니다</translation>
    </message>
    <message>
        <source>--kind must be picture, spelling, choice or order, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; picture, spelling, choice and order are the values to write.</extracomment>
        <translation>--kind는 &apos;%1&apos;이(가) 아니라 picture, spelling, choice, order 중 하나여야 합니다</translation>
    </message>
    <message>
        <source>Wrote word-order levels %1 to %2 in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers.</extracomment>
        <translation>단어 순서 레벨 %1부터 %2까지를 GameData/Levels에 썼습니다.</translation>
    </message>
    <message>
        <source>Wrote word-order levels %1 to %2 in %3/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the folder that holds GameData.</extracomment>
        <translation>단어 순서 레벨 %1부터 %2까지를 %3/GameData/Levels에 썼습니다.</translation>
    </message>
    <message>
        <source>Wrote spelling levels %1 to %2 (%3) in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name.</extracomment>
        <translation>철자 레벨 %1부터 %2까지(%3)를 GameData/Levels에 썼습니다.</translation>
    </message>
    <message>
        <source>Wrote spelling levels %1 to %2 (%3) in %4/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name, %4 the folder that holds GameData.</extracomment>
        <translation>철자 레벨 %1부터 %2까지(%3)를 %4/GameData/Levels에 썼습니다.</translation>
    </message>
    <message>
        <source>Wrote word-choice levels %1 to %2 (%3) in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name.</extracomment>
        <translation>단어 고르기 레벨 %1부터 %2까지(%3)를 GameData/Levels에 썼습니다.</translation>
    </message>
    <message>
        <source>Wrote word-choice levels %1 to %2 (%3) in %4/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name, %4 the folder that holds GameData.</extracomment>
        <translation>단어 고르기 레벨 %1부터 %2까지(%3)를 %4/GameData/Levels에 썼습니다.</translation>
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
        <translation>사용법: quillory-levels COMMAND [ARGUMENTS]

레벨 작성자가 열을 손으로 세지 않고 Quillory 레벨을 쓰도록 도와줍니다.

명령:
  check [DIR]          플레이어가 열 수 없거나 풀 수 없는 레벨을 모두 나열
  new-picture N ...    그림 레벨 N 쓰기: 읽어 줄 단어 하나와 그림 15개
  new-sentence N ...   문장 레벨 N 쓰기: 빈칸이 있는 문장과 단어 8개
  new-spelling N ...   철자 레벨 N 쓰기: 글자로 만들 단어 하나
  new-order N ...      단어 순서 레벨 N 쓰기: 순서대로 놓을 문장 하나
  new-choice N ...     단어 고르기 레벨 N 쓰기: 그림 하나와 단어 4개
  library search WORD  그림 라이브러리에서 단어의 그림 나열
  make-picture N ...   그림 라이브러리로 그림 레벨 N 쓰기
  make-pack ...        라이브러리로 한 종류의 레벨 여러 개 쓰기
  add-pack [DIR]       DIR의 마지막 레벨 뒤에 기본 레벨 팩 추가
  seed DIR             새 데이터 폴더 DIR에 기본 레벨 팩 넣기
  classroom-setup ...  교실 서버 설정: 컴퓨터마다 로그인 하나

DIR은 GameData가 들어 있는 폴더, 즉 게임을 시작하는 폴더이며, 지정하지
않으면 현재 폴더입니다. 명령의 인자는 &apos;quillory-levels COMMAND --help&apos;로
확인하세요.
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
        <translation>사용법: quillory-levels make-pack --theme THEME --from N --count K [--distractors same|near|far] [--seed S] [--dir DIR]
        quillory-levels make-pack --kind spelling|choice --theme THEME --from N --count K [--seed S] [--dir DIR]
        quillory-levels make-pack --kind order --sentences FILE --from N --count K [--dir DIR]

그림 레벨 N, N+1, ... N+K-1을 씁니다. 각 레벨은 THEME에서 DIR의 어떤 그림
레벨도 아직 묻지 않은 단어 K개 중 하나를 다루며, 어린 학습자가 먼저 배우는
단어가 앞에 옵니다. --distractors가 없으면 다른 그림은 단어의 수준에 따라
고릅니다: 처음 단어는 먼 주제, 흔한 단어는 관련 주제, 드문 단어는 같은 주제.

--kind spelling 또는 choice를 주면, THEME의 a-z 3~8글자 단어 중 DIR의 같은
종류 레벨이 아직 묻지 않은 단어 K개로 철자 레벨이나 단어 고르기 레벨을 씁니다:
DIR의 그림 레벨이 가르치는 단어를 먼저, 그다음 처음 배우는 단어를, 짧은 것부터
씁니다. 철자 단어가 4~5글자면 추가 글자를 하나, 더 길면 둘 넣습니다. 단어
고르기 레벨은 그 단어를 생김새가 비슷하거나 같은 주제인 세 단어 사이에 놓습니다.

--kind order를 주면, FILE의 문장 중 DIR의 어떤 단어 순서 레벨에도 아직 없는
문장 K개로 단어 순서 레벨을 쓰며, 단어가 적은 문장부터 씁니다. FILE은 기본
레벨 팩의 sentences.tsv와 같은 형식입니다: 화제, 빈칸 앞의 글, 정답 단어, 빈칸
뒤의 글, 틀린 단어를 탭으로 구분합니다. 빈칸을 채웠을 때 3~8단어로 된 한
문장이 되는 줄이 그 문장을 줍니다.

  --kind KIND    picture(기본값), spelling, choice, order 중 하나
  --sentences FILE  단어 순서 레벨에 쓸 문장
  --seed S       같은 S는 매번 같은 레벨을 만듭니다(기본값: 시계)
  --dir DIR      GameData가 들어 있는 폴더(기본값: 현재 폴더)
  --library DIR  그림 라이브러리(기본값: 이 도구와 함께 설치된 것)
  --source emoji|any   이모지 그림만(기본값) 또는 스탬프도 사용
  --pictures copy|link 라이브러리 그림을 레벨에 복사(기본값)하거나, 파일
                 시스템이 허용하면 하드 링크로 연결합니다. 아무도 파일을
                 열지 않는, 만드는 중인 팩에만 쓰세요

주제: animals, food, fruit and vegetables, clothes, home, school, transport,
weather and nature, body, jobs, sport and play, music, colours and shapes,
numbers, feelings, family, places.

종료 상태: 모든 레벨을 썼으면 0, 레벨이 거부되었거나 쓸 수 없으면 1,
사용법 오류는 2.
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
        <translation>Quillory - 단어랑 즐겁게 놀아요</translation>
    </message>
    <message>
        <source>Says the title</source>
        <translation>제목을 읽어 줘요</translation>
    </message>
    <message>
        <source>Token Shop</source>
        <translation>코인 상점</translation>
    </message>
    <message>
        <source>Level Selector</source>
        <translation>레벨 고르기</translation>
    </message>
    <message>
        <source>Exit Game</source>
        <translation>그만하기</translation>
    </message>
    <message>
        <source>Token Show</source>
        <translation>코인 상점</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>다음 쪽</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>이전 쪽</translation>
    </message>
    <message>
        <source>Practise my mistakes</source>
        <translation>틀린 것 다시 하기</translation>
    </message>
    <message>
        <source>Plays again the levels whose first answer was wrong</source>
        <translation>처음에 틀렸던 레벨을 다시 해요</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>듣기</translation>
    </message>
    <message>
        <source>Says the word or the sentence again (S)</source>
        <translation>단어나 문장을 다시 들려줘요 (S)</translation>
    </message>
    <message>
        <source>Try Again!</source>
        <translation>다시 해요!</translation>
    </message>
    <message>
        <source>Next Level</source>
        <translation>다음 레벨</translation>
    </message>
    <message>
        <source>Return Home</source>
        <translation>처음으로</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>그림</translation>
    </message>
    <message>
        <source>Picture 1</source>
        <translation>그림 1</translation>
    </message>
    <message>
        <source>Picture 2</source>
        <translation>그림 2</translation>
    </message>
    <message>
        <source>Picture 3</source>
        <translation>그림 3</translation>
    </message>
    <message>
        <source>Picture 4</source>
        <translation>그림 4</translation>
    </message>
    <message>
        <source>Picture 5</source>
        <translation>그림 5</translation>
    </message>
    <message>
        <source>Picture 6</source>
        <translation>그림 6</translation>
    </message>
    <message>
        <source>Picture 7</source>
        <translation>그림 7</translation>
    </message>
    <message>
        <source>Picture 8</source>
        <translation>그림 8</translation>
    </message>
    <message>
        <source>Picture 9</source>
        <translation>그림 9</translation>
    </message>
    <message>
        <source>Picture 10</source>
        <translation>그림 10</translation>
    </message>
    <message>
        <source>Picture 11</source>
        <translation>그림 11</translation>
    </message>
    <message>
        <source>Picture 12</source>
        <translation>그림 12</translation>
    </message>
    <message>
        <source>Picture 13</source>
        <translation>그림 13</translation>
    </message>
    <message>
        <source>Picture 14</source>
        <translation>그림 14</translation>
    </message>
    <message>
        <source>Picture 15</source>
        <translation>그림 15</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>문장</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Tokens</source>
        <translation>코인</translation>
    </message>
    <message>
        <source>Says how many tokens you have</source>
        <translation>코인이 몇 개인지 알려줘요</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>게임</translation>
    </message>
    <message>
        <source>Wallpapers</source>
        <translation>배경화면</translation>
    </message>
    <message>
        <source>Cute Cat</source>
        <translation>귀여운 고양이</translation>
    </message>
    <message>
        <source>5 Tokens</source>
        <translation>코인 5개</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>사기</translation>
    </message>
    <message>
        <source>Mystical Forest</source>
        <translation>신비한 숲</translation>
    </message>
    <message>
        <source>10 Tokens</source>
        <translation>코인 10개</translation>
    </message>
    <message>
        <source>Magic Castle</source>
        <translation>마법의 성</translation>
    </message>
    <message>
        <source>15 Tokens</source>
        <translation>코인 15개</translation>
    </message>
    <message>
        <source>Coming Soon!</source>
        <translation>곧 나와요!</translation>
    </message>
    <message>
        <source>25 Tokens</source>
        <translation>코인 25개</translation>
    </message>
    <message>
        <source>Rent</source>
        <translation>빌리기</translation>
    </message>
    <message>
        <source>35 Tokens</source>
        <translation>코인 35개</translation>
    </message>
    <message>
        <source>40 Tokens</source>
        <translation>코인 40개</translation>
    </message>
    <message>
        <source>50 Tokens</source>
        <translation>코인 50개</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>메뉴</translation>
    </message>
    <message>
        <source>Opens or closes the menu (F10)</source>
        <translation>메뉴를 열거나 닫아요 (F10)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>나가기</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Reload levels</source>
        <translation>레벨 새로 고침</translation>
    </message>
    <message>
        <source>Grown-ups</source>
        <translation>어른</translation>
    </message>
    <message>
        <source>Opens the grown-ups&apos; page</source>
        <translation>어른 페이지를 열어요</translation>
    </message>
    <message>
        <source>Change player</source>
        <translation>플레이어 바꾸기</translation>
    </message>
    <message>
        <source>Goes back to &quot;Who is playing?&quot;</source>
        <translation>“누가 할까요?”로 돌아가요</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>어서 와요!</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>%1쪽</translation>
    </message>
    <message>
        <source>Who is playing?</source>
        <translation>누가 할까요?</translation>
    </message>
    <message>
        <source>Select a Level!</source>
        <translation>레벨을 골라요!</translation>
    </message>
    <message>
        <source>Select the right Image!</source>
        <translation>맞는 그림을 골라요!</translation>
    </message>
    <message>
        <source>Complete the proposition</source>
        <translation>문장을 완성해요</translation>
    </message>
    <message>
        <source>Loading the pictures...</source>
        <translation>그림을 불러오는 중...</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>맞았어요!</translation>
    </message>
    <message>
        <source>Blank, empty</source>
        <translation>빈칸, 비어 있음</translation>
    </message>
    <message>
        <source>In the blank</source>
        <translation>빈칸에</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>소리 켜짐</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>소리 꺼짐</translation>
    </message>
    <message>
        <source>No sound: the sound output cannot be opened</source>
        <translation>소리 없음: 소리 장치를 열 수 없어요</translation>
    </message>
    <message>
        <source>Turns the sound off</source>
        <translation>소리를 꺼요</translation>
    </message>
    <message>
        <source>Turns the sound on</source>
        <translation>소리를 켜요</translation>
    </message>
    <message>
        <source>Tries to play sound again</source>
        <translation>소리를 다시 내 봐요</translation>
    </message>
    <message>
        <source>%1 Tokens</source>
        <translation>코인 %1개</translation>
    </message>
    <message>
        <source>Blank: %1</source>
        <translation>빈칸: %1</translation>
    </message>
    <message>
        <source>You have %1</source>
        <translation>%1 있어요</translation>
    </message>
    <message>
        <source>Word: %1</source>
        <extracomment>Shown where the sound is off, before the word the picture level asks for</extracomment>
        <translation>단어: %1</translation>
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
        <translation>%1, 구입함</translation>
    </message>
    <message>
        <source>Spell the word!</source>
        <translation>철자를 맞혀요!</translation>
    </message>
    <message>
        <source>Put the words in order!</source>
        <translation>단어를 순서대로 놓아요!</translation>
    </message>
    <message>
        <source>Which word is it?</source>
        <translation>어떤 단어일까요?</translation>
    </message>
    <message>
        <source>Says the word again</source>
        <translation>단어를 다시 들려줘요</translation>
    </message>
    <message>
        <source>Says the word once a word is chosen (S)</source>
        <translation>단어를 고르면 읽어 줘요 (S)</translation>
    </message>
    <message>
        <source>Slot %1: %2</source>
        <extracomment>The screen reader&apos;s name of a slot; %1 is its number, %2 the letter or word in it</extracomment>
        <translation>칸 %1: %2</translation>
    </message>
    <message>
        <source>Slot %1, empty</source>
        <extracomment>The screen reader&apos;s name of an empty slot; %1 is its number</extracomment>
        <translation>칸 %1, 비어 있음</translation>
    </message>
    <message>
        <source>Sends it back</source>
        <extracomment>What a click on a filled slot does to the letter or word in it</extracomment>
        <translation>제자리로 돌려보내요</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <extracomment>The screen reader&apos;s name of a letter tile; %1 is its letter</extracomment>
        <translation>글자 %1</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>타일</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>단어</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>그림</translation>
    </message>
</context>
<context>
    <name>NewLevel</name>
    <message>
        <source>%1 is longer than %2 characters</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;; %2 is a number.</extracomment>
        <translation>%1이(가) %2자보다 깁니다</translation>
    </message>
    <message>
        <source>%1 holds a line break</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1에 줄 바꿈이 있습니다</translation>
    </message>
    <message>
        <source>the type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>the answer</source>
        <translation>정답</translation>
    </message>
    <message>
        <source>the word</source>
        <translation>단어</translation>
    </message>
    <message>
        <source>the sound text</source>
        <translation>읽어 줄 글</translation>
    </message>
    <message>
        <source>the text before the blank</source>
        <translation>빈칸 앞의 글</translation>
    </message>
    <message>
        <source>the text after the blank</source>
        <translation>빈칸 뒤의 글</translation>
    </message>
    <message>
        <source>a word option</source>
        <translation>단어 보기</translation>
    </message>
    <message>
        <source>the level number must be a whole number from 1 up, written without leading zeros (the game only finds folders named like that)</source>
        <translation>레벨 번호는 1 이상의 정수이고 앞에 0을 붙이지 않아야 합니다 (게임은 그런 이름의 폴더만 찾습니다)</translation>
    </message>
    <message>
        <source>the level number is too large; levels go up to %1</source>
        <translation>레벨 번호가 너무 큽니다. 레벨은 %1까지입니다</translation>
    </message>
    <message>
        <source>the answer must be a number from 1 to %1</source>
        <translation>정답은 1부터 %1까지의 숫자여야 합니다</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1이(가) 비어 있습니다</translation>
    </message>
    <message>
        <source>level %1 exists already (%2); choose another number or move the old level away first</source>
        <extracomment>%1 is the level&apos;s number, %2 its folder.</extracomment>
        <translation>레벨 %1이(가) 이미 있습니다 (%2). 다른 번호를 고르거나 먼저 이전 레벨을 옮기세요</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) cannot be opened: %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the system&apos;s reason.</extracomment>
        <translation>그림 %1(&apos;%2&apos;)을(를) 열 수 없습니다: %3</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) cannot be read as a picture: %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the reason.</extracomment>
        <translation>그림 %1(&apos;%2&apos;)을(를) 그림으로 읽을 수 없습니다: %3</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) could not be stored as %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the file it was to become.</extracomment>
        <translation>그림 %1(&apos;%2&apos;)을(를) %3(으)로 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) is not one the game can show: %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the reason.</extracomment>
        <translation>그림 %1(&apos;%2&apos;)은(는) 게임에서 표시할 수 없습니다: %3</translation>
    </message>
    <message>
        <source>cannot make a folder in %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>%1 안에 폴더를 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>cannot move the new level into %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>새 레벨을 %1(으)로 옮길 수 없습니다: %2</translation>
    </message>
    <message>
        <source>cannot write datelevel.txt: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>datelevel.txt를 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>%1 holds a line break; each value must stay on its one line</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1에 줄 바꿈이 있습니다. 값마다 한 줄로 써야 합니다</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1이(가) UTF-8 텍스트가 아닙니다</translation>
    </message>
    <message>
        <source>%1 is %2 characters long; a level file keeps at most %3</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;; %2 and %3 are numbers.</extracomment>
        <translation>%1이(가) %2자입니다. 레벨 파일에는 최대 %3자까지 쓸 수 있습니다</translation>
    </message>
    <message>
        <source>word %1</source>
        <extracomment>Names one of the eight word options of a sentence level; %1 is its number.
----------
Names one of the four words of a choosing level; %1 is its number.</extracomment>
        <translation>단어 %1</translation>
    </message>
    <message>
        <source>the extra letters</source>
        <translation>추가 글자</translation>
    </message>
    <message>
        <source>the sentence</source>
        <translation>문장</translation>
    </message>
    <message>
        <source>words %1 and %2 are both &quot;%3&quot;; the four words must differ</source>
        <extracomment>%1 and %2 are the numbers of two of the four words, %3 the word.</extracomment>
        <translation>단어 %1과(와) %2이(가) 모두 &quot;%3&quot;입니다. 네 단어는 서로 달라야 합니다</translation>
    </message>
    <message>
        <source>the level needs its word&apos;s picture</source>
        <translation>이 레벨에는 단어의 그림이 필요합니다</translation>
    </message>
</context>
<context>
    <name>OrderPage</name>
    <message>
        <source>Se&amp;ntence, as the child will build it:</source>
        <translation>문장(&amp;N) (아이가 완성할 모습대로):</translation>
    </message>
    <message>
        <source>Sentence to put in order</source>
        <translation>순서대로 놓을 문장</translation>
    </message>
    <message>
        <source>The cat sits on the mat.</source>
        <extracomment>An example sentence of the reader&apos;s language, as a child would put it in order.</extracomment>
        <translation>고양이가 매트 위에 앉아 있어요.</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>들어 보기</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>들어 보기(&amp;H)</translation>
    </message>
    <message>
        <source>3 to 8 words with one space between them. The capital letter and the full stop or question mark stay with their words; the child puts the words in order from shuffled tiles.</source>
        <translation>3~8단어를 한 칸씩 띄어 쓰세요. 대문자와 마침표나 물음표는 그 단어에 붙어 있습니다. 아이는 섞인 타일로 단어를 순서대로 놓습니다.</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>레벨 저장(&amp;S)</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>Level %1</source>
        <extracomment>A level button in the level selector; %1 is the level&apos;s number.</extracomment>
        <translation>레벨 %1</translation>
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
        <translation>여기에 그림을 놓거나 라이브러리에서 고르세요</translation>
    </message>
    <message>
        <source>Cell %1, empty, the right picture</source>
        <translation>%1번 칸, 비어 있음, 정답 그림</translation>
    </message>
    <message>
        <source>Cell %1, empty</source>
        <translation>%1번 칸, 비어 있음</translation>
    </message>
    <message>
        <source>Cell %1, %2, the right picture</source>
        <extracomment>%2 is the picture&apos;s file name without its extension.</extracomment>
        <translation>%1번 칸, %2, 정답 그림</translation>
    </message>
    <message>
        <source>Cell %1, %2</source>
        <extracomment>%2 is the picture&apos;s file name without its extension.</extracomment>
        <translation>%1번 칸, %2</translation>
    </message>
</context>
<context>
    <name>PictureLibrary</name>
    <message>
        <source>Type the word first: the other pictures are chosen to go with it.</source>
        <translation>먼저 단어를 입력하세요. 다른 그림은 그 단어에 맞춰 고릅니다.</translation>
    </message>
    <message>
        <source>The picture library has no picture of &quot;%1&quot;; choose a theme for the other pictures.</source>
        <translation>그림 라이브러리에 &quot;%1&quot; 그림이 없습니다. 다른 그림의 주제를 고르세요.</translation>
    </message>
    <message>
        <source>The picture library has no theme &quot;%1&quot;.</source>
        <translation>그림 라이브러리에 &quot;%1&quot; 주제가 없습니다.</translation>
    </message>
    <message>
        <source>The picture library has too few pictures to go with &quot;%1&quot;.</source>
        <translation>그림 라이브러리에 &quot;%1&quot;와(과) 어울릴 그림이 너무 적습니다.</translation>
    </message>
    <message>
        <source>The picture library has too few words to go with &quot;%1&quot;.</source>
        <translation>그림 라이브러리에 &quot;%1&quot;와(과) 어울릴 단어가 너무 적습니다.</translation>
    </message>
</context>
<context>
    <name>PicturePage</name>
    <message>
        <source>&amp;Word:</source>
        <translation>단어(&amp;W):</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>단어</translation>
    </message>
    <message>
        <source>the word the game says</source>
        <translation>게임이 읽어 주는 단어</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>들어 보기</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>들어 보기(&amp;H)</translation>
    </message>
    <message>
        <source>Drop pictures on the cells or drag one cell onto another. Keys: arrows move, Ctrl+arrow carries the picture, Space marks the right picture, Delete empties a cell.</source>
        <translation>그림을 칸에 놓거나 한 칸을 다른 칸으로 끌어 놓으세요. 키: 화살표는 이동, Ctrl+화살표는 그림을 옮김, 스페이스는 정답 그림 표시, Delete는 칸 비우기.</translation>
    </message>
    <message>
        <source>Open pictures</source>
        <translation>그림 열기</translation>
    </message>
    <message>
        <source>&amp;Open pictures…</source>
        <translation>그림 열기(&amp;O)…</translation>
    </message>
    <message>
        <source>Mark as right</source>
        <translation>정답으로 표시</translation>
    </message>
    <message>
        <source>&amp;Mark as right</source>
        <translation>정답으로 표시(&amp;M)</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>칸 비우기</translation>
    </message>
    <message>
        <source>Empty &amp;cell</source>
        <translation>칸 비우기(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>레벨 저장(&amp;S)</translation>
    </message>
    <message>
        <source>Picture library</source>
        <translation>그림 라이브러리</translation>
    </message>
    <message>
        <source>Search the picture library</source>
        <translation>그림 라이브러리 검색</translation>
    </message>
    <message>
        <source>Search by word, then press Enter</source>
        <translation>단어로 검색한 뒤 Enter를 누르세요</translation>
    </message>
    <message>
        <source>Pictures found</source>
        <translation>찾은 그림</translation>
    </message>
    <message>
        <source>Enter puts the picture into the chosen cell</source>
        <translation>Enter를 누르면 선택한 칸에 그림이 들어갑니다</translation>
    </message>
    <message>
        <source>Fill the rest from the library</source>
        <translation>나머지를 라이브러리로 채우기</translation>
    </message>
    <message>
        <source>Fill the &amp;rest from the library</source>
        <translation>나머지를 라이브러리로 채우기(&amp;R)</translation>
    </message>
    <message>
        <source>%1 was left out: there is no empty cell for it.</source>
        <translation>%1은(는) 빠졌습니다: 빈칸이 없습니다.</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>그림 라이브러리가 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Type a word to search for.</source>
        <translation>검색할 단어를 입력하세요.</translation>
    </message>
    <message>
        <source>No picture of &quot;%1&quot; in the library.</source>
        <translation>라이브러리에 &quot;%1&quot; 그림이 없습니다.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A library picture&apos;s tip: %1 is its word, %2 its theme.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>1 picture: Enter or a drag puts one into a cell.</source>
        <translation>그림 1개: Enter를 누르거나 끌어서 칸에 넣으세요.</translation>
    </message>
    <message>
        <source>%1 pictures: Enter or a drag puts one into a cell.</source>
        <translation>그림 %1개: Enter를 누르거나 끌어서 칸에 넣으세요.</translation>
    </message>
    <message>
        <source>Meaning in %1:</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>%1 뜻:</translation>
    </message>
    <message>
        <source>Meaning in %1</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>%1 뜻</translation>
    </message>
    <message>
        <source>What the word means in %1. The game shows and says it after a right answer; leave it empty for none.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>이 단어의 %1 뜻입니다. 정답을 맞히면 게임이 보여 주고 읽어 줍니다. 필요 없으면 비워 두세요.</translation>
    </message>
    <message>
        <source>the word in %1</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>%1 단어</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>The picture is too large (%1 x %2 pixels)</source>
        <extracomment>%1 x %2 are the picture&apos;s width and height in pixels.</extracomment>
        <translation>그림이 너무 큽니다 (%1 x %2 픽셀)</translation>
    </message>
    <message>
        <source>The file is not a PNG picture</source>
        <translation>파일이 PNG 그림이 아닙니다</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>메모리가 부족합니다</translation>
    </message>
    <message>
        <source>Unable to read image data</source>
        <translation>이미지 데이터를 읽을 수 없습니다</translation>
    </message>
</context>
<context>
    <name>PlayerLanguage</name>
    <message>
        <source>The language chosen in %1 cannot be read, so the computer&apos;s language is used. Choosing it again on the grown-ups&apos; page saves it anew.</source>
        <translation>%1에서 고른 언어를 읽을 수 없어 컴퓨터 언어를 사용합니다. 어른 페이지에서 다시 고르면 새로 저장됩니다.</translation>
    </message>
    <message>
        <source>The language the game speaks in, chosen in %1, cannot be read, so the game speaks English only. Choosing it again on the grown-ups&apos; page saves it anew.</source>
        <translation>%1에서 고른, 게임이 말하는 언어를 읽을 수 없어 게임이 영어로만 말합니다. 어른 페이지에서 다시 고르면 새로 저장됩니다.</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player %1</source>
        <extracomment>A player without a name; %1 is the player&apos;s number.</extracomment>
        <translation>플레이어 %1</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Renumbering the levels&apos; answers</source>
        <translation>레벨 답 번호를 다시 매기는 중</translation>
    </message>
    <message>
        <source>Reading the levels&apos; answers</source>
        <translation>레벨 답을 읽는 중</translation>
    </message>
    <message>
        <source>Reading the practice schedule</source>
        <translation>연습 일정을 읽는 중</translation>
    </message>
    <message>
        <source>Removing a deleted level from the practice</source>
        <translation>삭제된 레벨을 연습에서 빼는 중</translation>
    </message>
    <message>
        <source>Putting back the practice schedule</source>
        <translation>연습 일정을 되돌리는 중</translation>
    </message>
    <message>
        <source>Connecting to the classroom&apos;s server</source>
        <translation>교실 서버에 연결하는 중</translation>
    </message>
    <message>
        <source>stopped</source>
        <extracomment>Why a connection to the classroom&apos;s server failed: the game was stopping.</extracomment>
        <translation>게임이 종료되는 중이었음</translation>
    </message>
    <message>
        <source>Setting up the classroom&apos;s server</source>
        <translation>교실 서버를 설정하는 중</translation>
    </message>
    <message>
        <source>the random number source could not be started</source>
        <translation>난수 생성기를 시작할 수 없음</translation>
    </message>
    <message>
        <source>a classroom&apos;s server is a PostgreSQL server</source>
        <translation>교실 서버는 PostgreSQL 서버여야 함</translation>
    </message>
    <message>
        <source>the role names&apos; prefix may hold only a-z, 0-9 and _</source>
        <translation>역할 이름 접두사에는 a-z, 0-9, _만 쓸 수 있음</translation>
    </message>
    <message>
        <source>Recording the schema version</source>
        <translation>스키마 버전을 기록하는 중</translation>
    </message>
    <message>
        <source>Reading the answers to migrate</source>
        <translation>옮길 답을 읽는 중</translation>
    </message>
    <message>
        <source>Migrating the answers</source>
        <translation>답을 옮기는 중</translation>
    </message>
    <message>
        <source>Creating the tables</source>
        <translation>테이블을 만드는 중</translation>
    </message>
    <message>
        <source>Giving the answers this seat&apos;s identifier</source>
        <translation>답에 이 자리의 식별자를 붙이는 중</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An error of the answers database: %1 is what was being done, %2 what went wrong.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>unknown database error</source>
        <translation>알 수 없는 데이터베이스 오류</translation>
    </message>
    <message>
        <source>Starting a transaction</source>
        <translation>트랜잭션을 시작하는 중</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>저장하는 중</translation>
    </message>
    <message>
        <source>Opening the answers database</source>
        <translation>답 데이터베이스를 여는 중</translation>
    </message>
    <message>
        <source>Reading the schema version</source>
        <translation>스키마 버전을 읽는 중</translation>
    </message>
    <message>
        <source>it was made by a newer version of the game (schema %1)</source>
        <extracomment>%1 is a number.</extracomment>
        <translation>더 새로운 버전의 게임에서 만들어졌음 (스키마 %1)</translation>
    </message>
    <message>
        <source>Saving an answer</source>
        <translation>답을 저장하는 중</translation>
    </message>
    <message>
        <source>Recording this computer&apos;s name</source>
        <translation>이 컴퓨터의 이름을 기록하는 중</translation>
    </message>
    <message>
        <source>Reading this computer&apos;s name</source>
        <translation>이 컴퓨터의 이름을 읽는 중</translation>
    </message>
    <message>
        <source>Reading the classroom&apos;s server&apos;s rules</source>
        <translation>교실 서버의 규칙을 읽는 중</translation>
    </message>
    <message>
        <source>The CSV file could not be written (%1)</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>CSV 파일을 쓸 수 없습니다 (%1)</translation>
    </message>
    <message>
        <source>Reading the figures</source>
        <translation>통계를 읽는 중</translation>
    </message>
    <message>
        <source>Reading the practice levels</source>
        <translation>연습 레벨을 읽는 중</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A computer in the figures: %1 is its name, %2 the start of its identifier.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Reading the players</source>
        <translation>플레이어를 읽는 중</translation>
    </message>
    <message>
        <source>Reading the answers to send</source>
        <translation>보낼 답을 읽는 중</translation>
    </message>
    <message>
        <source>Reading the answers</source>
        <translation>답을 읽는 중</translation>
    </message>
    <message>
        <source>This computer&apos;s seat identifier could not be kept in %1 (%2). Its answers are recorded under a new identifier each time the game starts.</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>이 컴퓨터의 자리 식별자를 %1에 저장할 수 없습니다 (%2). 게임을 시작할 때마다 새 식별자로 답이 기록됩니다.</translation>
    </message>
    <message>
        <source>This computer&apos;s seat identifier in %1 cannot be read (%2). A new one is made: the answers recorded before stay in the answers database but no longer show as this computer&apos;s.</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>%1에 있는 이 컴퓨터의 자리 식별자를 읽을 수 없습니다 (%2). 새 식별자를 만듭니다. 이전에 기록된 답은 답 데이터베이스에 남지만 더 이상 이 컴퓨터의 답으로 표시되지 않습니다.</translation>
    </message>
    <message>
        <source>This computer&apos;s seat identifier in %1 is damaged. A new one is made: the answers recorded before stay in the answers database but no longer show as this computer&apos;s.</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>%1에 있는 이 컴퓨터의 자리 식별자가 손상되었습니다. 새 식별자를 만듭니다. 이전에 기록된 답은 답 데이터베이스에 남지만 더 이상 이 컴퓨터의 답으로 표시되지 않습니다.</translation>
    </message>
    <message>
        <source>Marking answers sent</source>
        <translation>보낸 답을 표시하는 중</translation>
    </message>
    <message>
        <source>The answers could not be saved (%1). The game goes on, and the answers are kept to be saved as soon as that works again.</source>
        <extracomment>%1 is the error message.</extracomment>
        <translation>답을 저장할 수 없습니다 (%1). 게임은 계속되며, 다시 저장할 수 있게 되면 바로 저장하도록 답을 보관합니다.</translation>
    </message>
    <message>
        <source>the file cannot be found</source>
        <translation>파일을 찾을 수 없음</translation>
    </message>
    <message>
        <source>The answers database %1 was removed while the game was running. A new one has been started.</source>
        <extracomment>%1 is the database file&apos;s path.</extracomment>
        <translation>게임 실행 중에 답 데이터베이스 %1이(가) 삭제되었습니다. 새 데이터베이스를 시작했습니다.</translation>
    </message>
    <message>
        <source>Reading the classroom&apos;s answers</source>
        <translation>교실의 답을 읽는 중</translation>
    </message>
    <message>
        <source>no classroom server is set up</source>
        <translation>교실 서버가 설정되지 않았음</translation>
    </message>
    <message>
        <source>Logging in to the classroom&apos;s server as the teacher (%1; its password is only in the teacher&apos;s own password file)</source>
        <extracomment>%1 is the teacher&apos;s login name on the server.</extracomment>
        <translation>교사로 교실 서버에 로그인하는 중 (%1, 비밀번호는 교사 본인의 비밀번호 파일에만 있음)</translation>
    </message>
    <message>
        <source>The password library could not be started</source>
        <translation>비밀번호 라이브러리를 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>Reading the teacher password</source>
        <translation>교사 비밀번호를 읽는 중</translation>
    </message>
    <message>
        <source>The teacher password could not be stored (out of memory)</source>
        <translation>교사 비밀번호를 저장할 수 없습니다 (메모리 부족)</translation>
    </message>
    <message>
        <source>Storing the teacher password</source>
        <translation>교사 비밀번호를 저장하는 중</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Player:</source>
        <extracomment>Label of the list to choose a player from</extracomment>
        <translation>플레이어:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>플레이어</translation>
    </message>
    <message>
        <source>Waiting for the classroom&apos;s server…</source>
        <translation>교실 서버를 기다리는 중…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Stops waiting for the classroom&apos;s server</source>
        <translation>교실 서버 기다리기를 멈춥니다</translation>
    </message>
    <message>
        <source>Minutes played per day, last 30 days</source>
        <translation>최근 30일 동안 하루 플레이 시간(분)</translation>
    </message>
    <message>
        <source>Words most often missed</source>
        <translation>가장 자주 틀린 단어</translation>
    </message>
    <message>
        <source>Figures as a table</source>
        <translation>통계 표</translation>
    </message>
    <message>
        <source>Figure</source>
        <extracomment>Column header: what a row gives, e.g. &quot;Levels solved&quot;</extracomment>
        <translation>항목</translation>
    </message>
    <message>
        <source>Value</source>
        <extracomment>Column header: the row&apos;s number or time, e.g. &quot;3 minutes&quot;</extracomment>
        <translation>값</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <extracomment>The button that saves the answers as a CSV file, and the title of the window that asks where</extracomment>
        <translation>CSV 내보내기</translation>
    </message>
    <message>
        <source>Saves the chosen player&apos;s answers as a CSV file</source>
        <translation>선택한 플레이어의 답을 CSV 파일로 저장합니다</translation>
    </message>
    <message>
        <source>Export all players</source>
        <translation>모든 플레이어 내보내기</translation>
    </message>
    <message>
        <source>Saves every player&apos;s answers as one CSV file</source>
        <translation>모든 플레이어의 답을 CSV 파일 하나로 저장합니다</translation>
    </message>
    <message>
        <source>This classroom&apos;s server lets every computer read and change the answers of every computer. The game&apos;s README says how to set it up so that each computer reaches only its own.</source>
        <translation>이 교실 서버에서는 모든 컴퓨터가 모든 컴퓨터의 답을 읽고 바꿀 수 있습니다. 각 컴퓨터가 자기 답에만 접근하도록 설정하는 방법은 게임의 README에 있습니다.</translation>
    </message>
    <message>
        <source>Cancelled: the classroom&apos;s server has not answered.</source>
        <translation>취소됨: 교실 서버가 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>%1 today</source>
        <extracomment>%1 is how long a player played, e.g. &quot;5 minutes&quot;</extracomment>
        <translation>오늘 %1</translation>
    </message>
    <message>
        <source>%1 yesterday</source>
        <extracomment>%1 is how long a player played, e.g. &quot;5 minutes&quot;</extracomment>
        <translation>어제 %1</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 is how long a player played, e.g. &quot;5 minutes&quot;; %2 is a day, e.g. &quot;Mon 14 Dec&quot;</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Played today, %1</source>
        <extracomment>%1 is today&apos;s date, e.g. &quot;Mon 14 Dec&quot;</extracomment>
        <translation>오늘 플레이함, %1</translation>
    </message>
    <message>
        <source>Played yesterday, %1</source>
        <extracomment>%1 is yesterday&apos;s date, e.g. &quot;Sun 13 Dec&quot;</extracomment>
        <translation>어제 플레이함, %1</translation>
    </message>
    <message>
        <source>Played on %1</source>
        <extracomment>%1 is a day, e.g. &quot;Mon 14 Dec&quot;</extracomment>
        <translation>%1 플레이함</translation>
    </message>
    <message>
        <source>0 minutes</source>
        <translation>0분</translation>
    </message>
    <message>
        <source>under 1 minute</source>
        <translation>1분 미만</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1분</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <extracomment>%1 is a number of minutes, more than one</extracomment>
        <translation>%1분</translation>
    </message>
    <message>
        <source>1 time</source>
        <extracomment>How often a word was missed</extracomment>
        <translation>1번</translation>
    </message>
    <message>
        <source>%1 times</source>
        <extracomment>How often a word was missed; %1 is more than one</extracomment>
        <translation>%1번</translation>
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
        <translation>CSV 파일 (*.csv)</translation>
    </message>
    <message>
        <source>Teacher password</source>
        <extracomment>The title of the window that asks for the teacher password</extracomment>
        <translation>교사 비밀번호</translation>
    </message>
    <message>
        <source>%1: no play.</source>
        <extracomment>%1 is the chart&apos;s name</extracomment>
        <translation>%1: 플레이 기록 없음.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 is the chart&apos;s name; %2 lists what it shows</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1: %2; no play on the other days.</source>
        <extracomment>%1 is the chart&apos;s name; %2 lists the days with play</extracomment>
        <translation>%1: %2. 다른 날에는 플레이 기록 없음.</translation>
    </message>
    <message>
        <source>today</source>
        <comment>chart</comment>
        <extracomment>Under the chart&apos;s last bar</extracomment>
        <translation>오늘</translation>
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
        <translation>%1: 아직 없음.</translation>
    </message>
    <message>
        <source>No word missed yet.</source>
        <translation>아직 틀린 단어가 없습니다.</translation>
    </message>
    <message>
        <source>The classroom&apos;s answers could not be read: %1</source>
        <extracomment>%1 says what went wrong</extracomment>
        <translation>교실의 답을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>There is no player to show yet.</source>
        <translation>아직 표시할 플레이어가 없습니다.</translation>
    </message>
    <message>
        <source>This computer only</source>
        <extracomment>Button: back from every classroom computer&apos;s players to this computer&apos;s</extracomment>
        <translation>이 컴퓨터만</translation>
    </message>
    <message>
        <source>Whole class</source>
        <extracomment>Button: shows the players of every computer in the classroom</extracomment>
        <translation>반 전체</translation>
    </message>
    <message>
        <source>Shows only this computer&apos;s players again</source>
        <translation>다시 이 컴퓨터의 플레이어만 보여 줍니다</translation>
    </message>
    <message>
        <source>Shows the players of every computer in the classroom; asks for the teacher password</source>
        <translation>교실 모든 컴퓨터의 플레이어를 보여 줍니다. 교사 비밀번호가 필요합니다</translation>
    </message>
    <message>
        <source>No teacher password is set yet. Choose one:</source>
        <translation>아직 교사 비밀번호가 없습니다. 새로 정하세요:</translation>
    </message>
    <message>
        <source>The teacher password cannot be empty.</source>
        <translation>교사 비밀번호는 비워 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>Type the same teacher password again:</source>
        <translation>같은 교사 비밀번호를 다시 입력하세요:</translation>
    </message>
    <message>
        <source>The two passwords were not the same. No teacher password has been set.</source>
        <translation>두 비밀번호가 같지 않습니다. 교사 비밀번호를 설정하지 않았습니다.</translation>
    </message>
    <message>
        <source>The teacher password could not be set: another computer has just set one. Please use that one.</source>
        <translation>교사 비밀번호를 설정할 수 없습니다. 다른 컴퓨터에서 방금 설정했으니 그 비밀번호를 사용하세요.</translation>
    </message>
    <message>
        <source>Teacher password:</source>
        <translation>교사 비밀번호:</translation>
    </message>
    <message>
        <source>That is not the teacher password.</source>
        <translation>교사 비밀번호가 아닙니다.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A player of the classroom: %1 is their name, %2 their computer</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The answers could not be read: there is no answers database.</source>
        <translation>답을 읽을 수 없습니다: 답 데이터베이스가 없습니다.</translation>
    </message>
    <message>
        <source>The answers could not be read: %1</source>
        <extracomment>%1 says what went wrong</extracomment>
        <translation>답을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Answers right on the first try (%1) out of all first answers (%2)</extracomment>
        <translation>%2개 중 %1개</translation>
    </message>
    <message>
        <source>Levels solved: %1</source>
        <extracomment>%1 is a number</extracomment>
        <translation>푼 레벨: %1</translation>
    </message>
    <message>
        <source>Answers right on the first try: %1</source>
        <extracomment>%1 is e.g. &quot;3 of 4&quot;</extracomment>
        <translation>첫 시도에 맞힌 답: %1</translation>
    </message>
    <message>
        <source>Levels solved</source>
        <translation>푼 레벨</translation>
    </message>
    <message>
        <source>Answers right on the first try</source>
        <translation>첫 시도에 맞힌 답</translation>
    </message>
    <message>
        <source>none yet</source>
        <extracomment>No word has been missed so far</extracomment>
        <translation>아직 없음</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <extracomment>%1 is a word or sentence the player missed</extracomment>
        <translation>틀림: %1</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1: %2.</source>
        <extracomment>%1 is the file&apos;s path; %2 says what went wrong</extracomment>
        <translation>CSV 파일을 %1에 쓸 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>Every player&apos;s answers were saved to %1.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>모든 플레이어의 답을 %1에 저장했습니다.</translation>
    </message>
    <message>
        <source>The answers were saved to %1.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>답을 %1에 저장했습니다.</translation>
    </message>
    <message>
        <source>By kind of exercise</source>
        <extracomment>Heading of the table that gives the figures for each kind of level: pictures, sentences, spelling and so on</extracomment>
        <translation>연습 유형별</translation>
    </message>
    <message>
        <source>Figures by kind of exercise</source>
        <translation>연습 유형별 통계</translation>
    </message>
    <message>
        <source>Kind</source>
        <extracomment>Column header: the kind of level a row gives, e.g. &quot;Spelling&quot;</extracomment>
        <translation>유형</translation>
    </message>
    <message>
        <source>Solved</source>
        <extracomment>Column header: levels of the row&apos;s kind answered right at least once; keep it short</extracomment>
        <translation>푼 레벨</translation>
    </message>
    <message>
        <source>First try</source>
        <extracomment>Column header: answers right on the first try, e.g. &quot;3 of 4&quot;; keep it short</extracomment>
        <translation>첫 시도</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>Column header: how many answers were given in levels of the row&apos;s kind; keep it short</extracomment>
        <translation>답 수</translation>
    </message>
    <message>
        <source>The figures by kind of exercise show once the classroom&apos;s server has been set up again with this version of the game.</source>
        <translation>연습 유형별 통계는 교실 서버를 이 버전의 게임으로 다시 설정하면 보입니다.</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>A kind of level: finding the picture of a word</extracomment>
        <translation>그림</translation>
    </message>
    <message>
        <source>Sentences</source>
        <extracomment>A kind of level: putting the missing word into a sentence</extracomment>
        <translation>문장</translation>
    </message>
    <message>
        <source>Spelling</source>
        <extracomment>A kind of level: spelling a word from letter tiles</extracomment>
        <translation>철자</translation>
    </message>
    <message>
        <source>Word order</source>
        <extracomment>A kind of level: putting the words of a sentence in order</extracomment>
        <translation>단어 순서</translation>
    </message>
    <message>
        <source>Reading</source>
        <extracomment>A kind of level: choosing, of four written words, the one a picture shows</extracomment>
        <translation>단어 고르기</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>it cannot be decoded (%1)</source>
        <extracomment>Why a level&apos;s recording is not played; %1 is the decoder&apos;s reason.</extracomment>
        <translation>디코딩할 수 없음 (%1)</translation>
    </message>
    <message>
        <source>it has %1 channels at %2 Hz, which cannot be played</source>
        <extracomment>Why a level&apos;s recording is not played; %1 channels, %2 samples a second.</extracomment>
        <translation>%1채널, %2Hz라서 재생할 수 없음</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <extracomment>Why a level&apos;s recording is not played.</extracomment>
        <translation>소리가 들어 있지 않음</translation>
    </message>
    <message>
        <source>it lasts longer than %1 seconds</source>
        <extracomment>Why a level&apos;s recording is not played; %1 is a number of seconds.</extracomment>
        <translation>길이가 %1초를 넘음</translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Add recording</source>
        <translation>녹음 추가</translation>
    </message>
    <message>
        <source>A&amp;dd recording…</source>
        <translation>녹음 추가(&amp;D)…</translation>
    </message>
    <message>
        <source>Play recording</source>
        <translation>녹음 재생</translation>
    </message>
    <message>
        <source>Pla&amp;y recording</source>
        <translation>녹음 재생(&amp;Y)</translation>
    </message>
    <message>
        <source>Remove recording</source>
        <translation>녹음 제거</translation>
    </message>
    <message>
        <source>Remo&amp;ve recording</source>
        <translation>녹음 제거(&amp;V)</translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <extracomment>%1 is the recording&apos;s file name.</extracomment>
        <translation>녹음: %1</translation>
    </message>
    <message>
        <source>No recording: the game&apos;s voice says it</source>
        <translation>녹음 없음: 게임 음성이 읽어 줍니다</translation>
    </message>
</context>
<context>
    <name>Seed</name>
    <message>
        <source>The starter levels could not be added: %1.</source>
        <extracomment>%1 says why, as a clause without a full stop.</extracomment>
        <translation>기본 레벨을 추가할 수 없습니다: %1.</translation>
    </message>
</context>
<context>
    <name>Sentence</name>
    <message>
        <source>Put the missing word in brackets, as in &quot;The cat is [on] the mat.&quot;</source>
        <extracomment>The example may be a sentence of the reader&apos;s language, with the same brackets.</extracomment>
        <translation>빠진 단어를 대괄호로 묶으세요. 예: &quot;고양이가 매트 [위에] 있어요.&quot;</translation>
    </message>
    <message>
        <source>A &quot;]&quot; comes before its &quot;[&quot;; put the missing word between &quot;[&quot; and &quot;]&quot;.</source>
        <translation>&quot;]&quot;가 &quot;[&quot;보다 앞에 있습니다. 빠진 단어를 &quot;[&quot;와 &quot;]&quot; 사이에 넣으세요.</translation>
    </message>
    <message>
        <source>The &quot;[&quot; is never closed; end the missing word with &quot;]&quot;.</source>
        <translation>&quot;[&quot;가 닫히지 않았습니다. 빠진 단어 뒤에 &quot;]&quot;를 넣으세요.</translation>
    </message>
    <message>
        <source>Only one word can be missing: put only one pair of brackets in the sentence.</source>
        <translation>빠진 단어는 하나만 될 수 있습니다. 문장에 대괄호를 한 쌍만 넣으세요.</translation>
    </message>
    <message>
        <source>The brackets are empty; write the missing word between them.</source>
        <translation>대괄호가 비어 있습니다. 그 사이에 빠진 단어를 쓰세요.</translation>
    </message>
</context>
<context>
    <name>SentencePage</name>
    <message>
        <source>Se&amp;ntence, with the missing word in brackets:</source>
        <translation>문장(&amp;N) (빠진 단어는 대괄호 안에):</translation>
    </message>
    <message>
        <source>Sentence, with the missing word in brackets</source>
        <translation>문장 (빠진 단어는 대괄호 안에)</translation>
    </message>
    <message>
        <source>The cat is [on] the mat.</source>
        <extracomment>An example sentence of the reader&apos;s language, with its missing word in square brackets.</extracomment>
        <translation>고양이가 매트 [위에] 있어요.</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>들어 보기</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>들어 보기(&amp;H)</translation>
    </message>
    <message>
        <source>The seven other words</source>
        <translation>다른 단어 일곱 개</translation>
    </message>
    <message>
        <source>Other word 1</source>
        <translation>다른 단어 1</translation>
    </message>
    <message>
        <source>&amp;1</source>
        <translation>&amp;1</translation>
    </message>
    <message>
        <source>Other word 2</source>
        <translation>다른 단어 2</translation>
    </message>
    <message>
        <source>&amp;2</source>
        <translation>&amp;2</translation>
    </message>
    <message>
        <source>Other word 3</source>
        <translation>다른 단어 3</translation>
    </message>
    <message>
        <source>&amp;3</source>
        <translation>&amp;3</translation>
    </message>
    <message>
        <source>Other word 4</source>
        <translation>다른 단어 4</translation>
    </message>
    <message>
        <source>&amp;4</source>
        <translation>&amp;4</translation>
    </message>
    <message>
        <source>Other word 5</source>
        <translation>다른 단어 5</translation>
    </message>
    <message>
        <source>&amp;5</source>
        <translation>&amp;5</translation>
    </message>
    <message>
        <source>Other word 6</source>
        <translation>다른 단어 6</translation>
    </message>
    <message>
        <source>&amp;6</source>
        <translation>&amp;6</translation>
    </message>
    <message>
        <source>Other word 7</source>
        <translation>다른 단어 7</translation>
    </message>
    <message>
        <source>&amp;7</source>
        <translation>&amp;7</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>레벨 저장(&amp;S)</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Level %1 cannot be played: %2</source>
        <extracomment>%1 is the level&apos;s number, %2 why it cannot be played.</extracomment>
        <translation>레벨 %1을(를) 플레이할 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Game Settings</source>
        <translation>게임 설정</translation>
    </message>
    <message>
        <source>Wallaper</source>
        <extracomment>Heading over the wallpapers to choose from</extracomment>
        <translation>배경화면</translation>
    </message>
    <message>
        <source>Wallpaper %1</source>
        <extracomment>A wallpaper&apos;s name for a screen reader; %1 is its number (1-4)</extracomment>
        <translation>배경화면 %1</translation>
    </message>
    <message>
        <source>Wallpaper %1, locked</source>
        <extracomment>A wallpaper&apos;s name for a screen reader; %1 is its number, not bought yet</extracomment>
        <translation>배경화면 %1, 잠김</translation>
    </message>
    <message>
        <source>Locked</source>
        <extracomment>Written under the padlock over a wallpaper not bought yet</extracomment>
        <translation>잠김</translation>
    </message>
</context>
<context>
    <name>SettingsGrownUps</name>
    <message>
        <source>Voice</source>
        <extracomment>Heading of the voice controls, and the name of the list of voices</extracomment>
        <translation>음성</translation>
    </message>
    <message>
        <source>The English voice that reads words and sentences</source>
        <translation>단어와 문장을 읽어 주는 영어 음성</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>How fast the voice speaks</extracomment>
        <translation>속도</translation>
    </message>
    <message>
        <source>Words a minute, from slow (80) to normal (175)</source>
        <translation>분당 단어 수, 느림(80)부터 보통(175)까지</translation>
    </message>
    <message>
        <source>Slow</source>
        <extracomment>The slow end of the speed slider</extracomment>
        <translation>느림</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>The normal-speed end of the speed slider</extracomment>
        <translation>보통</translation>
    </message>
    <message>
        <source>Try it</source>
        <extracomment>Button: speaks a sample sentence in the chosen voice</extracomment>
        <translation>들어 보기</translation>
    </message>
    <message>
        <source>Says a sample sentence in the chosen voice and speed</source>
        <translation>선택한 음성과 속도로 예문을 읽어 줍니다</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Invalid class string</source>
        <extracomment>The speech system&apos;s words for a voice name it does not know.</extracomment>
        <translation>잘못된 클래스 문자열</translation>
    </message>
    <message>
        <source>No speech engine is available</source>
        <translation>사용할 수 있는 음성 엔진이 없습니다</translation>
    </message>
    <message>
        <source>Sound could not be played (%1). The game goes on without sound. Check the computer&apos;s sound output, then start the game again.</source>
        <extracomment>%1 is the sound system&apos;s reason.</extracomment>
        <translation>소리를 재생할 수 없습니다 (%1). 게임은 소리 없이 계속됩니다. 컴퓨터의 소리 출력을 확인한 뒤 게임을 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Sound could not be played (%1). The game goes on without sound. Check the computer&apos;s sound output.</source>
        <extracomment>%1 is the sound system&apos;s reason.</extracomment>
        <translation>소리를 재생할 수 없습니다 (%1). 게임은 소리 없이 계속됩니다. 컴퓨터의 소리 출력을 확인하세요.</translation>
    </message>
</context>
<context>
    <name>SpellingPage</name>
    <message>
        <source>&amp;Word:</source>
        <translation>단어(&amp;W):</translation>
    </message>
    <message>
        <source>Word to spell</source>
        <translation>철자를 맞힐 단어</translation>
    </message>
    <message>
        <source>3 to 10 letters a-z</source>
        <translation>a-z 3~10글자</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>들어 보기</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>들어 보기(&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xtra letters:</source>
        <translation>추가 글자(&amp;X):</translation>
    </message>
    <message>
        <source>Extra letters</source>
        <translation>추가 글자</translation>
    </message>
    <message>
        <source>up to 3, none from the word</source>
        <translation>최대 3개, 단어에 없는 글자</translation>
    </message>
    <message>
        <source>The child builds the word from its letters, shuffled as tiles with the extra letters among them, under the word&apos;s picture.</source>
        <translation>아이는 단어 그림 아래에서, 추가 글자와 함께 섞인 글자 타일로 단어를 만듭니다.</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>레벨 저장(&amp;S)</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>The file is larger than %1 KB; a table of levels is far smaller.</source>
        <translation>파일이 %1KB보다 큽니다. 레벨 표는 이보다 훨씬 작습니다.</translation>
    </message>
    <message>
        <source>A quote opened on line %1 is never closed, so the rest of the file would be one cell; close it with another &quot; or remove it.</source>
        <translation>%1행에서 열린 따옴표가 닫히지 않아 파일의 나머지가 한 셀이 됩니다. &quot;를 하나 더 써서 닫거나 지우세요.</translation>
    </message>
    <message>
        <source>On line %1, text follows a closing quote in the same cell; a quote inside a quoted cell is written twice (&quot;&quot;).</source>
        <translation>%1행의 같은 셀에서 닫는 따옴표 뒤에 글이 있습니다. 따옴표로 묶은 셀 안의 따옴표는 두 번(&quot;&quot;) 씁니다.</translation>
    </message>
    <message>
        <source>A cell on line %1 is longer than %2 KB; no level needs that much text. Is the file a table of levels?</source>
        <translation>%1행의 셀이 %2KB보다 깁니다. 레벨에는 그렇게 많은 글이 필요 없습니다. 레벨 표 파일이 맞나요?</translation>
    </message>
    <message>
        <source>line %1 has more than %2 columns; a table of levels needs a few.</source>
        <translation>%1행의 열이 %2개보다 많습니다. 레벨 표에는 몇 개면 됩니다.</translation>
    </message>
    <message>
        <source>The file has more than %1 rows; import it in parts.</source>
        <translation>파일의 행이 %1개보다 많습니다. 나누어 가져오세요.</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text (line %1); save it from the spreadsheet as &quot;CSV UTF-8&quot; or &quot;Unicode text&quot;.</source>
        <extracomment>&quot;CSV UTF-8&quot; and &quot;Unicode text&quot; are the spreadsheet&apos;s names for its formats.</extracomment>
        <translation>파일이 UTF-8 텍스트가 아닙니다 (%1행). 스프레드시트에서 &quot;CSV UTF-8&quot; 또는 &quot;유니코드 텍스트&quot;로 저장하세요.</translation>
    </message>
    <message>
        <source>The file has no header row; its first line must name the columns.</source>
        <translation>파일에 머리글 행이 없습니다. 첫 줄에 열 이름을 적어야 합니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a table.</source>
        <translation>&quot;%1&quot;은(는) 표가 아니라 폴더입니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <extracomment>%2 is what the system says.</extracomment>
        <translation>&quot;%1&quot;을(를) 읽을 수 없습니다: %2.</translation>
    </message>
</context>
<context>
    <name>VoiceSettings</name>
    <message>
        <source>The voice settings in %1 cannot be read, so the usual voice and speed are used. Choosing them again in Settings saves them anew.</source>
        <extracomment>%1 is the settings file&apos;s path. &quot;Settings&quot; names the Settings window.</extracomment>
        <translation>%1의 음성 설정을 읽을 수 없어 기본 음성과 속도를 사용합니다. &quot;설정&quot;에서 다시 고르면 새로 저장됩니다.</translation>
    </message>
</context>
<context>
    <name>WordPicture</name>
    <message>
        <source>The word&apos;s picture</source>
        <translation>단어 그림</translation>
    </message>
    <message>
        <source>The level&apos;s picture</source>
        <translation>레벨 그림</translation>
    </message>
    <message>
        <source>Open a picture</source>
        <translation>그림 열기</translation>
    </message>
    <message>
        <source>&amp;Open picture…</source>
        <translation>그림 열기(&amp;O)…</translation>
    </message>
    <message>
        <source>Remove the picture</source>
        <translation>그림 빼기</translation>
    </message>
    <message>
        <source>Remove &amp;picture</source>
        <translation>그림 빼기(&amp;P)</translation>
    </message>
    <message>
        <source>Or drop a picture here, or choose one from the library below.</source>
        <translation>또는 여기에 그림을 끌어다 놓거나, 아래 라이브러리에서 고르세요.</translation>
    </message>
    <message>
        <source>Search the picture library</source>
        <translation>그림 라이브러리 검색</translation>
    </message>
    <message>
        <source>Search by word, then press Enter</source>
        <translation>단어로 검색한 뒤 Enter를 누르세요</translation>
    </message>
    <message>
        <source>Pictures found</source>
        <translation>찾은 그림</translation>
    </message>
    <message>
        <source>Enter makes the picture the level&apos;s picture</source>
        <translation>Enter를 누르면 이 그림이 레벨 그림이 됩니다</translation>
    </message>
    <message>
        <source>No picture yet</source>
        <translation>아직 그림 없음</translation>
    </message>
    <message>
        <source>This picture cannot be shown</source>
        <translation>이 그림은 표시할 수 없습니다</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>그림 라이브러리가 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Type a word to search for.</source>
        <translation>검색할 단어를 입력하세요.</translation>
    </message>
    <message>
        <source>No picture of &quot;%1&quot; in the library.</source>
        <translation>라이브러리에 &quot;%1&quot; 그림이 없습니다.</translation>
    </message>
    <message>
        <source>1 picture: Enter or a drag makes it the level&apos;s picture.</source>
        <translation>그림 1개: Enter를 누르거나 끌어 놓으면 레벨 그림이 됩니다.</translation>
    </message>
    <message>
        <source>%1 pictures: Enter or a drag makes one the level&apos;s picture.</source>
        <translation>그림 %1개: Enter를 누르거나 끌어 놓으면 그중 하나가 레벨 그림이 됩니다.</translation>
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
        <translation>먼저 게임 폴더를 여세요.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>폴더 %1을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be opened.</source>
        <translation>폴더 %1을(를) 열 수 없습니다.</translation>
    </message>
</context>
</TS>
