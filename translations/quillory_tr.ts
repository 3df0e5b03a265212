<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Quillory</source>
        <extracomment>The game&apos;s name</extracomment>
        <translation>Quillory</translation>
    </message>
    <message>
        <source>version 1.1</source>
        <translation>sürüm 1.1</translation>
    </message>
    <message>
        <source>Made by </source>
        <extracomment>Followed by the maker&apos;s name</extracomment>
        <translation>Yapan: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later.
Pictures: Noto Emoji art (Apache-2.0) from the Noto Color Emoji font (OFL-1.1).
Speech: eSpeak NG.</source>
        <extracomment>The licence and where the pictures and the voice come from; keep the names of the licences, the font and the speech engine as they are</extracomment>
        <translation>GNU GPL sürüm 3 veya sonrası ile lisanslı özgür yazılım.
Resimler: Noto Color Emoji yazı tipinden (OFL-1.1) Noto Emoji çizimleri (Apache-2.0).
Ses: eSpeak NG.</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web page</source>
        <extracomment>What clicking the maker&apos;s name does</extracomment>
        <translation>Yapanın web sayfasını açar</translation>
    </message>
</context>
<context>
    <name>Asker</name>
    <message>
        <source>Pictures (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the list of file name patterns.</extracomment>
        <translation>Resimler (%1)</translation>
    </message>
    <message>
        <source>Open pictures</source>
        <translation>Resim aç</translation>
    </message>
    <message>
        <source>Recordings (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the list of file name patterns.</extracomment>
        <translation>Ses kayıtları (%1)</translation>
    </message>
    <message>
        <source>Add recording</source>
        <translation>Ses kaydı ekle</translation>
    </message>
    <message>
        <source>Spreadsheet exports (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the list of file name patterns.</extracomment>
        <translation>Tablo dışa aktarımları (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the pattern that every file matches.</extracomment>
        <translation>Tüm dosyalar (%1)</translation>
    </message>
    <message>
        <source>Import levels</source>
        <translation>Bölümleri içe aktar</translation>
    </message>
</context>
<context>
    <name>CellGrid</name>
    <message>
        <source>Pictures of the level</source>
        <translation>Bölümün resimleri</translation>
    </message>
</context>
<context>
    <name>ChoicePage</name>
    <message>
        <source>&amp;Word:</source>
        <translation>&amp;Kelime:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Kelime</translation>
    </message>
    <message>
        <source>the word under the picture</source>
        <translation>resmin altındaki kelime</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>Dinle</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>&amp;Dinle</translation>
    </message>
    <message>
        <source>The child reads the four words under the picture and chooses the one that names it; the game says the word after the answer.</source>
        <translation>Çocuk resmin altındaki dört kelimeyi okur ve resmi anlatan kelimeyi seçer; oyun cevaptan sonra kelimeyi söyler.</translation>
    </message>
    <message>
        <source>The four words; mark the right one</source>
        <translation>Dört kelime; doğru olanı işaretleyin</translation>
    </message>
    <message>
        <source>Word 1 is the right one</source>
        <translation>Doğru olan kelime 1</translation>
    </message>
    <message>
        <source>&amp;1</source>
        <translation>&amp;1</translation>
    </message>
    <message>
        <source>Word 1</source>
        <translation>Kelime 1</translation>
    </message>
    <message>
        <source>Word 2 is the right one</source>
        <translation>Doğru olan kelime 2</translation>
    </message>
    <message>
        <source>&amp;2</source>
        <translation>&amp;2</translation>
    </message>
    <message>
        <source>Word 2</source>
        <translation>Kelime 2</translation>
    </message>
    <message>
        <source>Word 3 is the right one</source>
        <translation>Doğru olan kelime 3</translation>
    </message>
    <message>
        <source>&amp;3</source>
        <translation>&amp;3</translation>
    </message>
    <message>
        <source>Word 3</source>
        <translation>Kelime 3</translation>
    </message>
    <message>
        <source>Word 4 is the right one</source>
        <translation>Doğru olan kelime 4</translation>
    </message>
    <message>
        <source>&amp;4</source>
        <translation>&amp;4</translation>
    </message>
    <message>
        <source>Word 4</source>
        <translation>Kelime 4</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>Bölümü &amp;kaydet</translation>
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
        <translation>İngilizce Kelime Oyunu</translation>
    </message>
    <message>
        <source>Practise English words and sentences with pictures and speech</source>
        <translation>Resimler ve sesle İngilizce kelime ve cümle çalışın</translation>
    </message>
    <message>
        <source>English;words;vocabulary;sentences;learning;children;</source>
        <extracomment>Words a menu search finds the game by, each followed by &quot;;&quot;; translate them and keep the &quot;;&quot;</extracomment>
        <translation>İngilizce;kelimeler;sözcük;cümleler;öğrenme;çocuklar;</translation>
    </message>
    <message>
        <source>Quillory Level Editor</source>
        <translation>Quillory Bölüm Düzenleyici</translation>
    </message>
    <message>
        <source>Level Editor</source>
        <translation>Bölüm Düzenleyici</translation>
    </message>
    <message>
        <source>Make and change Quillory&apos;s picture and sentence levels for a child</source>
        <translation>Bir çocuk için Quillory&apos;nin resim ve cümle bölümlerini hazırlayın ve değiştirin</translation>
    </message>
    <message>
        <source>English;words;levels;teacher;parents;import;spreadsheet;</source>
        <extracomment>Words a menu search finds the editor by, each followed by &quot;;&quot;; translate them and keep the &quot;;&quot;</extracomment>
        <translation>İngilizce;kelimeler;bölümler;öğretmen;veli;içe aktar;tablo;</translation>
    </message>
</context>
<context>
    <name>EditorMain</name>
    <message>
        <source>Quillory Level Editor</source>
        <translation>Quillory Bölüm Düzenleyici</translation>
    </message>
    <message>
        <source>Makes and changes the levels of a Quillory game data folder.</source>
        <translation>Bir Quillory oyun veri klasörünün bölümlerini hazırlar ve değiştirir.</translation>
    </message>
    <message>
        <source>The game data folder (default: the one the game&apos;s launcher uses).</source>
        <translation>Oyun veri klasörü (varsayılan: oyunun başlatıcısının kullandığı klasör).</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Bölüm</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Bölümler</translation>
    </message>
    <message>
        <source>Filter by word</source>
        <translation>Kelimeye göre süz</translation>
    </message>
    <message>
        <source>Filter by word (Ctrl+F)</source>
        <translation>Kelimeye göre süz (Ctrl+F)</translation>
    </message>
    <message>
        <source>Filter by problem</source>
        <translation>Soruna göre süz</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Tüm bölümler</translation>
    </message>
    <message>
        <source>With problems</source>
        <translation>Sorunlu olanlar</translation>
    </message>
    <message>
        <source>Without problems</source>
        <translation>Sorunsuz olanlar</translation>
    </message>
    <message>
        <source>Close the note</source>
        <translation>Notu kapat</translation>
    </message>
    <message>
        <source>How the game shows it</source>
        <translation>Oyunda nasıl görünür</translation>
    </message>
    <message>
        <source>&amp;Open game folder…</source>
        <translation>Oyun klasörü &amp;aç…</translation>
    </message>
    <message>
        <source>&amp;Import levels…</source>
        <translation>Bölümleri &amp;içe aktar…</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>Bölümü &amp;kaydet</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Çı&amp;k</translation>
    </message>
    <message>
        <source>New &amp;picture level</source>
        <translation>Yeni &amp;resim bölümü</translation>
    </message>
    <message>
        <source>New &amp;sentence level</source>
        <translation>Yeni &amp;cümle bölümü</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>&amp;Çoğalt</translation>
    </message>
    <message>
        <source>De&amp;lete…</source>
        <translation>&amp;Sil…</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>&amp;Yukarı taşı</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>A&amp;şağı taşı</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>%1 is the step that Undo takes back, such as &quot;Save level 4&quot;.</extracomment>
        <translation>&amp;Geri al</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>%1 is the step that Redo does again, such as &quot;Save level 4&quot;.</extracomment>
        <translation>&amp;Yinele</translation>
    </message>
    <message>
        <source>Open a game folder</source>
        <translation>Bir oyun klasörü aç</translation>
    </message>
    <message>
        <source>Quillory Level Editor - %1</source>
        <extracomment>%1 is the game folder that is open.</extracomment>
        <translation>Quillory Bölüm Düzenleyici - %1</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Resim</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Cümle</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>In GameData/Levels, %1.</source>
        <translation>GameData/Levels içinde, %1.</translation>
    </message>
    <message>
        <source>This folder had no levels yet, so it now has the starter levels.</source>
        <translation>Bu klasörde henüz bölüm yoktu, bu yüzden başlangıç bölümleri eklendi.</translation>
    </message>
    <message>
        <source>Level %1 has changes that are not saved.</source>
        <translation>Bölüm %1 içinde kaydedilmemiş değişiklikler var.</translation>
    </message>
    <message>
        <source>The new level is not saved.</source>
        <translation>Yeni bölüm kaydedilmedi.</translation>
    </message>
    <message>
        <source>Leave them, and lose them?</source>
        <translation>Çıkıp değişiklikleri kaybetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Leave without saving</source>
        <translation>Kaydetmeden çık</translation>
    </message>
    <message>
        <source>Level %1 cannot be edited here: %2</source>
        <extracomment>%2 says why, in whole sentences.</extracomment>
        <translation>Bölüm %1 burada düzenlenemez: %2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Bölüm %1</translation>
    </message>
    <message>
        <source>&amp;Save as level %1</source>
        <translation>Bölüm %1 olarak &amp;kaydet</translation>
    </message>
    <message>
        <source>&amp;Save level %1</source>
        <translation>%1. bölümü &amp;kaydet</translation>
    </message>
    <message>
        <source>Level %1 is saved. A game that is running shows it after a press on its reload icon.</source>
        <translation>Bölüm %1 kaydedildi. Çalışan bir oyun, yenile simgesine basılınca onu gösterir.</translation>
    </message>
    <message>
        <source>The game would refuse this level, so it was not saved:
%1</source>
        <extracomment>%1 lists the problems, one a line.</extracomment>
        <translation>Oyun bu bölümü kabul etmezdi, bu yüzden kaydedilmedi:
%1</translation>
    </message>
    <message>
        <source>The level was not saved: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Bölüm kaydedilmedi: %1</translation>
    </message>
    <message>
        <source>Level %1 is a copy of level %2.</source>
        <translation>Bölüm %1, %2. bölümün bir kopyası.</translation>
    </message>
    <message>
        <source>The levels after it move down one place. Undo brings it back.</source>
        <translation>Sonraki bölümler bir sıra yukarı kayar. Geri al onu geri getirir.</translation>
    </message>
    <message>
        <source>Delete level %1</source>
        <extracomment>The button that deletes the level.</extracomment>
        <translation>%1. bölümü sil</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>Resim kitaplığı kurulu değil.</translation>
    </message>
    <message>
        <source>%1 was not added as the recording: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why, as a clause.</extracomment>
        <translation>%1 ses kaydı olarak eklenmedi: %2.</translation>
    </message>
    <message>
        <source>The recording cannot be played: %1.</source>
        <extracomment>%1 says why, as a clause.</extracomment>
        <translation>Ses kaydı çalınamıyor: %1.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A toolbar button&apos;s tip: %1 is what the button does, %2 its key.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Geri al: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Yinele: %1</translation>
    </message>
    <message>
        <source>New picture level, to be level %1</source>
        <translation>Yeni resim bölümü, bölüm %1 olacak</translation>
    </message>
    <message>
        <source>New sentence level, to be level %1</source>
        <translation>Yeni cümle bölümü, bölüm %1 olacak</translation>
    </message>
    <message>
        <source>Level %1, a picture level</source>
        <translation>Bölüm %1, resim bölümü</translation>
    </message>
    <message>
        <source>Level %1, a sentence level</source>
        <translation>Bölüm %1, cümle bölümü</translation>
    </message>
    <message>
        <source>Delete level %1?</source>
        <extracomment>%2 is the level&apos;s word or sentence.</extracomment>
        <translation>Bölüm %1 silinsin mi?</translation>
    </message>
    <message>
        <source>Delete level %1 (%2)?</source>
        <translation>Bölüm %1 (%2) silinsin mi?</translation>
    </message>
    <message>
        <source>Level %1 is deleted.</source>
        <extracomment>%2 is the level&apos;s word or sentence.</extracomment>
        <translation>Bölüm %1 silindi.</translation>
    </message>
    <message>
        <source>Level %1 (%2) is deleted.</source>
        <translation>Bölüm %1 (%2) silindi.</translation>
    </message>
    <message>
        <source>1 level imported from level %1 on. A game that is running shows them after a press on its reload icon.</source>
        <translation>%1. bölümden başlayarak 1 bölüm içe aktarıldı. Çalışan bir oyun, yenile simgesine basılınca onları gösterir.</translation>
    </message>
    <message>
        <source>%1 levels imported from level %2 on. A game that is running shows them after a press on its reload icon.</source>
        <translation>%2. bölümden başlayarak %1 bölüm içe aktarıldı. Çalışan bir oyun, yenile simgesine basılınca onları gösterir.</translation>
    </message>
    <message>
        <source>New spelli&amp;ng level</source>
        <translation>Yeni &amp;heceleme bölümü</translation>
    </message>
    <message>
        <source>New word &amp;order level</source>
        <translation>Yeni &amp;kelime sırası bölümü</translation>
    </message>
    <message>
        <source>New &amp;reading level</source>
        <translation>Yeni kelime s&amp;eçme bölümü</translation>
    </message>
    <message>
        <source>Other kinds</source>
        <extracomment>The toolbar button whose menu makes a spelling, word order or reading level.</extracomment>
        <translation>Diğer türler</translation>
    </message>
    <message>
        <source>New level of another kind</source>
        <translation>Başka türde yeni bölüm</translation>
    </message>
    <message>
        <source>Spelling</source>
        <extracomment>A level&apos;s type in the list: the child builds a word from its letters.</extracomment>
        <translation>Heceleme</translation>
    </message>
    <message>
        <source>Word order</source>
        <extracomment>A level&apos;s type in the list: the child puts a sentence&apos;s words in order.</extracomment>
        <translation>Kelime sırası</translation>
    </message>
    <message>
        <source>Reading</source>
        <extracomment>A level&apos;s type in the list: the child reads four words and chooses the one the picture shows.</extracomment>
        <translation>Kelime seçme</translation>
    </message>
    <message>
        <source>New spelling level, to be level %1</source>
        <translation>Yeni heceleme bölümü, bölüm %1 olacak</translation>
    </message>
    <message>
        <source>New word order level, to be level %1</source>
        <translation>Yeni kelime sırası bölümü, bölüm %1 olacak</translation>
    </message>
    <message>
        <source>New reading level, to be level %1</source>
        <translation>Yeni kelime seçme bölümü, bölüm %1 olacak</translation>
    </message>
    <message>
        <source>Level %1, a spelling level</source>
        <translation>Bölüm %1, heceleme bölümü</translation>
    </message>
    <message>
        <source>Level %1, a word order level</source>
        <translation>Bölüm %1, kelime sırası bölümü</translation>
    </message>
    <message>
        <source>Level %1, a reading level</source>
        <translation>Bölüm %1, kelime seçme bölümü</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the text as written.</extracomment>
        <translation>&apos;%1&apos; geçerli bir tam sayı değil</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Dosya bulunamadı</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Geçersiz dosya adı</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Çok fazla açık dosya</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Dosya erişimi reddedildi</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Dosyanın sonundan öteye okuma</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disk dolu</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Geçersiz sayısal giriş</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s error number.</extracomment>
        <translation>G/Ç hatası %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the picture&apos;s path, %2 the system&apos;s reason (a sentence).</extracomment>
        <translation>&quot;%1&quot; dosyası açılamıyor. %2</translation>
    </message>
    <message>
        <source>%1, ProgID: &quot;%2&quot;</source>
        <extracomment>%1 is the speech engine&apos;s reason, %2 the voice&apos;s programmatic identifier.</extracomment>
        <translation>%1, ProgID: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Bellek yetersiz</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Bilinmeyen hata</translation>
    </message>
</context>
<context>
    <name>GameController</name>
    <message>
        <source>Level %1</source>
        <translation>Bölüm %1</translation>
    </message>
    <message>
        <source>Great Job!</source>
        <translation>Aferin!</translation>
    </message>
    <message>
        <source>There is no next level. Returning home...</source>
        <translation>Başka bölüm yok. Ana sayfaya dönülüyor...</translation>
    </message>
    <message>
        <source>Sorry, but thats not right.</source>
        <translation>Olmadı, bu doğru değil.</translation>
    </message>
    <message>
        <source>Sorry, you dont have enugh tokens.</source>
        <translation>Yeterli jetonun yok.</translation>
    </message>
    <message>
        <source>Hello!</source>
        <translation>Merhaba!</translation>
    </message>
    <message>
        <source>The voice for %1 is not installed, so the game speaks English only. Installing eSpeak NG&apos;s voices (the espeak-ng-data package) brings it.</source>
        <translation>%1 için ses kurulu değil, bu yüzden oyun yalnızca İngilizce konuşuyor. eSpeak NG&apos;nin seslerini (espeak-ng-data paketi) kurarsanız bu ses de gelir.</translation>
    </message>
</context>
<context>
    <name>GameFolder</name>
    <message>
        <source>The folder %1 cannot be read: %2.</source>
        <translation>%1 klasörü okunamıyor: %2.</translation>
    </message>
    <message>
        <source>Cannot move a folder to %1: %2.</source>
        <translation>Bir klasör %1 konumuna taşınamıyor: %2.</translation>
    </message>
    <message>
        <source>Cannot put the new folder in place of %1: %2.</source>
        <translation>Yeni klasör %1 yerine konamıyor: %2.</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2.</source>
        <translation>%1, %2 konumuna kopyalanamıyor.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>%1 okunamıyor: %2.</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2.</source>
        <translation>%1 klasörü oluşturulamıyor: %2.</translation>
    </message>
    <message>
        <source>Cannot copy the link %1: %2.</source>
        <translation>%1 bağlantısı kopyalanamıyor: %2.</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was a file, not a level folder</source>
        <translation>GameData/Levels/%1 bir bölüm klasörü değil, bir dosyaydı</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was the link %1 -&gt; %2, which leads back to itself</source>
        <translation>GameData/Levels/%1, kendine geri dönen %1 -&gt; %2 bağlantısıydı</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was the link %1 -&gt; %2, which leads nowhere (%3)</source>
        <extracomment>%3 is what the system says about the link&apos;s target.</extracomment>
        <translation>GameData/Levels/%1, hiçbir yere çıkmayan %1 -&gt; %2 bağlantısıydı (%3)</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was the link %1 -&gt; %2, which leads to no folder</source>
        <translation>GameData/Levels/%1, bir klasöre çıkmayan %1 -&gt; %2 bağlantısıydı</translation>
    </message>
    <message>
        <source>%1; level %2 takes its place, and Undo brings it back.</source>
        <extracomment>%1 says what the name was (&quot;GameData/Levels/3 was a file, not a level folder&quot;).</extracomment>
        <translation>%1; yerini bölüm %2 alıyor ve Geri al onu geri getirir.</translation>
    </message>
    <message>
        <source>The answers cannot follow their levels: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Cevaplar bölümlerini izleyemiyor: %1</translation>
    </message>
    <message>
        <source>The recording %1 is not a WAV, FLAC, Ogg or MP3 file.</source>
        <translation>%1 ses kaydı bir WAV, FLAC, Ogg veya MP3 dosyası değil.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written: %2.</source>
        <translation>%1 klasörüne yazılamıyor: %2.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written: its hidden work folder keeps disappearing.</source>
        <translation>%1 klasörüne yazılamıyor: gizli çalışma klasörü sürekli kayboluyor.</translation>
    </message>
    <message>
        <source>Cannot make a folder in %1: %2.</source>
        <translation>%1 içinde klasör oluşturulamıyor: %2.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: %2.</source>
        <translation>%1 klasörü oluşturulamıyor: %2.</translation>
    </message>
    <message>
        <source>There is no level %1.</source>
        <translation>Bölüm %1 yok.</translation>
    </message>
    <message>
        <source>Level %1 would leave a gap after level %2 that players cannot cross; the next level is %3.</source>
        <translation>Bölüm %1, %2. bölümden sonra oyuncuların geçemeyeceği bir boşluk bırakır; sonraki bölüm %3.</translation>
    </message>
    <message>
        <source>Level %1 exists already; say that it may be replaced, or choose another number.</source>
        <translation>Bölüm %1 zaten var; üzerine yazılabileceğini belirtin ya da başka bir numara seçin.</translation>
    </message>
    <message>
        <source>Level %1 cannot be saved: %2</source>
        <extracomment>%2 says why, in whole sentences.</extracomment>
        <translation>Bölüm %1 kaydedilemiyor: %2</translation>
    </message>
    <message>
        <source>Save level %1</source>
        <extracomment>An undo step: Edit &gt; Undo Save level 4.</extracomment>
        <translation>%1. bölümü kaydet</translation>
    </message>
    <message>
        <source>New level %1</source>
        <extracomment>An undo step: Edit &gt; Undo New level 4.</extracomment>
        <translation>Yeni bölüm %1</translation>
    </message>
    <message>
        <source>New levels can go from level 1 to level %1, not at %2.</source>
        <translation>Yeni bölümler bölüm 1 ile bölüm %1 arasında olabilir, %2 olamaz.</translation>
    </message>
    <message>
        <source>There are no levels to add.</source>
        <translation>Eklenecek bölüm yok.</translation>
    </message>
    <message>
        <source>So many levels would pass the largest level number.</source>
        <translation>Bu kadar bölüm en büyük bölüm numarasını aşar.</translation>
    </message>
    <message>
        <source>The level cannot be saved: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Bölüm kaydedilemiyor: %1</translation>
    </message>
    <message>
        <source>New level %1 cannot be saved: %2</source>
        <extracomment>%1 is the level&apos;s place among those being added; %2 says why.</extracomment>
        <translation>Yeni bölüm %1 kaydedilemiyor: %2</translation>
    </message>
    <message>
        <source>Add %1 levels</source>
        <extracomment>An undo step; never fewer than two levels.</extracomment>
        <translation>%1 bölüm ekle</translation>
    </message>
    <message>
        <source>The copy can go from level 1 to level %1.</source>
        <translation>Kopya bölüm 1 ile bölüm %1 arasında olabilir.</translation>
    </message>
    <message>
        <source>Duplicate level %1 as level %2</source>
        <extracomment>An undo step.</extracomment>
        <translation>%1. bölümü %2. bölüm olarak çoğalt</translation>
    </message>
    <message>
        <source>Delete level %1</source>
        <extracomment>An undo step.</extracomment>
        <translation>%1. bölümü sil</translation>
    </message>
    <message>
        <source>Delete level %1 (%2)</source>
        <extracomment>An undo step; %2 is the level&apos;s word or sentence.</extracomment>
        <translation>%1. bölümü (%2) sil</translation>
    </message>
    <message>
        <source>Move level %1 to %2</source>
        <extracomment>An undo step.</extracomment>
        <translation>%1. bölümü %2. sıraya taşı</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>%1 yazılamıyor: %2.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be stored: %2.</source>
        <extracomment>%1 is a picture file, %2 why it cannot be stored.</extracomment>
        <translation>%1 resmi kaydedilemiyor: %2.</translation>
    </message>
</context>
<context>
    <name>Glosses</name>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is a line number of a level&apos;s glosses file; %2 says what is wrong with it.</extracomment>
        <translation>satır %1: %2</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>UTF-8 metin değil</translation>
    </message>
    <message>
        <source>it is not a language, a tab and the meaning</source>
        <translation>bir dil, bir sekme ve bir anlamdan oluşmuyor</translation>
    </message>
    <message>
        <source>the language is not a language code</source>
        <translation>dil, bir dil kodu değil</translation>
    </message>
    <message>
        <source>the meaning is empty</source>
        <translation>anlam boş</translation>
    </message>
    <message>
        <source>the meaning is longer than 60 characters</source>
        <translation>anlam 60 karakterden uzun</translation>
    </message>
    <message>
        <source>the meaning holds control characters</source>
        <translation>anlam denetim karakterleri içeriyor</translation>
    </message>
    <message>
        <source>the language has a meaning already</source>
        <translation>bu dilin zaten bir anlamı var</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>açılamıyor</translation>
    </message>
    <message>
        <source>it is larger than 64 KB</source>
        <translation>64 KB sınırını aşıyor</translation>
    </message>
</context>
<context>
    <name>Greetings</name>
    <message>
        <source>Hello Again!</source>
        <translation>Yine merhaba!</translation>
    </message>
    <message>
        <source>Welcome Back!</source>
        <translation>Tekrar hoş geldin!</translation>
    </message>
    <message>
        <source>Welcome Back, Pal!</source>
        <translation>Hoş geldin dostum!</translation>
    </message>
    <message>
        <source>Greetings!</source>
        <translation>Selam!</translation>
    </message>
    <message>
        <source>Hi there!</source>
        <translation>Selamlar!</translation>
    </message>
</context>
<context>
    <name>GrownUpsDialog</name>
    <message>
        <source>Grown-ups</source>
        <translation>Büyükler</translation>
    </message>
    <message>
        <source>For grown-ups: hold this button for three seconds.</source>
        <translation>Büyükler için: bu düğmeyi üç saniye basılı tutun.</translation>
    </message>
    <message>
        <source>Hold for three seconds</source>
        <translation>Üç saniye basılı tutun</translation>
    </message>
    <message>
        <source>Hold it down with the mouse, Space or Enter for three seconds to open the grown-ups&apos; page</source>
        <translation>Büyükler sayfasını açmak için fareyle, Boşluk veya Enter tuşuyla üç saniye basılı tutun</translation>
    </message>
    <message>
        <source>Hold this button</source>
        <translation>Bu düğmeyi basılı tutun</translation>
    </message>
    <message>
        <source>Sections</source>
        <extracomment>The name of the tabs (Players, Progress) for a screen reader</extracomment>
        <translation>Sekmeler</translation>
    </message>
    <message>
        <source>Players</source>
        <extracomment>Tab title: the list of players
----------
The name of the list of players for a screen reader</extracomment>
        <translation>Oyuncular</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Resim:</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The group of pictures a player can be shown with</extracomment>
        <translation>Resim</translation>
    </message>
    <message>
        <source>Cat</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Kedi</translation>
    </message>
    <message>
        <source>Forest</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Orman</translation>
    </message>
    <message>
        <source>Castle</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Şato</translation>
    </message>
    <message>
        <source>Meadow</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Çayır</translation>
    </message>
    <message>
        <source>Book</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Kitap</translation>
    </message>
    <message>
        <source>Coins</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Jetonlar</translation>
    </message>
    <message>
        <source>Add player</source>
        <translation>Oyuncu ekle</translation>
    </message>
    <message>
        <source>Save name and picture</source>
        <translation>Adı ve resmi kaydet</translation>
    </message>
    <message>
        <source>Remove player</source>
        <translation>Oyuncuyu sil</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <extracomment>Button: remove the player after all</extracomment>
        <translation>Evet, sil</translation>
    </message>
    <message>
        <source>Keep</source>
        <extracomment>Button: keep the player (do not remove them)</extracomment>
        <translation>Kalsın</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Tab title: what each player has learnt</extracomment>
        <translation>İlerleme</translation>
    </message>
    <message>
        <source>Each player&apos;s answers will show here.</source>
        <translation>Her oyuncunun cevapları burada görünecek.</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button: closes the grown-ups&apos; page</extracomment>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Language:</source>
        <extracomment>Above the list of languages a player&apos;s screens can be in</extracomment>
        <translation>Dil:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>The language of the game&apos;s screens while this player plays</source>
        <translation>Bu oyuncu oynarken oyun ekranlarının dili</translation>
    </message>
    <message>
        <source>The list of players could not be read, so players cannot be changed now.</source>
        <translation>Oyuncu listesi okunamadı, bu yüzden oyuncular şu an değiştirilemez.</translation>
    </message>
    <message>
        <source>Use the computer&apos;s language</source>
        <translation>Bilgisayarın dilini kullan</translation>
    </message>
    <message>
        <source>%1 plays in the computer&apos;s language.</source>
        <translation>%1 bilgisayarın dilinde oynuyor.</translation>
    </message>
    <message>
        <source>%1 plays in %2.</source>
        <extracomment>%1 is a player&apos;s name, %2 a language&apos;s name in itself (&quot;Deutsch&quot;)</extracomment>
        <translation>%1 şu dilde oynuyor: %2.</translation>
    </message>
    <message>
        <source>There can be at most %1 players.</source>
        <extracomment>%1 is the most players there can be (more than one)</extracomment>
        <translation>En fazla %1 oyuncu olabilir.</translation>
    </message>
    <message>
        <source>Please type the new player&apos;s name first.</source>
        <translation>Lütfen önce yeni oyuncunun adını yazın.</translation>
    </message>
    <message>
        <source>Added %1.</source>
        <extracomment>%1 is the new player&apos;s name</extracomment>
        <translation>%1 eklendi.</translation>
    </message>
    <message>
        <source>A name cannot be empty. The player keeps their name.</source>
        <translation>Ad boş olamaz. Oyuncu eski adını korur.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <extracomment>The player&apos;s new name and picture were saved</extracomment>
        <translation>Kaydedildi.</translation>
    </message>
    <message>
        <source>The last player cannot be removed.</source>
        <translation>Son oyuncu silinemez.</translation>
    </message>
    <message>
        <source>Remove %1? Their tokens and purchases stay on this computer.</source>
        <extracomment>%1 is the player&apos;s name</extracomment>
        <translation>%1 silinsin mi? Jetonları ve aldıkları bu bilgisayarda kalır.</translation>
    </message>
    <message>
        <source>Remove %1? Their tokens and purchases will be deleted.</source>
        <extracomment>%1 is the player&apos;s name</extracomment>
        <translation>%1 silinsin mi? Jetonları ve aldıkları silinecek.</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <extracomment>%1 is the removed player&apos;s name</extracomment>
        <translation>%1 silindi.</translation>
    </message>
    <message>
        <source>The game speaks:</source>
        <extracomment>Above the list of languages the game speaks to a player in</extracomment>
        <translation>Oyunun konuştuğu dil:</translation>
    </message>
    <message>
        <source>The game speaks</source>
        <translation>Oyunun konuştuğu dil</translation>
    </message>
    <message>
        <source>In which language the game says its instructions and praise to this player. The English words being learnt are always said in English.</source>
        <translation>Oyunun bu oyuncuya yönergelerini ve övgülerini hangi dilde söylediği. Öğrenilen İngilizce kelimeler her zaman İngilizce söylenir.</translation>
    </message>
    <message>
        <source>English only</source>
        <translation>Yalnızca İngilizce</translation>
    </message>
    <message>
        <source>My language, then English</source>
        <translation>Benim dilim, sonra İngilizce</translation>
    </message>
    <message>
        <source>English, then my language</source>
        <translation>İngilizce, sonra benim dilim</translation>
    </message>
    <message>
        <source>My language only</source>
        <translation>Yalnızca benim dilim</translation>
    </message>
    <message>
        <source>The game speaks to %1: %2.</source>
        <extracomment>%1 is a player&apos;s name, %2 one of the choices of &quot;The game speaks:&quot;</extracomment>
        <translation>%1 için oyunun konuştuğu dil: %2.</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>There is no picture library to fill the other cells from.</source>
        <translation>Diğer hücreleri dolduracak bir resim kitaplığı yok.</translation>
    </message>
    <message>
        <source>The picture library has no picture of &quot;%1&quot;; give a picture file in the picture column.</source>
        <extracomment>&quot;picture column&quot;: the column the table&apos;s header row names &quot;picture&quot;.</extracomment>
        <translation>Resim kitaplığında &quot;%1&quot; resmi yok; picture sütununda bir resim dosyası verin.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a picture file beside the table nor a word of the picture library.</source>
        <translation>&quot;%1&quot; ne tablonun yanında bir resim dosyası ne de resim kitaplığında bir kelime.</translation>
    </message>
    <message numerus="yes">
        <source>It has %n other words; a sentence level needs %1.</source>
        <extracomment>A row of the table; %1 is how many other words a sentence level needs.</extracomment>
        <translation>
            <numerusform>Başka %n kelimesi var; bir cümle bölümü %1 tane ister.</numerusform>
        </translation>
    </message>
    <message>
        <source>The header row names a column &quot;%1&quot; that the import does not know; the columns are: %2.</source>
        <extracomment>%2 lists the columns&apos; names as a table must write them.</extracomment>
        <translation>Başlık satırı, içe aktarmanın tanımadığı &quot;%1&quot; sütununu adlandırıyor; sütunlar şunlardır: %2.</translation>
    </message>
    <message>
        <source>The header row names the column &quot;%1&quot; twice.</source>
        <translation>Başlık satırı &quot;%1&quot; sütununu iki kez adlandırıyor.</translation>
    </message>
    <message>
        <source>The header row names neither a &quot;word&quot; nor a &quot;sentence&quot; column; the columns are: %1.</source>
        <extracomment>&quot;word&quot; and &quot;sentence&quot; are names a table must write as they are; %1 lists the columns&apos; names.</extracomment>
        <translation>Başlık satırında ne &quot;word&quot; ne de &quot;sentence&quot; sütunu var; sütunlar şunlardır: %1.</translation>
    </message>
    <message>
        <source>It has both a word and a sentence; put each level in a row of its own.</source>
        <translation>Hem kelime hem cümle içeriyor; her bölümü ayrı bir satıra koyun.</translation>
    </message>
    <message>
        <source>It has neither a word nor a sentence.</source>
        <translation>Ne kelime ne cümle içeriyor.</translation>
    </message>
    <message>
        <source>It has a value in a column the header row does not name.</source>
        <translation>Başlık satırının adlandırmadığı bir sütunda değer var.</translation>
    </message>
    <message>
        <source>line %1</source>
        <extracomment>Where a row to import comes from: its line in the table.</extracomment>
        <translation>satır %1</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read.</source>
        <translation>&quot;%1&quot; klasörü okunamıyor.</translation>
    </message>
    <message>
        <source>The folder holds no PNG, JPEG, WebP or SVG pictures.</source>
        <translation>Klasörde PNG, JPEG, WebP veya SVG resmi yok.</translation>
    </message>
    <message numerus="yes">
        <source>It has %n other words; a choice level needs %1.</source>
        <extracomment>A row of the table; %1 is how many other words a choice level needs.</extracomment>
        <translation>
            <numerusform>Başka %n kelimesi var; bir kelime seçme bölümü %1 tane ister.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no picture library to choose the other words from.</source>
        <translation>Diğer kelimelerin seçileceği bir resim kitaplığı yok.</translation>
    </message>
    <message>
        <source>A &quot;kind&quot; column may say what each row is: %1.</source>
        <translation>Bir &quot;kind&quot; sütunu her satırın ne olduğunu belirtebilir: %1.</translation>
    </message>
    <message>
        <source>Its kind &quot;%1&quot; is none the import knows; the kinds are: %2.</source>
        <extracomment>%1 is the row&apos;s kind as the table writes it; %2 lists the kinds&apos; names, which a table must write as they are.</extracomment>
        <translation>&quot;%1&quot; türü, içe aktarmanın tanıdığı bir tür değil; türler şunlardır: %2.</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import levels</source>
        <translation>Bölümleri içe aktar</translation>
    </message>
    <message>
        <source>A table exported from a spreadsheet (CSV or tab-separated) with a header row: word, picture, theme for picture levels; sentence, other words for sentence levels. Or a folder of pictures: apple.png becomes a level for &quot;apple&quot;.</source>
        <translation>Bir tablo programından dışa aktarılmış, başlık satırı olan bir tablo (CSV veya sekmeyle ayrılmış): resim bölümleri için word, picture, theme; cümle bölümleri için sentence, other words. Ya da bir resim klasörü: apple.png, &quot;apple&quot; için bir bölüm olur.</translation>
    </message>
    <message>
        <source>Choose a table</source>
        <translation>Bir tablo seç</translation>
    </message>
    <message>
        <source>Choose a &amp;table…</source>
        <translation>Bir &amp;tablo seç…</translation>
    </message>
    <message>
        <source>Choose a folder of pictures</source>
        <translation>Bir resim klasörü seç</translation>
    </message>
    <message>
        <source>Choose a &amp;folder of pictures…</source>
        <translation>Bir resim &amp;klasörü seç…</translation>
    </message>
    <message>
        <source>Rows to import</source>
        <translation>İçe aktarılacak satırlar</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Satır</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Bölüm</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Sorunlar</translation>
    </message>
    <message>
        <source>Where the new levels go</source>
        <translation>Yeni bölümlerin yeri</translation>
    </message>
    <message>
        <source>From level &amp;number</source>
        <translation>Bölüm &amp;numarasından itibaren</translation>
    </message>
    <message>
        <source>First level number</source>
        <translation>İlk bölüm numarası</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;İçe aktar</translation>
    </message>
    <message>
        <source>A folder of pictures</source>
        <translation>Bir resim klasörü</translation>
    </message>
    <message>
        <source>&amp;After the last level (from level %1)</source>
        <translation>&amp;Son bölümden sonra (%1. bölümden itibaren)</translation>
    </message>
    <message>
        <source>None: will be imported</source>
        <translation>Yok: içe aktarılacak</translation>
    </message>
    <message>
        <source>The file cannot be imported: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Dosya içe aktarılamıyor: %1</translation>
    </message>
    <message>
        <source>1 row with problems will be left out.</source>
        <translation>Sorunlu 1 satır dışarıda bırakılacak.</translation>
    </message>
    <message>
        <source>%1 rows with problems will be left out.</source>
        <translation>Sorunlu %1 satır dışarıda bırakılacak.</translation>
    </message>
    <message>
        <source>1 level will be imported.</source>
        <translation>1 bölüm içe aktarılacak.</translation>
    </message>
    <message>
        <source>%1 levels will be imported.</source>
        <translation>%1 bölüm içe aktarılacak.</translation>
    </message>
    <message>
        <source>&amp;Import 1 level</source>
        <translation>1 bölüm &amp;içe aktar</translation>
    </message>
    <message>
        <source>&amp;Import %1 levels</source>
        <translation>%1 bölüm &amp;içe aktar</translation>
    </message>
</context>
<context>
    <name>IncomingPicture</name>
    <message>
        <source>&quot;%1&quot; is a folder, not a picture.</source>
        <translation>&quot;%1&quot; bir resim değil, bir klasör.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: %2.</source>
        <extracomment>%2 is what the system says.</extracomment>
        <translation>&quot;%1&quot; açılamıyor: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture file.</source>
        <translation>&quot;%1&quot; bir resim dosyası değil.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 MB; no picture in a level needs so much.</source>
        <translation>&quot;%1&quot; %2 MB&apos;tan büyük; bir bölümdeki hiçbir resmin bu kadarına ihtiyacı yok.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PNG, JPEG, WebP or SVG picture, whatever its name says.</source>
        <translation>&quot;%1&quot; adı ne derse desin bir PNG, JPEG, WebP veya SVG resmi değil.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PNG, JPEG, WebP or SVG picture, whatever its name says (it holds a %2 picture).</source>
        <extracomment>%2 is the picture format the file holds, such as GIF or BMP.</extracomment>
        <translation>&quot;%1&quot; adı ne derse desin bir PNG, JPEG, WebP veya SVG resmi değil (içinde %2 resmi var).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large (%2 x %3 pixels); the game takes pictures up to %4 pixels a side.</source>
        <translation>&quot;%1&quot; çok büyük (%2 x %3 piksel); oyun kenarı en fazla %4 piksel olan resimleri alır.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: there is not enough memory.</source>
        <translation>&quot;%1&quot; okunamıyor: yeterli bellek yok.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture: %2.</source>
        <extracomment>%2 is what the picture reader says.</extracomment>
        <translation>&quot;%1&quot; resim olarak okunamıyor: %2.</translation>
    </message>
    <message>
        <source>The picture cannot be stored in %1: %2.</source>
        <extracomment>%1 is a folder, %2 what the system says.</extracomment>
        <translation>Resim %1 içine kaydedilemiyor: %2.</translation>
    </message>
</context>
<context>
    <name>LevelCheck</name>
    <message>
        <source>unknown exercise type &quot;%1&quot;; the trailing space after it is the problem</source>
        <translation>bilinmeyen alıştırma türü &quot;%1&quot;; sorun, arkasındaki boşluk</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; the trailing spaces after it are the problem</source>
        <translation>bilinmeyen alıştırma türü &quot;%1&quot;; sorun, arkasındaki boşluklar</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; &quot;%2&quot; starts at column %3 of line 1, but the game reads the type from column %4</source>
        <extracomment>%2 is an exercise type as the level file writes it, %3 and %4 column numbers.</extracomment>
        <translation>bilinmeyen alıştırma türü &quot;%1&quot;; &quot;%2&quot; 1. satırın %3. sütununda başlıyor, ama oyun türü %4. sütundan okur</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; the type is case-sensitive: write &quot;%2&quot;</source>
        <translation>bilinmeyen alıştırma türü &quot;%1&quot;; tür büyük/küçük harfe duyarlıdır: &quot;%2&quot; yazın</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; it must be &quot;%2&quot; or &quot;%3&quot;</source>
        <extracomment>%2 and %3 are the two exercise types as level files write them.</extracomment>
        <translation>bilinmeyen alıştırma türü &quot;%1&quot;; &quot;%2&quot; veya &quot;%3&quot; olmalı</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; is not a number (line %2, read from columns %3-%4); it must be a number from 1 to %5</source>
        <translation>&quot;%1&quot; cevabı bir sayı değil (satır %2, %3-%4 sütunlarından okundu); 1 ile %5 arasında bir sayı olmalı</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; is not a number (line %2, read from column %3 on); it must be a number from 1 to %4</source>
        <translation>&quot;%1&quot; cevabı bir sayı değil (satır %2, %3. sütundan itibaren okundu); 1 ile %4 arasında bir sayı olmalı</translation>
    </message>
    <message>
        <source>the answer %1 is out of range; it must be a number from 1 to %2</source>
        <translation>%1 cevabı aralık dışında; 1 ile %2 arasında bir sayı olmalı</translation>
    </message>
    <message>
        <source>picture %1 cannot be shown: %2</source>
        <extracomment>%1 is a picture&apos;s file name, %2 the reason.</extracomment>
        <translation>%1 resmi gösterilemiyor: %2</translation>
    </message>
    <message>
        <source>picture %1 cannot be shown: not enough memory</source>
        <translation>%1 resmi gösterilemiyor: yeterli bellek yok</translation>
    </message>
    <message>
        <source>missing picture %1</source>
        <translation>eksik resim: %1</translation>
    </message>
    <message>
        <source>missing pictures %1</source>
        <extracomment>%1 is a list of file names joined by &quot;, &quot;.</extracomment>
        <translation>eksik resimler: %1</translation>
    </message>
    <message>
        <source>recording %1 is not played, the voice speaks instead: %2</source>
        <extracomment>%1 is the recording&apos;s file name, %2 why it cannot be played.</extracomment>
        <translation>%1 ses kaydı çalınmıyor, yerine oyunun sesi konuşuyor: %2</translation>
    </message>
    <message>
        <source>missing description: its folder has no datelevel.txt</source>
        <translation>açıklama eksik: klasöründe datelevel.txt yok</translation>
    </message>
    <message>
        <source>datelevel.txt mixes UTF-8 and Windows-1252 text; the game reads it all as Windows-1252, so its UTF-8 characters show garbled; save it in one encoding</source>
        <translation>datelevel.txt, UTF-8 ve Windows-1252 metni karıştırıyor; oyun hepsini Windows-1252 olarak okur, bu yüzden UTF-8 karakterleri bozuk görünür; tek bir kodlamayla kaydedin</translation>
    </message>
    <message>
        <source>its description cannot be read: %1</source>
        <extracomment>%1 is the error message.</extracomment>
        <translation>açıklaması okunamıyor: %1</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector stops at page %1 (levels %2-%3), since it goes one page further for each of the levels 11, 21, 31, ... that exists, and level %4 before it cannot be reached either</source>
        <extracomment>%1 is a page of the level selector, which holds the levels %2 to %3; %4 is the level before this one.</extracomment>
        <translation>oyuncular ona asla ulaşamaz: bölüm seçici %1. sayfada durur (bölüm %2-%3), çünkü var olan her 11, 21, 31, ... bölümü için bir sayfa ilerler ve ondan önceki %4. bölüme de ulaşılamaz</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector stops at page %1 (levels %2-%3), since it goes one page further for each of the levels 11, 21, 31, ... that exists, and there is no level %4 to lead to it with &quot;Next Level&quot;</source>
        <extracomment>%1 is a page of the level selector, which holds the levels %2 to %3; %4 is the level before this one. &quot;Next Level&quot; is the button of the game.</extracomment>
        <translation>oyuncular ona asla ulaşamaz: bölüm seçici %1. sayfada durur (bölüm %2-%3), çünkü var olan her 11, 21, 31, ... bölümü için bir sayfa ilerler ve ona &quot;Sonraki Bölüm&quot; ile götürecek %4. bölüm yok</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector shows levels 1-%1 only, and level %2 before it cannot be reached either</source>
        <extracomment>%1 is the last level the selector shows, %2 the level before this one.</extracomment>
        <translation>oyuncular ona asla ulaşamaz: bölüm seçici yalnızca 1-%1 bölümlerini gösterir ve ondan önceki %2. bölüme de ulaşılamaz</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector shows levels 1-%1 only, and there is no level %2 to lead to it with &quot;Next Level&quot;</source>
        <extracomment>%1 is the last level the selector shows, %2 the level before this one. &quot;Next Level&quot; is the button of the game.</extracomment>
        <translation>oyuncular ona asla ulaşamaz: bölüm seçici yalnızca 1-%1 bölümlerini gösterir ve ona &quot;Sonraki Bölüm&quot; ile götürecek %2. bölüm yok</translation>
    </message>
    <message>
        <source>%1, so there is no level there; remove the link</source>
        <extracomment>%1 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;8&apos; leads back to itself&quot;.</extracomment>
        <translation>%1, bu yüzden orada bölüm yok; bağlantıyı kaldırın</translation>
    </message>
    <message>
        <source>%1, so the game does not see this level</source>
        <extracomment>%1 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;x&apos; leads nowhere (...)&quot;.</extracomment>
        <translation>%1, bu yüzden oyun bu bölümü görmüyor</translation>
    </message>
    <message>
        <source>%1, so this level changes whenever that folder does and is left behind when the game folder is copied; put the level&apos;s own folder here</source>
        <extracomment>%1 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;/srv/8&apos; leads outside GameData/Levels&quot;.</extracomment>
        <translation>%1, bu yüzden bu bölüm o klasör her değiştiğinde değişir ve oyun klasörü kopyalanınca geride kalır; buraya bölümün kendi klasörünü koyun</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads back to a folder that holds it</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>&apos;%1&apos; -&gt; &apos;%2&apos; bağlantısı, onu içeren bir klasöre geri dönüyor</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads back to itself</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>&apos;%1&apos; -&gt; &apos;%2&apos; bağlantısı kendine geri dönüyor</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads nowhere (%3)</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points, %3 the system&apos;s reason.</extracomment>
        <translation>&apos;%1&apos; -&gt; &apos;%2&apos; bağlantısı hiçbir yere çıkmıyor (%3)</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads to a file, not a folder</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>&apos;%1&apos; -&gt; &apos;%2&apos; bağlantısı bir klasöre değil, bir dosyaya çıkıyor</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads outside GameData/Levels</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>&apos;%1&apos; -&gt; &apos;%2&apos; bağlantısı GameData/Levels dışına çıkıyor</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads to another folder in GameData/Levels</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>&apos;%1&apos; -&gt; &apos;%2&apos; bağlantısı GameData/Levels içinde başka bir klasöre çıkıyor</translation>
    </message>
    <message>
        <source>folder &apos;%1&apos; is never found; levels are numbered from 1</source>
        <extracomment>%1 is a folder&apos;s name such as &quot;00&quot;.</extracomment>
        <translation>&apos;%1&apos; klasörü hiç bulunmaz; bölümler 1&apos;den başlayarak numaralanır</translation>
    </message>
    <message>
        <source>folder &apos;%1&apos; is never found; name it &apos;%2&apos;</source>
        <extracomment>%1 is a folder&apos;s name such as &quot;07&quot;, %2 the name it should have, such as &quot;7&quot;.</extracomment>
        <translation>&apos;%1&apos; klasörü hiç bulunmaz; adını &apos;%2&apos; yapın</translation>
    </message>
    <message>
        <source>the number is too large for the game; levels go up to %1</source>
        <translation>numara oyun için çok büyük; bölümler en fazla %1 olabilir</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder, so the game does not see this level</source>
        <translation>&apos;%1&apos; bir klasör değil, bu yüzden oyun bu bölümü görmüyor</translation>
    </message>
    <message>
        <source>the word or sentence on line 2 is missing</source>
        <translation>2. satırdaki kelime ya da cümle eksik</translation>
    </message>
    <message>
        <source>the word to spell must have 3 to 10 letters</source>
        <translation>hecelenecek kelime 3 ile 10 harf arasında olmalı</translation>
    </message>
    <message>
        <source>the word to spell may hold only the letters a-z</source>
        <translation>hecelenecek kelimede yalnızca a-z harfleri olabilir</translation>
    </message>
    <message>
        <source>the extra letters on line 3 must be at most 3 of the letters a-z</source>
        <translation>3. satırdaki fazla harfler, a-z harflerinden en fazla 3 tane olmalı</translation>
    </message>
    <message>
        <source>the sentence must have at least 3 words</source>
        <translation>cümlede en az 3 kelime olmalı</translation>
    </message>
    <message>
        <source>the sentence may have at most 8 words</source>
        <translation>cümlede en fazla 8 kelime olabilir</translation>
    </message>
    <message>
        <source>the sentence&apos;s words must be separated by single spaces</source>
        <translation>cümlenin kelimeleri tek boşlukla ayrılmalı</translation>
    </message>
    <message>
        <source>the sentence&apos;s words are all alike, so they cannot be put out of order</source>
        <translation>cümlenin bütün kelimeleri aynı, bu yüzden karıştırılamaz</translation>
    </message>
    <message>
        <source>the right word on line 3 must be a number from 1 to 4</source>
        <translation>3. satırdaki doğru kelime 1 ile 4 arasında bir sayı olmalı</translation>
    </message>
    <message>
        <source>each of the four words on lines 4 to 7 must be written</source>
        <translation>4-7. satırlardaki dört kelimenin her biri yazılmalı</translation>
    </message>
    <message>
        <source>the right word must be the level&apos;s word, as line 2 writes it</source>
        <translation>doğru kelime, bölümün 2. satırda yazılan kelimesiyle aynı olmalı</translation>
    </message>
    <message>
        <source>a value holds a control character, such as a tab</source>
        <translation>bir değer, sekme gibi bir denetim karakteri içeriyor</translation>
    </message>
</context>
<context>
    <name>LevelDraft</name>
    <message>
        <source>The word is empty.</source>
        <translation>Kelime boş.</translation>
    </message>
    <message>
        <source>The word is not UTF-8 text.</source>
        <translation>Kelime UTF-8 metin değil.</translation>
    </message>
    <message>
        <source>The word holds a line break; it must stay on one line.</source>
        <translation>Kelimede satır sonu var; tek satırda kalmalı.</translation>
    </message>
    <message>
        <source>The word is %1 characters long; a level keeps at most %2.</source>
        <translation>Kelime %1 karakter uzunluğunda; bir bölüm en fazla %2 karakter alır.</translation>
    </message>
    <message>
        <source>The sentence to say is empty.</source>
        <translation>Söylenecek cümle boş.</translation>
    </message>
    <message>
        <source>The sentence to say is not UTF-8 text.</source>
        <translation>Söylenecek cümle UTF-8 metin değil.</translation>
    </message>
    <message>
        <source>The sentence to say holds a line break; it must stay on one line.</source>
        <translation>Söylenecek cümlede satır sonu var; tek satırda kalmalı.</translation>
    </message>
    <message>
        <source>The sentence to say is %1 characters long; a level keeps at most %2.</source>
        <translation>Söylenecek cümle %1 karakter uzunluğunda; bir bölüm en fazla %2 karakter alır.</translation>
    </message>
    <message>
        <source>The text before the blank is not UTF-8 text.</source>
        <translation>Boşluktan önceki metin UTF-8 metin değil.</translation>
    </message>
    <message>
        <source>The text before the blank holds a line break; it must stay on one line.</source>
        <translation>Boşluktan önceki metinde satır sonu var; tek satırda kalmalı.</translation>
    </message>
    <message>
        <source>The text before the blank is %1 characters long; a level keeps at most %2.</source>
        <translation>Boşluktan önceki metin %1 karakter uzunluğunda; bir bölüm en fazla %2 karakter alır.</translation>
    </message>
    <message>
        <source>The text after the blank is not UTF-8 text.</source>
        <translation>Boşluktan sonraki metin UTF-8 metin değil.</translation>
    </message>
    <message>
        <source>The text after the blank holds a line break; it must stay on one line.</source>
        <translation>Boşluktan sonraki metinde satır sonu var; tek satırda kalmalı.</translation>
    </message>
    <message>
        <source>The text after the blank is %1 characters long; a level keeps at most %2.</source>
        <translation>Boşluktan sonraki metin %1 karakter uzunluğunda; bir bölüm en fazla %2 karakter alır.</translation>
    </message>
    <message>
        <source>Word %1 is empty.</source>
        <translation>Kelime %1 boş.</translation>
    </message>
    <message>
        <source>Word %1 is not UTF-8 text.</source>
        <translation>Kelime %1 UTF-8 metin değil.</translation>
    </message>
    <message>
        <source>Word %1 holds a line break; it must stay on one line.</source>
        <translation>Kelime %1 içinde satır sonu var; tek satırda kalmalı.</translation>
    </message>
    <message>
        <source>Word %1 is %2 characters long; a level keeps at most %3.</source>
        <translation>Kelime %1, %2 karakter uzunluğunda; bir bölüm en fazla %3 karakter alır.</translation>
    </message>
    <message>
        <source>The picture in cell %1 cannot be opened: %2.</source>
        <translation>Hücre %1 içindeki resim açılamıyor: %2.</translation>
    </message>
    <message>
        <source>The picture in cell %1 cannot be shown: %2.</source>
        <translation>Hücre %1 içindeki resim gösterilemiyor: %2.</translation>
    </message>
    <message>
        <source>The picture in cell %1 cannot be shown: not enough memory.</source>
        <translation>Hücre %1 içindeki resim gösterilemiyor: yeterli bellek yok.</translation>
    </message>
    <message>
        <source>The picture in cell %1 is too large (%2 x %3 pixels).</source>
        <translation>Hücre %1 içindeki resim çok büyük (%2 x %3 piksel).</translation>
    </message>
    <message>
        <source>The picture in cell %1 is not a picture this computer can read.</source>
        <translation>Hücre %1 içindeki resim bu bilgisayarın okuyabildiği bir resim değil.</translation>
    </message>
    <message>
        <source>The recording cannot be played: %1.</source>
        <extracomment>%1 says why, as a clause (&quot;there is no file /home/me/a.wav&quot;).</extracomment>
        <translation>Ses kaydı çalınamıyor: %1.</translation>
    </message>
    <message>
        <source>No picture is marked as the right one.</source>
        <translation>Hiçbir resim doğru resim olarak işaretlenmemiş.</translation>
    </message>
    <message>
        <source>Cell %1 has no picture.</source>
        <translation>Hücre %1 içinde resim yok.</translation>
    </message>
    <message>
        <source>Cells %1 have no picture.</source>
        <extracomment>%1 lists the cells&apos; numbers: &quot;2, 5, 11&quot;.</extracomment>
        <translation>Şu hücrelerde resim yok: %1.</translation>
    </message>
    <message>
        <source>No word is marked as the right one.</source>
        <translation>Hiçbir kelime doğru kelime olarak işaretlenmemiş.</translation>
    </message>
    <message>
        <source>There is no level %1.</source>
        <translation>Bölüm %1 yok.</translation>
    </message>
    <message>
        <source>Level %1 cannot be read: %2</source>
        <extracomment>%2 is the reason, a whole sentence.</extracomment>
        <translation>Bölüm %1 okunamıyor: %2</translation>
    </message>
    <message>
        <source>Level %1 is of a type the game does not know (&quot;%2&quot;), so the editor cannot open it.</source>
        <extracomment>%2 is the type as the level&apos;s file writes it.</extracomment>
        <translation>Bölüm %1, oyunun tanımadığı bir türde (&quot;%2&quot;), bu yüzden düzenleyici onu açamıyor.</translation>
    </message>
    <message>
        <source>there is no file %1</source>
        <extracomment>Why a recording cannot be played; %1 is the file.</extracomment>
        <translation>%1 dosyası yok</translation>
    </message>
    <message>
        <source>it is not a WAV, FLAC, Ogg or MP3 file</source>
        <extracomment>Why a recording cannot be played.</extracomment>
        <translation>bir WAV, FLAC, Ogg veya MP3 dosyası değil</translation>
    </message>
    <message>
        <source>The meaning in %1 is not UTF-8 text.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>%1 anlamı UTF-8 metin değil.</translation>
    </message>
    <message>
        <source>The meaning in %1 holds a tab; write it without one.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>%1 anlamında sekme var; sekmesiz yazın.</translation>
    </message>
    <message>
        <source>The meaning in %1 holds a line break; it must stay on one line.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>%1 anlamında satır sonu var; tek satırda kalmalı.</translation>
    </message>
    <message>
        <source>The meaning in %1 is %2 characters long; a level keeps at most %3.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>%1 anlamı %2 karakter uzunluğunda; bir bölüm en fazla %3 karakter alır.</translation>
    </message>
    <message>
        <source>The meanings in %1 cannot be read, so they cannot be changed.</source>
        <extracomment>%1 is a level&apos;s glosses file.</extracomment>
        <translation>%1 içindeki anlamlar okunamıyor, bu yüzden değiştirilemez.</translation>
    </message>
    <message>
        <source>The extra letters are not UTF-8 text.</source>
        <translation>Fazla harfler UTF-8 metin değil.</translation>
    </message>
    <message>
        <source>The extra letters hold a line break; they must stay on one line.</source>
        <translation>Fazla harflerde satır sonu var; tek satırda kalmalı.</translation>
    </message>
    <message>
        <source>The extra letters are %1 characters long; a level keeps at most %2.</source>
        <translation>Fazla harfler %1 karakter uzunluğunda; bir bölüm en fazla %2 karakter alır.</translation>
    </message>
    <message>
        <source>The sentence is not UTF-8 text.</source>
        <translation>Cümle UTF-8 metin değil.</translation>
    </message>
    <message>
        <source>The sentence holds a line break; it must stay on one line.</source>
        <translation>Cümlede satır sonu var; tek satırda kalmalı.</translation>
    </message>
    <message>
        <source>The sentence is %1 characters long; a level keeps at most %2.</source>
        <translation>Cümle %1 karakter uzunluğunda; bir bölüm en fazla %2 karakter alır.</translation>
    </message>
    <message>
        <source>The picture cannot be opened: %1.</source>
        <translation>Resim açılamıyor: %1.</translation>
    </message>
    <message>
        <source>The picture cannot be shown: %1.</source>
        <translation>Resim gösterilemiyor: %1.</translation>
    </message>
    <message>
        <source>The picture cannot be shown: not enough memory.</source>
        <translation>Resim gösterilemiyor: yeterli bellek yok.</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>Resim çok büyük (%1 x %2 piksel).</translation>
    </message>
    <message>
        <source>The picture is not a picture this computer can read.</source>
        <translation>Bu bilgisayar bu resmi okuyamıyor.</translation>
    </message>
    <message>
        <source>The level has no picture.</source>
        <translation>Bölümün resmi yok.</translation>
    </message>
</context>
<context>
    <name>LevelListModel</name>
    <message>
        <source>Right picture</source>
        <extracomment>What a screen reader says for the list&apos;s thumbnail.</extracomment>
        <translation>Doğru resim</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Resim yok</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The level has no problems.</extracomment>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>The list&apos;s column of level numbers.</extracomment>
        <translation>Bölüm</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The list&apos;s column of the right pictures.</extracomment>
        <translation>Resim</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Word or sentence</source>
        <translation>Kelime veya cümle</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Sorunlar</translation>
    </message>
</context>
<context>
    <name>LevelListing</name>
    <message>
        <source>The levels cannot be listed: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Bölümler listelenemiyor: %1</translation>
    </message>
    <message>
        <source>The levels cannot be listed: %1.</source>
        <extracomment>%1 is what the system says.</extracomment>
        <translation>Bölümler listelenemiyor: %1.</translation>
    </message>
</context>
<context>
    <name>LevelPreview</name>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>The level as the game will show it</source>
        <translation>Bölümün oyunda görüneceği hâli</translation>
    </message>
    <message>
        <source>Choose a level, or make a new one</source>
        <translation>Bir bölüm seçin ya da yenisini oluşturun</translation>
    </message>
    <message>
        <source>Verify</source>
        <extracomment>The game&apos;s button that checks the child&apos;s answer, as the preview draws it.</extracomment>
        <translation>Kontrol Et</translation>
    </message>
</context>
<context>
    <name>LevelsTool</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>bilinmeyen seçenek &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>%1 iki kez verilmiş</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>%1 bir değer gerektirir</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>%1 eksik</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder</source>
        <translation>&apos;%1&apos; bir klasör değil</translation>
    </message>
    <message>
        <source>cannot enter &apos;%1&apos;</source>
        <translation>&apos;%1&apos; klasörüne girilemiyor</translation>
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
        <translation>Kullanım: quillory-levels classroom-setup --host HOST --database NAME --user OWNER
         [--port PORT] [--seats N] [--sslmode MODE] [--prefix PREFIX]

Bir sınıfın PostgreSQL sunucusunu, her bilgisayar yalnızca kendi cevaplarına
erişecek şekilde kurar. Veritabanının sahibi olarak bir kez çalıştırın (OWNER;
parolası OWNER&apos;ın kendi parola dosyasından, ~/.pgpass veya PGPASSFILE&apos;dan
gelir); OWNER rol oluşturma iznine sahip olmalıdır. Sunucudaki tüm cevaplar
korunur ve hâlâ OWNER olarak giriş yapan bilgisayarlar taşınana kadar
çalışmaya devam eder.

Şunları oluşturur:
  - bilgisayarlar için N giriş (verilmezse 3), PREFIX_seat_01, PREFIX_seat_02, ...
    öncekilerin devamı olarak numaralanır, yani yeniden çalıştırmak bilgisayar
    ekler;
  - yalnızca ilk seferde öğretmen girişi PREFIX_teacher; &quot;Tüm sınıf&quot; görünümü
    bununla giriş yapar;
  - sunucunun uyguladığı kurallar: bir bilgisayarın girişi yalnızca kendi
    cevaplarını okur ve yazar, öğretmeninki tüm bilgisayarlarınkini okur ve
    hiçbir bilgisayar girişi öğretmen parolasını okuyamaz ya da değiştiremez.

PREFIX verilmezse veritabanının adından oluşturulur. Her giriş için
PostgreSQL parola dosyasının satırını ve bir bilgisayar için onun progress.ini
dosyasını yazdırır. Parolalar yalnızca bu kez gösterilir ve başka hiçbir yerde
saklanmaz: her satırı o bilgisayarda oynayan hesabın parola dosyasına (yalnızca
o hesabın okuyabileceği, mod 0600), öğretmeninkini öğretmenin kendi dosyasına
ve her progress.ini dosyasını o bilgisayarın GameData/Data klasörüne koyun.

Çıkış durumu: sunucu kurulduysa 0, reddettiyse 1 (o zaman hiçbir şey
değişmez), kullanım hatasında 2.
</translation>
    </message>
    <message>
        <source>%1 must be a number from %2 to %3, not &apos;%4&apos;</source>
        <extracomment>%1 is a command-line option such as &quot;--port&quot;, %2 and %3 numbers, %4 the value given.</extracomment>
        <translation>%1, %2 ile %3 arasında bir sayı olmalı, &apos;%4&apos; değil</translation>
    </message>
    <message>
        <source>%1 must not hold control characters</source>
        <extracomment>%1 is a command-line option such as &quot;--host&quot;.</extracomment>
        <translation>%1 denetim karakterleri içermemeli</translation>
    </message>
    <message>
        <source>classroom-setup takes no arguments besides its options</source>
        <translation>classroom-setup seçenekleri dışında argüman almaz</translation>
    </message>
    <message>
        <source>--sslmode must be one of %1</source>
        <extracomment>%1 is a list of the modes, joined by &quot;, &quot;.</extracomment>
        <translation>--sslmode şunlardan biri olmalı: %1</translation>
    </message>
    <message>
        <source>--prefix may hold only a-z, 0-9 and _, and must not start with _</source>
        <translation>--prefix yalnızca a-z, 0-9 ve _ içerebilir ve _ ile başlamamalı</translation>
    </message>
    <message numerus="yes">
        <source>The classroom&apos;s server %1:%2/%3 is set up: %n computer login(s) made now.</source>
        <extracomment>%1:%2/%3 are the server&apos;s host, port and database; %n is how many logins were made.</extracomment>
        <translation>
            <numerusform>Sınıf sunucusu %1:%2/%3 kuruldu: şimdi %n bilgisayar girişi oluşturuldu.</numerusform>
        </translation>
    </message>
    <message>
        <source>The passwords below are shown only this once.</source>
        <translation>Aşağıdaki parolalar yalnızca bu kez gösterilir.</translation>
    </message>
    <message>
        <source>The teacher&apos;s password file (%1):</source>
        <extracomment>%1 is the teacher&apos;s login; the line of the password file follows.</extracomment>
        <translation>Öğretmenin parola dosyası (%1):</translation>
    </message>
    <message>
        <source>The teacher&apos;s login %1 was made before; its password is unchanged.</source>
        <extracomment>%1 is the teacher&apos;s login.</extracomment>
        <translation>Öğretmen girişi %1 daha önce oluşturulmuş; parolası değişmedi.</translation>
    </message>
    <message>
        <source>The computer of login %1:</source>
        <extracomment>%1 is a computer&apos;s login; its settings follow.</extracomment>
        <translation>%1 girişinin bilgisayarı:</translation>
    </message>
    <message>
        <source>password file:</source>
        <extracomment>A heading: the line of PostgreSQL&apos;s password file follows.</extracomment>
        <translation>parola dosyası:</translation>
    </message>
    <message>
        <source>When every computer uses its own login, remove the owner&apos;s line from their
password files (or change the owner&apos;s password): the owner&apos;s login reaches
every computer&apos;s answers.
</source>
        <translation>Her bilgisayar kendi girişini kullandığında, sahibin satırını onların parola
dosyalarından silin (ya da sahibin parolasını değiştirin): sahibin girişi tüm
bilgisayarların cevaplarına erişir.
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
        <translation>Kullanım: quillory-levels check [DIR]

DIR/GameData/Levels içindeki her bölümü oyunun okuduğu gibi okur (DIR
verilmezse geçerli klasördür) ve bir oyuncunun bir bölümü açmasını ya da
çözmesini engelleyen her sorun için bir satır yazdırır:

  bölüm &lt;n&gt;: &lt;sorun&gt;

Eksik açıklamaları, bilinmeyen alıştırma türlerini (sondaki boşluk dahil),
sayı olmayan ya da aralık dışındaki cevapları, eksik ya da okunamayan
resimleri, oyunun hiç bulamadığı klasörleri (7. bölüm için &apos;07&apos; gibi),
GameData/Levels içinde kendine geri dönen, hiçbir yere çıkmayan ya da
klasörün dışına çıkan bağlantıları ve oyuncuların ulaşamadığı bölümleri bulur:
bölüm seçici yalnızca 11, 21, 31, ... bölümleri varken sayfa ilerletir ve
&quot;Sonraki Bölüm&quot; yalnızca hemen önceki bölümden götürür.

Çıkış durumu: her bölüm sorunsuz görünüyorsa 0, sorun bulunduysa 1, kullanım
hatasında 2.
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
        <translation>Kullanım: quillory-levels new-picture N --word WORD --answer K [--dir DIR] IMAGE1 ... IMAGE15

N resim bölümünü DIR/GameData/Levels/N içine yazar: ses düğmesi WORD
kelimesini söyler ve oyuncu onu on beş resim arasında bulur. Doğru resim K
numaralı resimdir.

  --word WORD   ses düğmesinin söylediği, en fazla 60 karakter
  --answer K    doğru resmin numarası, 1 ile 15 arası
  --dir DIR     GameData&apos;yı içeren klasör (varsayılan: geçerli klasör);
                GameData/Levels eksikse oluşturulur

IMAGE1 ... IMAGE15, sırasıyla on beş resimdir; sistemin okuyabildiği herhangi
bir biçimde olabilir (PNG, JPEG, BMP, GIF, ...); her biri PNG olarak saklanır.

N, oyunun bölüm klasörlerini adlandırdığı gibi yazılır: 07 değil, 7. Var olan
bir bölümün üzerine asla yazılmaz. Metinler tek satırda kalır; bölüm dosyası,
metinler sığıyorsa Windows-1252, sığmıyorsa UTF-8 olarak yazılır. Bir bölüm
reddedildiğinde geride hiçbir şey kalmaz.

Çıkış durumu: bölüm yazıldıysa 0, reddedildiyse ya da yazılamadıysa 1,
kullanım hatasında 2.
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
        <translation>Kullanım: quillory-levels new-sentence N --say TEXT --before TEXT --after TEXT --answer K [--dir DIR] WORD1 ... WORD8

N cümle bölümünü DIR/GameData/Levels/N içine yazar: cümle, boşluktan önceki
metni, boşluğu ve sonraki metni gösterir; oyuncu sekiz kelimeden doğru olanı
boşluğa sürükler.

  --say TEXT     ses düğmesinin söylediği, genellikle cümlenin tamamı
  --before TEXT  boşluktan önceki cümle (boş olabilir: &quot;&quot;)
  --after TEXT   boşluktan sonraki cümle (boş olabilir: &quot;&quot;)
  --answer K     doğru kelimenin numarası, 1 ile 8 arası
  --dir DIR      GameData&apos;yı içeren klasör (varsayılan: geçerli klasör);
                 GameData/Levels eksikse oluşturulur

Her metin ve her kelime tek satırda en fazla 60 karakterdir; bölüm dosyası,
sığıyorsa Windows-1252, sığmıyorsa UTF-8 olarak yazılır. N, oyunun bölüm
klasörlerini adlandırdığı gibi yazılır: 07 değil, 7. Var olan bir bölümün
üzerine asla yazılmaz.

Çıkış durumu: bölüm yazıldıysa 0, reddedildiyse ya da yazılamadıysa 1,
kullanım hatasında 2.
</translation>
    </message>
    <message>
        <source>--answer must be a number from 1 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 is a number, %2 the value given.</extracomment>
        <translation>--answer 1 ile %1 arasında bir sayı olmalı, &apos;%2&apos; değil</translation>
    </message>
    <message>
        <source>the level number must be a whole number from 1 to 2147483647 without leading zeros, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>bölüm numarası, başında sıfır olmadan 1 ile 2147483647 arasında bir tam sayı olmalı, &apos;%1&apos; değil</translation>
    </message>
    <message>
        <source>check takes one folder at most</source>
        <translation>check en fazla bir klasör alır</translation>
    </message>
    <message>
        <source>there is no GameData/Levels folder in &apos;%1&apos;; name the folder that holds GameData</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>&apos;%1&apos; içinde GameData/Levels klasörü yok; GameData&apos;yı içeren klasörü verin</translation>
    </message>
    <message>
        <source>level %1: %2</source>
        <extracomment>One line of the check&apos;s report: %1 is a level&apos;s number, %2 what is wrong with it.</extracomment>
        <translation>bölüm %1: %2</translation>
    </message>
    <message>
        <source>note: &apos;%1&apos; in GameData/Levels is not a level number; the game ignores it</source>
        <extracomment>%1 is a name in the levels folder.</extracomment>
        <translation>not: GameData/Levels içindeki &apos;%1&apos; bir bölüm numarası değil; oyun onu yok sayar</translation>
    </message>
    <message>
        <source>%1 problem in %2 level.</source>
        <translation>%2 bölümde %1 sorun.</translation>
    </message>
    <message>
        <source>%1 problems in %2 level.</source>
        <translation>%2 bölümde %1 sorun.</translation>
    </message>
    <message>
        <source>%1 problems in %2 levels.</source>
        <translation>%2 bölümde %1 sorun.</translation>
    </message>
    <message>
        <source>There are no levels in GameData/Levels yet.</source>
        <translation>GameData/Levels içinde henüz bölüm yok.</translation>
    </message>
    <message>
        <source>The one level looks fine.</source>
        <translation>Tek bölüm sorunsuz görünüyor.</translation>
    </message>
    <message>
        <source>All %1 levels look fine.</source>
        <translation>%1 bölümün hepsi sorunsuz görünüyor.</translation>
    </message>
    <message>
        <source>new-picture needs the level number and %1 pictures, got %2 arguments</source>
        <extracomment>%1 is the number of pictures a level needs, %2 the number of arguments given.</extracomment>
        <translation>new-picture bölüm numarası ve %1 resim gerektirir, %2 argüman verildi</translation>
    </message>
    <message>
        <source>Wrote picture level %1 in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number.</extracomment>
        <translation>Resim bölümü %1, GameData/Levels/%1 içine yazıldı.</translation>
    </message>
    <message>
        <source>Wrote picture level %1 in %2/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 the folder that holds GameData.</extracomment>
        <translation>Resim bölümü %1, %2/GameData/Levels/%1 içine yazıldı.</translation>
    </message>
    <message>
        <source>new-sentence needs the level number and %1 words, got %2 arguments</source>
        <extracomment>%1 is the number of words a level needs, %2 the number of arguments given.</extracomment>
        <translation>new-sentence bölüm numarası ve %1 kelime gerektirir, %2 argüman verildi</translation>
    </message>
    <message>
        <source>Wrote sentence level %1 in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number.</extracomment>
        <translation>Cümle bölümü %1, GameData/Levels/%1 içine yazıldı.</translation>
    </message>
    <message>
        <source>Wrote sentence level %1 in %2/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 the folder that holds GameData.</extracomment>
        <translation>Cümle bölümü %1, %2/GameData/Levels/%1 içine yazıldı.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>bilinmeyen komut &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <extracomment>%1 is a command line to run, such as &quot;quillory-levels check --help&quot;.</extracomment>
        <translation>Şunu deneyin: &apos;%1&apos;.</translation>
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
        <translation>Kullanım: quillory-levels library search WORD [--library DIR] [--stamps DIR]

Resim kitaplığındaki WORD resimlerini, her satıra bir tane olmak üzere listeler:

  word&lt;TAB&gt;theme&lt;TAB&gt;source&lt;TAB&gt;licence&lt;TAB&gt;file

Kitaplık, Quillory derlenirken Noto Color Emoji&apos;den alınır. Debian&apos;ın
tuxpaint-stamps-default paketi kuruluysa, onun kitaplıktaki kelimelere ait
damgaları da listelenir; bunlar ilk gerektiklerinde dizinlenir.

  --library DIR  resim kitaplığı (varsayılan: araçla birlikte kurulan)
  --stamps DIR   damga klasörü (varsayılan: /usr/share/tuxpaint/stamps)

Çıkış durumu: resim bulunduysa 0, bulunmadıysa 1, kullanım hatasında 2.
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
        <translation>Kullanım: quillory-levels make-picture N --word WORD [--distractors same|near|far] [--seed S] [--dir DIR]

N resim bölümünü resim kitaplığından yazar: ses düğmesi WORD kelimesini
söyler, bir hücre onun resmini, diğer on dördü başka kelimeleri gösterir;
bunlar WORD kelimesinin kendi temasından (same), yakın temalardan (near) ya
da uzak temalardan (far, varsayılan) gelir. Bir bölüm asla bir kelimenin iki resmini, sesi benzeyen iki
kelimeyi (pear, pair) ya da bir çocuğun birbirine karıştırabileceği iki
kelimeyi (cat, kitten) göstermez.

  --seed S       aynı S her seferinde aynı bölümü verir (varsayılan: saat)
  --dir DIR      GameData&apos;yı içeren klasör (varsayılan: geçerli klasör)
  --library DIR  resim kitaplığı (varsayılan: araçla birlikte kurulan)
  --source emoji|any   yalnızca emoji resimleri (varsayılan) ya da damgalar da
  --pictures copy|link kitaplığın resimlerini bölüme kopyalar (varsayılan) ya da
                 dosya sistemi izin veriyorsa sabit bağlantı kurar: yalnızca
                 dosyalarını kimsenin açmadığı, hazırlanmakta olan bir paket
                 için; bir oyuncunun bölümü, bir resim düzenleyicinin
                 kitaplıkta ve tüm bölümlerde aynı anda değiştirebileceği bir
                 resmi paylaşmamalıdır

Çıkış durumu: bölüm yazıldıysa 0, reddedildiyse ya da yazılamadıysa 1,
kullanım hatasında 2.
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
        <translation>Kullanım: quillory-levels seed DIR [--pack PACKDIR]

Yeni bir oyuncunun DIR veri klasörüne (eksikse oluşturulur) başlangıç paketini
verir; başlatıcının ilk açılışta, bölüm düzenleyicinin de boş bir klasör
açtığında yaptığı gibi. DIR/GameData/Levels varsa hiçbir şey yapılmaz. Paket
önce ağacın yanına kopyalanır, sonra yerine taşınır; böylece yarıda kalan bir
hazırlık asla hazırlanmış bir klasör gibi görünmez ve DIR içinde zaten olan
hiçbir şeyin (oyuncunun jetonları, aldıkları ve cevapları) yerine başka bir
şey konmaz.

  --pack PACKDIR  paketin GameData&apos;sını içeren klasör (varsayılan: araçla
                  birlikte kurulan)

Çıkış durumu: DIR hazırlandıysa ya da zaten bölümleri varsa 0, başlangıç
paketi yoksa ya da DIR hazırlanamadıysa 1, kullanım hatasında 2.
</translation>
    </message>
    <message>
        <source>%1 must be a whole number from 1 to %2 without leading zeros, not &apos;%3&apos;</source>
        <extracomment>%1 is a command-line option such as &quot;--from&quot; or &quot;the level number&quot;, %2 a number, %3 the value given.</extracomment>
        <translation>%1, başında sıfır olmadan 1 ile %2 arasında bir tam sayı olmalı, &apos;%3&apos; değil</translation>
    </message>
    <message>
        <source>--distractors must be same, near or far, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; same, near and far are the values to write.</extracomment>
        <translation>--distractors same, near veya far olmalı, &apos;%1&apos; değil</translation>
    </message>
    <message>
        <source>--pictures must be copy or link, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; copy and link are the values to write.</extracomment>
        <translation>--pictures copy veya link olmalı, &apos;%1&apos; değil</translation>
    </message>
    <message>
        <source>--source must be emoji or any, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; emoji and any are the values to write.</extracomment>
        <translation>--source emoji veya any olmalı, &apos;%1&apos; değil</translation>
    </message>
    <message>
        <source>level %1 cannot be written: %2; remove the link first</source>
        <extracomment>%1 is a level&apos;s number, %2 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;x&apos; leads nowhere (...)&quot;.</extracomment>
        <translation>bölüm %1 yazılamıyor: %2; önce bağlantıyı kaldırın</translation>
    </message>
    <message>
        <source>level %1 cannot be written: a file GameData/Levels/%1 is in the way</source>
        <extracomment>%1 is a level&apos;s number.</extracomment>
        <translation>bölüm %1 yazılamıyor: bir GameData/Levels/%1 dosyası yolu kapatıyor</translation>
    </message>
    <message>
        <source>level %1 exists already</source>
        <extracomment>%1 is a level&apos;s number.</extracomment>
        <translation>bölüm %1 zaten var</translation>
    </message>
    <message>
        <source>the picture library has no picture of &quot;%1&quot;</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>resim kitaplığında &quot;%1&quot; resmi yok</translation>
    </message>
    <message>
        <source>the picture library has no picture of &quot;%1&quot;; it has %2</source>
        <extracomment>%1 is a word, %2 a list of quoted words like it, joined by &quot;, &quot;.</extracomment>
        <translation>resim kitaplığında &quot;%1&quot; resmi yok; şunlar var: %2</translation>
    </message>
    <message>
        <source>library search needs one word</source>
        <translation>library search bir kelime gerektirir</translation>
    </message>
    <message>
        <source>No pictures of &quot;%1&quot;.</source>
        <extracomment>%1 is the word searched for.</extracomment>
        <translation>&quot;%1&quot; resmi yok.</translation>
    </message>
    <message>
        <source>No pictures of &quot;%1&quot;. Words with it: %2</source>
        <extracomment>%1 is the word searched for, %2 a list of words that hold it, joined by &quot;, &quot;.</extracomment>
        <translation>&quot;%1&quot; resmi yok. Bunu içeren kelimeler: %2</translation>
    </message>
    <message>
        <source>make-picture needs the level number</source>
        <translation>make-picture bölüm numarasını gerektirir</translation>
    </message>
    <message>
        <source>the level number</source>
        <translation>bölüm numarası</translation>
    </message>
    <message>
        <source>Wrote picture level %1 (&quot;%2&quot;) in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word.</extracomment>
        <translation>Resim bölümü %1 (&quot;%2&quot;), GameData/Levels/%1 içine yazıldı.</translation>
    </message>
    <message>
        <source>Wrote picture level %1 (&quot;%2&quot;) in %3/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the folder that holds GameData.</extracomment>
        <translation>Resim bölümü %1 (&quot;%2&quot;), %3/GameData/Levels/%1 içine yazıldı.</translation>
    </message>
    <message>
        <source>make-pack takes no level numbers; use --from and --count</source>
        <translation>make-pack bölüm numarası almaz; --from ve --count kullanın</translation>
    </message>
    <message>
        <source>the last level would be past %1</source>
        <translation>son bölüm %1 sınırını aşar</translation>
    </message>
    <message>
        <source>the picture library has no theme &quot;%1&quot;</source>
        <extracomment>%1 is a theme&apos;s name.</extracomment>
        <translation>resim kitaplığında &quot;%1&quot; teması yok</translation>
    </message>
    <message>
        <source>the theme &quot;%1&quot; has %2 words that no level in this folder asks for yet, not %3</source>
        <extracomment>%1 is a theme&apos;s name, %2 and %3 numbers of words.</extracomment>
        <translation>&quot;%1&quot; temasında bu klasördeki hiçbir bölümün henüz sormadığı %2 kelime var, %3 değil</translation>
    </message>
    <message>
        <source>%1; the pack would need levels %2 to %3</source>
        <extracomment>%1 says what is in the way, such as &quot;level 8 exists already&quot;; %2 and %3 are level numbers.</extracomment>
        <translation>%1; paket için %2 ile %3 arasındaki bölümler gerekir</translation>
    </message>
    <message>
        <source>Wrote picture levels %1 to %2 (%3) in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name.</extracomment>
        <translation>%1 ile %2 arasındaki resim bölümleri (%3) GameData/Levels içine yazıldı.</translation>
    </message>
    <message>
        <source>Wrote picture levels %1 to %2 (%3) in %4/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name, %4 the folder that holds GameData.</extracomment>
        <translation>%1 ile %2 arasındaki resim bölümleri (%3) %4/GameData/Levels içine yazıldı.</translation>
    </message>
    <message>
        <source>cannot make a folder in %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>%1 içinde klasör oluşturulamıyor</translation>
    </message>
    <message>
        <source>cannot copy %1</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>%1 kopyalanamıyor</translation>
    </message>
    <message>
        <source>cannot move level %1 into place: %2</source>
        <extracomment>%1 is a level&apos;s number, %2 the system&apos;s reason.</extracomment>
        <translation>bölüm %1 yerine taşınamıyor: %2</translation>
    </message>
    <message>
        <source>add-pack takes one folder at most</source>
        <translation>add-pack en fazla bir klasör alır</translation>
    </message>
    <message>
        <source>there is no starter pack in %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>%1 içinde başlangıç paketi yok</translation>
    </message>
    <message>
        <source>The starter pack is there already; nothing was added.</source>
        <translation>Başlangıç paketi zaten var; hiçbir şey eklenmedi.</translation>
    </message>
    <message>
        <source>the pack would end past level %1</source>
        <translation>paket %1. bölümün ötesinde biterdi</translation>
    </message>
    <message>
        <source>%1; the pack would go in as levels %2 to %3</source>
        <extracomment>%1 says what is in the way, such as &quot;level 8 exists already&quot;; %2 and %3 are level numbers.</extracomment>
        <translation>%1; paket %2 ile %3 arasındaki bölümler olarak girerdi</translation>
    </message>
    <message>
        <source>Added the starter pack as levels %1 to %2.</source>
        <extracomment>%1 and %2 are level numbers.</extracomment>
        <translation>Başlangıç paketi %1 ile %2 arasındaki bölümler olarak eklendi.</translation>
    </message>
    <message>
        <source>note: the level selector shows levels 1-%1; the levels after it are reached with &quot;Next Level&quot;.</source>
        <extracomment>%1 is a level number. &quot;Next Level&quot; is the game&apos;s button.</extracomment>
        <translation>not: bölüm seçici 1-%1 bölümlerini gösterir; sonraki bölümlere &quot;Sonraki Bölüm&quot; ile ulaşılır.</translation>
    </message>
    <message>
        <source>seed needs the data folder</source>
        <translation>seed veri klasörünü gerektirir</translation>
    </message>
    <message>
        <source>Added the starter pack to %1.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Başlangıç paketi %1 içine eklendi.</translation>
    </message>
    <message>
        <source>%1 has its levels already; nothing was changed.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>%1 içinde zaten bölümler var; hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>library needs a subcommand: search</source>
        <translation>library bir alt komut gerektirir: search</translation>
    </message>
    <message>
        <source>unknown library subcommand &apos;%1&apos;</source>
        <translation>bilinmeyen library alt komutu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot read the picture library&apos;s index %1: %2</source>
        <extracomment>%1 is the index file, %2 the system&apos;s reason.</extracomment>
        <translation>resim kitaplığının dizini %1 okunamıyor: %2</translation>
    </message>
    <message>
        <source>%1: line %2 is not an index line</source>
        <extracomment>%1 is the index file, %2 a line number.</extracomment>
        <translation>%1: %2. satır bir dizin satırı değil</translation>
    </message>
    <message>
        <source>the picture library in %1 is empty</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>%1 içindeki resim kitaplığı boş</translation>
    </message>
    <message>
        <source>cannot make the stamp cache %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>damga önbelleği %1 oluşturulamıyor</translation>
    </message>
    <message>
        <source>cannot write the stamp cache %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>damga önbelleği %1 yazılamıyor</translation>
    </message>
    <message>
        <source>the library has too few pictures to go with &quot;%1&quot;</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>kitaplıkta &quot;%1&quot; ile uyacak yeterince resim yok</translation>
    </message>
    <message>
        <source>an unexpected error stopped the command</source>
        <translation>beklenmeyen bir hata komutu durdurdu</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>%1 klasörü oluşturulamıyor</translation>
    </message>
    <message>
        <source>cannot copy %1 to %2</source>
        <extracomment>%1 and %2 are files.</extracomment>
        <translation>%1, %2 konumuna kopyalanamıyor</translation>
    </message>
    <message>
        <source>cannot make a folder in %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>%1 içinde klasör oluşturulamıyor: %2</translation>
    </message>
    <message>
        <source>cannot move %1 into %2: %3</source>
        <extracomment>%1 is a file or folder, %2 a folder, %3 the system&apos;s reason.</extracomment>
        <translation>%1, %2 içine taşınamıyor: %3</translation>
    </message>
    <message>
        <source>%1: %2 (the level still plays, without these meanings)</source>
        <extracomment>%1 is a level&apos;s glosses file, %2 what is wrong with it.</extracomment>
        <translation>%1: %2 (bölüm yine de oynanır, bu anlamlar olmadan)</translation>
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
        <translation>Kullanım: quillory-levels add-pack [DIR] [--pack PACKDIR]

Başlangıç paketinin bölümlerini DIR/GameData/Levels içindeki son bölümün
arkasına, oradan devam eden numaralarla ekler (DIR verilmezse geçerli
klasördür). Var olan bölümler, jetonlar, alınanlar ve arka plan olduğu gibi
kalır. DIR içinde eski bir başlangıç paketinden aynı numarayla zaten bulunan
bölümler yeniden eklenmez; paketin tamamı zaten varsa hiçbir şey eklenmez.
Böyle bir bölümün glosses.txt dosyası (kelimesinin başka dillerdeki anlamları)
yoksa paketinkini alır; bölümün başka hiçbir dosyasına dokunulmaz.

  --pack PACKDIR  paketin GameData&apos;sını içeren klasör (varsayılan: araçla
                  birlikte kurulan)
  --pictures copy|link  paketin dosyalarını kopyalar (varsayılan) ya da dosya
                  sistemi izin veriyorsa sabit bağlantı kurar: yalnızca
                  dosyalarını kimsenin açmadığı, hazırlanmakta olan bir oyun
                  verisi ağacı için

Çıkış durumu: paket eklendiyse ya da zaten varsa 0, eklenemediyse 1, kullanım
hatasında 2.
</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>%1 yazılamıyor</translation>
    </message>
    <message>
        <source>1 level that was there already got its glosses.</source>
        <translation>Zaten var olan 1 bölüme anlamları eklendi.</translation>
    </message>
    <message>
        <source>%1 levels that were there already got their glosses.</source>
        <extracomment>%1 is a number of levels, more than one.</extracomment>
        <translation>Zaten var olan %1 bölüme anlamları eklendi.</translation>
    </message>
    <message>
        <source>cannot read the picture library&apos;s glosses %1: %2</source>
        <extracomment>%1 is a file of the picture library, %2 the system&apos;s reason.</extracomment>
        <translation>resim kitaplığının anlam dosyası %1 okunamıyor: %2</translation>
    </message>
    <message>
        <source>%1: line %2 is not UTF-8 text</source>
        <extracomment>%1 is a file, %2 a line number.
----------
%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1: %2. satır UTF-8 metin değil</translation>
    </message>
    <message>
        <source>%1: line %2 is not a word, a theme and a meaning separated by tabs</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1: %2. satır, sekmelerle ayrılmış bir kelime, bir tema ve bir anlamdan oluşmuyor</translation>
    </message>
    <message>
        <source>%1: line %2: the picture library has no &quot;%3&quot; under the theme &quot;%4&quot;</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number, %3 a word, %4 a theme.</extracomment>
        <translation>%1: satır %2: resim kitaplığında &quot;%4&quot; teması altında &quot;%3&quot; yok</translation>
    </message>
    <message>
        <source>%1: line %2: the meaning is empty</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1: satır %2: anlam boş</translation>
    </message>
    <message>
        <source>%1: line %2: the meaning or its spoken form is longer than %3 characters</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number, %3 a number.</extracomment>
        <translation>%1: satır %2: anlam ya da söylenişi %3 karakterden uzun</translation>
    </message>
    <message>
        <source>%1: line %2: the meaning holds control characters</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1: satır %2: anlam denetim karakterleri içeriyor</translation>
    </message>
    <message>
        <source>%1: line %2: &quot;%3&quot; under &quot;%4&quot; has a meaning already</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number, %3 a word, %4 a theme.</extracomment>
        <translation>%1: satır %2: &quot;%4&quot; altındaki &quot;%3&quot; kelimesinin zaten bir anlamı var</translation>
    </message>
    <message>
        <source>%1 is not named by a language code, such as de.tsv or pt_BR.tsv</source>
        <extracomment>%1 is a file of the picture library; de.tsv and pt_BR.tsv are examples of names.</extracomment>
        <translation>%1 bir dil koduyla adlandırılmamış (de.tsv ya da pt_BR.tsv gibi)</translation>
    </message>
    <message>
        <source>cannot read the sentences %1: %2</source>
        <extracomment>%1 is a file, %2 the system&apos;s reason.</extracomment>
        <translation>cümle dosyası %1 okunamıyor: %2</translation>
    </message>
    <message>
        <source>%1: line %2 is not a topic, the text before the blank, the right word, the text after it and the wrong words, separated by tabs</source>
        <extracomment>%1 is a file, %2 a line number.</extracomment>
        <translation>%1: %2. satır, sekmelerle ayrılmış bir konu, boşluktan önceki metin, doğru kelime, boşluktan sonraki metin ve yanlış kelimelerden oluşmuyor</translation>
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
        <translation>Kullanım: quillory-levels new-spelling N --word WORD [--extra LETTERS] [--picture FILE] [--dir DIR]

N heceleme bölümünü DIR/GameData/Levels/N içine yazar: resim WORD kelimesini
gösterir, ses düğmesi onu söyler ve oyuncu onu, fazla harflerle birlikte
karıştırılmış kartlar hâlindeki harflerinden kurar.

  --word WORD      hecelenecek kelime: a-z arası 3 ile 10 harf
  --extra LETTERS  kelimenin gerektirmediği en fazla 3 harf (a-z)
                   (varsayılan: yok)
  --picture FILE   kelimenin resmi, sistemin okuyabildiği herhangi bir
                   biçimde; PNG olarak saklanır (varsayılan: resim
                   kitaplığındaki WORD resmi)
  --dir DIR        GameData&apos;yı içeren klasör (varsayılan: geçerli klasör);
                   GameData/Levels eksikse oluşturulur
  --library DIR    resim kitaplığı (varsayılan: araçla birlikte kurulan)
  --pictures copy|link  kitaplığın resmini bölüme kopyalar (varsayılan) ya da
                   dosya sistemi izin veriyorsa sabit bağlantı kurar: yalnızca
                   dosyalarını kimsenin açmadığı, hazırlanmakta olan bir paket
                   için

N, oyunun bölüm klasörlerini adlandırdığı gibi yazılır: 07 değil, 7. Var olan
bir bölümün üzerine asla yazılmaz. Bir bölüm reddedildiğinde geride hiçbir şey
kalmaz.

Çıkış durumu: bölüm yazıldıysa 0, reddedildiyse ya da yazılamadıysa 1,
kullanım hatasında 2.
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
        <translation>Kullanım: quillory-levels new-order N --sentence TEXT [--dir DIR]

N kelime sırası bölümünü DIR/GameData/Levels/N içine yazar: ses düğmesi
cümleyi söyler ve oyuncu, kartlar hâlinde karıştırılmış kelimelerini yeniden
sıraya dizer.

  --sentence TEXT  tek boşluklarla ayrılmış 3 ile 8 kelime, en fazla 60
                   karakter; büyük harf ve sondaki nokta ya da soru işareti
                   kendi kelimelerinde kalır
  --dir DIR        GameData&apos;yı içeren klasör (varsayılan: geçerli klasör);
                   GameData/Levels eksikse oluşturulur

Bölüm dosyası, cümle sığıyorsa Windows-1252, sığmıyorsa UTF-8 olarak yazılır.
N, oyunun bölüm klasörlerini adlandırdığı gibi yazılır: 07 değil, 7. Var olan
bir bölümün üzerine asla yazılmaz.

Çıkış durumu: bölüm yazıldıysa 0, reddedildiyse ya da yazılamadıysa 1,
kullanım hatasında 2.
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
        <translation>Kullanım: quillory-levels new-choice N --word WORD [--answer K] [--picture FILE] [--dir DIR] [WORD1 WORD2 WORD3 WORD4]

N kelime seçme bölümünü DIR/GameData/Levels/N içine yazar: resim WORD
kelimesini gösterir ve oyuncu onu yazılı dört kelime arasında bulur; ses
düğmesi, oyuncu seçimini yaptıktan sonra kelimeyi söyler.

WORD1 ... WORD4, sırasıyla dört kelimedir; WORD bunlardan biridir. Bunlar
verilmezse araç resim kitaplığından üç kelime alır: önce WORD&apos;e benzeyen
kelimeler (cat: hat, car), diğerlerinden önce WORD&apos;ün temasındakiler; sesi ona
benzeyen ya da bir çocuğun onun resmi sanabileceği bir kelimeyi (kitten) asla
almaz.

  --word WORD      doğru kelime, en fazla 60 karakter
  --answer K       WORD&apos;ün dört kelime arasındaki yeri, 1 ile 4 arası
                   (varsayılan: verilen kelimeler arasındaki yeri ya da
                   rastgele seçilen bir yer)
  --picture FILE   kelimenin resmi, sistemin okuyabildiği herhangi bir
                   biçimde; PNG olarak saklanır (varsayılan: resim
                   kitaplığındaki WORD resmi)
  --seed S         aynı S her seferinde aynı kelimeleri ve yeri seçer
                   (varsayılan: saat); yalnızca kelimeleri araç seçtiğinde
  --dir DIR        GameData&apos;yı içeren klasör (varsayılan: geçerli klasör);
                   GameData/Levels eksikse oluşturulur
  --library DIR    resim kitaplığı (varsayılan: araçla birlikte kurulan)
  --pictures copy|link  kitaplığın resmini bölüme kopyalar (varsayılan) ya da
                   dosya sistemi izin veriyorsa sabit bağlantı kurar: yalnızca
                   dosyalarını kimsenin açmadığı, hazırlanmakta olan bir paket
                   için

N, oyunun bölüm klasörlerini adlandırdığı gibi yazılır: 07 değil, 7. Var olan
bir bölümün üzerine asla yazılmaz. Bir bölüm reddedildiğinde geride hiçbir şey
kalmaz.

Çıkış durumu: bölüm yazıldıysa 0, reddedildiyse ya da yazılamadıysa 1,
kullanım hatasında 2.
</translation>
    </message>
    <message>
        <source>%1 needs the level number</source>
        <extracomment>%1 is a command such as &quot;new-spelling&quot;.</extracomment>
        <translation>%1 bölüm numarasını gerektirir</translation>
    </message>
    <message>
        <source>%1 is for a picture from the library; it is not used with --picture</source>
        <extracomment>%1 is a command-line option such as &quot;--library&quot;.</extracomment>
        <translation>%1 kitaplıktaki bir resim içindir; --picture ile kullanılmaz</translation>
    </message>
    <message>
        <source>new-spelling takes the level number only</source>
        <translation>new-spelling yalnızca bölüm numarasını alır</translation>
    </message>
    <message>
        <source>Wrote spelling level %1 (&quot;%2&quot;) in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word.</extracomment>
        <translation>Heceleme bölümü %1 (&quot;%2&quot;), GameData/Levels/%1 içine yazıldı.</translation>
    </message>
    <message>
        <source>Wrote spelling level %1 (&quot;%2&quot;) in %3/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the folder that holds GameData.</extracomment>
        <translation>Heceleme bölümü %1 (&quot;%2&quot;), %3/GameData/Levels/%1 içine yazıldı.</translation>
    </message>
    <message>
        <source>new-order takes the level number only; give the sentence in quotes with --sentence</source>
        <translation>new-order yalnızca bölüm numarasını alır; cümleyi tırnak içinde --sentence ile verin</translation>
    </message>
    <message>
        <source>Wrote word-order level %1 in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number.</extracomment>
        <translation>Kelime sırası bölümü %1, GameData/Levels/%1 içine yazıldı.</translation>
    </message>
    <message>
        <source>Wrote word-order level %1 in %2/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 the folder that holds GameData.</extracomment>
        <translation>Kelime sırası bölümü %1, %2/GameData/Levels/%1 içine yazıldı.</translation>
    </message>
    <message>
        <source>new-choice needs the level number and four words, or the level number alone for words from the picture library; got %1 words</source>
        <extracomment>%1 is the number of words given.</extracomment>
        <translation>new-choice bölüm numarası ve dört kelime ya da resim kitaplığından kelimeler için yalnızca bölüm numarası gerektirir; %1 kelime verildi</translation>
    </message>
    <message>
        <source>--seed is for words from the picture library; it is not used when the four words are given</source>
        <translation>--seed resim kitaplığından alınan kelimeler içindir; dört kelime verildiğinde kullanılmaz</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the four words; write it among them, or say with --answer which word it is</source>
        <extracomment>%1 is the word given with --word.</extracomment>
        <translation>&quot;%1&quot; dört kelimeden biri değil; onu kelimelerin arasına yazın ya da --answer ile hangi kelime olduğunu belirtin</translation>
    </message>
    <message>
        <source>the picture library does not know &quot;%1&quot;, so it cannot choose words to go with it; give the four words</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>resim kitaplığı &quot;%1&quot; kelimesini tanımıyor, bu yüzden ona uyan kelimeler seçemiyor; dört kelimeyi verin</translation>
    </message>
    <message>
        <source>the library has too few words to go with &quot;%1&quot;</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>kitaplıkta &quot;%1&quot; ile uyacak yeterince kelime yok</translation>
    </message>
    <message>
        <source>Wrote word-choice level %1 (&quot;%2&quot; among %3) in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the four words, quoted and joined by &quot;, &quot;.</extracomment>
        <translation>Kelime seçme bölümü %1 (%3 arasında &quot;%2&quot;), GameData/Levels/%1 içine yazıldı.</translation>
    </message>
    <message>
        <source>Wrote word-choice level %1 (&quot;%2&quot; among %3) in %4/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the four words, quoted and joined by &quot;, &quot;, %4 the folder that holds GameData.</extracomment>
        <translation>Kelime seçme bölümü %1 (%3 arasında &quot;%2&quot;), %4/GameData/Levels/%1 içine yazıldı.</translation>
    </message>
    <message>
        <source>%1 has %2 sentences of 3 to 8 words that no word-order level in this folder has yet, not %3</source>
        <extracomment>%1 is a file, %2 and %3 numbers of sentences.</extracomment>
        <translation>%1 içinde bu klasördeki hiçbir kelime sırası bölümünde henüz olmayan, 3 ile 8 kelimelik %2 cümle var, %3 değil</translation>
    </message>
    <message>
        <source>the theme &quot;%1&quot; has %2 words of 3 to 8 letters a-z that no spelling level in this folder asks for yet, not %3</source>
        <extracomment>%1 is a theme&apos;s name, %2 and %3 numbers of words.</extracomment>
        <translation>&quot;%1&quot; temasında bu klasördeki hiçbir heceleme bölümünün henüz sormadığı, a-z arası 3 ile 8 harfli %2 kelime var, %3 değil</translation>
    </message>
    <message>
        <source>the theme &quot;%1&quot; has %2 words of 3 to 8 letters a-z that no word-choice level in this folder asks for yet, not %3</source>
        <translation>&quot;%1&quot; temasında bu klasördeki hiçbir kelime seçme bölümünün henüz sormadığı, a-z arası 3 ile 8 harfli %2 kelime var, %3 değil</translation>
    </message>
    <message>
        <source>%1 is not used for %2 levels</source>
        <extracomment>%1 is a command-line option, %2 a kind of level as --kind writes it: picture, spelling, choice or order.</extracomment>
        <translation>%1, %2 türündeki bölümler için kullanılmaz</translation>
    </message>
    <message>
        <source>--kind must be picture, spelling, choice or order, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; picture, spelling, choice and order are the values to write.</extracomment>
        <translation>--kind picture, spelling, choice veya order olmalı, &apos;%1&apos; değil</translation>
    </message>
    <message>
        <source>Wrote word-order levels %1 to %2 in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers.</extracomment>
        <translation>%1 ile %2 arasındaki kelime sırası bölümleri GameData/Levels içine yazıldı.</translation>
    </message>
    <message>
        <source>Wrote word-order levels %1 to %2 in %3/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the folder that holds GameData.</extracomment>
        <translation>%1 ile %2 arasındaki kelime sırası bölümleri %3/GameData/Levels içine yazıldı.</translation>
    </message>
    <message>
        <source>Wrote spelling levels %1 to %2 (%3) in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name.</extracomment>
        <translation>%1 ile %2 arasındaki heceleme bölümleri (%3) GameData/Levels içine yazıldı.</translation>
    </message>
    <message>
        <source>Wrote spelling levels %1 to %2 (%3) in %4/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name, %4 the folder that holds GameData.</extracomment>
        <translation>%1 ile %2 arasındaki heceleme bölümleri (%3) %4/GameData/Levels içine yazıldı.</translation>
    </message>
    <message>
        <source>Wrote word-choice levels %1 to %2 (%3) in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name.</extracomment>
        <translation>%1 ile %2 arasındaki kelime seçme bölümleri (%3) GameData/Levels içine yazıldı.</translation>
    </message>
    <message>
        <source>Wrote word-choice levels %1 to %2 (%3) in %4/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name, %4 the folder that holds GameData.</extracomment>
        <translation>%1 ile %2 arasındaki kelime seçme bölümleri (%3) %4/GameData/Levels içine yazıldı.</translation>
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
        <translation>Kullanım: quillory-levels COMMAND [ARGUMENTS]

Bölüm yazarlarının, sütunları elle saymadan Quillory bölümleri yazmasına
yardım eder.

Komutlar:
  check [DIR]          bir oyuncunun açamayacağı ya da asla çözemeyeceği bölümleri listeler
  new-picture N ...    N resim bölümünü yazar: söylenen bir kelime ve on beş resim
  new-sentence N ...   N cümle bölümünü yazar: boşluklu bir cümle ve sekiz kelime
  new-spelling N ...   N heceleme bölümünü yazar: harflerinden kurulacak bir kelime
  new-order N ...      N kelime sırası bölümünü yazar: sıraya dizilecek bir cümle
  new-choice N ...     N kelime seçme bölümünü yazar: bir resim ve dört kelime
  library search WORD  resim kitaplığında bir kelimenin resimlerini listeler
  make-picture N ...   N resim bölümünü resim kitaplığından yazar
  make-pack ...        kitaplıktan aynı türde bir dizi bölüm yazar
  add-pack [DIR]       başlangıç paketini DIR içindeki son bölümün ardına ekler
  seed DIR             yeni bir DIR veri klasörüne başlangıç paketini verir
  classroom-setup ...  sınıfın sunucusunu kurar: her bilgisayar için bir oturum

DIR, GameData&apos;yı içeren, oyunun başlatıldığı klasördür; verilmezse geçerli
klasördür. Bir komutun argümanları için &apos;quillory-levels COMMAND --help&apos;
komutunu çalıştırın.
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
        <translation>Kullanım: quillory-levels make-pack --theme THEME --from N --count K [--distractors same|near|far] [--seed S] [--dir DIR]
       quillory-levels make-pack --kind spelling|choice --theme THEME --from N --count K [--seed S] [--dir DIR]
       quillory-levels make-pack --kind order --sentences FILE --from N --count K [--dir DIR]

N, N+1, ... N+K-1 resim bölümlerini yazar; THEME temasının, DIR içindeki
hiçbir resim bölümünün henüz sormadığı K kelimesinin her biri için bir bölüm;
küçük öğrencilerin ilk karşılaştığı kelimeler önce gelir. --distractors
verilmezse diğer resimler kelimenin düzeyine göre seçilir: ilk kelimeler için
uzak temalardan, yaygın kelimeler için yakın temalardan, daha seyrek olanlar
için aynı temadan.

--kind spelling ya da choice ile THEME temasının, DIR içinde o türdeki hiçbir
bölümün henüz sormadığı, a-z arası 3 ile 8 harfli K kelimesi için heceleme ya
da kelime seçme bölümleri yazar: önce DIR&apos;deki resim bölümlerinin öğrettiği
kelimeler, sonra ilk kelimeler, en kısalar önce. 4 ya da 5 harfli bir heceleme
kelimesi bir fazla harf, daha uzun bir kelime iki fazla harf alır; bir kelime
seçme bölümü, kelimesini ona benzeyen ya da aynı temadan üç kelime arasında
gösterir.

--kind order ile FILE içinden, DIR&apos;deki hiçbir kelime sırası bölümünde henüz
olmayan K cümle için kelime sırası bölümleri yazar, en az kelimeli olanlar
önce. FILE, başlangıç paketindeki sentences.tsv biçimindedir: sekmelerle
ayrılmış bir konu, boşluktan önceki metin, doğru kelime, boşluktan sonraki
metin ve yanlış kelimeler; boşluk doldurulunca 3 ile 8 kelimelik tek bir cümle
çıkıyorsa satır o cümleyi verir.

  --kind KIND    picture (varsayılan), spelling, choice ya da order
  --sentences FILE  kelime sırası bölümlerinin cümleleri
  --seed S       aynı S her seferinde aynı bölümleri verir (varsayılan: saat)
  --dir DIR      GameData&apos;yı içeren klasör (varsayılan: geçerli klasör)
  --library DIR  resim kitaplığı (varsayılan: araçla birlikte kurulan)
  --source emoji|any   yalnızca emoji resimleri (varsayılan) ya da damgalar da
  --pictures copy|link kitaplığın resimlerini bölümlere kopyalar (varsayılan) ya
                 da dosya sistemi izin veriyorsa sabit bağlantı kurar: yalnızca
                 dosyalarını kimsenin açmadığı, hazırlanmakta olan bir paket
                 için

Temalar (THEME İngilizce yazılır): animals, food, fruit and vegetables, clothes,
home, school, transport, weather and nature, body, jobs, sport and play, music,
colours and shapes, numbers, feelings, family, places.

Çıkış durumu: her bölüm yazıldıysa 0, bir bölüm reddedildiyse ya da
yazılamadıysa 1, kullanım hatasında 2.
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
        <translation>Quillory - kelimelerle eğlen</translation>
    </message>
    <message>
        <source>Says the title</source>
        <translation>Başlığı okur</translation>
    </message>
    <message>
        <source>Token Shop</source>
        <translation>Jeton Dükkânı</translation>
    </message>
    <message>
        <source>Level Selector</source>
        <translation>Bölüm Seç</translation>
    </message>
    <message>
        <source>Exit Game</source>
        <translation>Oyundan Çık</translation>
    </message>
    <message>
        <source>Token Show</source>
        <translation>Jeton Dükkânı</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Sonraki Sayfa</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Önceki Sayfa</translation>
    </message>
    <message>
        <source>Practise my mistakes</source>
        <translation>Hatalarımı tekrarla</translation>
    </message>
    <message>
        <source>Plays again the levels whose first answer was wrong</source>
        <translation>İlk cevabı yanlış olan bölümleri yeniden oynatır</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Dinle</translation>
    </message>
    <message>
        <source>Says the word or the sentence again (S)</source>
        <translation>Kelimeyi ya da cümleyi yeniden söyler (S)</translation>
    </message>
    <message>
        <source>Try Again!</source>
        <translation>Bir daha!</translation>
    </message>
    <message>
        <source>Next Level</source>
        <translation>Sonraki Bölüm</translation>
    </message>
    <message>
        <source>Return Home</source>
        <translation>Ana Sayfa</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Resimler</translation>
    </message>
    <message>
        <source>Picture 1</source>
        <translation>Resim 1</translation>
    </message>
    <message>
        <source>Picture 2</source>
        <translation>Resim 2</translation>
    </message>
    <message>
        <source>Picture 3</source>
        <translation>Resim 3</translation>
    </message>
    <message>
        <source>Picture 4</source>
        <translation>Resim 4</translation>
    </message>
    <message>
        <source>Picture 5</source>
        <translation>Resim 5</translation>
    </message>
    <message>
        <source>Picture 6</source>
        <translation>Resim 6</translation>
    </message>
    <message>
        <source>Picture 7</source>
        <translation>Resim 7</translation>
    </message>
    <message>
        <source>Picture 8</source>
        <translation>Resim 8</translation>
    </message>
    <message>
        <source>Picture 9</source>
        <translation>Resim 9</translation>
    </message>
    <message>
        <source>Picture 10</source>
        <translation>Resim 10</translation>
    </message>
    <message>
        <source>Picture 11</source>
        <translation>Resim 11</translation>
    </message>
    <message>
        <source>Picture 12</source>
        <translation>Resim 12</translation>
    </message>
    <message>
        <source>Picture 13</source>
        <translation>Resim 13</translation>
    </message>
    <message>
        <source>Picture 14</source>
        <translation>Resim 14</translation>
    </message>
    <message>
        <source>Picture 15</source>
        <translation>Resim 15</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Cümle</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Kontrol Et</translation>
    </message>
    <message>
        <source>Tokens</source>
        <translation>Jeton</translation>
    </message>
    <message>
        <source>Says how many tokens you have</source>
        <translation>Kaç jetonun olduğunu söyler</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Oyun</translation>
    </message>
    <message>
        <source>Wallpapers</source>
        <translation>Arka Plan</translation>
    </message>
    <message>
        <source>Cute Cat</source>
        <translation>Tatlı Kedi</translation>
    </message>
    <message>
        <source>5 Tokens</source>
        <translation>5 Jeton</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Satın Al</translation>
    </message>
    <message>
        <source>Mystical Forest</source>
        <translation>Büyülü Orman</translation>
    </message>
    <message>
        <source>10 Tokens</source>
        <translation>10 Jeton</translation>
    </message>
    <message>
        <source>Magic Castle</source>
        <translation>Sihirli Şato</translation>
    </message>
    <message>
        <source>15 Tokens</source>
        <translation>15 Jeton</translation>
    </message>
    <message>
        <source>Coming Soon!</source>
        <translation>Çok Yakında!</translation>
    </message>
    <message>
        <source>25 Tokens</source>
        <translation>25 Jeton</translation>
    </message>
    <message>
        <source>Rent</source>
        <translation>Kirala</translation>
    </message>
    <message>
        <source>35 Tokens</source>
        <translation>35 Jeton</translation>
    </message>
    <message>
        <source>40 Tokens</source>
        <translation>40 Jeton</translation>
    </message>
    <message>
        <source>50 Tokens</source>
        <translation>50 Jeton</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Opens or closes the menu (F10)</source>
        <translation>Menüyü açar veya kapatır (F10)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Reload levels</source>
        <translation>Bölümleri yenile</translation>
    </message>
    <message>
        <source>Grown-ups</source>
        <translation>Büyükler</translation>
    </message>
    <message>
        <source>Opens the grown-ups&apos; page</source>
        <translation>Büyükler sayfasını açar</translation>
    </message>
    <message>
        <source>Change player</source>
        <translation>Oyuncu değiştir</translation>
    </message>
    <message>
        <source>Goes back to &quot;Who is playing?&quot;</source>
        <translation>&quot;Kim oynuyor?&quot; ekranına döner</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Küçült</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Hoş geldin!</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Sayfa %1</translation>
    </message>
    <message>
        <source>Who is playing?</source>
        <translation>Kim oynuyor?</translation>
    </message>
    <message>
        <source>Select a Level!</source>
        <translation>Bir Bölüm Seç!</translation>
    </message>
    <message>
        <source>Select the right Image!</source>
        <translation>Doğru Resmi Seç!</translation>
    </message>
    <message>
        <source>Complete the proposition</source>
        <translation>Cümleyi tamamla</translation>
    </message>
    <message>
        <source>Loading the pictures...</source>
        <translation>Resimler yükleniyor...</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Doğru!</translation>
    </message>
    <message>
        <source>Blank, empty</source>
        <translation>Boşluk</translation>
    </message>
    <message>
        <source>In the blank</source>
        <translation>Boşluğa</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Ses açık</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Ses kapalı</translation>
    </message>
    <message>
        <source>No sound: the sound output cannot be opened</source>
        <translation>Ses yok: ses çıkışı açılamıyor</translation>
    </message>
    <message>
        <source>Turns the sound off</source>
        <translation>Sesi kapatır</translation>
    </message>
    <message>
        <source>Turns the sound on</source>
        <translation>Sesi açar</translation>
    </message>
    <message>
        <source>Tries to play sound again</source>
        <translation>Sesi yeniden açmayı dener</translation>
    </message>
    <message>
        <source>%1 Tokens</source>
        <translation>%1 Jeton</translation>
    </message>
    <message>
        <source>Blank: %1</source>
        <translation>Boşluk: %1</translation>
    </message>
    <message>
        <source>You have %1</source>
        <translation>Sende %1 var</translation>
    </message>
    <message>
        <source>Word: %1</source>
        <extracomment>Shown where the sound is off, before the word the picture level asks for</extracomment>
        <translation>Kelime: %1</translation>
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
        <translation>%1, alındı</translation>
    </message>
    <message>
        <source>Spell the word!</source>
        <translation>Kelimeyi yaz!</translation>
    </message>
    <message>
        <source>Put the words in order!</source>
        <translation>Kelimeleri sırala!</translation>
    </message>
    <message>
        <source>Which word is it?</source>
        <translation>Bu hangi kelime?</translation>
    </message>
    <message>
        <source>Says the word again</source>
        <translation>Kelimeyi yeniden söyler</translation>
    </message>
    <message>
        <source>Says the word once a word is chosen (S)</source>
        <translation>Bir kelime seçilince kelimeyi söyler (S)</translation>
    </message>
    <message>
        <source>Slot %1: %2</source>
        <extracomment>The screen reader&apos;s name of a slot; %1 is its number, %2 the letter or word in it</extracomment>
        <translation>Kutu %1: %2</translation>
    </message>
    <message>
        <source>Slot %1, empty</source>
        <extracomment>The screen reader&apos;s name of an empty slot; %1 is its number</extracomment>
        <translation>Kutu %1, boş</translation>
    </message>
    <message>
        <source>Sends it back</source>
        <extracomment>What a click on a filled slot does to the letter or word in it</extracomment>
        <translation>Yerine geri koyar</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <extracomment>The screen reader&apos;s name of a letter tile; %1 is its letter</extracomment>
        <translation>Harf %1</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Kartlar</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Kelimeler</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Resim</translation>
    </message>
</context>
<context>
    <name>NewLevel</name>
    <message>
        <source>%1 is longer than %2 characters</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;; %2 is a number.</extracomment>
        <translation>%1, %2 karakterden uzun</translation>
    </message>
    <message>
        <source>%1 holds a line break</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1 satır sonu içeriyor</translation>
    </message>
    <message>
        <source>the type</source>
        <translation>tür</translation>
    </message>
    <message>
        <source>the answer</source>
        <translation>cevap</translation>
    </message>
    <message>
        <source>the word</source>
        <translation>kelime</translation>
    </message>
    <message>
        <source>the sound text</source>
        <translation>söylenecek metin</translation>
    </message>
    <message>
        <source>the text before the blank</source>
        <translation>boşluktan önceki metin</translation>
    </message>
    <message>
        <source>the text after the blank</source>
        <translation>boşluktan sonraki metin</translation>
    </message>
    <message>
        <source>a word option</source>
        <translation>bir kelime seçeneği</translation>
    </message>
    <message>
        <source>the level number must be a whole number from 1 up, written without leading zeros (the game only finds folders named like that)</source>
        <translation>bölüm numarası 1 veya daha büyük bir tam sayı olmalı ve başında sıfır olmadan yazılmalı (oyun yalnızca böyle adlandırılmış klasörleri bulur)</translation>
    </message>
    <message>
        <source>the level number is too large; levels go up to %1</source>
        <translation>bölüm numarası çok büyük; bölümler en fazla %1 olabilir</translation>
    </message>
    <message>
        <source>the answer must be a number from 1 to %1</source>
        <translation>cevap 1 ile %1 arasında bir sayı olmalı</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1 boş</translation>
    </message>
    <message>
        <source>level %1 exists already (%2); choose another number or move the old level away first</source>
        <extracomment>%1 is the level&apos;s number, %2 its folder.</extracomment>
        <translation>bölüm %1 zaten var (%2); başka bir numara seçin ya da önce eski bölümü başka yere taşıyın</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) cannot be opened: %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the system&apos;s reason.</extracomment>
        <translation>resim %1 (&apos;%2&apos;) açılamıyor: %3</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) cannot be read as a picture: %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the reason.</extracomment>
        <translation>resim %1 (&apos;%2&apos;) resim olarak okunamıyor: %3</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) could not be stored as %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the file it was to become.</extracomment>
        <translation>resim %1 (&apos;%2&apos;) %3 olarak saklanamadı</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) is not one the game can show: %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the reason.</extracomment>
        <translation>resim %1 (&apos;%2&apos;) oyunun gösterebileceği bir resim değil: %3</translation>
    </message>
    <message>
        <source>cannot make a folder in %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>%1 içinde klasör oluşturulamıyor: %2</translation>
    </message>
    <message>
        <source>cannot move the new level into %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>yeni bölüm %1 içine taşınamıyor: %2</translation>
    </message>
    <message>
        <source>cannot write datelevel.txt: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>datelevel.txt yazılamıyor: %1</translation>
    </message>
    <message>
        <source>%1 holds a line break; each value must stay on its one line</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1 satır sonu içeriyor; her değer kendi satırında kalmalı</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1 UTF-8 metin değil</translation>
    </message>
    <message>
        <source>%1 is %2 characters long; a level file keeps at most %3</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;; %2 and %3 are numbers.</extracomment>
        <translation>%1 %2 karakter uzunluğunda; bir bölüm dosyası en fazla %3 karakter alır</translation>
    </message>
    <message>
        <source>word %1</source>
        <extracomment>Names one of the eight word options of a sentence level; %1 is its number.
