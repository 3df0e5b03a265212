<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Про гру</translation>
    </message>
    <message>
        <source>Quillory</source>
        <extracomment>The game&apos;s name</extracomment>
        <translation>Quillory</translation>
    </message>
    <message>
        <source>version 1.1</source>
        <translation>версія 1.1</translation>
    </message>
    <message>
        <source>Made by </source>
        <extracomment>Followed by the maker&apos;s name</extracomment>
        <translation>Автор: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later.
Pictures: Noto Emoji art (Apache-2.0) from the Noto Color Emoji font (OFL-1.1).
Speech: eSpeak NG.</source>
        <extracomment>The licence and where the pictures and the voice come from; keep the names of the licences, the font and the speech engine as they are</extracomment>
        <translation>Вільна програма за ліцензією GNU GPL версії 3 або новішої.
Картинки: Noto Emoji (Apache-2.0) зі шрифту Noto Color Emoji (OFL-1.1).
Голос: eSpeak NG.</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web page</source>
        <extracomment>What clicking the maker&apos;s name does</extracomment>
        <translation>Відкриває сайт автора</translation>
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
        <translation>Відкрити картинки</translation>
    </message>
    <message>
        <source>Recordings (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the list of file name patterns.</extracomment>
        <translation>Записи (%1)</translation>
    </message>
    <message>
        <source>Add recording</source>
        <translation>Додати запис</translation>
    </message>
    <message>
        <source>Spreadsheet exports (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the list of file name patterns.</extracomment>
        <translation>Експорт з електронних таблиць (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the pattern that every file matches.</extracomment>
        <translation>Усі файли (%1)</translation>
    </message>
    <message>
        <source>Import levels</source>
        <translation>Імпорт рівнів</translation>
    </message>
</context>
<context>
    <name>CellGrid</name>
    <message>
        <source>Pictures of the level</source>
        <translation>Картинки рівня</translation>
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
        <translation>слово під картинкою</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>Послухати</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>Пос&amp;лухати</translation>
    </message>
    <message>
        <source>The child reads the four words under the picture and chooses the one that names it; the game says the word after the answer.</source>
        <translation>Дитина читає чотири слова під картинкою й вибирає те, що її називає; після відповіді гра промовляє це слово.</translation>
    </message>
    <message>
        <source>The four words; mark the right one</source>
        <translation>Чотири слова; позначте правильне</translation>
    </message>
    <message>
        <source>Word 1 is the right one</source>
        <translation>Слово 1 — правильне</translation>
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
        <translation>Слово 2 — правильне</translation>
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
        <translation>Слово 3 — правильне</translation>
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
        <translation>Слово 4 — правильне</translation>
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
        <translation>&amp;Зберегти рівень</translation>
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
        <translation>Гра з англійськими словами</translation>
    </message>
    <message>
        <source>Practise English words and sentences with pictures and speech</source>
        <translation>Вчимо англійські слова й речення з картинками та озвученням</translation>
    </message>
    <message>
        <source>English;words;vocabulary;sentences;learning;children;</source>
        <extracomment>Words a menu search finds the game by, each followed by &quot;;&quot;; translate them and keep the &quot;;&quot;</extracomment>
        <translation>англійська;слова;словниковий запас;речення;навчання;діти;English;</translation>
    </message>
    <message>
        <source>Quillory Level Editor</source>
        <translation>Редактор рівнів Quillory</translation>
    </message>
    <message>
        <source>Level Editor</source>
        <translation>Редактор рівнів</translation>
    </message>
    <message>
        <source>Make and change Quillory&apos;s picture and sentence levels for a child</source>
        <translation>Створення та зміна рівнів Quillory з картинками й реченнями для дитини</translation>
    </message>
    <message>
        <source>English;words;levels;teacher;parents;import;spreadsheet;</source>
        <extracomment>Words a menu search finds the editor by, each followed by &quot;;&quot;; translate them and keep the &quot;;&quot;</extracomment>
        <translation>англійська;слова;рівні;вчитель;батьки;імпорт;таблиця;English;</translation>
    </message>
</context>
<context>
    <name>EditorMain</name>
    <message>
        <source>Quillory Level Editor</source>
        <translation>Редактор рівнів Quillory</translation>
    </message>
    <message>
        <source>Makes and changes the levels of a Quillory game data folder.</source>
        <translation>Створює та змінює рівні в теці даних гри Quillory.</translation>
    </message>
    <message>
        <source>The game data folder (default: the one the game&apos;s launcher uses).</source>
        <translation>Тека даних гри (типово та, яку використовує ярлик гри).</translation>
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
        <translation>&amp;Редагування</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Рівень</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Рівні</translation>
    </message>
    <message>
        <source>Filter by word</source>
        <translation>Фільтр за словом</translation>
    </message>
    <message>
        <source>Filter by word (Ctrl+F)</source>
        <translation>Фільтр за словом (Ctrl+F)</translation>
    </message>
    <message>
        <source>Filter by problem</source>
        <translation>Фільтр за проблемами</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Усі рівні</translation>
    </message>
    <message>
        <source>With problems</source>
        <translation>З проблемами</translation>
    </message>
    <message>
        <source>Without problems</source>
        <translation>Без проблем</translation>
    </message>
    <message>
        <source>Close the note</source>
        <translation>Закрити примітку</translation>
    </message>
    <message>
        <source>How the game shows it</source>
        <translation>Як це покаже гра</translation>
    </message>
    <message>
        <source>&amp;Open game folder…</source>
        <translation>&amp;Відкрити теку гри…</translation>
    </message>
    <message>
        <source>&amp;Import levels…</source>
        <translation>&amp;Імпортувати рівні…</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>&amp;Зберегти рівень</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Ви&amp;йти</translation>
    </message>
    <message>
        <source>New &amp;picture level</source>
        <translation>Новий рівень із &amp;картинками</translation>
    </message>
    <message>
        <source>New &amp;sentence level</source>
        <translation>Новий рівень із &amp;реченням</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>&amp;Дублювати</translation>
    </message>
    <message>
        <source>De&amp;lete…</source>
        <translation>&amp;Видалити…</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Пересунути в&amp;гору</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Пересунути в&amp;низ</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>%1 is the step that Undo takes back, such as &quot;Save level 4&quot;.</extracomment>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>%1 is the step that Redo does again, such as &quot;Save level 4&quot;.</extracomment>
        <translation>&amp;Повторити</translation>
    </message>
    <message>
        <source>Open a game folder</source>
        <translation>Відкрити теку гри</translation>
    </message>
    <message>
        <source>Quillory Level Editor - %1</source>
        <extracomment>%1 is the game folder that is open.</extracomment>
        <translation>Редактор рівнів Quillory — %1</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Картинки</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Речення</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>In GameData/Levels, %1.</source>
        <translation>У GameData/Levels, %1.</translation>
    </message>
    <message>
        <source>This folder had no levels yet, so it now has the starter levels.</source>
        <translation>У цій теці ще не було рівнів, тому до неї додано початкові рівні.</translation>
    </message>
    <message>
        <source>Level %1 has changes that are not saved.</source>
        <translation>У рівні %1 є незбережені зміни.</translation>
    </message>
    <message>
        <source>The new level is not saved.</source>
        <translation>Новий рівень не збережено.</translation>
    </message>
    <message>
        <source>Leave them, and lose them?</source>
        <translation>Піти й утратити їх?</translation>
    </message>
    <message>
        <source>Leave without saving</source>
        <translation>Піти без збереження</translation>
    </message>
    <message>
        <source>Level %1 cannot be edited here: %2</source>
        <extracomment>%2 says why, in whole sentences.</extracomment>
        <translation>Рівень %1 не можна редагувати тут: %2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Рівень %1</translation>
    </message>
    <message>
        <source>&amp;Save as level %1</source>
        <translation>&amp;Зберегти як рівень %1</translation>
    </message>
    <message>
        <source>&amp;Save level %1</source>
        <translation>&amp;Зберегти рівень %1</translation>
    </message>
    <message>
        <source>Level %1 is saved. A game that is running shows it after a press on its reload icon.</source>
        <translation>Рівень %1 збережено. Запущена гра покаже його після натискання на значок оновлення.</translation>
    </message>
    <message>
        <source>The game would refuse this level, so it was not saved:
%1</source>
        <extracomment>%1 lists the problems, one a line.</extracomment>
        <translation>Гра не прийняла б цей рівень, тому його не збережено:
%1</translation>
    </message>
    <message>
        <source>The level was not saved: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Рівень не збережено: %1</translation>
    </message>
    <message>
        <source>Level %1 is a copy of level %2.</source>
        <translation>Рівень %1 — копія рівня %2.</translation>
    </message>
    <message>
        <source>The levels after it move down one place. Undo brings it back.</source>
        <translation>Наступні рівні зсунуться на одне місце. Скасування поверне його.</translation>
    </message>
    <message>
        <source>Delete level %1</source>
        <extracomment>The button that deletes the level.</extracomment>
        <translation>Видалити рівень %1</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>Бібліотеку картинок не встановлено.</translation>
    </message>
    <message>
        <source>%1 was not added as the recording: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why, as a clause.</extracomment>
        <translation>Файл %1 не додано як запис: %2.</translation>
    </message>
    <message>
        <source>The recording cannot be played: %1.</source>
        <extracomment>%1 says why, as a clause.</extracomment>
        <translation>Запис не можна відтворити: %1.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A toolbar button&apos;s tip: %1 is what the button does, %2 its key.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Скасувати: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Повторити: %1</translation>
    </message>
    <message>
        <source>New picture level, to be level %1</source>
        <translation>Новий рівень із картинками, стане рівнем %1</translation>
    </message>
    <message>
        <source>New sentence level, to be level %1</source>
        <translation>Новий рівень із реченням, стане рівнем %1</translation>
    </message>
    <message>
        <source>Level %1, a picture level</source>
        <translation>Рівень %1, з картинками</translation>
    </message>
    <message>
        <source>Level %1, a sentence level</source>
        <translation>Рівень %1, з реченням</translation>
    </message>
    <message>
        <source>Delete level %1?</source>
        <extracomment>%2 is the level&apos;s word or sentence.</extracomment>
        <translation>Видалити рівень %1?</translation>
    </message>
    <message>
        <source>Delete level %1 (%2)?</source>
        <translation>Видалити рівень %1 (%2)?</translation>
    </message>
    <message>
        <source>Level %1 is deleted.</source>
        <extracomment>%2 is the level&apos;s word or sentence.</extracomment>
        <translation>Рівень %1 видалено.</translation>
    </message>
    <message>
        <source>Level %1 (%2) is deleted.</source>
        <translation>Рівень %1 (%2) видалено.</translation>
    </message>
    <message>
        <source>1 level imported from level %1 on. A game that is running shows them after a press on its reload icon.</source>
        <translation>Імпортовано 1 рівень, починаючи з рівня %1. Запущена гра покаже їх після натискання на значок оновлення.</translation>
    </message>
    <message>
        <source>%1 levels imported from level %2 on. A game that is running shows them after a press on its reload icon.</source>
        <translation>Імпортовано рівнів: %1, починаючи з рівня %2. Запущена гра покаже їх після натискання на значок оновлення.</translation>
    </message>
    <message>
        <source>New spelli&amp;ng level</source>
        <translation>Новий рівень на прав&amp;опис</translation>
    </message>
    <message>
        <source>New word &amp;order level</source>
        <translation>Новий рівень на порядок с&amp;лів</translation>
    </message>
    <message>
        <source>New &amp;reading level</source>
        <translation>Новий рівень із в&amp;ибором слова</translation>
    </message>
    <message>
        <source>Other kinds</source>
        <extracomment>The toolbar button whose menu makes a spelling, word order or reading level.</extracomment>
        <translation>Інші види</translation>
    </message>
    <message>
        <source>New level of another kind</source>
        <translation>Новий рівень іншого виду</translation>
    </message>
    <message>
        <source>Spelling</source>
        <extracomment>A level&apos;s type in the list: the child builds a word from its letters.</extracomment>
        <translation>Правопис</translation>
    </message>
    <message>
        <source>Word order</source>
        <extracomment>A level&apos;s type in the list: the child puts a sentence&apos;s words in order.</extracomment>
        <translation>Порядок слів</translation>
    </message>
    <message>
        <source>Reading</source>
        <extracomment>A level&apos;s type in the list: the child reads four words and chooses the one the picture shows.</extracomment>
        <translation>Вибір слова</translation>
    </message>
    <message>
        <source>New spelling level, to be level %1</source>
        <translation>Новий рівень на правопис, стане рівнем %1</translation>
    </message>
    <message>
        <source>New word order level, to be level %1</source>
        <translation>Новий рівень на порядок слів, стане рівнем %1</translation>
    </message>
    <message>
        <source>New reading level, to be level %1</source>
        <translation>Новий рівень із вибором слова, стане рівнем %1</translation>
    </message>
    <message>
        <source>Level %1, a spelling level</source>
        <translation>Рівень %1, на правопис</translation>
    </message>
    <message>
        <source>Level %1, a word order level</source>
        <translation>Рівень %1, на порядок слів</translation>
    </message>
    <message>
        <source>Level %1, a reading level</source>
        <translation>Рівень %1, з вибором слова</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the text as written.</extracomment>
        <translation>«%1» — неприпустиме ціле число</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не знайдено</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Неприпустима назва файлу</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Забагато відкритих файлів</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Доступ до файлу заборонено</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Читання за кінцем файлу</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Диск заповнено</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Неприпустиме числове значення</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s error number.</extracomment>
        <translation>Помилка введення-виведення %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the picture&apos;s path, %2 the system&apos;s reason (a sentence).</extracomment>
        <translation>Не вдається відкрити файл «%1». %2</translation>
    </message>
    <message>
        <source>%1, ProgID: &quot;%2&quot;</source>
        <extracomment>%1 is the speech engine&apos;s reason, %2 the voice&apos;s programmatic identifier.</extracomment>
        <translation>%1, ProgID: «%2»</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Бракує пам&apos;яті</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Невідома помилка</translation>
    </message>
</context>
<context>
    <name>GameController</name>
    <message>
        <source>Level %1</source>
        <translation>Рівень %1</translation>
    </message>
    <message>
        <source>Great Job!</source>
        <translation>Молодець!</translation>
    </message>
    <message>
        <source>There is no next level. Returning home...</source>
        <translation>Більше рівнів немає. Ідемо додому…</translation>
    </message>
    <message>
        <source>Sorry, but thats not right.</source>
        <translation>Ой, це неправильно.</translation>
    </message>
    <message>
        <source>Sorry, you dont have enugh tokens.</source>
        <translation>Ой, не вистачає монеток.</translation>
    </message>
    <message>
        <source>Hello!</source>
        <translation>Привіт!</translation>
    </message>
    <message>
        <source>The voice for %1 is not installed, so the game speaks English only. Installing eSpeak NG&apos;s voices (the espeak-ng-data package) brings it.</source>
        <translation>Голос для мови %1 не встановлено, тому гра говорить лише англійською. Він з&apos;явиться, якщо встановити голоси eSpeak NG (пакет espeak-ng-data).</translation>
    </message>
</context>
<context>
    <name>GameFolder</name>
    <message>
        <source>The folder %1 cannot be read: %2.</source>
        <translation>Не вдається прочитати теку %1: %2.</translation>
    </message>
    <message>
        <source>Cannot move a folder to %1: %2.</source>
        <translation>Не вдається перемістити теку до %1: %2.</translation>
    </message>
    <message>
        <source>Cannot put the new folder in place of %1: %2.</source>
        <translation>Не вдається поставити нову теку на місце %1: %2.</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2.</source>
        <translation>Не вдається скопіювати %1 до %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Не вдається прочитати %1: %2.</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2.</source>
        <translation>Не вдається створити теку %1: %2.</translation>
    </message>
    <message>
        <source>Cannot copy the link %1: %2.</source>
        <translation>Не вдається скопіювати посилання %1: %2.</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was a file, not a level folder</source>
        <translation>GameData/Levels/%1 був файлом, а не текою рівня</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was the link %1 -&gt; %2, which leads back to itself</source>
        <translation>GameData/Levels/%1 був посиланням %1 -&gt; %2, яке веде саме на себе</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was the link %1 -&gt; %2, which leads nowhere (%3)</source>
        <extracomment>%3 is what the system says about the link&apos;s target.</extracomment>
        <translation>GameData/Levels/%1 був посиланням %1 -&gt; %2, яке нікуди не веде (%3)</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was the link %1 -&gt; %2, which leads to no folder</source>
        <translation>GameData/Levels/%1 був посиланням %1 -&gt; %2, яке веде не на теку</translation>
    </message>
    <message>
        <source>%1; level %2 takes its place, and Undo brings it back.</source>
        <extracomment>%1 says what the name was (&quot;GameData/Levels/3 was a file, not a level folder&quot;).</extracomment>
        <translation>%1; його місце займає рівень %2, а скасування все поверне.</translation>
    </message>
    <message>
        <source>The answers cannot follow their levels: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Не вдається перенести відповіді слідом за рівнями: %1</translation>
    </message>
    <message>
        <source>The recording %1 is not a WAV, FLAC, Ogg or MP3 file.</source>
        <translation>Запис %1 — не файл WAV, FLAC, Ogg чи MP3.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written: %2.</source>
        <translation>Не вдається записати в теку %1: %2.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written: its hidden work folder keeps disappearing.</source>
        <translation>Не вдається записати в теку %1: її прихована робоча тека весь час зникає.</translation>
    </message>
    <message>
        <source>Cannot make a folder in %1: %2.</source>
        <translation>Не вдається створити теку в %1: %2.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: %2.</source>
        <translation>Не вдається створити теку %1: %2.</translation>
    </message>
    <message>
        <source>There is no level %1.</source>
        <translation>Рівня %1 немає.</translation>
    </message>
    <message>
        <source>Level %1 would leave a gap after level %2 that players cannot cross; the next level is %3.</source>
        <translation>Рівень %1 залишив би після рівня %2 прогалину, яку гравці не пройдуть; наступний рівень — %3.</translation>
    </message>
    <message>
        <source>Level %1 exists already; say that it may be replaced, or choose another number.</source>
        <translation>Рівень %1 уже існує; дозвольте його замінити або виберіть інший номер.</translation>
    </message>
    <message>
        <source>Level %1 cannot be saved: %2</source>
        <extracomment>%2 says why, in whole sentences.</extracomment>
        <translation>Не вдається зберегти рівень %1: %2</translation>
    </message>
    <message>
        <source>Save level %1</source>
        <extracomment>An undo step: Edit &gt; Undo Save level 4.</extracomment>
        <translation>Збереження рівня %1</translation>
    </message>
    <message>
        <source>New level %1</source>
        <extracomment>An undo step: Edit &gt; Undo New level 4.</extracomment>
        <translation>Новий рівень %1</translation>
    </message>
    <message>
        <source>New levels can go from level 1 to level %1, not at %2.</source>
        <translation>Нові рівні можна ставити з рівня 1 до рівня %1, але не на %2.</translation>
    </message>
    <message>
        <source>There are no levels to add.</source>
        <translation>Немає рівнів для додавання.</translation>
    </message>
    <message>
        <source>So many levels would pass the largest level number.</source>
        <translation>Стільки рівнів перевищило б найбільший номер рівня.</translation>
    </message>
    <message>
        <source>The level cannot be saved: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Не вдається зберегти рівень: %1</translation>
    </message>
    <message>
        <source>New level %1 cannot be saved: %2</source>
        <extracomment>%1 is the level&apos;s place among those being added; %2 says why.</extracomment>
        <translation>Не вдається зберегти новий рівень %1: %2</translation>
    </message>
    <message>
        <source>Add %1 levels</source>
        <extracomment>An undo step; never fewer than two levels.</extracomment>
        <translation>Додавання рівнів: %1</translation>
    </message>
    <message>
        <source>The copy can go from level 1 to level %1.</source>
        <translation>Копію можна поставити з рівня 1 до рівня %1.</translation>
    </message>
    <message>
        <source>Duplicate level %1 as level %2</source>
        <extracomment>An undo step.</extracomment>
        <translation>Копіювання рівня %1 у рівень %2</translation>
    </message>
    <message>
        <source>Delete level %1</source>
        <extracomment>An undo step.</extracomment>
        <translation>Видалення рівня %1</translation>
    </message>
    <message>
        <source>Delete level %1 (%2)</source>
        <extracomment>An undo step; %2 is the level&apos;s word or sentence.</extracomment>
        <translation>Видалення рівня %1 (%2)</translation>
    </message>
    <message>
        <source>Move level %1 to %2</source>
        <extracomment>An undo step.</extracomment>
        <translation>Переміщення рівня %1 на місце %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>Не вдається записати %1: %2.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be stored: %2.</source>
        <extracomment>%1 is a picture file, %2 why it cannot be stored.</extracomment>
        <translation>Не вдається зберегти картинку %1: %2.</translation>
    </message>
</context>
<context>
    <name>Glosses</name>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is a line number of a level&apos;s glosses file; %2 says what is wrong with it.</extracomment>
        <translation>рядок %1: %2</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>це не текст UTF-8</translation>
    </message>
    <message>
        <source>it is not a language, a tab and the meaning</source>
        <translation>очікуються мова, табуляція й переклад</translation>
    </message>
    <message>
        <source>the language is not a language code</source>
        <translation>мову вказано не кодом мови</translation>
    </message>
    <message>
        <source>the meaning is empty</source>
        <translation>переклад порожній</translation>
    </message>
    <message>
        <source>the meaning is longer than 60 characters</source>
        <translation>переклад довший за 60 символів</translation>
    </message>
    <message>
        <source>the meaning holds control characters</source>
        <translation>у перекладі є керівні символи</translation>
    </message>
    <message>
        <source>the language has a meaning already</source>
        <translation>для цієї мови переклад уже є</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>файл не вдається відкрити</translation>
    </message>
    <message>
        <source>it is larger than 64 KB</source>
        <translation>файл більший за 64 КБ</translation>
    </message>
</context>
<context>
    <name>Greetings</name>
    <message>
        <source>Hello Again!</source>
        <translation>Знову привіт!</translation>
    </message>
    <message>
        <source>Welcome Back!</source>
        <translation>З поверненням!</translation>
    </message>
    <message>
        <source>Welcome Back, Pal!</source>
        <translation>Привіт, друже!</translation>
    </message>
    <message>
        <source>Greetings!</source>
        <translation>Вітаю!</translation>
    </message>
    <message>
        <source>Hi there!</source>
        <translation>Привітик!</translation>
    </message>
</context>
<context>
    <name>GrownUpsDialog</name>
    <message>
        <source>Grown-ups</source>
        <translation>Для дорослих</translation>
    </message>
    <message>
        <source>For grown-ups: hold this button for three seconds.</source>
        <translation>Для дорослих: утримуйте цю кнопку три секунди.</translation>
    </message>
    <message>
        <source>Hold for three seconds</source>
        <translation>Тримайте три секунди</translation>
    </message>
    <message>
        <source>Hold it down with the mouse, Space or Enter for three seconds to open the grown-ups&apos; page</source>
        <translation>Утримуйте кнопку мишею, пробілом або Enter три секунди, щоб відкрити сторінку для дорослих</translation>
    </message>
    <message>
        <source>Hold this button</source>
        <translation>Утримуйте кнопку</translation>
    </message>
    <message>
        <source>Sections</source>
        <extracomment>The name of the tabs (Players, Progress) for a screen reader</extracomment>
        <translation>Розділи</translation>
    </message>
    <message>
        <source>Players</source>
        <extracomment>Tab title: the list of players
----------
The name of the list of players for a screen reader</extracomment>
        <translation>Гравці</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ім&apos;я:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ім&apos;я</translation>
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
        <translation>Кіт</translation>
    </message>
    <message>
        <source>Forest</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Ліс</translation>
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
        <translation>Книжка</translation>
    </message>
    <message>
        <source>Coins</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Монети</translation>
    </message>
    <message>
        <source>Add player</source>
        <translation>Додати гравця</translation>
    </message>
    <message>
        <source>Save name and picture</source>
        <translation>Зберегти ім&apos;я та картинку</translation>
    </message>
    <message>
        <source>Remove player</source>
        <translation>Вилучити гравця</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <extracomment>Button: remove the player after all</extracomment>
        <translation>Так, вилучити</translation>
    </message>
    <message>
        <source>Keep</source>
        <extracomment>Button: keep the player (do not remove them)</extracomment>
        <translation>Залишити</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Tab title: what each player has learnt</extracomment>
        <translation>Успіхи</translation>
    </message>
    <message>
        <source>Each player&apos;s answers will show here.</source>
        <translation>Тут з&apos;являться відповіді кожного гравця.</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button: closes the grown-ups&apos; page</extracomment>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Language:</source>
        <extracomment>Above the list of languages a player&apos;s screens can be in</extracomment>
        <translation>Мова:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>The language of the game&apos;s screens while this player plays</source>
        <translation>Мова екранів гри, поки грає цей гравець</translation>
    </message>
    <message>
        <source>The list of players could not be read, so players cannot be changed now.</source>
        <translation>Не вдалося прочитати список гравців, тому зараз їх не можна змінити.</translation>
    </message>
    <message>
        <source>Use the computer&apos;s language</source>
        <translation>Мова комп&apos;ютера</translation>
    </message>
    <message>
        <source>%1 plays in the computer&apos;s language.</source>
        <translation>%1 грає мовою комп&apos;ютера.</translation>
    </message>
    <message>
        <source>%1 plays in %2.</source>
        <extracomment>%1 is a player&apos;s name, %2 a language&apos;s name in itself (&quot;Deutsch&quot;)</extracomment>
        <translation>%1 грає мовою: %2.</translation>
    </message>
    <message>
        <source>There can be at most %1 players.</source>
        <extracomment>%1 is the most players there can be (more than one)</extracomment>
        <translation>Гравців може бути не більше %1.</translation>
    </message>
    <message>
        <source>Please type the new player&apos;s name first.</source>
        <translation>Спершу введіть ім&apos;я нового гравця.</translation>
    </message>
    <message>
        <source>Added %1.</source>
        <extracomment>%1 is the new player&apos;s name</extracomment>
        <translation>Гравця %1 додано.</translation>
    </message>
    <message>
        <source>A name cannot be empty. The player keeps their name.</source>
        <translation>Ім&apos;я не може бути порожнім. Гравцеві залишено попереднє ім&apos;я.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <extracomment>The player&apos;s new name and picture were saved</extracomment>
        <translation>Збережено.</translation>
    </message>
    <message>
        <source>The last player cannot be removed.</source>
        <translation>Останнього гравця вилучити не можна.</translation>
    </message>
    <message>
        <source>Remove %1? Their tokens and purchases stay on this computer.</source>
        <extracomment>%1 is the player&apos;s name</extracomment>
        <translation>Вилучити гравця %1? Його монетки й покупки залишаться на цьому комп&apos;ютері.</translation>
    </message>
    <message>
        <source>Remove %1? Their tokens and purchases will be deleted.</source>
        <extracomment>%1 is the player&apos;s name</extracomment>
        <translation>Вилучити гравця %1? Його монетки й покупки буде видалено.</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <extracomment>%1 is the removed player&apos;s name</extracomment>
        <translation>Гравця %1 вилучено.</translation>
    </message>
    <message>
        <source>The game speaks:</source>
        <extracomment>Above the list of languages the game speaks to a player in</extracomment>
        <translation>Гра говорить:</translation>
    </message>
    <message>
        <source>The game speaks</source>
        <translation>Гра говорить</translation>
    </message>
    <message>
        <source>In which language the game says its instructions and praise to this player. The English words being learnt are always said in English.</source>
        <translation>Якою мовою гра дає цьому гравцеві завдання й хвалить його. Англійські слова, які він вивчає, завжди звучать англійською.</translation>
    </message>
    <message>
        <source>English only</source>
        <translation>Лише англійська</translation>
    </message>
    <message>
        <source>My language, then English</source>
        <translation>Моя мова, потім англійська</translation>
    </message>
    <message>
        <source>English, then my language</source>
        <translation>Англійська, потім моя мова</translation>
    </message>
    <message>
        <source>My language only</source>
        <translation>Лише моя мова</translation>
    </message>
    <message>
        <source>The game speaks to %1: %2.</source>
        <extracomment>%1 is a player&apos;s name, %2 one of the choices of &quot;The game speaks:&quot;</extracomment>
        <translation>Гра говорить із гравцем %1: %2.</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>There is no picture library to fill the other cells from.</source>
        <translation>Немає бібліотеки картинок, щоб заповнити решту клітинок.</translation>
    </message>
    <message>
        <source>The picture library has no picture of &quot;%1&quot;; give a picture file in the picture column.</source>
        <extracomment>&quot;picture column&quot;: the column the table&apos;s header row names &quot;picture&quot;.</extracomment>
        <translation>У бібліотеці немає картинки для «%1»; вкажіть файл картинки в стовпці picture.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a picture file beside the table nor a word of the picture library.</source>
        <translation>«%1» — не файл картинки поруч із таблицею і не слово з бібліотеки картинок.</translation>
    </message>
    <message numerus="yes">
        <source>It has %n other words; a sentence level needs %1.</source>
        <extracomment>A row of the table; %1 is how many other words a sentence level needs.</extracomment>
        <translation>
            <numerusform>У рядку %n інше слово, а рівню з реченням потрібно %1.</numerusform>
            <numerusform>У рядку %n інші слова, а рівню з реченням потрібно %1.</numerusform>
            <numerusform>У рядку %n інших слів, а рівню з реченням потрібно %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The header row names a column &quot;%1&quot; that the import does not know; the columns are: %2.</source>
        <extracomment>%2 lists the columns&apos; names as a table must write them.</extracomment>
        <translation>У рядку заголовків є стовпець «%1», невідомий імпорту; можливі стовпці: %2.</translation>
    </message>
    <message>
        <source>The header row names the column &quot;%1&quot; twice.</source>
        <translation>У рядку заголовків стовпець «%1» вказано двічі.</translation>
    </message>
    <message>
        <source>The header row names neither a &quot;word&quot; nor a &quot;sentence&quot; column; the columns are: %1.</source>
        <extracomment>&quot;word&quot; and &quot;sentence&quot; are names a table must write as they are; %1 lists the columns&apos; names.</extracomment>
        <translation>У рядку заголовків немає ні стовпця «word», ні стовпця «sentence»; можливі стовпці: %1.</translation>
    </message>
    <message>
        <source>It has both a word and a sentence; put each level in a row of its own.</source>
        <translation>У ньому є і слово, і речення; розмістіть кожен рівень в окремому рядку.</translation>
    </message>
    <message>
        <source>It has neither a word nor a sentence.</source>
        <translation>У ньому немає ні слова, ні речення.</translation>
    </message>
    <message>
        <source>It has a value in a column the header row does not name.</source>
        <translation>У ньому є значення в стовпці без заголовка.</translation>
    </message>
    <message>
        <source>line %1</source>
        <extracomment>Where a row to import comes from: its line in the table.</extracomment>
        <translation>рядок %1</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read.</source>
        <translation>Не вдається прочитати теку «%1».</translation>
    </message>
    <message>
        <source>The folder holds no PNG, JPEG, WebP or SVG pictures.</source>
        <translation>У теці немає картинок PNG, JPEG, WebP чи SVG.</translation>
    </message>
    <message numerus="yes">
        <source>It has %n other words; a choice level needs %1.</source>
        <extracomment>A row of the table; %1 is how many other words a choice level needs.</extracomment>
        <translation>
            <numerusform>У рядку %n інше слово, а рівню з вибором слова потрібно %1.</numerusform>
            <numerusform>У рядку %n інші слова, а рівню з вибором слова потрібно %1.</numerusform>
            <numerusform>У рядку %n інших слів, а рівню з вибором слова потрібно %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no picture library to choose the other words from.</source>
        <translation>Немає бібліотеки картинок, з якої можна вибрати інші слова.</translation>
    </message>
    <message>
        <source>A &quot;kind&quot; column may say what each row is: %1.</source>
        <translation>Стовпець «kind» може вказувати, що це за рядок: %1.</translation>
    </message>
    <message>
        <source>Its kind &quot;%1&quot; is none the import knows; the kinds are: %2.</source>
        <extracomment>%1 is the row&apos;s kind as the table writes it; %2 lists the kinds&apos; names, which a table must write as they are.</extracomment>
        <translation>Тип «%1» невідомий імпорту; можливі типи: %2.</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import levels</source>
        <translation>Імпорт рівнів</translation>
    </message>
    <message>
        <source>A table exported from a spreadsheet (CSV or tab-separated) with a header row: word, picture, theme for picture levels; sentence, other words for sentence levels. Or a folder of pictures: apple.png becomes a level for &quot;apple&quot;.</source>
        <translation>Таблиця, експортована з електронної таблиці (CSV або з табуляцією як роздільником), з рядком заголовків: word, picture, theme для рівнів із картинками; sentence, other words для рівнів із реченнями. Або тека з картинками: з apple.png вийде рівень для «apple».</translation>
    </message>
    <message>
        <source>Choose a table</source>
        <translation>Вибрати таблицю</translation>
    </message>
    <message>
        <source>Choose a &amp;table…</source>
        <translation>Вибрати &amp;таблицю…</translation>
    </message>
    <message>
        <source>Choose a folder of pictures</source>
        <translation>Вибрати теку з картинками</translation>
    </message>
    <message>
        <source>Choose a &amp;folder of pictures…</source>
        <translation>Вибрати т&amp;еку з картинками…</translation>
    </message>
    <message>
        <source>Rows to import</source>
        <translation>Рядки для імпорту</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Рядок</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Рівень</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Проблеми</translation>
    </message>
    <message>
        <source>Where the new levels go</source>
        <translation>Куди поставити нові рівні</translation>
    </message>
    <message>
        <source>From level &amp;number</source>
        <translation>З рівня &amp;номер</translation>
    </message>
    <message>
        <source>First level number</source>
        <translation>Номер першого рівня</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Імпортувати</translation>
    </message>
    <message>
        <source>A folder of pictures</source>
        <translation>Тека з картинками</translation>
    </message>
    <message>
        <source>&amp;After the last level (from level %1)</source>
        <translation>&amp;Після останнього рівня (з рівня %1)</translation>
    </message>
    <message>
        <source>None: will be imported</source>
        <translation>Немає: буде імпортовано</translation>
    </message>
    <message>
        <source>The file cannot be imported: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Не вдається імпортувати файл: %1</translation>
    </message>
    <message>
        <source>1 row with problems will be left out.</source>
        <translation>1 рядок із проблемами буде пропущено.</translation>
    </message>
    <message>
        <source>%1 rows with problems will be left out.</source>
        <translation>Рядків із проблемами буде пропущено: %1.</translation>
    </message>
    <message>
        <source>1 level will be imported.</source>
        <translation>Буде імпортовано 1 рівень.</translation>
    </message>
    <message>
        <source>%1 levels will be imported.</source>
        <translation>Буде імпортовано рівнів: %1.</translation>
    </message>
    <message>
        <source>&amp;Import 1 level</source>
        <translation>&amp;Імпортувати 1 рівень</translation>
    </message>
    <message>
        <source>&amp;Import %1 levels</source>
        <translation>&amp;Імпортувати рівні: %1</translation>
    </message>
</context>
<context>
    <name>IncomingPicture</name>
    <message>
        <source>&quot;%1&quot; is a folder, not a picture.</source>
        <translation>«%1» — тека, а не картинка.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: %2.</source>
        <extracomment>%2 is what the system says.</extracomment>
        <translation>Не вдається відкрити «%1»: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture file.</source>
        <translation>«%1» — не файл картинки.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 MB; no picture in a level needs so much.</source>
        <translation>«%1» більший за %2 МБ; жодній картинці рівня стільки не потрібно.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PNG, JPEG, WebP or SVG picture, whatever its name says.</source>
        <translation>«%1» — не картинка PNG, JPEG, WebP чи SVG, хоч би що казала назва файлу.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PNG, JPEG, WebP or SVG picture, whatever its name says (it holds a %2 picture).</source>
        <extracomment>%2 is the picture format the file holds, such as GIF or BMP.</extracomment>
        <translation>«%1» — не картинка PNG, JPEG, WebP чи SVG, хоч би що казала назва файлу (усередині картинка %2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large (%2 x %3 pixels); the game takes pictures up to %4 pixels a side.</source>
        <translation>«%1» завелика (%2 x %3 пікселів); гра приймає картинки не більше %4 пікселів по стороні.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: there is not enough memory.</source>
        <translation>Не вдається прочитати «%1»: бракує пам&apos;яті.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture: %2.</source>
        <extracomment>%2 is what the picture reader says.</extracomment>
        <translation>Не вдається прочитати «%1» як картинку: %2.</translation>
    </message>
    <message>
        <source>The picture cannot be stored in %1: %2.</source>
        <extracomment>%1 is a folder, %2 what the system says.</extracomment>
        <translation>Не вдається зберегти картинку в %1: %2.</translation>
    </message>
</context>
<context>
    <name>LevelCheck</name>
    <message>
        <source>unknown exercise type &quot;%1&quot;; the trailing space after it is the problem</source>
        <translation>невідомий тип вправи «%1»; проблема в пробілі після нього</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; the trailing spaces after it are the problem</source>
        <translation>невідомий тип вправи «%1»; проблема в пробілах після нього</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; &quot;%2&quot; starts at column %3 of line 1, but the game reads the type from column %4</source>
        <extracomment>%2 is an exercise type as the level file writes it, %3 and %4 column numbers.</extracomment>
        <translation>невідомий тип вправи «%1»; «%2» починається в стовпці %3 рядка 1, а гра читає тип зі стовпця %4</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; the type is case-sensitive: write &quot;%2&quot;</source>
        <translation>невідомий тип вправи «%1»; регістр літер важливий: пишіть «%2»</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; it must be &quot;%2&quot; or &quot;%3&quot;</source>
        <extracomment>%2 and %3 are the two exercise types as level files write them.</extracomment>
        <translation>невідомий тип вправи «%1»; має бути «%2» або «%3»</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; is not a number (line %2, read from columns %3-%4); it must be a number from 1 to %5</source>
        <translation>відповідь «%1» — не число (рядок %2, прочитано зі стовпців %3-%4); потрібне число від 1 до %5</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; is not a number (line %2, read from column %3 on); it must be a number from 1 to %4</source>
        <translation>відповідь «%1» — не число (рядок %2, прочитано від стовпця %3); потрібне число від 1 до %4</translation>
    </message>
    <message>
        <source>the answer %1 is out of range; it must be a number from 1 to %2</source>
        <translation>відповідь %1 поза допустимим діапазоном; потрібне число від 1 до %2</translation>
    </message>
    <message>
        <source>picture %1 cannot be shown: %2</source>
        <extracomment>%1 is a picture&apos;s file name, %2 the reason.</extracomment>
        <translation>картинку %1 не можна показати: %2</translation>
    </message>
    <message>
        <source>picture %1 cannot be shown: not enough memory</source>
        <translation>картинку %1 не можна показати: бракує пам&apos;яті</translation>
    </message>
    <message>
        <source>missing picture %1</source>
        <translation>немає картинки %1</translation>
    </message>
    <message>
        <source>missing pictures %1</source>
        <extracomment>%1 is a list of file names joined by &quot;, &quot;.</extracomment>
        <translation>немає картинок %1</translation>
    </message>
    <message>
        <source>recording %1 is not played, the voice speaks instead: %2</source>
        <extracomment>%1 is the recording&apos;s file name, %2 why it cannot be played.</extracomment>
        <translation>запис %1 не відтворюється, замість нього говорить голос: %2</translation>
    </message>
    <message>
        <source>missing description: its folder has no datelevel.txt</source>
        <translation>немає опису: у теці немає datelevel.txt</translation>
    </message>
    <message>
        <source>datelevel.txt mixes UTF-8 and Windows-1252 text; the game reads it all as Windows-1252, so its UTF-8 characters show garbled; save it in one encoding</source>
        <translation>у datelevel.txt змішано текст UTF-8 і Windows-1252; гра читає все як Windows-1252, тому символи UTF-8 спотворюються; збережіть файл в одному кодуванні</translation>
    </message>
    <message>
        <source>its description cannot be read: %1</source>
        <extracomment>%1 is the error message.</extracomment>
        <translation>не вдається прочитати опис: %1</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector stops at page %1 (levels %2-%3), since it goes one page further for each of the levels 11, 21, 31, ... that exists, and level %4 before it cannot be reached either</source>
        <extracomment>%1 is a page of the level selector, which holds the levels %2 to %3; %4 is the level before this one.</extracomment>
        <translation>гравці ніколи до нього не дійдуть: вибір рівня закінчується на сторінці %1 (рівні %2-%3), бо переходить на наступну сторінку лише за наявності рівнів 11, 21, 31, ..., а до рівня %4 перед ним теж не дійти</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector stops at page %1 (levels %2-%3), since it goes one page further for each of the levels 11, 21, 31, ... that exists, and there is no level %4 to lead to it with &quot;Next Level&quot;</source>
        <extracomment>%1 is a page of the level selector, which holds the levels %2 to %3; %4 is the level before this one. &quot;Next Level&quot; is the button of the game.</extracomment>
        <translation>гравці ніколи до нього не дійдуть: вибір рівня закінчується на сторінці %1 (рівні %2-%3), бо переходить на наступну сторінку лише за наявності рівнів 11, 21, 31, ..., а рівня %4, з якого до нього вела б кнопка «Далі», немає</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector shows levels 1-%1 only, and level %2 before it cannot be reached either</source>
        <extracomment>%1 is the last level the selector shows, %2 the level before this one.</extracomment>
        <translation>гравці ніколи до нього не дійдуть: вибір рівня показує лише рівні 1-%1, а до рівня %2 перед ним теж не дійти</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector shows levels 1-%1 only, and there is no level %2 to lead to it with &quot;Next Level&quot;</source>
        <extracomment>%1 is the last level the selector shows, %2 the level before this one. &quot;Next Level&quot; is the button of the game.</extracomment>
        <translation>гравці ніколи до нього не дійдуть: вибір рівня показує лише рівні 1-%1, а рівня %2, з якого до нього вела б кнопка «Далі», немає</translation>
    </message>
    <message>
        <source>%1, so there is no level there; remove the link</source>
        <extracomment>%1 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;8&apos; leads back to itself&quot;.</extracomment>
        <translation>%1, тому рівня там немає; видаліть посилання</translation>
    </message>
    <message>
        <source>%1, so the game does not see this level</source>
        <extracomment>%1 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;x&apos; leads nowhere (...)&quot;.</extracomment>
        <translation>%1, тому гра не бачить цього рівня</translation>
    </message>
    <message>
        <source>%1, so this level changes whenever that folder does and is left behind when the game folder is copied; put the level&apos;s own folder here</source>
        <extracomment>%1 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;/srv/8&apos; leads outside GameData/Levels&quot;.</extracomment>
        <translation>%1, тому цей рівень змінюється разом із тією текою і губиться під час копіювання теки гри; розмістіть тут власну теку рівня</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads back to a folder that holds it</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>посилання &apos;%1&apos; -&gt; &apos;%2&apos; веде назад до теки, яка його містить</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads back to itself</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>посилання &apos;%1&apos; -&gt; &apos;%2&apos; веде саме на себе</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads nowhere (%3)</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points, %3 the system&apos;s reason.</extracomment>
        <translation>посилання &apos;%1&apos; -&gt; &apos;%2&apos; нікуди не веде (%3)</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads to a file, not a folder</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>посилання &apos;%1&apos; -&gt; &apos;%2&apos; веде на файл, а не на теку</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads outside GameData/Levels</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>посилання &apos;%1&apos; -&gt; &apos;%2&apos; веде за межі GameData/Levels</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads to another folder in GameData/Levels</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>посилання &apos;%1&apos; -&gt; &apos;%2&apos; веде на іншу теку в GameData/Levels</translation>
    </message>
    <message>
        <source>folder &apos;%1&apos; is never found; levels are numbered from 1</source>
        <extracomment>%1 is a folder&apos;s name such as &quot;00&quot;.</extracomment>
        <translation>теку &apos;%1&apos; гра ніколи не знайде; рівні нумеруються з 1</translation>
    </message>
    <message>
        <source>folder &apos;%1&apos; is never found; name it &apos;%2&apos;</source>
        <extracomment>%1 is a folder&apos;s name such as &quot;07&quot;, %2 the name it should have, such as &quot;7&quot;.</extracomment>
        <translation>теку &apos;%1&apos; гра ніколи не знайде; назвіть її &apos;%2&apos;</translation>
    </message>
    <message>
        <source>the number is too large for the game; levels go up to %1</source>
        <translation>номер завеликий для гри; рівні йдуть до %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder, so the game does not see this level</source>
        <translation>&apos;%1&apos; — не тека, тому гра не бачить цього рівня</translation>
    </message>
    <message>
        <source>the word or sentence on line 2 is missing</source>
        <translation>у рядку 2 немає слова чи речення</translation>
    </message>
    <message>
        <source>the word to spell must have 3 to 10 letters</source>
        <translation>у слові, яке складають із літер, має бути від 3 до 10 літер</translation>
    </message>
    <message>
        <source>the word to spell may hold only the letters a-z</source>
        <translation>слово, яке складають із літер, може містити лише літери a-z</translation>
    </message>
    <message>
        <source>the extra letters on line 3 must be at most 3 of the letters a-z</source>
        <translation>зайвих літер у рядку 3 може бути не більше 3, і лише з a-z</translation>
    </message>
    <message>
        <source>the sentence must have at least 3 words</source>
        <translation>у реченні має бути щонайменше 3 слова</translation>
    </message>
    <message>
        <source>the sentence may have at most 8 words</source>
        <translation>у реченні може бути щонайбільше 8 слів</translation>
    </message>
    <message>
        <source>the sentence&apos;s words must be separated by single spaces</source>
        <translation>слова речення мають розділятися одинарними пробілами</translation>
    </message>
    <message>
        <source>the sentence&apos;s words are all alike, so they cannot be put out of order</source>
        <translation>усі слова речення однакові, тож їх не можна перемішати</translation>
    </message>
    <message>
        <source>the right word on line 3 must be a number from 1 to 4</source>
        <translation>правильне слово в рядку 3 має бути задане числом від 1 до 4</translation>
    </message>
    <message>
        <source>each of the four words on lines 4 to 7 must be written</source>
        <translation>усі чотири слова в рядках 4-7 мають бути заповнені</translation>
    </message>
    <message>
        <source>the right word must be the level&apos;s word, as line 2 writes it</source>
        <translation>правильне слово має збігатися зі словом рівня в тому вигляді, як його записано в рядку 2</translation>
    </message>
    <message>
        <source>a value holds a control character, such as a tab</source>
        <translation>значення містить керівний символ, наприклад табуляцію</translation>
    </message>
</context>
<context>
    <name>LevelDraft</name>
    <message>
        <source>The word is empty.</source>
        <translation>Слово порожнє.</translation>
    </message>
    <message>
        <source>The word is not UTF-8 text.</source>
        <translation>Слово — не текст UTF-8.</translation>
    </message>
    <message>
        <source>The word holds a line break; it must stay on one line.</source>
        <translation>У слові є розрив рядка; воно має бути в одному рядку.</translation>
    </message>
    <message>
        <source>The word is %1 characters long; a level keeps at most %2.</source>
        <translation>У слові символів: %1; рівень вміщує не більше %2.</translation>
    </message>
    <message>
        <source>The sentence to say is empty.</source>
        <translation>Речення для озвучення порожнє.</translation>
    </message>
    <message>
        <source>The sentence to say is not UTF-8 text.</source>
        <translation>Речення для озвучення — не текст UTF-8.</translation>
    </message>
    <message>
        <source>The sentence to say holds a line break; it must stay on one line.</source>
        <translation>У реченні для озвучення є розрив рядка; воно має бути в одному рядку.</translation>
    </message>
    <message>
        <source>The sentence to say is %1 characters long; a level keeps at most %2.</source>
        <translation>У реченні для озвучення символів: %1; рівень вміщує не більше %2.</translation>
    </message>
    <message>
        <source>The text before the blank is not UTF-8 text.</source>
        <translation>Текст перед пропуском — не текст UTF-8.</translation>
    </message>
    <message>
        <source>The text before the blank holds a line break; it must stay on one line.</source>
        <translation>У тексті перед пропуском є розрив рядка; він має бути в одному рядку.</translation>
    </message>
    <message>
        <source>The text before the blank is %1 characters long; a level keeps at most %2.</source>
        <translation>У тексті перед пропуском символів: %1; рівень вміщує не більше %2.</translation>
    </message>
    <message>
        <source>The text after the blank is not UTF-8 text.</source>
        <translation>Текст після пропуску — не текст UTF-8.</translation>
    </message>
    <message>
        <source>The text after the blank holds a line break; it must stay on one line.</source>
        <translation>У тексті після пропуску є розрив рядка; він має бути в одному рядку.</translation>
    </message>
    <message>
        <source>The text after the blank is %1 characters long; a level keeps at most %2.</source>
        <translation>У тексті після пропуску символів: %1; рівень вміщує не більше %2.</translation>
    </message>
    <message>
        <source>Word %1 is empty.</source>
        <translation>Слово %1 порожнє.</translation>
    </message>
    <message>
        <source>Word %1 is not UTF-8 text.</source>
        <translation>Слово %1 — не текст UTF-8.</translation>
    </message>
    <message>
        <source>Word %1 holds a line break; it must stay on one line.</source>
        <translation>У слові %1 є розрив рядка; воно має бути в одному рядку.</translation>
    </message>
    <message>
        <source>Word %1 is %2 characters long; a level keeps at most %3.</source>
        <translation>У слові %1 символів: %2; рівень вміщує не більше %3.</translation>
    </message>
    <message>
        <source>The picture in cell %1 cannot be opened: %2.</source>
        <translation>Не вдається відкрити картинку в клітинці %1: %2.</translation>
    </message>
    <message>
        <source>The picture in cell %1 cannot be shown: %2.</source>
        <translation>Не вдається показати картинку в клітинці %1: %2.</translation>
    </message>
    <message>
        <source>The picture in cell %1 cannot be shown: not enough memory.</source>
        <translation>Не вдається показати картинку в клітинці %1: бракує пам&apos;яті.</translation>
    </message>
    <message>
        <source>The picture in cell %1 is too large (%2 x %3 pixels).</source>
        <translation>Картинка в клітинці %1 завелика (%2 x %3 пікселів).</translation>
    </message>
    <message>
        <source>The picture in cell %1 is not a picture this computer can read.</source>
        <translation>Цей комп&apos;ютер не може прочитати картинку в клітинці %1.</translation>
    </message>
    <message>
        <source>The recording cannot be played: %1.</source>
        <extracomment>%1 says why, as a clause (&quot;there is no file /home/me/a.wav&quot;).</extracomment>
        <translation>Запис не можна відтворити: %1.</translation>
    </message>
    <message>
        <source>No picture is marked as the right one.</source>
        <translation>Жодну картинку не позначено як правильну.</translation>
    </message>
    <message>
        <source>Cell %1 has no picture.</source>
        <translation>У клітинці %1 немає картинки.</translation>
    </message>
    <message>
        <source>Cells %1 have no picture.</source>
        <extracomment>%1 lists the cells&apos; numbers: &quot;2, 5, 11&quot;.</extracomment>
        <translation>У клітинках %1 немає картинок.</translation>
    </message>
    <message>
        <source>No word is marked as the right one.</source>
        <translation>Жодне слово не позначено як правильне.</translation>
    </message>
    <message>
        <source>There is no level %1.</source>
        <translation>Рівня %1 немає.</translation>
    </message>
    <message>
        <source>Level %1 cannot be read: %2</source>
        <extracomment>%2 is the reason, a whole sentence.</extracomment>
        <translation>Не вдається прочитати рівень %1: %2</translation>
    </message>
    <message>
        <source>Level %1 is of a type the game does not know (&quot;%2&quot;), so the editor cannot open it.</source>
        <extracomment>%2 is the type as the level&apos;s file writes it.</extracomment>
        <translation>Рівень %1 має невідомий грі тип («%2»), тому редактор не може його відкрити.</translation>
    </message>
    <message>
        <source>there is no file %1</source>
        <extracomment>Why a recording cannot be played; %1 is the file.</extracomment>
        <translation>немає файлу %1</translation>
    </message>
    <message>
        <source>it is not a WAV, FLAC, Ogg or MP3 file</source>
        <extracomment>Why a recording cannot be played.</extracomment>
        <translation>це не файл WAV, FLAC, Ogg чи MP3</translation>
    </message>
    <message>
        <source>The meaning in %1 is not UTF-8 text.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>Переклад мовою %1 — не текст UTF-8.</translation>
    </message>
    <message>
        <source>The meaning in %1 holds a tab; write it without one.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>У перекладі мовою %1 є табуляція; напишіть його без неї.</translation>
    </message>
    <message>
        <source>The meaning in %1 holds a line break; it must stay on one line.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>У перекладі мовою %1 є розрив рядка; він має бути в одному рядку.</translation>
    </message>
    <message>
        <source>The meaning in %1 is %2 characters long; a level keeps at most %3.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>У перекладі мовою %1 символів: %2; рівень вміщує не більше %3.</translation>
    </message>
    <message>
        <source>The meanings in %1 cannot be read, so they cannot be changed.</source>
        <extracomment>%1 is a level&apos;s glosses file.</extracomment>
        <translation>Не вдається прочитати переклади в %1, тому їх не можна змінити.</translation>
    </message>
    <message>
        <source>The extra letters are not UTF-8 text.</source>
        <translation>Зайві літери — не текст UTF-8.</translation>
    </message>
    <message>
        <source>The extra letters hold a line break; they must stay on one line.</source>
        <translation>У зайвих літерах є розрив рядка; вони мають бути в одному рядку.</translation>
    </message>
    <message>
        <source>The extra letters are %1 characters long; a level keeps at most %2.</source>
        <translation>У зайвих літерах символів: %1; рівень вміщує не більше %2.</translation>
    </message>
    <message>
        <source>The sentence is not UTF-8 text.</source>
        <translation>Речення — не текст UTF-8.</translation>
    </message>
    <message>
        <source>The sentence holds a line break; it must stay on one line.</source>
        <translation>У реченні є розрив рядка; воно має бути в одному рядку.</translation>
    </message>
    <message>
        <source>The sentence is %1 characters long; a level keeps at most %2.</source>
        <translation>У реченні символів: %1; рівень вміщує не більше %2.</translation>
    </message>
    <message>
        <source>The picture cannot be opened: %1.</source>
        <translation>Не вдається відкрити картинку: %1.</translation>
    </message>
    <message>
        <source>The picture cannot be shown: %1.</source>
        <translation>Не вдається показати картинку: %1.</translation>
    </message>
    <message>
        <source>The picture cannot be shown: not enough memory.</source>
        <translation>Не вдається показати картинку: бракує пам&apos;яті.</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>Картинка завелика (%1 x %2 пікселів).</translation>
    </message>
    <message>
        <source>The picture is not a picture this computer can read.</source>
        <translation>Цей комп&apos;ютер не може прочитати картинку.</translation>
    </message>
    <message>
        <source>The level has no picture.</source>
        <translation>У рівні немає картинки.</translation>
    </message>
</context>
<context>
    <name>LevelListModel</name>
    <message>
        <source>Right picture</source>
        <extracomment>What a screen reader says for the list&apos;s thumbnail.</extracomment>
        <translation>Правильна картинка</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Немає картинки</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The level has no problems.</extracomment>
        <translation>Немає</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>The list&apos;s column of level numbers.</extracomment>
        <translation>Рівень</translation>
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
        <translation>Слово чи речення</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Проблеми</translation>
    </message>
</context>
<context>
    <name>LevelListing</name>
    <message>
        <source>The levels cannot be listed: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Не вдається показати список рівнів: %1</translation>
    </message>
    <message>
        <source>The levels cannot be listed: %1.</source>
        <extracomment>%1 is what the system says.</extracomment>
        <translation>Не вдається показати список рівнів: %1.</translation>
    </message>
</context>
<context>
    <name>LevelPreview</name>
    <message>
        <source>Preview</source>
        <translation>Перегляд</translation>
    </message>
    <message>
        <source>The level as the game will show it</source>
        <translation>Рівень так, як його покаже гра</translation>
    </message>
    <message>
        <source>Choose a level, or make a new one</source>
        <translation>Виберіть рівень або створіть новий</translation>
    </message>
    <message>
        <source>Verify</source>
        <extracomment>The game&apos;s button that checks the child&apos;s answer, as the preview draws it.</extracomment>
        <translation>Перевірити</translation>
    </message>
</context>
<context>
    <name>LevelsTool</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>невідомий параметр &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>%1 вказано двічі</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>%1 потребує значення</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>не вказано %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder</source>
        <translation>&apos;%1&apos; — не тека</translation>
    </message>
    <message>
        <source>cannot enter &apos;%1&apos;</source>
        <translation>не вдається увійти до &apos;%1&apos;</translation>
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
        <translation>Використання: quillory-levels classroom-setup --host HOST --database NAME --user OWNER
         [--port PORT] [--seats N] [--sslmode MODE] [--prefix PREFIX]

Налаштовує сервер PostgreSQL класу так, щоб кожен комп&apos;ютер бачив лише свої
відповіді. Запустіть один раз від імені власника бази даних (OWNER; його
пароль береться з особистого файлу паролів OWNER, ~/.pgpass або PGPASSFILE);
OWNER повинен мати право створювати ролі. Усі відповіді, що вже є на сервері,
зберігаються, а комп&apos;ютери, які ще входять як OWNER, працюють далі, доки їх
не переведуть на нові входи.

Створюються:
  - N входів для комп&apos;ютерів (3, якщо не вказано), PREFIX_seat_01, PREFIX_seat_02, ...
    з нумерацією після вже створених, тож повторний запуск додає комп&apos;ютери;
  - вхід учителя PREFIX_teacher, лише першого разу; через нього входить режим
    «Увесь клас»;
  - правила, яких дотримується сам сервер: вхід комп&apos;ютера читає й записує
    лише свої відповіді, вхід учителя читає відповіді всіх комп&apos;ютерів, і жоден
    вхід комп&apos;ютера не може прочитати чи змінити пароль учителя.

Якщо PREFIX не вказано, його складено з назви бази даних. Для кожного входу
виводиться рядок для файлу паролів PostgreSQL, а для комп&apos;ютера ще й його
progress.ini. Паролі показано лише один раз, більше ніде вони не зберігаються:
покладіть кожен рядок у файл паролів облікового запису, з якого грають на тому
комп&apos;ютері (доступний лише цьому обліковому запису, режим 0600), рядок учителя —
в особистий файл учителя, а кожен progress.ini — у GameData/Data відповідного
комп&apos;ютера.

Код виходу: 0 — сервер налаштовано, 1 — сервер відмовив (тоді нічого не
змінено), 2 — помилка у використанні.
</translation>
    </message>
    <message>
        <source>%1 must be a number from %2 to %3, not &apos;%4&apos;</source>
        <extracomment>%1 is a command-line option such as &quot;--port&quot;, %2 and %3 numbers, %4 the value given.</extracomment>
        <translation>%1 має бути числом від %2 до %3, а не &apos;%4&apos;</translation>
    </message>
    <message>
        <source>%1 must not hold control characters</source>
        <extracomment>%1 is a command-line option such as &quot;--host&quot;.</extracomment>
        <translation>%1 не повинен містити керівних символів</translation>
    </message>
    <message>
        <source>classroom-setup takes no arguments besides its options</source>
        <translation>classroom-setup не приймає аргументів, окрім своїх параметрів</translation>
    </message>
    <message>
        <source>--sslmode must be one of %1</source>
        <extracomment>%1 is a list of the modes, joined by &quot;, &quot;.</extracomment>
        <translation>--sslmode має бути одним із: %1</translation>
    </message>
    <message>
        <source>--prefix may hold only a-z, 0-9 and _, and must not start with _</source>
        <translation>--prefix може містити лише a-z, 0-9 і _ та не повинен починатися з _</translation>
    </message>
    <message numerus="yes">
        <source>The classroom&apos;s server %1:%2/%3 is set up: %n computer login(s) made now.</source>
        <extracomment>%1:%2/%3 are the server&apos;s host, port and database; %n is how many logins were made.</extracomment>
        <translation>
            <numerusform>Сервер класу %1:%2/%3 налаштовано: створено %n вхід для комп&apos;ютерів.</numerusform>
            <numerusform>Сервер класу %1:%2/%3 налаштовано: створено %n входи для комп&apos;ютерів.</numerusform>
            <numerusform>Сервер класу %1:%2/%3 налаштовано: створено %n входів для комп&apos;ютерів.</numerusform>
        </translation>
    </message>
    <message>
        <source>The passwords below are shown only this once.</source>
        <translation>Паролі нижче показано лише один раз.</translation>
    </message>
    <message>
        <source>The teacher&apos;s password file (%1):</source>
        <extracomment>%1 is the teacher&apos;s login; the line of the password file follows.</extracomment>
        <translation>Файл паролів учителя (%1):</translation>
    </message>
    <message>
        <source>The teacher&apos;s login %1 was made before; its password is unchanged.</source>
        <extracomment>%1 is the teacher&apos;s login.</extracomment>
        <translation>Вхід учителя %1 створено раніше; його пароль не змінено.</translation>
    </message>
    <message>
        <source>The computer of login %1:</source>
        <extracomment>%1 is a computer&apos;s login; its settings follow.</extracomment>
        <translation>Комп&apos;ютер із входом %1:</translation>
    </message>
    <message>
        <source>password file:</source>
        <extracomment>A heading: the line of PostgreSQL&apos;s password file follows.</extracomment>
        <translation>файл паролів:</translation>
    </message>
    <message>
        <source>When every computer uses its own login, remove the owner&apos;s line from their
password files (or change the owner&apos;s password): the owner&apos;s login reaches
every computer&apos;s answers.
</source>
        <translation>Коли кожен комп&apos;ютер використовуватиме свій вхід, видаліть рядок власника з
їхніх файлів паролів (або змініть пароль власника): вхід власника дає доступ
до відповідей усіх комп&apos;ютерів.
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
        <translation>Використання: quillory-levels check [DIR]

Читає всі рівні в DIR/GameData/Levels так само, як гра (DIR — поточна тека,
якщо не вказано), і виводить по рядку на кожну проблему, через яку гравець
не зможе відкрити чи пройти рівень:

  рівень &lt;n&gt;: &lt;що не так&gt;

Знаходить відсутні описи, невідомі типи вправ (зокрема з пробілом у кінці),
відповіді, що не є числами або виходять за межі, відсутні чи нечитабельні
картинки, теки, яких гра ніколи не знайде (наприклад, &apos;07&apos; для рівня 7),
посилання в GameData/Levels, що ведуть самі на себе, нікуди або за межі теки,
і рівні, до яких гравці не можуть дійти: вибір рівня гортається далі, лише
поки є рівні 11, 21, 31, ..., а кнопка «Далі» веде лише з попереднього рівня.

Код виходу: 0 — усі рівні в порядку, 1 — знайдено проблеми,
2 — помилка у використанні.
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
        <translation>Використання: quillory-levels new-picture N --word WORD --answer K [--dir DIR] IMAGE1 ... IMAGE15

Записує рівень із картинками N у DIR/GameData/Levels/N: кнопка звуку
промовляє WORD, і гравець шукає його серед п&apos;ятнадцяти картинок. Картинка K —
правильна.

  --word WORD   що промовляє кнопка звуку, не більше 60 символів
  --answer K    номер правильної картинки, від 1 до 15
  --dir DIR     тека, у якій лежить GameData (типово поточна);
                GameData/Levels створюється, якщо її немає

IMAGE1 ... IMAGE15 — п&apos;ятнадцять картинок по порядку, у будь-якому форматі,
який читає система (PNG, JPEG, BMP, GIF, ...); кожну збережено як PNG.

N пишуть так, як гра називає теки рівнів: 7, а не 07. Наявний рівень ніколи
не перезаписується. Тексти мають бути в одному рядку; файл рівня записується
у Windows-1252, якщо вони в неї вміщуються, інакше в UTF-8. Якщо рівень
відхилено, після нього нічого не залишається.

Код виходу: 0 — рівень записано, 1 — рівень відхилено або його не вдалося
записати, 2 — помилка у використанні.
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
        <translation>Використання: quillory-levels new-sentence N --say TEXT --before TEXT --after TEXT --answer K [--dir DIR] WORD1 ... WORD8

Записує рівень із реченням N у DIR/GameData/Levels/N: речення показує текст
перед пропуском, пропуск і текст після нього; гравець перетягує в пропуск
правильне слово з восьми.

  --say TEXT     що промовляє кнопка звуку, зазвичай усе речення
  --before TEXT  частина речення перед пропуском (може бути порожньою: &quot;&quot;)
  --after TEXT   частина речення після пропуску (може бути порожньою: &quot;&quot;)
  --answer K     номер правильного слова, від 1 до 8
  --dir DIR      тека, у якій лежить GameData (типово поточна);
                 GameData/Levels створюється, якщо її немає

Кожен текст і кожне слово — не більше 60 символів в одному рядку; файл рівня
записується у Windows-1252, якщо вони в неї вміщуються, інакше в UTF-8.
N пишуть так, як гра називає теки рівнів: 7, а не 07. Наявний рівень ніколи
не перезаписується.

Код виходу: 0 — рівень записано, 1 — рівень відхилено або його не вдалося
записати, 2 — помилка у використанні.
</translation>
    </message>
    <message>
        <source>--answer must be a number from 1 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 is a number, %2 the value given.</extracomment>
        <translation>--answer має бути числом від 1 до %1, а не &apos;%2&apos;</translation>
    </message>
    <message>
        <source>the level number must be a whole number from 1 to 2147483647 without leading zeros, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>номер рівня має бути цілим числом від 1 до 2147483647 без ведучих нулів, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>check takes one folder at most</source>
        <translation>check приймає не більше однієї теки</translation>
    </message>
    <message>
        <source>there is no GameData/Levels folder in &apos;%1&apos;; name the folder that holds GameData</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>у &apos;%1&apos; немає теки GameData/Levels; вкажіть теку, у якій лежить GameData</translation>
    </message>
    <message>
        <source>level %1: %2</source>
        <extracomment>One line of the check&apos;s report: %1 is a level&apos;s number, %2 what is wrong with it.</extracomment>
        <translation>рівень %1: %2</translation>
    </message>
    <message>
        <source>note: &apos;%1&apos; in GameData/Levels is not a level number; the game ignores it</source>
        <extracomment>%1 is a name in the levels folder.</extracomment>
        <translation>примітка: &apos;%1&apos; у GameData/Levels — не номер рівня; гра його пропускає</translation>
    </message>
    <message>
        <source>%1 problem in %2 level.</source>
        <translation>%1 проблема в %2 рівні.</translation>
    </message>
    <message>
        <source>%1 problems in %2 level.</source>
        <translation>Проблем у %2 рівні: %1.</translation>
    </message>
    <message>
        <source>%1 problems in %2 levels.</source>
        <translation>Проблем: %1, рівнів із проблемами: %2.</translation>
    </message>
    <message>
        <source>There are no levels in GameData/Levels yet.</source>
        <translation>У GameData/Levels поки немає рівнів.</translation>
    </message>
    <message>
        <source>The one level looks fine.</source>
        <translation>Єдиний рівень у порядку.</translation>
    </message>
    <message>
        <source>All %1 levels look fine.</source>
        <translation>Усі рівні (%1) у порядку.</translation>
    </message>
    <message>
        <source>new-picture needs the level number and %1 pictures, got %2 arguments</source>
        <extracomment>%1 is the number of pictures a level needs, %2 the number of arguments given.</extracomment>
        <translation>команді new-picture потрібні номер рівня і %1 картинок, отримано аргументів: %2</translation>
    </message>
    <message>
        <source>Wrote picture level %1 in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number.</extracomment>
        <translation>Рівень із картинками %1 записано в GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>Wrote picture level %1 in %2/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 the folder that holds GameData.</extracomment>
        <translation>Рівень із картинками %1 записано в %2/GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>new-sentence needs the level number and %1 words, got %2 arguments</source>
        <extracomment>%1 is the number of words a level needs, %2 the number of arguments given.</extracomment>
        <translation>команді new-sentence потрібні номер рівня і %1 слів, отримано аргументів: %2</translation>
    </message>
    <message>
        <source>Wrote sentence level %1 in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number.</extracomment>
        <translation>Рівень із реченням %1 записано в GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>Wrote sentence level %1 in %2/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 the folder that holds GameData.</extracomment>
        <translation>Рівень із реченням %1 записано в %2/GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>невідома команда &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <extracomment>%1 is a command line to run, such as &quot;quillory-levels check --help&quot;.</extracomment>
        <translation>Спробуйте &apos;%1&apos;.</translation>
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
        <translation>Використання: quillory-levels library search WORD [--library DIR] [--stamps DIR]

Перелічує картинки бібліотеки картинок для WORD, по одній у рядку:

  word&lt;TAB&gt;theme&lt;TAB&gt;source&lt;TAB&gt;licence&lt;TAB&gt;file

Бібліотеку складено з Noto Color Emoji під час збирання Quillory. Якщо в Debian
встановлено пакунок tuxpaint-stamps-default, його штампи для слів бібліотеки
теж перелічуються; їх індексують, коли вони знадобляться вперше.

  --library DIR  бібліотека картинок (типово встановлена разом із програмою)
  --stamps DIR   тека штампів (типово /usr/share/tuxpaint/stamps)

Код виходу: 0 — картинки знайдено, 1 — не знайдено, 2 — помилка у використанні.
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
        <translation>Використання: quillory-levels make-picture N --word WORD [--distractors same|near|far] [--seed S] [--dir DIR]

Записує рівень із картинками N з бібліотеки картинок: кнопка звуку промовляє
WORD, одна клітинка показує його картинку, а решта чотирнадцять — інші слова:
з теми самого WORD (same), з близьких тем (near) або з далеких тем (far,
типово). Рівень ніколи не показує дві картинки одного слова, два співзвучні
слова (pear, pair) або два слова, які дитина може сплутати (cat, kitten).

  --seed S       те саме S щоразу дає той самий рівень (типово — годинник)
  --dir DIR      тека, у якій лежить GameData (типово поточна)
  --library DIR  бібліотека картинок (типово встановлена разом із програмою)
  --source emoji|any   картинки лише з емодзі (типово) або ще й штампи
  --pictures copy|link копіювати картинки бібліотеки в рівень (типово)
                 або робити на них жорсткі посилання, де файлова система дозволяє:
                 лише для набору, що збирається і файли якого ніхто не відкриває;
                 рівень гравця не повинен ділити картинку, яку графічний редактор
                 міг би змінити одразу в бібліотеці та в усіх рівнях

Код виходу: 0 — рівень записано, 1 — рівень відхилено або його не вдалося
записати, 2 — помилка у використанні.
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
        <translation>Використання: quillory-levels seed DIR [--pack PACKDIR]

Дає новій теці даних гравця DIR (створюється, якщо її немає) початковий набір,
як це робить ярлик гри під час першого запуску і редактор рівнів, коли
відкриває порожню теку. Якщо DIR/GameData/Levels існує, нічого не відбувається.
Набір спершу копіюється поруч із деревом, а потім переміщується на місце, тож
перерване заповнення ніколи не виглядає як заповнена тека, і ніщо з того, що
вже є в DIR (монетки, покупки й відповіді гравця), не замінюється.

  --pack PACKDIR  тека, у якій лежить GameData набору (типово встановлена
                  разом із програмою)

Код виходу: 0 — DIR заповнено або вона вже мала рівні, 1 — початкового набору
немає або DIR не вдалося заповнити, 2 — помилка у використанні.
</translation>
    </message>
    <message>
        <source>%1 must be a whole number from 1 to %2 without leading zeros, not &apos;%3&apos;</source>
        <extracomment>%1 is a command-line option such as &quot;--from&quot; or &quot;the level number&quot;, %2 a number, %3 the value given.</extracomment>
        <translation>%1 має бути цілим числом від 1 до %2 без ведучих нулів, а не &apos;%3&apos;</translation>
    </message>
    <message>
        <source>--distractors must be same, near or far, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; same, near and far are the values to write.</extracomment>
        <translation>--distractors має бути same, near або far, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--pictures must be copy or link, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; copy and link are the values to write.</extracomment>
        <translation>--pictures має бути copy або link, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--source must be emoji or any, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; emoji and any are the values to write.</extracomment>
        <translation>--source має бути emoji або any, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>level %1 cannot be written: %2; remove the link first</source>
        <extracomment>%1 is a level&apos;s number, %2 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;x&apos; leads nowhere (...)&quot;.</extracomment>
        <translation>не вдається записати рівень %1: %2; спершу видаліть посилання</translation>
    </message>
    <message>
        <source>level %1 cannot be written: a file GameData/Levels/%1 is in the way</source>
        <extracomment>%1 is a level&apos;s number.</extracomment>
        <translation>не вдається записати рівень %1: заважає файл GameData/Levels/%1</translation>
    </message>
    <message>
        <source>level %1 exists already</source>
        <extracomment>%1 is a level&apos;s number.</extracomment>
        <translation>рівень %1 уже існує</translation>
    </message>
    <message>
        <source>the picture library has no picture of &quot;%1&quot;</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>у бібліотеці картинок немає картинки для «%1»</translation>
    </message>
    <message>
        <source>the picture library has no picture of &quot;%1&quot;; it has %2</source>
        <extracomment>%1 is a word, %2 a list of quoted words like it, joined by &quot;, &quot;.</extracomment>
        <translation>у бібліотеці картинок немає картинки для «%1»; є %2</translation>
    </message>
    <message>
        <source>library search needs one word</source>
        <translation>команді library search потрібне одне слово</translation>
    </message>
    <message>
        <source>No pictures of &quot;%1&quot;.</source>
        <extracomment>%1 is the word searched for.</extracomment>
        <translation>Немає картинок для «%1».</translation>
    </message>
    <message>
        <source>No pictures of &quot;%1&quot;. Words with it: %2</source>
        <extracomment>%1 is the word searched for, %2 a list of words that hold it, joined by &quot;, &quot;.</extracomment>
        <translation>Немає картинок для «%1». Слова, що його містять: %2</translation>
    </message>
    <message>
        <source>make-picture needs the level number</source>
        <translation>команді make-picture потрібен номер рівня</translation>
    </message>
    <message>
        <source>the level number</source>
        <translation>номер рівня</translation>
    </message>
    <message>
        <source>Wrote picture level %1 (&quot;%2&quot;) in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word.</extracomment>
        <translation>Рівень із картинками %1 («%2») записано в GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>Wrote picture level %1 (&quot;%2&quot;) in %3/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the folder that holds GameData.</extracomment>
        <translation>Рівень із картинками %1 («%2») записано в %3/GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>make-pack takes no level numbers; use --from and --count</source>
        <translation>make-pack не приймає номерів рівнів; використовуйте --from і --count</translation>
    </message>
    <message>
        <source>the last level would be past %1</source>
        <translation>останній рівень вийшов би за %1</translation>
    </message>
    <message>
        <source>the picture library has no theme &quot;%1&quot;</source>
        <extracomment>%1 is a theme&apos;s name.</extracomment>
        <translation>у бібліотеці картинок немає теми «%1»</translation>
    </message>
    <message>
        <source>the theme &quot;%1&quot; has %2 words that no level in this folder asks for yet, not %3</source>
        <extracomment>%1 is a theme&apos;s name, %2 and %3 numbers of words.</extracomment>
        <translation>у темі «%1» слів, яких ще не запитує жоден рівень у цій теці: %2, а не %3</translation>
    </message>
    <message>
        <source>%1; the pack would need levels %2 to %3</source>
        <extracomment>%1 says what is in the way, such as &quot;level 8 exists already&quot;; %2 and %3 are level numbers.</extracomment>
        <translation>%1; набору потрібні рівні з %2 до %3</translation>
    </message>
    <message>
        <source>Wrote picture levels %1 to %2 (%3) in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name.</extracomment>
        <translation>Рівні з картинками з %1 до %2 (%3) записано в GameData/Levels.</translation>
    </message>
    <message>
        <source>Wrote picture levels %1 to %2 (%3) in %4/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name, %4 the folder that holds GameData.</extracomment>
        <translation>Рівні з картинками з %1 до %2 (%3) записано в %4/GameData/Levels.</translation>
    </message>
    <message>
        <source>cannot make a folder in %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>не вдається створити теку в %1</translation>
    </message>
    <message>
        <source>cannot copy %1</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>не вдається скопіювати %1</translation>
    </message>
    <message>
        <source>cannot move level %1 into place: %2</source>
        <extracomment>%1 is a level&apos;s number, %2 the system&apos;s reason.</extracomment>
        <translation>не вдається поставити рівень %1 на місце: %2</translation>
    </message>
    <message>
        <source>add-pack takes one folder at most</source>
        <translation>add-pack приймає не більше однієї теки</translation>
    </message>
    <message>
        <source>there is no starter pack in %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>у %1 немає початкового набору</translation>
    </message>
    <message>
        <source>The starter pack is there already; nothing was added.</source>
        <translation>Початковий набір уже є; нічого не додано.</translation>
    </message>
    <message>
        <source>the pack would end past level %1</source>
        <translation>набір закінчився б після рівня %1</translation>
    </message>
    <message>
        <source>%1; the pack would go in as levels %2 to %3</source>
        <extracomment>%1 says what is in the way, such as &quot;level 8 exists already&quot;; %2 and %3 are level numbers.</extracomment>
        <translation>%1; набір став би на рівні з %2 до %3</translation>
    </message>
    <message>
        <source>Added the starter pack as levels %1 to %2.</source>
        <extracomment>%1 and %2 are level numbers.</extracomment>
        <translation>Початковий набір додано як рівні з %1 до %2.</translation>
    </message>
    <message>
        <source>note: the level selector shows levels 1-%1; the levels after it are reached with &quot;Next Level&quot;.</source>
        <extracomment>%1 is a level number. &quot;Next Level&quot; is the game&apos;s button.</extracomment>
        <translation>примітка: вибір рівня показує рівні 1-%1; до наступних рівнів веде кнопка «Далі».</translation>
    </message>
    <message>
        <source>seed needs the data folder</source>
        <translation>команді seed потрібна тека даних</translation>
    </message>
    <message>
        <source>Added the starter pack to %1.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Початковий набір додано до %1.</translation>
    </message>
    <message>
        <source>%1 has its levels already; nothing was changed.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>У %1 уже є рівні; нічого не змінено.</translation>
    </message>
    <message>
        <source>library needs a subcommand: search</source>
        <translation>команді library потрібна підкоманда: search</translation>
    </message>
    <message>
        <source>unknown library subcommand &apos;%1&apos;</source>
        <translation>невідома підкоманда library &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot read the picture library&apos;s index %1: %2</source>
        <extracomment>%1 is the index file, %2 the system&apos;s reason.</extracomment>
        <translation>не вдається прочитати індекс бібліотеки картинок %1: %2</translation>
    </message>
    <message>
        <source>%1: line %2 is not an index line</source>
        <extracomment>%1 is the index file, %2 a line number.</extracomment>
        <translation>%1: рядок %2 — не рядок індексу</translation>
    </message>
    <message>
        <source>the picture library in %1 is empty</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>бібліотека картинок у %1 порожня</translation>
    </message>
    <message>
        <source>cannot make the stamp cache %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>не вдається створити кеш штампів %1</translation>
    </message>
    <message>
        <source>cannot write the stamp cache %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>не вдається записати кеш штампів %1</translation>
    </message>
    <message>
        <source>the library has too few pictures to go with &quot;%1&quot;</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>у бібліотеці замало картинок для «%1»</translation>
    </message>
    <message>
        <source>an unexpected error stopped the command</source>
        <translation>команду зупинено через неочікувану помилку</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>не вдається створити теку %1</translation>
    </message>
    <message>
        <source>cannot copy %1 to %2</source>
        <extracomment>%1 and %2 are files.</extracomment>
        <translation>не вдається скопіювати %1 до %2</translation>
    </message>
    <message>
        <source>cannot make a folder in %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>не вдається створити теку в %1: %2</translation>
    </message>
    <message>
        <source>cannot move %1 into %2: %3</source>
        <extracomment>%1 is a file or folder, %2 a folder, %3 the system&apos;s reason.</extracomment>
        <translation>не вдається перемістити %1 до %2: %3</translation>
    </message>
    <message>
        <source>%1: %2 (the level still plays, without these meanings)</source>
        <extracomment>%1 is a level&apos;s glosses file, %2 what is wrong with it.</extracomment>
        <translation>%1: %2 (у рівень і далі можна грати, але без цих перекладів)</translation>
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
        <translation>Використання: quillory-levels add-pack [DIR] [--pack PACKDIR]

Додає рівні початкового набору після останнього рівня в DIR/GameData/Levels
(DIR — поточна тека, якщо не вказано), з нумерацією далі. Наявні рівні,
монетки, покупки й шпалери залишаються як є. Рівні, які вже є в DIR під тим
самим номером зі старішого початкового набору, повторно не додаються; якщо
весь набір уже на місці, нічого не додається. Такий рівень, що не має
glosses.txt (перекладів його слова іншими мовами), отримує цей файл із
набору; інших його файлів це не зачіпає.

  --pack PACKDIR  тека, у якій лежить GameData набору (типово встановлена
                  разом із програмою)
  --pictures copy|link  копіювати файли набору (типово) або робити на них
                  жорсткі посилання, де файлова система дозволяє: лише для
                  дерева даних гри, що збирається і файли якого ніхто не відкриває

Код виходу: 0 — набір додано або він уже був на місці, 1 — його не вдалося
додати, 2 — помилка у використанні.
</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>не вдається записати %1</translation>
    </message>
    <message>
        <source>1 level that was there already got its glosses.</source>
        <translation>Переклади слів додано до 1 наявного рівня.</translation>
    </message>
    <message>
        <source>%1 levels that were there already got their glosses.</source>
        <extracomment>%1 is a number of levels, more than one.</extracomment>
        <translation>Переклади слів додано до наявних рівнів: %1.</translation>
    </message>
    <message>
        <source>cannot read the picture library&apos;s glosses %1: %2</source>
        <extracomment>%1 is a file of the picture library, %2 the system&apos;s reason.</extracomment>
        <translation>не вдається прочитати переклади бібліотеки картинок %1: %2</translation>
    </message>
    <message>
        <source>%1: line %2 is not UTF-8 text</source>
        <extracomment>%1 is a file, %2 a line number.
----------
%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1: рядок %2 — не текст UTF-8</translation>
    </message>
    <message>
        <source>%1: line %2 is not a word, a theme and a meaning separated by tabs</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1: рядок %2 — не слово, тема й переклад, розділені табуляцією</translation>
    </message>
    <message>
        <source>%1: line %2: the picture library has no &quot;%3&quot; under the theme &quot;%4&quot;</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number, %3 a word, %4 a theme.</extracomment>
        <translation>%1: рядок %2: у бібліотеці картинок немає «%3» у темі «%4»</translation>
    </message>
    <message>
        <source>%1: line %2: the meaning is empty</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1: рядок %2: переклад порожній</translation>
    </message>
    <message>
        <source>%1: line %2: the meaning or its spoken form is longer than %3 characters</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number, %3 a number.</extracomment>
        <translation>%1: рядок %2: переклад або його форма для озвучення довші за %3 символів</translation>
    </message>
    <message>
        <source>%1: line %2: the meaning holds control characters</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1: рядок %2: у перекладі є керівні символи</translation>
    </message>
    <message>
        <source>%1: line %2: &quot;%3&quot; under &quot;%4&quot; has a meaning already</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number, %3 a word, %4 a theme.</extracomment>
        <translation>%1: рядок %2: «%3» у темі «%4» вже має переклад</translation>
    </message>
    <message>
        <source>%1 is not named by a language code, such as de.tsv or pt_BR.tsv</source>
        <extracomment>%1 is a file of the picture library; de.tsv and pt_BR.tsv are examples of names.</extracomment>
        <translation>назва %1 — не код мови (потрібно, наприклад, de.tsv або pt_BR.tsv)</translation>
    </message>
    <message>
        <source>cannot read the sentences %1: %2</source>
        <extracomment>%1 is a file, %2 the system&apos;s reason.</extracomment>
        <translation>не вдається прочитати речення %1: %2</translation>
    </message>
    <message>
        <source>%1: line %2 is not a topic, the text before the blank, the right word, the text after it and the wrong words, separated by tabs</source>
        <extracomment>%1 is a file, %2 a line number.</extracomment>
        <translation>%1: рядок %2 — не тема, текст перед пропуском, правильне слово, текст після нього й неправильні слова, розділені табуляцією</translation>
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
        <translation>Використання: quillory-levels new-spelling N --word WORD [--extra LETTERS] [--picture FILE] [--dir DIR]

Записує рівень на правопис N у DIR/GameData/Levels/N: картинка показує WORD,
кнопка звуку його промовляє, а гравець складає його з літер, перемішаних
на картках разом із зайвими літерами.

  --word WORD      слово, яке складають із літер: від 3 до 10 літер a-z
  --extra LETTERS  до 3 літер a-z, які слову не потрібні
                   (типово немає)
  --picture FILE   картинка слова в будь-якому форматі, який читає система;
                   зберігається як PNG (типово картинка WORD з бібліотеки
                   картинок)
  --dir DIR        тека, у якій лежить GameData (типово поточна);
                   GameData/Levels створюється, якщо її немає
  --library DIR    бібліотека картинок (типово встановлена разом із програмою)
  --pictures copy|link  копіювати картинку бібліотеки в рівень (типово)
                   або робити на неї жорстке посилання, де файлова система
                   дозволяє: лише для набору, що збирається і файли якого
                   ніхто не відкриває

N пишуть так, як гра називає теки рівнів: 7, а не 07. Наявний рівень ніколи
не перезаписується. Якщо рівень відхилено, після нього нічого не залишається.

Код виходу: 0 — рівень записано, 1 — рівень відхилено або його не вдалося
записати, 2 — помилка у використанні.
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
        <translation>Використання: quillory-levels new-order N --sentence TEXT [--dir DIR]

Записує рівень на порядок слів N у DIR/GameData/Levels/N: кнопка звуку
промовляє речення, а гравець розставляє по порядку його слова, перемішані
на картках.

  --sentence TEXT  від 3 до 8 слів через одинарні пробіли, не більше 60
                   символів; велика літера та крапка чи знак питання
                   в кінці лишаються при своїх словах
  --dir DIR        тека, у якій лежить GameData (типово поточна);
                   GameData/Levels створюється, якщо її немає

Файл рівня записується у Windows-1252, якщо речення в неї вміщується, інакше
в UTF-8. N пишуть так, як гра називає теки рівнів: 7, а не 07. Наявний рівень
ніколи не перезаписується.

Код виходу: 0 — рівень записано, 1 — рівень відхилено або його не вдалося
записати, 2 — помилка у використанні.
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
        <translation>Використання: quillory-levels new-choice N --word WORD [--answer K] [--picture FILE] [--dir DIR] [WORD1 WORD2 WORD3 WORD4]

Записує рівень із вибором слова N у DIR/GameData/Levels/N: картинка показує
WORD, а гравець шукає його серед чотирьох написаних слів; кнопка звуку
промовляє його, коли гравець зробив вибір.

WORD1 ... WORD4 — чотири слова по порядку, WORD — одне з них. Якщо їх не
вказано, програма бере три слова з бібліотеки картинок: спершу слова, схожі
на WORD написанням (cat: hat, car), слова з теми WORD — раніше за інші, і
ніколи не бере співзвучне слово чи таке, яке дитина може прийняти за
картинку WORD (kitten).

  --word WORD      правильне слово, не більше 60 символів
  --answer K       місце WORD серед чотирьох слів, від 1 до 4 (типово
                   місце WORD серед указаних слів або випадкове місце)
  --picture FILE   картинка слова в будь-якому форматі, який читає система;
                   зберігається як PNG (типово картинка WORD з бібліотеки
                   картинок)
  --seed S         те саме S щоразу дає ті самі слова й те саме місце
                   (типово — годинник); лише коли слова бере програма
  --dir DIR        тека, у якій лежить GameData (типово поточна);
                   GameData/Levels створюється, якщо її немає
  --library DIR    бібліотека картинок (типово встановлена разом із програмою)
  --pictures copy|link  копіювати картинку бібліотеки в рівень (типово)
                   або робити на неї жорстке посилання, де файлова система
                   дозволяє: лише для набору, що збирається і файли якого
                   ніхто не відкриває

N пишуть так, як гра називає теки рівнів: 7, а не 07. Наявний рівень ніколи
не перезаписується. Якщо рівень відхилено, після нього нічого не залишається.

Код виходу: 0 — рівень записано, 1 — рівень відхилено або його не вдалося
записати, 2 — помилка у використанні.
</translation>
    </message>
    <message>
        <source>%1 needs the level number</source>
        <extracomment>%1 is a command such as &quot;new-spelling&quot;.</extracomment>
        <translation>команді %1 потрібен номер рівня</translation>
    </message>
    <message>
        <source>%1 is for a picture from the library; it is not used with --picture</source>
        <extracomment>%1 is a command-line option such as &quot;--library&quot;.</extracomment>
        <translation>%1 потрібен для картинки з бібліотеки; з --picture він не використовується</translation>
    </message>
    <message>
        <source>new-spelling takes the level number only</source>
        <translation>new-spelling приймає лише номер рівня</translation>
    </message>
    <message>
        <source>Wrote spelling level %1 (&quot;%2&quot;) in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word.</extracomment>
        <translation>Рівень на правопис %1 («%2») записано в GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>Wrote spelling level %1 (&quot;%2&quot;) in %3/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the folder that holds GameData.</extracomment>
        <translation>Рівень на правопис %1 («%2») записано в %3/GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>new-order takes the level number only; give the sentence in quotes with --sentence</source>
        <translation>new-order приймає лише номер рівня; вкажіть речення в лапках через --sentence</translation>
    </message>
    <message>
        <source>Wrote word-order level %1 in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number.</extracomment>
        <translation>Рівень на порядок слів %1 записано в GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>Wrote word-order level %1 in %2/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 the folder that holds GameData.</extracomment>
        <translation>Рівень на порядок слів %1 записано в %2/GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>new-choice needs the level number and four words, or the level number alone for words from the picture library; got %1 words</source>
        <extracomment>%1 is the number of words given.</extracomment>
        <translation>команді new-choice потрібні номер рівня й чотири слова або лише номер рівня, щоб узяти слова з бібліотеки картинок; отримано слів: %1</translation>
    </message>
    <message>
        <source>--seed is for words from the picture library; it is not used when the four words are given</source>
        <translation>--seed потрібен для слів із бібліотеки картинок; якщо чотири слова вказано, він не використовується</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the four words; write it among them, or say with --answer which word it is</source>
        <extracomment>%1 is the word given with --word.</extracomment>
        <translation>«%1» немає серед чотирьох слів; впишіть його до них або вкажіть через --answer, яке це слово</translation>
    </message>
    <message>
        <source>the picture library does not know &quot;%1&quot;, so it cannot choose words to go with it; give the four words</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>у бібліотеці картинок немає «%1», тож до нього не можна дібрати слова; вкажіть чотири слова</translation>
    </message>
    <message>
        <source>the library has too few words to go with &quot;%1&quot;</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>у бібліотеці замало слів для «%1»</translation>
    </message>
    <message>
        <source>Wrote word-choice level %1 (&quot;%2&quot; among %3) in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the four words, quoted and joined by &quot;, &quot;.</extracomment>
        <translation>Рівень із вибором слова %1 («%2» серед %3) записано в GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>Wrote word-choice level %1 (&quot;%2&quot; among %3) in %4/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the four words, quoted and joined by &quot;, &quot;, %4 the folder that holds GameData.</extracomment>
        <translation>Рівень із вибором слова %1 («%2» серед %3) записано в %4/GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>%1 has %2 sentences of 3 to 8 words that no word-order level in this folder has yet, not %3</source>
        <extracomment>%1 is a file, %2 and %3 numbers of sentences.</extracomment>
        <translation>у %1 речень із 3-8 слів, яких ще немає в жодному рівні на порядок слів у цій теці: %2, а не %3</translation>
    </message>
    <message>
        <source>the theme &quot;%1&quot; has %2 words of 3 to 8 letters a-z that no spelling level in this folder asks for yet, not %3</source>
        <extracomment>%1 is a theme&apos;s name, %2 and %3 numbers of words.</extracomment>
        <translation>у темі «%1» слів із 3-8 літер a-z, яких ще не запитує жоден рівень на правопис у цій теці: %2, а не %3</translation>
    </message>
    <message>
        <source>the theme &quot;%1&quot; has %2 words of 3 to 8 letters a-z that no word-choice level in this folder asks for yet, not %3</source>
        <translation>у темі «%1» слів із 3-8 літер a-z, яких ще не запитує жоден рівень із вибором слова в цій теці: %2, а не %3</translation>
    </message>
    <message>
        <source>%1 is not used for %2 levels</source>
        <extracomment>%1 is a command-line option, %2 a kind of level as --kind writes it: picture, spelling, choice or order.</extracomment>
        <translation>%1 не використовується для рівнів типу %2</translation>
    </message>
    <message>
        <source>--kind must be picture, spelling, choice or order, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; picture, spelling, choice and order are the values to write.</extracomment>
        <translation>--kind має бути picture, spelling, choice або order, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Wrote word-order levels %1 to %2 in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers.</extracomment>
        <translation>Рівні на порядок слів з %1 до %2 записано в GameData/Levels.</translation>
    </message>
    <message>
        <source>Wrote word-order levels %1 to %2 in %3/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the folder that holds GameData.</extracomment>
        <translation>Рівні на порядок слів з %1 до %2 записано в %3/GameData/Levels.</translation>
    </message>
    <message>
        <source>Wrote spelling levels %1 to %2 (%3) in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name.</extracomment>
        <translation>Рівні на правопис з %1 до %2 (%3) записано в GameData/Levels.</translation>
    </message>
    <message>
        <source>Wrote spelling levels %1 to %2 (%3) in %4/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name, %4 the folder that holds GameData.</extracomment>
        <translation>Рівні на правопис з %1 до %2 (%3) записано в %4/GameData/Levels.</translation>
    </message>
    <message>
        <source>Wrote word-choice levels %1 to %2 (%3) in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name.</extracomment>
        <translation>Рівні з вибором слова з %1 до %2 (%3) записано в GameData/Levels.</translation>
    </message>
    <message>
        <source>Wrote word-choice levels %1 to %2 (%3) in %4/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name, %4 the folder that holds GameData.</extracomment>
        <translation>Рівні з вибором слова з %1 до %2 (%3) записано в %4/GameData/Levels.</translation>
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
        <translation>Використання: quillory-levels COMMAND [ARGUMENTS]

Допомагає авторам рівнів писати рівні Quillory, не рахуючи стовпці вручну.

Команди:
  check [DIR]          перелічити рівні, які гравець не зможе відкрити чи пройти
  new-picture N ...    записати рівень із картинками N: слово й п&apos;ятнадцять картинок
  new-sentence N ...   записати рівень із реченням N: речення з пропуском і вісім слів
  new-spelling N ...   записати рівень на правопис N: слово, яке складають із літер
  new-order N ...      записати рівень на порядок слів N: речення, яке розставляють по порядку
  new-choice N ...     записати рівень із вибором слова N: картинка й чотири слова
  library search WORD  перелічити картинки слова в бібліотеці картинок
  make-picture N ...   записати рівень із картинками N з бібліотеки картинок
  make-pack ...        записати серію рівнів одного типу з бібліотеки
  add-pack [DIR]       додати початковий набір після останнього рівня в DIR
  seed DIR             дати новій теці даних DIR початковий набір
  classroom-setup ...  налаштувати сервер класу: по входу на кожен комп&apos;ютер

DIR — тека, у якій лежить GameData і в якій запускається гра; якщо її не
вказано, це поточна тека. Аргументи команди показує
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
        <translation>Використання: quillory-levels make-pack --theme THEME --from N --count K [--distractors same|near|far] [--seed S] [--dir DIR]
       quillory-levels make-pack --kind spelling|choice --theme THEME --from N --count K [--seed S] [--dir DIR]
       quillory-levels make-pack --kind order --sentences FILE --from N --count K [--dir DIR]

Записує рівні з картинками N, N+1, ... N+K-1, по одному на кожне з K слів
теми THEME, яких ще не запитує жоден рівень із картинками в DIR; першими йдуть
слова, які малі учні зустрічають найраніше. Без --distractors решту картинок
добирають за рівнем слова: з далеких тем для перших слів, з близьких тем для
поширених, з тієї самої теми для рідших.

З --kind spelling або choice записує рівні на правопис або з вибором слова
для K слів теми THEME з 3-8 літер a-z, яких ще не запитує жоден рівень цього
типу в DIR: спершу слова, яких навчають рівні з картинками в DIR, потім перші
слова, від коротших до довших. Слово для правопису з 4 або 5 літер отримує
одну зайву літеру, довше — дві; рівень із вибором слова показує своє слово
серед трьох схожих на нього або з тієї самої теми.

З --kind order записує рівні на порядок слів для K речень із FILE, яких ще
немає в жодному рівні на порядок слів у DIR, починаючи з найкоротших. FILE має
формат файлу sentences.tsv з початкового набору: тема, текст перед пропуском,
правильне слово, текст після нього й неправильні слова, розділені табуляцією;
рядок дає своє речення із заповненим пропуском, якщо виходить одне речення
з 3-8 слів.

  --kind KIND    picture (типово), spelling, choice або order
  --sentences FILE  речення для рівнів на порядок слів
  --seed S       те саме S щоразу дає ті самі рівні (типово — годинник)
  --dir DIR      тека, у якій лежить GameData (типово поточна)
  --library DIR  бібліотека картинок (типово встановлена разом із програмою)
  --source emoji|any   картинки лише з емодзі (типово) або ще й штампи
  --pictures copy|link копіювати картинки бібліотеки в рівні (типово)
                 або робити на них жорсткі посилання, де файлова система дозволяє:
                 лише для набору, що збирається і файли якого ніхто не відкриває

Теми (THEME пишуть англійською): animals, food, fruit and vegetables, clothes,
home, school, transport, weather and nature, body, jobs, sport and play, music,
colours and shapes, numbers, feelings, family, places.

Код виходу: 0 — усі рівні записано, 1 — рівень відхилено або його не вдалося
записати, 2 — помилка у використанні.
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
        <translation>Quillory — граємо зі словами</translation>
    </message>
    <message>
        <source>Says the title</source>
        <translation>Промовляє заголовок</translation>
    </message>
    <message>
        <source>Token Shop</source>
        <translation>Крамниця</translation>
    </message>
    <message>
        <source>Level Selector</source>
        <translation>Вибір рівня</translation>
    </message>
    <message>
        <source>Exit Game</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Token Show</source>
        <translation>Крамниця</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Practise my mistakes</source>
        <translation>Мої помилки</translation>
    </message>
    <message>
        <source>Plays again the levels whose first answer was wrong</source>
        <translation>Повторює рівні, де перша відповідь була неправильна</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Слухати</translation>
    </message>
    <message>
        <source>Says the word or the sentence again (S)</source>
        <translation>Ще раз промовляє слово чи речення (S)</translation>
    </message>
    <message>
        <source>Try Again!</source>
        <translation>Ще раз!</translation>
    </message>
    <message>
        <source>Next Level</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Return Home</source>
        <translation>Додому</translation>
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
        <translation>Речення</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Перевірити</translation>
    </message>
    <message>
        <source>Tokens</source>
        <translation>Монетки</translation>
    </message>
    <message>
        <source>Says how many tokens you have</source>
        <translation>Каже, скільки в тебе монеток</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Ігри</translation>
    </message>
    <message>
        <source>Wallpapers</source>
        <translation>Шпалери</translation>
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
        <translation>Купити</translation>
    </message>
    <message>
        <source>Mystical Forest</source>
        <translation>Таємний ліс</translation>
    </message>
    <message>
        <source>10 Tokens</source>
        <translation>10 монеток</translation>
    </message>
    <message>
        <source>Magic Castle</source>
        <translation>Диво-замок</translation>
    </message>
    <message>
        <source>15 Tokens</source>
        <translation>15 монеток</translation>
    </message>
    <message>
        <source>Coming Soon!</source>
        <translation>Незабаром!</translation>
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
        <translation>Відкриває або закриває меню (F10)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про гру</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Reload levels</source>
        <translation>Оновити рівні</translation>
    </message>
    <message>
        <source>Grown-ups</source>
        <translation>Для дорослих</translation>
    </message>
    <message>
        <source>Opens the grown-ups&apos; page</source>
        <translation>Відкриває сторінку для дорослих</translation>
    </message>
    <message>
        <source>Change player</source>
        <translation>Змінити гравця</translation>
    </message>
    <message>
        <source>Goes back to &quot;Who is playing?&quot;</source>
        <translation>Повертає до екрана «Хто грає?»</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Згорнути</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Вітаємо!</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Сторінка %1</translation>
    </message>
    <message>
        <source>Who is playing?</source>
        <translation>Хто грає?</translation>
    </message>
    <message>
        <source>Select a Level!</source>
        <translation>Обери рівень!</translation>
    </message>
    <message>
        <source>Select the right Image!</source>
        <translation>Знайди картинку!</translation>
    </message>
    <message>
        <source>Complete the proposition</source>
        <translation>Доповни речення</translation>
    </message>
    <message>
        <source>Loading the pictures...</source>
        <translation>Завантажую картинки…</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Вірно!</translation>
    </message>
    <message>
        <source>Blank, empty</source>
        <translation>Пропуск, порожньо</translation>
    </message>
    <message>
        <source>In the blank</source>
        <translation>У пропуску</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Звук увімкнено</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Звук вимкнено</translation>
    </message>
    <message>
        <source>No sound: the sound output cannot be opened</source>
        <translation>Немає звуку: не вдається відкрити звуковий вихід</translation>
    </message>
    <message>
        <source>Turns the sound off</source>
        <translation>Вимикає звук</translation>
    </message>
    <message>
        <source>Turns the sound on</source>
        <translation>Вмикає звук</translation>
    </message>
    <message>
        <source>Tries to play sound again</source>
        <translation>Пробує знову ввімкнути звук</translation>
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
        <translation>У тебе є: %1</translation>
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
        <translation>Склади слово!</translation>
    </message>
    <message>
        <source>Put the words in order!</source>
        <translation>Розстав слова по порядку!</translation>
    </message>
    <message>
        <source>Which word is it?</source>
        <translation>Яке це слово?</translation>
    </message>
    <message>
        <source>Says the word again</source>
        <translation>Ще раз промовляє слово</translation>
    </message>
    <message>
        <source>Says the word once a word is chosen (S)</source>
        <translation>Промовляє слово, коли ти зробиш вибір (S)</translation>
    </message>
    <message>
        <source>Slot %1: %2</source>
        <extracomment>The screen reader&apos;s name of a slot; %1 is its number, %2 the letter or word in it</extracomment>
        <translation>Комірка %1: %2</translation>
    </message>
    <message>
        <source>Slot %1, empty</source>
        <extracomment>The screen reader&apos;s name of an empty slot; %1 is its number</extracomment>
        <translation>Комірка %1, порожньо</translation>
    </message>
    <message>
        <source>Sends it back</source>
        <extracomment>What a click on a filled slot does to the letter or word in it</extracomment>
        <translation>Повертає на місце</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <extracomment>The screen reader&apos;s name of a letter tile; %1 is its letter</extracomment>
        <translation>Літера %1</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Картки</translation>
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
        <translation>%1 довше за %2 символів</translation>
    </message>
    <message>
        <source>%1 holds a line break</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1 містить розрив рядка</translation>
    </message>
    <message>
        <source>the type</source>
        <translation>тип</translation>
    </message>
    <message>
        <source>the answer</source>
        <translation>відповідь</translation>
    </message>
    <message>
        <source>the word</source>
        <translation>слово</translation>
    </message>
    <message>
        <source>the sound text</source>
        <translation>текст для озвучення</translation>
    </message>
    <message>
        <source>the text before the blank</source>
        <translation>текст перед пропуском</translation>
    </message>
    <message>
        <source>the text after the blank</source>
        <translation>текст після пропуску</translation>
    </message>
    <message>
        <source>a word option</source>
        <translation>варіант слова</translation>
    </message>
    <message>
        <source>the level number must be a whole number from 1 up, written without leading zeros (the game only finds folders named like that)</source>
        <translation>номер рівня має бути цілим числом від 1, без ведучих нулів (гра знаходить лише такі теки)</translation>
    </message>
    <message>
        <source>the level number is too large; levels go up to %1</source>
        <translation>номер рівня завеликий; рівні йдуть до %1</translation>
    </message>
    <message>
        <source>the answer must be a number from 1 to %1</source>
        <translation>відповідь має бути числом від 1 до %1</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1: порожньо</translation>
    </message>
    <message>
        <source>level %1 exists already (%2); choose another number or move the old level away first</source>
        <extracomment>%1 is the level&apos;s number, %2 its folder.</extracomment>
        <translation>рівень %1 уже існує (%2); виберіть інший номер або спершу приберіть старий рівень</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) cannot be opened: %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the system&apos;s reason.</extracomment>
        <translation>не вдається відкрити картинку %1 (&apos;%2&apos;): %3</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) cannot be read as a picture: %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the reason.</extracomment>
        <translation>не вдається прочитати картинку %1 (&apos;%2&apos;) як картинку: %3</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) could not be stored as %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the file it was to become.</extracomment>
        <translation>не вдалося зберегти картинку %1 (&apos;%2&apos;) як %3</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) is not one the game can show: %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the reason.</extracomment>
        <translation>картинку %1 (&apos;%2&apos;) гра показати не може: %3</translation>
    </message>
    <message>
        <source>cannot make a folder in %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>не вдається створити теку в %1: %2</translation>
    </message>
    <message>
        <source>cannot move the new level into %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>не вдається перемістити новий рівень до %1: %2</translation>
    </message>
    <message>
        <source>cannot write datelevel.txt: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>не вдається записати datelevel.txt: %1</translation>
    </message>
    <message>
        <source>%1 holds a line break; each value must stay on its one line</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1 містить розрив рядка; кожне значення має бути у своєму рядку</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1 — не текст UTF-8</translation>
    </message>
    <message>
        <source>%1 is %2 characters long; a level file keeps at most %3</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;; %2 and %3 are numbers.</extracomment>
        <translation>%1: символів %2; файл рівня вміщує не більше %3</translation>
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
        <translation>зайві літери</translation>
    </message>
    <message>
        <source>the sentence</source>
        <translation>речення</translation>
    </message>
    <message>
        <source>words %1 and %2 are both &quot;%3&quot;; the four words must differ</source>
        <extracomment>%1 and %2 are the numbers of two of the four words, %3 the word.</extracomment>
        <translation>слова %1 і %2 однакові («%3»); усі чотири слова мають бути різними</translation>
    </message>
    <message>
        <source>the level needs its word&apos;s picture</source>
        <translation>рівню потрібна картинка його слова</translation>
    </message>
