<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>O grze</translation>
    </message>
    <message>
        <source>Quillory</source>
        <extracomment>The game&apos;s name</extracomment>
        <translation>Quillory</translation>
    </message>
    <message>
        <source>version 1.1</source>
        <translation>wersja 1.1</translation>
    </message>
    <message>
        <source>Made by </source>
        <extracomment>Followed by the maker&apos;s name</extracomment>
        <translation>Autor: </translation>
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
        <translation>Wolne oprogramowanie na licencji GNU GPL w wersji 3 lub nowszej.
Obrazki: grafiki Noto Emoji (Apache-2.0) z czcionki Noto Color Emoji (OFL-1.1).
Mowa: eSpeak NG.</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web page</source>
        <extracomment>What clicking the maker&apos;s name does</extracomment>
        <translation>Otwiera stronę internetową autora</translation>
    </message>
</context>
<context>
    <name>Asker</name>
    <message>
        <source>Pictures (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the list of file name patterns.</extracomment>
        <translation>Obrazki (%1)</translation>
    </message>
    <message>
        <source>Open pictures</source>
        <translation>Otwórz obrazki</translation>
    </message>
    <message>
        <source>Recordings (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the list of file name patterns.</extracomment>
        <translation>Nagrania (%1)</translation>
    </message>
    <message>
        <source>Add recording</source>
        <translation>Dodaj nagranie</translation>
    </message>
    <message>
        <source>Spreadsheet exports (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the list of file name patterns.</extracomment>
        <translation>Eksporty z arkusza (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the pattern that every file matches.</extracomment>
        <translation>Wszystkie pliki (%1)</translation>
    </message>
    <message>
        <source>Import levels</source>
        <translation>Importuj poziomy</translation>
    </message>
</context>
<context>
    <name>CellGrid</name>
    <message>
        <source>Pictures of the level</source>
        <translation>Obrazki poziomu</translation>
    </message>
</context>
<context>
    <name>ChoicePage</name>
    <message>
        <source>&amp;Word:</source>
        <translation>&amp;Słowo:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Słowo</translation>
    </message>
    <message>
        <source>the word under the picture</source>
        <translation>słowo pod obrazkiem</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>Posłuchaj</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>&amp;Posłuchaj</translation>
    </message>
    <message>
        <source>The child reads the four words under the picture and chooses the one that names it; the game says the word after the answer.</source>
        <translation>Dziecko czyta cztery słowa pod obrazkiem i wybiera to, które go nazywa; po odpowiedzi gra wypowiada to słowo.</translation>
    </message>
    <message>
        <source>The four words; mark the right one</source>
        <translation>Cztery słowa; zaznacz właściwe</translation>
    </message>
    <message>
        <source>Word 1 is the right one</source>
        <translation>Słowo 1 jest właściwe</translation>
    </message>
    <message>
        <source>&amp;1</source>
        <translation>&amp;1</translation>
    </message>
    <message>
        <source>Word 1</source>
        <translation>Słowo 1</translation>
    </message>
    <message>
        <source>Word 2 is the right one</source>
        <translation>Słowo 2 jest właściwe</translation>
    </message>
    <message>
        <source>&amp;2</source>
        <translation>&amp;2</translation>
    </message>
    <message>
        <source>Word 2</source>
        <translation>Słowo 2</translation>
    </message>
    <message>
        <source>Word 3 is the right one</source>
        <translation>Słowo 3 jest właściwe</translation>
    </message>
    <message>
        <source>&amp;3</source>
        <translation>&amp;3</translation>
    </message>
    <message>
        <source>Word 3</source>
        <translation>Słowo 3</translation>
    </message>
    <message>
        <source>Word 4 is the right one</source>
        <translation>Słowo 4 jest właściwe</translation>
    </message>
    <message>
        <source>&amp;4</source>
        <translation>&amp;4</translation>
    </message>
    <message>
        <source>Word 4</source>
        <translation>Słowo 4</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>&amp;Zapisz poziom</translation>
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
        <translation>Gra w angielskie słówka</translation>
    </message>
    <message>
        <source>Practise English words and sentences with pictures and speech</source>
        <translation>Ćwicz angielskie słowa i zdania z obrazkami i mową</translation>
    </message>
    <message>
        <source>English;words;vocabulary;sentences;learning;children;</source>
        <extracomment>Words a menu search finds the game by, each followed by &quot;;&quot;; translate them and keep the &quot;;&quot;</extracomment>
        <translation>angielski;słowa;słówka;słownictwo;zdania;nauka;dzieci;</translation>
    </message>
    <message>
        <source>Quillory Level Editor</source>
        <translation>Edytor poziomów Quillory</translation>
    </message>
    <message>
        <source>Level Editor</source>
        <translation>Edytor poziomów</translation>
    </message>
    <message>
        <source>Make and change Quillory&apos;s picture and sentence levels for a child</source>
        <translation>Twórz i zmieniaj poziomy Quillory z obrazkami i zdaniami dla dziecka</translation>
    </message>
    <message>
        <source>English;words;levels;teacher;parents;import;spreadsheet;</source>
        <extracomment>Words a menu search finds the editor by, each followed by &quot;;&quot;; translate them and keep the &quot;;&quot;</extracomment>
        <translation>angielski;słowa;poziomy;nauczyciel;rodzice;import;arkusz;</translation>
    </message>
</context>
<context>
    <name>EditorMain</name>
    <message>
        <source>Quillory Level Editor</source>
        <translation>Edytor poziomów Quillory</translation>
    </message>
    <message>
        <source>Makes and changes the levels of a Quillory game data folder.</source>
        <translation>Tworzy i zmienia poziomy w folderze danych gry Quillory.</translation>
    </message>
    <message>
        <source>The game data folder (default: the one the game&apos;s launcher uses).</source>
        <translation>Folder danych gry (domyślnie ten, którego używa program uruchamiający grę).</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>P&amp;oziom</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Poziomy</translation>
    </message>
    <message>
        <source>Filter by word</source>
        <translation>Filtruj według słowa</translation>
    </message>
    <message>
        <source>Filter by word (Ctrl+F)</source>
        <translation>Filtruj według słowa (Ctrl+F)</translation>
    </message>
    <message>
        <source>Filter by problem</source>
        <translation>Filtruj według problemów</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Wszystkie poziomy</translation>
    </message>
    <message>
        <source>With problems</source>
        <translation>Z problemami</translation>
    </message>
    <message>
        <source>Without problems</source>
        <translation>Bez problemów</translation>
    </message>
    <message>
        <source>Close the note</source>
        <translation>Zamknij uwagę</translation>
    </message>
    <message>
        <source>How the game shows it</source>
        <translation>Jak pokaże to gra</translation>
    </message>
    <message>
        <source>&amp;Open game folder…</source>
        <translation>&amp;Otwórz folder gry…</translation>
    </message>
    <message>
        <source>&amp;Import levels…</source>
        <translation>&amp;Importuj poziomy…</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>&amp;Zapisz poziom</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>New &amp;picture level</source>
        <translation>Nowy poziom z &amp;obrazkami</translation>
    </message>
    <message>
        <source>New &amp;sentence level</source>
        <translation>Nowy poziom ze &amp;zdaniem</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>&amp;Duplikuj</translation>
    </message>
    <message>
        <source>De&amp;lete…</source>
        <translation>&amp;Usuń…</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Przenieś w &amp;górę</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Przenieś w &amp;dół</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>%1 is the step that Undo takes back, such as &quot;Save level 4&quot;.</extracomment>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>%1 is the step that Redo does again, such as &quot;Save level 4&quot;.</extracomment>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Open a game folder</source>
        <translation>Otwórz folder gry</translation>
    </message>
    <message>
        <source>Quillory Level Editor - %1</source>
        <extracomment>%1 is the game folder that is open.</extracomment>
        <translation>Edytor poziomów Quillory – %1</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obrazki</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Zdanie</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>In GameData/Levels, %1.</source>
        <translation>W GameData/Levels, %1.</translation>
    </message>
    <message>
        <source>This folder had no levels yet, so it now has the starter levels.</source>
        <translation>Ten folder nie miał jeszcze poziomów, więc teraz zawiera poziomy startowe.</translation>
    </message>
    <message>
        <source>Level %1 has changes that are not saved.</source>
        <translation>Poziom %1 ma niezapisane zmiany.</translation>
    </message>
    <message>
        <source>The new level is not saved.</source>
        <translation>Nowy poziom nie jest zapisany.</translation>
    </message>
    <message>
        <source>Leave them, and lose them?</source>
        <translation>Wyjść i je utracić?</translation>
    </message>
    <message>
        <source>Leave without saving</source>
        <translation>Wyjdź bez zapisywania</translation>
    </message>
    <message>
        <source>Level %1 cannot be edited here: %2</source>
        <extracomment>%2 says why, in whole sentences.</extracomment>
        <translation>Nie można tu edytować poziomu %1: %2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Poziom %1</translation>
    </message>
    <message>
        <source>&amp;Save as level %1</source>
        <translation>&amp;Zapisz jako poziom %1</translation>
    </message>
    <message>
        <source>&amp;Save level %1</source>
        <translation>&amp;Zapisz poziom %1</translation>
    </message>
    <message>
        <source>Level %1 is saved. A game that is running shows it after a press on its reload icon.</source>
        <translation>Poziom %1 jest zapisany. Uruchomiona gra pokaże go po kliknięciu jej ikony ponownego wczytania.</translation>
    </message>
    <message>
        <source>The game would refuse this level, so it was not saved:
%1</source>
        <extracomment>%1 lists the problems, one a line.</extracomment>
        <translation>Gra odrzuciłaby ten poziom, więc nie został zapisany:
%1</translation>
    </message>
    <message>
        <source>The level was not saved: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Poziom nie został zapisany: %1</translation>
    </message>
    <message>
        <source>Level %1 is a copy of level %2.</source>
        <translation>Poziom %1 jest kopią poziomu %2.</translation>
    </message>
    <message>
        <source>The levels after it move down one place. Undo brings it back.</source>
        <translation>Następne poziomy przesuną się o jedno miejsce w górę. Cofnij przywróci poziom.</translation>
    </message>
    <message>
        <source>Delete level %1</source>
        <extracomment>The button that deletes the level.</extracomment>
        <translation>Usuń poziom %1</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>Biblioteka obrazków nie jest zainstalowana.</translation>
    </message>
    <message>
        <source>%1 was not added as the recording: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why, as a clause.</extracomment>
        <translation>Nie dodano %1 jako nagrania: %2.</translation>
    </message>
    <message>
        <source>The recording cannot be played: %1.</source>
        <extracomment>%1 says why, as a clause.</extracomment>
        <translation>Nie można odtworzyć nagrania: %1.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A toolbar button&apos;s tip: %1 is what the button does, %2 its key.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Cofnij: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ponów: %1</translation>
    </message>
    <message>
        <source>New picture level, to be level %1</source>
        <translation>Nowy poziom z obrazkami, będzie poziomem %1</translation>
    </message>
    <message>
        <source>New sentence level, to be level %1</source>
        <translation>Nowy poziom ze zdaniem, będzie poziomem %1</translation>
    </message>
    <message>
        <source>Level %1, a picture level</source>
        <translation>Poziom %1, poziom z obrazkami</translation>
    </message>
    <message>
        <source>Level %1, a sentence level</source>
        <translation>Poziom %1, poziom ze zdaniem</translation>
    </message>
    <message>
        <source>Delete level %1?</source>
        <extracomment>%2 is the level&apos;s word or sentence.</extracomment>
        <translation>Usunąć poziom %1?</translation>
    </message>
    <message>
        <source>Delete level %1 (%2)?</source>
        <translation>Usunąć poziom %1 (%2)?</translation>
    </message>
    <message>
        <source>Level %1 is deleted.</source>
        <extracomment>%2 is the level&apos;s word or sentence.</extracomment>
        <translation>Poziom %1 został usunięty.</translation>
    </message>
    <message>
        <source>Level %1 (%2) is deleted.</source>
        <translation>Poziom %1 (%2) został usunięty.</translation>
    </message>
    <message>
        <source>1 level imported from level %1 on. A game that is running shows them after a press on its reload icon.</source>
        <translation>Zaimportowano 1 poziom, od poziomu %1. Uruchomiona gra pokaże go po kliknięciu jej ikony ponownego wczytania.</translation>
    </message>
    <message>
        <source>%1 levels imported from level %2 on. A game that is running shows them after a press on its reload icon.</source>
        <translation>Zaimportowano poziomy (%1), od poziomu %2. Uruchomiona gra pokaże je po kliknięciu jej ikony ponownego wczytania.</translation>
    </message>
    <message>
        <source>New spelli&amp;ng level</source>
        <translation>Nowy poziom z &amp;literowaniem</translation>
    </message>
    <message>
        <source>New word &amp;order level</source>
        <translation>Nowy poziom z uk&amp;ładaniem słów</translation>
    </message>
    <message>
        <source>New &amp;reading level</source>
        <translation>Nowy poziom z w&amp;yborem słowa</translation>
    </message>
    <message>
        <source>Other kinds</source>
        <extracomment>The toolbar button whose menu makes a spelling, word order or reading level.</extracomment>
        <translation>Inne rodzaje</translation>
    </message>
    <message>
        <source>New level of another kind</source>
        <translation>Nowy poziom innego rodzaju</translation>
    </message>
    <message>
        <source>Spelling</source>
        <extracomment>A level&apos;s type in the list: the child builds a word from its letters.</extracomment>
        <translation>Literowanie</translation>
    </message>
    <message>
        <source>Word order</source>
        <extracomment>A level&apos;s type in the list: the child puts a sentence&apos;s words in order.</extracomment>
        <translation>Układanie słów</translation>
    </message>
    <message>
        <source>Reading</source>
        <extracomment>A level&apos;s type in the list: the child reads four words and chooses the one the picture shows.</extracomment>
        <translation>Wybór słowa</translation>
    </message>
    <message>
        <source>New spelling level, to be level %1</source>
        <translation>Nowy poziom z literowaniem, będzie poziomem %1</translation>
    </message>
    <message>
        <source>New word order level, to be level %1</source>
        <translation>Nowy poziom z układaniem słów, będzie poziomem %1</translation>
    </message>
    <message>
        <source>New reading level, to be level %1</source>
        <translation>Nowy poziom z wyborem słowa, będzie poziomem %1</translation>
    </message>
    <message>
        <source>Level %1, a spelling level</source>
        <translation>Poziom %1, poziom z literowaniem</translation>
    </message>
    <message>
        <source>Level %1, a word order level</source>
        <translation>Poziom %1, poziom z układaniem słów</translation>
    </message>
    <message>
        <source>Level %1, a reading level</source>
        <translation>Poziom %1, poziom z wyborem słowa</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the text as written.</extracomment>
        <translation>„%1” nie jest prawidłową liczbą całkowitą</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Nie znaleziono pliku</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nieprawidłowa nazwa pliku</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Za dużo otwartych plików</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Odmowa dostępu do pliku</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Odczyt poza końcem pliku</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Dysk pełny</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Nieprawidłowa wartość liczbowa</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s error number.</extracomment>
        <translation>Błąd we/wy %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the picture&apos;s path, %2 the system&apos;s reason (a sentence).</extracomment>
        <translation>Nie można otworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>%1, ProgID: &quot;%2&quot;</source>
        <extracomment>%1 is the speech engine&apos;s reason, %2 the voice&apos;s programmatic identifier.</extracomment>
        <translation>%1, ProgID: „%2”</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Brak pamięci</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>GameController</name>
    <message>
        <source>Level %1</source>
        <translation>Poziom %1</translation>
    </message>
    <message>
        <source>Great Job!</source>
        <translation>Świetnie!</translation>
    </message>
    <message>
        <source>There is no next level. Returning home...</source>
        <translation>Nie ma następnego poziomu. Wracamy do domu…</translation>
    </message>
    <message>
        <source>Sorry, but thats not right.</source>
        <translation>Niestety, to nie to.</translation>
    </message>
    <message>
        <source>Sorry, you dont have enugh tokens.</source>
        <translation>Niestety, masz za mało monet.</translation>
    </message>
    <message>
        <source>Hello!</source>
        <translation>Cześć!</translation>
    </message>
    <message>
        <source>The voice for %1 is not installed, so the game speaks English only. Installing eSpeak NG&apos;s voices (the espeak-ng-data package) brings it.</source>
        <translation>Głos dla języka %1 nie jest zainstalowany, więc gra mówi tylko po angielsku. Zainstaluj głosy eSpeak NG (pakiet espeak-ng-data), aby go dodać.</translation>
    </message>
</context>
<context>
    <name>GameFolder</name>
    <message>
        <source>The folder %1 cannot be read: %2.</source>
        <translation>Nie można odczytać folderu %1: %2.</translation>
    </message>
    <message>
        <source>Cannot move a folder to %1: %2.</source>
        <translation>Nie można przenieść folderu do %1: %2.</translation>
    </message>
    <message>
        <source>Cannot put the new folder in place of %1: %2.</source>
        <translation>Nie można wstawić nowego folderu w miejsce %1: %2.</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2.</source>
        <translation>Nie można skopiować %1 do %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Nie można odczytać %1: %2.</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2.</source>
        <translation>Nie można utworzyć folderu %1: %2.</translation>
    </message>
    <message>
        <source>Cannot copy the link %1: %2.</source>
        <translation>Nie można skopiować dowiązania %1: %2.</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was a file, not a level folder</source>
        <translation>GameData/Levels/%1 był plikiem, a nie folderem poziomu</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was the link %1 -&gt; %2, which leads back to itself</source>
        <translation>GameData/Levels/%1 był dowiązaniem %1 -&gt; %2, które prowadzi z powrotem do siebie</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was the link %1 -&gt; %2, which leads nowhere (%3)</source>
        <extracomment>%3 is what the system says about the link&apos;s target.</extracomment>
        <translation>GameData/Levels/%1 był dowiązaniem %1 -&gt; %2, które prowadzi donikąd (%3)</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was the link %1 -&gt; %2, which leads to no folder</source>
        <translation>GameData/Levels/%1 był dowiązaniem %1 -&gt; %2, które nie prowadzi do folderu</translation>
    </message>
    <message>
        <source>%1; level %2 takes its place, and Undo brings it back.</source>
        <extracomment>%1 says what the name was (&quot;GameData/Levels/3 was a file, not a level folder&quot;).</extracomment>
        <translation>%1; jego miejsce zajmuje poziom %2, a Cofnij go przywróci.</translation>
    </message>
    <message>
        <source>The answers cannot follow their levels: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Odpowiedzi nie mogą podążyć za swoimi poziomami: %1</translation>
    </message>
    <message>
        <source>The recording %1 is not a WAV, FLAC, Ogg or MP3 file.</source>
        <translation>Nagranie %1 nie jest plikiem WAV, FLAC, Ogg ani MP3.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written: %2.</source>
        <translation>Nie można zapisywać w folderze %1: %2.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written: its hidden work folder keeps disappearing.</source>
        <translation>Nie można zapisywać w folderze %1: jego ukryty folder roboczy ciągle znika.</translation>
    </message>
    <message>
        <source>Cannot make a folder in %1: %2.</source>
        <translation>Nie można utworzyć folderu w %1: %2.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: %2.</source>
        <translation>Nie można utworzyć folderu %1: %2.</translation>
    </message>
    <message>
        <source>There is no level %1.</source>
        <translation>Nie ma poziomu %1.</translation>
    </message>
    <message>
        <source>Level %1 would leave a gap after level %2 that players cannot cross; the next level is %3.</source>
        <translation>Poziom %1 zostawiłby po poziomie %2 lukę, której gracze nie przejdą; następny poziom to %3.</translation>
    </message>
    <message>
        <source>Level %1 exists already; say that it may be replaced, or choose another number.</source>
        <translation>Poziom %1 już istnieje; zezwól na zastąpienie go albo wybierz inny numer.</translation>
    </message>
    <message>
        <source>Level %1 cannot be saved: %2</source>
        <extracomment>%2 says why, in whole sentences.</extracomment>
        <translation>Nie można zapisać poziomu %1: %2</translation>
    </message>
    <message>
        <source>Save level %1</source>
        <extracomment>An undo step: Edit &gt; Undo Save level 4.</extracomment>
        <translation>Zapisz poziom %1</translation>
    </message>
    <message>
        <source>New level %1</source>
        <extracomment>An undo step: Edit &gt; Undo New level 4.</extracomment>
        <translation>Nowy poziom %1</translation>
    </message>
    <message>
        <source>New levels can go from level 1 to level %1, not at %2.</source>
        <translation>Nowe poziomy mogą trafić od poziomu 1 do poziomu %1, nie na %2.</translation>
    </message>
    <message>
        <source>There are no levels to add.</source>
        <translation>Nie ma poziomów do dodania.</translation>
    </message>
    <message>
        <source>So many levels would pass the largest level number.</source>
        <translation>Tyle poziomów przekroczyłoby największy numer poziomu.</translation>
    </message>
    <message>
        <source>The level cannot be saved: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Nie można zapisać poziomu: %1</translation>
    </message>
    <message>
        <source>New level %1 cannot be saved: %2</source>
        <extracomment>%1 is the level&apos;s place among those being added; %2 says why.</extracomment>
        <translation>Nie można zapisać nowego poziomu %1: %2</translation>
    </message>
    <message>
        <source>Add %1 levels</source>
        <extracomment>An undo step; never fewer than two levels.</extracomment>
        <translation>Dodaj poziomy (%1)</translation>
    </message>
    <message>
        <source>The copy can go from level 1 to level %1.</source>
        <translation>Kopia może trafić od poziomu 1 do poziomu %1.</translation>
    </message>
    <message>
        <source>Duplicate level %1 as level %2</source>
        <extracomment>An undo step.</extracomment>
        <translation>Duplikuj poziom %1 jako poziom %2</translation>
    </message>
    <message>
        <source>Delete level %1</source>
        <extracomment>An undo step.</extracomment>
        <translation>Usuń poziom %1</translation>
    </message>
    <message>
        <source>Delete level %1 (%2)</source>
        <extracomment>An undo step; %2 is the level&apos;s word or sentence.</extracomment>
        <translation>Usuń poziom %1 (%2)</translation>
    </message>
    <message>
        <source>Move level %1 to %2</source>
        <extracomment>An undo step.</extracomment>
        <translation>Przenieś poziom %1 na %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>Nie można zapisać %1: %2.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be stored: %2.</source>
        <extracomment>%1 is a picture file, %2 why it cannot be stored.</extracomment>
        <translation>Nie można zapisać obrazka %1: %2.</translation>
    </message>
</context>
<context>
    <name>Glosses</name>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is a line number of a level&apos;s glosses file; %2 says what is wrong with it.</extracomment>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>nie jest tekstem UTF-8</translation>
    </message>
    <message>
        <source>it is not a language, a tab and the meaning</source>
        <translation>nie składa się z języka, tabulatora i znaczenia</translation>
    </message>
    <message>
        <source>the language is not a language code</source>
        <translation>język nie jest zapisany jako kod języka</translation>
    </message>
    <message>
        <source>the meaning is empty</source>
        <translation>znaczenie jest puste</translation>
    </message>
    <message>
        <source>the meaning is longer than 60 characters</source>
        <translation>znaczenie ma więcej niż 60 znaków</translation>
    </message>
    <message>
        <source>the meaning holds control characters</source>
        <translation>znaczenie zawiera znaki sterujące</translation>
    </message>
    <message>
        <source>the language has a meaning already</source>
        <translation>dla tego języka jest już znaczenie</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>nie można go otworzyć</translation>
    </message>
    <message>
        <source>it is larger than 64 KB</source>
        <translation>jest większy niż 64 KB</translation>
    </message>
</context>
<context>
    <name>Greetings</name>
    <message>
        <source>Hello Again!</source>
        <translation>Znowu cześć!</translation>
    </message>
    <message>
        <source>Welcome Back!</source>
        <translation>Witaj ponownie!</translation>
    </message>
    <message>
        <source>Welcome Back, Pal!</source>
        <translation>Hej, to znowu ty!</translation>
    </message>
    <message>
        <source>Greetings!</source>
        <translation>Witaj!</translation>
    </message>
    <message>
        <source>Hi there!</source>
        <translation>Hej!</translation>
    </message>
</context>
<context>
    <name>GrownUpsDialog</name>
    <message>
        <source>Grown-ups</source>
        <translation>Dla dorosłych</translation>
    </message>
    <message>
        <source>For grown-ups: hold this button for three seconds.</source>
        <translation>Dla dorosłych: przytrzymaj ten przycisk przez trzy sekundy.</translation>
    </message>
    <message>
        <source>Hold for three seconds</source>
        <translation>Przytrzymaj trzy sekundy</translation>
    </message>
    <message>
        <source>Hold it down with the mouse, Space or Enter for three seconds to open the grown-ups&apos; page</source>
        <translation>Przytrzymaj myszą, spacją lub Enterem przez trzy sekundy, aby otworzyć stronę dla dorosłych</translation>
    </message>
    <message>
        <source>Hold this button</source>
        <translation>Przytrzymaj ten przycisk</translation>
    </message>
    <message>
        <source>Sections</source>
        <extracomment>The name of the tabs (Players, Progress) for a screen reader</extracomment>
        <translation>Sekcje</translation>
    </message>
    <message>
        <source>Players</source>
        <extracomment>Tab title: the list of players
----------
The name of the list of players for a screen reader</extracomment>
        <translation>Gracze</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Imię:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Obrazek:</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The group of pictures a player can be shown with</extracomment>
        <translation>Obrazek</translation>
    </message>
    <message>
        <source>Cat</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Kot</translation>
    </message>
    <message>
        <source>Forest</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Las</translation>
    </message>
    <message>
        <source>Castle</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Zamek</translation>
    </message>
    <message>
        <source>Meadow</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Łąka</translation>
    </message>
    <message>
        <source>Book</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Książka</translation>
    </message>
    <message>
        <source>Coins</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Monety</translation>
    </message>
    <message>
        <source>Add player</source>
        <translation>Dodaj gracza</translation>
    </message>
    <message>
        <source>Save name and picture</source>
        <translation>Zapisz imię i obrazek</translation>
    </message>
    <message>
        <source>Remove player</source>
        <translation>Usuń gracza</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <extracomment>Button: remove the player after all</extracomment>
        <translation>Tak, usuń</translation>
    </message>
    <message>
        <source>Keep</source>
        <extracomment>Button: keep the player (do not remove them)</extracomment>
        <translation>Zostaw</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Tab title: what each player has learnt</extracomment>
        <translation>Postępy</translation>
    </message>
    <message>
        <source>Each player&apos;s answers will show here.</source>
        <translation>Tutaj pojawią się odpowiedzi każdego gracza.</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button: closes the grown-ups&apos; page</extracomment>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Language:</source>
        <extracomment>Above the list of languages a player&apos;s screens can be in</extracomment>
        <translation>Język:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>The language of the game&apos;s screens while this player plays</source>
        <translation>Język ekranów gry, gdy gra ten gracz</translation>
    </message>
    <message>
        <source>The list of players could not be read, so players cannot be changed now.</source>
        <translation>Nie można odczytać listy graczy, więc teraz nie da się ich zmienić.</translation>
    </message>
    <message>
        <source>Use the computer&apos;s language</source>
        <translation>Użyj języka komputera</translation>
    </message>
    <message>
        <source>%1 plays in the computer&apos;s language.</source>
        <translation>%1 gra w języku komputera.</translation>
    </message>
    <message>
        <source>%1 plays in %2.</source>
        <extracomment>%1 is a player&apos;s name, %2 a language&apos;s name in itself (&quot;Deutsch&quot;)</extracomment>
        <translation>%1 gra w języku: %2.</translation>
    </message>
    <message>
        <source>There can be at most %1 players.</source>
        <extracomment>%1 is the most players there can be (more than one)</extracomment>
        <translation>Graczy może być najwyżej %1.</translation>
    </message>
    <message>
        <source>Please type the new player&apos;s name first.</source>
        <translation>Najpierw wpisz imię nowego gracza.</translation>
    </message>
    <message>
        <source>Added %1.</source>
        <extracomment>%1 is the new player&apos;s name</extracomment>
        <translation>Dodano: %1.</translation>
    </message>
    <message>
        <source>A name cannot be empty. The player keeps their name.</source>
        <translation>Imię nie może być puste. Gracz zachowuje swoje imię.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <extracomment>The player&apos;s new name and picture were saved</extracomment>
        <translation>Zapisano.</translation>
    </message>
    <message>
        <source>The last player cannot be removed.</source>
        <translation>Nie można usunąć ostatniego gracza.</translation>
    </message>
    <message>
        <source>Remove %1? Their tokens and purchases stay on this computer.</source>
        <extracomment>%1 is the player&apos;s name</extracomment>
        <translation>Usunąć gracza %1? Jego monety i zakupy zostaną na tym komputerze.</translation>
    </message>
    <message>
        <source>Remove %1? Their tokens and purchases will be deleted.</source>
        <extracomment>%1 is the player&apos;s name</extracomment>
        <translation>Usunąć gracza %1? Jego monety i zakupy zostaną skasowane.</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <extracomment>%1 is the removed player&apos;s name</extracomment>
        <translation>Usunięto: %1.</translation>
    </message>
    <message>
        <source>The game speaks:</source>
        <extracomment>Above the list of languages the game speaks to a player in</extracomment>
        <translation>Gra mówi:</translation>
    </message>
    <message>
        <source>The game speaks</source>
        <translation>Gra mówi</translation>
    </message>
    <message>
        <source>In which language the game says its instructions and praise to this player. The English words being learnt are always said in English.</source>
        <translation>W jakim języku gra wydaje temu graczowi polecenia i go chwali. Angielskie słowa, których się uczy, zawsze wymawia po angielsku.</translation>
    </message>
    <message>
        <source>English only</source>
        <translation>Tylko angielski</translation>
    </message>
    <message>
        <source>My language, then English</source>
        <translation>Mój język, potem angielski</translation>
    </message>
    <message>
        <source>English, then my language</source>
        <translation>Angielski, potem mój język</translation>
    </message>
    <message>
        <source>My language only</source>
        <translation>Tylko mój język</translation>
    </message>
    <message>
        <source>The game speaks to %1: %2.</source>
        <extracomment>%1 is a player&apos;s name, %2 one of the choices of &quot;The game speaks:&quot;</extracomment>
        <translation>Gra mówi do gracza %1: %2.</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>There is no picture library to fill the other cells from.</source>
        <translation>Nie ma biblioteki obrazków, z której można wypełnić pozostałe pola.</translation>
    </message>
    <message>
        <source>The picture library has no picture of &quot;%1&quot;; give a picture file in the picture column.</source>
        <extracomment>&quot;picture column&quot;: the column the table&apos;s header row names &quot;picture&quot;.</extracomment>
        <translation>Biblioteka obrazków nie ma obrazka „%1”; podaj plik obrazka w kolumnie picture.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a picture file beside the table nor a word of the picture library.</source>
        <translation>„%1” nie jest ani plikiem obrazka obok tabeli, ani słowem z biblioteki obrazków.</translation>
    </message>
    <message numerus="yes">
        <source>It has %n other words; a sentence level needs %1.</source>
        <extracomment>A row of the table; %1 is how many other words a sentence level needs.</extracomment>
        <translation>
            <numerusform>Wiersz ma %n inne słowo; poziom ze zdaniem potrzebuje %1.</numerusform>
            <numerusform>Wiersz ma %n inne słowa; poziom ze zdaniem potrzebuje %1.</numerusform>
            <numerusform>Wiersz ma %n innych słów; poziom ze zdaniem potrzebuje %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The header row names a column &quot;%1&quot; that the import does not know; the columns are: %2.</source>
        <extracomment>%2 lists the columns&apos; names as a table must write them.</extracomment>
        <translation>Wiersz nagłówka zawiera kolumnę „%1”, której import nie zna; kolumny to: %2.</translation>
    </message>
    <message>
        <source>The header row names the column &quot;%1&quot; twice.</source>
        <translation>Wiersz nagłówka zawiera kolumnę „%1” dwa razy.</translation>
    </message>
    <message>
        <source>The header row names neither a &quot;word&quot; nor a &quot;sentence&quot; column; the columns are: %1.</source>
        <extracomment>&quot;word&quot; and &quot;sentence&quot; are names a table must write as they are; %1 lists the columns&apos; names.</extracomment>
        <translation>Wiersz nagłówka nie zawiera ani kolumny „word”, ani „sentence”; kolumny to: %1.</translation>
    </message>
    <message>
        <source>It has both a word and a sentence; put each level in a row of its own.</source>
        <translation>Wiersz ma i słowo, i zdanie; każdy poziom umieść w osobnym wierszu.</translation>
    </message>
    <message>
        <source>It has neither a word nor a sentence.</source>
        <translation>Wiersz nie ma ani słowa, ani zdania.</translation>
    </message>
    <message>
        <source>It has a value in a column the header row does not name.</source>
        <translation>Wiersz ma wartość w kolumnie, której nie ma w nagłówku.</translation>
    </message>
    <message>
        <source>line %1</source>
        <extracomment>Where a row to import comes from: its line in the table.</extracomment>
        <translation>wiersz %1</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read.</source>
        <translation>Nie można odczytać folderu „%1”.</translation>
    </message>
    <message>
        <source>The folder holds no PNG, JPEG, WebP or SVG pictures.</source>
        <translation>Folder nie zawiera obrazków PNG, JPEG, WebP ani SVG.</translation>
    </message>
    <message numerus="yes">
        <source>It has %n other words; a choice level needs %1.</source>
        <extracomment>A row of the table; %1 is how many other words a choice level needs.</extracomment>
        <translation>
            <numerusform>Wiersz ma %n inne słowo; poziom z wyborem słowa potrzebuje %1.</numerusform>
            <numerusform>Wiersz ma %n inne słowa; poziom z wyborem słowa potrzebuje %1.</numerusform>
            <numerusform>Wiersz ma %n innych słów; poziom z wyborem słowa potrzebuje %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no picture library to choose the other words from.</source>
        <translation>Nie ma biblioteki obrazków, z której można wybrać pozostałe słowa.</translation>
    </message>
    <message>
        <source>A &quot;kind&quot; column may say what each row is: %1.</source>
        <translation>Kolumna „kind” może określać, czym jest każdy wiersz: %1.</translation>
    </message>
    <message>
        <source>Its kind &quot;%1&quot; is none the import knows; the kinds are: %2.</source>
        <extracomment>%1 is the row&apos;s kind as the table writes it; %2 lists the kinds&apos; names, which a table must write as they are.</extracomment>
        <translation>Rodzaj „%1” jest nieznany dla importu; rodzaje to: %2.</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import levels</source>
        <translation>Importuj poziomy</translation>
    </message>
    <message>
        <source>A table exported from a spreadsheet (CSV or tab-separated) with a header row: word, picture, theme for picture levels; sentence, other words for sentence levels. Or a folder of pictures: apple.png becomes a level for &quot;apple&quot;.</source>
        <translation>Tabela wyeksportowana z arkusza kalkulacyjnego (CSV lub rozdzielana tabulatorami) z wierszem nagłówka: word, picture, theme dla poziomów z obrazkami; sentence, other words dla poziomów ze zdaniem. Albo folder z obrazkami: apple.png staje się poziomem dla „apple”.</translation>
    </message>
    <message>
        <source>Choose a table</source>
        <translation>Wybierz tabelę</translation>
    </message>
    <message>
        <source>Choose a &amp;table…</source>
        <translation>Wybierz &amp;tabelę…</translation>
    </message>
    <message>
        <source>Choose a folder of pictures</source>
        <translation>Wybierz folder z obrazkami</translation>
    </message>
    <message>
        <source>Choose a &amp;folder of pictures…</source>
        <translation>Wybierz &amp;folder z obrazkami…</translation>
    </message>
    <message>
        <source>Rows to import</source>
        <translation>Wiersze do importu</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Wiersz</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problemy</translation>
    </message>
    <message>
        <source>Where the new levels go</source>
        <translation>Gdzie trafią nowe poziomy</translation>
    </message>
    <message>
        <source>From level &amp;number</source>
        <translation>Od poziomu o &amp;numerze</translation>
    </message>
    <message>
        <source>First level number</source>
        <translation>Numer pierwszego poziomu</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importuj</translation>
    </message>
    <message>
        <source>A folder of pictures</source>
        <translation>Folder z obrazkami</translation>
    </message>
    <message>
        <source>&amp;After the last level (from level %1)</source>
        <translation>&amp;Za ostatnim poziomem (od poziomu %1)</translation>
    </message>
    <message>
        <source>None: will be imported</source>
        <translation>Brak: zostanie zaimportowany</translation>
    </message>
    <message>
        <source>The file cannot be imported: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Nie można zaimportować pliku: %1</translation>
    </message>
    <message>
        <source>1 row with problems will be left out.</source>
        <translation>1 wiersz z problemami zostanie pominięty.</translation>
    </message>
    <message>
        <source>%1 rows with problems will be left out.</source>
        <translation>Wiersze z problemami zostaną pominięte: %1.</translation>
    </message>
    <message>
        <source>1 level will be imported.</source>
        <translation>Zostanie zaimportowany 1 poziom.</translation>
    </message>
    <message>
        <source>%1 levels will be imported.</source>
        <translation>Poziomy do zaimportowania: %1.</translation>
    </message>
    <message>
        <source>&amp;Import 1 level</source>
        <translation>&amp;Importuj 1 poziom</translation>
    </message>
    <message>
        <source>&amp;Import %1 levels</source>
        <translation>&amp;Importuj poziomy (%1)</translation>
    </message>
</context>
<context>
    <name>IncomingPicture</name>
    <message>
        <source>&quot;%1&quot; is a folder, not a picture.</source>
        <translation>„%1” to folder, a nie obrazek.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: %2.</source>
        <extracomment>%2 is what the system says.</extracomment>
        <translation>Nie można otworzyć „%1”: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture file.</source>
        <translation>„%1” nie jest plikiem obrazka.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 MB; no picture in a level needs so much.</source>
        <translation>„%1” jest większy niż %2 MB; żaden obrazek w poziomie nie potrzebuje aż tyle.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PNG, JPEG, WebP or SVG picture, whatever its name says.</source>
        <translation>„%1” nie jest obrazkiem PNG, JPEG, WebP ani SVG, niezależnie od nazwy.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PNG, JPEG, WebP or SVG picture, whatever its name says (it holds a %2 picture).</source>
        <extracomment>%2 is the picture format the file holds, such as GIF or BMP.</extracomment>
        <translation>„%1” nie jest obrazkiem PNG, JPEG, WebP ani SVG, niezależnie od nazwy (zawiera obrazek %2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large (%2 x %3 pixels); the game takes pictures up to %4 pixels a side.</source>
        <translation>„%1” jest za duży (%2 × %3 pikseli); gra przyjmuje obrazki do %4 pikseli na bok.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: there is not enough memory.</source>
        <translation>Nie można odczytać „%1”: brak pamięci.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture: %2.</source>
        <extracomment>%2 is what the picture reader says.</extracomment>
        <translation>Nie można odczytać „%1” jako obrazka: %2.</translation>
    </message>
    <message>
        <source>The picture cannot be stored in %1: %2.</source>
        <extracomment>%1 is a folder, %2 what the system says.</extracomment>
        <translation>Nie można zapisać obrazka w %1: %2.</translation>
    </message>
</context>
<context>
    <name>LevelCheck</name>
    <message>
        <source>unknown exercise type &quot;%1&quot;; the trailing space after it is the problem</source>
        <translation>nieznany typ ćwiczenia „%1”; problemem jest spacja po nim</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; the trailing spaces after it are the problem</source>
        <translation>nieznany typ ćwiczenia „%1”; problemem są spacje po nim</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; &quot;%2&quot; starts at column %3 of line 1, but the game reads the type from column %4</source>
        <extracomment>%2 is an exercise type as the level file writes it, %3 and %4 column numbers.</extracomment>
        <translation>nieznany typ ćwiczenia „%1”; „%2” zaczyna się w kolumnie %3 wiersza 1, ale gra czyta typ od kolumny %4</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; the type is case-sensitive: write &quot;%2&quot;</source>
        <translation>nieznany typ ćwiczenia „%1”; w typie liczy się wielkość liter: wpisz „%2”</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; it must be &quot;%2&quot; or &quot;%3&quot;</source>
        <extracomment>%2 and %3 are the two exercise types as level files write them.</extracomment>
        <translation>nieznany typ ćwiczenia „%1”; musi to być „%2” lub „%3”</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; is not a number (line %2, read from columns %3-%4); it must be a number from 1 to %5</source>
        <translation>odpowiedź „%1” nie jest liczbą (wiersz %2, odczyt z kolumn %3–%4); musi to być liczba od 1 do %5</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; is not a number (line %2, read from column %3 on); it must be a number from 1 to %4</source>
        <translation>odpowiedź „%1” nie jest liczbą (wiersz %2, odczyt od kolumny %3); musi to być liczba od 1 do %4</translation>
    </message>
    <message>
        <source>the answer %1 is out of range; it must be a number from 1 to %2</source>
        <translation>odpowiedź %1 jest poza zakresem; musi to być liczba od 1 do %2</translation>
    </message>
    <message>
        <source>picture %1 cannot be shown: %2</source>
        <extracomment>%1 is a picture&apos;s file name, %2 the reason.</extracomment>
        <translation>nie można wyświetlić obrazka %1: %2</translation>
    </message>
    <message>
        <source>picture %1 cannot be shown: not enough memory</source>
        <translation>nie można wyświetlić obrazka %1: za mało pamięci</translation>
    </message>
    <message>
        <source>missing picture %1</source>
        <translation>brak obrazka %1</translation>
    </message>
    <message>
        <source>missing pictures %1</source>
        <extracomment>%1 is a list of file names joined by &quot;, &quot;.</extracomment>
        <translation>brak obrazków %1</translation>
    </message>
    <message>
        <source>recording %1 is not played, the voice speaks instead: %2</source>
        <extracomment>%1 is the recording&apos;s file name, %2 why it cannot be played.</extracomment>
        <translation>nagranie %1 nie jest odtwarzane, zamiast niego mówi głos: %2</translation>
    </message>
    <message>
        <source>missing description: its folder has no datelevel.txt</source>
        <translation>brak opisu: w folderze nie ma pliku datelevel.txt</translation>
    </message>
    <message>
        <source>datelevel.txt mixes UTF-8 and Windows-1252 text; the game reads it all as Windows-1252, so its UTF-8 characters show garbled; save it in one encoding</source>
        <translation>datelevel.txt miesza tekst UTF-8 i Windows-1252; gra czyta całość jako Windows-1252, więc znaki UTF-8 są zniekształcone; zapisz plik w jednym kodowaniu</translation>
    </message>
    <message>
        <source>its description cannot be read: %1</source>
        <extracomment>%1 is the error message.</extracomment>
        <translation>nie można odczytać opisu: %1</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector stops at page %1 (levels %2-%3), since it goes one page further for each of the levels 11, 21, 31, ... that exists, and level %4 before it cannot be reached either</source>
        <extracomment>%1 is a page of the level selector, which holds the levels %2 to %3; %4 is the level before this one.</extracomment>
        <translation>gracze nigdy do niego nie dotrą: wybór poziomu kończy się na stronie %1 (poziomy %2–%3), bo przechodzi o stronę dalej dla każdego istniejącego poziomu 11, 21, 31, ..., a poprzedni poziom %4 też jest nieosiągalny</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector stops at page %1 (levels %2-%3), since it goes one page further for each of the levels 11, 21, 31, ... that exists, and there is no level %4 to lead to it with &quot;Next Level&quot;</source>
        <extracomment>%1 is a page of the level selector, which holds the levels %2 to %3; %4 is the level before this one. &quot;Next Level&quot; is the button of the game.</extracomment>
        <translation>gracze nigdy do niego nie dotrą: wybór poziomu kończy się na stronie %1 (poziomy %2–%3), bo przechodzi o stronę dalej dla każdego istniejącego poziomu 11, 21, 31, ..., a nie ma poziomu %4, z którego prowadziłby do niego przycisk „Następny poziom”</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector shows levels 1-%1 only, and level %2 before it cannot be reached either</source>
        <extracomment>%1 is the last level the selector shows, %2 the level before this one.</extracomment>
        <translation>gracze nigdy do niego nie dotrą: wybór poziomu pokazuje tylko poziomy 1–%1, a poprzedni poziom %2 też jest nieosiągalny</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector shows levels 1-%1 only, and there is no level %2 to lead to it with &quot;Next Level&quot;</source>
        <extracomment>%1 is the last level the selector shows, %2 the level before this one. &quot;Next Level&quot; is the button of the game.</extracomment>
        <translation>gracze nigdy do niego nie dotrą: wybór poziomu pokazuje tylko poziomy 1–%1, a nie ma poziomu %2, z którego prowadziłby do niego przycisk „Następny poziom”</translation>
    </message>
    <message>
        <source>%1, so there is no level there; remove the link</source>
        <extracomment>%1 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;8&apos; leads back to itself&quot;.</extracomment>
        <translation>%1, więc nie ma tam poziomu; usuń dowiązanie</translation>
    </message>
    <message>
        <source>%1, so the game does not see this level</source>
        <extracomment>%1 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;x&apos; leads nowhere (...)&quot;.</extracomment>
        <translation>%1, więc gra nie widzi tego poziomu</translation>
    </message>
    <message>
        <source>%1, so this level changes whenever that folder does and is left behind when the game folder is copied; put the level&apos;s own folder here</source>
        <extracomment>%1 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;/srv/8&apos; leads outside GameData/Levels&quot;.</extracomment>
        <translation>%1, więc ten poziom zmienia się wraz z tamtym folderem i zostaje pominięty przy kopiowaniu folderu gry; umieść tu własny folder poziomu</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads back to a folder that holds it</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>dowiązanie „%1” -&gt; „%2” prowadzi z powrotem do folderu, który je zawiera</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads back to itself</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>dowiązanie „%1” -&gt; „%2” prowadzi z powrotem do siebie</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads nowhere (%3)</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points, %3 the system&apos;s reason.</extracomment>
        <translation>dowiązanie „%1” -&gt; „%2” prowadzi donikąd (%3)</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads to a file, not a folder</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>dowiązanie „%1” -&gt; „%2” prowadzi do pliku, a nie do folderu</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads outside GameData/Levels</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>dowiązanie „%1” -&gt; „%2” prowadzi poza GameData/Levels</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads to another folder in GameData/Levels</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>dowiązanie „%1” -&gt; „%2” prowadzi do innego folderu w GameData/Levels</translation>
    </message>
    <message>
        <source>folder &apos;%1&apos; is never found; levels are numbered from 1</source>
        <extracomment>%1 is a folder&apos;s name such as &quot;00&quot;.</extracomment>
        <translation>folder „%1” nigdy nie zostanie znaleziony; poziomy są numerowane od 1</translation>
    </message>
    <message>
        <source>folder &apos;%1&apos; is never found; name it &apos;%2&apos;</source>
        <extracomment>%1 is a folder&apos;s name such as &quot;07&quot;, %2 the name it should have, such as &quot;7&quot;.</extracomment>
        <translation>folder „%1” nigdy nie zostanie znaleziony; nazwij go „%2”</translation>
    </message>
    <message>
        <source>the number is too large for the game; levels go up to %1</source>
        <translation>numer jest za duży dla gry; poziomy sięgają do %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder, so the game does not see this level</source>
        <translation>„%1” nie jest folderem, więc gra nie widzi tego poziomu</translation>
    </message>
    <message>
        <source>the word or sentence on line 2 is missing</source>
        <translation>brak słowa lub zdania w wierszu 2</translation>
    </message>
    <message>
        <source>the word to spell must have 3 to 10 letters</source>
        <translation>słowo do literowania musi mieć od 3 do 10 liter</translation>
    </message>
    <message>
        <source>the word to spell may hold only the letters a-z</source>
        <translation>słowo do literowania może zawierać tylko litery a-z</translation>
    </message>
    <message>
        <source>the extra letters on line 3 must be at most 3 of the letters a-z</source>
        <translation>dodatkowe litery w wierszu 3 to najwyżej 3 litery spośród a-z</translation>
    </message>
    <message>
        <source>the sentence must have at least 3 words</source>
        <translation>zdanie musi mieć co najmniej 3 słowa</translation>
    </message>
    <message>
        <source>the sentence may have at most 8 words</source>
        <translation>zdanie może mieć najwyżej 8 słów</translation>
    </message>
    <message>
        <source>the sentence&apos;s words must be separated by single spaces</source>
        <translation>słowa zdania muszą być oddzielone pojedynczymi spacjami</translation>
    </message>
    <message>
        <source>the sentence&apos;s words are all alike, so they cannot be put out of order</source>
        <translation>wszystkie słowa zdania są takie same, więc nie da się ich pomieszać</translation>
    </message>
    <message>
        <source>the right word on line 3 must be a number from 1 to 4</source>
        <translation>dobre słowo w wierszu 3 musi być podane jako liczba od 1 do 4</translation>
    </message>
    <message>
        <source>each of the four words on lines 4 to 7 must be written</source>
        <translation>każde z czterech słów w wierszach 4-7 musi być wpisane</translation>
    </message>
    <message>
        <source>the right word must be the level&apos;s word, as line 2 writes it</source>
        <translation>dobre słowo musi być słowem poziomu, zapisanym tak jak w wierszu 2</translation>
    </message>
    <message>
        <source>a value holds a control character, such as a tab</source>
        <translation>wartość zawiera znak sterujący, na przykład tabulator</translation>
    </message>
</context>
<context>
    <name>LevelDraft</name>
    <message>
        <source>The word is empty.</source>
        <translation>Słowo jest puste.</translation>
    </message>
    <message>
        <source>The word is not UTF-8 text.</source>
        <translation>Słowo nie jest tekstem UTF-8.</translation>
    </message>
    <message>
        <source>The word holds a line break; it must stay on one line.</source>
        <translation>Słowo zawiera znak nowego wiersza; musi zmieścić się w jednym wierszu.</translation>
    </message>
    <message>
        <source>The word is %1 characters long; a level keeps at most %2.</source>
        <translation>Słowo ma za dużo znaków (%1); poziom mieści najwyżej %2.</translation>
    </message>
    <message>
        <source>The sentence to say is empty.</source>
        <translation>Zdanie do wypowiedzenia jest puste.</translation>
    </message>
    <message>
        <source>The sentence to say is not UTF-8 text.</source>
        <translation>Zdanie do wypowiedzenia nie jest tekstem UTF-8.</translation>
    </message>
    <message>
        <source>The sentence to say holds a line break; it must stay on one line.</source>
        <translation>Zdanie do wypowiedzenia zawiera znak nowego wiersza; musi zmieścić się w jednym wierszu.</translation>
    </message>
    <message>
        <source>The sentence to say is %1 characters long; a level keeps at most %2.</source>
        <translation>Zdanie do wypowiedzenia ma za dużo znaków (%1); poziom mieści najwyżej %2.</translation>
    </message>
    <message>
        <source>The text before the blank is not UTF-8 text.</source>
        <translation>Tekst przed luką nie jest tekstem UTF-8.</translation>
    </message>
    <message>
        <source>The text before the blank holds a line break; it must stay on one line.</source>
        <translation>Tekst przed luką zawiera znak nowego wiersza; musi zmieścić się w jednym wierszu.</translation>
    </message>
    <message>
        <source>The text before the blank is %1 characters long; a level keeps at most %2.</source>
        <translation>Tekst przed luką ma za dużo znaków (%1); poziom mieści najwyżej %2.</translation>
    </message>
    <message>
        <source>The text after the blank is not UTF-8 text.</source>
        <translation>Tekst po luce nie jest tekstem UTF-8.</translation>
    </message>
    <message>
        <source>The text after the blank holds a line break; it must stay on one line.</source>
        <translation>Tekst po luce zawiera znak nowego wiersza; musi zmieścić się w jednym wierszu.</translation>
    </message>
    <message>
        <source>The text after the blank is %1 characters long; a level keeps at most %2.</source>
        <translation>Tekst po luce ma za dużo znaków (%1); poziom mieści najwyżej %2.</translation>
    </message>
    <message>
        <source>Word %1 is empty.</source>
        <translation>Słowo %1 jest puste.</translation>
    </message>
    <message>
        <source>Word %1 is not UTF-8 text.</source>
        <translation>Słowo %1 nie jest tekstem UTF-8.</translation>
    </message>
    <message>
        <source>Word %1 holds a line break; it must stay on one line.</source>
        <translation>Słowo %1 zawiera znak nowego wiersza; musi zmieścić się w jednym wierszu.</translation>
    </message>
    <message>
        <source>Word %1 is %2 characters long; a level keeps at most %3.</source>
        <translation>Słowo %1 ma za dużo znaków (%2); poziom mieści najwyżej %3.</translation>
    </message>
    <message>
        <source>The picture in cell %1 cannot be opened: %2.</source>
        <translation>Nie można otworzyć obrazka w polu %1: %2.</translation>
    </message>
    <message>
        <source>The picture in cell %1 cannot be shown: %2.</source>
        <translation>Nie można wyświetlić obrazka w polu %1: %2.</translation>
    </message>
    <message>
        <source>The picture in cell %1 cannot be shown: not enough memory.</source>
        <translation>Nie można wyświetlić obrazka w polu %1: za mało pamięci.</translation>
    </message>
    <message>
        <source>The picture in cell %1 is too large (%2 x %3 pixels).</source>
        <translation>Obrazek w polu %1 jest za duży (%2 × %3 pikseli).</translation>
    </message>
    <message>
        <source>The picture in cell %1 is not a picture this computer can read.</source>
        <translation>Ten komputer nie potrafi odczytać obrazka w polu %1.</translation>
    </message>
    <message>
        <source>The recording cannot be played: %1.</source>
        <extracomment>%1 says why, as a clause (&quot;there is no file /home/me/a.wav&quot;).</extracomment>
        <translation>Nie można odtworzyć nagrania: %1.</translation>
    </message>
    <message>
        <source>No picture is marked as the right one.</source>
        <translation>Żaden obrazek nie jest oznaczony jako dobry.</translation>
    </message>
    <message>
        <source>Cell %1 has no picture.</source>
        <translation>Pole %1 nie ma obrazka.</translation>
    </message>
    <message>
        <source>Cells %1 have no picture.</source>
        <extracomment>%1 lists the cells&apos; numbers: &quot;2, 5, 11&quot;.</extracomment>
        <translation>Pola %1 nie mają obrazków.</translation>
    </message>
    <message>
        <source>No word is marked as the right one.</source>
        <translation>Żadne słowo nie jest oznaczone jako dobre.</translation>
    </message>
    <message>
        <source>There is no level %1.</source>
        <translation>Nie ma poziomu %1.</translation>
    </message>
    <message>
        <source>Level %1 cannot be read: %2</source>
        <extracomment>%2 is the reason, a whole sentence.</extracomment>
        <translation>Nie można odczytać poziomu %1: %2</translation>
    </message>
    <message>
        <source>Level %1 is of a type the game does not know (&quot;%2&quot;), so the editor cannot open it.</source>
        <extracomment>%2 is the type as the level&apos;s file writes it.</extracomment>
        <translation>Poziom %1 ma typ, którego gra nie zna („%2”), więc edytor nie może go otworzyć.</translation>
    </message>
    <message>
        <source>there is no file %1</source>
        <extracomment>Why a recording cannot be played; %1 is the file.</extracomment>
        <translation>nie ma pliku %1</translation>
    </message>
    <message>
        <source>it is not a WAV, FLAC, Ogg or MP3 file</source>
        <extracomment>Why a recording cannot be played.</extracomment>
        <translation>to nie jest plik WAV, FLAC, Ogg ani MP3</translation>
    </message>
    <message>
        <source>The meaning in %1 is not UTF-8 text.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>Znaczenie (%1) nie jest tekstem UTF-8.</translation>
    </message>
    <message>
        <source>The meaning in %1 holds a tab; write it without one.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>Znaczenie (%1) zawiera tabulator; wpisz je bez niego.</translation>
    </message>
    <message>
        <source>The meaning in %1 holds a line break; it must stay on one line.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>Znaczenie (%1) zawiera znak nowego wiersza; musi zmieścić się w jednym wierszu.</translation>
    </message>
    <message>
        <source>The meaning in %1 is %2 characters long; a level keeps at most %3.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>Znaczenie (%1) ma za dużo znaków (%2); poziom mieści najwyżej %3.</translation>
    </message>
    <message>
        <source>The meanings in %1 cannot be read, so they cannot be changed.</source>
        <extracomment>%1 is a level&apos;s glosses file.</extracomment>
        <translation>Nie można odczytać znaczeń w %1, więc nie da się ich zmienić.</translation>
    </message>
    <message>
        <source>The extra letters are not UTF-8 text.</source>
        <translation>Dodatkowe litery nie są tekstem UTF-8.</translation>
    </message>
    <message>
        <source>The extra letters hold a line break; they must stay on one line.</source>
        <translation>Dodatkowe litery zawierają znak nowego wiersza; muszą zmieścić się w jednym wierszu.</translation>
    </message>
    <message>
        <source>The extra letters are %1 characters long; a level keeps at most %2.</source>
        <translation>Dodatkowe litery mają za dużo znaków (%1); poziom mieści najwyżej %2.</translation>
    </message>
    <message>
        <source>The sentence is not UTF-8 text.</source>
        <translation>Zdanie nie jest tekstem UTF-8.</translation>
    </message>
    <message>
        <source>The sentence holds a line break; it must stay on one line.</source>
        <translation>Zdanie zawiera znak nowego wiersza; musi zmieścić się w jednym wierszu.</translation>
    </message>
    <message>
        <source>The sentence is %1 characters long; a level keeps at most %2.</source>
        <translation>Zdanie ma za dużo znaków (%1); poziom mieści najwyżej %2.</translation>
    </message>
    <message>
        <source>The picture cannot be opened: %1.</source>
        <translation>Nie można otworzyć obrazka: %1.</translation>
    </message>
    <message>
        <source>The picture cannot be shown: %1.</source>
        <translation>Nie można wyświetlić obrazka: %1.</translation>
    </message>
    <message>
        <source>The picture cannot be shown: not enough memory.</source>
        <translation>Nie można wyświetlić obrazka: za mało pamięci.</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>Obrazek jest za duży (%1 × %2 pikseli).</translation>
    </message>
    <message>
        <source>The picture is not a picture this computer can read.</source>
        <translation>Ten komputer nie potrafi odczytać obrazka.</translation>
    </message>
    <message>
        <source>The level has no picture.</source>
        <translation>Poziom nie ma obrazka.</translation>
    </message>
</context>
<context>
    <name>LevelListModel</name>
    <message>
        <source>Right picture</source>
        <extracomment>What a screen reader says for the list&apos;s thumbnail.</extracomment>
        <translation>Dobry obrazek</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Brak obrazka</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The level has no problems.</extracomment>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>The list&apos;s column of level numbers.</extracomment>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The list&apos;s column of the right pictures.</extracomment>
        <translation>Obrazek</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Word or sentence</source>
        <translation>Słowo lub zdanie</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problemy</translation>
    </message>
</context>
<context>
    <name>LevelListing</name>
    <message>
        <source>The levels cannot be listed: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Nie można wyświetlić listy poziomów: %1</translation>
    </message>
    <message>
        <source>The levels cannot be listed: %1.</source>
        <extracomment>%1 is what the system says.</extracomment>
        <translation>Nie można wyświetlić listy poziomów: %1.</translation>
    </message>
</context>
<context>
    <name>LevelPreview</name>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>The level as the game will show it</source>
        <translation>Poziom tak, jak pokaże go gra</translation>
    </message>
    <message>
        <source>Choose a level, or make a new one</source>
        <translation>Wybierz poziom albo utwórz nowy</translation>
    </message>
    <message>
        <source>Verify</source>
        <extracomment>The game&apos;s button that checks the child&apos;s answer, as the preview draws it.</extracomment>
        <translation>Sprawdź</translation>
    </message>
</context>
<context>
    <name>LevelsTool</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>nieznana opcja „%1”</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>%1 podano dwa razy</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>%1 wymaga wartości</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>brak %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder</source>
        <translation>„%1” nie jest folderem</translation>
    </message>
    <message>
        <source>cannot enter &apos;%1&apos;</source>
        <translation>nie można wejść do „%1”</translation>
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
        <translation>Użycie: quillory-levels classroom-setup --host HOST --database NAME --user OWNER
         [--port PORT] [--seats N] [--sslmode MODE] [--prefix PREFIX]

Konfiguruje serwer PostgreSQL klasy tak, by każdy komputer miał dostęp tylko do
własnych odpowiedzi. Uruchom raz jako właściciel bazy danych (OWNER, którego
hasło pochodzi z własnego pliku haseł OWNER, ~/.pgpass lub PGPASSFILE); OWNER
musi mieć prawo tworzenia ról. Wszystkie odpowiedzi zapisane już na serwerze
zostają zachowane, a komputery, które wciąż logują się jako OWNER, działają
dalej, dopóki nie zostaną przestawione na własne loginy.

Tworzy:
  - N loginów dla komputerów (3, jeśli nie podano), PREFIX_seat_01,
    PREFIX_seat_02, ... numerowanych dalej po wcześniej utworzonych, więc
    ponowne uruchomienie dodaje komputery;
  - login nauczyciela PREFIX_teacher, tylko za pierwszym razem; widok „Cała
    klasa” loguje się za jego pomocą;
  - reguły, których pilnuje serwer: login komputera czyta i zapisuje tylko
    jego własne odpowiedzi, login nauczyciela czyta odpowiedzi wszystkich
    komputerów, a żaden login komputera nie czyta ani nie zmienia hasła
    nauczyciela.

PREFIX powstaje z nazwy bazy danych, jeśli nie podano. Dla każdego loginu
wypisuje wiersz pliku haseł PostgreSQL, a dla komputera także jego
progress.ini. Hasła są pokazywane tylko ten jeden raz i nigdzie indziej nie są
przechowywane: każdy wiersz umieść w pliku haseł konta, które gra na danym
komputerze (czytelnym tylko dla tego konta, tryb 0600), wiersz nauczyciela we
własnym pliku haseł nauczyciela, a każdy progress.ini w GameData/Data danego
komputera.

Kod wyjścia: 0, gdy serwer skonfigurowano, 1, gdy odmówił (nic się wtedy nie
zmienia), 2 przy błędzie użycia.
</translation>
    </message>
    <message>
        <source>%1 must be a number from %2 to %3, not &apos;%4&apos;</source>
        <extracomment>%1 is a command-line option such as &quot;--port&quot;, %2 and %3 numbers, %4 the value given.</extracomment>
        <translation>%1 musi być liczbą od %2 do %3, a nie „%4”</translation>
    </message>
    <message>
        <source>%1 must not hold control characters</source>
        <extracomment>%1 is a command-line option such as &quot;--host&quot;.</extracomment>
        <translation>%1 nie może zawierać znaków sterujących</translation>
    </message>
    <message>
        <source>classroom-setup takes no arguments besides its options</source>
        <translation>classroom-setup nie przyjmuje argumentów poza swoimi opcjami</translation>
    </message>
    <message>
        <source>--sslmode must be one of %1</source>
        <extracomment>%1 is a list of the modes, joined by &quot;, &quot;.</extracomment>
        <translation>--sslmode musi być jednym z: %1</translation>
    </message>
    <message>
        <source>--prefix may hold only a-z, 0-9 and _, and must not start with _</source>
        <translation>--prefix może zawierać tylko a–z, 0–9 i _ i nie może zaczynać się od _</translation>
    </message>
    <message numerus="yes">
        <source>The classroom&apos;s server %1:%2/%3 is set up: %n computer login(s) made now.</source>
        <extracomment>%1:%2/%3 are the server&apos;s host, port and database; %n is how many logins were made.</extracomment>
        <translation>
            <numerusform>Serwer klasy %1:%2/%3 jest skonfigurowany: utworzono teraz %n login komputera.</numerusform>
            <numerusform>Serwer klasy %1:%2/%3 jest skonfigurowany: utworzono teraz %n loginy komputerów.</numerusform>
            <numerusform>Serwer klasy %1:%2/%3 jest skonfigurowany: utworzono teraz %n loginów komputerów.</numerusform>
        </translation>
    </message>
    <message>
        <source>The passwords below are shown only this once.</source>
        <translation>Poniższe hasła są pokazywane tylko ten jeden raz.</translation>
    </message>
    <message>
        <source>The teacher&apos;s password file (%1):</source>
        <extracomment>%1 is the teacher&apos;s login; the line of the password file follows.</extracomment>
        <translation>Plik haseł nauczyciela (%1):</translation>
    </message>
    <message>
        <source>The teacher&apos;s login %1 was made before; its password is unchanged.</source>
        <extracomment>%1 is the teacher&apos;s login.</extracomment>
        <translation>Login nauczyciela %1 utworzono wcześniej; jego hasło się nie zmienia.</translation>
    </message>
    <message>
        <source>The computer of login %1:</source>
        <extracomment>%1 is a computer&apos;s login; its settings follow.</extracomment>
        <translation>Komputer z loginem %1:</translation>
    </message>
    <message>
        <source>password file:</source>
        <extracomment>A heading: the line of PostgreSQL&apos;s password file follows.</extracomment>
        <translation>plik haseł:</translation>
    </message>
    <message>
        <source>When every computer uses its own login, remove the owner&apos;s line from their
password files (or change the owner&apos;s password): the owner&apos;s login reaches
every computer&apos;s answers.
</source>
        <translation>Gdy każdy komputer używa własnego loginu, usuń wiersz właściciela z ich
plików haseł (albo zmień hasło właściciela): login właściciela ma dostęp do
odpowiedzi wszystkich komputerów.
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
        <translation>Użycie: quillory-levels check [DIR]

Czyta każdy poziom w DIR/GameData/Levels tak, jak robi to gra (DIR to bieżący
folder, jeśli nie podano), i wypisuje jeden wiersz dla każdego problemu, który
nie pozwala graczowi otworzyć lub rozwiązać poziomu:

  poziom &lt;n&gt;: &lt;co jest nie tak&gt;

Znajduje brakujące opisy, nieznane typy ćwiczeń (także ze spacją na końcu),
odpowiedzi, które nie są liczbami lub są poza zakresem, brakujące lub
nieczytelne obrazki, foldery, których gra nigdy nie znajdzie (np. &apos;07&apos; dla
poziomu 7), dowiązania w GameData/Levels prowadzące do siebie, donikąd lub poza
folder, oraz poziomy, do których gracze nie dotrą: wybór poziomu przechodzi na
kolejne strony tylko wtedy, gdy istnieją poziomy 11, 21, 31, ..., a przycisk
„Następny poziom” prowadzi do poziomu tylko z poziomu bezpośrednio przed nim.

Kod wyjścia: 0, gdy wszystkie poziomy wyglądają dobrze, 1, gdy znaleziono
problemy, 2 przy błędzie użycia.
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
        <translation>Użycie: quillory-levels new-picture N --word WORD --answer K [--dir DIR] IMAGE1 ... IMAGE15

Zapisuje poziom z obrazkami N w DIR/GameData/Levels/N: przycisk dźwięku
wypowiada WORD, a gracz szuka go wśród piętnastu obrazków. Obrazek K to dobra
odpowiedź.

  --word WORD   co wypowiada przycisk dźwięku, najwyżej 60 znaków
  --answer K    numer dobrego obrazka, od 1 do 15
  --dir DIR     folder zawierający GameData (domyślnie: bieżący folder);
                GameData/Levels jest tworzony, jeśli go brakuje

IMAGE1 ... IMAGE15 to piętnaście obrazków po kolei, w dowolnym formacie, który
system potrafi odczytać (PNG, JPEG, BMP, GIF, ...); każdy jest zapisywany jako
PNG.

N zapisuje się tak, jak gra nazywa foldery poziomów: 7, a nie 07. Istniejący
poziom nigdy nie jest nadpisywany. Teksty muszą mieścić się w jednym wierszu;
plik poziomu jest zapisywany w Windows-1252, gdy da się je w nim zapisać, a w
przeciwnym razie w UTF-8. Gdy poziom zostanie odrzucony, nic po nim nie
zostaje.

Kod wyjścia: 0, gdy poziom zapisano, 1, gdy go odrzucono lub nie dało się go
zapisać, 2 przy błędzie użycia.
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
        <translation>Użycie: quillory-levels new-sentence N --say TEXT --before TEXT --after TEXT --answer K [--dir DIR] WORD1 ... WORD8

Zapisuje poziom ze zdaniem N w DIR/GameData/Levels/N: zdanie pokazuje tekst
przed luką, lukę i tekst po niej; gracz przeciąga do luki dobre słowo spośród
ośmiu.

  --say TEXT     co wypowiada przycisk dźwięku, zwykle całe zdanie
  --before TEXT  część zdania przed luką (może być pusta: &quot;&quot;)
  --after TEXT   część zdania po luce (może być pusta: &quot;&quot;)
  --answer K     numer dobrego słowa, od 1 do 8
  --dir DIR      folder zawierający GameData (domyślnie: bieżący folder);
                 GameData/Levels jest tworzony, jeśli go brakuje

Każdy tekst i każde słowo może mieć najwyżej 60 znaków i musi mieścić się w
jednym wierszu; plik poziomu jest zapisywany w Windows-1252, gdy da się je w
nim zapisać, a w przeciwnym razie w UTF-8. N zapisuje się tak, jak gra nazywa
foldery poziomów: 7, a nie 07. Istniejący poziom nigdy nie jest nadpisywany.

Kod wyjścia: 0, gdy poziom zapisano, 1, gdy go odrzucono lub nie dało się go
zapisać, 2 przy błędzie użycia.
</translation>
    </message>
    <message>
        <source>--answer must be a number from 1 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 is a number, %2 the value given.</extracomment>
        <translation>--answer musi być liczbą od 1 do %1, a nie „%2”</translation>
    </message>
    <message>
        <source>the level number must be a whole number from 1 to 2147483647 without leading zeros, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>numer poziomu musi być liczbą całkowitą od 1 do 2147483647 bez zer na początku, a nie „%1”</translation>
    </message>
    <message>
        <source>check takes one folder at most</source>
        <translation>check przyjmuje najwyżej jeden folder</translation>
    </message>
    <message>
        <source>there is no GameData/Levels folder in &apos;%1&apos;; name the folder that holds GameData</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>w „%1” nie ma folderu GameData/Levels; podaj folder zawierający GameData</translation>
    </message>
    <message>
        <source>level %1: %2</source>
        <extracomment>One line of the check&apos;s report: %1 is a level&apos;s number, %2 what is wrong with it.</extracomment>
        <translation>poziom %1: %2</translation>
    </message>
    <message>
        <source>note: &apos;%1&apos; in GameData/Levels is not a level number; the game ignores it</source>
        <extracomment>%1 is a name in the levels folder.</extracomment>
        <translation>uwaga: „%1” w GameData/Levels nie jest numerem poziomu; gra go pomija</translation>
    </message>
    <message>
        <source>%1 problem in %2 level.</source>
        <translation>%1 problem w %2 poziomie.</translation>
    </message>
    <message>
        <source>%1 problems in %2 level.</source>
        <translation>Problemy w %2 poziomie: %1.</translation>
    </message>
    <message>
        <source>%1 problems in %2 levels.</source>
        <translation>Problemy: %1, w poziomach: %2.</translation>
    </message>
    <message>
        <source>There are no levels in GameData/Levels yet.</source>
        <translation>W GameData/Levels nie ma jeszcze poziomów.</translation>
    </message>
    <message>
        <source>The one level looks fine.</source>
        <translation>Jedyny poziom wygląda dobrze.</translation>
    </message>
    <message>
        <source>All %1 levels look fine.</source>
        <translation>Wszystkie poziomy (%1) wyglądają dobrze.</translation>
    </message>
    <message>
        <source>new-picture needs the level number and %1 pictures, got %2 arguments</source>
        <extracomment>%1 is the number of pictures a level needs, %2 the number of arguments given.</extracomment>
        <translation>new-picture wymaga numeru poziomu i %1 obrazków, a podano argumentów: %2</translation>
    </message>
    <message>
        <source>Wrote picture level %1 in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number.</extracomment>
        <translation>Zapisano poziom z obrazkami %1 w GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>Wrote picture level %1 in %2/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 the folder that holds GameData.</extracomment>
        <translation>Zapisano poziom z obrazkami %1 w %2/GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>new-sentence needs the level number and %1 words, got %2 arguments</source>
        <extracomment>%1 is the number of words a level needs, %2 the number of arguments given.</extracomment>
        <translation>new-sentence wymaga numeru poziomu i %1 słów, a podano argumentów: %2</translation>
    </message>
    <message>
        <source>Wrote sentence level %1 in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number.</extracomment>
        <translation>Zapisano poziom ze zdaniem %1 w GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>Wrote sentence level %1 in %2/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 the folder that holds GameData.</extracomment>
        <translation>Zapisano poziom ze zdaniem %1 w %2/GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>nieznane polecenie „%1”</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <extracomment>%1 is a command line to run, such as &quot;quillory-levels check --help&quot;.</extracomment>
        <translation>Spróbuj „%1”.</translation>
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
        <translation>Użycie: quillory-levels library search WORD [--library DIR] [--stamps DIR]

Wypisuje obrazki z biblioteki obrazków dla WORD, po jednym w wierszu:

  word&lt;TAB&gt;theme&lt;TAB&gt;source&lt;TAB&gt;licence&lt;TAB&gt;file

Biblioteka powstaje z Noto Color Emoji podczas budowania Quillory. Gdy
zainstalowany jest pakiet Debiana tuxpaint-stamps-default, wypisywane są też
jego stemple dla słów z biblioteki; są indeksowane, gdy pierwszy raz są
potrzebne.

  --library DIR  biblioteka obrazków (domyślnie: zainstalowana z narzędziem)
  --stamps DIR   folder stempli (domyślnie: /usr/share/tuxpaint/stamps)

Kod wyjścia: 0, gdy znaleziono obrazki, 1, gdy nie znaleziono żadnych, 2 przy
błędzie użycia.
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
        <translation>Użycie: quillory-levels make-picture N --word WORD [--distractors same|near|far] [--seed S] [--dir DIR]

Zapisuje poziom z obrazkami N z biblioteki obrazków: przycisk dźwięku wypowiada
WORD, jedno pole pokazuje jego obrazek, a pozostałe czternaście inne słowa, z
tematu WORD (same), z pokrewnych tematów (near) lub z odległych tematów (far,
domyślnie). Poziom nigdy nie pokazuje dwóch obrazków jednego słowa, dwóch słów
brzmiących podobnie (pear, pair) ani dwóch słów, które dziecko mogłoby pomylić
(cat, kitten).

  --seed S       to samo S daje za każdym razem ten sam poziom (domyślnie: zegar)
  --dir DIR      folder zawierający GameData (domyślnie: bieżący folder)
  --library DIR  biblioteka obrazków (domyślnie: zainstalowana z narzędziem)
  --source emoji|any   obrazki tylko z emoji (domyślnie) lub także stemple
  --pictures copy|link skopiuj obrazki z biblioteki do poziomu (domyślnie)
                 lub utwórz do nich twarde dowiązania, gdzie system plików na
                 to pozwala: tylko dla budowanego pakietu, którego plików nikt
                 nie otwiera; poziom gracza nie może dzielić obrazka, który
                 edytor grafiki mógłby zmienić naraz w bibliotece i we
                 wszystkich poziomach

Kod wyjścia: 0, gdy poziom zapisano, 1, gdy go odrzucono lub nie dało się go
zapisać, 2 przy błędzie użycia.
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
        <translation>Użycie: quillory-levels seed DIR [--pack PACKDIR]

Daje folderowi danych DIR nowego gracza (tworzonemu, jeśli go brakuje) pakiet
startowy, tak jak program uruchamiający przy pierwszym starcie i edytor
poziomów przy otwieraniu pustego folderu. Gdy DIR/GameData/Levels istnieje, nic
się nie dzieje. Pakiet jest najpierw kopiowany obok drzewa, a potem
przenoszony, więc przerwane przygotowywanie folderu nigdy nie wygląda jak
gotowy folder, a nic, co DIR już ma (monety, zakupy i odpowiedzi gracza), nie
jest zastępowane.

  --pack PACKDIR  folder zawierający GameData pakietu (domyślnie: zainstalowany
                  z narzędziem)

Kod wyjścia: 0, gdy DIR otrzymał pakiet lub miał już poziomy, 1, gdy nie ma
pakietu startowego lub nie dało się go dodać do DIR, 2 przy błędzie użycia.
</translation>
    </message>
    <message>
        <source>%1 must be a whole number from 1 to %2 without leading zeros, not &apos;%3&apos;</source>
        <extracomment>%1 is a command-line option such as &quot;--from&quot; or &quot;the level number&quot;, %2 a number, %3 the value given.</extracomment>
        <translation>%1 musi być liczbą całkowitą od 1 do %2 bez zer na początku, a nie „%3”</translation>
    </message>
    <message>
        <source>--distractors must be same, near or far, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; same, near and far are the values to write.</extracomment>
        <translation>--distractors musi mieć wartość same, near lub far, a nie „%1”</translation>
    </message>
    <message>
        <source>--pictures must be copy or link, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; copy and link are the values to write.</extracomment>
        <translation>--pictures musi mieć wartość copy lub link, a nie „%1”</translation>
    </message>
    <message>
        <source>--source must be emoji or any, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; emoji and any are the values to write.</extracomment>
        <translation>--source musi mieć wartość emoji lub any, a nie „%1”</translation>
    </message>
    <message>
        <source>level %1 cannot be written: %2; remove the link first</source>
        <extracomment>%1 is a level&apos;s number, %2 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;x&apos; leads nowhere (...)&quot;.</extracomment>
        <translation>nie można zapisać poziomu %1: %2; najpierw usuń dowiązanie</translation>
    </message>
    <message>
        <source>level %1 cannot be written: a file GameData/Levels/%1 is in the way</source>
        <extracomment>%1 is a level&apos;s number.</extracomment>
        <translation>nie można zapisać poziomu %1: przeszkadza plik GameData/Levels/%1</translation>
    </message>
    <message>
        <source>level %1 exists already</source>
        <extracomment>%1 is a level&apos;s number.</extracomment>
        <translation>poziom %1 już istnieje</translation>
    </message>
    <message>
        <source>the picture library has no picture of &quot;%1&quot;</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>biblioteka obrazków nie ma obrazka „%1”</translation>
    </message>
    <message>
        <source>the picture library has no picture of &quot;%1&quot;; it has %2</source>
        <extracomment>%1 is a word, %2 a list of quoted words like it, joined by &quot;, &quot;.</extracomment>
        <translation>biblioteka obrazków nie ma obrazka „%1”; ma za to: %2</translation>
    </message>
    <message>
        <source>library search needs one word</source>
        <translation>library search wymaga jednego słowa</translation>
    </message>
    <message>
        <source>No pictures of &quot;%1&quot;.</source>
        <extracomment>%1 is the word searched for.</extracomment>
        <translation>Brak obrazków „%1”.</translation>
    </message>
    <message>
        <source>No pictures of &quot;%1&quot;. Words with it: %2</source>
        <extracomment>%1 is the word searched for, %2 a list of words that hold it, joined by &quot;, &quot;.</extracomment>
        <translation>Brak obrazków „%1”. Słowa, które je zawierają: %2</translation>
    </message>
    <message>
        <source>make-picture needs the level number</source>
        <translation>make-picture wymaga numeru poziomu</translation>
    </message>
    <message>
        <source>the level number</source>
        <translation>numer poziomu</translation>
    </message>
    <message>
        <source>Wrote picture level %1 (&quot;%2&quot;) in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word.</extracomment>
        <translation>Zapisano poziom z obrazkami %1 („%2”) w GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>Wrote picture level %1 (&quot;%2&quot;) in %3/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the folder that holds GameData.</extracomment>
        <translation>Zapisano poziom z obrazkami %1 („%2”) w %3/GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>make-pack takes no level numbers; use --from and --count</source>
        <translation>make-pack nie przyjmuje numerów poziomów; użyj --from i --count</translation>
    </message>
    <message>
        <source>the last level would be past %1</source>
        <translation>ostatni poziom wypadłby za %1</translation>
    </message>
    <message>
        <source>the picture library has no theme &quot;%1&quot;</source>
        <extracomment>%1 is a theme&apos;s name.</extracomment>
        <translation>biblioteka obrazków nie ma tematu „%1”</translation>
    </message>
    <message>
        <source>the theme &quot;%1&quot; has %2 words that no level in this folder asks for yet, not %3</source>
        <extracomment>%1 is a theme&apos;s name, %2 and %3 numbers of words.</extracomment>
        <translation>temat „%1” ma tylko tyle słów, o które nie pyta jeszcze żaden poziom w tym folderze: %2 (potrzeba %3)</translation>
    </message>
    <message>
        <source>%1; the pack would need levels %2 to %3</source>
        <extracomment>%1 says what is in the way, such as &quot;level 8 exists already&quot;; %2 and %3 are level numbers.</extracomment>
        <translation>%1; pakiet potrzebowałby poziomów od %2 do %3</translation>
    </message>
    <message>
        <source>Wrote picture levels %1 to %2 (%3) in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name.</extracomment>
        <translation>Zapisano poziomy z obrazkami od %1 do %2 (%3) w GameData/Levels.</translation>
    </message>
    <message>
        <source>Wrote picture levels %1 to %2 (%3) in %4/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name, %4 the folder that holds GameData.</extracomment>
        <translation>Zapisano poziomy z obrazkami od %1 do %2 (%3) w %4/GameData/Levels.</translation>
    </message>
    <message>
        <source>cannot make a folder in %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>nie można utworzyć folderu w %1</translation>
    </message>
    <message>
        <source>cannot copy %1</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>nie można skopiować %1</translation>
    </message>
    <message>
        <source>cannot move level %1 into place: %2</source>
        <extracomment>%1 is a level&apos;s number, %2 the system&apos;s reason.</extracomment>
        <translation>nie można przenieść poziomu %1 na miejsce: %2</translation>
    </message>
    <message>
        <source>add-pack takes one folder at most</source>
        <translation>add-pack przyjmuje najwyżej jeden folder</translation>
    </message>
    <message>
        <source>there is no starter pack in %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>w %1 nie ma pakietu startowego</translation>
    </message>
    <message>
        <source>The starter pack is there already; nothing was added.</source>
        <translation>Pakiet startowy już jest; niczego nie dodano.</translation>
    </message>
    <message>
        <source>the pack would end past level %1</source>
        <translation>pakiet kończyłby się za poziomem %1</translation>
    </message>
    <message>
        <source>%1; the pack would go in as levels %2 to %3</source>
        <extracomment>%1 says what is in the way, such as &quot;level 8 exists already&quot;; %2 and %3 are level numbers.</extracomment>
        <translation>%1; pakiet trafiłby na poziomy od %2 do %3</translation>
    </message>
    <message>
        <source>Added the starter pack as levels %1 to %2.</source>
        <extracomment>%1 and %2 are level numbers.</extracomment>
        <translation>Dodano pakiet startowy jako poziomy od %1 do %2.</translation>
    </message>
    <message>
        <source>note: the level selector shows levels 1-%1; the levels after it are reached with &quot;Next Level&quot;.</source>
        <extracomment>%1 is a level number. &quot;Next Level&quot; is the game&apos;s button.</extracomment>
        <translation>uwaga: wybór poziomu pokazuje poziomy 1–%1; do dalszych poziomów prowadzi „Następny poziom”.</translation>
    </message>
    <message>
        <source>seed needs the data folder</source>
        <translation>seed wymaga folderu danych</translation>
    </message>
    <message>
        <source>Added the starter pack to %1.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Dodano pakiet startowy do %1.</translation>
    </message>
    <message>
        <source>%1 has its levels already; nothing was changed.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>%1 ma już poziomy; niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>library needs a subcommand: search</source>
        <translation>library wymaga podpolecenia: search</translation>
    </message>
    <message>
        <source>unknown library subcommand &apos;%1&apos;</source>
        <translation>nieznane podpolecenie library „%1”</translation>
    </message>
    <message>
        <source>cannot read the picture library&apos;s index %1: %2</source>
        <extracomment>%1 is the index file, %2 the system&apos;s reason.</extracomment>
        <translation>nie można odczytać indeksu biblioteki obrazków %1: %2</translation>
    </message>
    <message>
        <source>%1: line %2 is not an index line</source>
        <extracomment>%1 is the index file, %2 a line number.</extracomment>
        <translation>%1: wiersz %2 nie jest wierszem indeksu</translation>
    </message>
    <message>
        <source>the picture library in %1 is empty</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>biblioteka obrazków w %1 jest pusta</translation>
    </message>
    <message>
        <source>cannot make the stamp cache %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>nie można utworzyć pamięci podręcznej stempli %1</translation>
    </message>
    <message>
        <source>cannot write the stamp cache %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>nie można zapisać pamięci podręcznej stempli %1</translation>
    </message>
    <message>
        <source>the library has too few pictures to go with &quot;%1&quot;</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>biblioteka ma za mało obrazków pasujących do „%1”</translation>
    </message>
    <message>
        <source>an unexpected error stopped the command</source>
        <translation>nieoczekiwany błąd przerwał polecenie</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>cannot copy %1 to %2</source>
        <extracomment>%1 and %2 are files.</extracomment>
        <translation>nie można skopiować %1 do %2</translation>
    </message>
    <message>
        <source>cannot make a folder in %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>nie można utworzyć folderu w %1: %2</translation>
    </message>
    <message>
        <source>cannot move %1 into %2: %3</source>
        <extracomment>%1 is a file or folder, %2 a folder, %3 the system&apos;s reason.</extracomment>
        <translation>nie można przenieść %1 do %2: %3</translation>
    </message>
    <message>
        <source>%1: %2 (the level still plays, without these meanings)</source>
        <extracomment>%1 is a level&apos;s glosses file, %2 what is wrong with it.</extracomment>
        <translation>%1: %2 (poziom nadal działa, tylko bez tych znaczeń)</translation>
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
        <translation>Użycie: quillory-levels add-pack [DIR] [--pack PACKDIR]

Dołącza poziomy pakietu startowego za ostatnim poziomem w DIR/GameData/Levels
(DIR to bieżący folder, jeśli nie podano), numerując je dalej od tego miejsca.
Istniejące poziomy, monety, zakupy i tapeta pozostają bez zmian. Poziomy, które
DIR ma już pod tym samym numerem ze starszego pakietu startowego, nie są
dodawane ponownie; gdy cały pakiet już jest, nic nie jest dodawane. Jeśli taki
poziom nie ma pliku glosses.txt (znaczeń jego słowa w innych językach),
dostaje ten z pakietu; żaden inny jego plik nie jest zmieniany.

  --pack PACKDIR  folder zawierający GameData pakietu (domyślnie: zainstalowany
                  z narzędziem)
  --pictures copy|link  skopiuj pliki pakietu (domyślnie) lub utwórz do nich
                  twarde dowiązania, gdzie system plików na to pozwala: tylko
                  dla budowanego drzewa danych gry, którego plików nikt nie
                  otwiera

Kod wyjścia: 0, gdy pakiet dodano lub już był, 1, gdy nie dało się go dodać,
2 przy błędzie użycia.
</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>nie można zapisać %1</translation>
    </message>
    <message>
        <source>1 level that was there already got its glosses.</source>
        <translation>1 poziom, który już był, dostał swoje znaczenia.</translation>
    </message>
    <message>
        <source>%1 levels that were there already got their glosses.</source>
        <extracomment>%1 is a number of levels, more than one.</extracomment>
        <translation>Poziomy, które już były, dostały swoje znaczenia: %1.</translation>
    </message>
    <message>
        <source>cannot read the picture library&apos;s glosses %1: %2</source>
        <extracomment>%1 is a file of the picture library, %2 the system&apos;s reason.</extracomment>
        <translation>nie można odczytać znaczeń z biblioteki obrazków %1: %2</translation>
    </message>
    <message>
        <source>%1: line %2 is not UTF-8 text</source>
        <extracomment>%1 is a file, %2 a line number.
----------
%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1: wiersz %2 nie jest tekstem UTF-8</translation>
    </message>
    <message>
        <source>%1: line %2 is not a word, a theme and a meaning separated by tabs</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1: wiersz %2 nie składa się ze słowa, tematu i znaczenia rozdzielonych tabulatorami</translation>
    </message>
    <message>
        <source>%1: line %2: the picture library has no &quot;%3&quot; under the theme &quot;%4&quot;</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number, %3 a word, %4 a theme.</extracomment>
        <translation>%1: wiersz %2: biblioteka obrazków nie ma „%3” w temacie „%4”</translation>
    </message>
    <message>
        <source>%1: line %2: the meaning is empty</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1: wiersz %2: znaczenie jest puste</translation>
    </message>
    <message>
        <source>%1: line %2: the meaning or its spoken form is longer than %3 characters</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number, %3 a number.</extracomment>
        <translation>%1: wiersz %2: znaczenie lub jego zapis do wymowy ma więcej niż %3 znaków</translation>
    </message>
    <message>
        <source>%1: line %2: the meaning holds control characters</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1: wiersz %2: znaczenie zawiera znaki sterujące</translation>
    </message>
    <message>
        <source>%1: line %2: &quot;%3&quot; under &quot;%4&quot; has a meaning already</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number, %3 a word, %4 a theme.</extracomment>
        <translation>%1: wiersz %2: „%3” w temacie „%4” ma już znaczenie</translation>
    </message>
    <message>
        <source>%1 is not named by a language code, such as de.tsv or pt_BR.tsv</source>
        <extracomment>%1 is a file of the picture library; de.tsv and pt_BR.tsv are examples of names.</extracomment>
        <translation>nazwa %1 nie jest kodem języka (jak w de.tsv albo pt_BR.tsv)</translation>
    </message>
    <message>
        <source>cannot read the sentences %1: %2</source>
        <extracomment>%1 is a file, %2 the system&apos;s reason.</extracomment>
        <translation>nie można odczytać zdań %1: %2</translation>
    </message>
    <message>
        <source>%1: line %2 is not a topic, the text before the blank, the right word, the text after it and the wrong words, separated by tabs</source>
        <extracomment>%1 is a file, %2 a line number.</extracomment>
        <translation>%1: wiersz %2 nie składa się z tematu, tekstu przed luką, dobrego słowa, tekstu po niej i złych słów rozdzielonych tabulatorami</translation>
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
        <translation>Użycie: quillory-levels new-spelling N --word WORD [--extra LETTERS] [--picture FILE] [--dir DIR]

Zapisuje poziom z literowaniem N w DIR/GameData/Levels/N: obrazek pokazuje
WORD, przycisk dźwięku je wypowiada, a gracz układa je z liter, pomieszanych
na kafelkach razem z dodatkowymi literami.

  --word WORD      słowo do literowania: od 3 do 10 liter a-z
  --extra LETTERS  najwyżej 3 litery a-z, których słowo nie potrzebuje
                   (domyślnie: brak)
  --picture FILE   obrazek słowa, w dowolnym formacie, który system potrafi
                   odczytać; jest zapisywany jako PNG (domyślnie: obrazek
                   WORD z biblioteki obrazków)
  --dir DIR        folder zawierający GameData (domyślnie: bieżący folder);
                   GameData/Levels jest tworzony, jeśli go brakuje
  --library DIR    biblioteka obrazków (domyślnie: zainstalowana z narzędziem)
  --pictures copy|link  skopiuj obrazek z biblioteki do poziomu (domyślnie)
                   lub utwórz do niego twarde dowiązanie, gdzie system plików
                   na to pozwala: tylko dla budowanego pakietu, którego plików
                   nikt nie otwiera

N zapisuje się tak, jak gra nazywa foldery poziomów: 7, a nie 07. Istniejący
poziom nigdy nie jest nadpisywany. Gdy poziom zostanie odrzucony, nic po nim
nie zostaje.

Kod wyjścia: 0, gdy poziom zapisano, 1, gdy go odrzucono lub nie dało się go
zapisać, 2 przy błędzie użycia.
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
        <translation>Użycie: quillory-levels new-order N --sentence TEXT [--dir DIR]

Zapisuje poziom z układaniem słów N w DIR/GameData/Levels/N: przycisk dźwięku
wypowiada zdanie, a gracz układa po kolei jego słowa, pomieszane na kafelkach.

  --sentence TEXT  od 3 do 8 słów oddzielonych pojedynczymi spacjami,
                   najwyżej 60 znaków; wielka litera oraz kropka lub znak
                   zapytania na końcu zostają przy swoich słowach
  --dir DIR        folder zawierający GameData (domyślnie: bieżący folder);
                   GameData/Levels jest tworzony, jeśli go brakuje

Plik poziomu jest zapisywany w Windows-1252, gdy da się w nim zapisać zdanie,
a w przeciwnym razie w UTF-8. N zapisuje się tak, jak gra nazywa foldery
poziomów: 7, a nie 07. Istniejący poziom nigdy nie jest nadpisywany.

Kod wyjścia: 0, gdy poziom zapisano, 1, gdy go odrzucono lub nie dało się go
zapisać, 2 przy błędzie użycia.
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
        <translation>Użycie: quillory-levels new-choice N --word WORD [--answer K] [--picture FILE] [--dir DIR] [WORD1 WORD2 WORD3 WORD4]

Zapisuje poziom z wyborem słowa N w DIR/GameData/Levels/N: obrazek pokazuje
WORD, a gracz szuka go wśród czterech napisanych słów; przycisk dźwięku
wypowiada je, gdy gracz już wybierze.

WORD1 ... WORD4 to cztery słowa po kolei, a WORD jest jednym z nich. Bez nich
narzędzie bierze trzy słowa z biblioteki obrazków: najpierw słowa wyglądające
podobnie do WORD (cat: hat, car), słowa z tematu WORD przed innymi, nigdy
słowo brzmiące podobnie ani takie, które dziecko mogłoby wziąć za jego
obrazek (kitten).

  --word WORD      dobre słowo, najwyżej 60 znaków
  --answer K       miejsce WORD wśród czterech słów, od 1 do 4 (domyślnie:
                   miejsce WORD wśród podanych słów albo miejsce losowe)
  --picture FILE   obrazek słowa, w dowolnym formacie, który system potrafi
                   odczytać; jest zapisywany jako PNG (domyślnie: obrazek
                   WORD z biblioteki obrazków)
  --seed S         to samo S za każdym razem losuje te same słowa i miejsce
                   (domyślnie: zegar); tylko gdy słowa bierze narzędzie
  --dir DIR        folder zawierający GameData (domyślnie: bieżący folder);
                   GameData/Levels jest tworzony, jeśli go brakuje
  --library DIR    biblioteka obrazków (domyślnie: zainstalowana z narzędziem)
  --pictures copy|link  skopiuj obrazek z biblioteki do poziomu (domyślnie)
                   lub utwórz do niego twarde dowiązanie, gdzie system plików
                   na to pozwala: tylko dla budowanego pakietu, którego plików
                   nikt nie otwiera

N zapisuje się tak, jak gra nazywa foldery poziomów: 7, a nie 07. Istniejący
poziom nigdy nie jest nadpisywany. Gdy poziom zostanie odrzucony, nic po nim
nie zostaje.

Kod wyjścia: 0, gdy poziom zapisano, 1, gdy go odrzucono lub nie dało się go
zapisać, 2 przy błędzie użycia.
</translation>
    </message>
    <message>
        <source>%1 needs the level number</source>
        <extracomment>%1 is a command such as &quot;new-spelling&quot;.</extracomment>
        <translation>%1 wymaga numeru poziomu</translation>
    </message>
    <message>
        <source>%1 is for a picture from the library; it is not used with --picture</source>
        <extracomment>%1 is a command-line option such as &quot;--library&quot;.</extracomment>
        <translation>%1 dotyczy obrazka z biblioteki; nie używa się go z --picture</translation>
    </message>
    <message>
        <source>new-spelling takes the level number only</source>
        <translation>new-spelling przyjmuje tylko numer poziomu</translation>
    </message>
    <message>
        <source>Wrote spelling level %1 (&quot;%2&quot;) in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word.</extracomment>
        <translation>Zapisano poziom z literowaniem %1 („%2”) w GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>Wrote spelling level %1 (&quot;%2&quot;) in %3/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the folder that holds GameData.</extracomment>
        <translation>Zapisano poziom z literowaniem %1 („%2”) w %3/GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>new-order takes the level number only; give the sentence in quotes with --sentence</source>
        <translation>new-order przyjmuje tylko numer poziomu; podaj zdanie w cudzysłowie za pomocą --sentence</translation>
    </message>
    <message>
        <source>Wrote word-order level %1 in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number.</extracomment>
        <translation>Zapisano poziom z układaniem słów %1 w GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>Wrote word-order level %1 in %2/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 the folder that holds GameData.</extracomment>
        <translation>Zapisano poziom z układaniem słów %1 w %2/GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>new-choice needs the level number and four words, or the level number alone for words from the picture library; got %1 words</source>
        <extracomment>%1 is the number of words given.</extracomment>
        <translation>new-choice wymaga numeru poziomu i czterech słów albo samego numeru poziomu, by wziąć słowa z biblioteki obrazków; podano słów: %1</translation>
    </message>
    <message>
        <source>--seed is for words from the picture library; it is not used when the four words are given</source>
        <translation>--seed dotyczy słów z biblioteki obrazków; nie używa się go, gdy podano cztery słowa</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the four words; write it among them, or say with --answer which word it is</source>
        <extracomment>%1 is the word given with --word.</extracomment>
        <translation>„%1” nie jest żadnym z czterech słów; wpisz je między nie albo wskaż za pomocą --answer, które to słowo</translation>
    </message>
    <message>
        <source>the picture library does not know &quot;%1&quot;, so it cannot choose words to go with it; give the four words</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>biblioteka obrazków nie zna „%1”, więc nie może dobrać do niego słów; podaj cztery słowa</translation>
    </message>
    <message>
        <source>the library has too few words to go with &quot;%1&quot;</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>biblioteka ma za mało słów pasujących do „%1”</translation>
    </message>
    <message>
        <source>Wrote word-choice level %1 (&quot;%2&quot; among %3) in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the four words, quoted and joined by &quot;, &quot;.</extracomment>
        <translation>Zapisano poziom z wyborem słowa %1 („%2” wśród %3) w GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>Wrote word-choice level %1 (&quot;%2&quot; among %3) in %4/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the four words, quoted and joined by &quot;, &quot;, %4 the folder that holds GameData.</extracomment>
        <translation>Zapisano poziom z wyborem słowa %1 („%2” wśród %3) w %4/GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>%1 has %2 sentences of 3 to 8 words that no word-order level in this folder has yet, not %3</source>
        <extracomment>%1 is a file, %2 and %3 numbers of sentences.</extracomment>
        <translation>%1 ma tylko tyle zdań z 3-8 słów, których nie ma jeszcze żaden poziom z układaniem słów w tym folderze: %2 (potrzeba %3)</translation>
    </message>
    <message>
        <source>the theme &quot;%1&quot; has %2 words of 3 to 8 letters a-z that no spelling level in this folder asks for yet, not %3</source>
        <extracomment>%1 is a theme&apos;s name, %2 and %3 numbers of words.</extracomment>
        <translation>temat „%1” ma tylko tyle słów z 3-8 liter a-z, o które nie pyta jeszcze żaden poziom z literowaniem w tym folderze: %2 (potrzeba %3)</translation>
    </message>
    <message>
        <source>the theme &quot;%1&quot; has %2 words of 3 to 8 letters a-z that no word-choice level in this folder asks for yet, not %3</source>
        <translation>temat „%1” ma tylko tyle słów z 3-8 liter a-z, o które nie pyta jeszcze żaden poziom z wyborem słowa w tym folderze: %2 (potrzeba %3)</translation>
    </message>
    <message>
        <source>%1 is not used for %2 levels</source>
        <extracomment>%1 is a command-line option, %2 a kind of level as --kind writes it: picture, spelling, choice or order.</extracomment>
        <translation>%1 nie jest używane dla poziomów typu %2</translation>
    </message>
    <message>
        <source>--kind must be picture, spelling, choice or order, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; picture, spelling, choice and order are the values to write.</extracomment>
        <translation>--kind musi mieć wartość picture, spelling, choice lub order, a nie „%1”</translation>
    </message>
    <message>
        <source>Wrote word-order levels %1 to %2 in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers.</extracomment>
        <translation>Zapisano poziomy z układaniem słów od %1 do %2 w GameData/Levels.</translation>
    </message>
    <message>
        <source>Wrote word-order levels %1 to %2 in %3/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the folder that holds GameData.</extracomment>
        <translation>Zapisano poziomy z układaniem słów od %1 do %2 w %3/GameData/Levels.</translation>
    </message>
    <message>
        <source>Wrote spelling levels %1 to %2 (%3) in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name.</extracomment>
        <translation>Zapisano poziomy z literowaniem od %1 do %2 (%3) w GameData/Levels.</translation>
    </message>
    <message>
        <source>Wrote spelling levels %1 to %2 (%3) in %4/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name, %4 the folder that holds GameData.</extracomment>
        <translation>Zapisano poziomy z literowaniem od %1 do %2 (%3) w %4/GameData/Levels.</translation>
    </message>
    <message>
        <source>Wrote word-choice levels %1 to %2 (%3) in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name.</extracomment>
        <translation>Zapisano poziomy z wyborem słowa od %1 do %2 (%3) w GameData/Levels.</translation>
    </message>
    <message>
        <source>Wrote word-choice levels %1 to %2 (%3) in %4/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name, %4 the folder that holds GameData.</extracomment>
        <translation>Zapisano poziomy z wyborem słowa od %1 do %2 (%3) w %4/GameData/Levels.</translation>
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
        <translation>Użycie: quillory-levels COMMAND [ARGUMENTS]

Pomaga autorom poziomów pisać poziomy Quillory bez ręcznego liczenia kolumn.

Polecenia:
  check [DIR]          wypisz poziomy, których gracz nie otworzy lub nigdy nie ukończy
  new-picture N ...    zapisz poziom z obrazkami N: wypowiadane słowo i piętnaście obrazków
  new-sentence N ...   zapisz poziom ze zdaniem N: zdanie z luką i osiem słów
  new-spelling N ...   zapisz poziom z literowaniem N: słowo do ułożenia z liter
  new-order N ...      zapisz poziom z układaniem słów N: zdanie do ułożenia po kolei
  new-choice N ...     zapisz poziom z wyborem słowa N: obrazek i cztery słowa
  library search WORD  wypisz obrazki słowa z biblioteki obrazków
  make-picture N ...   zapisz poziom z obrazkami N z biblioteki obrazków
  make-pack ...        zapisz serię poziomów jednego rodzaju z biblioteki
  add-pack [DIR]       dodaj pakiet startowy po ostatnim poziomie w DIR
  seed DIR             daj nowemu folderowi danych DIR pakiet startowy
  classroom-setup ...  przygotuj serwer klasy: login dla każdego komputera

DIR to folder zawierający GameData, w którym uruchamia się grę; jeśli go nie
podano, jest to bieżący folder. Argumenty polecenia pokazuje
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
        <translation>Użycie: quillory-levels make-pack --theme THEME --from N --count K [--distractors same|near|far] [--seed S] [--dir DIR]
       quillory-levels make-pack --kind spelling|choice --theme THEME --from N --count K [--seed S] [--dir DIR]
       quillory-levels make-pack --kind order --sentences FILE --from N --count K [--dir DIR]

Zapisuje poziomy z obrazkami N, N+1, ... N+K-1, po jednym dla każdego z K słów
tematu THEME, o które nie pyta jeszcze żaden poziom z obrazkami w DIR; najpierw
słowa, które młodzi uczniowie poznają najwcześniej. Bez --distractors pozostałe
obrazki zależą od stopnia słowa: odległe tematy dla pierwszych słów, pokrewne
tematy dla częstych, ten sam temat dla rzadszych.

Z --kind spelling lub choice zapisuje poziomy z literowaniem lub z wyborem
słowa dla K słów tematu THEME, z 3-8 liter a-z, o które nie pyta jeszcze żaden
poziom tego rodzaju w DIR: najpierw słowa, których uczą poziomy z obrazkami
w DIR, potem pierwsze słowa, od najkrótszych. Słowo do literowania z 4 lub
5 liter dostaje jedną dodatkową literę, dłuższe dwie; poziom z wyborem słowa
pokazuje swoje słowo wśród trzech podobnych do niego lub z tego samego tematu.

Z --kind order zapisuje poziomy z układaniem słów dla K zdań z FILE, których
nie ma jeszcze żaden poziom z układaniem słów w DIR, od najkrótszych. FILE ma
format pliku sentences.tsv z pakietu startowego: temat, tekst przed luką, dobre
słowo, tekst po niej i złe słowa, rozdzielone tabulatorami; wiersz daje swoje
zdanie z wypełnioną luką, gdy wychodzi z tego jedno zdanie z 3-8 słów.

  --kind KIND    picture (domyślnie), spelling, choice lub order
  --sentences FILE  zdania dla poziomów z układaniem słów
  --seed S       to samo S daje za każdym razem te same poziomy (domyślnie: zegar)
  --dir DIR      folder zawierający GameData (domyślnie: bieżący folder)
  --library DIR  biblioteka obrazków (domyślnie: zainstalowana z narzędziem)
  --source emoji|any   obrazki tylko z emoji (domyślnie) lub także stemple
  --pictures copy|link skopiuj obrazki z biblioteki do poziomów (domyślnie)
                 lub utwórz do nich twarde dowiązania, gdzie system plików na
                 to pozwala: tylko dla budowanego pakietu, którego plików nikt
                 nie otwiera

Tematy (THEME pisze się po angielsku): animals, food, fruit and vegetables,
clothes, home, school, transport, weather and nature, body, jobs, sport and
play, music, colours and shapes, numbers, feelings, family, places.

Kod wyjścia: 0, gdy zapisano wszystkie poziomy, 1, gdy poziom odrzucono lub
nie dało się go zapisać, 2 przy błędzie użycia.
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
        <translation>Quillory – zabawa ze słowami</translation>
    </message>
    <message>
        <source>Says the title</source>
        <translation>Czyta tytuł</translation>
    </message>
    <message>
        <source>Token Shop</source>
        <translation>Sklepik</translation>
    </message>
    <message>
        <source>Level Selector</source>
        <translation>Wybierz poziom</translation>
    </message>
    <message>
        <source>Exit Game</source>
        <translation>Wyjdź z gry</translation>
    </message>
    <message>
        <source>Token Show</source>
        <translation>Sklepik</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Następna strona</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Poprzednia strona</translation>
    </message>
    <message>
        <source>Practise my mistakes</source>
        <translation>Ćwicz moje błędy</translation>
    </message>
    <message>
        <source>Plays again the levels whose first answer was wrong</source>
        <translation>Powtarza poziomy, w których pierwsza odpowiedź była zła</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Posłuchaj</translation>
    </message>
    <message>
        <source>Says the word or the sentence again (S)</source>
        <translation>Powtarza słowo lub zdanie (S)</translation>
    </message>
    <message>
        <source>Try Again!</source>
        <translation>Spróbuj!</translation>
    </message>
    <message>
        <source>Next Level</source>
        <translation>Następny poziom</translation>
    </message>
    <message>
        <source>Return Home</source>
        <translation>Do domu</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Obrazki</translation>
    </message>
    <message>
        <source>Picture 1</source>
        <translation>Obrazek 1</translation>
    </message>
    <message>
        <source>Picture 2</source>
        <translation>Obrazek 2</translation>
    </message>
    <message>
        <source>Picture 3</source>
        <translation>Obrazek 3</translation>
    </message>
    <message>
        <source>Picture 4</source>
        <translation>Obrazek 4</translation>
    </message>
    <message>
        <source>Picture 5</source>
        <translation>Obrazek 5</translation>
    </message>
    <message>
        <source>Picture 6</source>
        <translation>Obrazek 6</translation>
    </message>
    <message>
        <source>Picture 7</source>
        <translation>Obrazek 7</translation>
    </message>
    <message>
        <source>Picture 8</source>
        <translation>Obrazek 8</translation>
    </message>
    <message>
        <source>Picture 9</source>
        <translation>Obrazek 9</translation>
    </message>
    <message>
        <source>Picture 10</source>
        <translation>Obrazek 10</translation>
    </message>
    <message>
        <source>Picture 11</source>
        <translation>Obrazek 11</translation>
    </message>
    <message>
        <source>Picture 12</source>
        <translation>Obrazek 12</translation>
    </message>
    <message>
        <source>Picture 13</source>
        <translation>Obrazek 13</translation>
    </message>
    <message>
        <source>Picture 14</source>
        <translation>Obrazek 14</translation>
    </message>
    <message>
        <source>Picture 15</source>
        <translation>Obrazek 15</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Zdanie</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>Tokens</source>
        <translation>Monety</translation>
    </message>
    <message>
        <source>Says how many tokens you have</source>
        <translation>Mówi, ile masz monet</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Gry</translation>
    </message>
    <message>
        <source>Wallpapers</source>
        <translation>Tapety</translation>
    </message>
    <message>
        <source>Cute Cat</source>
        <translation>Słodki kotek</translation>
    </message>
    <message>
        <source>5 Tokens</source>
        <translation>5 monet</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kup</translation>
    </message>
    <message>
        <source>Mystical Forest</source>
        <translation>Magiczny las</translation>
    </message>
    <message>
        <source>10 Tokens</source>
        <translation>10 monet</translation>
    </message>
    <message>
        <source>Magic Castle</source>
        <translation>Zamek z bajki</translation>
    </message>
    <message>
        <source>15 Tokens</source>
        <translation>15 monet</translation>
    </message>
    <message>
        <source>Coming Soon!</source>
        <translation>Już wkrótce!</translation>
    </message>
    <message>
        <source>25 Tokens</source>
        <translation>25 monet</translation>
    </message>
    <message>
        <source>Rent</source>
        <translation>Wypożycz</translation>
    </message>
    <message>
        <source>35 Tokens</source>
        <translation>35 monet</translation>
    </message>
    <message>
        <source>40 Tokens</source>
        <translation>40 monet</translation>
    </message>
    <message>
        <source>50 Tokens</source>
        <translation>50 monet</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Opens or closes the menu (F10)</source>
        <translation>Otwiera lub zamyka menu (F10)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O grze</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Reload levels</source>
        <translation>Odśwież poziomy</translation>
    </message>
    <message>
        <source>Grown-ups</source>
        <translation>Dla dorosłych</translation>
    </message>
    <message>
        <source>Opens the grown-ups&apos; page</source>
        <translation>Otwiera stronę dla dorosłych</translation>
    </message>
    <message>
        <source>Change player</source>
        <translation>Zmień gracza</translation>
    </message>
    <message>
        <source>Goes back to &quot;Who is playing?&quot;</source>
        <translation>Wraca do „Kto gra?”</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Witaj!</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Strona %1</translation>
    </message>
    <message>
        <source>Who is playing?</source>
        <translation>Kto gra?</translation>
    </message>
    <message>
        <source>Select a Level!</source>
        <translation>Wybierz poziom!</translation>
    </message>
    <message>
        <source>Select the right Image!</source>
        <translation>Wybierz dobry obrazek!</translation>
    </message>
    <message>
        <source>Complete the proposition</source>
        <translation>Uzupełnij zdanie</translation>
    </message>
    <message>
        <source>Loading the pictures...</source>
        <translation>Wczytuję obrazki…</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Dobrze!</translation>
    </message>
    <message>
        <source>Blank, empty</source>
        <translation>Luka, pusta</translation>
    </message>
    <message>
        <source>In the blank</source>
        <translation>W luce</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Dźwięk włączony</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Dźwięk wyłączony</translation>
    </message>
    <message>
        <source>No sound: the sound output cannot be opened</source>
        <translation>Brak dźwięku: nie można otworzyć wyjścia dźwięku</translation>
    </message>
    <message>
        <source>Turns the sound off</source>
        <translation>Wyłącza dźwięk</translation>
    </message>
    <message>
        <source>Turns the sound on</source>
        <translation>Włącza dźwięk</translation>
    </message>
    <message>
        <source>Tries to play sound again</source>
        <translation>Próbuje znowu odtworzyć dźwięk</translation>
    </message>
    <message>
        <source>%1 Tokens</source>
        <translation>Monety: %1</translation>
    </message>
    <message>
        <source>Blank: %1</source>
        <translation>Luka: %1</translation>
    </message>
    <message>
        <source>You have %1</source>
        <translation>Masz: %1</translation>
    </message>
    <message>
        <source>Word: %1</source>
        <extracomment>Shown where the sound is off, before the word the picture level asks for</extracomment>
        <translation>Słowo: %1</translation>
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
        <translation>%1, kupione</translation>
    </message>
    <message>
        <source>Spell the word!</source>
        <translation>Ułóż słowo!</translation>
    </message>
    <message>
        <source>Put the words in order!</source>
        <translation>Ułóż słowa po kolei!</translation>
    </message>
    <message>
        <source>Which word is it?</source>
        <translation>Które to słowo?</translation>
    </message>
    <message>
        <source>Says the word again</source>
        <translation>Powtarza słowo</translation>
    </message>
    <message>
        <source>Says the word once a word is chosen (S)</source>
        <translation>Wypowiada słowo, gdy już wybierzesz (S)</translation>
    </message>
    <message>
        <source>Slot %1: %2</source>
        <extracomment>The screen reader&apos;s name of a slot; %1 is its number, %2 the letter or word in it</extracomment>
        <translation>Pole %1: %2</translation>
    </message>
    <message>
        <source>Slot %1, empty</source>
        <extracomment>The screen reader&apos;s name of an empty slot; %1 is its number</extracomment>
        <translation>Pole %1, puste</translation>
    </message>
    <message>
        <source>Sends it back</source>
        <extracomment>What a click on a filled slot does to the letter or word in it</extracomment>
        <translation>Odkłada z powrotem</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <extracomment>The screen reader&apos;s name of a letter tile; %1 is its letter</extracomment>
        <translation>Litera %1</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Kafelki</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Słowa</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obrazek</translation>
    </message>
</context>
<context>
    <name>NewLevel</name>
    <message>
        <source>%1 is longer than %2 characters</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;; %2 is a number.</extracomment>
        <translation>%1: więcej niż %2 znaków</translation>
    </message>
    <message>
        <source>%1 holds a line break</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1: zawiera znak nowego wiersza</translation>
    </message>
    <message>
        <source>the type</source>
        <translation>typ</translation>
    </message>
    <message>
        <source>the answer</source>
        <translation>odpowiedź</translation>
    </message>
    <message>
        <source>the word</source>
        <translation>słowo</translation>
    </message>
    <message>
        <source>the sound text</source>
        <translation>tekst do wypowiedzenia</translation>
    </message>
    <message>
        <source>the text before the blank</source>
        <translation>tekst przed luką</translation>
    </message>
    <message>
        <source>the text after the blank</source>
        <translation>tekst po luce</translation>
    </message>
    <message>
        <source>a word option</source>
        <translation>opcja słowa</translation>
    </message>
    <message>
        <source>the level number must be a whole number from 1 up, written without leading zeros (the game only finds folders named like that)</source>
        <translation>numer poziomu musi być liczbą całkowitą od 1 w górę, bez zer na początku (gra znajduje tylko tak nazwane foldery)</translation>
    </message>
    <message>
        <source>the level number is too large; levels go up to %1</source>
        <translation>numer poziomu jest za duży; poziomy sięgają do %1</translation>
    </message>
    <message>
        <source>the answer must be a number from 1 to %1</source>
        <translation>odpowiedź musi być liczbą od 1 do %1</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1: pusta wartość</translation>
    </message>
    <message>
        <source>level %1 exists already (%2); choose another number or move the old level away first</source>
        <extracomment>%1 is the level&apos;s number, %2 its folder.</extracomment>
        <translation>poziom %1 już istnieje (%2); wybierz inny numer albo najpierw przenieś stary poziom</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) cannot be opened: %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the system&apos;s reason.</extracomment>
        <translation>nie można otworzyć obrazka %1 („%2”): %3</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) cannot be read as a picture: %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the reason.</extracomment>
        <translation>nie można odczytać obrazka %1 („%2”) jako obrazka: %3</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) could not be stored as %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the file it was to become.</extracomment>
        <translation>nie udało się zapisać obrazka %1 („%2”) jako %3</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) is not one the game can show: %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the reason.</extracomment>
        <translation>gra nie może wyświetlić obrazka %1 („%2”): %3</translation>
    </message>
    <message>
        <source>cannot make a folder in %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>nie można utworzyć folderu w %1: %2</translation>
    </message>
    <message>
        <source>cannot move the new level into %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>nie można przenieść nowego poziomu do %1: %2</translation>
    </message>
    <message>
        <source>cannot write datelevel.txt: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>nie można zapisać datelevel.txt: %1</translation>
    </message>
    <message>
        <source>%1 holds a line break; each value must stay on its one line</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1: zawiera znak nowego wiersza; każda wartość musi zostać w swoim wierszu</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1: to nie jest tekst UTF-8</translation>
    </message>
    <message>
        <source>%1 is %2 characters long; a level file keeps at most %3</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;; %2 and %3 are numbers.</extracomment>
        <translation>%1: za dużo znaków (%2); plik poziomu mieści najwyżej %3</translation>
    </message>
    <message>
        <source>word %1</source>
        <extracomment>Names one of the eight word options of a sentence level; %1 is its number.
----------
Names one of the four words of a choosing level; %1 is its number.</extracomment>
        <translation>słowo %1</translation>
    </message>
    <message>
        <source>the extra letters</source>
        <translation>dodatkowe litery</translation>
    </message>
    <message>
        <source>the sentence</source>
        <translation>zdanie</translation>
    </message>
    <message>
        <source>words %1 and %2 are both &quot;%3&quot;; the four words must differ</source>
        <extracomment>%1 and %2 are the numbers of two of the four words, %3 the word.</extracomment>
        <translation>słowa %1 i %2 to oba „%3”; wszystkie cztery słowa muszą być różne</translation>
    </message>
    <message>
        <source>the level needs its word&apos;s picture</source>
        <translation>poziom potrzebuje obrazka swojego słowa</translation>
    </message>
</context>
<context>
    <name>OrderPage</name>
    <message>
        <source>Se&amp;ntence, as the child will build it:</source>
        <translation>&amp;Zdanie, tak jak ułoży je dziecko:</translation>
    </message>
    <message>
        <source>Sentence to put in order</source>
        <translation>Zdanie do ułożenia</translation>
    </message>
    <message>
        <source>The cat sits on the mat.</source>
        <extracomment>An example sentence of the reader&apos;s language, as a child would put it in order.</extracomment>
        <translation>Kot siedzi na macie.</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>Posłuchaj</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>&amp;Posłuchaj</translation>
    </message>
    <message>
        <source>3 to 8 words with one space between them. The capital letter and the full stop or question mark stay with their words; the child puts the words in order from shuffled tiles.</source>
        <translation>Od 3 do 8 słów oddzielonych jedną spacją. Wielka litera i kropka lub znak zapytania zostają przy swoich słowach; dziecko układa słowa po kolei z wymieszanych kafelków.</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>Zapi&amp;sz poziom</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>Level %1</source>
        <extracomment>A level button in the level selector; %1 is the level&apos;s number.</extracomment>
        <translation>Poziom %1</translation>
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
        <translation>Upuść tu obrazek albo wybierz go z biblioteki</translation>
    </message>
    <message>
        <source>Cell %1, empty, the right picture</source>
        <translation>Pole %1, puste, dobry obrazek</translation>
    </message>
    <message>
        <source>Cell %1, empty</source>
        <translation>Pole %1, puste</translation>
    </message>
    <message>
        <source>Cell %1, %2, the right picture</source>
        <extracomment>%2 is the picture&apos;s file name without its extension.</extracomment>
        <translation>Pole %1, %2, dobry obrazek</translation>
    </message>
    <message>
        <source>Cell %1, %2</source>
        <extracomment>%2 is the picture&apos;s file name without its extension.</extracomment>
        <translation>Pole %1, %2</translation>
    </message>
</context>
<context>
    <name>PictureLibrary</name>
    <message>
        <source>Type the word first: the other pictures are chosen to go with it.</source>
        <translation>Najpierw wpisz słowo: pozostałe obrazki zostaną do niego dobrane.</translation>
    </message>
    <message>
        <source>The picture library has no picture of &quot;%1&quot;; choose a theme for the other pictures.</source>
        <translation>Biblioteka obrazków nie ma obrazka „%1”; wybierz temat dla pozostałych obrazków.</translation>
    </message>
    <message>
        <source>The picture library has no theme &quot;%1&quot;.</source>
        <translation>Biblioteka obrazków nie ma tematu „%1”.</translation>
    </message>
    <message>
        <source>The picture library has too few pictures to go with &quot;%1&quot;.</source>
        <translation>Biblioteka obrazków ma za mało obrazków pasujących do „%1”.</translation>
    </message>
    <message>
        <source>The picture library has too few words to go with &quot;%1&quot;.</source>
        <translation>Biblioteka obrazków ma za mało słów pasujących do „%1”.</translation>
    </message>
</context>
<context>
    <name>PicturePage</name>
    <message>
        <source>&amp;Word:</source>
        <translation>&amp;Słowo:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Słowo</translation>
    </message>
    <message>
        <source>the word the game says</source>
        <translation>słowo, które mówi gra</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>Posłuchaj</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>&amp;Posłuchaj</translation>
    </message>
    <message>
        <source>Drop pictures on the cells or drag one cell onto another. Keys: arrows move, Ctrl+arrow carries the picture, Space marks the right picture, Delete empties a cell.</source>
        <translation>Upuszczaj obrazki na pola albo przeciągaj jedno pole na drugie. Klawisze: strzałki przesuwają, Ctrl+strzałka przenosi obrazek, spacja oznacza dobry obrazek, Delete opróżnia pole.</translation>
    </message>
    <message>
        <source>Open pictures</source>
        <translation>Otwórz obrazki</translation>
    </message>
    <message>
        <source>&amp;Open pictures…</source>
        <translation>&amp;Otwórz obrazki…</translation>
    </message>
    <message>
        <source>Mark as right</source>
        <translation>Oznacz jako dobry</translation>
    </message>
    <message>
        <source>&amp;Mark as right</source>
        <translation>Oznacz jako &amp;dobry</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>Opróżnij pole</translation>
    </message>
    <message>
        <source>Empty &amp;cell</source>
        <translation>Opróżnij &amp;pole</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>&amp;Zapisz poziom</translation>
    </message>
    <message>
        <source>Picture library</source>
        <translation>Biblioteka obrazków</translation>
    </message>
    <message>
        <source>Search the picture library</source>
        <translation>Szukaj w bibliotece obrazków</translation>
    </message>
    <message>
        <source>Search by word, then press Enter</source>
        <translation>Szukaj według słowa, potem naciśnij Enter</translation>
    </message>
    <message>
        <source>Pictures found</source>
        <translation>Znalezione obrazki</translation>
    </message>
    <message>
        <source>Enter puts the picture into the chosen cell</source>
        <translation>Enter wstawia obrazek do wybranego pola</translation>
    </message>
    <message>
        <source>Fill the rest from the library</source>
        <translation>Wypełnij resztę z biblioteki</translation>
    </message>
    <message>
        <source>Fill the &amp;rest from the library</source>
        <translation>Wypełnij &amp;resztę z biblioteki</translation>
    </message>
    <message>
        <source>%1 was left out: there is no empty cell for it.</source>
        <translation>Pominięto %1: nie ma dla niego pustego pola.</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>Biblioteka obrazków nie jest zainstalowana.</translation>
    </message>
    <message>
        <source>Type a word to search for.</source>
        <translation>Wpisz słowo do wyszukania.</translation>
    </message>
    <message>
        <source>No picture of &quot;%1&quot; in the library.</source>
        <translation>Brak obrazka „%1” w bibliotece.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A library picture&apos;s tip: %1 is its word, %2 its theme.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>1 picture: Enter or a drag puts one into a cell.</source>
        <translation>1 obrazek: Enter lub przeciągnięcie wstawia go do pola.</translation>
    </message>
    <message>
        <source>%1 pictures: Enter or a drag puts one into a cell.</source>
        <translation>Znalezione obrazki: %1. Enter lub przeciągnięcie wstawia jeden do pola.</translation>
    </message>
    <message>
        <source>Meaning in %1:</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>Znaczenie (%1):</translation>
    </message>
    <message>
        <source>Meaning in %1</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>Znaczenie (%1)</translation>
    </message>
    <message>
        <source>What the word means in %1. The game shows and says it after a right answer; leave it empty for none.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>Co słowo znaczy w języku: %1. Gra pokazuje je i mówi po dobrej odpowiedzi; zostaw pole puste, jeśli gra ma go nie pokazywać.</translation>
    </message>
    <message>
        <source>the word in %1</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>słowo (%1)</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>The picture is too large (%1 x %2 pixels)</source>
        <extracomment>%1 x %2 are the picture&apos;s width and height in pixels.</extracomment>
        <translation>Obrazek jest za duży (%1 × %2 pikseli)</translation>
    </message>
    <message>
        <source>The file is not a PNG picture</source>
        <translation>Plik nie jest obrazkiem PNG</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Brak pamięci</translation>
    </message>
    <message>
        <source>Unable to read image data</source>
        <translation>Nie można odczytać danych obrazka</translation>
    </message>
</context>
<context>
    <name>PlayerLanguage</name>
    <message>
        <source>The language chosen in %1 cannot be read, so the computer&apos;s language is used. Choosing it again on the grown-ups&apos; page saves it anew.</source>
        <translation>Nie można odczytać języka wybranego w %1, więc używany jest język komputera. Wybierz go ponownie na stronie dla dorosłych, aby zapisać go od nowa.</translation>
    </message>
    <message>
        <source>The language the game speaks in, chosen in %1, cannot be read, so the game speaks English only. Choosing it again on the grown-ups&apos; page saves it anew.</source>
        <translation>Nie można odczytać zapisanego w %1 języka, w którym mówi gra, więc gra mówi tylko po angielsku. Wybierz go ponownie na stronie dla dorosłych, aby zapisać go od nowa.</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player %1</source>
        <extracomment>A player without a name; %1 is the player&apos;s number.</extracomment>
        <translation>Gracz %1</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Renumbering the levels&apos; answers</source>
        <translation>Zmiana numeracji odpowiedzi poziomów</translation>
    </message>
    <message>
        <source>Reading the levels&apos; answers</source>
        <translation>Odczyt odpowiedzi poziomów</translation>
    </message>
    <message>
        <source>Reading the practice schedule</source>
        <translation>Odczyt planu ćwiczeń</translation>
    </message>
    <message>
        <source>Removing a deleted level from the practice</source>
        <translation>Usuwanie skasowanego poziomu z ćwiczeń</translation>
    </message>
    <message>
        <source>Putting back the practice schedule</source>
        <translation>Przywracanie planu ćwiczeń</translation>
    </message>
    <message>
        <source>Connecting to the classroom&apos;s server</source>
        <translation>Łączenie z serwerem klasy</translation>
    </message>
    <message>
        <source>stopped</source>
        <extracomment>Why a connection to the classroom&apos;s server failed: the game was stopping.</extracomment>
        <translation>zatrzymano</translation>
    </message>
    <message>
        <source>Setting up the classroom&apos;s server</source>
        <translation>Konfigurowanie serwera klasy</translation>
    </message>
    <message>
        <source>the random number source could not be started</source>
        <translation>nie można uruchomić źródła liczb losowych</translation>
    </message>
    <message>
        <source>a classroom&apos;s server is a PostgreSQL server</source>
        <translation>serwer klasy to serwer PostgreSQL</translation>
    </message>
    <message>
        <source>the role names&apos; prefix may hold only a-z, 0-9 and _</source>
        <translation>przedrostek nazw ról może zawierać tylko a–z, 0–9 i _</translation>
    </message>
    <message>
        <source>Recording the schema version</source>
        <translation>Zapis wersji schematu</translation>
    </message>
    <message>
        <source>Reading the answers to migrate</source>
        <translation>Odczyt odpowiedzi do migracji</translation>
    </message>
    <message>
        <source>Migrating the answers</source>
        <translation>Migracja odpowiedzi</translation>
    </message>
    <message>
        <source>Creating the tables</source>
        <translation>Tworzenie tabel</translation>
    </message>
    <message>
        <source>Giving the answers this seat&apos;s identifier</source>
        <translation>Nadawanie odpowiedziom identyfikatora tego stanowiska</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An error of the answers database: %1 is what was being done, %2 what went wrong.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>unknown database error</source>
        <translation>nieznany błąd bazy danych</translation>
    </message>
    <message>
        <source>Starting a transaction</source>
        <translation>Rozpoczynanie transakcji</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Zapisywanie</translation>
    </message>
    <message>
        <source>Opening the answers database</source>
        <translation>Otwieranie bazy odpowiedzi</translation>
    </message>
    <message>
        <source>Reading the schema version</source>
        <translation>Odczyt wersji schematu</translation>
    </message>
    <message>
        <source>it was made by a newer version of the game (schema %1)</source>
        <extracomment>%1 is a number.</extracomment>
        <translation>utworzyła ją nowsza wersja gry (schemat %1)</translation>
    </message>
    <message>
        <source>Saving an answer</source>
        <translation>Zapis odpowiedzi</translation>
    </message>
    <message>
        <source>Recording this computer&apos;s name</source>
        <translation>Zapis nazwy tego komputera</translation>
    </message>
    <message>
        <source>Reading this computer&apos;s name</source>
        <translation>Odczyt nazwy tego komputera</translation>
    </message>
    <message>
        <source>Reading the classroom&apos;s server&apos;s rules</source>
        <translation>Odczyt reguł serwera klasy</translation>
    </message>
    <message>
        <source>The CSV file could not be written (%1)</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Nie można zapisać pliku CSV (%1)</translation>
    </message>
    <message>
        <source>Reading the figures</source>
        <translation>Odczyt statystyk</translation>
    </message>
    <message>
        <source>Reading the practice levels</source>
        <translation>Odczyt poziomów do ćwiczeń</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A computer in the figures: %1 is its name, %2 the start of its identifier.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Reading the players</source>
        <translation>Odczyt graczy</translation>
    </message>
    <message>
        <source>Reading the answers to send</source>
        <translation>Odczyt odpowiedzi do wysłania</translation>
    </message>
    <message>
        <source>Reading the answers</source>
        <translation>Odczyt odpowiedzi</translation>
    </message>
    <message>
        <source>This computer&apos;s seat identifier could not be kept in %1 (%2). Its answers are recorded under a new identifier each time the game starts.</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Nie można zachować identyfikatora stanowiska tego komputera w %1 (%2). Jego odpowiedzi są zapisywane pod nowym identyfikatorem przy każdym uruchomieniu gry.</translation>
    </message>
    <message>
        <source>This computer&apos;s seat identifier in %1 cannot be read (%2). A new one is made: the answers recorded before stay in the answers database but no longer show as this computer&apos;s.</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Nie można odczytać identyfikatora stanowiska tego komputera w %1 (%2). Tworzony jest nowy: wcześniejsze odpowiedzi zostają w bazie odpowiedzi, ale nie są już widoczne jako odpowiedzi tego komputera.</translation>
    </message>
    <message>
        <source>This computer&apos;s seat identifier in %1 is damaged. A new one is made: the answers recorded before stay in the answers database but no longer show as this computer&apos;s.</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>Identyfikator stanowiska tego komputera w %1 jest uszkodzony. Tworzony jest nowy: wcześniejsze odpowiedzi zostają w bazie odpowiedzi, ale nie są już widoczne jako odpowiedzi tego komputera.</translation>
    </message>
    <message>
        <source>Marking answers sent</source>
        <translation>Oznaczanie odpowiedzi jako wysłanych</translation>
    </message>
    <message>
        <source>The answers could not be saved (%1). The game goes on, and the answers are kept to be saved as soon as that works again.</source>
        <extracomment>%1 is the error message.</extracomment>
        <translation>Nie można zapisać odpowiedzi (%1). Gra toczy się dalej, a odpowiedzi zostaną zapisane, gdy tylko znów będzie to możliwe.</translation>
    </message>
    <message>
        <source>the file cannot be found</source>
        <translation>nie znaleziono pliku</translation>
    </message>
    <message>
        <source>The answers database %1 was removed while the game was running. A new one has been started.</source>
        <extracomment>%1 is the database file&apos;s path.</extracomment>
        <translation>Baza odpowiedzi %1 została usunięta w trakcie gry. Utworzono nową.</translation>
    </message>
    <message>
        <source>Reading the classroom&apos;s answers</source>
        <translation>Odczyt odpowiedzi klasy</translation>
    </message>
    <message>
        <source>no classroom server is set up</source>
        <translation>nie skonfigurowano serwera klasy</translation>
    </message>
    <message>
        <source>Logging in to the classroom&apos;s server as the teacher (%1; its password is only in the teacher&apos;s own password file)</source>
        <extracomment>%1 is the teacher&apos;s login name on the server.</extracomment>
        <translation>Logowanie do serwera klasy jako nauczyciel (%1; hasło jest tylko we własnym pliku haseł nauczyciela)</translation>
    </message>
    <message>
        <source>The password library could not be started</source>
        <translation>Nie można uruchomić biblioteki haseł</translation>
    </message>
    <message>
        <source>Reading the teacher password</source>
        <translation>Odczyt hasła nauczyciela</translation>
    </message>
    <message>
        <source>The teacher password could not be stored (out of memory)</source>
        <translation>Nie można zapamiętać hasła nauczyciela (brak pamięci)</translation>
    </message>
    <message>
        <source>Storing the teacher password</source>
        <translation>Zapamiętywanie hasła nauczyciela</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Player:</source>
        <extracomment>Label of the list to choose a player from</extracomment>
        <translation>Gracz:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Gracz</translation>
    </message>
    <message>
        <source>Waiting for the classroom&apos;s server…</source>
        <translation>Czekam na serwer klasy…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Stops waiting for the classroom&apos;s server</source>
        <translation>Przestaje czekać na serwer klasy</translation>
    </message>
    <message>
        <source>Minutes played per day, last 30 days</source>
        <translation>Minuty gry dziennie, ostatnie 30 dni</translation>
    </message>
    <message>
        <source>Words most often missed</source>
        <translation>Najczęściej mylone słowa</translation>
    </message>
    <message>
        <source>Figures as a table</source>
        <translation>Statystyki w tabeli</translation>
    </message>
    <message>
        <source>Figure</source>
        <extracomment>Column header: what a row gives, e.g. &quot;Levels solved&quot;</extracomment>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>Value</source>
        <extracomment>Column header: the row&apos;s number or time, e.g. &quot;3 minutes&quot;</extracomment>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <extracomment>The button that saves the answers as a CSV file, and the title of the window that asks where</extracomment>
        <translation>Eksportuj CSV</translation>
    </message>
    <message>
        <source>Saves the chosen player&apos;s answers as a CSV file</source>
        <translation>Zapisuje odpowiedzi wybranego gracza jako plik CSV</translation>
    </message>
    <message>
        <source>Export all players</source>
        <translation>Eksportuj wszystkich graczy</translation>
    </message>
    <message>
        <source>Saves every player&apos;s answers as one CSV file</source>
        <translation>Zapisuje odpowiedzi wszystkich graczy w jednym pliku CSV</translation>
    </message>
    <message>
        <source>This classroom&apos;s server lets every computer read and change the answers of every computer. The game&apos;s README says how to set it up so that each computer reaches only its own.</source>
        <translation>Ten serwer klasy pozwala każdemu komputerowi czytać i zmieniać odpowiedzi wszystkich komputerów. Plik README gry opisuje, jak go skonfigurować, by każdy komputer miał dostęp tylko do swoich.</translation>
    </message>
    <message>
        <source>Cancelled: the classroom&apos;s server has not answered.</source>
        <translation>Anulowano: serwer klasy nie odpowiedział.</translation>
    </message>
    <message>
        <source>%1 today</source>
        <extracomment>%1 is how long a player played, e.g. &quot;5 minutes&quot;</extracomment>
        <translation>%1 dzisiaj</translation>
    </message>
    <message>
        <source>%1 yesterday</source>
        <extracomment>%1 is how long a player played, e.g. &quot;5 minutes&quot;</extracomment>
        <translation>%1 wczoraj</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 is how long a player played, e.g. &quot;5 minutes&quot;; %2 is a day, e.g. &quot;Mon 14 Dec&quot;</extracomment>
        <translation>%1 w dniu %2</translation>
    </message>
    <message>
        <source>Played today, %1</source>
        <extracomment>%1 is today&apos;s date, e.g. &quot;Mon 14 Dec&quot;</extracomment>
        <translation>Gra dzisiaj, %1</translation>
    </message>
    <message>
        <source>Played yesterday, %1</source>
        <extracomment>%1 is yesterday&apos;s date, e.g. &quot;Sun 13 Dec&quot;</extracomment>
        <translation>Gra wczoraj, %1</translation>
    </message>
    <message>
        <source>Played on %1</source>
        <extracomment>%1 is a day, e.g. &quot;Mon 14 Dec&quot;</extracomment>
        <translation>Gra w dniu %1</translation>
    </message>
    <message>
        <source>0 minutes</source>
        <translation>0 min</translation>
    </message>
    <message>
        <source>under 1 minute</source>
        <translation>poniżej 1 min</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <extracomment>%1 is a number of minutes, more than one</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>1 time</source>
        <extracomment>How often a word was missed</extracomment>
        <translation>1 raz</translation>
    </message>
    <message>
        <source>%1 times</source>
        <extracomment>How often a word was missed; %1 is more than one</extracomment>
        <translation>%1 razy</translation>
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
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>Teacher password</source>
        <extracomment>The title of the window that asks for the teacher password</extracomment>
        <translation>Hasło nauczyciela</translation>
    </message>
    <message>
        <source>%1: no play.</source>
        <extracomment>%1 is the chart&apos;s name</extracomment>
        <translation>%1: brak gry.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 is the chart&apos;s name; %2 lists what it shows</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1: %2; no play on the other days.</source>
        <extracomment>%1 is the chart&apos;s name; %2 lists the days with play</extracomment>
        <translation>%1: %2; w pozostałe dni brak gry.</translation>
    </message>
    <message>
        <source>today</source>
        <comment>chart</comment>
        <extracomment>Under the chart&apos;s last bar</extracomment>
        <translation>dziś</translation>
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
        <translation>%1: jeszcze nic.</translation>
    </message>
    <message>
        <source>No word missed yet.</source>
        <translation>Jeszcze żadnej pomyłki.</translation>
    </message>
    <message>
        <source>The classroom&apos;s answers could not be read: %1</source>
        <extracomment>%1 says what went wrong</extracomment>
        <translation>Nie można odczytać odpowiedzi klasy: %1</translation>
    </message>
    <message>
        <source>There is no player to show yet.</source>
        <translation>Nie ma jeszcze żadnego gracza do pokazania.</translation>
    </message>
    <message>
        <source>This computer only</source>
        <extracomment>Button: back from every classroom computer&apos;s players to this computer&apos;s</extracomment>
        <translation>Tylko ten komputer</translation>
    </message>
    <message>
        <source>Whole class</source>
        <extracomment>Button: shows the players of every computer in the classroom</extracomment>
        <translation>Cała klasa</translation>
    </message>
    <message>
        <source>Shows only this computer&apos;s players again</source>
        <translation>Znów pokazuje tylko graczy tego komputera</translation>
    </message>
    <message>
        <source>Shows the players of every computer in the classroom; asks for the teacher password</source>
        <translation>Pokazuje graczy wszystkich komputerów w klasie; wymaga hasła nauczyciela</translation>
    </message>
    <message>
        <source>No teacher password is set yet. Choose one:</source>
        <translation>Nie ustawiono jeszcze hasła nauczyciela. Wybierz hasło:</translation>
    </message>
    <message>
        <source>The teacher password cannot be empty.</source>
        <translation>Hasło nauczyciela nie może być puste.</translation>
    </message>
    <message>
        <source>Type the same teacher password again:</source>
        <translation>Wpisz ponownie hasło nauczyciela:</translation>
    </message>
    <message>
        <source>The two passwords were not the same. No teacher password has been set.</source>
        <translation>Hasła nie były takie same. Nie ustawiono hasła nauczyciela.</translation>
    </message>
    <message>
        <source>The teacher password could not be set: another computer has just set one. Please use that one.</source>
        <translation>Nie można ustawić hasła nauczyciela: inny komputer właśnie je ustawił. Użyj tamtego hasła.</translation>
    </message>
    <message>
        <source>Teacher password:</source>
        <translation>Hasło nauczyciela:</translation>
    </message>
    <message>
        <source>That is not the teacher password.</source>
        <translation>To nie jest hasło nauczyciela.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A player of the classroom: %1 is their name, %2 their computer</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The answers could not be read: there is no answers database.</source>
        <translation>Nie można odczytać odpowiedzi: brak bazy odpowiedzi.</translation>
    </message>
    <message>
        <source>The answers could not be read: %1</source>
        <extracomment>%1 says what went wrong</extracomment>
        <translation>Nie można odczytać odpowiedzi: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Answers right on the first try (%1) out of all first answers (%2)</extracomment>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Levels solved: %1</source>
        <extracomment>%1 is a number</extracomment>
        <translation>Rozwiązane poziomy: %1</translation>
    </message>
    <message>
        <source>Answers right on the first try: %1</source>
        <extracomment>%1 is e.g. &quot;3 of 4&quot;</extracomment>
        <translation>Dobrze za pierwszym razem: %1</translation>
    </message>
    <message>
        <source>Levels solved</source>
        <translation>Rozwiązane poziomy</translation>
    </message>
    <message>
        <source>Answers right on the first try</source>
        <translation>Dobrze za pierwszym razem</translation>
    </message>
    <message>
        <source>none yet</source>
        <extracomment>No word has been missed so far</extracomment>
        <translation>jeszcze brak</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <extracomment>%1 is a word or sentence the player missed</extracomment>
        <translation>Pomyłka: %1</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1: %2.</source>
        <extracomment>%1 is the file&apos;s path; %2 says what went wrong</extracomment>
        <translation>Nie można zapisać pliku CSV w %1: %2.</translation>
    </message>
    <message>
        <source>Every player&apos;s answers were saved to %1.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Odpowiedzi wszystkich graczy zapisano w %1.</translation>
    </message>
    <message>
        <source>The answers were saved to %1.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Odpowiedzi zapisano w %1.</translation>
    </message>
    <message>
        <source>By kind of exercise</source>
        <extracomment>Heading of the table that gives the figures for each kind of level: pictures, sentences, spelling and so on</extracomment>
        <translation>Według rodzaju ćwiczeń</translation>
    </message>
    <message>
        <source>Figures by kind of exercise</source>
        <translation>Statystyki według rodzaju ćwiczeń</translation>
    </message>
    <message>
        <source>Kind</source>
        <extracomment>Column header: the kind of level a row gives, e.g. &quot;Spelling&quot;</extracomment>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Solved</source>
        <extracomment>Column header: levels of the row&apos;s kind answered right at least once; keep it short</extracomment>
        <translation>Rozwiązane</translation>
    </message>
    <message>
        <source>First try</source>
        <extracomment>Column header: answers right on the first try, e.g. &quot;3 of 4&quot;; keep it short</extracomment>
        <translation>Za 1. razem</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>Column header: how many answers were given in levels of the row&apos;s kind; keep it short</extracomment>
        <translation>Odpowiedzi</translation>
    </message>
    <message>
        <source>The figures by kind of exercise show once the classroom&apos;s server has been set up again with this version of the game.</source>
        <translation>Statystyki według rodzaju ćwiczeń pojawią się, gdy serwer klasy zostanie ponownie skonfigurowany z tą wersją gry.</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>A kind of level: finding the picture of a word</extracomment>
        <translation>Obrazki</translation>
    </message>
    <message>
        <source>Sentences</source>
        <extracomment>A kind of level: putting the missing word into a sentence</extracomment>
        <translation>Zdania</translation>
    </message>
    <message>
        <source>Spelling</source>
        <extracomment>A kind of level: spelling a word from letter tiles</extracomment>
        <translation>Literowanie</translation>
    </message>
    <message>
        <source>Word order</source>
        <extracomment>A kind of level: putting the words of a sentence in order</extracomment>
        <translation>Układanie słów</translation>
    </message>
    <message>
        <source>Reading</source>
        <extracomment>A kind of level: choosing, of four written words, the one a picture shows</extracomment>
        <translation>Wybór słowa</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>it cannot be decoded (%1)</source>
        <extracomment>Why a level&apos;s recording is not played; %1 is the decoder&apos;s reason.</extracomment>
        <translation>nie można go zdekodować (%1)</translation>
    </message>
    <message>
        <source>it has %1 channels at %2 Hz, which cannot be played</source>
        <extracomment>Why a level&apos;s recording is not played; %1 channels, %2 samples a second.</extracomment>
        <translation>ma format, którego nie da się odtworzyć (kanały: %1, %2 Hz)</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <extracomment>Why a level&apos;s recording is not played.</extracomment>
        <translation>nie zawiera dźwięku</translation>
    </message>
    <message>
        <source>it lasts longer than %1 seconds</source>
        <extracomment>Why a level&apos;s recording is not played; %1 is a number of seconds.</extracomment>
        <translation>trwa dłużej niż %1 s</translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Add recording</source>
        <translation>Dodaj nagranie</translation>
    </message>
    <message>
        <source>A&amp;dd recording…</source>
        <translation>&amp;Dodaj nagranie…</translation>
    </message>
    <message>
        <source>Play recording</source>
        <translation>Odtwórz nagranie</translation>
    </message>
    <message>
        <source>Pla&amp;y recording</source>
        <translation>O&amp;dtwórz nagranie</translation>
    </message>
    <message>
        <source>Remove recording</source>
        <translation>Usuń nagranie</translation>
    </message>
    <message>
        <source>Remo&amp;ve recording</source>
        <translation>&amp;Usuń nagranie</translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <extracomment>%1 is the recording&apos;s file name.</extracomment>
        <translation>Nagranie: %1</translation>
    </message>
    <message>
        <source>No recording: the game&apos;s voice says it</source>
        <translation>Brak nagrania: mówi głos gry</translation>
    </message>
</context>
<context>
    <name>Seed</name>
    <message>
        <source>The starter levels could not be added: %1.</source>
        <extracomment>%1 says why, as a clause without a full stop.</extracomment>
        <translation>Nie udało się dodać poziomów startowych: %1.</translation>
    </message>
</context>
<context>
    <name>Sentence</name>
    <message>
        <source>Put the missing word in brackets, as in &quot;The cat is [on] the mat.&quot;</source>
        <extracomment>The example may be a sentence of the reader&apos;s language, with the same brackets.</extracomment>
        <translation>Wpisz brakujące słowo w nawiasach, np. „Kot leży [na] dywanie.”</translation>
    </message>
    <message>
        <source>A &quot;]&quot; comes before its &quot;[&quot;; put the missing word between &quot;[&quot; and &quot;]&quot;.</source>
        <translation>„]” stoi przed swoim „[”; wpisz brakujące słowo między „[” a „]”.</translation>
    </message>
    <message>
        <source>The &quot;[&quot; is never closed; end the missing word with &quot;]&quot;.</source>
        <translation>„[” nie zostało zamknięte; zakończ brakujące słowo znakiem „]”.</translation>
    </message>
    <message>
        <source>Only one word can be missing: put only one pair of brackets in the sentence.</source>
        <translation>Może brakować tylko jednego słowa: wstaw do zdania tylko jedną parę nawiasów.</translation>
    </message>
    <message>
        <source>The brackets are empty; write the missing word between them.</source>
        <translation>Nawiasy są puste; wpisz między nimi brakujące słowo.</translation>
    </message>
</context>
<context>
    <name>SentencePage</name>
    <message>
        <source>Se&amp;ntence, with the missing word in brackets:</source>
        <translation>&amp;Zdanie, z brakującym słowem w nawiasach:</translation>
    </message>
    <message>
        <source>Sentence, with the missing word in brackets</source>
        <translation>Zdanie, z brakującym słowem w nawiasach</translation>
    </message>
    <message>
        <source>The cat is [on] the mat.</source>
        <extracomment>An example sentence of the reader&apos;s language, with its missing word in square brackets.</extracomment>
        <translation>Kot leży [na] dywanie.</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>Posłuchaj</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>&amp;Posłuchaj</translation>
    </message>
    <message>
        <source>The seven other words</source>
        <translation>Siedem innych słów</translation>
    </message>
    <message>
        <source>Other word 1</source>
        <translation>Inne słowo 1</translation>
    </message>
    <message>
        <source>&amp;1</source>
        <translation>&amp;1</translation>
    </message>
    <message>
        <source>Other word 2</source>
        <translation>Inne słowo 2</translation>
    </message>
    <message>
        <source>&amp;2</source>
        <translation>&amp;2</translation>
    </message>
    <message>
        <source>Other word 3</source>
        <translation>Inne słowo 3</translation>
    </message>
    <message>
        <source>&amp;3</source>
        <translation>&amp;3</translation>
    </message>
    <message>
        <source>Other word 4</source>
        <translation>Inne słowo 4</translation>
    </message>
    <message>
        <source>&amp;4</source>
        <translation>&amp;4</translation>
    </message>
    <message>
        <source>Other word 5</source>
        <translation>Inne słowo 5</translation>
    </message>
    <message>
        <source>&amp;5</source>
        <translation>&amp;5</translation>
    </message>
    <message>
        <source>Other word 6</source>
        <translation>Inne słowo 6</translation>
    </message>
    <message>
        <source>&amp;6</source>
        <translation>&amp;6</translation>
    </message>
    <message>
        <source>Other word 7</source>
        <translation>Inne słowo 7</translation>
    </message>
    <message>
        <source>&amp;7</source>
        <translation>&amp;7</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>&amp;Zapisz poziom</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Level %1 cannot be played: %2</source>
        <extracomment>%1 is the level&apos;s number, %2 why it cannot be played.</extracomment>
        <translation>Nie można zagrać w poziom %1: %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Game Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Wallaper</source>
        <extracomment>Heading over the wallpapers to choose from</extracomment>
        <translation>Tapeta</translation>
    </message>
    <message>
        <source>Wallpaper %1</source>
        <extracomment>A wallpaper&apos;s name for a screen reader; %1 is its number (1-4)</extracomment>
        <translation>Tapeta %1</translation>
    </message>
    <message>
        <source>Wallpaper %1, locked</source>
        <extracomment>A wallpaper&apos;s name for a screen reader; %1 is its number, not bought yet</extracomment>
        <translation>Tapeta %1, zablokowana</translation>
    </message>
    <message>
        <source>Locked</source>
        <extracomment>Written under the padlock over a wallpaper not bought yet</extracomment>
        <translation>Zablokowana</translation>
    </message>
</context>
<context>
    <name>SettingsGrownUps</name>
    <message>
        <source>Voice</source>
        <extracomment>Heading of the voice controls, and the name of the list of voices</extracomment>
        <translation>Głos</translation>
    </message>
    <message>
        <source>The English voice that reads words and sentences</source>
        <translation>Angielski głos, który czyta słowa i zdania</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>How fast the voice speaks</extracomment>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Words a minute, from slow (80) to normal (175)</source>
        <translation>Słów na minutę: od wolnego tempa (80) do zwykłego (175)</translation>
    </message>
    <message>
        <source>Slow</source>
        <extracomment>The slow end of the speed slider</extracomment>
        <translation>Wolne</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>The normal-speed end of the speed slider</extracomment>
        <translation>Zwykłe</translation>
    </message>
    <message>
        <source>Try it</source>
        <extracomment>Button: speaks a sample sentence in the chosen voice</extracomment>
        <translation>Posłuchaj</translation>
    </message>
    <message>
        <source>Says a sample sentence in the chosen voice and speed</source>
        <translation>Mówi przykładowe zdanie wybranym głosem i tempem</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Invalid class string</source>
        <extracomment>The speech system&apos;s words for a voice name it does not know.</extracomment>
        <translation>Nieprawidłowy ciąg klasy</translation>
    </message>
    <message>
        <source>No speech engine is available</source>
        <translation>Brak dostępnego syntezatora mowy</translation>
    </message>
    <message>
        <source>Sound could not be played (%1). The game goes on without sound. Check the computer&apos;s sound output, then start the game again.</source>
        <extracomment>%1 is the sound system&apos;s reason.</extracomment>
        <translation>Nie można odtworzyć dźwięku (%1). Gra toczy się dalej bez dźwięku. Sprawdź wyjście dźwięku komputera, a potem uruchom grę ponownie.</translation>
    </message>
    <message>
        <source>Sound could not be played (%1). The game goes on without sound. Check the computer&apos;s sound output.</source>
        <extracomment>%1 is the sound system&apos;s reason.</extracomment>
        <translation>Nie można odtworzyć dźwięku (%1). Gra toczy się dalej bez dźwięku. Sprawdź wyjście dźwięku komputera.</translation>
    </message>
</context>
<context>
    <name>SpellingPage</name>
    <message>
        <source>&amp;Word:</source>
        <translation>&amp;Słowo:</translation>
    </message>
    <message>
        <source>Word to spell</source>
        <translation>Słowo do ułożenia</translation>
    </message>
    <message>
        <source>3 to 10 letters a-z</source>
        <translation>od 3 do 10 liter a-z</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>Posłuchaj</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>&amp;Posłuchaj</translation>
    </message>
    <message>
        <source>E&amp;xtra letters:</source>
        <translation>&amp;Dodatkowe litery:</translation>
    </message>
    <message>
        <source>Extra letters</source>
        <translation>Dodatkowe litery</translation>
    </message>
    <message>
        <source>up to 3, none from the word</source>
        <translation>do 3, żadna ze słowa</translation>
    </message>
    <message>
        <source>The child builds the word from its letters, shuffled as tiles with the extra letters among them, under the word&apos;s picture.</source>
        <translation>Dziecko układa słowo z jego liter — wymieszanych kafelków razem z dodatkowymi literami — pod obrazkiem słowa.</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>&amp;Zapisz poziom</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>The file is larger than %1 KB; a table of levels is far smaller.</source>
        <translation>Plik jest większy niż %1 KB; tabela poziomów jest znacznie mniejsza.</translation>
    </message>
    <message>
        <source>A quote opened on line %1 is never closed, so the rest of the file would be one cell; close it with another &quot; or remove it.</source>
        <translation>Cudzysłów otwarty w wierszu %1 nie jest zamknięty, więc reszta pliku byłaby jedną komórką; zamknij go kolejnym &quot; albo usuń.</translation>
    </message>
    <message>
        <source>On line %1, text follows a closing quote in the same cell; a quote inside a quoted cell is written twice (&quot;&quot;).</source>
        <translation>W wierszu %1 po cudzysłowie zamykającym jest tekst w tej samej komórce; cudzysłów wewnątrz komórki w cudzysłowie zapisuje się podwójnie (&quot;&quot;).</translation>
    </message>
    <message>
        <source>A cell on line %1 is longer than %2 KB; no level needs that much text. Is the file a table of levels?</source>
        <translation>Komórka w wierszu %1 jest dłuższa niż %2 KB; żaden poziom nie potrzebuje tyle tekstu. Czy to na pewno tabela poziomów?</translation>
    </message>
    <message>
        <source>line %1 has more than %2 columns; a table of levels needs a few.</source>
        <translation>Wiersz %1 ma więcej niż %2 kolumn; tabela poziomów potrzebuje tylko kilku.</translation>
    </message>
    <message>
        <source>The file has more than %1 rows; import it in parts.</source>
        <translation>Plik ma więcej niż %1 wierszy; zaimportuj go w częściach.</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text (line %1); save it from the spreadsheet as &quot;CSV UTF-8&quot; or &quot;Unicode text&quot;.</source>
        <extracomment>&quot;CSV UTF-8&quot; and &quot;Unicode text&quot; are the spreadsheet&apos;s names for its formats.</extracomment>
        <translation>Plik nie jest tekstem UTF-8 (wiersz %1); zapisz go w arkuszu jako „CSV UTF-8” lub „Tekst Unicode”.</translation>
    </message>
    <message>
        <source>The file has no header row; its first line must name the columns.</source>
        <translation>Plik nie ma wiersza nagłówka; pierwszy wiersz musi zawierać nazwy kolumn.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a table.</source>
        <translation>„%1” to folder, a nie tabela.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <extracomment>%2 is what the system says.</extracomment>
        <translation>Nie można odczytać „%1”: %2.</translation>
    </message>
</context>
<context>
    <name>VoiceSettings</name>
    <message>
        <source>The voice settings in %1 cannot be read, so the usual voice and speed are used. Choosing them again in Settings saves them anew.</source>
        <extracomment>%1 is the settings file&apos;s path. &quot;Settings&quot; names the Settings window.</extracomment>
        <translation>Nie można odczytać ustawień głosu w %1, więc używane są zwykły głos i tempo. Wybierz je ponownie w Ustawieniach, aby zapisać je od nowa.</translation>
    </message>
</context>
<context>
    <name>WordPicture</name>
    <message>
        <source>The word&apos;s picture</source>
        <translation>Obrazek słowa</translation>
    </message>
    <message>
        <source>The level&apos;s picture</source>
        <translation>Obrazek poziomu</translation>
    </message>
    <message>
        <source>Open a picture</source>
        <translation>Otwórz obrazek</translation>
    </message>
    <message>
        <source>&amp;Open picture…</source>
        <translation>&amp;Otwórz obrazek…</translation>
    </message>
    <message>
        <source>Remove the picture</source>
        <translation>Usuń obrazek</translation>
    </message>
    <message>
        <source>Remove &amp;picture</source>
        <translation>&amp;Usuń obrazek</translation>
    </message>
    <message>
        <source>Or drop a picture here, or choose one from the library below.</source>
        <translation>Albo upuść obrazek tutaj, albo wybierz go z biblioteki poniżej.</translation>
    </message>
    <message>
        <source>Search the picture library</source>
        <translation>Szukaj w bibliotece obrazków</translation>
    </message>
    <message>
        <source>Search by word, then press Enter</source>
        <translation>Szukaj według słowa, potem naciśnij Enter</translation>
    </message>
    <message>
        <source>Pictures found</source>
        <translation>Znalezione obrazki</translation>
    </message>
    <message>
        <source>Enter makes the picture the level&apos;s picture</source>
        <translation>Enter ustawia obrazek jako obrazek poziomu</translation>
    </message>
    <message>
        <source>No picture yet</source>
        <translation>Jeszcze brak obrazka</translation>
    </message>
    <message>
        <source>This picture cannot be shown</source>
        <translation>Nie można wyświetlić tego obrazka</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>Biblioteka obrazków nie jest zainstalowana.</translation>
    </message>
    <message>
        <source>Type a word to search for.</source>
        <translation>Wpisz słowo do wyszukania.</translation>
    </message>
    <message>
        <source>No picture of &quot;%1&quot; in the library.</source>
        <translation>Brak obrazka „%1” w bibliotece.</translation>
    </message>
    <message>
        <source>1 picture: Enter or a drag makes it the level&apos;s picture.</source>
        <translation>1 obrazek: Enter lub przeciągnięcie ustawia go jako obrazek poziomu.</translation>
    </message>
    <message>
        <source>%1 pictures: Enter or a drag makes one the level&apos;s picture.</source>
        <translation>Znalezione obrazki: %1. Enter lub przeciągnięcie ustawia jeden jako obrazek poziomu.</translation>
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
        <translation>Najpierw otwórz folder gry.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Nie można utworzyć folderu %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be opened.</source>
        <translation>Nie można otworzyć folderu %1.</translation>
    </message>
</context>
</TS>