----------
Names one of the four words of a choosing level; %1 is its number.</extracomment>
        <translation>kelime %1</translation>
    </message>
    <message>
        <source>the extra letters</source>
        <translation>fazla harfler</translation>
    </message>
    <message>
        <source>the sentence</source>
        <translation>cümle</translation>
    </message>
    <message>
        <source>words %1 and %2 are both &quot;%3&quot;; the four words must differ</source>
        <extracomment>%1 and %2 are the numbers of two of the four words, %3 the word.</extracomment>
        <translation>%1. ve %2. kelimelerin ikisi de &quot;%3&quot;; dört kelime birbirinden farklı olmalı</translation>
    </message>
    <message>
        <source>the level needs its word&apos;s picture</source>
        <translation>bölüm, kelimesinin resmini gerektirir</translation>
    </message>
</context>
<context>
    <name>OrderPage</name>
    <message>
        <source>Se&amp;ntence, as the child will build it:</source>
        <translation>&amp;Cümle (çocuğun kuracağı biçimiyle):</translation>
    </message>
    <message>
        <source>Sentence to put in order</source>
        <translation>Sıralanacak cümle</translation>
    </message>
    <message>
        <source>The cat sits on the mat.</source>
        <extracomment>An example sentence of the reader&apos;s language, as a child would put it in order.</extracomment>
        <translation>Kedi minderin üstünde oturuyor.</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>Dinle</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>&amp;Dinle</translation>
    </message>
    <message>
        <source>3 to 8 words with one space between them. The capital letter and the full stop or question mark stay with their words; the child puts the words in order from shuffled tiles.</source>
        <translation>Aralarında birer boşluk olan 3 ile 8 kelime. Büyük harf ve nokta ya da soru işareti kendi kelimeleriyle kalır; çocuk karıştırılmış kartlardan kelimeleri sıraya koyar.</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>Bölümü &amp;kaydet</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>Level %1</source>
        <extracomment>A level button in the level selector; %1 is the level&apos;s number.</extracomment>
        <translation>Bölüm %1</translation>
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
        <translation>Buraya bir resim bırakın ya da kitaplıktan bir resim seçin</translation>
    </message>
    <message>
        <source>Cell %1, empty, the right picture</source>
        <translation>Hücre %1, boş, doğru resim</translation>
    </message>
    <message>
        <source>Cell %1, empty</source>
        <translation>Hücre %1, boş</translation>
    </message>
    <message>
        <source>Cell %1, %2, the right picture</source>
        <extracomment>%2 is the picture&apos;s file name without its extension.</extracomment>
        <translation>Hücre %1, %2, doğru resim</translation>
    </message>
    <message>
        <source>Cell %1, %2</source>
        <extracomment>%2 is the picture&apos;s file name without its extension.</extracomment>
        <translation>Hücre %1, %2</translation>
    </message>