</context>
<context>
    <name>OrderPage</name>
    <message>
        <source>Se&amp;ntence, as the child will build it:</source>
        <translation>Реч&amp;ення, яким його складе дитина:</translation>
    </message>
    <message>
        <source>Sentence to put in order</source>
        <translation>Речення, яке треба скласти</translation>
    </message>
    <message>
        <source>The cat sits on the mat.</source>
        <extracomment>An example sentence of the reader&apos;s language, as a child would put it in order.</extracomment>
        <translation>Кіт сидить на килимку.</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>Послухати</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>Пос&amp;лухати</translation>
    </message>
    <message>
        <source>3 to 8 words with one space between them. The capital letter and the full stop or question mark stay with their words; the child puts the words in order from shuffled tiles.</source>
        <translation>Від 3 до 8 слів через один пробіл. Велика літера й крапка чи знак питання лишаються при своїх словах; дитина розставляє слова по порядку з перемішаних карток.</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>&amp;Зберегти рівень</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>Level %1</source>
        <extracomment>A level button in the level selector; %1 is the level&apos;s number.</extracomment>
        <translation>Рівень %1</translation>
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
        <translation>Перетягніть сюди картинку або виберіть її в бібліотеці</translation>
    </message>
    <message>
        <source>Cell %1, empty, the right picture</source>
        <translation>Клітинка %1, порожня, правильна картинка</translation>
    </message>
    <message>
        <source>Cell %1, empty</source>
        <translation>Клітинка %1, порожня</translation>
    </message>
    <message>
        <source>Cell %1, %2, the right picture</source>
        <extracomment>%2 is the picture&apos;s file name without its extension.</extracomment>
        <translation>Клітинка %1, %2, правильна картинка</translation>
    </message>
    <message>
        <source>Cell %1, %2</source>
        <extracomment>%2 is the picture&apos;s file name without its extension.</extracomment>
        <translation>Клітинка %1, %2</translation>
    </message>
