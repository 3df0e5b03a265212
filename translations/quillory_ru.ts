<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Об игре</translation>
    </message>
    <message>
        <source>Quillory</source>
        <extracomment>The game&apos;s name</extracomment>
        <translation>Quillory</translation>
    </message>
    <message>
        <source>version 1.1</source>
        <translation>версия 1.1</translation>
    </message>
    <message>
        <source>Made by </source>
        <extracomment>Followed by the maker&apos;s name</extracomment>
        <translation>Автор: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later.
Pictures: Noto Emoji art (Apache-2.0) from the Noto Color Emoji font (OFL-1.1).
Speech: eSpeak NG.</source>
        <extracomment>The licence and where the pictures and the voice come from; keep the names of the licences, the font and the speech engine as they are</extracomment>
        <translation>Свободная программа под лицензией GNU GPL версии 3 или новее.
Картинки: Noto Emoji (Apache-2.0) из шрифта Noto Color Emoji (OFL-1.1).
Голос: eSpeak NG.</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web page</source>
        <extracomment>What clicking the maker&apos;s name does</extracomment>
        <translation>Открывает сайт автора</translation>
    </message>
</context>
<context>
    <name>Asker</name>
    <message>
        <source>Pictures (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the list of file name patterns.</extracomment>
        <translation>Картинки (%1)</translation>
    </message>
    <message>
        <source>Open pictures</source>
        <translation>Открыть картинки</translation>
    </message>
    <message>
        <source>Recordings (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the list of file name patterns.</extracomment>
        <translation>Записи (%1)</translation>
    </message>
    <message>
        <source>Add recording</source>
        <translation>Добавить запись</translation>
    </message>
    <message>
        <source>Spreadsheet exports (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the list of file name patterns.</extracomment>
        <translation>Экспорт из таблиц (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the pattern that every file matches.</extracomment>
        <translation>Все файлы (%1)</translation>
    </message>
    <message>
        <source>Import levels</source>
        <translation>Импорт уровней</translation>
    </message>
</context>
<context>
    <name>CellGrid</name>
    <message>
        <source>Pictures of the level</source>
        <translation>Картинки уровня</translation>
    </message>
</context>
<context>
    <name>ChoicePage</name>
    <message>
        <source>&amp;Word:</source>
        <translation>&amp;Слово:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Слово</translation>
    </message>
    <message>
        <source>the word under the picture</source>
        <translation>слово под картинкой</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>Послушать</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>По&amp;слушать</translation>
    </message>
    <message>
        <source>The child reads the four words under the picture and chooses the one that names it; the game says the word after the answer.</source>
        <translation>Ребёнок читает четыре слова под картинкой и выбирает то, которое её называет; после ответа игра произносит это слово.</translation>
    </message>
    <message>
        <source>The four words; mark the right one</source>
        <translation>Четыре слова; отметьте правильное</translation>
    </message>
    <message>
        <source>Word 1 is the right one</source>
        <translation>Слово 1 — правильное</translation>
    </message>
    <message>
        <source>&amp;1</source>
        <translation>&amp;1</translation>
    </message>
    <message>
        <source>Word 1</source>
        <translation>Слово 1</translation>
    </message>
    <message>
        <source>Word 2 is the right one</source>
        <translation>Слово 2 — правильное</translation>
    </message>
    <message>
        <source>&amp;2</source>
        <translation>&amp;2</translation>
    </message>
    <message>
        <source>Word 2</source>
        <translation>Слово 2</translation>
    </message>
    <message>
        <source>Word 3 is the right one</source>
        <translation>Слово 3 — правильное</translation>
    </message>
    <message>
        <source>&amp;3</source>
        <translation>&amp;3</translation>
    </message>
    <message>
        <source>Word 3</source>
        <translation>Слово 3</translation>
    </message>
    <message>
        <source>Word 4 is the right one</source>
        <translation>Слово 4 — правильное</translation>
    </message>
    <message>
        <source>&amp;4</source>
        <translation>&amp;4</translation>
    </message>
    <message>
        <source>Word 4</source>
        <translation>Слово 4</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>&amp;Сохранить уровень</translation>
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
        <translation>Игра с английскими словами</translation>
    </message>
    <message>
        <source>Practise English words and sentences with pictures and speech</source>
        <translation>Учим английские слова и предложения с картинками и озвучкой</translation>
    </message>
    <message>
        <source>English;words;vocabulary;sentences;learning;children;</source>
        <extracomment>Words a menu search finds the game by, each followed by &quot;;&quot;; translate them and keep the &quot;;&quot;</extracomment>
        <translation>английский;слова;словарный запас;предложения;обучение;дети;English;</translation>
    </message>
    <message>
        <source>Quillory Level Editor</source>
        <translation>Редактор уровней Quillory</translation>
    </message>
    <message>
        <source>Level Editor</source>
        <translation>Редактор уровней</translation>
    </message>
    <message>
        <source>Make and change Quillory&apos;s picture and sentence levels for a child</source>
        <translation>Создание и изменение уровней Quillory с картинками и предложениями для ребёнка</translation>
    </message>
    <message>
        <source>English;words;levels;teacher;parents;import;spreadsheet;</source>
        <extracomment>Words a menu search finds the editor by, each followed by &quot;;&quot;; translate them and keep the &quot;;&quot;</extracomment>
        <translation>английский;слова;уровни;учитель;родители;импорт;таблица;English;</translation>
    </message>
</context>
<context>
    <name>EditorMain</name>
    <message>
        <source>Quillory Level Editor</source>
        <translation>Редактор уровней Quillory</translation>
    </message>
    <message>
        <source>Makes and changes the levels of a Quillory game data folder.</source>
        <translation>Создаёт и изменяет уровни в папке данных игры Quillory.</translation>
    </message>
    <message>
        <source>The game data folder (default: the one the game&apos;s launcher uses).</source>
        <translation>Папка данных игры (по умолчанию та, что использует ярлык игры).</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Уровень</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Уровни</translation>
    </message>
    <message>
        <source>Filter by word</source>
        <translation>Фильтр по слову</translation>
    </message>
    <message>
        <source>Filter by word (Ctrl+F)</source>
        <translation>Фильтр по слову (Ctrl+F)</translation>
    </message>
    <message>
        <source>Filter by problem</source>
        <translation>Фильтр по проблемам</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Все уровни</translation>
    </message>
    <message>
        <source>With problems</source>
        <translation>С проблемами</translation>
    </message>
    <message>
        <source>Without problems</source>
        <translation>Без проблем</translation>
    </message>
    <message>
        <source>Close the note</source>
        <translation>Закрыть заметку</translation>
    </message>
    <message>
        <source>How the game shows it</source>
        <translation>Как это покажет игра</translation>
    </message>
    <message>
        <source>&amp;Open game folder…</source>
        <translation>&amp;Открыть папку игры…</translation>
    </message>
    <message>
        <source>&amp;Import levels…</source>
        <translation>&amp;Импорт уровней…</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>&amp;Сохранить уровень</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>New &amp;picture level</source>
        <translation>Новый уровень с &amp;картинками</translation>
    </message>
    <message>
        <source>New &amp;sentence level</source>
        <translation>Новый уровень с &amp;предложением</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>&amp;Дублировать</translation>
    </message>
    <message>
        <source>De&amp;lete…</source>
        <translation>&amp;Удалить…</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Переместить &amp;вверх</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Переместить в&amp;низ</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>%1 is the step that Undo takes back, such as &quot;Save level 4&quot;.</extracomment>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>%1 is the step that Redo does again, such as &quot;Save level 4&quot;.</extracomment>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Open a game folder</source>
        <translation>Открыть папку игры</translation>
    </message>
    <message>
        <source>Quillory Level Editor - %1</source>
        <extracomment>%1 is the game folder that is open.</extracomment>
        <translation>Редактор уровней Quillory — %1</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Картинки</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Предложение</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>In GameData/Levels, %1.</source>
        <translation>В GameData/Levels, %1.</translation>
    </message>
    <message>
        <source>This folder had no levels yet, so it now has the starter levels.</source>
        <translation>В этой папке ещё не было уровней, поэтому в неё добавлены начальные уровни.</translation>
    </message>
    <message>
        <source>Level %1 has changes that are not saved.</source>
        <translation>В уровне %1 есть несохранённые изменения.</translation>
    </message>
    <message>
        <source>The new level is not saved.</source>
        <translation>Новый уровень не сохранён.</translation>
    </message>
    <message>
        <source>Leave them, and lose them?</source>
        <translation>Уйти и потерять их?</translation>
    </message>
    <message>
        <source>Leave without saving</source>
        <translation>Уйти без сохранения</translation>
    </message>
    <message>
        <source>Level %1 cannot be edited here: %2</source>
        <extracomment>%2 says why, in whole sentences.</extracomment>
        <translation>Уровень %1 нельзя изменить здесь: %2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Уровень %1</translation>
    </message>
    <message>
        <source>&amp;Save as level %1</source>
        <translation>&amp;Сохранить как уровень %1</translation>
    </message>
    <message>
        <source>&amp;Save level %1</source>
        <translation>&amp;Сохранить уровень %1</translation>
    </message>
    <message>
        <source>Level %1 is saved. A game that is running shows it after a press on its reload icon.</source>
        <translation>Уровень %1 сохранён. Запущенная игра покажет его после нажатия на значок обновления.</translation>
    </message>
    <message>
        <source>The game would refuse this level, so it was not saved:
%1</source>
        <extracomment>%1 lists the problems, one a line.</extracomment>
        <translation>Игра не приняла бы этот уровень, поэтому он не сохранён:
%1</translation>
    </message>
    <message>
        <source>The level was not saved: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Уровень не сохранён: %1</translation>
    </message>
    <message>
        <source>Level %1 is a copy of level %2.</source>
        <translation>Уровень %1 — копия уровня %2.</translation>
    </message>
    <message>
        <source>The levels after it move down one place. Undo brings it back.</source>
        <translation>Следующие уровни сдвинутся на одно место. Отмена вернёт его.</translation>
    </message>
    <message>
        <source>Delete level %1</source>
        <extracomment>The button that deletes the level.</extracomment>
        <translation>Удалить уровень %1</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>Библиотека картинок не установлена.</translation>
    </message>
    <message>
        <source>%1 was not added as the recording: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why, as a clause.</extracomment>
        <translation>Файл %1 не добавлен как запись: %2.</translation>
    </message>
    <message>
        <source>The recording cannot be played: %1.</source>
        <extracomment>%1 says why, as a clause.</extracomment>
        <translation>Запись нельзя воспроизвести: %1.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A toolbar button&apos;s tip: %1 is what the button does, %2 its key.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Отменить: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Повторить: %1</translation>
    </message>
    <message>
        <source>New picture level, to be level %1</source>
        <translation>Новый уровень с картинками, будет уровнем %1</translation>
    </message>
    <message>
        <source>New sentence level, to be level %1</source>
        <translation>Новый уровень с предложением, будет уровнем %1</translation>
    </message>
    <message>
        <source>Level %1, a picture level</source>
        <translation>Уровень %1, с картинками</translation>
    </message>
    <message>
        <source>Level %1, a sentence level</source>
        <translation>Уровень %1, с предложением</translation>
    </message>
    <message>
        <source>Delete level %1?</source>
        <extracomment>%2 is the level&apos;s word or sentence.</extracomment>
        <translation>Удалить уровень %1?</translation>
    </message>
    <message>
        <source>Delete level %1 (%2)?</source>
        <translation>Удалить уровень %1 (%2)?</translation>
    </message>
    <message>
        <source>Level %1 is deleted.</source>
        <extracomment>%2 is the level&apos;s word or sentence.</extracomment>
        <translation>Уровень %1 удалён.</translation>
    </message>
    <message>
        <source>Level %1 (%2) is deleted.</source>
        <translation>Уровень %1 (%2) удалён.</translation>
    </message>
    <message>
        <source>1 level imported from level %1 on. A game that is running shows them after a press on its reload icon.</source>
        <translation>Импортирован 1 уровень, начиная с уровня %1. Запущенная игра покажет их после нажатия на значок обновления.</translation>
    </message>
    <message>
        <source>%1 levels imported from level %2 on. A game that is running shows them after a press on its reload icon.</source>
        <translation>Импортировано уровней: %1, начиная с уровня %2. Запущенная игра покажет их после нажатия на значок обновления.</translation>
    </message>
    <message>
        <source>New spelli&amp;ng level</source>
        <translation>Новый уровень на пр&amp;авописание</translation>
    </message>
    <message>
        <source>New word &amp;order level</source>
        <translation>Новый уровень на порядок с&amp;лов</translation>
    </message>
    <message>
        <source>New &amp;reading level</source>
        <translation>Новый уровень с в&amp;ыбором слова</translation>
    </message>
    <message>
        <source>Other kinds</source>
        <extracomment>The toolbar button whose menu makes a spelling, word order or reading level.</extracomment>
        <translation>Другие виды</translation>
    </message>
    <message>
        <source>New level of another kind</source>
        <translation>Новый уровень другого вида</translation>
    </message>
    <message>
        <source>Spelling</source>
        <extracomment>A level&apos;s type in the list: the child builds a word from its letters.</extracomment>
        <translation>Правописание</translation>
    </message>
    <message>
        <source>Word order</source>
        <extracomment>A level&apos;s type in the list: the child puts a sentence&apos;s words in order.</extracomment>
        <translation>Порядок слов</translation>
    </message>
    <message>
        <source>Reading</source>
        <extracomment>A level&apos;s type in the list: the child reads four words and chooses the one the picture shows.</extracomment>
        <translation>Выбор слова</translation>
    </message>
    <message>
        <source>New spelling level, to be level %1</source>
        <translation>Новый уровень на правописание, будет уровнем %1</translation>
    </message>
    <message>
        <source>New word order level, to be level %1</source>
        <translation>Новый уровень на порядок слов, будет уровнем %1</translation>
    </message>
    <message>
        <source>New reading level, to be level %1</source>
        <translation>Новый уровень с выбором слова, будет уровнем %1</translation>
    </message>
    <message>
        <source>Level %1, a spelling level</source>
        <translation>Уровень %1, на правописание</translation>
    </message>
    <message>
        <source>Level %1, a word order level</source>
        <translation>Уровень %1, на порядок слов</translation>
    </message>
    <message>
        <source>Level %1, a reading level</source>
        <translation>Уровень %1, с выбором слова</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the text as written.</extracomment>
        <translation>«%1» — недопустимое целое число</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Недопустимое имя файла</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Слишком много открытых файлов</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Доступ к файлу запрещён</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Чтение за концом файла</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Диск заполнен</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Недопустимое числовое значение</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s error number.</extracomment>
        <translation>Ошибка ввода-вывода %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the picture&apos;s path, %2 the system&apos;s reason (a sentence).</extracomment>
        <translation>Не удаётся открыть файл «%1». %2</translation>
    </message>
    <message>
        <source>%1, ProgID: &quot;%2&quot;</source>
        <extracomment>%1 is the speech engine&apos;s reason, %2 the voice&apos;s programmatic identifier.</extracomment>
        <translation>%1, ProgID: «%2»</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Не хватает памяти</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>GameController</name>
    <message>
        <source>Level %1</source>
        <translation>Уровень %1</translation>
    </message>
    <message>
        <source>Great Job!</source>
        <translation>Молодец!</translation>
    </message>
    <message>
        <source>There is no next level. Returning home...</source>
        <translation>Больше уровней нет. Идём домой…</translation>
    </message>
    <message>
        <source>Sorry, but thats not right.</source>
        <translation>Ой, это неверно.</translation>
    </message>
    <message>
        <source>Sorry, you dont have enugh tokens.</source>
        <translation>Ой, не хватает монеток.</translation>
    </message>
    <message>
        <source>Hello!</source>
        <translation>Привет!</translation>
    </message>
    <message>
        <source>The voice for %1 is not installed, so the game speaks English only. Installing eSpeak NG&apos;s voices (the espeak-ng-data package) brings it.</source>
        <translation>Голос для языка %1 не установлен, поэтому игра говорит только по-английски. Он появится, если установить голоса eSpeak NG (пакет espeak-ng-data).</translation>
    </message>
</context>
<context>
    <name>GameFolder</name>
    <message>
        <source>The folder %1 cannot be read: %2.</source>
        <translation>Не удаётся прочитать папку %1: %2.</translation>
    </message>
    <message>
        <source>Cannot move a folder to %1: %2.</source>
        <translation>Не удаётся переместить папку в %1: %2.</translation>
    </message>
    <message>
        <source>Cannot put the new folder in place of %1: %2.</source>
        <translation>Не удаётся поставить новую папку на место %1: %2.</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2.</source>
        <translation>Не удаётся скопировать %1 в %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Не удаётся прочитать %1: %2.</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2.</source>
        <translation>Не удаётся создать папку %1: %2.</translation>
    </message>
    <message>
        <source>Cannot copy the link %1: %2.</source>
        <translation>Не удаётся скопировать ссылку %1: %2.</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was a file, not a level folder</source>
        <translation>GameData/Levels/%1 был файлом, а не папкой уровня</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was the link %1 -&gt; %2, which leads back to itself</source>
        <translation>GameData/Levels/%1 был ссылкой %1 -&gt; %2, которая ведёт сама на себя</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was the link %1 -&gt; %2, which leads nowhere (%3)</source>
        <extracomment>%3 is what the system says about the link&apos;s target.</extracomment>
        <translation>GameData/Levels/%1 был ссылкой %1 -&gt; %2, которая никуда не ведёт (%3)</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was the link %1 -&gt; %2, which leads to no folder</source>
        <translation>GameData/Levels/%1 был ссылкой %1 -&gt; %2, которая ведёт не на папку</translation>
    </message>
    <message>
        <source>%1; level %2 takes its place, and Undo brings it back.</source>
        <extracomment>%1 says what the name was (&quot;GameData/Levels/3 was a file, not a level folder&quot;).</extracomment>
        <translation>%1; его место занимает уровень %2, а отмена вернёт всё обратно.</translation>
    </message>
    <message>
        <source>The answers cannot follow their levels: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Не удаётся перенести ответы вслед за уровнями: %1</translation>
    </message>
    <message>
        <source>The recording %1 is not a WAV, FLAC, Ogg or MP3 file.</source>
        <translation>Запись %1 — не файл WAV, FLAC, Ogg или MP3.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written: %2.</source>
        <translation>Не удаётся записать в папку %1: %2.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written: its hidden work folder keeps disappearing.</source>
        <translation>Не удаётся записать в папку %1: её скрытая рабочая папка всё время исчезает.</translation>
    </message>
    <message>
        <source>Cannot make a folder in %1: %2.</source>
        <translation>Не удаётся создать папку в %1: %2.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: %2.</source>
        <translation>Не удаётся создать папку %1: %2.</translation>
    </message>
    <message>
        <source>There is no level %1.</source>
        <translation>Уровня %1 нет.</translation>
    </message>
    <message>
        <source>Level %1 would leave a gap after level %2 that players cannot cross; the next level is %3.</source>
        <translation>Уровень %1 оставил бы после уровня %2 пропуск, через который игроки не пройдут; следующий уровень — %3.</translation>
    </message>
    <message>
        <source>Level %1 exists already; say that it may be replaced, or choose another number.</source>
        <translation>Уровень %1 уже есть; разрешите заменить его или выберите другой номер.</translation>
    </message>
    <message>
        <source>Level %1 cannot be saved: %2</source>
        <extracomment>%2 says why, in whole sentences.</extracomment>
        <translation>Не удаётся сохранить уровень %1: %2</translation>
    </message>
    <message>
        <source>Save level %1</source>
        <extracomment>An undo step: Edit &gt; Undo Save level 4.</extracomment>
        <translation>Сохранение уровня %1</translation>
    </message>
    <message>
        <source>New level %1</source>
        <extracomment>An undo step: Edit &gt; Undo New level 4.</extracomment>
        <translation>Новый уровень %1</translation>
    </message>
    <message>
        <source>New levels can go from level 1 to level %1, not at %2.</source>
        <translation>Новые уровни можно ставить с уровня 1 по уровень %1, но не на %2.</translation>
    </message>
    <message>
        <source>There are no levels to add.</source>
        <translation>Нет уровней для добавления.</translation>
    </message>
    <message>
        <source>So many levels would pass the largest level number.</source>
        <translation>Столько уровней превысило бы наибольший номер уровня.</translation>
    </message>
    <message>
        <source>The level cannot be saved: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Не удаётся сохранить уровень: %1</translation>
    </message>
    <message>
        <source>New level %1 cannot be saved: %2</source>
        <extracomment>%1 is the level&apos;s place among those being added; %2 says why.</extracomment>
        <translation>Не удаётся сохранить новый уровень %1: %2</translation>
    </message>
    <message>
        <source>Add %1 levels</source>
        <extracomment>An undo step; never fewer than two levels.</extracomment>
        <translation>Добавление уровней: %1</translation>
    </message>
    <message>
        <source>The copy can go from level 1 to level %1.</source>
        <translation>Копию можно поставить с уровня 1 по уровень %1.</translation>
    </message>
    <message>
        <source>Duplicate level %1 as level %2</source>
        <extracomment>An undo step.</extracomment>
        <translation>Копирование уровня %1 в уровень %2</translation>
    </message>
    <message>
        <source>Delete level %1</source>
        <extracomment>An undo step.</extracomment>
        <translation>Удаление уровня %1</translation>
    </message>
    <message>
        <source>Delete level %1 (%2)</source>
        <extracomment>An undo step; %2 is the level&apos;s word or sentence.</extracomment>
        <translation>Удаление уровня %1 (%2)</translation>
    </message>
    <message>
        <source>Move level %1 to %2</source>
        <extracomment>An undo step.</extracomment>
        <translation>Перемещение уровня %1 на место %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>Не удаётся записать %1: %2.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be stored: %2.</source>
        <extracomment>%1 is a picture file, %2 why it cannot be stored.</extracomment>
        <translation>Не удаётся сохранить картинку %1: %2.</translation>
    </message>
</context>
<context>
    <name>Glosses</name>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is a line number of a level&apos;s glosses file; %2 says what is wrong with it.</extracomment>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>это не текст UTF-8</translation>
    </message>
    <message>
        <source>it is not a language, a tab and the meaning</source>
        <translation>ожидаются язык, табуляция и перевод</translation>
    </message>
    <message>
        <source>the language is not a language code</source>
        <translation>язык указан не кодом языка</translation>
    </message>
    <message>
        <source>the meaning is empty</source>
        <translation>перевод пустой</translation>
    </message>
    <message>
        <source>the meaning is longer than 60 characters</source>
        <translation>перевод длиннее 60 символов</translation>
    </message>
    <message>
        <source>the meaning holds control characters</source>
        <translation>в переводе есть управляющие символы</translation>
    </message>
    <message>
        <source>the language has a meaning already</source>
        <translation>для этого языка перевод уже есть</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>файл не удаётся открыть</translation>
    </message>
    <message>
        <source>it is larger than 64 KB</source>
        <translation>файл больше 64 КБ</translation>
    </message>
</context>
<context>
    <name>Greetings</name>
    <message>
        <source>Hello Again!</source>
        <translation>Снова привет!</translation>
    </message>
    <message>
        <source>Welcome Back!</source>
        <translation>С возвращением!</translation>
    </message>
    <message>
        <source>Welcome Back, Pal!</source>
        <translation>Привет, дружок!</translation>
    </message>
    <message>
        <source>Greetings!</source>
        <translation>Приветствую!</translation>
    </message>
    <message>
        <source>Hi there!</source>
        <translation>Приветик!</translation>
    </message>
</context>
<context>
    <name>GrownUpsDialog</name>
    <message>
        <source>Grown-ups</source>
        <translation>Для взрослых</translation>
    </message>
    <message>
        <source>For grown-ups: hold this button for three seconds.</source>
        <translation>Для взрослых: удерживайте эту кнопку три секунды.</translation>
    </message>
    <message>
        <source>Hold for three seconds</source>
        <translation>Держите три секунды</translation>
    </message>
    <message>
        <source>Hold it down with the mouse, Space or Enter for three seconds to open the grown-ups&apos; page</source>
        <translation>Удерживайте кнопку мышью, пробелом или Enter три секунды, чтобы открыть страницу для взрослых</translation>
    </message>
    <message>
        <source>Hold this button</source>
        <translation>Удерживайте кнопку</translation>
    </message>
    <message>
        <source>Sections</source>
        <extracomment>The name of the tabs (Players, Progress) for a screen reader</extracomment>
        <translation>Разделы</translation>
    </message>
    <message>
        <source>Players</source>
        <extracomment>Tab title: the list of players
----------
The name of the list of players for a screen reader</extracomment>
        <translation>Игроки</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Картинка:</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The group of pictures a player can be shown with</extracomment>
        <translation>Картинка</translation>
    </message>
    <message>
        <source>Cat</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Кошка</translation>
    </message>
    <message>
        <source>Forest</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Лес</translation>
    </message>
    <message>
        <source>Castle</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Замок</translation>
    </message>
    <message>
        <source>Meadow</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Луг</translation>
    </message>
    <message>
        <source>Book</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Книга</translation>
    </message>
    <message>
        <source>Coins</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Монеты</translation>
    </message>
    <message>
        <source>Add player</source>
        <translation>Добавить игрока</translation>
    </message>
    <message>
        <source>Save name and picture</source>
        <translation>Сохранить изменения</translation>
    </message>
    <message>
        <source>Remove player</source>
        <translation>Удалить игрока</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <extracomment>Button: remove the player after all</extracomment>
        <translation>Да, удалить</translation>
    </message>
    <message>
        <source>Keep</source>
        <extracomment>Button: keep the player (do not remove them)</extracomment>
        <translation>Оставить</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Tab title: what each player has learnt</extracomment>
        <translation>Успехи</translation>
    </message>
    <message>
        <source>Each player&apos;s answers will show here.</source>
        <translation>Здесь появятся ответы каждого игрока.</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button: closes the grown-ups&apos; page</extracomment>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Language:</source>
        <extracomment>Above the list of languages a player&apos;s screens can be in</extracomment>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>The language of the game&apos;s screens while this player plays</source>
        <translation>Язык экранов игры, пока играет этот игрок</translation>
    </message>
    <message>
        <source>The list of players could not be read, so players cannot be changed now.</source>
        <translation>Не удалось прочитать список игроков, поэтому сейчас их нельзя изменить.</translation>
    </message>
    <message>
        <source>Use the computer&apos;s language</source>
        <translation>Язык компьютера</translation>
    </message>
    <message>
        <source>%1 plays in the computer&apos;s language.</source>
        <translation>%1 играет на языке компьютера.</translation>
    </message>
    <message>
        <source>%1 plays in %2.</source>
        <extracomment>%1 is a player&apos;s name, %2 a language&apos;s name in itself (&quot;Deutsch&quot;)</extracomment>
        <translation>%1 играет на языке: %2.</translation>
    </message>
    <message>
        <source>There can be at most %1 players.</source>
        <extracomment>%1 is the most players there can be (more than one)</extracomment>
        <translation>Игроков может быть не больше %1.</translation>
    </message>
    <message>
        <source>Please type the new player&apos;s name first.</source>
        <translation>Сначала введите имя нового игрока.</translation>
    </message>
    <message>
        <source>Added %1.</source>
        <extracomment>%1 is the new player&apos;s name</extracomment>
        <translation>Игрок %1 добавлен.</translation>
    </message>
    <message>
        <source>A name cannot be empty. The player keeps their name.</source>
        <translation>Имя не может быть пустым. Игроку оставлено прежнее имя.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <extracomment>The player&apos;s new name and picture were saved</extracomment>
        <translation>Сохранено.</translation>
    </message>
    <message>
        <source>The last player cannot be removed.</source>
        <translation>Последнего игрока удалить нельзя.</translation>
    </message>
    <message>
        <source>Remove %1? Their tokens and purchases stay on this computer.</source>
        <extracomment>%1 is the player&apos;s name</extracomment>
        <translation>Удалить игрока %1? Его монетки и покупки останутся на этом компьютере.</translation>
    </message>
    <message>
        <source>Remove %1? Their tokens and purchases will be deleted.</source>
        <extracomment>%1 is the player&apos;s name</extracomment>
        <translation>Удалить игрока %1? Его монетки и покупки будут удалены.</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <extracomment>%1 is the removed player&apos;s name</extracomment>
        <translation>Игрок %1 удалён.</translation>
    </message>
    <message>
        <source>The game speaks:</source>
        <extracomment>Above the list of languages the game speaks to a player in</extracomment>
        <translation>Игра говорит:</translation>
    </message>
    <message>
        <source>The game speaks</source>
        <translation>Игра говорит</translation>
    </message>
    <message>
        <source>In which language the game says its instructions and praise to this player. The English words being learnt are always said in English.</source>
        <translation>На каком языке игра даёт этому игроку задания и хвалит его. Английские слова, которые он учит, всегда звучат по-английски.</translation>
    </message>
    <message>
        <source>English only</source>
        <translation>Только английский</translation>
    </message>
    <message>
        <source>My language, then English</source>
        <translation>Мой язык, потом английский</translation>
    </message>
    <message>
        <source>English, then my language</source>
        <translation>Английский, потом мой язык</translation>
    </message>
    <message>
        <source>My language only</source>
        <translation>Только мой язык</translation>
    </message>
    <message>
        <source>The game speaks to %1: %2.</source>
        <extracomment>%1 is a player&apos;s name, %2 one of the choices of &quot;The game speaks:&quot;</extracomment>
        <translation>Игра говорит с игроком %1: %2.</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>There is no picture library to fill the other cells from.</source>
        <translation>Нет библиотеки картинок, чтобы заполнить остальные ячейки.</translation>
    </message>
    <message>
        <source>The picture library has no picture of &quot;%1&quot;; give a picture file in the picture column.</source>
        <extracomment>&quot;picture column&quot;: the column the table&apos;s header row names &quot;picture&quot;.</extracomment>
        <translation>В библиотеке нет картинки для «%1»; укажите файл картинки в столбце picture.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a picture file beside the table nor a word of the picture library.</source>
        <translation>«%1» — не файл картинки рядом с таблицей и не слово из библиотеки картинок.</translation>
    </message>
    <message numerus="yes">
        <source>It has %n other words; a sentence level needs %1.</source>
        <extracomment>A row of the table; %1 is how many other words a sentence level needs.</extracomment>
        <translation>
            <numerusform>В строке %n другое слово, а уровню с предложением нужно %1.</numerusform>
            <numerusform>В строке %n других слова, а уровню с предложением нужно %1.</numerusform>
            <numerusform>В строке %n других слов, а уровню с предложением нужно %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The header row names a column &quot;%1&quot; that the import does not know; the columns are: %2.</source>
        <extracomment>%2 lists the columns&apos; names as a table must write them.</extracomment>
        <translation>В строке заголовков есть столбец «%1», неизвестный импорту; допустимые столбцы: %2.</translation>
    </message>
    <message>
        <source>The header row names the column &quot;%1&quot; twice.</source>
        <translation>В строке заголовков столбец «%1» указан дважды.</translation>
    </message>
    <message>
        <source>The header row names neither a &quot;word&quot; nor a &quot;sentence&quot; column; the columns are: %1.</source>
        <extracomment>&quot;word&quot; and &quot;sentence&quot; are names a table must write as they are; %1 lists the columns&apos; names.</extracomment>
        <translation>В строке заголовков нет ни столбца «word», ни столбца «sentence»; допустимые столбцы: %1.</translation>
    </message>
    <message>
        <source>It has both a word and a sentence; put each level in a row of its own.</source>
        <translation>В ней есть и слово, и предложение; поместите каждый уровень в отдельную строку.</translation>
    </message>
    <message>
        <source>It has neither a word nor a sentence.</source>
        <translation>В ней нет ни слова, ни предложения.</translation>
    </message>
    <message>
        <source>It has a value in a column the header row does not name.</source>
        <translation>В ней есть значение в столбце без заголовка.</translation>
    </message>
    <message>
        <source>line %1</source>
        <extracomment>Where a row to import comes from: its line in the table.</extracomment>
        <translation>строка %1</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read.</source>
        <translation>Не удаётся прочитать папку «%1».</translation>
    </message>
    <message>
        <source>The folder holds no PNG, JPEG, WebP or SVG pictures.</source>
        <translation>В папке нет картинок PNG, JPEG, WebP или SVG.</translation>
    </message>
    <message numerus="yes">
        <source>It has %n other words; a choice level needs %1.</source>
        <extracomment>A row of the table; %1 is how many other words a choice level needs.</extracomment>
        <translation>
            <numerusform>В строке %n другое слово, а уровню с выбором слова нужно %1.</numerusform>
            <numerusform>В строке %n других слова, а уровню с выбором слова нужно %1.</numerusform>
            <numerusform>В строке %n других слов, а уровню с выбором слова нужно %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no picture library to choose the other words from.</source>
        <translation>Нет библиотеки картинок, из которой можно выбрать остальные слова.</translation>
    </message>
    <message>
        <source>A &quot;kind&quot; column may say what each row is: %1.</source>
        <translation>Столбец «kind» может указывать, что это за строка: %1.</translation>
    </message>
    <message>
        <source>Its kind &quot;%1&quot; is none the import knows; the kinds are: %2.</source>
        <extracomment>%1 is the row&apos;s kind as the table writes it; %2 lists the kinds&apos; names, which a table must write as they are.</extracomment>
        <translation>Тип «%1» импорту неизвестен; допустимые типы: %2.</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import levels</source>
        <translation>Импорт уровней</translation>
    </message>
    <message>
        <source>A table exported from a spreadsheet (CSV or tab-separated) with a header row: word, picture, theme for picture levels; sentence, other words for sentence levels. Or a folder of pictures: apple.png becomes a level for &quot;apple&quot;.</source>
        <translation>Таблица, экспортированная из электронной таблицы (CSV или с разделителями-табуляциями), со строкой заголовков: word, picture, theme для уровней с картинками; sentence, other words для уровней с предложениями. Или папка с картинками: из apple.png получится уровень для «apple».</translation>
    </message>
    <message>
        <source>Choose a table</source>
        <translation>Выбрать таблицу</translation>
    </message>
    <message>
        <source>Choose a &amp;table…</source>
        <translation>Выбрать &amp;таблицу…</translation>
    </message>
    <message>
        <source>Choose a folder of pictures</source>
        <translation>Выбрать папку с картинками</translation>
    </message>
    <message>
        <source>Choose a &amp;folder of pictures…</source>
        <translation>Выбрать &amp;папку с картинками…</translation>
    </message>
    <message>
        <source>Rows to import</source>
        <translation>Строки для импорта</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Проблемы</translation>
    </message>
    <message>
        <source>Where the new levels go</source>
        <translation>Куда поставить новые уровни</translation>
    </message>
    <message>
        <source>From level &amp;number</source>
        <translation>С уровня &amp;номер</translation>
    </message>
    <message>
        <source>First level number</source>
        <translation>Номер первого уровня</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Импортировать</translation>
    </message>
    <message>
        <source>A folder of pictures</source>
        <translation>Папка с картинками</translation>
    </message>
    <message>
        <source>&amp;After the last level (from level %1)</source>
        <translation>&amp;После последнего уровня (с уровня %1)</translation>
    </message>
    <message>
        <source>None: will be imported</source>
        <translation>Нет: будет импортирована</translation>
    </message>
    <message>
        <source>The file cannot be imported: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Не удаётся импортировать файл: %1</translation>
    </message>
    <message>
        <source>1 row with problems will be left out.</source>
        <translation>1 строка с проблемами будет пропущена.</translation>
    </message>
    <message>
        <source>%1 rows with problems will be left out.</source>
        <translation>Строк с проблемами будет пропущено: %1.</translation>
    </message>
    <message>
        <source>1 level will be imported.</source>
        <translation>Будет импортирован 1 уровень.</translation>
    </message>
    <message>
        <source>%1 levels will be imported.</source>
        <translation>Будет импортировано уровней: %1.</translation>
    </message>
    <message>
        <source>&amp;Import 1 level</source>
        <translation>&amp;Импортировать 1 уровень</translation>
    </message>
    <message>
        <source>&amp;Import %1 levels</source>
        <translation>&amp;Импортировать уровни: %1</translation>
    </message>
</context>
<context>
    <name>IncomingPicture</name>
    <message>
        <source>&quot;%1&quot; is a folder, not a picture.</source>
        <translation>«%1» — папка, а не картинка.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: %2.</source>
        <extracomment>%2 is what the system says.</extracomment>
        <translation>Не удаётся открыть «%1»: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture file.</source>
        <translation>«%1» — не файл картинки.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 MB; no picture in a level needs so much.</source>
        <translation>«%1» больше %2 МБ; ни одной картинке уровня столько не нужно.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PNG, JPEG, WebP or SVG picture, whatever its name says.</source>
        <translation>«%1» — не картинка PNG, JPEG, WebP или SVG, что бы ни говорило имя файла.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PNG, JPEG, WebP or SVG picture, whatever its name says (it holds a %2 picture).</source>
        <extracomment>%2 is the picture format the file holds, such as GIF or BMP.</extracomment>
        <translation>«%1» — не картинка PNG, JPEG, WebP или SVG, что бы ни говорило имя файла (внутри картинка %2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large (%2 x %3 pixels); the game takes pictures up to %4 pixels a side.</source>
        <translation>«%1» слишком большая (%2 x %3 пикселей); игра принимает картинки не больше %4 пикселей по стороне.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: there is not enough memory.</source>
        <translation>Не удаётся прочитать «%1»: не хватает памяти.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture: %2.</source>
        <extracomment>%2 is what the picture reader says.</extracomment>
        <translation>Не удаётся прочитать «%1» как картинку: %2.</translation>
    </message>
    <message>
        <source>The picture cannot be stored in %1: %2.</source>
        <extracomment>%1 is a folder, %2 what the system says.</extracomment>
        <translation>Не удаётся сохранить картинку в %1: %2.</translation>
    </message>
</context>
<context>
    <name>LevelCheck</name>
    <message>
        <source>unknown exercise type &quot;%1&quot;; the trailing space after it is the problem</source>
        <translation>неизвестный тип упражнения «%1»; проблема в пробеле после него</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; the trailing spaces after it are the problem</source>
        <translation>неизвестный тип упражнения «%1»; проблема в пробелах после него</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; &quot;%2&quot; starts at column %3 of line 1, but the game reads the type from column %4</source>
        <extracomment>%2 is an exercise type as the level file writes it, %3 and %4 column numbers.</extracomment>
        <translation>неизвестный тип упражнения «%1»; «%2» начинается в столбце %3 строки 1, а игра читает тип со столбца %4</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; the type is case-sensitive: write &quot;%2&quot;</source>
        <translation>неизвестный тип упражнения «%1»; регистр букв важен: пишите «%2»</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; it must be &quot;%2&quot; or &quot;%3&quot;</source>
        <extracomment>%2 and %3 are the two exercise types as level files write them.</extracomment>
        <translation>неизвестный тип упражнения «%1»; должно быть «%2» или «%3»</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; is not a number (line %2, read from columns %3-%4); it must be a number from 1 to %5</source>
        <translation>ответ «%1» — не число (строка %2, прочитано из столбцов %3-%4); нужно число от 1 до %5</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; is not a number (line %2, read from column %3 on); it must be a number from 1 to %4</source>
        <translation>ответ «%1» — не число (строка %2, прочитано со столбца %3); нужно число от 1 до %4</translation>
    </message>
    <message>
        <source>the answer %1 is out of range; it must be a number from 1 to %2</source>
        <translation>ответ %1 вне допустимого диапазона; нужно число от 1 до %2</translation>
    </message>
    <message>
        <source>picture %1 cannot be shown: %2</source>
        <extracomment>%1 is a picture&apos;s file name, %2 the reason.</extracomment>
        <translation>картинку %1 нельзя показать: %2</translation>
    </message>
    <message>
        <source>picture %1 cannot be shown: not enough memory</source>
        <translation>картинку %1 нельзя показать: не хватает памяти</translation>
    </message>
    <message>
        <source>missing picture %1</source>
        <translation>нет картинки %1</translation>
    </message>
    <message>
        <source>missing pictures %1</source>
        <extracomment>%1 is a list of file names joined by &quot;, &quot;.</extracomment>
        <translation>нет картинок %1</translation>
    </message>
    <message>
        <source>recording %1 is not played, the voice speaks instead: %2</source>
        <extracomment>%1 is the recording&apos;s file name, %2 why it cannot be played.</extracomment>
        <translation>запись %1 не воспроизводится, вместо неё говорит голос: %2</translation>
    </message>
    <message>
        <source>missing description: its folder has no datelevel.txt</source>
        <translation>нет описания: в папке нет datelevel.txt</translation>
    </message>
    <message>
        <source>datelevel.txt mixes UTF-8 and Windows-1252 text; the game reads it all as Windows-1252, so its UTF-8 characters show garbled; save it in one encoding</source>
        <translation>в datelevel.txt смешан текст UTF-8 и Windows-1252; игра читает всё как Windows-1252, поэтому символы UTF-8 искажаются; сохраните файл в одной кодировке</translation>
    </message>
    <message>
        <source>its description cannot be read: %1</source>
        <extracomment>%1 is the error message.</extracomment>
        <translation>не удаётся прочитать описание: %1</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector stops at page %1 (levels %2-%3), since it goes one page further for each of the levels 11, 21, 31, ... that exists, and level %4 before it cannot be reached either</source>
        <extracomment>%1 is a page of the level selector, which holds the levels %2 to %3; %4 is the level before this one.</extracomment>
        <translation>игроки никогда до него не дойдут: выбор уровня заканчивается на странице %1 (уровни %2-%3), так как переходит на следующую страницу только при наличии уровней 11, 21, 31, ..., а до уровня %4 перед ним тоже не дойти</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector stops at page %1 (levels %2-%3), since it goes one page further for each of the levels 11, 21, 31, ... that exists, and there is no level %4 to lead to it with &quot;Next Level&quot;</source>
        <extracomment>%1 is a page of the level selector, which holds the levels %2 to %3; %4 is the level before this one. &quot;Next Level&quot; is the button of the game.</extracomment>
        <translation>игроки никогда до него не дойдут: выбор уровня заканчивается на странице %1 (уровни %2-%3), так как переходит на следующую страницу только при наличии уровней 11, 21, 31, ..., а уровня %4, из которого к нему вела бы кнопка «Дальше», нет</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector shows levels 1-%1 only, and level %2 before it cannot be reached either</source>
        <extracomment>%1 is the last level the selector shows, %2 the level before this one.</extracomment>
        <translation>игроки никогда до него не дойдут: выбор уровня показывает только уровни 1-%1, а до уровня %2 перед ним тоже не дойти</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector shows levels 1-%1 only, and there is no level %2 to lead to it with &quot;Next Level&quot;</source>
        <extracomment>%1 is the last level the selector shows, %2 the level before this one. &quot;Next Level&quot; is the button of the game.</extracomment>
        <translation>игроки никогда до него не дойдут: выбор уровня показывает только уровни 1-%1, а уровня %2, из которого к нему вела бы кнопка «Дальше», нет</translation>
    </message>
    <message>
        <source>%1, so there is no level there; remove the link</source>
        <extracomment>%1 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;8&apos; leads back to itself&quot;.</extracomment>
        <translation>%1, поэтому уровня там нет; удалите ссылку</translation>
    </message>
    <message>
        <source>%1, so the game does not see this level</source>
        <extracomment>%1 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;x&apos; leads nowhere (...)&quot;.</extracomment>
        <translation>%1, поэтому игра не видит этот уровень</translation>
    </message>
    <message>
        <source>%1, so this level changes whenever that folder does and is left behind when the game folder is copied; put the level&apos;s own folder here</source>
        <extracomment>%1 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;/srv/8&apos; leads outside GameData/Levels&quot;.</extracomment>
        <translation>%1, поэтому этот уровень меняется вместе с той папкой и теряется при копировании папки игры; поместите сюда собственную папку уровня</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads back to a folder that holds it</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>ссылка &apos;%1&apos; -&gt; &apos;%2&apos; ведёт обратно в папку, которая её содержит</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads back to itself</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>ссылка &apos;%1&apos; -&gt; &apos;%2&apos; ведёт сама на себя</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads nowhere (%3)</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points, %3 the system&apos;s reason.</extracomment>
        <translation>ссылка &apos;%1&apos; -&gt; &apos;%2&apos; никуда не ведёт (%3)</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads to a file, not a folder</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>ссылка &apos;%1&apos; -&gt; &apos;%2&apos; ведёт на файл, а не на папку</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads outside GameData/Levels</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>ссылка &apos;%1&apos; -&gt; &apos;%2&apos; ведёт за пределы GameData/Levels</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads to another folder in GameData/Levels</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>ссылка &apos;%1&apos; -&gt; &apos;%2&apos; ведёт на другую папку в GameData/Levels</translation>
    </message>
    <message>
        <source>folder &apos;%1&apos; is never found; levels are numbered from 1</source>
        <extracomment>%1 is a folder&apos;s name such as &quot;00&quot;.</extracomment>
        <translation>папку &apos;%1&apos; игра никогда не найдёт; уровни нумеруются с 1</translation>
    </message>
    <message>
        <source>folder &apos;%1&apos; is never found; name it &apos;%2&apos;</source>
        <extracomment>%1 is a folder&apos;s name such as &quot;07&quot;, %2 the name it should have, such as &quot;7&quot;.</extracomment>
        <translation>папку &apos;%1&apos; игра никогда не найдёт; назовите её &apos;%2&apos;</translation>
    </message>
    <message>
        <source>the number is too large for the game; levels go up to %1</source>
        <translation>номер слишком велик для игры; уровни идут до %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder, so the game does not see this level</source>
        <translation>&apos;%1&apos; — не папка, поэтому игра не видит этот уровень</translation>
    </message>
    <message>
        <source>the word or sentence on line 2 is missing</source>
        <translation>в строке 2 нет слова или предложения</translation>
    </message>
    <message>
        <source>the word to spell must have 3 to 10 letters</source>
        <translation>в слове, которое собирают из букв, должно быть от 3 до 10 букв</translation>
    </message>
    <message>
        <source>the word to spell may hold only the letters a-z</source>
        <translation>слово, которое собирают из букв, может содержать только буквы a-z</translation>
    </message>
    <message>
        <source>the extra letters on line 3 must be at most 3 of the letters a-z</source>
        <translation>лишних букв в строке 3 может быть не больше 3, и только из a-z</translation>
    </message>
    <message>
        <source>the sentence must have at least 3 words</source>
        <translation>в предложении должно быть не меньше 3 слов</translation>
    </message>
    <message>
        <source>the sentence may have at most 8 words</source>
        <translation>в предложении может быть не больше 8 слов</translation>
    </message>
    <message>
        <source>the sentence&apos;s words must be separated by single spaces</source>
        <translation>слова предложения должны разделяться одиночными пробелами</translation>
    </message>
    <message>
        <source>the sentence&apos;s words are all alike, so they cannot be put out of order</source>
        <translation>все слова предложения одинаковые, поэтому их нельзя перемешать</translation>
    </message>
    <message>
        <source>the right word on line 3 must be a number from 1 to 4</source>
        <translation>правильное слово в строке 3 должно быть задано числом от 1 до 4</translation>
    </message>
    <message>
        <source>each of the four words on lines 4 to 7 must be written</source>
        <translation>все четыре слова в строках 4-7 должны быть заполнены</translation>
    </message>
    <message>
        <source>the right word must be the level&apos;s word, as line 2 writes it</source>
        <translation>правильное слово должно совпадать со словом уровня в том виде, как оно записано в строке 2</translation>
    </message>
    <message>
        <source>a value holds a control character, such as a tab</source>
        <translation>значение содержит управляющий символ, например табуляцию</translation>
    </message>
</context>
<context>
    <name>LevelDraft</name>
    <message>
        <source>The word is empty.</source>
        <translation>Слово пустое.</translation>
    </message>
    <message>
        <source>The word is not UTF-8 text.</source>
        <translation>Слово — не текст UTF-8.</translation>
    </message>
    <message>
        <source>The word holds a line break; it must stay on one line.</source>
        <translation>В слове есть перенос строки; оно должно быть в одну строку.</translation>
    </message>
    <message>
        <source>The word is %1 characters long; a level keeps at most %2.</source>
        <translation>В слове символов: %1; уровень вмещает не больше %2.</translation>
    </message>
    <message>
        <source>The sentence to say is empty.</source>
        <translation>Произносимое предложение пустое.</translation>
    </message>
    <message>
        <source>The sentence to say is not UTF-8 text.</source>
        <translation>Произносимое предложение — не текст UTF-8.</translation>
    </message>
    <message>
        <source>The sentence to say holds a line break; it must stay on one line.</source>
        <translation>В произносимом предложении есть перенос строки; оно должно быть в одну строку.</translation>
    </message>
    <message>
        <source>The sentence to say is %1 characters long; a level keeps at most %2.</source>
        <translation>В произносимом предложении символов: %1; уровень вмещает не больше %2.</translation>
    </message>
    <message>
        <source>The text before the blank is not UTF-8 text.</source>
        <translation>Текст перед пропуском — не текст UTF-8.</translation>
    </message>
    <message>
        <source>The text before the blank holds a line break; it must stay on one line.</source>
        <translation>В тексте перед пропуском есть перенос строки; он должен быть в одну строку.</translation>
    </message>
    <message>
        <source>The text before the blank is %1 characters long; a level keeps at most %2.</source>
        <translation>В тексте перед пропуском символов: %1; уровень вмещает не больше %2.</translation>
    </message>
    <message>
        <source>The text after the blank is not UTF-8 text.</source>
        <translation>Текст после пропуска — не текст UTF-8.</translation>
    </message>
    <message>
        <source>The text after the blank holds a line break; it must stay on one line.</source>
        <translation>В тексте после пропуска есть перенос строки; он должен быть в одну строку.</translation>
    </message>
    <message>
        <source>The text after the blank is %1 characters long; a level keeps at most %2.</source>
        <translation>В тексте после пропуска символов: %1; уровень вмещает не больше %2.</translation>
    </message>
    <message>
        <source>Word %1 is empty.</source>
        <translation>Слово %1 пустое.</translation>
    </message>
    <message>
        <source>Word %1 is not UTF-8 text.</source>
        <translation>Слово %1 — не текст UTF-8.</translation>
    </message>
    <message>
        <source>Word %1 holds a line break; it must stay on one line.</source>
        <translation>В слове %1 есть перенос строки; оно должно быть в одну строку.</translation>
    </message>
    <message>
        <source>Word %1 is %2 characters long; a level keeps at most %3.</source>
        <translation>В слове %1 символов: %2; уровень вмещает не больше %3.</translation>
    </message>
    <message>
        <source>The picture in cell %1 cannot be opened: %2.</source>
        <translation>Не удаётся открыть картинку в ячейке %1: %2.</translation>
    </message>
    <message>
        <source>The picture in cell %1 cannot be shown: %2.</source>
        <translation>Не удаётся показать картинку в ячейке %1: %2.</translation>
    </message>
    <message>
        <source>The picture in cell %1 cannot be shown: not enough memory.</source>
        <translation>Не удаётся показать картинку в ячейке %1: не хватает памяти.</translation>
    </message>
    <message>
        <source>The picture in cell %1 is too large (%2 x %3 pixels).</source>
        <translation>Картинка в ячейке %1 слишком большая (%2 x %3 пикселей).</translation>
    </message>
    <message>
        <source>The picture in cell %1 is not a picture this computer can read.</source>
        <translation>Картинку в ячейке %1 этот компьютер прочитать не может.</translation>
    </message>
    <message>
        <source>The recording cannot be played: %1.</source>
        <extracomment>%1 says why, as a clause (&quot;there is no file /home/me/a.wav&quot;).</extracomment>
        <translation>Запись нельзя воспроизвести: %1.</translation>
    </message>
    <message>
        <source>No picture is marked as the right one.</source>
        <translation>Ни одна картинка не отмечена как правильная.</translation>
    </message>
    <message>
        <source>Cell %1 has no picture.</source>
        <translation>В ячейке %1 нет картинки.</translation>
    </message>
    <message>
        <source>Cells %1 have no picture.</source>
        <extracomment>%1 lists the cells&apos; numbers: &quot;2, 5, 11&quot;.</extracomment>
        <translation>В ячейках %1 нет картинок.</translation>
    </message>
    <message>
        <source>No word is marked as the right one.</source>
        <translation>Ни одно слово не отмечено как правильное.</translation>
    </message>
    <message>
        <source>There is no level %1.</source>
        <translation>Уровня %1 нет.</translation>
    </message>
    <message>
        <source>Level %1 cannot be read: %2</source>
        <extracomment>%2 is the reason, a whole sentence.</extracomment>
        <translation>Не удаётся прочитать уровень %1: %2</translation>
    </message>
    <message>
        <source>Level %1 is of a type the game does not know (&quot;%2&quot;), so the editor cannot open it.</source>
        <extracomment>%2 is the type as the level&apos;s file writes it.</extracomment>
        <translation>Уровень %1 имеет неизвестный игре тип («%2»), поэтому редактор не может его открыть.</translation>
    </message>
    <message>
        <source>there is no file %1</source>
        <extracomment>Why a recording cannot be played; %1 is the file.</extracomment>
        <translation>нет файла %1</translation>
    </message>
    <message>
        <source>it is not a WAV, FLAC, Ogg or MP3 file</source>
        <extracomment>Why a recording cannot be played.</extracomment>
        <translation>это не файл WAV, FLAC, Ogg или MP3</translation>
    </message>
    <message>
        <source>The meaning in %1 is not UTF-8 text.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>Перевод на язык %1 — не текст UTF-8.</translation>
    </message>
    <message>
        <source>The meaning in %1 holds a tab; write it without one.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>В переводе на язык %1 есть табуляция; напишите его без неё.</translation>
    </message>
    <message>
        <source>The meaning in %1 holds a line break; it must stay on one line.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>В переводе на язык %1 есть перенос строки; он должен быть в одну строку.</translation>
    </message>
    <message>
        <source>The meaning in %1 is %2 characters long; a level keeps at most %3.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>В переводе на язык %1 символов: %2; уровень вмещает не больше %3.</translation>
    </message>
    <message>
        <source>The meanings in %1 cannot be read, so they cannot be changed.</source>
        <extracomment>%1 is a level&apos;s glosses file.</extracomment>
        <translation>Не удаётся прочитать переводы в %1, поэтому их нельзя изменить.</translation>
    </message>
    <message>
        <source>The extra letters are not UTF-8 text.</source>
        <translation>Лишние буквы — не текст UTF-8.</translation>
    </message>
    <message>
        <source>The extra letters hold a line break; they must stay on one line.</source>
        <translation>В лишних буквах есть перенос строки; они должны быть в одну строку.</translation>
    </message>
    <message>
        <source>The extra letters are %1 characters long; a level keeps at most %2.</source>
        <translation>В лишних буквах символов: %1; уровень вмещает не больше %2.</translation>
    </message>
    <message>
        <source>The sentence is not UTF-8 text.</source>
        <translation>Предложение — не текст UTF-8.</translation>
    </message>
    <message>
        <source>The sentence holds a line break; it must stay on one line.</source>
        <translation>В предложении есть перенос строки; оно должно быть в одну строку.</translation>
    </message>
    <message>
        <source>The sentence is %1 characters long; a level keeps at most %2.</source>
        <translation>В предложении символов: %1; уровень вмещает не больше %2.</translation>
    </message>
    <message>
        <source>The picture cannot be opened: %1.</source>
        <translation>Не удаётся открыть картинку: %1.</translation>
    </message>
    <message>
        <source>The picture cannot be shown: %1.</source>
        <translation>Не удаётся показать картинку: %1.</translation>
    </message>
    <message>
        <source>The picture cannot be shown: not enough memory.</source>
        <translation>Не удаётся показать картинку: не хватает памяти.</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>Картинка слишком большая (%1 x %2 пикселей).</translation>
    </message>
    <message>
        <source>The picture is not a picture this computer can read.</source>
        <translation>Этот компьютер не может прочитать картинку.</translation>
    </message>
    <message>
        <source>The level has no picture.</source>
        <translation>У уровня нет картинки.</translation>
    </message>
</context>
<context>
    <name>LevelListModel</name>
    <message>
        <source>Right picture</source>
        <extracomment>What a screen reader says for the list&apos;s thumbnail.</extracomment>
        <translation>Правильная картинка</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Нет картинки</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The level has no problems.</extracomment>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>The list&apos;s column of level numbers.</extracomment>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The list&apos;s column of the right pictures.</extracomment>
        <translation>Картинка</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Word or sentence</source>
        <translation>Слово или предложение</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Проблемы</translation>
    </message>
</context>
<context>
    <name>LevelListing</name>
    <message>
        <source>The levels cannot be listed: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Не удаётся показать список уровней: %1</translation>
    </message>
    <message>
        <source>The levels cannot be listed: %1.</source>
        <extracomment>%1 is what the system says.</extracomment>
        <translation>Не удаётся показать список уровней: %1.</translation>
    </message>
</context>
<context>
    <name>LevelPreview</name>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>The level as the game will show it</source>
        <translation>Уровень так, как его покажет игра</translation>
    </message>
    <message>
        <source>Choose a level, or make a new one</source>
        <translation>Выберите уровень или создайте новый</translation>
    </message>
    <message>
        <source>Verify</source>
        <extracomment>The game&apos;s button that checks the child&apos;s answer, as the preview draws it.</extracomment>
        <translation>Проверить</translation>
    </message>
</context>
<context>
    <name>LevelsTool</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>неизвестный параметр &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>%1 указан дважды</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>%1 требует значения</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>не указан %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder</source>
        <translation>&apos;%1&apos; — не папка</translation>
    </message>
    <message>
        <source>cannot enter &apos;%1&apos;</source>
        <translation>не удаётся войти в &apos;%1&apos;</translation>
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
        <translation>Использование: quillory-levels classroom-setup --host HOST --database NAME --user OWNER
         [--port PORT] [--seats N] [--sslmode MODE] [--prefix PREFIX]

Настраивает сервер PostgreSQL класса так, чтобы каждый компьютер видел только
свои ответы. Запустите один раз от имени владельца базы данных (OWNER; его
пароль берётся из личного файла паролей OWNER, ~/.pgpass или PGPASSFILE);
OWNER должен иметь право создавать роли. Все ответы, уже лежащие на сервере,
сохраняются, а компьютеры, которые ещё входят как OWNER, продолжают работать,
пока их не переведут на новые входы.

Создаются:
  - N входов для компьютеров (3, если не указано), PREFIX_seat_01, PREFIX_seat_02, ...
    с нумерацией после уже созданных, так что повторный запуск добавляет компьютеры;
  - вход учителя PREFIX_teacher, только в первый раз; через него входит режим
    «Весь класс»;
  - правила, которые соблюдает сам сервер: вход компьютера читает и пишет
    только свои ответы, вход учителя читает ответы всех компьютеров, и ни один
    вход компьютера не может прочитать или изменить пароль учителя.

Если PREFIX не указан, он составляется из имени базы данных. Для каждого входа
выводится строка для файла паролей PostgreSQL, а для компьютера ещё и его
progress.ini. Пароли показываются только один раз и больше нигде не хранятся:
поместите каждую строку в файл паролей учётной записи, под которой играют на
том компьютере (доступный только этой учётной записи, режим 0600), строку
учителя — в личный файл учителя, а каждый progress.ini — в GameData/Data
соответствующего компьютера.

Код выхода: 0 — сервер настроен, 1 — сервер отказал (тогда ничего не
изменено), 2 — ошибка в использовании.
</translation>
    </message>
    <message>
        <source>%1 must be a number from %2 to %3, not &apos;%4&apos;</source>
        <extracomment>%1 is a command-line option such as &quot;--port&quot;, %2 and %3 numbers, %4 the value given.</extracomment>
        <translation>%1 должен быть числом от %2 до %3, а не &apos;%4&apos;</translation>
    </message>
    <message>
        <source>%1 must not hold control characters</source>
        <extracomment>%1 is a command-line option such as &quot;--host&quot;.</extracomment>
        <translation>%1 не должен содержать управляющих символов</translation>
    </message>
    <message>
        <source>classroom-setup takes no arguments besides its options</source>
        <translation>classroom-setup не принимает аргументов, кроме своих параметров</translation>
    </message>
    <message>
        <source>--sslmode must be one of %1</source>
        <extracomment>%1 is a list of the modes, joined by &quot;, &quot;.</extracomment>
        <translation>--sslmode должен быть одним из: %1</translation>
    </message>
    <message>
        <source>--prefix may hold only a-z, 0-9 and _, and must not start with _</source>
        <translation>--prefix может содержать только a-z, 0-9 и _ и не должен начинаться с _</translation>
    </message>
    <message numerus="yes">
        <source>The classroom&apos;s server %1:%2/%3 is set up: %n computer login(s) made now.</source>
        <extracomment>%1:%2/%3 are the server&apos;s host, port and database; %n is how many logins were made.</extracomment>
        <translation>
            <numerusform>Сервер класса %1:%2/%3 настроен: создан %n вход для компьютеров.</numerusform>
            <numerusform>Сервер класса %1:%2/%3 настроен: создано %n входа для компьютеров.</numerusform>
            <numerusform>Сервер класса %1:%2/%3 настроен: создано %n входов для компьютеров.</numerusform>
        </translation>
    </message>
    <message>
        <source>The passwords below are shown only this once.</source>
        <translation>Пароли ниже показываются только один раз.</translation>
    </message>
    <message>
        <source>The teacher&apos;s password file (%1):</source>
        <extracomment>%1 is the teacher&apos;s login; the line of the password file follows.</extracomment>
        <translation>Файл паролей учителя (%1):</translation>
    </message>
    <message>
        <source>The teacher&apos;s login %1 was made before; its password is unchanged.</source>
        <extracomment>%1 is the teacher&apos;s login.</extracomment>
        <translation>Вход учителя %1 был создан раньше; его пароль не изменён.</translation>
    </message>
    <message>
        <source>The computer of login %1:</source>
        <extracomment>%1 is a computer&apos;s login; its settings follow.</extracomment>
        <translation>Компьютер с входом %1:</translation>
    </message>
    <message>
        <source>password file:</source>
        <extracomment>A heading: the line of PostgreSQL&apos;s password file follows.</extracomment>
        <translation>файл паролей:</translation>
    </message>
    <message>
        <source>When every computer uses its own login, remove the owner&apos;s line from their
password files (or change the owner&apos;s password): the owner&apos;s login reaches
every computer&apos;s answers.
</source>
        <translation>Когда каждый компьютер будет использовать свой вход, удалите строку владельца из
их файлов паролей (или смените пароль владельца): вход владельца даёт доступ
к ответам всех компьютеров.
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
        <translation>Использование: quillory-levels check [DIR]

Читает все уровни в DIR/GameData/Levels так же, как игра (DIR — текущая
папка, если не указана), и выводит по строке на каждую проблему, из-за
которой игрок не сможет открыть или пройти уровень:

  уровень &lt;n&gt;: &lt;что не так&gt;

Находит отсутствующие описания, неизвестные типы упражнений (в том числе
с пробелом в конце), ответы, которые не являются числами или выходят за
пределы, отсутствующие или нечитаемые картинки, папки, которые игра никогда
не найдёт (например, &apos;07&apos; для уровня 7), ссылки в GameData/Levels, которые
ведут сами на себя, никуда или за пределы папки, и уровни, до которых игроки
не могут дойти: выбор уровня листается дальше, только пока есть уровни
11, 21, 31, ..., а кнопка «Дальше» ведёт только с предыдущего уровня.

Код выхода: 0 — все уровни в порядке, 1 — найдены проблемы,
2 — ошибка в использовании.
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
        <translation>Использование: quillory-levels new-picture N --word WORD --answer K [--dir DIR] IMAGE1 ... IMAGE15

Записывает уровень с картинками N в DIR/GameData/Levels/N: кнопка звука
произносит WORD, и игрок ищет его среди пятнадцати картинок. Картинка K —
правильная.

  --word WORD   что произносит кнопка звука, не больше 60 символов
  --answer K    номер правильной картинки, от 1 до 15
  --dir DIR     папка, в которой лежит GameData (по умолчанию текущая);
                GameData/Levels создаётся, если её нет

IMAGE1 ... IMAGE15 — пятнадцать картинок по порядку, в любом формате, который
читает система (PNG, JPEG, BMP, GIF, ...); каждая сохраняется как PNG.

N пишется так, как игра называет папки уровней: 7, а не 07. Существующий
уровень никогда не перезаписывается. Тексты должны быть в одну строку; файл
уровня записывается в Windows-1252, если они в неё укладываются, иначе в UTF-8.
Если уровень отклонён, после него ничего не остаётся.

Код выхода: 0 — уровень записан, 1 — уровень отклонён или его не удалось
записать, 2 — ошибка в использовании.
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
        <translation>Использование: quillory-levels new-sentence N --say TEXT --before TEXT --after TEXT --answer K [--dir DIR] WORD1 ... WORD8

Записывает уровень с предложением N в DIR/GameData/Levels/N: предложение
показывает текст перед пропуском, пропуск и текст после него; игрок
перетаскивает в пропуск правильное слово из восьми.

  --say TEXT     что произносит кнопка звука, обычно всё предложение
  --before TEXT  часть предложения перед пропуском (может быть пустой: &quot;&quot;)
  --after TEXT   часть предложения после пропуска (может быть пустой: &quot;&quot;)
  --answer K     номер правильного слова, от 1 до 8
  --dir DIR      папка, в которой лежит GameData (по умолчанию текущая);
                 GameData/Levels создаётся, если её нет

Каждый текст и каждое слово — не больше 60 символов в одну строку; файл
уровня записывается в Windows-1252, если они в неё укладываются, иначе
в UTF-8. N пишется так, как игра называет папки уровней: 7, а не 07.
Существующий уровень никогда не перезаписывается.

Код выхода: 0 — уровень записан, 1 — уровень отклонён или его не удалось
записать, 2 — ошибка в использовании.
</translation>
    </message>
    <message>
        <source>--answer must be a number from 1 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 is a number, %2 the value given.</extracomment>
        <translation>--answer должен быть числом от 1 до %1, а не &apos;%2&apos;</translation>
    </message>
    <message>
        <source>the level number must be a whole number from 1 to 2147483647 without leading zeros, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>номер уровня должен быть целым числом от 1 до 2147483647 без ведущих нулей, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>check takes one folder at most</source>
        <translation>check принимает не больше одной папки</translation>
    </message>
    <message>
        <source>there is no GameData/Levels folder in &apos;%1&apos;; name the folder that holds GameData</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>в &apos;%1&apos; нет папки GameData/Levels; укажите папку, в которой лежит GameData</translation>
    </message>
    <message>
        <source>level %1: %2</source>
        <extracomment>One line of the check&apos;s report: %1 is a level&apos;s number, %2 what is wrong with it.</extracomment>
        <translation>уровень %1: %2</translation>
    </message>
    <message>
        <source>note: &apos;%1&apos; in GameData/Levels is not a level number; the game ignores it</source>
        <extracomment>%1 is a name in the levels folder.</extracomment>
        <translation>примечание: &apos;%1&apos; в GameData/Levels — не номер уровня; игра его пропускает</translation>
    </message>
    <message>
        <source>%1 problem in %2 level.</source>
        <translation>%1 проблема в %2 уровне.</translation>
    </message>
    <message>
        <source>%1 problems in %2 level.</source>
        <translation>Проблем в %2 уровне: %1.</translation>
    </message>
    <message>
        <source>%1 problems in %2 levels.</source>
        <translation>Проблем: %1, уровней с проблемами: %2.</translation>
    </message>
    <message>
        <source>There are no levels in GameData/Levels yet.</source>
        <translation>В GameData/Levels пока нет уровней.</translation>
    </message>
    <message>
        <source>The one level looks fine.</source>
        <translation>Единственный уровень в порядке.</translation>
    </message>
    <message>
        <source>All %1 levels look fine.</source>
        <translation>Все уровни (%1) в порядке.</translation>
    </message>
    <message>
        <source>new-picture needs the level number and %1 pictures, got %2 arguments</source>
        <extracomment>%1 is the number of pictures a level needs, %2 the number of arguments given.</extracomment>
        <translation>команде new-picture нужны номер уровня и %1 картинок, получено аргументов: %2</translation>
    </message>
    <message>
        <source>Wrote picture level %1 in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number.</extracomment>
        <translation>Уровень с картинками %1 записан в GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>Wrote picture level %1 in %2/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 the folder that holds GameData.</extracomment>
        <translation>Уровень с картинками %1 записан в %2/GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>new-sentence needs the level number and %1 words, got %2 arguments</source>
        <extracomment>%1 is the number of words a level needs, %2 the number of arguments given.</extracomment>
        <translation>команде new-sentence нужны номер уровня и %1 слов, получено аргументов: %2</translation>
    </message>
    <message>
        <source>Wrote sentence level %1 in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number.</extracomment>
        <translation>Уровень с предложением %1 записан в GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>Wrote sentence level %1 in %2/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 the folder that holds GameData.</extracomment>
        <translation>Уровень с предложением %1 записан в %2/GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>неизвестная команда &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <extracomment>%1 is a command line to run, such as &quot;quillory-levels check --help&quot;.</extracomment>
        <translation>Попробуйте &apos;%1&apos;.</translation>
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
        <translation>Использование: quillory-levels library search WORD [--library DIR] [--stamps DIR]

Перечисляет картинки библиотеки картинок для WORD, по одной в строке:

  word&lt;TAB&gt;theme&lt;TAB&gt;source&lt;TAB&gt;licence&lt;TAB&gt;file

Библиотека собирается из Noto Color Emoji при сборке Quillory. Если в Debian
установлен пакет tuxpaint-stamps-default, его штампы для слов библиотеки тоже
перечисляются; они индексируются при первой необходимости.

  --library DIR  библиотека картинок (по умолчанию установленная вместе с программой)
  --stamps DIR   папка штампов (по умолчанию /usr/share/tuxpaint/stamps)

Код выхода: 0 — картинки найдены, 1 — не найдены, 2 — ошибка в использовании.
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
        <translation>Использование: quillory-levels make-picture N --word WORD [--distractors same|near|far] [--seed S] [--dir DIR]

Записывает уровень с картинками N из библиотеки картинок: кнопка звука
произносит WORD, одна ячейка показывает его картинку, а остальные четырнадцать —
другие слова: из темы самого WORD (same), из близких тем (near) или из далёких
тем (far, по умолчанию). Уровень никогда не показывает две картинки одного
слова, два созвучных слова (pear, pair) или два слова, которые ребёнок может
спутать (cat, kitten).

  --seed S       одно и то же S всегда даёт один и тот же уровень (по умолчанию — часы)
  --dir DIR      папка, в которой лежит GameData (по умолчанию текущая)
  --library DIR  библиотека картинок (по умолчанию установленная вместе с программой)
  --source emoji|any   картинки только из эмодзи (по умолчанию) или ещё и штампы
  --pictures copy|link копировать картинки библиотеки в уровень (по умолчанию)
                 или делать на них жёсткие ссылки, где файловая система позволяет:
                 только для собираемого набора, файлы которого никто не открывает;
                 уровень игрока не должен делить картинку, которую графический
                 редактор мог бы изменить сразу в библиотеке и во всех уровнях

Код выхода: 0 — уровень записан, 1 — уровень отклонён или его не удалось
записать, 2 — ошибка в использовании.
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
        <translation>Использование: quillory-levels seed DIR [--pack PACKDIR]

Даёт новой папке данных игрока DIR (создаётся, если её нет) начальный набор,
как это делает ярлык игры при первом запуске и редактор уровней при открытии
пустой папки. Если DIR/GameData/Levels существует, ничего не происходит.
Набор сначала копируется рядом с деревом и затем перемещается на место, так
что прерванное заполнение никогда не выглядит как заполненная папка, и ничто
из уже имеющегося в DIR (монетки, покупки и ответы игрока) не заменяется.

  --pack PACKDIR  папка, в которой лежит GameData набора (по умолчанию
                  установленная вместе с программой)

Код выхода: 0 — DIR заполнена или уже содержала уровни, 1 — начального набора
нет или DIR не удалось заполнить, 2 — ошибка в использовании.
</translation>
    </message>
    <message>
        <source>%1 must be a whole number from 1 to %2 without leading zeros, not &apos;%3&apos;</source>
        <extracomment>%1 is a command-line option such as &quot;--from&quot; or &quot;the level number&quot;, %2 a number, %3 the value given.</extracomment>
        <translation>%1 должен быть целым числом от 1 до %2 без ведущих нулей, а не &apos;%3&apos;</translation>
    </message>
    <message>
        <source>--distractors must be same, near or far, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; same, near and far are the values to write.</extracomment>
        <translation>--distractors должен быть same, near или far, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--pictures must be copy or link, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; copy and link are the values to write.</extracomment>
        <translation>--pictures должен быть copy или link, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--source must be emoji or any, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; emoji and any are the values to write.</extracomment>
        <translation>--source должен быть emoji или any, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>level %1 cannot be written: %2; remove the link first</source>
        <extracomment>%1 is a level&apos;s number, %2 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;x&apos; leads nowhere (...)&quot;.</extracomment>
        <translation>не удаётся записать уровень %1: %2; сначала удалите ссылку</translation>
    </message>
    <message>
        <source>level %1 cannot be written: a file GameData/Levels/%1 is in the way</source>
        <extracomment>%1 is a level&apos;s number.</extracomment>
        <translation>не удаётся записать уровень %1: мешает файл GameData/Levels/%1</translation>
    </message>
    <message>
        <source>level %1 exists already</source>
        <extracomment>%1 is a level&apos;s number.</extracomment>
        <translation>уровень %1 уже есть</translation>
    </message>
    <message>
        <source>the picture library has no picture of &quot;%1&quot;</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>в библиотеке картинок нет картинки для «%1»</translation>
    </message>
    <message>
        <source>the picture library has no picture of &quot;%1&quot;; it has %2</source>
        <extracomment>%1 is a word, %2 a list of quoted words like it, joined by &quot;, &quot;.</extracomment>
        <translation>в библиотеке картинок нет картинки для «%1»; есть %2</translation>
    </message>
    <message>
        <source>library search needs one word</source>
        <translation>команде library search нужно одно слово</translation>
    </message>
    <message>
        <source>No pictures of &quot;%1&quot;.</source>
        <extracomment>%1 is the word searched for.</extracomment>
        <translation>Нет картинок для «%1».</translation>
    </message>
    <message>
        <source>No pictures of &quot;%1&quot;. Words with it: %2</source>
        <extracomment>%1 is the word searched for, %2 a list of words that hold it, joined by &quot;, &quot;.</extracomment>
        <translation>Нет картинок для «%1». Слова, содержащие его: %2</translation>
    </message>
    <message>
        <source>make-picture needs the level number</source>
        <translation>команде make-picture нужен номер уровня</translation>
    </message>
    <message>
        <source>the level number</source>
        <translation>номер уровня</translation>
    </message>
    <message>
        <source>Wrote picture level %1 (&quot;%2&quot;) in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word.</extracomment>
        <translation>Уровень с картинками %1 («%2») записан в GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>Wrote picture level %1 (&quot;%2&quot;) in %3/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the folder that holds GameData.</extracomment>
        <translation>Уровень с картинками %1 («%2») записан в %3/GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>make-pack takes no level numbers; use --from and --count</source>
        <translation>make-pack не принимает номеров уровней; используйте --from и --count</translation>
    </message>
    <message>
        <source>the last level would be past %1</source>
        <translation>последний уровень вышел бы за %1</translation>
    </message>
    <message>
        <source>the picture library has no theme &quot;%1&quot;</source>
        <extracomment>%1 is a theme&apos;s name.</extracomment>
        <translation>в библиотеке картинок нет темы «%1»</translation>
    </message>
    <message>
        <source>the theme &quot;%1&quot; has %2 words that no level in this folder asks for yet, not %3</source>
        <extracomment>%1 is a theme&apos;s name, %2 and %3 numbers of words.</extracomment>
        <translation>в теме «%1» слов, которых ещё не спрашивает ни один уровень в этой папке: %2, а не %3</translation>
    </message>
    <message>
        <source>%1; the pack would need levels %2 to %3</source>
        <extracomment>%1 says what is in the way, such as &quot;level 8 exists already&quot;; %2 and %3 are level numbers.</extracomment>
        <translation>%1; набору нужны уровни с %2 по %3</translation>
    </message>
    <message>
        <source>Wrote picture levels %1 to %2 (%3) in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name.</extracomment>
        <translation>Уровни с картинками с %1 по %2 (%3) записаны в GameData/Levels.</translation>
    </message>
    <message>
        <source>Wrote picture levels %1 to %2 (%3) in %4/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name, %4 the folder that holds GameData.</extracomment>
        <translation>Уровни с картинками с %1 по %2 (%3) записаны в %4/GameData/Levels.</translation>
    </message>
    <message>
        <source>cannot make a folder in %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>не удаётся создать папку в %1</translation>
    </message>
    <message>
        <source>cannot copy %1</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>не удаётся скопировать %1</translation>
    </message>
    <message>
        <source>cannot move level %1 into place: %2</source>
        <extracomment>%1 is a level&apos;s number, %2 the system&apos;s reason.</extracomment>
        <translation>не удаётся поставить уровень %1 на место: %2</translation>
    </message>
    <message>
        <source>add-pack takes one folder at most</source>
        <translation>add-pack принимает не больше одной папки</translation>
    </message>
    <message>
        <source>there is no starter pack in %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>в %1 нет начального набора</translation>
    </message>
    <message>
        <source>The starter pack is there already; nothing was added.</source>
        <translation>Начальный набор уже есть; ничего не добавлено.</translation>
    </message>
    <message>
        <source>the pack would end past level %1</source>
        <translation>набор закончился бы после уровня %1</translation>
    </message>
    <message>
        <source>%1; the pack would go in as levels %2 to %3</source>
        <extracomment>%1 says what is in the way, such as &quot;level 8 exists already&quot;; %2 and %3 are level numbers.</extracomment>
        <translation>%1; набор встал бы на уровни с %2 по %3</translation>
    </message>
    <message>
        <source>Added the starter pack as levels %1 to %2.</source>
        <extracomment>%1 and %2 are level numbers.</extracomment>
        <translation>Начальный набор добавлен как уровни с %1 по %2.</translation>
    </message>
    <message>
        <source>note: the level selector shows levels 1-%1; the levels after it are reached with &quot;Next Level&quot;.</source>
        <extracomment>%1 is a level number. &quot;Next Level&quot; is the game&apos;s button.</extracomment>
        <translation>примечание: выбор уровня показывает уровни 1-%1; к следующим уровням ведёт кнопка «Дальше».</translation>
    </message>
    <message>
        <source>seed needs the data folder</source>
        <translation>команде seed нужна папка данных</translation>
    </message>
    <message>
        <source>Added the starter pack to %1.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Начальный набор добавлен в %1.</translation>
    </message>
    <message>
        <source>%1 has its levels already; nothing was changed.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>В %1 уже есть уровни; ничего не изменено.</translation>
    </message>
    <message>
        <source>library needs a subcommand: search</source>
        <translation>команде library нужна подкоманда: search</translation>
    </message>
    <message>
        <source>unknown library subcommand &apos;%1&apos;</source>
        <translation>неизвестная подкоманда library &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot read the picture library&apos;s index %1: %2</source>
        <extracomment>%1 is the index file, %2 the system&apos;s reason.</extracomment>
        <translation>не удаётся прочитать индекс библиотеки картинок %1: %2</translation>
    </message>
    <message>
        <source>%1: line %2 is not an index line</source>
        <extracomment>%1 is the index file, %2 a line number.</extracomment>
        <translation>%1: строка %2 — не строка индекса</translation>
    </message>
    <message>
        <source>the picture library in %1 is empty</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>библиотека картинок в %1 пуста</translation>
    </message>
    <message>
        <source>cannot make the stamp cache %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>не удаётся создать кэш штампов %1</translation>
    </message>
    <message>
        <source>cannot write the stamp cache %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>не удаётся записать кэш штампов %1</translation>
    </message>
    <message>
        <source>the library has too few pictures to go with &quot;%1&quot;</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>в библиотеке слишком мало картинок для «%1»</translation>
    </message>
    <message>
        <source>an unexpected error stopped the command</source>
        <translation>команда остановлена из-за непредвиденной ошибки</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>не удаётся создать папку %1</translation>
    </message>
    <message>
        <source>cannot copy %1 to %2</source>
        <extracomment>%1 and %2 are files.</extracomment>
        <translation>не удаётся скопировать %1 в %2</translation>
    </message>
    <message>
        <source>cannot make a folder in %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>не удаётся создать папку в %1: %2</translation>
    </message>
    <message>
        <source>cannot move %1 into %2: %3</source>
        <extracomment>%1 is a file or folder, %2 a folder, %3 the system&apos;s reason.</extracomment>
        <translation>не удаётся переместить %1 в %2: %3</translation>
    </message>
    <message>
        <source>%1: %2 (the level still plays, without these meanings)</source>
        <extracomment>%1 is a level&apos;s glosses file, %2 what is wrong with it.</extracomment>
        <translation>%1: %2 (в уровень по-прежнему можно играть, но без этих переводов)</translation>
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
        <translation>Использование: quillory-levels add-pack [DIR] [--pack PACKDIR]

Добавляет уровни начального набора после последнего уровня в DIR/GameData/Levels
(DIR — текущая папка, если не указана), с нумерацией дальше. Существующие
уровни, монетки, покупки и обои остаются как есть. Уровни, которые уже есть
в DIR под тем же номером из более старого начального набора, повторно не
добавляются; если весь набор уже на месте, ничего не добавляется. Такой
уровень, у которого нет glosses.txt (переводов его слова на другие языки),
получает этот файл из набора; другие его файлы не трогаются.

  --pack PACKDIR  папка, в которой лежит GameData набора (по умолчанию
                  установленная вместе с программой)
  --pictures copy|link  копировать файлы набора (по умолчанию) или делать
                  на них жёсткие ссылки, где файловая система позволяет: только
                  для собираемого дерева данных игры, файлы которого никто не открывает

Код выхода: 0 — набор добавлен или уже был на месте, 1 — его не удалось
добавить, 2 — ошибка в использовании.
</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>не удаётся записать %1</translation>
    </message>
    <message>
        <source>1 level that was there already got its glosses.</source>
        <translation>Переводы слов добавлены в 1 уже имевшийся уровень.</translation>
    </message>
    <message>
        <source>%1 levels that were there already got their glosses.</source>
        <extracomment>%1 is a number of levels, more than one.</extracomment>
        <translation>Переводы слов добавлены в уже имевшиеся уровни: %1.</translation>
    </message>
    <message>
        <source>cannot read the picture library&apos;s glosses %1: %2</source>
        <extracomment>%1 is a file of the picture library, %2 the system&apos;s reason.</extracomment>
        <translation>не удаётся прочитать переводы библиотеки картинок %1: %2</translation>
    </message>
    <message>
        <source>%1: line %2 is not UTF-8 text</source>
        <extracomment>%1 is a file, %2 a line number.
----------
%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1: строка %2 — не текст UTF-8</translation>
    </message>
    <message>
        <source>%1: line %2 is not a word, a theme and a meaning separated by tabs</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1: строка %2 — не слово, тема и перевод, разделённые табуляцией</translation>
    </message>
    <message>
        <source>%1: line %2: the picture library has no &quot;%3&quot; under the theme &quot;%4&quot;</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number, %3 a word, %4 a theme.</extracomment>
        <translation>%1: строка %2: в библиотеке картинок нет «%3» в теме «%4»</translation>
    </message>
    <message>
        <source>%1: line %2: the meaning is empty</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1: строка %2: перевод пустой</translation>
    </message>
    <message>
        <source>%1: line %2: the meaning or its spoken form is longer than %3 characters</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number, %3 a number.</extracomment>
        <translation>%1: строка %2: перевод или его форма для озвучивания длиннее %3 символов</translation>
    </message>
    <message>
        <source>%1: line %2: the meaning holds control characters</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1: строка %2: в переводе есть управляющие символы</translation>
    </message>
    <message>
        <source>%1: line %2: &quot;%3&quot; under &quot;%4&quot; has a meaning already</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number, %3 a word, %4 a theme.</extracomment>
        <translation>%1: строка %2: у «%3» в теме «%4» перевод уже есть</translation>
    </message>
    <message>
        <source>%1 is not named by a language code, such as de.tsv or pt_BR.tsv</source>
        <extracomment>%1 is a file of the picture library; de.tsv and pt_BR.tsv are examples of names.</extracomment>
        <translation>имя %1 — не код языка (нужно, например, de.tsv или pt_BR.tsv)</translation>
    </message>
    <message>
        <source>cannot read the sentences %1: %2</source>
        <extracomment>%1 is a file, %2 the system&apos;s reason.</extracomment>
        <translation>не удаётся прочитать предложения %1: %2</translation>
    </message>
    <message>
        <source>%1: line %2 is not a topic, the text before the blank, the right word, the text after it and the wrong words, separated by tabs</source>
        <extracomment>%1 is a file, %2 a line number.</extracomment>
        <translation>%1: строка %2 — не тема, текст перед пропуском, правильное слово, текст после него и неправильные слова, разделённые табуляцией</translation>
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
        <translation>Использование: quillory-levels new-spelling N --word WORD [--extra LETTERS] [--picture FILE] [--dir DIR]

Записывает уровень на правописание N в DIR/GameData/Levels/N: картинка
показывает WORD, кнопка звука его произносит, а игрок собирает его из букв,
перемешанных на карточках вместе с лишними буквами.

  --word WORD      слово, которое собирают из букв: от 3 до 10 букв a-z
  --extra LETTERS  до 3 букв a-z, которые слову не нужны
                   (по умолчанию нет)
  --picture FILE   картинка слова в любом формате, который читает система;
                   сохраняется как PNG (по умолчанию картинка WORD из
                   библиотеки картинок)
  --dir DIR        папка, в которой лежит GameData (по умолчанию текущая);
                   GameData/Levels создаётся, если её нет
  --library DIR    библиотека картинок (по умолчанию установленная вместе с программой)
  --pictures copy|link  копировать картинку библиотеки в уровень (по умолчанию)
                   или делать на неё жёсткую ссылку, где файловая система
                   позволяет: только для собираемого набора, файлы которого
                   никто не открывает

N пишется так, как игра называет папки уровней: 7, а не 07. Существующий
уровень никогда не перезаписывается. Если уровень отклонён, после него ничего
не остаётся.

Код выхода: 0 — уровень записан, 1 — уровень отклонён или его не удалось
записать, 2 — ошибка в использовании.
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
        <translation>Использование: quillory-levels new-order N --sentence TEXT [--dir DIR]

Записывает уровень на порядок слов N в DIR/GameData/Levels/N: кнопка звука
произносит предложение, а игрок расставляет по порядку его слова, перемешанные
на карточках.

  --sentence TEXT  от 3 до 8 слов через одиночные пробелы, не больше 60
                   символов; заглавная буква и точка или вопросительный знак
                   в конце остаются при своих словах
  --dir DIR        папка, в которой лежит GameData (по умолчанию текущая);
                   GameData/Levels создаётся, если её нет

Файл уровня записывается в Windows-1252, если предложение в неё укладывается,
иначе в UTF-8. N пишется так, как игра называет папки уровней: 7, а не 07.
Существующий уровень никогда не перезаписывается.

Код выхода: 0 — уровень записан, 1 — уровень отклонён или его не удалось
записать, 2 — ошибка в использовании.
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
        <translation>Использование: quillory-levels new-choice N --word WORD [--answer K] [--picture FILE] [--dir DIR] [WORD1 WORD2 WORD3 WORD4]

Записывает уровень с выбором слова N в DIR/GameData/Levels/N: картинка
показывает WORD, а игрок ищет его среди четырёх написанных слов; кнопка звука
произносит его, когда игрок сделал выбор.

WORD1 ... WORD4 — четыре слова по порядку, WORD — одно из них. Если они не
указаны, программа берёт три слова из библиотеки картинок: сначала слова,
похожие на WORD по написанию (cat: hat, car), слова из темы WORD — раньше
других, и никогда не берёт созвучное слово или такое, которое ребёнок может
принять за картинку WORD (kitten).

  --word WORD      правильное слово, не больше 60 символов
  --answer K       место WORD среди четырёх слов, от 1 до 4 (по умолчанию
                   место WORD среди указанных слов или случайное место)
  --picture FILE   картинка слова в любом формате, который читает система;
                   сохраняется как PNG (по умолчанию картинка WORD из
                   библиотеки картинок)
  --seed S         одно и то же S всегда даёт те же слова и то же место
                   (по умолчанию — часы); только если слова берёт программа
  --dir DIR        папка, в которой лежит GameData (по умолчанию текущая);
                   GameData/Levels создаётся, если её нет
  --library DIR    библиотека картинок (по умолчанию установленная вместе с программой)
  --pictures copy|link  копировать картинку библиотеки в уровень (по умолчанию)
                   или делать на неё жёсткую ссылку, где файловая система
                   позволяет: только для собираемого набора, файлы которого
                   никто не открывает

N пишется так, как игра называет папки уровней: 7, а не 07. Существующий
уровень никогда не перезаписывается. Если уровень отклонён, после него ничего
не остаётся.

Код выхода: 0 — уровень записан, 1 — уровень отклонён или его не удалось
записать, 2 — ошибка в использовании.
</translation>
    </message>
    <message>
        <source>%1 needs the level number</source>
        <extracomment>%1 is a command such as &quot;new-spelling&quot;.</extracomment>
        <translation>команде %1 нужен номер уровня</translation>
    </message>
    <message>
        <source>%1 is for a picture from the library; it is not used with --picture</source>
        <extracomment>%1 is a command-line option such as &quot;--library&quot;.</extracomment>
        <translation>%1 нужен для картинки из библиотеки; с --picture он не используется</translation>
    </message>
    <message>
        <source>new-spelling takes the level number only</source>
        <translation>new-spelling принимает только номер уровня</translation>
    </message>
    <message>
        <source>Wrote spelling level %1 (&quot;%2&quot;) in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word.</extracomment>
        <translation>Уровень на правописание %1 («%2») записан в GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>Wrote spelling level %1 (&quot;%2&quot;) in %3/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the folder that holds GameData.</extracomment>
        <translation>Уровень на правописание %1 («%2») записан в %3/GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>new-order takes the level number only; give the sentence in quotes with --sentence</source>
        <translation>new-order принимает только номер уровня; укажите предложение в кавычках через --sentence</translation>
    </message>
    <message>
        <source>Wrote word-order level %1 in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number.</extracomment>
        <translation>Уровень на порядок слов %1 записан в GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>Wrote word-order level %1 in %2/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 the folder that holds GameData.</extracomment>
        <translation>Уровень на порядок слов %1 записан в %2/GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>new-choice needs the level number and four words, or the level number alone for words from the picture library; got %1 words</source>
        <extracomment>%1 is the number of words given.</extracomment>
        <translation>команде new-choice нужны номер уровня и четыре слова или только номер уровня, чтобы взять слова из библиотеки картинок; получено слов: %1</translation>
    </message>
    <message>
        <source>--seed is for words from the picture library; it is not used when the four words are given</source>
        <translation>--seed нужен для слов из библиотеки картинок; если четыре слова указаны, он не используется</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the four words; write it among them, or say with --answer which word it is</source>
        <extracomment>%1 is the word given with --word.</extracomment>
        <translation>«%1» нет среди четырёх слов; впишите его к ним или укажите через --answer, какое это слово</translation>
    </message>
    <message>
        <source>the picture library does not know &quot;%1&quot;, so it cannot choose words to go with it; give the four words</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>в библиотеке картинок нет «%1», поэтому к нему нельзя подобрать слова; укажите четыре слова</translation>
    </message>
    <message>
        <source>the library has too few words to go with &quot;%1&quot;</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>в библиотеке слишком мало слов для «%1»</translation>
    </message>
    <message>
        <source>Wrote word-choice level %1 (&quot;%2&quot; among %3) in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the four words, quoted and joined by &quot;, &quot;.</extracomment>
        <translation>Уровень с выбором слова %1 («%2» среди %3) записан в GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>Wrote word-choice level %1 (&quot;%2&quot; among %3) in %4/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the four words, quoted and joined by &quot;, &quot;, %4 the folder that holds GameData.</extracomment>
        <translation>Уровень с выбором слова %1 («%2» среди %3) записан в %4/GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>%1 has %2 sentences of 3 to 8 words that no word-order level in this folder has yet, not %3</source>
        <extracomment>%1 is a file, %2 and %3 numbers of sentences.</extracomment>
        <translation>в %1 предложений из 3-8 слов, которых ещё нет ни в одном уровне на порядок слов в этой папке: %2, а не %3</translation>
    </message>
    <message>
        <source>the theme &quot;%1&quot; has %2 words of 3 to 8 letters a-z that no spelling level in this folder asks for yet, not %3</source>
        <extracomment>%1 is a theme&apos;s name, %2 and %3 numbers of words.</extracomment>
        <translation>в теме «%1» слов из 3-8 букв a-z, которых ещё не спрашивает ни один уровень на правописание в этой папке: %2, а не %3</translation>
    </message>
    <message>
        <source>the theme &quot;%1&quot; has %2 words of 3 to 8 letters a-z that no word-choice level in this folder asks for yet, not %3</source>
        <translation>в теме «%1» слов из 3-8 букв a-z, которых ещё не спрашивает ни один уровень с выбором слова в этой папке: %2, а не %3</translation>
    </message>
    <message>
        <source>%1 is not used for %2 levels</source>
        <extracomment>%1 is a command-line option, %2 a kind of level as --kind writes it: picture, spelling, choice or order.</extracomment>
        <translation>%1 не используется для уровней типа %2</translation>
    </message>
    <message>
        <source>--kind must be picture, spelling, choice or order, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; picture, spelling, choice and order are the values to write.</extracomment>
        <translation>--kind должен быть picture, spelling, choice или order, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Wrote word-order levels %1 to %2 in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers.</extracomment>
        <translation>Уровни на порядок слов с %1 по %2 записаны в GameData/Levels.</translation>
    </message>
    <message>
        <source>Wrote word-order levels %1 to %2 in %3/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the folder that holds GameData.</extracomment>
        <translation>Уровни на порядок слов с %1 по %2 записаны в %3/GameData/Levels.</translation>
    </message>
    <message>
        <source>Wrote spelling levels %1 to %2 (%3) in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name.</extracomment>
        <translation>Уровни на правописание с %1 по %2 (%3) записаны в GameData/Levels.</translation>
    </message>
    <message>
        <source>Wrote spelling levels %1 to %2 (%3) in %4/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name, %4 the folder that holds GameData.</extracomment>
        <translation>Уровни на правописание с %1 по %2 (%3) записаны в %4/GameData/Levels.</translation>
    </message>
    <message>
        <source>Wrote word-choice levels %1 to %2 (%3) in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name.</extracomment>
        <translation>Уровни с выбором слова с %1 по %2 (%3) записаны в GameData/Levels.</translation>
    </message>
    <message>
        <source>Wrote word-choice levels %1 to %2 (%3) in %4/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name, %4 the folder that holds GameData.</extracomment>
        <translation>Уровни с выбором слова с %1 по %2 (%3) записаны в %4/GameData/Levels.</translation>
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
        <translation>Использование: quillory-levels COMMAND [ARGUMENTS]

Помогает авторам уровней писать уровни Quillory, не отсчитывая столбцы вручную.

Команды:
  check [DIR]          перечислить уровни, которые игрок не сможет открыть или пройти
  new-picture N ...    записать уровень с картинками N: слово и пятнадцать картинок
  new-sentence N ...   записать уровень с предложением N: предложение с пропуском и восемь слов
  new-spelling N ...   записать уровень на правописание N: слово, которое собирают из букв
  new-order N ...      записать уровень на порядок слов N: предложение, которое расставляют по порядку
  new-choice N ...     записать уровень с выбором слова N: картинка и четыре слова
  library search WORD  перечислить картинки слова в библиотеке картинок
  make-picture N ...   записать уровень с картинками N из библиотеки картинок
  make-pack ...        записать серию уровней одного типа из библиотеки
  add-pack [DIR]       добавить начальный набор после последнего уровня в DIR
  seed DIR             дать новой папке данных DIR начальный набор
  classroom-setup ...  настроить сервер класса: по входу на каждый компьютер

DIR — папка, в которой лежит GameData и в которой запускается игра; если она
не указана, это текущая папка. Аргументы команды показывает
&apos;quillory-levels COMMAND --help&apos;.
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
        <translation>Использование: quillory-levels make-pack --theme THEME --from N --count K [--distractors same|near|far] [--seed S] [--dir DIR]
       quillory-levels make-pack --kind spelling|choice --theme THEME --from N --count K [--seed S] [--dir DIR]
       quillory-levels make-pack --kind order --sentences FILE --from N --count K [--dir DIR]

Записывает уровни с картинками N, N+1, ... N+K-1, по одному на каждое из K слов
темы THEME, которых ещё не спрашивает ни один уровень с картинками в DIR;
первыми идут слова, которые маленькие ученики встречают раньше всего. Без
--distractors остальные картинки подбираются по уровню слова: из далёких тем
для первых слов, из близких тем для частых, из той же темы для более редких.

С --kind spelling или choice записывает уровни на правописание или с выбором
слова для K слов темы THEME из 3-8 букв a-z, которых ещё не спрашивает ни один
уровень этого типа в DIR: сначала слова, которым учат уровни с картинками
в DIR, затем первые слова, от коротких к длинным. Слово для правописания из
4 или 5 букв получает одну лишнюю букву, более длинное — две; уровень с выбором
слова показывает своё слово среди трёх похожих на него или из той же темы.

С --kind order записывает уровни на порядок слов для K предложений из FILE,
которых ещё нет ни в одном уровне на порядок слов в DIR, начиная с самых
коротких. FILE имеет формат файла sentences.tsv из начального набора: тема,
текст перед пропуском, правильное слово, текст после него и неправильные
слова, разделённые табуляцией; строка даёт своё предложение с заполненным
пропуском, если получается одно предложение из 3-8 слов.

  --kind KIND    picture (по умолчанию), spelling, choice или order
  --sentences FILE  предложения для уровней на порядок слов
  --seed S       одно и то же S всегда даёт одни и те же уровни (по умолчанию — часы)
  --dir DIR      папка, в которой лежит GameData (по умолчанию текущая)
  --library DIR  библиотека картинок (по умолчанию установленная вместе с программой)
  --source emoji|any   картинки только из эмодзи (по умолчанию) или ещё и штампы
  --pictures copy|link копировать картинки библиотеки в уровни (по умолчанию)
                 или делать на них жёсткие ссылки, где файловая система позволяет:
                 только для собираемого набора, файлы которого никто не открывает

Темы (THEME пишется по-английски): animals, food, fruit and vegetables, clothes,
home, school, transport, weather and nature, body, jobs, sport and play, music,
colours and shapes, numbers, feelings, family, places.

Код выхода: 0 — все уровни записаны, 1 — уровень отклонён или его не удалось
записать, 2 — ошибка в использовании.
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
        <translation>Quillory — играем со словами</translation>
    </message>
    <message>
        <source>Says the title</source>
        <translation>Произносит заголовок</translation>
    </message>
    <message>
        <source>Token Shop</source>
        <translation>Магазин</translation>
    </message>
    <message>
        <source>Level Selector</source>
        <translation>Выбор уровня</translation>
    </message>
    <message>
        <source>Exit Game</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Token Show</source>
        <translation>Магазин</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Practise my mistakes</source>
        <translation>Мои ошибки</translation>
    </message>
    <message>
        <source>Plays again the levels whose first answer was wrong</source>
        <translation>Повторяет уровни, где первый ответ был неверным</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Слушать</translation>
    </message>
    <message>
        <source>Says the word or the sentence again (S)</source>
        <translation>Ещё раз произносит слово или предложение (S)</translation>
    </message>
    <message>
        <source>Try Again!</source>
        <translation>Ещё раз!</translation>
    </message>
    <message>
        <source>Next Level</source>
        <translation>Дальше</translation>
    </message>
    <message>
        <source>Return Home</source>
        <translation>Домой</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Картинки</translation>
    </message>
    <message>
        <source>Picture 1</source>
        <translation>Картинка 1</translation>
    </message>
    <message>
        <source>Picture 2</source>
        <translation>Картинка 2</translation>
    </message>
    <message>
        <source>Picture 3</source>
        <translation>Картинка 3</translation>
    </message>
    <message>
        <source>Picture 4</source>
        <translation>Картинка 4</translation>
    </message>
    <message>
        <source>Picture 5</source>
        <translation>Картинка 5</translation>
    </message>
    <message>
        <source>Picture 6</source>
        <translation>Картинка 6</translation>
    </message>
    <message>
        <source>Picture 7</source>
        <translation>Картинка 7</translation>
    </message>
    <message>
        <source>Picture 8</source>
        <translation>Картинка 8</translation>
    </message>
    <message>
        <source>Picture 9</source>
        <translation>Картинка 9</translation>
    </message>
    <message>
        <source>Picture 10</source>
        <translation>Картинка 10</translation>
    </message>
    <message>
        <source>Picture 11</source>
        <translation>Картинка 11</translation>
    </message>
    <message>
        <source>Picture 12</source>
        <translation>Картинка 12</translation>
    </message>
    <message>
        <source>Picture 13</source>
        <translation>Картинка 13</translation>
    </message>
    <message>
        <source>Picture 14</source>
        <translation>Картинка 14</translation>
    </message>
    <message>
        <source>Picture 15</source>
        <translation>Картинка 15</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Предложение</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Tokens</source>
        <translation>Монетки</translation>
    </message>
    <message>
        <source>Says how many tokens you have</source>
        <translation>Говорит, сколько у тебя монеток</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Игры</translation>
    </message>
    <message>
        <source>Wallpapers</source>
        <translation>Обои</translation>
    </message>
    <message>
        <source>Cute Cat</source>
        <translation>Котик</translation>
    </message>
    <message>
        <source>5 Tokens</source>
        <translation>5 монеток</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Купить</translation>
    </message>
    <message>
        <source>Mystical Forest</source>
        <translation>Тайный лес</translation>
    </message>
    <message>
        <source>10 Tokens</source>
        <translation>10 монеток</translation>
    </message>
    <message>
        <source>Magic Castle</source>
        <translation>Чудо-замок</translation>
    </message>
    <message>
        <source>15 Tokens</source>
        <translation>15 монеток</translation>
    </message>
    <message>
        <source>Coming Soon!</source>
        <translation>Скоро!</translation>
    </message>
    <message>
        <source>25 Tokens</source>
        <translation>25 монеток</translation>
    </message>
    <message>
        <source>Rent</source>
        <translation>Напрокат</translation>
    </message>
    <message>
        <source>35 Tokens</source>
        <translation>35 монеток</translation>
    </message>
    <message>
        <source>40 Tokens</source>
        <translation>40 монеток</translation>
    </message>
    <message>
        <source>50 Tokens</source>
        <translation>50 монеток</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Opens or closes the menu (F10)</source>
        <translation>Открывает или закрывает меню (F10)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Об игре</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Reload levels</source>
        <translation>Обновить уровни</translation>
    </message>
    <message>
        <source>Grown-ups</source>
        <translation>Для взрослых</translation>
    </message>
    <message>
        <source>Opens the grown-ups&apos; page</source>
        <translation>Открывает страницу для взрослых</translation>
    </message>
    <message>
        <source>Change player</source>
        <translation>Сменить игрока</translation>
    </message>
    <message>
        <source>Goes back to &quot;Who is playing?&quot;</source>
        <translation>Возвращает к экрану «Кто играет?»</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Здравствуй!</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Страница %1</translation>
    </message>
    <message>
        <source>Who is playing?</source>
        <translation>Кто играет?</translation>
    </message>
    <message>
        <source>Select a Level!</source>
        <translation>Выбери уровень!</translation>
    </message>
    <message>
        <source>Select the right Image!</source>
        <translation>Найди картинку!</translation>
    </message>
    <message>
        <source>Complete the proposition</source>
        <translation>Дополни предложение</translation>
    </message>
    <message>
        <source>Loading the pictures...</source>
        <translation>Загружаю картинки…</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Верно!</translation>
    </message>
    <message>
        <source>Blank, empty</source>
        <translation>Пропуск, пусто</translation>
    </message>
    <message>
        <source>In the blank</source>
        <translation>В пропуске</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Звук включён</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Звук выключен</translation>
    </message>
    <message>
        <source>No sound: the sound output cannot be opened</source>
        <translation>Нет звука: не удаётся открыть звуковой выход</translation>
    </message>
    <message>
        <source>Turns the sound off</source>
        <translation>Выключает звук</translation>
    </message>
    <message>
        <source>Turns the sound on</source>
        <translation>Включает звук</translation>
    </message>
    <message>
        <source>Tries to play sound again</source>
        <translation>Пробует снова включить звук</translation>
    </message>
    <message>
        <source>%1 Tokens</source>
        <translation>Монетки: %1</translation>
    </message>
    <message>
        <source>Blank: %1</source>
        <translation>Пропуск: %1</translation>
    </message>
    <message>
        <source>You have %1</source>
        <translation>У тебя есть: %1</translation>
    </message>
    <message>
        <source>Word: %1</source>
        <extracomment>Shown where the sound is off, before the word the picture level asks for</extracomment>
        <translation>Слово: %1</translation>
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
        <translation>%1, куплено</translation>
    </message>
    <message>
        <source>Spell the word!</source>
        <translation>Собери слово!</translation>
    </message>
    <message>
        <source>Put the words in order!</source>
        <translation>Расставь слова по порядку!</translation>
    </message>
    <message>
        <source>Which word is it?</source>
        <translation>Какое это слово?</translation>
    </message>
    <message>
        <source>Says the word again</source>
        <translation>Ещё раз произносит слово</translation>
    </message>
    <message>
        <source>Says the word once a word is chosen (S)</source>
        <translation>Произносит слово, когда ты сделаешь выбор (S)</translation>
    </message>
    <message>
        <source>Slot %1: %2</source>
        <extracomment>The screen reader&apos;s name of a slot; %1 is its number, %2 the letter or word in it</extracomment>
        <translation>Ячейка %1: %2</translation>
    </message>
    <message>
        <source>Slot %1, empty</source>
        <extracomment>The screen reader&apos;s name of an empty slot; %1 is its number</extracomment>
        <translation>Ячейка %1, пусто</translation>
    </message>
    <message>
        <source>Sends it back</source>
        <extracomment>What a click on a filled slot does to the letter or word in it</extracomment>
        <translation>Возвращает на место</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <extracomment>The screen reader&apos;s name of a letter tile; %1 is its letter</extracomment>
        <translation>Буква %1</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Карточки</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Слова</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Картинка</translation>
    </message>
</context>
<context>
    <name>NewLevel</name>
    <message>
        <source>%1 is longer than %2 characters</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;; %2 is a number.</extracomment>
        <translation>%1 длиннее %2 символов</translation>
    </message>
    <message>
        <source>%1 holds a line break</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1 содержит перенос строки</translation>
    </message>
    <message>
        <source>the type</source>
        <translation>тип</translation>
    </message>
    <message>
        <source>the answer</source>
        <translation>ответ</translation>
    </message>
    <message>
        <source>the word</source>
        <translation>слово</translation>
    </message>
    <message>
        <source>the sound text</source>
        <translation>произносимый текст</translation>
    </message>
    <message>
        <source>the text before the blank</source>
        <translation>текст перед пропуском</translation>
    </message>
    <message>
        <source>the text after the blank</source>
        <translation>текст после пропуска</translation>
    </message>
    <message>
        <source>a word option</source>
        <translation>вариант слова</translation>
    </message>
    <message>
        <source>the level number must be a whole number from 1 up, written without leading zeros (the game only finds folders named like that)</source>
        <translation>номер уровня должен быть целым числом от 1, без ведущих нулей (игра находит только такие папки)</translation>
    </message>
    <message>
        <source>the level number is too large; levels go up to %1</source>
        <translation>номер уровня слишком велик; уровни идут до %1</translation>
    </message>
    <message>
        <source>the answer must be a number from 1 to %1</source>
        <translation>ответ должен быть числом от 1 до %1</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1: пусто</translation>
    </message>
    <message>
        <source>level %1 exists already (%2); choose another number or move the old level away first</source>
        <extracomment>%1 is the level&apos;s number, %2 its folder.</extracomment>
        <translation>уровень %1 уже есть (%2); выберите другой номер или сначала уберите старый уровень</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) cannot be opened: %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the system&apos;s reason.</extracomment>
        <translation>не удаётся открыть картинку %1 (&apos;%2&apos;): %3</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) cannot be read as a picture: %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the reason.</extracomment>
        <translation>не удаётся прочитать картинку %1 (&apos;%2&apos;) как картинку: %3</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) could not be stored as %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the file it was to become.</extracomment>
        <translation>не удалось сохранить картинку %1 (&apos;%2&apos;) как %3</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) is not one the game can show: %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the reason.</extracomment>
        <translation>картинку %1 (&apos;%2&apos;) игра показать не может: %3</translation>
    </message>
    <message>
        <source>cannot make a folder in %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>не удаётся создать папку в %1: %2</translation>
    </message>
    <message>
        <source>cannot move the new level into %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>не удаётся переместить новый уровень в %1: %2</translation>
    </message>
    <message>
        <source>cannot write datelevel.txt: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>не удаётся записать datelevel.txt: %1</translation>
    </message>
    <message>
        <source>%1 holds a line break; each value must stay on its one line</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1 содержит перенос строки; каждое значение должно быть в своей строке</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1 — не текст UTF-8</translation>
    </message>
    <message>
        <source>%1 is %2 characters long; a level file keeps at most %3</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;; %2 and %3 are numbers.</extracomment>
        <translation>%1: символов %2; файл уровня вмещает не больше %3</translation>
    </message>
    <message>
        <source>word %1</source>
        <extracomment>Names one of the eight word options of a sentence level; %1 is its number.
----------
Names one of the four words of a choosing level; %1 is its number.</extracomment>
        <translation>слово %1</translation>
    </message>
    <message>
        <source>the extra letters</source>
        <translation>лишние буквы</translation>
    </message>
    <message>
        <source>the sentence</source>
        <translation>предложение</translation>
    </message>
    <message>
        <source>words %1 and %2 are both &quot;%3&quot;; the four words must differ</source>
        <extracomment>%1 and %2 are the numbers of two of the four words, %3 the word.</extracomment>
        <translation>слова %1 и %2 одинаковые («%3»); все четыре слова должны быть разными</translation>
    </message>
    <message>
        <source>the level needs its word&apos;s picture</source>
        <translation>уровню нужна картинка его слова</translation>
    </message>
</context>
<context>
    <name>OrderPage</name>
    <message>
        <source>Se&amp;ntence, as the child will build it:</source>
        <translation>Пр&amp;едложение, каким его соберёт ребёнок:</translation>
    </message>
    <message>
        <source>Sentence to put in order</source>
        <translation>Предложение, которое нужно собрать</translation>
    </message>
    <message>
        <source>The cat sits on the mat.</source>
        <extracomment>An example sentence of the reader&apos;s language, as a child would put it in order.</extracomment>
        <translation>Кошка сидит на коврике.</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>Послушать</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>По&amp;слушать</translation>
    </message>
    <message>
        <source>3 to 8 words with one space between them. The capital letter and the full stop or question mark stay with their words; the child puts the words in order from shuffled tiles.</source>
        <translation>От 3 до 8 слов, разделённых одним пробелом. Заглавная буква и точка или вопросительный знак остаются при своих словах; ребёнок расставляет слова по порядку из перемешанных карточек.</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>&amp;Сохранить уровень</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>Level %1</source>
        <extracomment>A level button in the level selector; %1 is the level&apos;s number.</extracomment>
        <translation>Уровень %1</translation>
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
        <translation>Перетащите сюда картинку или выберите её в библиотеке</translation>
    </message>
    <message>
        <source>Cell %1, empty, the right picture</source>
        <translation>Ячейка %1, пустая, правильная картинка</translation>
    </message>
    <message>
        <source>Cell %1, empty</source>
        <translation>Ячейка %1, пустая</translation>
    </message>
    <message>
        <source>Cell %1, %2, the right picture</source>
        <extracomment>%2 is the picture&apos;s file name without its extension.</extracomment>
        <translation>Ячейка %1, %2, правильная картинка</translation>
    </message>
    <message>
        <source>Cell %1, %2</source>
        <extracomment>%2 is the picture&apos;s file name without its extension.</extracomment>
        <translation>Ячейка %1, %2</translation>
    </message>
</context>
<context>
    <name>PictureLibrary</name>
    <message>
        <source>Type the word first: the other pictures are chosen to go with it.</source>
        <translation>Сначала введите слово: остальные картинки подбираются к нему.</translation>
    </message>
    <message>
        <source>The picture library has no picture of &quot;%1&quot;; choose a theme for the other pictures.</source>
        <translation>В библиотеке нет картинки для «%1»; выберите тему для остальных картинок.</translation>
    </message>
    <message>
        <source>The picture library has no theme &quot;%1&quot;.</source>
        <translation>В библиотеке картинок нет темы «%1».</translation>
    </message>
    <message>
        <source>The picture library has too few pictures to go with &quot;%1&quot;.</source>
        <translation>В библиотеке слишком мало картинок для «%1».</translation>
    </message>
    <message>
        <source>The picture library has too few words to go with &quot;%1&quot;.</source>
        <translation>В библиотеке слишком мало слов для «%1».</translation>
    </message>
</context>
<context>
    <name>PicturePage</name>
    <message>
        <source>&amp;Word:</source>
        <translation>&amp;Слово:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Слово</translation>
    </message>
    <message>
        <source>the word the game says</source>
        <translation>слово, которое произносит игра</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>Послушать</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>По&amp;слушать</translation>
    </message>
    <message>
        <source>Drop pictures on the cells or drag one cell onto another. Keys: arrows move, Ctrl+arrow carries the picture, Space marks the right picture, Delete empties a cell.</source>
        <translation>Перетащите картинки в ячейки или одну ячейку на другую. Клавиши: стрелки — переход, Ctrl+стрелка — перенос картинки, пробел — отметить правильную, Delete — очистить ячейку.</translation>
    </message>
    <message>
        <source>Open pictures</source>
        <translation>Открыть картинки</translation>
    </message>
    <message>
        <source>&amp;Open pictures…</source>
        <translation>&amp;Открыть картинки…</translation>
    </message>
    <message>
        <source>Mark as right</source>
        <translation>Отметить как правильную</translation>
    </message>
    <message>
        <source>&amp;Mark as right</source>
        <translation>&amp;Отметить как правильную</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>Очистить ячейку</translation>
    </message>
    <message>
        <source>Empty &amp;cell</source>
        <translation>Очистить &amp;ячейку</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>&amp;Сохранить уровень</translation>
    </message>
    <message>
        <source>Picture library</source>
        <translation>Библиотека картинок</translation>
    </message>
    <message>
        <source>Search the picture library</source>
        <translation>Поиск в библиотеке картинок</translation>
    </message>
    <message>
        <source>Search by word, then press Enter</source>
        <translation>Введите слово и нажмите Enter</translation>
    </message>
    <message>
        <source>Pictures found</source>
        <translation>Найденные картинки</translation>
    </message>
    <message>
        <source>Enter puts the picture into the chosen cell</source>
        <translation>Enter помещает картинку в выбранную ячейку</translation>
    </message>
    <message>
        <source>Fill the rest from the library</source>
        <translation>Заполнить остальное из библиотеки</translation>
    </message>
    <message>
        <source>Fill the &amp;rest from the library</source>
        <translation>Заполнить &amp;остальное из библиотеки</translation>
    </message>
    <message>
        <source>%1 was left out: there is no empty cell for it.</source>
        <translation>%1: пропущено, для неё нет пустой ячейки.</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>Библиотека картинок не установлена.</translation>
    </message>
    <message>
        <source>Type a word to search for.</source>
        <translation>Введите слово для поиска.</translation>
    </message>
    <message>
        <source>No picture of &quot;%1&quot; in the library.</source>
        <translation>В библиотеке нет картинки для «%1».</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A library picture&apos;s tip: %1 is its word, %2 its theme.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>1 picture: Enter or a drag puts one into a cell.</source>
        <translation>1 картинка: Enter или перетаскивание помещает её в ячейку.</translation>
    </message>
    <message>
        <source>%1 pictures: Enter or a drag puts one into a cell.</source>
        <translation>Картинок: %1. Enter или перетаскивание помещает картинку в ячейку.</translation>
    </message>
    <message>
        <source>Meaning in %1:</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>Перевод (%1):</translation>
    </message>
    <message>
        <source>Meaning in %1</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>Перевод (%1)</translation>
    </message>
    <message>
        <source>What the word means in %1. The game shows and says it after a right answer; leave it empty for none.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>Перевод слова на язык %1. Игра показывает и произносит его после правильного ответа; оставьте поле пустым, если перевод не нужен.</translation>
    </message>
    <message>
        <source>the word in %1</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>слово на языке %1</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>The picture is too large (%1 x %2 pixels)</source>
        <extracomment>%1 x %2 are the picture&apos;s width and height in pixels.</extracomment>
        <translation>Картинка слишком большая (%1 x %2 пикселей)</translation>
    </message>
    <message>
        <source>The file is not a PNG picture</source>
        <translation>Файл не является картинкой PNG</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Не хватает памяти</translation>
    </message>
    <message>
        <source>Unable to read image data</source>
        <translation>Не удаётся прочитать данные картинки</translation>
    </message>
</context>
<context>
    <name>PlayerLanguage</name>
    <message>
        <source>The language chosen in %1 cannot be read, so the computer&apos;s language is used. Choosing it again on the grown-ups&apos; page saves it anew.</source>
        <translation>Не удалось прочитать язык, выбранный в %1, поэтому используется язык компьютера. Выберите его снова на странице для взрослых, чтобы сохранить заново.</translation>
    </message>
    <message>
        <source>The language the game speaks in, chosen in %1, cannot be read, so the game speaks English only. Choosing it again on the grown-ups&apos; page saves it anew.</source>
        <translation>Не удалось прочитать выбранный в %1 язык, на котором говорит игра, поэтому она говорит только по-английски. Выберите его снова на странице для взрослых, чтобы сохранить заново.</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player %1</source>
        <extracomment>A player without a name; %1 is the player&apos;s number.</extracomment>
        <translation>Игрок %1</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Renumbering the levels&apos; answers</source>
        <translation>Перенумерация ответов уровней</translation>
    </message>
    <message>
        <source>Reading the levels&apos; answers</source>
        <translation>Чтение ответов уровней</translation>
    </message>
    <message>
        <source>Reading the practice schedule</source>
        <translation>Чтение расписания повторения</translation>
    </message>
    <message>
        <source>Removing a deleted level from the practice</source>
        <translation>Удаление стёртого уровня из повторения</translation>
    </message>
    <message>
        <source>Putting back the practice schedule</source>
        <translation>Восстановление расписания повторения</translation>
    </message>
    <message>
        <source>Connecting to the classroom&apos;s server</source>
        <translation>Подключение к серверу класса</translation>
    </message>
    <message>
        <source>stopped</source>
        <extracomment>Why a connection to the classroom&apos;s server failed: the game was stopping.</extracomment>
        <translation>остановлено</translation>
    </message>
    <message>
        <source>Setting up the classroom&apos;s server</source>
        <translation>Настройка сервера класса</translation>
    </message>
    <message>
        <source>the random number source could not be started</source>
        <translation>не удалось запустить источник случайных чисел</translation>
    </message>
    <message>
        <source>a classroom&apos;s server is a PostgreSQL server</source>
        <translation>сервер класса — это сервер PostgreSQL</translation>
    </message>
    <message>
        <source>the role names&apos; prefix may hold only a-z, 0-9 and _</source>
        <translation>префикс имён ролей может содержать только a-z, 0-9 и _</translation>
    </message>
    <message>
        <source>Recording the schema version</source>
        <translation>Запись версии схемы</translation>
    </message>
    <message>
        <source>Reading the answers to migrate</source>
        <translation>Чтение ответов для переноса</translation>
    </message>
    <message>
        <source>Migrating the answers</source>
        <translation>Перенос ответов</translation>
    </message>
    <message>
        <source>Creating the tables</source>
        <translation>Создание таблиц</translation>
    </message>
    <message>
        <source>Giving the answers this seat&apos;s identifier</source>
        <translation>Присвоение ответам идентификатора этого места</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An error of the answers database: %1 is what was being done, %2 what went wrong.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>unknown database error</source>
        <translation>неизвестная ошибка базы данных</translation>
    </message>
    <message>
        <source>Starting a transaction</source>
        <translation>Начало транзакции</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Сохранение</translation>
    </message>
    <message>
        <source>Opening the answers database</source>
        <translation>Открытие базы ответов</translation>
    </message>
    <message>
        <source>Reading the schema version</source>
        <translation>Чтение версии схемы</translation>
    </message>
    <message>
        <source>it was made by a newer version of the game (schema %1)</source>
        <extracomment>%1 is a number.</extracomment>
        <translation>она создана более новой версией игры (схема %1)</translation>
    </message>
    <message>
        <source>Saving an answer</source>
        <translation>Сохранение ответа</translation>
    </message>
    <message>
        <source>Recording this computer&apos;s name</source>
        <translation>Запись имени этого компьютера</translation>
    </message>
    <message>
        <source>Reading this computer&apos;s name</source>
        <translation>Чтение имени этого компьютера</translation>
    </message>
    <message>
        <source>Reading the classroom&apos;s server&apos;s rules</source>
        <translation>Чтение правил сервера класса</translation>
    </message>
    <message>
        <source>The CSV file could not be written (%1)</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Не удалось записать файл CSV (%1)</translation>
    </message>
    <message>
        <source>Reading the figures</source>
        <translation>Чтение показателей</translation>
    </message>
    <message>
        <source>Reading the practice levels</source>
        <translation>Чтение уровней для повторения</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A computer in the figures: %1 is its name, %2 the start of its identifier.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Reading the players</source>
        <translation>Чтение списка игроков</translation>
    </message>
    <message>
        <source>Reading the answers to send</source>
        <translation>Чтение ответов для отправки</translation>
    </message>
    <message>
        <source>Reading the answers</source>
        <translation>Чтение ответов</translation>
    </message>
    <message>
        <source>This computer&apos;s seat identifier could not be kept in %1 (%2). Its answers are recorded under a new identifier each time the game starts.</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Не удалось сохранить идентификатор места этого компьютера в %1 (%2). При каждом запуске игры его ответы записываются под новым идентификатором.</translation>
    </message>
    <message>
        <source>This computer&apos;s seat identifier in %1 cannot be read (%2). A new one is made: the answers recorded before stay in the answers database but no longer show as this computer&apos;s.</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Не удаётся прочитать идентификатор места этого компьютера в %1 (%2). Создан новый: прежние ответы остаются в базе ответов, но больше не показываются как ответы этого компьютера.</translation>
    </message>
    <message>
        <source>This computer&apos;s seat identifier in %1 is damaged. A new one is made: the answers recorded before stay in the answers database but no longer show as this computer&apos;s.</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>Идентификатор места этого компьютера в %1 повреждён. Создан новый: прежние ответы остаются в базе ответов, но больше не показываются как ответы этого компьютера.</translation>
    </message>
    <message>
        <source>Marking answers sent</source>
        <translation>Отметка отправленных ответов</translation>
    </message>
    <message>
        <source>The answers could not be saved (%1). The game goes on, and the answers are kept to be saved as soon as that works again.</source>
        <extracomment>%1 is the error message.</extracomment>
        <translation>Не удалось сохранить ответы (%1). Игра продолжается, а ответы будут сохранены, как только это снова станет возможно.</translation>
    </message>
    <message>
        <source>the file cannot be found</source>
        <translation>файл не найден</translation>
    </message>
    <message>
        <source>The answers database %1 was removed while the game was running. A new one has been started.</source>
        <extracomment>%1 is the database file&apos;s path.</extracomment>
        <translation>База ответов %1 была удалена во время игры. Создана новая.</translation>
    </message>
    <message>
        <source>Reading the classroom&apos;s answers</source>
        <translation>Чтение ответов класса</translation>
    </message>
    <message>
        <source>no classroom server is set up</source>
        <translation>сервер класса не настроен</translation>
    </message>
    <message>
        <source>Logging in to the classroom&apos;s server as the teacher (%1; its password is only in the teacher&apos;s own password file)</source>
        <extracomment>%1 is the teacher&apos;s login name on the server.</extracomment>
        <translation>Вход на сервер класса от имени учителя (%1; его пароль хранится только в личном файле паролей учителя)</translation>
    </message>
    <message>
        <source>The password library could not be started</source>
        <translation>Не удалось запустить библиотеку паролей</translation>
    </message>
    <message>
        <source>Reading the teacher password</source>
        <translation>Чтение пароля учителя</translation>
    </message>
    <message>
        <source>The teacher password could not be stored (out of memory)</source>
        <translation>Не удалось сохранить пароль учителя (не хватает памяти)</translation>
    </message>
    <message>
        <source>Storing the teacher password</source>
        <translation>Сохранение пароля учителя</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Player:</source>
        <extracomment>Label of the list to choose a player from</extracomment>
        <translation>Игрок:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Игрок</translation>
    </message>
    <message>
        <source>Waiting for the classroom&apos;s server…</source>
        <translation>Ожидание сервера класса…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Stops waiting for the classroom&apos;s server</source>
        <translation>Прекращает ожидание сервера класса</translation>
    </message>
    <message>
        <source>Minutes played per day, last 30 days</source>
        <translation>Минут игры в день за последние 30 дней</translation>
    </message>
    <message>
        <source>Words most often missed</source>
        <translation>Слова с наибольшим числом ошибок</translation>
    </message>
    <message>
        <source>Figures as a table</source>
        <translation>Показатели в виде таблицы</translation>
    </message>
    <message>
        <source>Figure</source>
        <extracomment>Column header: what a row gives, e.g. &quot;Levels solved&quot;</extracomment>
        <translation>Показатель</translation>
    </message>
    <message>
        <source>Value</source>
        <extracomment>Column header: the row&apos;s number or time, e.g. &quot;3 minutes&quot;</extracomment>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <extracomment>The button that saves the answers as a CSV file, and the title of the window that asks where</extracomment>
        <translation>Экспорт в CSV</translation>
    </message>
    <message>
        <source>Saves the chosen player&apos;s answers as a CSV file</source>
        <translation>Сохраняет ответы выбранного игрока в файл CSV</translation>
    </message>
    <message>
        <source>Export all players</source>
        <translation>Экспорт всех игроков</translation>
    </message>
    <message>
        <source>Saves every player&apos;s answers as one CSV file</source>
        <translation>Сохраняет ответы всех игроков в один файл CSV</translation>
    </message>
    <message>
        <source>This classroom&apos;s server lets every computer read and change the answers of every computer. The game&apos;s README says how to set it up so that each computer reaches only its own.</source>
        <translation>Этот сервер класса позволяет любому компьютеру читать и изменять ответы всех компьютеров. В файле README игры описано, как настроить его так, чтобы каждый компьютер видел только свои ответы.</translation>
    </message>
    <message>
        <source>Cancelled: the classroom&apos;s server has not answered.</source>
        <translation>Отменено: сервер класса не ответил.</translation>
    </message>
    <message>
        <source>%1 today</source>
        <extracomment>%1 is how long a player played, e.g. &quot;5 minutes&quot;</extracomment>
        <translation>%1 сегодня</translation>
    </message>
    <message>
        <source>%1 yesterday</source>
        <extracomment>%1 is how long a player played, e.g. &quot;5 minutes&quot;</extracomment>
        <translation>%1 вчера</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 is how long a player played, e.g. &quot;5 minutes&quot;; %2 is a day, e.g. &quot;Mon 14 Dec&quot;</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Played today, %1</source>
        <extracomment>%1 is today&apos;s date, e.g. &quot;Mon 14 Dec&quot;</extracomment>
        <translation>Игра сегодня, %1</translation>
    </message>
    <message>
        <source>Played yesterday, %1</source>
        <extracomment>%1 is yesterday&apos;s date, e.g. &quot;Sun 13 Dec&quot;</extracomment>
        <translation>Игра вчера, %1</translation>
    </message>
    <message>
        <source>Played on %1</source>
        <extracomment>%1 is a day, e.g. &quot;Mon 14 Dec&quot;</extracomment>
        <translation>Игра %1</translation>
    </message>
    <message>
        <source>0 minutes</source>
        <translation>0 минут</translation>
    </message>
    <message>
        <source>under 1 minute</source>
        <translation>меньше минуты</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 минута</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <extracomment>%1 is a number of minutes, more than one</extracomment>
        <translation>%1 мин.</translation>
    </message>
    <message>
        <source>1 time</source>
        <extracomment>How often a word was missed</extracomment>
        <translation>1 раз</translation>
    </message>
    <message>
        <source>%1 times</source>
        <extracomment>How often a word was missed; %1 is more than one</extracomment>
        <translation>%1 раз(а)</translation>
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
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>Teacher password</source>
        <extracomment>The title of the window that asks for the teacher password</extracomment>
        <translation>Пароль учителя</translation>
    </message>
    <message>
        <source>%1: no play.</source>
        <extracomment>%1 is the chart&apos;s name</extracomment>
        <translation>%1: игры не было.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 is the chart&apos;s name; %2 lists what it shows</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1: %2; no play on the other days.</source>
        <extracomment>%1 is the chart&apos;s name; %2 lists the days with play</extracomment>
        <translation>%1: %2; в остальные дни игры не было.</translation>
    </message>
    <message>
        <source>today</source>
        <comment>chart</comment>
        <extracomment>Under the chart&apos;s last bar</extracomment>
        <translation>сегодня</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>missed word</comment>
        <extracomment>%1 is a missed word or sentence; %2 how often, e.g. &quot;3 times&quot;</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1: none yet.</source>
        <extracomment>%1 is the chart&apos;s name</extracomment>
        <translation>%1: пока ничего.</translation>
    </message>
    <message>
        <source>No word missed yet.</source>
        <translation>Ошибок в словах пока нет.</translation>
    </message>
    <message>
        <source>The classroom&apos;s answers could not be read: %1</source>
        <extracomment>%1 says what went wrong</extracomment>
        <translation>Не удалось прочитать ответы класса: %1</translation>
    </message>
    <message>
        <source>There is no player to show yet.</source>
        <translation>Пока нет ни одного игрока.</translation>
    </message>
    <message>
        <source>This computer only</source>
        <extracomment>Button: back from every classroom computer&apos;s players to this computer&apos;s</extracomment>
        <translation>Только этот компьютер</translation>
    </message>
    <message>
        <source>Whole class</source>
        <extracomment>Button: shows the players of every computer in the classroom</extracomment>
        <translation>Весь класс</translation>
    </message>
    <message>
        <source>Shows only this computer&apos;s players again</source>
        <translation>Снова показывает только игроков этого компьютера</translation>
    </message>
    <message>
        <source>Shows the players of every computer in the classroom; asks for the teacher password</source>
        <translation>Показывает игроков со всех компьютеров класса; запрашивает пароль учителя</translation>
    </message>
    <message>
        <source>No teacher password is set yet. Choose one:</source>
        <translation>Пароль учителя ещё не задан. Придумайте его:</translation>
    </message>
    <message>
        <source>The teacher password cannot be empty.</source>
        <translation>Пароль учителя не может быть пустым.</translation>
    </message>
    <message>
        <source>Type the same teacher password again:</source>
        <translation>Введите тот же пароль учителя ещё раз:</translation>
    </message>
    <message>
        <source>The two passwords were not the same. No teacher password has been set.</source>
        <translation>Пароли не совпали. Пароль учителя не задан.</translation>
    </message>
    <message>
        <source>The teacher password could not be set: another computer has just set one. Please use that one.</source>
        <translation>Не удалось задать пароль учителя: его только что задали на другом компьютере. Используйте тот пароль.</translation>
    </message>
    <message>
        <source>Teacher password:</source>
        <translation>Пароль учителя:</translation>
    </message>
    <message>
        <source>That is not the teacher password.</source>
        <translation>Это не пароль учителя.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A player of the classroom: %1 is their name, %2 their computer</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The answers could not be read: there is no answers database.</source>
        <translation>Не удалось прочитать ответы: базы ответов нет.</translation>
    </message>
    <message>
        <source>The answers could not be read: %1</source>
        <extracomment>%1 says what went wrong</extracomment>
        <translation>Не удалось прочитать ответы: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Answers right on the first try (%1) out of all first answers (%2)</extracomment>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Levels solved: %1</source>
        <extracomment>%1 is a number</extracomment>
        <translation>Пройдено уровней: %1</translation>
    </message>
    <message>
        <source>Answers right on the first try: %1</source>
        <extracomment>%1 is e.g. &quot;3 of 4&quot;</extracomment>
        <translation>Верно с первой попытки: %1</translation>
    </message>
    <message>
        <source>Levels solved</source>
        <translation>Пройдено уровней</translation>
    </message>
    <message>
        <source>Answers right on the first try</source>
        <translation>Верно с первой попытки</translation>
    </message>
    <message>
        <source>none yet</source>
        <extracomment>No word has been missed so far</extracomment>
        <translation>пока нет</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <extracomment>%1 is a word or sentence the player missed</extracomment>
        <translation>Ошибка: %1</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1: %2.</source>
        <extracomment>%1 is the file&apos;s path; %2 says what went wrong</extracomment>
        <translation>Не удалось записать файл CSV в %1: %2.</translation>
    </message>
    <message>
        <source>Every player&apos;s answers were saved to %1.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Ответы всех игроков сохранены в %1.</translation>
    </message>
    <message>
        <source>The answers were saved to %1.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Ответы сохранены в %1.</translation>
    </message>
    <message>
        <source>By kind of exercise</source>
        <extracomment>Heading of the table that gives the figures for each kind of level: pictures, sentences, spelling and so on</extracomment>
        <translation>По видам упражнений</translation>
    </message>
    <message>
        <source>Figures by kind of exercise</source>
        <translation>Показатели по видам упражнений</translation>
    </message>
    <message>
        <source>Kind</source>
        <extracomment>Column header: the kind of level a row gives, e.g. &quot;Spelling&quot;</extracomment>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Solved</source>
        <extracomment>Column header: levels of the row&apos;s kind answered right at least once; keep it short</extracomment>
        <translation>Пройдено</translation>
    </message>
    <message>
        <source>First try</source>
        <extracomment>Column header: answers right on the first try, e.g. &quot;3 of 4&quot;; keep it short</extracomment>
        <translation>С первого раза</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>Column header: how many answers were given in levels of the row&apos;s kind; keep it short</extracomment>
        <translation>Ответы</translation>
    </message>
    <message>
        <source>The figures by kind of exercise show once the classroom&apos;s server has been set up again with this version of the game.</source>
        <translation>Показатели по видам упражнений появятся, когда сервер класса будет заново настроен с этой версией игры.</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>A kind of level: finding the picture of a word</extracomment>
        <translation>Картинки</translation>
    </message>
    <message>
        <source>Sentences</source>
        <extracomment>A kind of level: putting the missing word into a sentence</extracomment>
        <translation>Предложения</translation>
    </message>
    <message>
        <source>Spelling</source>
        <extracomment>A kind of level: spelling a word from letter tiles</extracomment>
        <translation>Правописание</translation>
    </message>
    <message>
        <source>Word order</source>
        <extracomment>A kind of level: putting the words of a sentence in order</extracomment>
        <translation>Порядок слов</translation>
    </message>
    <message>
        <source>Reading</source>
        <extracomment>A kind of level: choosing, of four written words, the one a picture shows</extracomment>
        <translation>Выбор слова</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>it cannot be decoded (%1)</source>
        <extracomment>Why a level&apos;s recording is not played; %1 is the decoder&apos;s reason.</extracomment>
        <translation>её не удаётся декодировать (%1)</translation>
    </message>
    <message>
        <source>it has %1 channels at %2 Hz, which cannot be played</source>
        <extracomment>Why a level&apos;s recording is not played; %1 channels, %2 samples a second.</extracomment>
        <translation>в ней каналов: %1 при %2 Гц, такое воспроизвести нельзя</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <extracomment>Why a level&apos;s recording is not played.</extracomment>
        <translation>в ней нет звука</translation>
    </message>
    <message>
        <source>it lasts longer than %1 seconds</source>
        <extracomment>Why a level&apos;s recording is not played; %1 is a number of seconds.</extracomment>
        <translation>она длиннее %1 с</translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Add recording</source>
        <translation>Добавить запись</translation>
    </message>
    <message>
        <source>A&amp;dd recording…</source>
        <translation>&amp;Добавить запись…</translation>
    </message>
    <message>
        <source>Play recording</source>
        <translation>Воспроизвести запись</translation>
    </message>
    <message>
        <source>Pla&amp;y recording</source>
        <translation>&amp;Воспроизвести запись</translation>
    </message>
    <message>
        <source>Remove recording</source>
        <translation>Убрать запись</translation>
    </message>
    <message>
        <source>Remo&amp;ve recording</source>
        <translation>&amp;Убрать запись</translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <extracomment>%1 is the recording&apos;s file name.</extracomment>
        <translation>Запись: %1</translation>
    </message>
    <message>
        <source>No recording: the game&apos;s voice says it</source>
        <translation>Нет записи: слово произносит голос игры</translation>
    </message>
</context>
<context>
    <name>Seed</name>
    <message>
        <source>The starter levels could not be added: %1.</source>
        <extracomment>%1 says why, as a clause without a full stop.</extracomment>
        <translation>Не удалось добавить начальные уровни: %1.</translation>
    </message>
</context>
<context>
    <name>Sentence</name>
    <message>
        <source>Put the missing word in brackets, as in &quot;The cat is [on] the mat.&quot;</source>
        <extracomment>The example may be a sentence of the reader&apos;s language, with the same brackets.</extracomment>
        <translation>Заключите пропущенное слово в скобки, например: «The cat is [on] the mat.»</translation>
    </message>
    <message>
        <source>A &quot;]&quot; comes before its &quot;[&quot;; put the missing word between &quot;[&quot; and &quot;]&quot;.</source>
        <translation>«]» стоит раньше своей «[»; поставьте пропущенное слово между «[» и «]».</translation>
    </message>
    <message>
        <source>The &quot;[&quot; is never closed; end the missing word with &quot;]&quot;.</source>
        <translation>«[» не закрыта; закончите пропущенное слово знаком «]».</translation>
    </message>
    <message>
        <source>Only one word can be missing: put only one pair of brackets in the sentence.</source>
        <translation>Пропущено может быть только одно слово: поставьте в предложении только одну пару скобок.</translation>
    </message>
    <message>
        <source>The brackets are empty; write the missing word between them.</source>
        <translation>Скобки пустые; напишите между ними пропущенное слово.</translation>
    </message>
</context>
<context>
    <name>SentencePage</name>
    <message>
        <source>Se&amp;ntence, with the missing word in brackets:</source>
        <translation>Пр&amp;едложение с пропущенным словом в скобках:</translation>
    </message>
    <message>
        <source>Sentence, with the missing word in brackets</source>
        <translation>Предложение с пропущенным словом в скобках</translation>
    </message>
    <message>
        <source>The cat is [on] the mat.</source>
        <extracomment>An example sentence of the reader&apos;s language, with its missing word in square brackets.</extracomment>
        <translation>The cat is [on] the mat.</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>Послушать</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>По&amp;слушать</translation>
    </message>
    <message>
        <source>The seven other words</source>
        <translation>Семь других слов</translation>
    </message>
    <message>
        <source>Other word 1</source>
        <translation>Другое слово 1</translation>
    </message>
    <message>
        <source>&amp;1</source>
        <translation>&amp;1</translation>
    </message>
    <message>
        <source>Other word 2</source>
        <translation>Другое слово 2</translation>
    </message>
    <message>
        <source>&amp;2</source>
        <translation>&amp;2</translation>
    </message>
    <message>
        <source>Other word 3</source>
        <translation>Другое слово 3</translation>
    </message>
    <message>
        <source>&amp;3</source>
        <translation>&amp;3</translation>
    </message>
    <message>
        <source>Other word 4</source>
        <translation>Другое слово 4</translation>
    </message>
    <message>
        <source>&amp;4</source>
        <translation>&amp;4</translation>
    </message>
    <message>
        <source>Other word 5</source>
        <translation>Другое слово 5</translation>
    </message>
    <message>
        <source>&amp;5</source>
        <translation>&amp;5</translation>
    </message>
    <message>
        <source>Other word 6</source>
        <translation>Другое слово 6</translation>
    </message>
    <message>
        <source>&amp;6</source>
        <translation>&amp;6</translation>
    </message>
    <message>
        <source>Other word 7</source>
        <translation>Другое слово 7</translation>
    </message>
    <message>
        <source>&amp;7</source>
        <translation>&amp;7</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>&amp;Сохранить уровень</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Level %1 cannot be played: %2</source>
        <extracomment>%1 is the level&apos;s number, %2 why it cannot be played.</extracomment>
        <translation>В уровень %1 нельзя играть: %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Game Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Wallaper</source>
        <extracomment>Heading over the wallpapers to choose from</extracomment>
        <translation>Обои</translation>
    </message>
    <message>
        <source>Wallpaper %1</source>
        <extracomment>A wallpaper&apos;s name for a screen reader; %1 is its number (1-4)</extracomment>
        <translation>Обои %1</translation>
    </message>
    <message>
        <source>Wallpaper %1, locked</source>
        <extracomment>A wallpaper&apos;s name for a screen reader; %1 is its number, not bought yet</extracomment>
        <translation>Обои %1, ещё не куплены</translation>
    </message>
    <message>
        <source>Locked</source>
        <extracomment>Written under the padlock over a wallpaper not bought yet</extracomment>
        <translation>Не куплены</translation>
    </message>
</context>
<context>
    <name>SettingsGrownUps</name>
    <message>
        <source>Voice</source>
        <extracomment>Heading of the voice controls, and the name of the list of voices</extracomment>
        <translation>Голос</translation>
    </message>
    <message>
        <source>The English voice that reads words and sentences</source>
        <translation>Английский голос, который читает слова и предложения</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>How fast the voice speaks</extracomment>
        <translation>Темп</translation>
    </message>
    <message>
        <source>Words a minute, from slow (80) to normal (175)</source>
        <translation>Слов в минуту: от 80 (медленно) до 175 (обычно)</translation>
    </message>
    <message>
        <source>Slow</source>
        <extracomment>The slow end of the speed slider</extracomment>
        <translation>Медл.</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>The normal-speed end of the speed slider</extracomment>
        <translation>Обычно</translation>
    </message>
    <message>
        <source>Try it</source>
        <extracomment>Button: speaks a sample sentence in the chosen voice</extracomment>
        <translation>Послушать</translation>
    </message>
    <message>
        <source>Says a sample sentence in the chosen voice and speed</source>
        <translation>Произносит пример предложения выбранным голосом и с выбранной скоростью</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Invalid class string</source>
        <extracomment>The speech system&apos;s words for a voice name it does not know.</extracomment>
        <translation>Недопустимая строка класса</translation>
    </message>
    <message>
        <source>No speech engine is available</source>
        <translation>Нет доступного синтезатора речи</translation>
    </message>
    <message>
        <source>Sound could not be played (%1). The game goes on without sound. Check the computer&apos;s sound output, then start the game again.</source>
        <extracomment>%1 is the sound system&apos;s reason.</extracomment>
        <translation>Не удалось воспроизвести звук (%1). Игра продолжается без звука. Проверьте звуковой выход компьютера и запустите игру снова.</translation>
    </message>
    <message>
        <source>Sound could not be played (%1). The game goes on without sound. Check the computer&apos;s sound output.</source>
        <extracomment>%1 is the sound system&apos;s reason.</extracomment>
        <translation>Не удалось воспроизвести звук (%1). Игра продолжается без звука. Проверьте звуковой выход компьютера.</translation>
    </message>
</context>
<context>
    <name>SpellingPage</name>
    <message>
        <source>&amp;Word:</source>
        <translation>&amp;Слово:</translation>
    </message>
    <message>
        <source>Word to spell</source>
        <translation>Слово, которое нужно собрать</translation>
    </message>
    <message>
        <source>3 to 10 letters a-z</source>
        <translation>от 3 до 10 букв a-z</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>Послушать</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>По&amp;слушать</translation>
    </message>
    <message>
        <source>E&amp;xtra letters:</source>
        <translation>&amp;Лишние буквы:</translation>
    </message>
    <message>
        <source>Extra letters</source>
        <translation>Лишние буквы</translation>
    </message>
    <message>
        <source>up to 3, none from the word</source>
        <translation>до 3, не из этого слова</translation>
    </message>
    <message>
        <source>The child builds the word from its letters, shuffled as tiles with the extra letters among them, under the word&apos;s picture.</source>
        <translation>Ребёнок собирает слово из его букв — перемешанных карточек вместе с лишними буквами — под картинкой к слову.</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>&amp;Сохранить уровень</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>The file is larger than %1 KB; a table of levels is far smaller.</source>
        <translation>Файл больше %1 КБ; таблица уровней гораздо меньше.</translation>
    </message>
    <message>
        <source>A quote opened on line %1 is never closed, so the rest of the file would be one cell; close it with another &quot; or remove it.</source>
        <translation>Кавычка, открытая в строке %1, не закрыта, и весь остаток файла стал бы одной ячейкой; закройте её другой &quot; или удалите.</translation>
    </message>
    <message>
        <source>On line %1, text follows a closing quote in the same cell; a quote inside a quoted cell is written twice (&quot;&quot;).</source>
        <translation>В строке %1 после закрывающей кавычки в той же ячейке идёт текст; кавычка внутри ячейки в кавычках пишется дважды (&quot;&quot;).</translation>
    </message>
    <message>
        <source>A cell on line %1 is longer than %2 KB; no level needs that much text. Is the file a table of levels?</source>
        <translation>Ячейка в строке %1 длиннее %2 КБ; ни одному уровню не нужно столько текста. Это точно таблица уровней?</translation>
    </message>
    <message>
        <source>line %1 has more than %2 columns; a table of levels needs a few.</source>
        <translation>В строке %1 больше %2 столбцов; таблице уровней нужно всего несколько.</translation>
    </message>
    <message>
        <source>The file has more than %1 rows; import it in parts.</source>
        <translation>В файле больше %1 строк; импортируйте его по частям.</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text (line %1); save it from the spreadsheet as &quot;CSV UTF-8&quot; or &quot;Unicode text&quot;.</source>
        <extracomment>&quot;CSV UTF-8&quot; and &quot;Unicode text&quot; are the spreadsheet&apos;s names for its formats.</extracomment>
        <translation>Файл — не текст UTF-8 (строка %1); сохраните его из электронной таблицы как «CSV UTF-8» или «Unicode text».</translation>
    </message>
    <message>
        <source>The file has no header row; its first line must name the columns.</source>
        <translation>В файле нет строки заголовков; первая строка должна называть столбцы.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a table.</source>
        <translation>«%1» — папка, а не таблица.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <extracomment>%2 is what the system says.</extracomment>
        <translation>Не удаётся прочитать «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>VoiceSettings</name>
    <message>
        <source>The voice settings in %1 cannot be read, so the usual voice and speed are used. Choosing them again in Settings saves them anew.</source>
        <extracomment>%1 is the settings file&apos;s path. &quot;Settings&quot; names the Settings window.</extracomment>
        <translation>Не удаётся прочитать настройки голоса в %1, поэтому используются обычные голос и скорость. Выберите их снова в «Настройках», чтобы сохранить заново.</translation>
    </message>
</context>
<context>
    <name>WordPicture</name>
    <message>
        <source>The word&apos;s picture</source>
        <translation>Картинка к слову</translation>
    </message>
    <message>
        <source>The level&apos;s picture</source>
        <translation>Картинка уровня</translation>
    </message>
    <message>
        <source>Open a picture</source>
        <translation>Открыть картинку</translation>
    </message>
    <message>
        <source>&amp;Open picture…</source>
        <translation>&amp;Открыть картинку…</translation>
    </message>
    <message>
        <source>Remove the picture</source>
        <translation>Убрать картинку</translation>
    </message>
    <message>
        <source>Remove &amp;picture</source>
        <translation>Убрать &amp;картинку</translation>
    </message>
    <message>
        <source>Or drop a picture here, or choose one from the library below.</source>
        <translation>Или перетащите картинку сюда, или выберите её в библиотеке ниже.</translation>
    </message>
    <message>
        <source>Search the picture library</source>
        <translation>Поиск в библиотеке картинок</translation>
    </message>
    <message>
        <source>Search by word, then press Enter</source>
        <translation>Введите слово и нажмите Enter</translation>
    </message>
    <message>
        <source>Pictures found</source>
        <translation>Найденные картинки</translation>
    </message>
    <message>
        <source>Enter makes the picture the level&apos;s picture</source>
        <translation>Enter делает картинку картинкой уровня</translation>
    </message>
    <message>
        <source>No picture yet</source>
        <translation>Картинки пока нет</translation>
    </message>
    <message>
        <source>This picture cannot be shown</source>
        <translation>Эту картинку нельзя показать</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>Библиотека картинок не установлена.</translation>
    </message>
    <message>
        <source>Type a word to search for.</source>
        <translation>Введите слово для поиска.</translation>
    </message>
    <message>
        <source>No picture of &quot;%1&quot; in the library.</source>
        <translation>В библиотеке нет картинки для «%1».</translation>
    </message>
    <message>
        <source>1 picture: Enter or a drag makes it the level&apos;s picture.</source>
        <translation>1 картинка: Enter или перетаскивание делает её картинкой уровня.</translation>
    </message>
    <message>
        <source>%1 pictures: Enter or a drag makes one the level&apos;s picture.</source>
        <translation>Картинок: %1. Enter или перетаскивание делает одну из них картинкой уровня.</translation>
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
        <translation>Сначала откройте папку игры.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Не удаётся создать папку %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be opened.</source>
        <translation>Не удаётся открыть папку %1.</translation>
    </message>
</context>
</TS>