</context>
<context>
    <name>PictureLibrary</name>
    <message>
        <source>Type the word first: the other pictures are chosen to go with it.</source>
        <translation>Önce kelimeyi yazın: diğer resimler ona uygun seçilir.</translation>
    </message>
    <message>
        <source>The picture library has no picture of &quot;%1&quot;; choose a theme for the other pictures.</source>
        <translation>Resim kitaplığında &quot;%1&quot; resmi yok; diğer resimler için bir tema seçin.</translation>
    </message>
    <message>
        <source>The picture library has no theme &quot;%1&quot;.</source>
        <translation>Resim kitaplığında &quot;%1&quot; teması yok.</translation>
    </message>
    <message>
        <source>The picture library has too few pictures to go with &quot;%1&quot;.</source>
        <translation>Resim kitaplığında &quot;%1&quot; ile uyacak yeterince resim yok.</translation>
    </message>
    <message>
        <source>The picture library has too few words to go with &quot;%1&quot;.</source>
        <translation>Resim kitaplığında &quot;%1&quot; ile uyacak yeterince kelime yok.</translation>
    </message>
</context>
<context>
    <name>PicturePage</name>
    <message>
        <source>&amp;Word:</source>
        <translation>&amp;Kelime:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Kelime</translation>
    </message>
    <message>
        <source>the word the game says</source>
        <translation>oyunun söylediği kelime</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>Dinle</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>&amp;Dinle</translation>
    </message>
    <message>
        <source>Drop pictures on the cells or drag one cell onto another. Keys: arrows move, Ctrl+arrow carries the picture, Space marks the right picture, Delete empties a cell.</source>
        <translation>Resimleri hücrelere bırakın ya da bir hücreyi diğerinin üstüne sürükleyin. Tuşlar: oklar hareket ettirir, Ctrl+ok resmi taşır, Boşluk doğru resmi işaretler, Delete hücreyi boşaltır.</translation>
    </message>
    <message>
        <source>Open pictures</source>
        <translation>Resim aç</translation>
    </message>
    <message>
        <source>&amp;Open pictures…</source>
        <translation>Resim &amp;aç…</translation>
    </message>
    <message>
        <source>Mark as right</source>
        <translation>Doğru olarak işaretle</translation>
    </message>
    <message>
        <source>&amp;Mark as right</source>
        <translation>Doğru olarak &amp;işaretle</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>Hücreyi boşalt</translation>
    </message>
    <message>
        <source>Empty &amp;cell</source>
        <translation>&amp;Hücreyi boşalt</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>Bölümü &amp;kaydet</translation>
    </message>
    <message>
        <source>Picture library</source>
        <translation>Resim kitaplığı</translation>
    </message>
    <message>
        <source>Search the picture library</source>
        <translation>Resim kitaplığında ara</translation>
    </message>
    <message>
        <source>Search by word, then press Enter</source>
        <translation>Kelimeyle arayın, sonra Enter&apos;a basın</translation>
    </message>
    <message>
        <source>Pictures found</source>
        <translation>Bulunan resimler</translation>
    </message>
    <message>
        <source>Enter puts the picture into the chosen cell</source>
        <translation>Enter resmi seçilen hücreye koyar</translation>
    </message>
    <message>
        <source>Fill the rest from the library</source>
        <translation>Gerisini kitaplıktan doldur</translation>
    </message>
    <message>
        <source>Fill the &amp;rest from the library</source>
        <translation>&amp;Gerisini kitaplıktan doldur</translation>
    </message>
    <message>
        <source>%1 was left out: there is no empty cell for it.</source>
        <translation>%1 dışarıda kaldı: onun için boş hücre yok.</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>Resim kitaplığı kurulu değil.</translation>
    </message>
    <message>
        <source>Type a word to search for.</source>
        <translation>Aranacak bir kelime yazın.</translation>
    </message>
    <message>
        <source>No picture of &quot;%1&quot; in the library.</source>
        <translation>Kitaplıkta &quot;%1&quot; resmi yok.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A library picture&apos;s tip: %1 is its word, %2 its theme.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>1 picture: Enter or a drag puts one into a cell.</source>
        <translation>1 resim: Enter veya sürükleme onu bir hücreye koyar.</translation>
    </message>
    <message>
        <source>%1 pictures: Enter or a drag puts one into a cell.</source>
        <translation>%1 resim: Enter veya sürükleme birini bir hücreye koyar.</translation>
    </message>
    <message>
        <source>Meaning in %1:</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>%1 anlamı:</translation>
    </message>
    <message>
        <source>Meaning in %1</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>%1 anlamı</translation>
    </message>
    <message>
        <source>What the word means in %1. The game shows and says it after a right answer; leave it empty for none.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>Kelimenin %1 anlamı. Oyun bunu doğru cevaptan sonra gösterir ve söyler; istemiyorsanız boş bırakın.</translation>
    </message>
    <message>
        <source>the word in %1</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>%1 kelime</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>The picture is too large (%1 x %2 pixels)</source>
        <extracomment>%1 x %2 are the picture&apos;s width and height in pixels.</extracomment>
        <translation>Resim çok büyük (%1 x %2 piksel)</translation>
    </message>
    <message>
        <source>The file is not a PNG picture</source>
        <translation>Dosya bir PNG resmi değil</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Bellek yetersiz</translation>
    </message>
    <message>
        <source>Unable to read image data</source>
        <translation>Resim verisi okunamıyor</translation>
    </message>