</context>
<context>
    <name>PictureLibrary</name>
    <message>
        <source>Type the word first: the other pictures are chosen to go with it.</source>
        <translation>Спершу введіть слово: решту картинок підбирають до нього.</translation>
    </message>
    <message>
        <source>The picture library has no picture of &quot;%1&quot;; choose a theme for the other pictures.</source>
        <translation>У бібліотеці немає картинки для «%1»; виберіть тему для решти картинок.</translation>
    </message>
    <message>
        <source>The picture library has no theme &quot;%1&quot;.</source>
        <translation>У бібліотеці картинок немає теми «%1».</translation>
    </message>
    <message>
        <source>The picture library has too few pictures to go with &quot;%1&quot;.</source>
        <translation>У бібліотеці замало картинок для «%1».</translation>
    </message>
    <message>
        <source>The picture library has too few words to go with &quot;%1&quot;.</source>
        <translation>У бібліотеці замало слів для «%1».</translation>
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
        <translation>слово, яке промовляє гра</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>Послухати</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>Пос&amp;лухати</translation>
    </message>
    <message>
        <source>Drop pictures on the cells or drag one cell onto another. Keys: arrows move, Ctrl+arrow carries the picture, Space marks the right picture, Delete empties a cell.</source>
        <translation>Перетягуйте картинки на клітинки або одну клітинку на іншу. Клавіші: стрілки — перехід, Ctrl+стрілка — перенесення картинки, пробіл — позначити правильну, Delete — очистити клітинку.</translation>
    </message>
    <message>
        <source>Open pictures</source>
        <translation>Відкрити картинки</translation>
    </message>
    <message>
        <source>&amp;Open pictures…</source>
        <translation>&amp;Відкрити картинки…</translation>
    </message>
    <message>
        <source>Mark as right</source>
        <translation>Позначити як правильну</translation>
    </message>
    <message>
        <source>&amp;Mark as right</source>
        <translation>По&amp;значити як правильну</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>Очистити клітинку</translation>
    </message>
    <message>
        <source>Empty &amp;cell</source>
        <translation>Очистити &amp;клітинку</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>&amp;Зберегти рівень</translation>
    </message>
    <message>
        <source>Picture library</source>
        <translation>Бібліотека картинок</translation>
    </message>
    <message>
        <source>Search the picture library</source>
        <translation>Пошук у бібліотеці картинок</translation>
    </message>
    <message>
        <source>Search by word, then press Enter</source>
        <translation>Введіть слово й натисніть Enter</translation>
    </message>
    <message>
        <source>Pictures found</source>
        <translation>Знайдені картинки</translation>
    </message>
    <message>
        <source>Enter puts the picture into the chosen cell</source>
        <translation>Enter вставляє картинку у вибрану клітинку</translation>
    </message>
    <message>
        <source>Fill the rest from the library</source>
        <translation>Заповнити решту з бібліотеки</translation>
    </message>
    <message>
        <source>Fill the &amp;rest from the library</source>
        <translation>Заповнити &amp;решту з бібліотеки</translation>
    </message>
    <message>
        <source>%1 was left out: there is no empty cell for it.</source>
        <translation>%1: пропущено, для неї немає порожньої клітинки.</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>Бібліотеку картинок не встановлено.</translation>
    </message>
    <message>
        <source>Type a word to search for.</source>
        <translation>Введіть слово для пошуку.</translation>
    </message>
    <message>
        <source>No picture of &quot;%1&quot; in the library.</source>
        <translation>У бібліотеці немає картинки для «%1».</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A library picture&apos;s tip: %1 is its word, %2 its theme.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>1 picture: Enter or a drag puts one into a cell.</source>
        <translation>1 картинка: Enter або перетягування вставляє її в клітинку.</translation>
    </message>
    <message>
        <source>%1 pictures: Enter or a drag puts one into a cell.</source>
        <translation>Картинок: %1. Enter або перетягування вставляє картинку в клітинку.</translation>
    </message>
    <message>
        <source>Meaning in %1:</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>Переклад (%1):</translation>
    </message>
    <message>
        <source>Meaning in %1</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>Переклад (%1)</translation>
    </message>
    <message>
        <source>What the word means in %1. The game shows and says it after a right answer; leave it empty for none.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>Переклад слова мовою %1. Гра показує й промовляє його після правильної відповіді; залиште поле порожнім, якщо переклад не потрібен.</translation>
    </message>
    <message>
        <source>the word in %1</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>слово мовою %1</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>The picture is too large (%1 x %2 pixels)</source>
        <extracomment>%1 x %2 are the picture&apos;s width and height in pixels.</extracomment>
        <translation>Картинка завелика (%1 x %2 пікселів)</translation>
    </message>
    <message>
        <source>The file is not a PNG picture</source>
        <translation>Файл не є картинкою PNG</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Бракує пам&apos;яті</translation>
    </message>
    <message>
        <source>Unable to read image data</source>
        <translation>Не вдається прочитати дані картинки</translation>
    </message>