</context>
<context>
    <name>PlayerLanguage</name>
    <message>
        <source>The language chosen in %1 cannot be read, so the computer&apos;s language is used. Choosing it again on the grown-ups&apos; page saves it anew.</source>
        <translation>%1 içinde seçilen dil okunamıyor, bu yüzden bilgisayarın dili kullanılıyor. Dili büyükler sayfasında yeniden seçerseniz yeniden kaydedilir.</translation>
    </message>
    <message>
        <source>The language the game speaks in, chosen in %1, cannot be read, so the game speaks English only. Choosing it again on the grown-ups&apos; page saves it anew.</source>
        <translation>%1 içinde seçilen, oyunun konuştuğu dil okunamıyor, bu yüzden oyun yalnızca İngilizce konuşuyor. Dili büyükler sayfasında yeniden seçerseniz yeniden kaydedilir.</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player %1</source>
        <extracomment>A player without a name; %1 is the player&apos;s number.</extracomment>
        <translation>Oyuncu %1</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Renumbering the levels&apos; answers</source>
        <translation>Bölüm cevapları yeniden numaralanıyor</translation>
    </message>
    <message>
        <source>Reading the levels&apos; answers</source>
        <translation>Bölüm cevapları okunuyor</translation>
    </message>
    <message>
        <source>Reading the practice schedule</source>
        <translation>Tekrar planı okunuyor</translation>
    </message>
    <message>
        <source>Removing a deleted level from the practice</source>
        <translation>Silinen bir bölüm tekrardan çıkarılıyor</translation>
    </message>
    <message>
        <source>Putting back the practice schedule</source>
        <translation>Tekrar planı geri yükleniyor</translation>
    </message>
    <message>
        <source>Connecting to the classroom&apos;s server</source>
        <translation>Sınıf sunucusuna bağlanılıyor</translation>
    </message>
    <message>
        <source>stopped</source>
        <extracomment>Why a connection to the classroom&apos;s server failed: the game was stopping.</extracomment>
        <translation>durduruldu</translation>
    </message>
    <message>
        <source>Setting up the classroom&apos;s server</source>
        <translation>Sınıf sunucusu kuruluyor</translation>
    </message>
    <message>
        <source>the random number source could not be started</source>
        <translation>rastgele sayı kaynağı başlatılamadı</translation>
    </message>
    <message>
        <source>a classroom&apos;s server is a PostgreSQL server</source>
        <translation>sınıf sunucusu bir PostgreSQL sunucusu olmalıdır</translation>
    </message>
    <message>
        <source>the role names&apos; prefix may hold only a-z, 0-9 and _</source>
        <translation>rol adlarının öneki yalnızca a-z, 0-9 ve _ içerebilir</translation>
    </message>
    <message>
        <source>Recording the schema version</source>
        <translation>Şema sürümü kaydediliyor</translation>
    </message>
    <message>
        <source>Reading the answers to migrate</source>
        <translation>Taşınacak cevaplar okunuyor</translation>
    </message>
    <message>
        <source>Migrating the answers</source>
        <translation>Cevaplar taşınıyor</translation>
    </message>
    <message>
        <source>Creating the tables</source>
        <translation>Tablolar oluşturuluyor</translation>
    </message>
    <message>
        <source>Giving the answers this seat&apos;s identifier</source>
        <translation>Cevaplara bu bilgisayarın kimliği veriliyor</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An error of the answers database: %1 is what was being done, %2 what went wrong.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>unknown database error</source>
        <translation>bilinmeyen veritabanı hatası</translation>
    </message>
    <message>
        <source>Starting a transaction</source>
        <translation>İşlem başlatılıyor</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Kaydediliyor</translation>
    </message>
    <message>
        <source>Opening the answers database</source>
        <translation>Cevap veritabanı açılıyor</translation>
    </message>
    <message>
        <source>Reading the schema version</source>
        <translation>Şema sürümü okunuyor</translation>
    </message>
    <message>
        <source>it was made by a newer version of the game (schema %1)</source>
        <extracomment>%1 is a number.</extracomment>
        <translation>oyunun daha yeni bir sürümüyle oluşturulmuş (şema %1)</translation>
    </message>
    <message>
        <source>Saving an answer</source>
        <translation>Bir cevap kaydediliyor</translation>
    </message>
    <message>
        <source>Recording this computer&apos;s name</source>
        <translation>Bu bilgisayarın adı kaydediliyor</translation>
    </message>
    <message>
        <source>Reading this computer&apos;s name</source>
        <translation>Bu bilgisayarın adı okunuyor</translation>
    </message>
    <message>
        <source>Reading the classroom&apos;s server&apos;s rules</source>
        <translation>Sınıf sunucusunun kuralları okunuyor</translation>
    </message>
    <message>
        <source>The CSV file could not be written (%1)</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>CSV dosyası yazılamadı (%1)</translation>
    </message>
    <message>
        <source>Reading the figures</source>
        <translation>İstatistikler okunuyor</translation>
    </message>
    <message>
        <source>Reading the practice levels</source>
        <translation>Tekrar bölümleri okunuyor</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A computer in the figures: %1 is its name, %2 the start of its identifier.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Reading the players</source>
        <translation>Oyuncular okunuyor</translation>
    </message>
    <message>
        <source>Reading the answers to send</source>
        <translation>Gönderilecek cevaplar okunuyor</translation>
    </message>
    <message>
        <source>Reading the answers</source>
        <translation>Cevaplar okunuyor</translation>
    </message>
    <message>
        <source>This computer&apos;s seat identifier could not be kept in %1 (%2). Its answers are recorded under a new identifier each time the game starts.</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Bu bilgisayarın kimliği %1 içinde saklanamadı (%2). Cevapları, oyun her başladığında yeni bir kimlikle kaydedilir.</translation>
    </message>
    <message>
        <source>This computer&apos;s seat identifier in %1 cannot be read (%2). A new one is made: the answers recorded before stay in the answers database but no longer show as this computer&apos;s.</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Bu bilgisayarın %1 içindeki kimliği okunamıyor (%2). Yeni bir kimlik oluşturuldu: önceki cevaplar veritabanında kalır ama artık bu bilgisayarınki olarak görünmez.</translation>
    </message>
    <message>
        <source>This computer&apos;s seat identifier in %1 is damaged. A new one is made: the answers recorded before stay in the answers database but no longer show as this computer&apos;s.</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>Bu bilgisayarın %1 içindeki kimliği bozuk. Yeni bir kimlik oluşturuldu: önceki cevaplar veritabanında kalır ama artık bu bilgisayarınki olarak görünmez.</translation>
    </message>
    <message>
        <source>Marking answers sent</source>
        <translation>Cevaplar gönderildi olarak işaretleniyor</translation>
    </message>
    <message>
        <source>The answers could not be saved (%1). The game goes on, and the answers are kept to be saved as soon as that works again.</source>
        <extracomment>%1 is the error message.</extracomment>
        <translation>Cevaplar kaydedilemedi (%1). Oyun devam ediyor; cevaplar saklanıyor ve mümkün olunca kaydedilecek.</translation>
    </message>
    <message>
        <source>the file cannot be found</source>
        <translation>dosya bulunamıyor</translation>
    </message>
    <message>
        <source>The answers database %1 was removed while the game was running. A new one has been started.</source>
        <extracomment>%1 is the database file&apos;s path.</extracomment>
        <translation>Cevap veritabanı %1 oyun sürerken silindi. Yenisi başlatıldı.</translation>
    </message>
    <message>
        <source>Reading the classroom&apos;s answers</source>
        <translation>Sınıfın cevapları okunuyor</translation>
    </message>
    <message>
        <source>no classroom server is set up</source>
        <translation>kurulu bir sınıf sunucusu yok</translation>
    </message>
    <message>
        <source>Logging in to the classroom&apos;s server as the teacher (%1; its password is only in the teacher&apos;s own password file)</source>
        <extracomment>%1 is the teacher&apos;s login name on the server.</extracomment>
        <translation>Sınıf sunucusuna öğretmen olarak giriş yapılıyor (%1; parolası yalnızca öğretmenin kendi parola dosyasındadır)</translation>
    </message>
    <message>
        <source>The password library could not be started</source>
        <translation>Parola kitaplığı başlatılamadı</translation>
    </message>
    <message>
        <source>Reading the teacher password</source>
        <translation>Öğretmen parolası okunuyor</translation>
    </message>
    <message>
        <source>The teacher password could not be stored (out of memory)</source>
        <translation>Öğretmen parolası saklanamadı (bellek yetersiz)</translation>
    </message>
    <message>
        <source>Storing the teacher password</source>
        <translation>Öğretmen parolası saklanıyor</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Player:</source>
        <extracomment>Label of the list to choose a player from</extracomment>
        <translation>Oyuncu:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Oyuncu</translation>
    </message>
    <message>
        <source>Waiting for the classroom&apos;s server…</source>
        <translation>Sınıf sunucusu bekleniyor…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Stops waiting for the classroom&apos;s server</source>
        <translation>Sınıf sunucusunu beklemeyi bırakır</translation>
    </message>
    <message>
        <source>Minutes played per day, last 30 days</source>
        <translation>Günlük oynanan dakika, son 30 gün</translation>
    </message>
    <message>
        <source>Words most often missed</source>
        <translation>En sık yanlış yapılan kelimeler</translation>
    </message>
    <message>
        <source>Figures as a table</source>
        <translation>Tablo olarak istatistikler</translation>
    </message>
    <message>
        <source>Figure</source>
        <extracomment>Column header: what a row gives, e.g. &quot;Levels solved&quot;</extracomment>
        <translation>İstatistik</translation>
    </message>
    <message>
        <source>Value</source>
        <extracomment>Column header: the row&apos;s number or time, e.g. &quot;3 minutes&quot;</extracomment>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <extracomment>The button that saves the answers as a CSV file, and the title of the window that asks where</extracomment>
        <translation>CSV olarak dışa aktar</translation>
    </message>
    <message>
        <source>Saves the chosen player&apos;s answers as a CSV file</source>
        <translation>Seçilen oyuncunun cevaplarını CSV dosyası olarak kaydeder</translation>
    </message>
    <message>
        <source>Export all players</source>
        <translation>Tüm oyuncuları dışa aktar</translation>
    </message>
    <message>
        <source>Saves every player&apos;s answers as one CSV file</source>
        <translation>Tüm oyuncuların cevaplarını tek bir CSV dosyası olarak kaydeder</translation>
    </message>
    <message>
        <source>This classroom&apos;s server lets every computer read and change the answers of every computer. The game&apos;s README says how to set it up so that each computer reaches only its own.</source>
        <translation>Bu sınıf sunucusu her bilgisayarın tüm bilgisayarların cevaplarını okuyup değiştirmesine izin veriyor. Oyunun README dosyası, her bilgisayarın yalnızca kendi cevaplarına erişmesi için nasıl kurulacağını anlatır.</translation>
    </message>
    <message>
        <source>Cancelled: the classroom&apos;s server has not answered.</source>
        <translation>İptal edildi: sınıf sunucusu yanıt vermedi.</translation>
    </message>
    <message>
        <source>%1 today</source>
        <extracomment>%1 is how long a player played, e.g. &quot;5 minutes&quot;</extracomment>
        <translation>bugün %1</translation>
    </message>
    <message>
        <source>%1 yesterday</source>
        <extracomment>%1 is how long a player played, e.g. &quot;5 minutes&quot;</extracomment>
        <translation>dün %1</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 is how long a player played, e.g. &quot;5 minutes&quot;; %2 is a day, e.g. &quot;Mon 14 Dec&quot;</extracomment>
        <translation>%2 günü %1</translation>
    </message>
    <message>
        <source>Played today, %1</source>
        <extracomment>%1 is today&apos;s date, e.g. &quot;Mon 14 Dec&quot;</extracomment>
        <translation>Bugün oynandı, %1</translation>
    </message>
    <message>
        <source>Played yesterday, %1</source>
        <extracomment>%1 is yesterday&apos;s date, e.g. &quot;Sun 13 Dec&quot;</extracomment>
        <translation>Dün oynandı, %1</translation>
    </message>
    <message>
        <source>Played on %1</source>
        <extracomment>%1 is a day, e.g. &quot;Mon 14 Dec&quot;</extracomment>
        <translation>%1 günü oynandı</translation>
    </message>
    <message>
        <source>0 minutes</source>
        <translation>0 dakika</translation>
    </message>
    <message>
        <source>under 1 minute</source>
        <translation>1 dakikadan az</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 dakika</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <extracomment>%1 is a number of minutes, more than one</extracomment>
        <translation>%1 dakika</translation>
    </message>
    <message>
        <source>1 time</source>
        <extracomment>How often a word was missed</extracomment>
        <translation>1 kez</translation>
    </message>
    <message>
        <source>%1 times</source>
        <extracomment>How often a word was missed; %1 is more than one</extracomment>
        <translation>%1 kez</translation>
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
        <translation>CSV dosyaları (*.csv)</translation>
    </message>
    <message>
        <source>Teacher password</source>
        <extracomment>The title of the window that asks for the teacher password</extracomment>
        <translation>Öğretmen parolası</translation>
    </message>
    <message>
        <source>%1: no play.</source>
        <extracomment>%1 is the chart&apos;s name</extracomment>
        <translation>%1: oyun yok.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 is the chart&apos;s name; %2 lists what it shows</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1: %2; no play on the other days.</source>
        <extracomment>%1 is the chart&apos;s name; %2 lists the days with play</extracomment>
        <translation>%1: %2; diğer günlerde oyun yok.</translation>
    </message>
    <message>
        <source>today</source>
        <comment>chart</comment>
        <extracomment>Under the chart&apos;s last bar</extracomment>
        <translation>bugün</translation>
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
        <translation>%1: henüz yok.</translation>
    </message>
    <message>
        <source>No word missed yet.</source>
        <translation>Henüz yanlış yapılan kelime yok.</translation>
    </message>
    <message>
        <source>The classroom&apos;s answers could not be read: %1</source>
        <extracomment>%1 says what went wrong</extracomment>
        <translation>Sınıfın cevapları okunamadı: %1</translation>
    </message>
    <message>
        <source>There is no player to show yet.</source>
        <translation>Henüz gösterilecek oyuncu yok.</translation>
    </message>
    <message>
        <source>This computer only</source>
        <extracomment>Button: back from every classroom computer&apos;s players to this computer&apos;s</extracomment>
        <translation>Yalnızca bu bilgisayar</translation>
    </message>
    <message>
        <source>Whole class</source>
        <extracomment>Button: shows the players of every computer in the classroom</extracomment>
        <translation>Tüm sınıf</translation>
    </message>
    <message>
        <source>Shows only this computer&apos;s players again</source>
        <translation>Yeniden yalnızca bu bilgisayarın oyuncularını gösterir</translation>
    </message>
    <message>
        <source>Shows the players of every computer in the classroom; asks for the teacher password</source>
        <translation>Sınıftaki tüm bilgisayarların oyuncularını gösterir; öğretmen parolasını sorar</translation>
    </message>
    <message>
        <source>No teacher password is set yet. Choose one:</source>
        <translation>Henüz öğretmen parolası yok. Bir parola seçin:</translation>
    </message>
    <message>
        <source>The teacher password cannot be empty.</source>
        <translation>Öğretmen parolası boş olamaz.</translation>
    </message>
    <message>
        <source>Type the same teacher password again:</source>
        <translation>Aynı öğretmen parolasını yeniden yazın:</translation>
    </message>
    <message>
        <source>The two passwords were not the same. No teacher password has been set.</source>
        <translation>İki parola aynı değil. Öğretmen parolası belirlenmedi.</translation>
    </message>
    <message>
        <source>The teacher password could not be set: another computer has just set one. Please use that one.</source>
        <translation>Öğretmen parolası belirlenemedi: başka bir bilgisayar az önce bir parola belirledi. Lütfen onu kullanın.</translation>
    </message>
    <message>
        <source>Teacher password:</source>
        <translation>Öğretmen parolası:</translation>
    </message>
    <message>
        <source>That is not the teacher password.</source>
        <translation>Bu, öğretmen parolası değil.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A player of the classroom: %1 is their name, %2 their computer</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The answers could not be read: there is no answers database.</source>
        <translation>Cevaplar okunamadı: cevap veritabanı yok.</translation>
    </message>
    <message>
        <source>The answers could not be read: %1</source>
        <extracomment>%1 says what went wrong</extracomment>
        <translation>Cevaplar okunamadı: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Answers right on the first try (%1) out of all first answers (%2)</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Levels solved: %1</source>
        <extracomment>%1 is a number</extracomment>
        <translation>Tamamlanan bölümler: %1</translation>
    </message>
    <message>
        <source>Answers right on the first try: %1</source>
        <extracomment>%1 is e.g. &quot;3 of 4&quot;</extracomment>
        <translation>İlk denemede doğru cevaplar: %1</translation>
    </message>
    <message>
        <source>Levels solved</source>
        <translation>Tamamlanan bölümler</translation>
    </message>
    <message>
        <source>Answers right on the first try</source>
        <translation>İlk denemede doğru cevaplar</translation>
    </message>
    <message>
        <source>none yet</source>
        <extracomment>No word has been missed so far</extracomment>
        <translation>henüz yok</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <extracomment>%1 is a word or sentence the player missed</extracomment>
        <translation>Yanlış: %1</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1: %2.</source>
        <extracomment>%1 is the file&apos;s path; %2 says what went wrong</extracomment>
        <translation>CSV dosyası %1 konumuna yazılamadı: %2.</translation>
    </message>
    <message>
        <source>Every player&apos;s answers were saved to %1.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Tüm oyuncuların cevapları %1 konumuna kaydedildi.</translation>
    </message>
    <message>
        <source>The answers were saved to %1.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Cevaplar %1 konumuna kaydedildi.</translation>
    </message>
    <message>
        <source>By kind of exercise</source>
        <extracomment>Heading of the table that gives the figures for each kind of level: pictures, sentences, spelling and so on</extracomment>
        <translation>Alıştırma türüne göre</translation>
    </message>
    <message>
        <source>Figures by kind of exercise</source>
        <translation>Alıştırma türüne göre istatistikler</translation>
    </message>
    <message>
        <source>Kind</source>
        <extracomment>Column header: the kind of level a row gives, e.g. &quot;Spelling&quot;</extracomment>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Solved</source>
        <extracomment>Column header: levels of the row&apos;s kind answered right at least once; keep it short</extracomment>
        <translation>Çözülen</translation>
    </message>
    <message>
        <source>First try</source>
        <extracomment>Column header: answers right on the first try, e.g. &quot;3 of 4&quot;; keep it short</extracomment>
        <translation>İlk denemede</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>Column header: how many answers were given in levels of the row&apos;s kind; keep it short</extracomment>
        <translation>Cevaplar</translation>
    </message>
    <message>
        <source>The figures by kind of exercise show once the classroom&apos;s server has been set up again with this version of the game.</source>
        <translation>Alıştırma türüne göre istatistikler, sınıf sunucusu oyunun bu sürümüyle yeniden kurulduğunda görünür.</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>A kind of level: finding the picture of a word</extracomment>
        <translation>Resimler</translation>
    </message>
    <message>
        <source>Sentences</source>
        <extracomment>A kind of level: putting the missing word into a sentence</extracomment>
        <translation>Cümleler</translation>
    </message>
    <message>
        <source>Spelling</source>
        <extracomment>A kind of level: spelling a word from letter tiles</extracomment>
        <translation>Heceleme</translation>
    </message>
    <message>
        <source>Word order</source>
        <extracomment>A kind of level: putting the words of a sentence in order</extracomment>
        <translation>Kelime sırası</translation>
    </message>
    <message>
        <source>Reading</source>
        <extracomment>A kind of level: choosing, of four written words, the one a picture shows</extracomment>
        <translation>Kelime seçme</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>it cannot be decoded (%1)</source>
        <extracomment>Why a level&apos;s recording is not played; %1 is the decoder&apos;s reason.</extracomment>
        <translation>çözülemiyor (%1)</translation>
    </message>
    <message>
        <source>it has %1 channels at %2 Hz, which cannot be played</source>
        <extracomment>Why a level&apos;s recording is not played; %1 channels, %2 samples a second.</extracomment>
        <translation>%2 Hz&apos;de %1 kanalı var, bu çalınamaz</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <extracomment>Why a level&apos;s recording is not played.</extracomment>
        <translation>içinde ses yok</translation>
    </message>
    <message>
        <source>it lasts longer than %1 seconds</source>
        <extracomment>Why a level&apos;s recording is not played; %1 is a number of seconds.</extracomment>
        <translation>%1 saniyeden uzun sürüyor</translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Add recording</source>
        <translation>Ses kaydı ekle</translation>
    </message>
    <message>
        <source>A&amp;dd recording…</source>
        <translation>Ses kaydı &amp;ekle…</translation>
    </message>
    <message>
        <source>Play recording</source>
        <translation>Ses kaydını çal</translation>
    </message>
    <message>
        <source>Pla&amp;y recording</source>
        <translation>Ses kaydını ç&amp;al</translation>
    </message>
    <message>
        <source>Remove recording</source>
        <translation>Ses kaydını kaldır</translation>
    </message>
    <message>
        <source>Remo&amp;ve recording</source>
        <translation>Ses kaydını &amp;kaldır</translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <extracomment>%1 is the recording&apos;s file name.</extracomment>
        <translation>Ses kaydı: %1</translation>
    </message>
    <message>
        <source>No recording: the game&apos;s voice says it</source>
        <translation>Ses kaydı yok: oyunun sesi söyler</translation>
    </message>
</context>
<context>
    <name>Seed</name>
    <message>
        <source>The starter levels could not be added: %1.</source>
        <extracomment>%1 says why, as a clause without a full stop.</extracomment>
        <translation>Başlangıç bölümleri eklenemedi: %1.</translation>
    </message>
</context>
<context>
    <name>Sentence</name>
    <message>
        <source>Put the missing word in brackets, as in &quot;The cat is [on] the mat.&quot;</source>
        <extracomment>The example may be a sentence of the reader&apos;s language, with the same brackets.</extracomment>
        <translation>Eksik kelimeyi köşeli paranteze alın, örneğin &quot;Kedi [minderin] üstünde.&quot;</translation>
    </message>
    <message>
        <source>A &quot;]&quot; comes before its &quot;[&quot;; put the missing word between &quot;[&quot; and &quot;]&quot;.</source>
        <translation>Bir &quot;]&quot; kendi &quot;[&quot; işaretinden önce geliyor; eksik kelimeyi &quot;[&quot; ile &quot;]&quot; arasına koyun.</translation>
    </message>
    <message>
        <source>The &quot;[&quot; is never closed; end the missing word with &quot;]&quot;.</source>
        <translation>&quot;[&quot; hiç kapatılmamış; eksik kelimeyi &quot;]&quot; ile bitirin.</translation>
    </message>
    <message>
        <source>Only one word can be missing: put only one pair of brackets in the sentence.</source>
        <translation>Yalnızca bir kelime eksik olabilir: cümleye tek bir çift köşeli parantez koyun.</translation>
    </message>
    <message>
        <source>The brackets are empty; write the missing word between them.</source>
        <translation>Köşeli parantezler boş; eksik kelimeyi aralarına yazın.</translation>
    </message>
</context>
<context>
    <name>SentencePage</name>
    <message>
        <source>Se&amp;ntence, with the missing word in brackets:</source>
        <translation>&amp;Cümle (eksik kelime köşeli parantez içinde):</translation>
    </message>
    <message>
        <source>Sentence, with the missing word in brackets</source>
        <translation>Cümle (eksik kelime köşeli parantez içinde)</translation>
    </message>
    <message>
        <source>The cat is [on] the mat.</source>
        <extracomment>An example sentence of the reader&apos;s language, with its missing word in square brackets.</extracomment>
        <translation>Kedi [minderin] üstünde.</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>Dinle</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>&amp;Dinle</translation>
    </message>
    <message>
        <source>The seven other words</source>
        <translation>Diğer yedi kelime</translation>
    </message>
    <message>
        <source>Other word 1</source>
        <translation>Diğer kelime 1</translation>
    </message>
    <message>
        <source>&amp;1</source>
        <translation>&amp;1</translation>
    </message>
    <message>
        <source>Other word 2</source>
        <translation>Diğer kelime 2</translation>
    </message>
    <message>
        <source>&amp;2</source>
        <translation>&amp;2</translation>
    </message>
    <message>
        <source>Other word 3</source>
        <translation>Diğer kelime 3</translation>
    </message>
    <message>
        <source>&amp;3</source>
        <translation>&amp;3</translation>
    </message>
    <message>
        <source>Other word 4</source>
        <translation>Diğer kelime 4</translation>
    </message>
    <message>
        <source>&amp;4</source>
        <translation>&amp;4</translation>
    </message>
    <message>
        <source>Other word 5</source>
        <translation>Diğer kelime 5</translation>
    </message>
    <message>
        <source>&amp;5</source>
        <translation>&amp;5</translation>
    </message>
    <message>
        <source>Other word 6</source>
        <translation>Diğer kelime 6</translation>
    </message>
    <message>
        <source>&amp;6</source>
        <translation>&amp;6</translation>
    </message>
    <message>
        <source>Other word 7</source>
        <translation>Diğer kelime 7</translation>
    </message>
    <message>
        <source>&amp;7</source>
        <translation>&amp;7</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>Bölümü &amp;kaydet</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Level %1 cannot be played: %2</source>
        <extracomment>%1 is the level&apos;s number, %2 why it cannot be played.</extracomment>
        <translation>Bölüm %1 oynanamıyor: %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Game Settings</source>
        <translation>Oyun Ayarları</translation>
    </message>
    <message>
        <source>Wallaper</source>
        <extracomment>Heading over the wallpapers to choose from</extracomment>
        <translation>Fon</translation>
    </message>
    <message>
        <source>Wallpaper %1</source>
        <extracomment>A wallpaper&apos;s name for a screen reader; %1 is its number (1-4)</extracomment>
        <translation>Arka plan %1</translation>
    </message>
    <message>
        <source>Wallpaper %1, locked</source>
        <extracomment>A wallpaper&apos;s name for a screen reader; %1 is its number, not bought yet</extracomment>
        <translation>Arka plan %1, kilitli</translation>
    </message>
    <message>
        <source>Locked</source>
        <extracomment>Written under the padlock over a wallpaper not bought yet</extracomment>
        <translation>Kilitli</translation>
    </message>
</context>
<context>
    <name>SettingsGrownUps</name>
    <message>
        <source>Voice</source>
        <extracomment>Heading of the voice controls, and the name of the list of voices</extracomment>
        <translation>Ses</translation>
    </message>
    <message>
        <source>The English voice that reads words and sentences</source>
        <translation>Kelimeleri ve cümleleri okuyan İngilizce ses</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>How fast the voice speaks</extracomment>
        <translation>Hız</translation>
    </message>
    <message>
        <source>Words a minute, from slow (80) to normal (175)</source>
        <translation>Dakikada kelime, yavaştan (80) normale (175)</translation>
    </message>
    <message>
        <source>Slow</source>
        <extracomment>The slow end of the speed slider</extracomment>
        <translation>Yavaş</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>The normal-speed end of the speed slider</extracomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Try it</source>
        <extracomment>Button: speaks a sample sentence in the chosen voice</extracomment>
        <translation>Dene</translation>
    </message>
    <message>
        <source>Says a sample sentence in the chosen voice and speed</source>
        <translation>Seçilen ses ve hızla örnek bir cümle söyler</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Invalid class string</source>
        <extracomment>The speech system&apos;s words for a voice name it does not know.</extracomment>
        <translation>Geçersiz sınıf dizesi</translation>
    </message>
    <message>
        <source>No speech engine is available</source>
        <translation>Kullanılabilir konuşma motoru yok</translation>
    </message>
    <message>
        <source>Sound could not be played (%1). The game goes on without sound. Check the computer&apos;s sound output, then start the game again.</source>
        <extracomment>%1 is the sound system&apos;s reason.</extracomment>
        <translation>Ses çalınamadı (%1). Oyun sessiz devam ediyor. Bilgisayarın ses çıkışını denetleyin, sonra oyunu yeniden başlatın.</translation>
    </message>
    <message>
        <source>Sound could not be played (%1). The game goes on without sound. Check the computer&apos;s sound output.</source>
        <extracomment>%1 is the sound system&apos;s reason.</extracomment>
        <translation>Ses çalınamadı (%1). Oyun sessiz devam ediyor. Bilgisayarın ses çıkışını denetleyin.</translation>
    </message>
</context>
<context>
    <name>SpellingPage</name>
    <message>
        <source>&amp;Word:</source>
        <translation>&amp;Kelime:</translation>
    </message>
    <message>
        <source>Word to spell</source>
        <translation>Yazılacak kelime</translation>
    </message>
    <message>
        <source>3 to 10 letters a-z</source>
        <translation>a-z arası 3 ile 10 harf</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>Dinle</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>&amp;Dinle</translation>
    </message>
    <message>
        <source>E&amp;xtra letters:</source>
        <translation>&amp;Fazla harfler:</translation>
    </message>
    <message>
        <source>Extra letters</source>
        <translation>Fazla harfler</translation>
    </message>
    <message>
        <source>up to 3, none from the word</source>
        <translation>en fazla 3, kelimede olmayan</translation>
    </message>
    <message>
        <source>The child builds the word from its letters, shuffled as tiles with the extra letters among them, under the word&apos;s picture.</source>
        <translation>Çocuk kelimeyi, resmin altında, fazla harflerle karıştırılmış harf kartlarından kurar.</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>Bölümü &amp;kaydet</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>The file is larger than %1 KB; a table of levels is far smaller.</source>
        <translation>Dosya %1 KB&apos;tan büyük; bir bölüm tablosu çok daha küçüktür.</translation>
    </message>
    <message>
        <source>A quote opened on line %1 is never closed, so the rest of the file would be one cell; close it with another &quot; or remove it.</source>
        <translation>%1. satırda açılan bir tırnak hiç kapatılmamış, bu yüzden dosyanın geri kalanı tek bir hücre olur; başka bir &quot; ile kapatın ya da silin.</translation>
    </message>
    <message>
        <source>On line %1, text follows a closing quote in the same cell; a quote inside a quoted cell is written twice (&quot;&quot;).</source>
        <translation>%1. satırda aynı hücrede kapanış tırnağından sonra metin var; tırnaklı bir hücre içindeki tırnak iki kez yazılır (&quot;&quot;).</translation>
    </message>
    <message>
        <source>A cell on line %1 is longer than %2 KB; no level needs that much text. Is the file a table of levels?</source>
        <translation>%1. satırdaki bir hücre %2 KB&apos;tan uzun; hiçbir bölüm bu kadar metne ihtiyaç duymaz. Dosya bir bölüm tablosu mu?</translation>
    </message>
    <message>
        <source>line %1 has more than %2 columns; a table of levels needs a few.</source>
        <translation>%1. satırda %2 sütundan fazla var; bir bölüm tablosu birkaç sütun ister.</translation>
    </message>
    <message>
        <source>The file has more than %1 rows; import it in parts.</source>
        <translation>Dosyada %1 satırdan fazla var; parça parça içe aktarın.</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text (line %1); save it from the spreadsheet as &quot;CSV UTF-8&quot; or &quot;Unicode text&quot;.</source>
        <extracomment>&quot;CSV UTF-8&quot; and &quot;Unicode text&quot; are the spreadsheet&apos;s names for its formats.</extracomment>
        <translation>Dosya UTF-8 metin değil (satır %1); tablo programından &quot;CSV UTF-8&quot; veya &quot;Unicode metin&quot; olarak kaydedin.</translation>
    </message>
    <message>
        <source>The file has no header row; its first line must name the columns.</source>
        <translation>Dosyada başlık satırı yok; ilk satırı sütunları adlandırmalı.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a table.</source>
        <translation>&quot;%1&quot; bir tablo değil, bir klasör.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <extracomment>%2 is what the system says.</extracomment>
        <translation>&quot;%1&quot; okunamıyor: %2.</translation>
    </message>
</context>
<context>
    <name>VoiceSettings</name>
    <message>
        <source>The voice settings in %1 cannot be read, so the usual voice and speed are used. Choosing them again in Settings saves them anew.</source>
        <extracomment>%1 is the settings file&apos;s path. &quot;Settings&quot; names the Settings window.</extracomment>
        <translation>%1 içindeki ses ayarları okunamıyor, bu yüzden olağan ses ve hız kullanılıyor. Ayarlar&apos;da yeniden seçerseniz yeniden kaydedilirler.</translation>
    </message>
</context>
<context>
    <name>WordPicture</name>
    <message>
        <source>The word&apos;s picture</source>
        <translation>Kelimenin resmi</translation>
    </message>
    <message>
        <source>The level&apos;s picture</source>
        <translation>Bölümün resmi</translation>
    </message>
    <message>
        <source>Open a picture</source>
        <translation>Bir resim aç</translation>
    </message>
    <message>
        <source>&amp;Open picture…</source>
        <translation>Resim &amp;aç…</translation>
    </message>
    <message>
        <source>Remove the picture</source>
        <translation>Resmi kaldır</translation>
    </message>
    <message>
        <source>Remove &amp;picture</source>
        <translation>&amp;Resmi kaldır</translation>
    </message>
    <message>
        <source>Or drop a picture here, or choose one from the library below.</source>
        <translation>Ya da bir resmi buraya bırakın veya aşağıdaki kitaplıktan birini seçin.</translation>
    </message>
    <message>
        <source>Search the picture library</source>
        <translation>Resim kitaplığında ara</translation>
    </message>
    <message>
        <source>Search by word, then press Enter</source>
        <translation>Kelimeyle arayın, sonra Enter&apos;a basın</translation>
    </message>
    <message>
        <source>Pictures found</source>
        <translation>Bulunan resimler</translation>
    </message>
    <message>
        <source>Enter makes the picture the level&apos;s picture</source>
        <translation>Enter resmi bölümün resmi yapar</translation>
    </message>
    <message>
        <source>No picture yet</source>
        <translation>Henüz resim yok</translation>
    </message>
    <message>
        <source>This picture cannot be shown</source>
        <translation>Bu resim gösterilemiyor</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>Resim kitaplığı kurulu değil.</translation>
    </message>
    <message>
        <source>Type a word to search for.</source>
        <translation>Aranacak bir kelime yazın.</translation>
    </message>
    <message>
        <source>No picture of &quot;%1&quot; in the library.</source>
        <translation>Kitaplıkta &quot;%1&quot; resmi yok.</translation>
    </message>
    <message>
        <source>1 picture: Enter or a drag makes it the level&apos;s picture.</source>
        <translation>1 resim: Enter veya sürükleme onu bölümün resmi yapar.</translation>
    </message>
    <message>
        <source>%1 pictures: Enter or a drag makes one the level&apos;s picture.</source>
        <translation>%1 resim: Enter veya sürükleme birini bölümün resmi yapar.</translation>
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
        <translation>Önce bir oyun klasörü açın.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>%1 klasörü oluşturulamıyor.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be opened.</source>
        <translation>%1 klasörü açılamıyor.</translation>
    </message>
</context>
</TS>