</context>
<context>
    <name>PlayerLanguage</name>
    <message>
        <source>The language chosen in %1 cannot be read, so the computer&apos;s language is used. Choosing it again on the grown-ups&apos; page saves it anew.</source>
        <translation>Не вдалося прочитати мову, вибрану в %1, тому використовується мова комп&apos;ютера. Виберіть її знову на сторінці для дорослих, щоб зберегти заново.</translation>
    </message>
    <message>
        <source>The language the game speaks in, chosen in %1, cannot be read, so the game speaks English only. Choosing it again on the grown-ups&apos; page saves it anew.</source>
        <translation>Не вдалося прочитати вибрану в %1 мову, якою говорить гра, тому вона говорить лише англійською. Виберіть її знову на сторінці для дорослих, щоб зберегти заново.</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player %1</source>
        <extracomment>A player without a name; %1 is the player&apos;s number.</extracomment>
        <translation>Гравець %1</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Renumbering the levels&apos; answers</source>
        <translation>Перенумерування відповідей рівнів</translation>
    </message>
    <message>
        <source>Reading the levels&apos; answers</source>
        <translation>Читання відповідей рівнів</translation>
    </message>
    <message>
        <source>Reading the practice schedule</source>
        <translation>Читання розкладу повторення</translation>
    </message>
    <message>
        <source>Removing a deleted level from the practice</source>
        <translation>Вилучення видаленого рівня з повторення</translation>
    </message>
    <message>
        <source>Putting back the practice schedule</source>
        <translation>Відновлення розкладу повторення</translation>
    </message>
    <message>
        <source>Connecting to the classroom&apos;s server</source>
        <translation>Під&apos;єднання до сервера класу</translation>
    </message>
    <message>
        <source>stopped</source>
        <extracomment>Why a connection to the classroom&apos;s server failed: the game was stopping.</extracomment>
        <translation>зупинено</translation>
    </message>
    <message>
        <source>Setting up the classroom&apos;s server</source>
        <translation>Налаштування сервера класу</translation>
    </message>
    <message>
        <source>the random number source could not be started</source>
        <translation>не вдалося запустити джерело випадкових чисел</translation>
    </message>
    <message>
        <source>a classroom&apos;s server is a PostgreSQL server</source>
        <translation>сервер класу — це сервер PostgreSQL</translation>
    </message>
    <message>
        <source>the role names&apos; prefix may hold only a-z, 0-9 and _</source>
        <translation>префікс назв ролей може містити лише a-z, 0-9 і _</translation>
    </message>
    <message>
        <source>Recording the schema version</source>
        <translation>Запис версії схеми</translation>
    </message>
    <message>
        <source>Reading the answers to migrate</source>
        <translation>Читання відповідей для перенесення</translation>
    </message>
    <message>
        <source>Migrating the answers</source>
        <translation>Перенесення відповідей</translation>
    </message>
    <message>
        <source>Creating the tables</source>
        <translation>Створення таблиць</translation>
    </message>
    <message>
        <source>Giving the answers this seat&apos;s identifier</source>
        <translation>Надання відповідям ідентифікатора цього місця</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An error of the answers database: %1 is what was being done, %2 what went wrong.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>unknown database error</source>
        <translation>невідома помилка бази даних</translation>
    </message>
    <message>
        <source>Starting a transaction</source>
        <translation>Початок транзакції</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Збереження</translation>
    </message>
    <message>
        <source>Opening the answers database</source>
        <translation>Відкриття бази відповідей</translation>
    </message>
    <message>
        <source>Reading the schema version</source>
        <translation>Читання версії схеми</translation>
    </message>
    <message>
        <source>it was made by a newer version of the game (schema %1)</source>
        <extracomment>%1 is a number.</extracomment>
        <translation>її створено новішою версією гри (схема %1)</translation>
    </message>
    <message>
        <source>Saving an answer</source>
        <translation>Збереження відповіді</translation>
    </message>
    <message>
        <source>Recording this computer&apos;s name</source>
        <translation>Запис назви цього комп&apos;ютера</translation>
    </message>
    <message>
        <source>Reading this computer&apos;s name</source>
        <translation>Читання назви цього комп&apos;ютера</translation>
    </message>
    <message>
        <source>Reading the classroom&apos;s server&apos;s rules</source>
        <translation>Читання правил сервера класу</translation>
    </message>
    <message>
        <source>The CSV file could not be written (%1)</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Не вдалося записати файл CSV (%1)</translation>
    </message>
    <message>
        <source>Reading the figures</source>
        <translation>Читання показників</translation>
    </message>
    <message>
        <source>Reading the practice levels</source>
        <translation>Читання рівнів для повторення</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A computer in the figures: %1 is its name, %2 the start of its identifier.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Reading the players</source>
        <translation>Читання списку гравців</translation>
    </message>
    <message>
        <source>Reading the answers to send</source>
        <translation>Читання відповідей для надсилання</translation>
    </message>
    <message>
        <source>Reading the answers</source>
        <translation>Читання відповідей</translation>
    </message>
    <message>
        <source>This computer&apos;s seat identifier could not be kept in %1 (%2). Its answers are recorded under a new identifier each time the game starts.</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Не вдалося зберегти ідентифікатор місця цього комп&apos;ютера в %1 (%2). Під час кожного запуску гри його відповіді записуються під новим ідентифікатором.</translation>
    </message>
    <message>
        <source>This computer&apos;s seat identifier in %1 cannot be read (%2). A new one is made: the answers recorded before stay in the answers database but no longer show as this computer&apos;s.</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Не вдається прочитати ідентифікатор місця цього комп&apos;ютера в %1 (%2). Створено новий: попередні відповіді залишаються в базі відповідей, але більше не показуються як відповіді цього комп&apos;ютера.</translation>
    </message>
    <message>
        <source>This computer&apos;s seat identifier in %1 is damaged. A new one is made: the answers recorded before stay in the answers database but no longer show as this computer&apos;s.</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>Ідентифікатор місця цього комп&apos;ютера в %1 пошкоджено. Створено новий: попередні відповіді залишаються в базі відповідей, але більше не показуються як відповіді цього комп&apos;ютера.</translation>
    </message>
    <message>
        <source>Marking answers sent</source>
        <translation>Позначення надісланих відповідей</translation>
    </message>
    <message>
        <source>The answers could not be saved (%1). The game goes on, and the answers are kept to be saved as soon as that works again.</source>
        <extracomment>%1 is the error message.</extracomment>
        <translation>Не вдалося зберегти відповіді (%1). Гра триває, а відповіді буде збережено, щойно це знову стане можливим.</translation>
    </message>
    <message>
        <source>the file cannot be found</source>
        <translation>файл не знайдено</translation>
    </message>
    <message>
        <source>The answers database %1 was removed while the game was running. A new one has been started.</source>
        <extracomment>%1 is the database file&apos;s path.</extracomment>
        <translation>Базу відповідей %1 було видалено під час гри. Створено нову.</translation>
    </message>
    <message>
        <source>Reading the classroom&apos;s answers</source>
        <translation>Читання відповідей класу</translation>
    </message>
    <message>
        <source>no classroom server is set up</source>
        <translation>сервер класу не налаштовано</translation>
    </message>
    <message>
        <source>Logging in to the classroom&apos;s server as the teacher (%1; its password is only in the teacher&apos;s own password file)</source>
        <extracomment>%1 is the teacher&apos;s login name on the server.</extracomment>
        <translation>Вхід на сервер класу як учитель (%1; його пароль є лише в особистому файлі паролів учителя)</translation>
    </message>
    <message>
        <source>The password library could not be started</source>
        <translation>Не вдалося запустити бібліотеку паролів</translation>
    </message>
    <message>
        <source>Reading the teacher password</source>
        <translation>Читання пароля вчителя</translation>
    </message>
    <message>
        <source>The teacher password could not be stored (out of memory)</source>
        <translation>Не вдалося зберегти пароль учителя (бракує пам&apos;яті)</translation>
    </message>
    <message>
        <source>Storing the teacher password</source>
        <translation>Збереження пароля вчителя</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Player:</source>
        <extracomment>Label of the list to choose a player from</extracomment>
        <translation>Гравець:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Гравець</translation>
    </message>
    <message>
        <source>Waiting for the classroom&apos;s server…</source>
        <translation>Очікування сервера класу…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Stops waiting for the classroom&apos;s server</source>
        <translation>Припиняє очікування сервера класу</translation>
    </message>
    <message>
        <source>Minutes played per day, last 30 days</source>
        <translation>Хвилин гри на день за останні 30 днів</translation>
    </message>
    <message>
        <source>Words most often missed</source>
        <translation>Слова з найчастішими помилками</translation>
    </message>
    <message>
        <source>Figures as a table</source>
        <translation>Показники у вигляді таблиці</translation>
    </message>
    <message>
        <source>Figure</source>
        <extracomment>Column header: what a row gives, e.g. &quot;Levels solved&quot;</extracomment>
        <translation>Показник</translation>
    </message>
    <message>
        <source>Value</source>
        <extracomment>Column header: the row&apos;s number or time, e.g. &quot;3 minutes&quot;</extracomment>
        <translation>Значення</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <extracomment>The button that saves the answers as a CSV file, and the title of the window that asks where</extracomment>
        <translation>Експорт у CSV</translation>
    </message>
    <message>
        <source>Saves the chosen player&apos;s answers as a CSV file</source>
        <translation>Зберігає відповіді вибраного гравця у файл CSV</translation>
    </message>
    <message>
        <source>Export all players</source>
        <translation>Експорт усіх гравців</translation>
    </message>
    <message>
        <source>Saves every player&apos;s answers as one CSV file</source>
        <translation>Зберігає відповіді всіх гравців в один файл CSV</translation>
    </message>
    <message>
        <source>This classroom&apos;s server lets every computer read and change the answers of every computer. The game&apos;s README says how to set it up so that each computer reaches only its own.</source>
        <translation>Цей сервер класу дозволяє будь-якому комп&apos;ютеру читати й змінювати відповіді всіх комп&apos;ютерів. У файлі README гри описано, як налаштувати його так, щоб кожен комп&apos;ютер бачив лише свої відповіді.</translation>
    </message>
    <message>
        <source>Cancelled: the classroom&apos;s server has not answered.</source>
        <translation>Скасовано: сервер класу не відповів.</translation>
    </message>
    <message>
        <source>%1 today</source>
        <extracomment>%1 is how long a player played, e.g. &quot;5 minutes&quot;</extracomment>
        <translation>%1 сьогодні</translation>
    </message>
    <message>
        <source>%1 yesterday</source>
        <extracomment>%1 is how long a player played, e.g. &quot;5 minutes&quot;</extracomment>
        <translation>%1 учора</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 is how long a player played, e.g. &quot;5 minutes&quot;; %2 is a day, e.g. &quot;Mon 14 Dec&quot;</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Played today, %1</source>
        <extracomment>%1 is today&apos;s date, e.g. &quot;Mon 14 Dec&quot;</extracomment>
        <translation>Гра сьогодні, %1</translation>
    </message>
    <message>
        <source>Played yesterday, %1</source>
        <extracomment>%1 is yesterday&apos;s date, e.g. &quot;Sun 13 Dec&quot;</extracomment>
        <translation>Гра вчора, %1</translation>
    </message>
    <message>
        <source>Played on %1</source>
        <extracomment>%1 is a day, e.g. &quot;Mon 14 Dec&quot;</extracomment>
        <translation>Гра %1</translation>
    </message>
    <message>
        <source>0 minutes</source>
        <translation>0 хвилин</translation>
    </message>
    <message>
        <source>under 1 minute</source>
        <translation>менше хвилини</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 хвилина</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <extracomment>%1 is a number of minutes, more than one</extracomment>
        <translation>%1 хв</translation>
    </message>
    <message>
        <source>1 time</source>
        <extracomment>How often a word was missed</extracomment>
        <translation>1 раз</translation>
    </message>
    <message>
        <source>%1 times</source>
        <extracomment>How often a word was missed; %1 is more than one</extracomment>
        <translation>%1 раз(и)</translation>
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
        <translation>Файли CSV (*.csv)</translation>
    </message>
    <message>
        <source>Teacher password</source>
        <extracomment>The title of the window that asks for the teacher password</extracomment>
        <translation>Пароль учителя</translation>
    </message>
    <message>
        <source>%1: no play.</source>
        <extracomment>%1 is the chart&apos;s name</extracomment>
        <translation>%1: гри не було.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 is the chart&apos;s name; %2 lists what it shows</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1: %2; no play on the other days.</source>
        <extracomment>%1 is the chart&apos;s name; %2 lists the days with play</extracomment>
        <translation>%1: %2; в інші дні гри не було.</translation>
    </message>
    <message>
        <source>today</source>
        <comment>chart</comment>
        <extracomment>Under the chart&apos;s last bar</extracomment>
        <translation>сьогодні</translation>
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
        <translation>%1: поки нічого.</translation>
    </message>
    <message>
        <source>No word missed yet.</source>
        <translation>Помилок у словах поки немає.</translation>
    </message>
    <message>
        <source>The classroom&apos;s answers could not be read: %1</source>
        <extracomment>%1 says what went wrong</extracomment>
        <translation>Не вдалося прочитати відповіді класу: %1</translation>
    </message>
    <message>
        <source>There is no player to show yet.</source>
        <translation>Поки немає жодного гравця.</translation>
    </message>
    <message>
        <source>This computer only</source>
        <extracomment>Button: back from every classroom computer&apos;s players to this computer&apos;s</extracomment>
        <translation>Лише цей комп&apos;ютер</translation>
    </message>
    <message>
        <source>Whole class</source>
        <extracomment>Button: shows the players of every computer in the classroom</extracomment>
        <translation>Увесь клас</translation>
    </message>
    <message>
        <source>Shows only this computer&apos;s players again</source>
        <translation>Знову показує лише гравців цього комп&apos;ютера</translation>
    </message>
    <message>
        <source>Shows the players of every computer in the classroom; asks for the teacher password</source>
        <translation>Показує гравців з усіх комп&apos;ютерів класу; запитує пароль учителя</translation>
    </message>
    <message>
        <source>No teacher password is set yet. Choose one:</source>
        <translation>Пароль учителя ще не встановлено. Придумайте його:</translation>
    </message>
    <message>
        <source>The teacher password cannot be empty.</source>
        <translation>Пароль учителя не може бути порожнім.</translation>
    </message>
    <message>
        <source>Type the same teacher password again:</source>
        <translation>Введіть той самий пароль учителя ще раз:</translation>
    </message>
    <message>
        <source>The two passwords were not the same. No teacher password has been set.</source>
        <translation>Паролі не збіглися. Пароль учителя не встановлено.</translation>
    </message>
    <message>
        <source>The teacher password could not be set: another computer has just set one. Please use that one.</source>
        <translation>Не вдалося встановити пароль учителя: його щойно встановили на іншому комп&apos;ютері. Використовуйте той пароль.</translation>
    </message>
    <message>
        <source>Teacher password:</source>
        <translation>Пароль учителя:</translation>
    </message>
    <message>
        <source>That is not the teacher password.</source>
        <translation>Це не пароль учителя.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A player of the classroom: %1 is their name, %2 their computer</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The answers could not be read: there is no answers database.</source>
        <translation>Не вдалося прочитати відповіді: бази відповідей немає.</translation>
    </message>
    <message>
        <source>The answers could not be read: %1</source>
        <extracomment>%1 says what went wrong</extracomment>
        <translation>Не вдалося прочитати відповіді: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Answers right on the first try (%1) out of all first answers (%2)</extracomment>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <source>Levels solved: %1</source>
        <extracomment>%1 is a number</extracomment>
        <translation>Пройдено рівнів: %1</translation>
    </message>
    <message>
        <source>Answers right on the first try: %1</source>
        <extracomment>%1 is e.g. &quot;3 of 4&quot;</extracomment>
        <translation>Правильно з першої спроби: %1</translation>
    </message>
    <message>
        <source>Levels solved</source>
        <translation>Пройдено рівнів</translation>
    </message>
    <message>
        <source>Answers right on the first try</source>
        <translation>Правильно з першої спроби</translation>
    </message>
    <message>
        <source>none yet</source>
        <extracomment>No word has been missed so far</extracomment>
        <translation>поки немає</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <extracomment>%1 is a word or sentence the player missed</extracomment>
        <translation>Помилка: %1</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1: %2.</source>
        <extracomment>%1 is the file&apos;s path; %2 says what went wrong</extracomment>
        <translation>Не вдалося записати файл CSV у %1: %2.</translation>
    </message>
    <message>
        <source>Every player&apos;s answers were saved to %1.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Відповіді всіх гравців збережено в %1.</translation>
    </message>
    <message>
        <source>The answers were saved to %1.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Відповіді збережено в %1.</translation>
    </message>
    <message>
        <source>By kind of exercise</source>
        <extracomment>Heading of the table that gives the figures for each kind of level: pictures, sentences, spelling and so on</extracomment>
        <translation>За видами вправ</translation>
    </message>
    <message>
        <source>Figures by kind of exercise</source>
        <translation>Показники за видами вправ</translation>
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
        <translation>З першої спроби</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>Column header: how many answers were given in levels of the row&apos;s kind; keep it short</extracomment>
        <translation>Відповіді</translation>
    </message>
    <message>
        <source>The figures by kind of exercise show once the classroom&apos;s server has been set up again with this version of the game.</source>
        <translation>Показники за видами вправ з&apos;являться, коли сервер класу буде заново налаштовано з цією версією гри.</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>A kind of level: finding the picture of a word</extracomment>
        <translation>Картинки</translation>
    </message>
    <message>
        <source>Sentences</source>
        <extracomment>A kind of level: putting the missing word into a sentence</extracomment>
        <translation>Речення</translation>
    </message>
    <message>
        <source>Spelling</source>
        <extracomment>A kind of level: spelling a word from letter tiles</extracomment>
        <translation>Правопис</translation>
    </message>
    <message>
        <source>Word order</source>
        <extracomment>A kind of level: putting the words of a sentence in order</extracomment>
        <translation>Порядок слів</translation>
    </message>
    <message>
        <source>Reading</source>
        <extracomment>A kind of level: choosing, of four written words, the one a picture shows</extracomment>
        <translation>Вибір слова</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>it cannot be decoded (%1)</source>
        <extracomment>Why a level&apos;s recording is not played; %1 is the decoder&apos;s reason.</extracomment>
        <translation>його не вдається декодувати (%1)</translation>
    </message>
    <message>
        <source>it has %1 channels at %2 Hz, which cannot be played</source>
        <extracomment>Why a level&apos;s recording is not played; %1 channels, %2 samples a second.</extracomment>
        <translation>у ньому каналів: %1 при %2 Гц, таке відтворити не можна</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <extracomment>Why a level&apos;s recording is not played.</extracomment>
        <translation>у ньому немає звуку</translation>
    </message>
    <message>
        <source>it lasts longer than %1 seconds</source>
        <extracomment>Why a level&apos;s recording is not played; %1 is a number of seconds.</extracomment>
        <translation>він довший за %1 с</translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Add recording</source>
        <translation>Додати запис</translation>
    </message>
    <message>
        <source>A&amp;dd recording…</source>
        <translation>&amp;Додати запис…</translation>
    </message>
    <message>
        <source>Play recording</source>
        <translation>Відтворити запис</translation>
    </message>
    <message>
        <source>Pla&amp;y recording</source>
        <translation>В&amp;ідтворити запис</translation>
    </message>
    <message>
        <source>Remove recording</source>
        <translation>Прибрати запис</translation>
    </message>
    <message>
        <source>Remo&amp;ve recording</source>
        <translation>&amp;Прибрати запис</translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <extracomment>%1 is the recording&apos;s file name.</extracomment>
        <translation>Запис: %1</translation>
    </message>
    <message>
        <source>No recording: the game&apos;s voice says it</source>
        <translation>Немає запису: слово промовляє голос гри</translation>
    </message>
</context>
<context>
    <name>Seed</name>
    <message>
        <source>The starter levels could not be added: %1.</source>
        <extracomment>%1 says why, as a clause without a full stop.</extracomment>
        <translation>Не вдалося додати початкові рівні: %1.</translation>
    </message>
</context>
<context>
    <name>Sentence</name>
    <message>
        <source>Put the missing word in brackets, as in &quot;The cat is [on] the mat.&quot;</source>
        <extracomment>The example may be a sentence of the reader&apos;s language, with the same brackets.</extracomment>
        <translation>Візьміть пропущене слово в дужки, наприклад: «The cat is [on] the mat.»</translation>
    </message>
    <message>
        <source>A &quot;]&quot; comes before its &quot;[&quot;; put the missing word between &quot;[&quot; and &quot;]&quot;.</source>
        <translation>«]» стоїть раніше за свою «[»; поставте пропущене слово між «[» і «]».</translation>
    </message>
    <message>
        <source>The &quot;[&quot; is never closed; end the missing word with &quot;]&quot;.</source>
        <translation>«[» не закрито; завершіть пропущене слово знаком «]».</translation>
    </message>
    <message>
        <source>Only one word can be missing: put only one pair of brackets in the sentence.</source>
        <translation>Пропущеним може бути лише одне слово: поставте в реченні лише одну пару дужок.</translation>
    </message>
    <message>
        <source>The brackets are empty; write the missing word between them.</source>
        <translation>Дужки порожні; напишіть між ними пропущене слово.</translation>
    </message>
</context>
<context>
    <name>SentencePage</name>
    <message>
        <source>Se&amp;ntence, with the missing word in brackets:</source>
        <translation>Р&amp;ечення з пропущеним словом у дужках:</translation>
    </message>
    <message>
        <source>Sentence, with the missing word in brackets</source>
        <translation>Речення з пропущеним словом у дужках</translation>
    </message>
    <message>
        <source>The cat is [on] the mat.</source>
        <extracomment>An example sentence of the reader&apos;s language, with its missing word in square brackets.</extracomment>
        <translation>The cat is [on] the mat.</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>Послухати</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>Пос&amp;лухати</translation>
    </message>
    <message>
        <source>The seven other words</source>
        <translation>Сім інших слів</translation>
    </message>
    <message>
        <source>Other word 1</source>
        <translation>Інше слово 1</translation>
    </message>
    <message>
        <source>&amp;1</source>
        <translation>&amp;1</translation>
    </message>
    <message>
        <source>Other word 2</source>
        <translation>Інше слово 2</translation>
    </message>
    <message>
        <source>&amp;2</source>
        <translation>&amp;2</translation>
    </message>
    <message>
        <source>Other word 3</source>
        <translation>Інше слово 3</translation>
    </message>
    <message>
        <source>&amp;3</source>
        <translation>&amp;3</translation>
    </message>
    <message>
        <source>Other word 4</source>
        <translation>Інше слово 4</translation>
    </message>
    <message>
        <source>&amp;4</source>
        <translation>&amp;4</translation>
    </message>
    <message>
        <source>Other word 5</source>
        <translation>Інше слово 5</translation>
    </message>
    <message>
        <source>&amp;5</source>
        <translation>&amp;5</translation>
    </message>
    <message>
        <source>Other word 6</source>
        <translation>Інше слово 6</translation>
    </message>
    <message>
        <source>&amp;6</source>
        <translation>&amp;6</translation>
    </message>
    <message>
        <source>Other word 7</source>
        <translation>Інше слово 7</translation>
    </message>
    <message>
        <source>&amp;7</source>
        <translation>&amp;7</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>&amp;Зберегти рівень</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Level %1 cannot be played: %2</source>
        <extracomment>%1 is the level&apos;s number, %2 why it cannot be played.</extracomment>
        <translation>У рівень %1 не можна грати: %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Game Settings</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Wallaper</source>
        <extracomment>Heading over the wallpapers to choose from</extracomment>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Wallpaper %1</source>
        <extracomment>A wallpaper&apos;s name for a screen reader; %1 is its number (1-4)</extracomment>
        <translation>Шпалери %1</translation>
    </message>
    <message>
        <source>Wallpaper %1, locked</source>
        <extracomment>A wallpaper&apos;s name for a screen reader; %1 is its number, not bought yet</extracomment>
        <translation>Шпалери %1, ще не куплені</translation>
    </message>
    <message>
        <source>Locked</source>
        <extracomment>Written under the padlock over a wallpaper not bought yet</extracomment>
        <translation>Не куплені</translation>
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
        <translation>Англійський голос, який читає слова й речення</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>How fast the voice speaks</extracomment>
        <translation>Темп</translation>
    </message>
    <message>
        <source>Words a minute, from slow (80) to normal (175)</source>
        <translation>Слів за хвилину: від 80 (поволі) до 175 (звичайний темп)</translation>
    </message>
    <message>
        <source>Slow</source>
        <extracomment>The slow end of the speed slider</extracomment>
        <translation>Поволі</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>The normal-speed end of the speed slider</extracomment>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Try it</source>
        <extracomment>Button: speaks a sample sentence in the chosen voice</extracomment>
        <translation>Послухати</translation>
    </message>
    <message>
        <source>Says a sample sentence in the chosen voice and speed</source>
        <translation>Промовляє зразкове речення вибраним голосом і з вибраною швидкістю</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Invalid class string</source>
        <extracomment>The speech system&apos;s words for a voice name it does not know.</extracomment>
        <translation>Неприпустимий рядок класу</translation>
    </message>
    <message>
        <source>No speech engine is available</source>
        <translation>Немає доступного синтезатора мовлення</translation>
    </message>
    <message>
        <source>Sound could not be played (%1). The game goes on without sound. Check the computer&apos;s sound output, then start the game again.</source>
        <extracomment>%1 is the sound system&apos;s reason.</extracomment>
        <translation>Не вдалося відтворити звук (%1). Гра триває без звуку. Перевірте звуковий вихід комп&apos;ютера й запустіть гру знову.</translation>
    </message>
    <message>
        <source>Sound could not be played (%1). The game goes on without sound. Check the computer&apos;s sound output.</source>
        <extracomment>%1 is the sound system&apos;s reason.</extracomment>
        <translation>Не вдалося відтворити звук (%1). Гра триває без звуку. Перевірте звуковий вихід комп&apos;ютера.</translation>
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
        <translation>Слово, яке треба скласти</translation>
    </message>
    <message>
        <source>3 to 10 letters a-z</source>
        <translation>від 3 до 10 літер a-z</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>Послухати</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>Пос&amp;лухати</translation>
    </message>
    <message>
        <source>E&amp;xtra letters:</source>
        <translation>За&amp;йві літери:</translation>
    </message>
    <message>
        <source>Extra letters</source>
        <translation>Зайві літери</translation>
    </message>
    <message>
        <source>up to 3, none from the word</source>
        <translation>до 3, не з цього слова</translation>
    </message>
    <message>
        <source>The child builds the word from its letters, shuffled as tiles with the extra letters among them, under the word&apos;s picture.</source>
        <translation>Дитина складає слово з його літер — перемішаних карток разом із зайвими літерами — під картинкою до слова.</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>&amp;Зберегти рівень</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>The file is larger than %1 KB; a table of levels is far smaller.</source>
        <translation>Файл більший за %1 КБ; таблиця рівнів набагато менша.</translation>
    </message>
    <message>
        <source>A quote opened on line %1 is never closed, so the rest of the file would be one cell; close it with another &quot; or remove it.</source>
        <translation>Лапки, відкриті в рядку %1, не закрито, і вся решта файлу стала б однією клітинкою; закрийте їх іншими &quot; або видаліть.</translation>
    </message>
    <message>
        <source>On line %1, text follows a closing quote in the same cell; a quote inside a quoted cell is written twice (&quot;&quot;).</source>
        <translation>У рядку %1 після закривних лапок у тій самій клітинці йде текст; лапки всередині клітинки в лапках пишуть двічі (&quot;&quot;).</translation>
    </message>
    <message>
        <source>A cell on line %1 is longer than %2 KB; no level needs that much text. Is the file a table of levels?</source>
        <translation>Клітинка в рядку %1 довша за %2 КБ; жодному рівню не потрібно стільки тексту. Це точно таблиця рівнів?</translation>
    </message>
    <message>
        <source>line %1 has more than %2 columns; a table of levels needs a few.</source>
        <translation>У рядку %1 більше %2 стовпців; таблиці рівнів потрібно лише кілька.</translation>
    </message>
    <message>
        <source>The file has more than %1 rows; import it in parts.</source>
        <translation>У файлі більше %1 рядків; імпортуйте його частинами.</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text (line %1); save it from the spreadsheet as &quot;CSV UTF-8&quot; or &quot;Unicode text&quot;.</source>
        <extracomment>&quot;CSV UTF-8&quot; and &quot;Unicode text&quot; are the spreadsheet&apos;s names for its formats.</extracomment>
        <translation>Файл — не текст UTF-8 (рядок %1); збережіть його з електронної таблиці як «CSV UTF-8» або «Unicode text».</translation>
    </message>
    <message>
        <source>The file has no header row; its first line must name the columns.</source>
        <translation>У файлі немає рядка заголовків; перший рядок має називати стовпці.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a table.</source>
        <translation>«%1» — тека, а не таблиця.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <extracomment>%2 is what the system says.</extracomment>
        <translation>Не вдається прочитати «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>VoiceSettings</name>
    <message>
        <source>The voice settings in %1 cannot be read, so the usual voice and speed are used. Choosing them again in Settings saves them anew.</source>
        <extracomment>%1 is the settings file&apos;s path. &quot;Settings&quot; names the Settings window.</extracomment>
        <translation>Не вдається прочитати налаштування голосу в %1, тому використовуються звичайні голос і швидкість. Виберіть їх знову в «Налаштуваннях», щоб зберегти заново.</translation>
    </message>
</context>
<context>
    <name>WordPicture</name>
    <message>
        <source>The word&apos;s picture</source>
        <translation>Картинка до слова</translation>
    </message>
    <message>
        <source>The level&apos;s picture</source>
        <translation>Картинка рівня</translation>
    </message>
    <message>
        <source>Open a picture</source>
        <translation>Відкрити картинку</translation>
    </message>
    <message>
        <source>&amp;Open picture…</source>
        <translation>&amp;Відкрити картинку…</translation>
    </message>
    <message>
        <source>Remove the picture</source>
        <translation>Прибрати картинку</translation>
    </message>
    <message>
        <source>Remove &amp;picture</source>
        <translation>Прибрати &amp;картинку</translation>
    </message>
    <message>
        <source>Or drop a picture here, or choose one from the library below.</source>
        <translation>Або перетягніть картинку сюди, або виберіть її в бібліотеці нижче.</translation>
    </message>
    <message>
        <source>Search the picture library</source>
        <translation>Пошук у бібліотеці картинок</translation>
    </message>
    <message>
        <source>Search by word, then press Enter</source>
        <translation>Введіть слово й натисніть Enter</translation>
    </message>
    <message>
        <source>Pictures found</source>
        <translation>Знайдені картинки</translation>
    </message>
    <message>
        <source>Enter makes the picture the level&apos;s picture</source>
        <translation>Enter робить картинку картинкою рівня</translation>
    </message>
    <message>
        <source>No picture yet</source>
        <translation>Картинки ще немає</translation>
    </message>
    <message>
        <source>This picture cannot be shown</source>
        <translation>Цю картинку не можна показати</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>Бібліотеку картинок не встановлено.</translation>
    </message>
    <message>
        <source>Type a word to search for.</source>
        <translation>Введіть слово для пошуку.</translation>
    </message>
    <message>
        <source>No picture of &quot;%1&quot; in the library.</source>
        <translation>У бібліотеці немає картинки для «%1».</translation>
    </message>
    <message>
        <source>1 picture: Enter or a drag makes it the level&apos;s picture.</source>
        <translation>1 картинка: Enter або перетягування робить її картинкою рівня.</translation>
    </message>
    <message>
        <source>%1 pictures: Enter or a drag makes one the level&apos;s picture.</source>
        <translation>Картинок: %1. Enter або перетягування робить одну з них картинкою рівня.</translation>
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
        <translation>Спершу відкрийте теку гри.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Не вдається створити теку %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be opened.</source>
        <translation>Не вдається відкрити теку %1.</translation>
    </message>
</context>
</TS>
