<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>حول اللعبة</translation>
    </message>
    <message>
        <source>Quillory</source>
        <extracomment>The game&apos;s name</extracomment>
        <translation>Quillory</translation>
    </message>
    <message>
        <source>version 1.1</source>
        <translation>الإصدار 1.1</translation>
    </message>
    <message>
        <source>Made by </source>
        <extracomment>Followed by the maker&apos;s name</extracomment>
        <translation>من صنع </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later.
Pictures: Noto Emoji art (Apache-2.0) from the Noto Color Emoji font (OFL-1.1).
Speech: eSpeak NG.</source>
        <extracomment>The licence and where the pictures and the voice come from; keep the names of the licences, the font and the speech engine as they are</extracomment>
        <translation>برنامج حر بموجب رخصة GNU GPL، الإصدار 3 أو أحدث.
الصور: رسوم Noto Emoji ‏(Apache-2.0) من خط Noto Color Emoji ‏(OFL-1.1).
النطق: eSpeak NG.</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web page</source>
        <extracomment>What clicking the maker&apos;s name does</extracomment>
        <translation>يفتح صفحة الصانع على الويب</translation>
    </message>
</context>
<context>
    <name>Asker</name>
    <message>
        <source>Pictures (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the list of file name patterns.</extracomment>
        <translation>الصور (%1)</translation>
    </message>
    <message>
        <source>Open pictures</source>
        <translation>افتح صورًا</translation>
    </message>
    <message>
        <source>Recordings (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the list of file name patterns.</extracomment>
        <translation>التسجيلات (%1)</translation>
    </message>
    <message>
        <source>Add recording</source>
        <translation>أضف تسجيلًا</translation>
    </message>
    <message>
        <source>Spreadsheet exports (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the list of file name patterns.</extracomment>
        <translation>ملفات مصدّرة من جداول البيانات (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the pattern that every file matches.</extracomment>
        <translation>كل الملفات (%1)</translation>
    </message>
    <message>
        <source>Import levels</source>
        <translation>استيراد مستويات</translation>
    </message>
</context>
<context>
    <name>CellGrid</name>
    <message>
        <source>Pictures of the level</source>
        <translation>صور المستوى</translation>
    </message>
</context>
<context>
    <name>ChoicePage</name>
    <message>
        <source>&amp;Word:</source>
        <translation>ال&amp;كلمة:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>الكلمة</translation>
    </message>
    <message>
        <source>the word under the picture</source>
        <translation>الكلمة تحت الصورة</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>استمع إليها</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>ا&amp;ستمع إليها</translation>
    </message>
    <message>
        <source>The child reads the four words under the picture and chooses the one that names it; the game says the word after the answer.</source>
        <translation>يقرأ الطفل الكلمات الأربع تحت الصورة ويختار الكلمة التي تسمّيها؛ وتنطق اللعبة الكلمة بعد الإجابة.</translation>
    </message>
    <message>
        <source>The four words; mark the right one</source>
        <translation>الكلمات الأربع؛ علّم الصحيحة منها</translation>
    </message>
    <message>
        <source>Word 1 is the right one</source>
        <translation>الكلمة 1 هي الصحيحة</translation>
    </message>
    <message>
        <source>&amp;1</source>
        <translation>&amp;1</translation>
    </message>
    <message>
        <source>Word 1</source>
        <translation>الكلمة 1</translation>
    </message>
    <message>
        <source>Word 2 is the right one</source>
        <translation>الكلمة 2 هي الصحيحة</translation>
    </message>
    <message>
        <source>&amp;2</source>
        <translation>&amp;2</translation>
    </message>
    <message>
        <source>Word 2</source>
        <translation>الكلمة 2</translation>
    </message>
    <message>
        <source>Word 3 is the right one</source>
        <translation>الكلمة 3 هي الصحيحة</translation>
    </message>
    <message>
        <source>&amp;3</source>
        <translation>&amp;3</translation>
    </message>
    <message>
        <source>Word 3</source>
        <translation>الكلمة 3</translation>
    </message>
    <message>
        <source>Word 4 is the right one</source>
        <translation>الكلمة 4 هي الصحيحة</translation>
    </message>
    <message>
        <source>&amp;4</source>
        <translation>&amp;4</translation>
    </message>
    <message>
        <source>Word 4</source>
        <translation>الكلمة 4</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>ا&amp;حفظ المستوى</translation>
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
        <translation>لعبة كلمات إنجليزية</translation>
    </message>
    <message>
        <source>Practise English words and sentences with pictures and speech</source>
        <translation>تدرّب على الكلمات والجمل الإنجليزية بالصور والصوت</translation>
    </message>
    <message>
        <source>English;words;vocabulary;sentences;learning;children;</source>
        <extracomment>Words a menu search finds the game by, each followed by &quot;;&quot;; translate them and keep the &quot;;&quot;</extracomment>
        <translation>إنجليزي;إنجليزية;كلمات;مفردات;جمل;تعلم;أطفال;</translation>
    </message>
    <message>
        <source>Quillory Level Editor</source>
        <translation>محرر مستويات Quillory</translation>
    </message>
    <message>
        <source>Level Editor</source>
        <translation>محرر المستويات</translation>
    </message>
    <message>
        <source>Make and change Quillory&apos;s picture and sentence levels for a child</source>
        <translation>أنشئ مستويات الصور والجمل في Quillory وعدّلها لطفلك</translation>
    </message>
    <message>
        <source>English;words;levels;teacher;parents;import;spreadsheet;</source>
        <extracomment>Words a menu search finds the editor by, each followed by &quot;;&quot;; translate them and keep the &quot;;&quot;</extracomment>
        <translation>إنجليزي;كلمات;مستويات;معلم;أهل;استيراد;جدول بيانات;</translation>
    </message>
</context>
<context>
    <name>EditorMain</name>
    <message>
        <source>Quillory Level Editor</source>
        <translation>محرر مستويات Quillory</translation>
    </message>
    <message>
        <source>Makes and changes the levels of a Quillory game data folder.</source>
        <translation>ينشئ مستويات مجلد بيانات لعبة Quillory ويعدّلها.</translation>
    </message>
    <message>
        <source>The game data folder (default: the one the game&apos;s launcher uses).</source>
        <translation>مجلد بيانات اللعبة (الافتراضي: المجلد الذي يستخدمه مشغّل اللعبة).</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;مستوى</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>المستويات</translation>
    </message>
    <message>
        <source>Filter by word</source>
        <translation>صفِّ حسب الكلمة</translation>
    </message>
    <message>
        <source>Filter by word (Ctrl+F)</source>
        <translation>صفِّ حسب الكلمة (Ctrl+F)</translation>
    </message>
    <message>
        <source>Filter by problem</source>
        <translation>صفِّ حسب المشكلة</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>كل المستويات</translation>
    </message>
    <message>
        <source>With problems</source>
        <translation>فيها مشكلات</translation>
    </message>
    <message>
        <source>Without problems</source>
        <translation>بلا مشكلات</translation>
    </message>
    <message>
        <source>Close the note</source>
        <translation>أغلق الملاحظة</translation>
    </message>
    <message>
        <source>How the game shows it</source>
        <translation>كيف تعرضه اللعبة</translation>
    </message>
    <message>
        <source>&amp;Open game folder…</source>
        <translation>&amp;افتح مجلد اللعبة…</translation>
    </message>
    <message>
        <source>&amp;Import levels…</source>
        <translation>ا&amp;ستورد مستويات…</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>ا&amp;حفظ المستوى</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>ا&amp;خرج</translation>
    </message>
    <message>
        <source>New &amp;picture level</source>
        <translation>مستوى &amp;صور جديد</translation>
    </message>
    <message>
        <source>New &amp;sentence level</source>
        <translation>مستوى &amp;جمل جديد</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>ا&amp;نسخ</translation>
    </message>
    <message>
        <source>De&amp;lete…</source>
        <translation>ا&amp;حذف…</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>انقل لأ&amp;على</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>انقل لأ&amp;سفل</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>%1 is the step that Undo takes back, such as &quot;Save level 4&quot;.</extracomment>
        <translation>&amp;تراجع</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>%1 is the step that Redo does again, such as &quot;Save level 4&quot;.</extracomment>
        <translation>أ&amp;عد</translation>
    </message>
    <message>
        <source>Open a game folder</source>
        <translation>افتح مجلد لعبة</translation>
    </message>
    <message>
        <source>Quillory Level Editor - %1</source>
        <extracomment>%1 is the game folder that is open.</extracomment>
        <translation>محرر مستويات Quillory - %1</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>صور</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>جمل</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>In GameData/Levels, %1.</source>
        <translation>في GameData/Levels، %1.</translation>
    </message>
    <message>
        <source>This folder had no levels yet, so it now has the starter levels.</source>
        <translation>لم تكن في هذا المجلد مستويات بعد، فصارت فيه الآن مستويات البداية.</translation>
    </message>
    <message>
        <source>Level %1 has changes that are not saved.</source>
        <translation>في المستوى %1 تغييرات غير محفوظة.</translation>
    </message>
    <message>
        <source>The new level is not saved.</source>
        <translation>المستوى الجديد غير محفوظ.</translation>
    </message>
    <message>
        <source>Leave them, and lose them?</source>
        <translation>أتريد تركها وفقدانها؟</translation>
    </message>
    <message>
        <source>Leave without saving</source>
        <translation>اترك دون حفظ</translation>
    </message>
    <message>
        <source>Level %1 cannot be edited here: %2</source>
        <extracomment>%2 says why, in whole sentences.</extracomment>
        <translation>لا يمكن تحرير المستوى %1 هنا: %2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>المستوى %1</translation>
    </message>
    <message>
        <source>&amp;Save as level %1</source>
        <translation>ا&amp;حفظ باسم المستوى %1</translation>
    </message>
    <message>
        <source>&amp;Save level %1</source>
        <translation>ا&amp;حفظ المستوى %1</translation>
    </message>
    <message>
        <source>Level %1 is saved. A game that is running shows it after a press on its reload icon.</source>
        <translation>حُفظ المستوى %1. تعرضه اللعبة المفتوحة بعد الضغط على أيقونة إعادة التحميل.</translation>
    </message>
    <message>
        <source>The game would refuse this level, so it was not saved:
%1</source>
        <extracomment>%1 lists the problems, one a line.</extracomment>
        <translation>سترفض اللعبة هذا المستوى، لذا لم يُحفظ:
%1</translation>
    </message>
    <message>
        <source>The level was not saved: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>لم يُحفظ المستوى: %1</translation>
    </message>
    <message>
        <source>Level %1 is a copy of level %2.</source>
        <translation>المستوى %1 نسخة من المستوى %2.</translation>
    </message>
    <message>
        <source>The levels after it move down one place. Undo brings it back.</source>
        <translation>تتقدّم المستويات التي بعده مكانًا واحدًا. التراجع يعيده.</translation>
    </message>
    <message>
        <source>Delete level %1</source>
        <extracomment>The button that deletes the level.</extracomment>
        <translation>احذف المستوى %1</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>مكتبة الصور غير مثبتة.</translation>
    </message>
    <message>
        <source>%1 was not added as the recording: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why, as a clause.</extracomment>
        <translation>لم يُضَف %1 تسجيلًا: %2.</translation>
    </message>
    <message>
        <source>The recording cannot be played: %1.</source>
        <extracomment>%1 says why, as a clause.</extracomment>
        <translation>لا يمكن تشغيل التسجيل: %1.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A toolbar button&apos;s tip: %1 is what the button does, %2 its key.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;تراجع عن %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>أ&amp;عد %1</translation>
    </message>
    <message>
        <source>New picture level, to be level %1</source>
        <translation>مستوى صور جديد، سيكون المستوى %1</translation>
    </message>
    <message>
        <source>New sentence level, to be level %1</source>
        <translation>مستوى جمل جديد، سيكون المستوى %1</translation>
    </message>
    <message>
        <source>Level %1, a picture level</source>
        <translation>المستوى %1، مستوى صور</translation>
    </message>
    <message>
        <source>Level %1, a sentence level</source>
        <translation>المستوى %1، مستوى جمل</translation>
    </message>
    <message>
        <source>Delete level %1?</source>
        <extracomment>%2 is the level&apos;s word or sentence.</extracomment>
        <translation>أتريد حذف المستوى %1؟</translation>
    </message>
    <message>
        <source>Delete level %1 (%2)?</source>
        <translation>أتريد حذف المستوى %1 (%2)؟</translation>
    </message>
    <message>
        <source>Level %1 is deleted.</source>
        <extracomment>%2 is the level&apos;s word or sentence.</extracomment>
        <translation>حُذف المستوى %1.</translation>
    </message>
    <message>
        <source>Level %1 (%2) is deleted.</source>
        <translation>حُذف المستوى %1 (%2).</translation>
    </message>
    <message>
        <source>1 level imported from level %1 on. A game that is running shows them after a press on its reload icon.</source>
        <translation>استُورد مستوى واحد بدءًا من المستوى %1. تعرضه اللعبة المفتوحة بعد الضغط على أيقونة إعادة التحميل.</translation>
    </message>
    <message>
        <source>%1 levels imported from level %2 on. A game that is running shows them after a press on its reload icon.</source>
        <translation>استُورد %1 مستوى بدءًا من المستوى %2. تعرضها اللعبة المفتوحة بعد الضغط على أيقونة إعادة التحميل.</translation>
    </message>
    <message>
        <source>New spelli&amp;ng level</source>
        <translation>مستوى &amp;تهجئة جديد</translation>
    </message>
    <message>
        <source>New word &amp;order level</source>
        <translation>مستوى ترتيب &amp;كلمات جديد</translation>
    </message>
    <message>
        <source>New &amp;reading level</source>
        <translation>مستوى ا&amp;ختيار كلمة جديد</translation>
    </message>
    <message>
        <source>Other kinds</source>
        <extracomment>The toolbar button whose menu makes a spelling, word order or reading level.</extracomment>
        <translation>أنواع أخرى</translation>
    </message>
    <message>
        <source>New level of another kind</source>
        <translation>مستوى جديد من نوع آخر</translation>
    </message>
    <message>
        <source>Spelling</source>
        <extracomment>A level&apos;s type in the list: the child builds a word from its letters.</extracomment>
        <translation>تهجئة</translation>
    </message>
    <message>
        <source>Word order</source>
        <extracomment>A level&apos;s type in the list: the child puts a sentence&apos;s words in order.</extracomment>
        <translation>ترتيب الكلمات</translation>
    </message>
    <message>
        <source>Reading</source>
        <extracomment>A level&apos;s type in the list: the child reads four words and chooses the one the picture shows.</extracomment>
        <translation>اختيار الكلمة</translation>
    </message>
    <message>
        <source>New spelling level, to be level %1</source>
        <translation>مستوى تهجئة جديد، سيكون المستوى %1</translation>
    </message>
    <message>
        <source>New word order level, to be level %1</source>
        <translation>مستوى ترتيب كلمات جديد، سيكون المستوى %1</translation>
    </message>
    <message>
        <source>New reading level, to be level %1</source>
        <translation>مستوى اختيار كلمة جديد، سيكون المستوى %1</translation>
    </message>
    <message>
        <source>Level %1, a spelling level</source>
        <translation>المستوى %1، مستوى تهجئة</translation>
    </message>
    <message>
        <source>Level %1, a word order level</source>
        <translation>المستوى %1، مستوى ترتيب كلمات</translation>
    </message>
    <message>
        <source>Level %1, a reading level</source>
        <translation>المستوى %1، مستوى اختيار كلمة</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the text as written.</extracomment>
        <translation>«%1» ليس قيمة عددية صحيحة</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>اسم ملف غير صالح</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>ملفات مفتوحة كثيرة جدًا</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>رُفض الوصول إلى الملف</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>قراءة بعد نهاية الملف</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>القرص ممتلئ</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>إدخال رقمي غير صالح</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s error number.</extracomment>
        <translation>خطأ إدخال/إخراج %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the picture&apos;s path, %2 the system&apos;s reason (a sentence).</extracomment>
        <translation>لا يمكن فتح الملف «%1». %2</translation>
    </message>
    <message>
        <source>%1, ProgID: &quot;%2&quot;</source>
        <extracomment>%1 is the speech engine&apos;s reason, %2 the voice&apos;s programmatic identifier.</extracomment>
        <translation>%1، ProgID: «%2»</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>الذاكرة غير كافية</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>خطأ غير معروف</translation>
    </message>
</context>
<context>
    <name>GameController</name>
    <message>
        <source>Level %1</source>
        <translation>المستوى %1</translation>
    </message>
    <message>
        <source>Great Job!</source>
        <translation>أحسنت!</translation>
    </message>
    <message>
        <source>There is no next level. Returning home...</source>
        <translation>لا يوجد مستوى تالٍ. نعود إلى البداية...</translation>
    </message>
    <message>
        <source>Sorry, but thats not right.</source>
        <translation>آسف، هذا ليس صحيحًا.</translation>
    </message>
    <message>
        <source>Sorry, you dont have enugh tokens.</source>
        <translation>آسف، ليس معك عملات كافية.</translation>
    </message>
    <message>
        <source>Hello!</source>
        <translation>مرحبًا!</translation>
    </message>
    <message>
        <source>The voice for %1 is not installed, so the game speaks English only. Installing eSpeak NG&apos;s voices (the espeak-ng-data package) brings it.</source>
        <translation>صوت لغة %1 غير مثبت، لذا تتكلم اللعبة بالإنجليزية فقط. لإضافته ثبّت أصوات eSpeak NG (الحزمة espeak-ng-data).</translation>
    </message>
</context>
<context>
    <name>GameFolder</name>
    <message>
        <source>The folder %1 cannot be read: %2.</source>
        <translation>لا يمكن قراءة المجلد %1: %2.</translation>
    </message>
    <message>
        <source>Cannot move a folder to %1: %2.</source>
        <translation>لا يمكن نقل مجلد إلى %1: %2.</translation>
    </message>
    <message>
        <source>Cannot put the new folder in place of %1: %2.</source>
        <translation>لا يمكن وضع المجلد الجديد مكان %1: %2.</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2.</source>
        <translation>لا يمكن نسخ %1 إلى %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>لا يمكن قراءة %1: %2.</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2.</source>
        <translation>لا يمكن إنشاء المجلد %1: %2.</translation>
    </message>
    <message>
        <source>Cannot copy the link %1: %2.</source>
        <translation>لا يمكن نسخ الرابط %1: %2.</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was a file, not a level folder</source>
        <translation>كان GameData/Levels/%1 ملفًا، لا مجلد مستوى</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was the link %1 -&gt; %2, which leads back to itself</source>
        <translation>كان GameData/Levels/%1 الرابط %1 -&gt; %2، وهو يشير إلى نفسه</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was the link %1 -&gt; %2, which leads nowhere (%3)</source>
        <extracomment>%3 is what the system says about the link&apos;s target.</extracomment>
        <translation>كان GameData/Levels/%1 الرابط %1 -&gt; %2، وهو لا يشير إلى شيء (%3)</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was the link %1 -&gt; %2, which leads to no folder</source>
        <translation>كان GameData/Levels/%1 الرابط %1 -&gt; %2، وهو لا يشير إلى مجلد</translation>
    </message>
    <message>
        <source>%1; level %2 takes its place, and Undo brings it back.</source>
        <extracomment>%1 says what the name was (&quot;GameData/Levels/3 was a file, not a level folder&quot;).</extracomment>
        <translation>%1؛ يحل المستوى %2 مكانه، والتراجع يعيده.</translation>
    </message>
    <message>
        <source>The answers cannot follow their levels: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>لا يمكن للإجابات أن تتبع مستوياتها: %1</translation>
    </message>
    <message>
        <source>The recording %1 is not a WAV, FLAC, Ogg or MP3 file.</source>
        <translation>التسجيل %1 ليس ملف WAV أو FLAC أو Ogg أو MP3.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written: %2.</source>
        <translation>لا يمكن الكتابة في المجلد %1: %2.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written: its hidden work folder keeps disappearing.</source>
        <translation>لا يمكن الكتابة في المجلد %1: مجلد العمل المخفي فيه يختفي باستمرار.</translation>
    </message>
    <message>
        <source>Cannot make a folder in %1: %2.</source>
        <translation>لا يمكن إنشاء مجلد في %1: %2.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: %2.</source>
        <translation>لا يمكن إنشاء المجلد %1: %2.</translation>
    </message>
    <message>
        <source>There is no level %1.</source>
        <translation>لا يوجد مستوى %1.</translation>
    </message>
    <message>
        <source>Level %1 would leave a gap after level %2 that players cannot cross; the next level is %3.</source>
        <translation>سيترك المستوى %1 فجوة بعد المستوى %2 لا يستطيع اللاعبون تجاوزها؛ المستوى التالي هو %3.</translation>
    </message>
    <message>
        <source>Level %1 exists already; say that it may be replaced, or choose another number.</source>
        <translation>المستوى %1 موجود من قبل؛ اسمح باستبداله أو اختر رقمًا آخر.</translation>
    </message>
    <message>
        <source>Level %1 cannot be saved: %2</source>
        <extracomment>%2 says why, in whole sentences.</extracomment>
        <translation>لا يمكن حفظ المستوى %1: %2</translation>
    </message>
    <message>
        <source>Save level %1</source>
        <extracomment>An undo step: Edit &gt; Undo Save level 4.</extracomment>
        <translation>حفظ المستوى %1</translation>
    </message>
    <message>
        <source>New level %1</source>
        <extracomment>An undo step: Edit &gt; Undo New level 4.</extracomment>
        <translation>مستوى جديد %1</translation>
    </message>
    <message>
        <source>New levels can go from level 1 to level %1, not at %2.</source>
        <translation>يمكن أن تكون المستويات الجديدة من المستوى 1 إلى المستوى %1، لا عند %2.</translation>
    </message>
    <message>
        <source>There are no levels to add.</source>
        <translation>لا توجد مستويات لإضافتها.</translation>
    </message>
    <message>
        <source>So many levels would pass the largest level number.</source>
        <translation>هذا العدد من المستويات سيتجاوز أكبر رقم للمستوى.</translation>
    </message>
    <message>
        <source>The level cannot be saved: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>لا يمكن حفظ المستوى: %1</translation>
    </message>
    <message>
        <source>New level %1 cannot be saved: %2</source>
        <extracomment>%1 is the level&apos;s place among those being added; %2 says why.</extracomment>
        <translation>لا يمكن حفظ المستوى الجديد %1: %2</translation>
    </message>
    <message>
        <source>Add %1 levels</source>
        <extracomment>An undo step; never fewer than two levels.</extracomment>
        <translation>إضافة %1 مستوى</translation>
    </message>
    <message>
        <source>The copy can go from level 1 to level %1.</source>
        <translation>يمكن أن تكون النسخة من المستوى 1 إلى المستوى %1.</translation>
    </message>
    <message>
        <source>Duplicate level %1 as level %2</source>
        <extracomment>An undo step.</extracomment>
        <translation>نسخ المستوى %1 إلى المستوى %2</translation>
    </message>
    <message>
        <source>Delete level %1</source>
        <extracomment>An undo step.</extracomment>
        <translation>حذف المستوى %1</translation>
    </message>
    <message>
        <source>Delete level %1 (%2)</source>
        <extracomment>An undo step; %2 is the level&apos;s word or sentence.</extracomment>
        <translation>حذف المستوى %1 (%2)</translation>
    </message>
    <message>
        <source>Move level %1 to %2</source>
        <extracomment>An undo step.</extracomment>
        <translation>نقل المستوى %1 إلى %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>لا يمكن الكتابة في %1: %2.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be stored: %2.</source>
        <extracomment>%1 is a picture file, %2 why it cannot be stored.</extracomment>
        <translation>لا يمكن حفظ الصورة %1: %2.</translation>
    </message>
</context>
<context>
    <name>Glosses</name>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is a line number of a level&apos;s glosses file; %2 says what is wrong with it.</extracomment>
        <translation>السطر %1: %2</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>ليس نصًا بترميز UTF-8</translation>
    </message>
    <message>
        <source>it is not a language, a tab and the meaning</source>
        <translation>لا يتكوّن من لغة ثم علامة جدولة (Tab) ثم المعنى</translation>
    </message>
    <message>
        <source>the language is not a language code</source>
        <translation>اللغة غير مكتوبة برمز لغة</translation>
    </message>
    <message>
        <source>the meaning is empty</source>
        <translation>المعنى فارغ</translation>
    </message>
    <message>
        <source>the meaning is longer than 60 characters</source>
        <translation>المعنى أطول من 60 حرفًا</translation>
    </message>
    <message>
        <source>the meaning holds control characters</source>
        <translation>في المعنى محارف تحكم</translation>
    </message>
    <message>
        <source>the language has a meaning already</source>
        <translation>لهذه اللغة معنى من قبل</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>لا يمكن فتحه</translation>
    </message>
    <message>
        <source>it is larger than 64 KB</source>
        <translation>حجمه أكبر من 64 كيلوبايت</translation>
    </message>
</context>
<context>
    <name>Greetings</name>
    <message>
        <source>Hello Again!</source>
        <translation>مرحبًا من جديد!</translation>
    </message>
    <message>
        <source>Welcome Back!</source>
        <translation>أهلًا بعودتك!</translation>
    </message>
    <message>
        <source>Welcome Back, Pal!</source>
        <translation>أهلًا بعودتك يا صديقي!</translation>
    </message>
    <message>
        <source>Greetings!</source>
        <translation>أهلًا وسهلًا!</translation>
    </message>
    <message>
        <source>Hi there!</source>
        <translation>أهلًا!</translation>
    </message>
</context>
<context>
    <name>GrownUpsDialog</name>
    <message>
        <source>Grown-ups</source>
        <translation>الكبار</translation>
    </message>
    <message>
        <source>For grown-ups: hold this button for three seconds.</source>
        <translation>للكبار: اضغط هذا الزر ثلاث ثوانٍ.</translation>
    </message>
    <message>
        <source>Hold for three seconds</source>
        <translation>اضغط ثلاث ثوانٍ</translation>
    </message>
    <message>
        <source>Hold it down with the mouse, Space or Enter for three seconds to open the grown-ups&apos; page</source>
        <translation>اضغطه بالفأرة أو بمفتاح المسافة أو Enter ثلاث ثوانٍ لفتح صفحة الكبار</translation>
    </message>
    <message>
        <source>Hold this button</source>
        <translation>اضغط هذا الزر</translation>
    </message>
    <message>
        <source>Sections</source>
        <extracomment>The name of the tabs (Players, Progress) for a screen reader</extracomment>
        <translation>الأقسام</translation>
    </message>
    <message>
        <source>Players</source>
        <extracomment>Tab title: the list of players
----------
The name of the list of players for a screen reader</extracomment>
        <translation>اللاعبون</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>الصورة:</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The group of pictures a player can be shown with</extracomment>
        <translation>الصورة</translation>
    </message>
    <message>
        <source>Cat</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>قطة</translation>
    </message>
    <message>
        <source>Forest</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>غابة</translation>
    </message>
    <message>
        <source>Castle</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>قلعة</translation>
    </message>
    <message>
        <source>Meadow</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>مرج</translation>
    </message>
    <message>
        <source>Book</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>كتاب</translation>
    </message>
    <message>
        <source>Coins</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>عملات</translation>
    </message>
    <message>
        <source>Add player</source>
        <translation>أضف لاعبًا</translation>
    </message>
    <message>
        <source>Save name and picture</source>
        <translation>احفظ الاسم والصورة</translation>
    </message>
    <message>
        <source>Remove player</source>
        <translation>احذف اللاعب</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <extracomment>Button: remove the player after all</extracomment>
        <translation>نعم، احذفه</translation>
    </message>
    <message>
        <source>Keep</source>
        <extracomment>Button: keep the player (do not remove them)</extracomment>
        <translation>أبقِه</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Tab title: what each player has learnt</extracomment>
        <translation>التقدم</translation>
    </message>
    <message>
        <source>Each player&apos;s answers will show here.</source>
        <translation>ستظهر هنا إجابات كل لاعب.</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button: closes the grown-ups&apos; page</extracomment>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Language:</source>
        <extracomment>Above the list of languages a player&apos;s screens can be in</extracomment>
        <translation>اللغة:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>The language of the game&apos;s screens while this player plays</source>
        <translation>لغة شاشات اللعبة أثناء لعب هذا اللاعب</translation>
    </message>
    <message>
        <source>The list of players could not be read, so players cannot be changed now.</source>
        <translation>تعذّرت قراءة قائمة اللاعبين، لذا لا يمكن تغيير اللاعبين الآن.</translation>
    </message>
    <message>
        <source>Use the computer&apos;s language</source>
        <translation>استخدم لغة الحاسوب</translation>
    </message>
    <message>
        <source>%1 plays in the computer&apos;s language.</source>
        <translation>يلعب %1 بلغة الحاسوب.</translation>
    </message>
    <message>
        <source>%1 plays in %2.</source>
        <extracomment>%1 is a player&apos;s name, %2 a language&apos;s name in itself (&quot;Deutsch&quot;)</extracomment>
        <translation>يلعب %1 بلغة %2.</translation>
    </message>
    <message>
        <source>There can be at most %1 players.</source>
        <extracomment>%1 is the most players there can be (more than one)</extracomment>
        <translation>لا يمكن أن يزيد عدد اللاعبين على %1.</translation>
    </message>
    <message>
        <source>Please type the new player&apos;s name first.</source>
        <translation>يُرجى كتابة اسم اللاعب الجديد أولًا.</translation>
    </message>
    <message>
        <source>Added %1.</source>
        <extracomment>%1 is the new player&apos;s name</extracomment>
        <translation>أُضيف %1.</translation>
    </message>
    <message>
        <source>A name cannot be empty. The player keeps their name.</source>
        <translation>لا يمكن أن يكون الاسم فارغًا. يبقى اسم اللاعب كما هو.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <extracomment>The player&apos;s new name and picture were saved</extracomment>
        <translation>تم الحفظ.</translation>
    </message>
    <message>
        <source>The last player cannot be removed.</source>
        <translation>لا يمكن حذف آخر لاعب.</translation>
    </message>
    <message>
        <source>Remove %1? Their tokens and purchases stay on this computer.</source>
        <extracomment>%1 is the player&apos;s name</extracomment>
        <translation>أتريد حذف %1؟ تبقى عملاته ومشترياته على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>Remove %1? Their tokens and purchases will be deleted.</source>
        <extracomment>%1 is the player&apos;s name</extracomment>
        <translation>أتريد حذف %1؟ ستُحذف عملاته ومشترياته.</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <extracomment>%1 is the removed player&apos;s name</extracomment>
        <translation>حُذف %1.</translation>
    </message>
    <message>
        <source>The game speaks:</source>
        <extracomment>Above the list of languages the game speaks to a player in</extracomment>
        <translation>تتكلم اللعبة:</translation>
    </message>
    <message>
        <source>The game speaks</source>
        <translation>تتكلم اللعبة</translation>
    </message>
    <message>
        <source>In which language the game says its instructions and praise to this player. The English words being learnt are always said in English.</source>
        <translation>اللغة التي تقول بها اللعبة تعليماتها ومديحها لهذا اللاعب. أما الكلمات الإنجليزية التي يتعلمها فتُقال دائمًا بالإنجليزية.</translation>
    </message>
    <message>
        <source>English only</source>
        <translation>الإنجليزية فقط</translation>
    </message>
    <message>
        <source>My language, then English</source>
        <translation>لغتي ثم الإنجليزية</translation>
    </message>
    <message>
        <source>English, then my language</source>
        <translation>الإنجليزية ثم لغتي</translation>
    </message>
    <message>
        <source>My language only</source>
        <translation>لغتي فقط</translation>
    </message>
    <message>
        <source>The game speaks to %1: %2.</source>
        <extracomment>%1 is a player&apos;s name, %2 one of the choices of &quot;The game speaks:&quot;</extracomment>
        <translation>تتكلم اللعبة مع %1: %2.</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>There is no picture library to fill the other cells from.</source>
        <translation>لا توجد مكتبة صور لملء الخانات الأخرى منها.</translation>
    </message>
    <message>
        <source>The picture library has no picture of &quot;%1&quot;; give a picture file in the picture column.</source>
        <extracomment>&quot;picture column&quot;: the column the table&apos;s header row names &quot;picture&quot;.</extracomment>
        <translation>ليس في مكتبة الصور صورة لـ«%1»؛ ضع ملف صورة في عمود picture.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a picture file beside the table nor a word of the picture library.</source>
        <translation>«%1» ليس ملف صورة بجانب الجدول ولا كلمة في مكتبة الصور.</translation>
    </message>
    <message numerus="yes">
        <source>It has %n other words; a sentence level needs %1.</source>
        <extracomment>A row of the table; %1 is how many other words a sentence level needs.</extracomment>
        <translation>
            <numerusform>فيه %n كلمة أخرى؛ مستوى الجمل يحتاج إلى %1.</numerusform>
            <numerusform>فيه كلمة أخرى واحدة؛ مستوى الجمل يحتاج إلى %1.</numerusform>
            <numerusform>فيه كلمتان أخريان؛ مستوى الجمل يحتاج إلى %1.</numerusform>
            <numerusform>فيه %n كلمات أخرى؛ مستوى الجمل يحتاج إلى %1.</numerusform>
            <numerusform>فيه %n كلمة أخرى؛ مستوى الجمل يحتاج إلى %1.</numerusform>
            <numerusform>فيه %n كلمة أخرى؛ مستوى الجمل يحتاج إلى %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The header row names a column &quot;%1&quot; that the import does not know; the columns are: %2.</source>
        <extracomment>%2 lists the columns&apos; names as a table must write them.</extracomment>
        <translation>يذكر صف العناوين عمودًا «%1» لا يعرفه الاستيراد؛ الأعمدة هي: %2.</translation>
    </message>
    <message>
        <source>The header row names the column &quot;%1&quot; twice.</source>
        <translation>يذكر صف العناوين العمود «%1» مرتين.</translation>
    </message>
    <message>
        <source>The header row names neither a &quot;word&quot; nor a &quot;sentence&quot; column; the columns are: %1.</source>
        <extracomment>&quot;word&quot; and &quot;sentence&quot; are names a table must write as they are; %1 lists the columns&apos; names.</extracomment>
        <translation>لا يذكر صف العناوين عمود «word» ولا عمود «sentence»؛ الأعمدة هي: %1.</translation>
    </message>
    <message>
        <source>It has both a word and a sentence; put each level in a row of its own.</source>
        <translation>فيه كلمة وجملة معًا؛ ضع كل مستوى في صف خاص به.</translation>
    </message>
    <message>
        <source>It has neither a word nor a sentence.</source>
        <translation>ليس فيه كلمة ولا جملة.</translation>
    </message>
    <message>
        <source>It has a value in a column the header row does not name.</source>
        <translation>فيه قيمة في عمود لا يذكره صف العناوين.</translation>
    </message>
    <message>
        <source>line %1</source>
        <extracomment>Where a row to import comes from: its line in the table.</extracomment>
        <translation>السطر %1</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read.</source>
        <translation>لا يمكن قراءة المجلد «%1».</translation>
    </message>
    <message>
        <source>The folder holds no PNG, JPEG, WebP or SVG pictures.</source>
        <translation>لا يحتوي المجلد على صور PNG أو JPEG أو WebP أو SVG.</translation>
    </message>
    <message numerus="yes">
        <source>It has %n other words; a choice level needs %1.</source>
        <extracomment>A row of the table; %1 is how many other words a choice level needs.</extracomment>
        <translation>
            <numerusform>فيه %n كلمة أخرى؛ مستوى اختيار الكلمة يحتاج إلى %1.</numerusform>
            <numerusform>فيه كلمة أخرى واحدة؛ مستوى اختيار الكلمة يحتاج إلى %1.</numerusform>
            <numerusform>فيه كلمتان أخريان؛ مستوى اختيار الكلمة يحتاج إلى %1.</numerusform>
            <numerusform>فيه %n كلمات أخرى؛ مستوى اختيار الكلمة يحتاج إلى %1.</numerusform>
            <numerusform>فيه %n كلمة أخرى؛ مستوى اختيار الكلمة يحتاج إلى %1.</numerusform>
            <numerusform>فيه %n كلمة أخرى؛ مستوى اختيار الكلمة يحتاج إلى %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no picture library to choose the other words from.</source>
        <translation>لا توجد مكتبة صور لاختيار الكلمات الأخرى منها.</translation>
    </message>
    <message>
        <source>A &quot;kind&quot; column may say what each row is: %1.</source>
        <translation>يمكن لعمود «kind» أن يذكر نوع كل صف: %1.</translation>
    </message>
    <message>
        <source>Its kind &quot;%1&quot; is none the import knows; the kinds are: %2.</source>
        <extracomment>%1 is the row&apos;s kind as the table writes it; %2 lists the kinds&apos; names, which a table must write as they are.</extracomment>
        <translation>نوعه «%1» لا يعرفه الاستيراد؛ الأنواع هي: %2.</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import levels</source>
        <translation>استيراد مستويات</translation>
    </message>
    <message>
        <source>A table exported from a spreadsheet (CSV or tab-separated) with a header row: word, picture, theme for picture levels; sentence, other words for sentence levels. Or a folder of pictures: apple.png becomes a level for &quot;apple&quot;.</source>
        <translation>جدول مصدَّر من برنامج جداول بيانات (CSV أو مفصول بعلامات جدولة) فيه صف عناوين: word وpicture وtheme لمستويات الصور؛ sentence وother words لمستويات الجمل. أو مجلد صور: يصبح apple.png مستوى للكلمة «apple».</translation>
    </message>
    <message>
        <source>Choose a table</source>
        <translation>اختر جدولًا</translation>
    </message>
    <message>
        <source>Choose a &amp;table…</source>
        <translation>اختر &amp;جدولًا…</translation>
    </message>
    <message>
        <source>Choose a folder of pictures</source>
        <translation>اختر مجلد صور</translation>
    </message>
    <message>
        <source>Choose a &amp;folder of pictures…</source>
        <translation>اختر م&amp;جلد صور…</translation>
    </message>
    <message>
        <source>Rows to import</source>
        <translation>الصفوف المراد استيرادها</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>الصف</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>المستوى</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>المشكلات</translation>
    </message>
    <message>
        <source>Where the new levels go</source>
        <translation>أين تذهب المستويات الجديدة</translation>
    </message>
    <message>
        <source>From level &amp;number</source>
        <translation>بدءًا من المستوى &amp;رقم</translation>
    </message>
    <message>
        <source>First level number</source>
        <translation>رقم أول مستوى</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>ا&amp;ستورد</translation>
    </message>
    <message>
        <source>A folder of pictures</source>
        <translation>مجلد صور</translation>
    </message>
    <message>
        <source>&amp;After the last level (from level %1)</source>
        <translation>&amp;بعد آخر مستوى (من المستوى %1)</translation>
    </message>
    <message>
        <source>None: will be imported</source>
        <translation>لا شيء: سيُستورد</translation>
    </message>
    <message>
        <source>The file cannot be imported: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>لا يمكن استيراد الملف: %1</translation>
    </message>
    <message>
        <source>1 row with problems will be left out.</source>
        <translation>سيُترك صف واحد فيه مشكلات.</translation>
    </message>
    <message>
        <source>%1 rows with problems will be left out.</source>
        <translation>سيُترك %1 صف فيه مشكلات.</translation>
    </message>
    <message>
        <source>1 level will be imported.</source>
        <translation>سيُستورد مستوى واحد.</translation>
    </message>
    <message>
        <source>%1 levels will be imported.</source>
        <translation>سيُستورد %1 مستوى.</translation>
    </message>
    <message>
        <source>&amp;Import 1 level</source>
        <translation>ا&amp;ستورد مستوى واحدًا</translation>
    </message>
    <message>
        <source>&amp;Import %1 levels</source>
        <translation>ا&amp;ستورد %1 مستوى</translation>
    </message>
</context>
<context>
    <name>IncomingPicture</name>
    <message>
        <source>&quot;%1&quot; is a folder, not a picture.</source>
        <translation>«%1» مجلد، لا صورة.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: %2.</source>
        <extracomment>%2 is what the system says.</extracomment>
        <translation>لا يمكن فتح «%1»: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture file.</source>
        <translation>«%1» ليس ملف صورة.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 MB; no picture in a level needs so much.</source>
        <translation>«%1» أكبر من %2 ميغابايت؛ لا تحتاج أي صورة في مستوى إلى هذا الحجم.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PNG, JPEG, WebP or SVG picture, whatever its name says.</source>
        <translation>«%1» ليس صورة PNG أو JPEG أو WebP أو SVG، مهما قال اسمه.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PNG, JPEG, WebP or SVG picture, whatever its name says (it holds a %2 picture).</source>
        <extracomment>%2 is the picture format the file holds, such as GIF or BMP.</extracomment>
        <translation>«%1» ليس صورة PNG أو JPEG أو WebP أو SVG، مهما قال اسمه (فيه صورة %2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large (%2 x %3 pixels); the game takes pictures up to %4 pixels a side.</source>
        <translation>«%1» كبير جدًا (%2 × %3 بكسل)؛ تقبل اللعبة صورًا حتى %4 بكسل للضلع.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: there is not enough memory.</source>
        <translation>لا يمكن قراءة «%1»: الذاكرة غير كافية.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture: %2.</source>
        <extracomment>%2 is what the picture reader says.</extracomment>
        <translation>لا يمكن قراءة «%1» كصورة: %2.</translation>
    </message>
    <message>
        <source>The picture cannot be stored in %1: %2.</source>
        <extracomment>%1 is a folder, %2 what the system says.</extracomment>
        <translation>لا يمكن حفظ الصورة في %1: %2.</translation>
    </message>
</context>
<context>
    <name>LevelCheck</name>
    <message>
        <source>unknown exercise type &quot;%1&quot;; the trailing space after it is the problem</source>
        <translation>نوع تمرين غير معروف «%1»؛ المشكلة في المسافة الزائدة بعده</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; the trailing spaces after it are the problem</source>
        <translation>نوع تمرين غير معروف «%1»؛ المشكلة في المسافات الزائدة بعده</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; &quot;%2&quot; starts at column %3 of line 1, but the game reads the type from column %4</source>
        <extracomment>%2 is an exercise type as the level file writes it, %3 and %4 column numbers.</extracomment>
        <translation>نوع تمرين غير معروف «%1»؛ يبدأ «%2» في العمود %3 من السطر 1، لكن اللعبة تقرأ النوع من العمود %4</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; the type is case-sensitive: write &quot;%2&quot;</source>
        <translation>نوع تمرين غير معروف «%1»؛ النوع يميّز بين الأحرف الكبيرة والصغيرة: اكتب «%2»</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; it must be &quot;%2&quot; or &quot;%3&quot;</source>
        <extracomment>%2 and %3 are the two exercise types as level files write them.</extracomment>
        <translation>نوع تمرين غير معروف «%1»؛ يجب أن يكون «%2» أو «%3»</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; is not a number (line %2, read from columns %3-%4); it must be a number from 1 to %5</source>
        <translation>الإجابة «%1» ليست رقمًا (السطر %2، مقروءة من الأعمدة %3-%4)؛ يجب أن تكون رقمًا من 1 إلى %5</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; is not a number (line %2, read from column %3 on); it must be a number from 1 to %4</source>
        <translation>الإجابة «%1» ليست رقمًا (السطر %2، مقروءة من العمود %3 فصاعدًا)؛ يجب أن تكون رقمًا من 1 إلى %4</translation>
    </message>
    <message>
        <source>the answer %1 is out of range; it must be a number from 1 to %2</source>
        <translation>الإجابة %1 خارج النطاق؛ يجب أن تكون رقمًا من 1 إلى %2</translation>
    </message>
    <message>
        <source>picture %1 cannot be shown: %2</source>
        <extracomment>%1 is a picture&apos;s file name, %2 the reason.</extracomment>
        <translation>لا يمكن عرض الصورة %1: %2</translation>
    </message>
    <message>
        <source>picture %1 cannot be shown: not enough memory</source>
        <translation>لا يمكن عرض الصورة %1: الذاكرة غير كافية</translation>
    </message>
    <message>
        <source>missing picture %1</source>
        <translation>الصورة %1 مفقودة</translation>
    </message>
    <message>
        <source>missing pictures %1</source>
        <extracomment>%1 is a list of file names joined by &quot;, &quot;.</extracomment>
        <translation>الصور %1 مفقودة</translation>
    </message>
    <message>
        <source>recording %1 is not played, the voice speaks instead: %2</source>
        <extracomment>%1 is the recording&apos;s file name, %2 why it cannot be played.</extracomment>
        <translation>التسجيل %1 لا يُشغَّل، ويتكلم الصوت بدلًا منه: %2</translation>
    </message>
    <message>
        <source>missing description: its folder has no datelevel.txt</source>
        <translation>الوصف مفقود: ليس في مجلده ملف datelevel.txt</translation>
    </message>
    <message>
        <source>datelevel.txt mixes UTF-8 and Windows-1252 text; the game reads it all as Windows-1252, so its UTF-8 characters show garbled; save it in one encoding</source>
        <translation>يخلط datelevel.txt بين نص UTF-8 ونص Windows-1252؛ تقرؤه اللعبة كله بترميز Windows-1252، فتظهر أحرف UTF-8 مشوهة؛ احفظه بترميز واحد</translation>
    </message>
    <message>
        <source>its description cannot be read: %1</source>
        <extracomment>%1 is the error message.</extracomment>
        <translation>لا يمكن قراءة وصفه: %1</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector stops at page %1 (levels %2-%3), since it goes one page further for each of the levels 11, 21, 31, ... that exists, and level %4 before it cannot be reached either</source>
        <extracomment>%1 is a page of the level selector, which holds the levels %2 to %3; %4 is the level before this one.</extracomment>
        <translation>لا يمكن للاعبين الوصول إليه أبدًا: يتوقف اختيار المستوى عند الصفحة %1 (المستويات %2-%3)، لأنه يتقدم صفحة واحدة لكل مستوى موجود من المستويات 11، 21، 31، ...، والمستوى %4 الذي قبله لا يمكن الوصول إليه أيضًا</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector stops at page %1 (levels %2-%3), since it goes one page further for each of the levels 11, 21, 31, ... that exists, and there is no level %4 to lead to it with &quot;Next Level&quot;</source>
        <extracomment>%1 is a page of the level selector, which holds the levels %2 to %3; %4 is the level before this one. &quot;Next Level&quot; is the button of the game.</extracomment>
        <translation>لا يمكن للاعبين الوصول إليه أبدًا: يتوقف اختيار المستوى عند الصفحة %1 (المستويات %2-%3)، لأنه يتقدم صفحة واحدة لكل مستوى موجود من المستويات 11، 21، 31، ...، ولا يوجد مستوى %4 يقود إليه بزر «المستوى التالي»</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector shows levels 1-%1 only, and level %2 before it cannot be reached either</source>
        <extracomment>%1 is the last level the selector shows, %2 the level before this one.</extracomment>
        <translation>لا يمكن للاعبين الوصول إليه أبدًا: اختيار المستوى يعرض المستويات 1-%1 فقط، والمستوى %2 الذي قبله لا يمكن الوصول إليه أيضًا</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector shows levels 1-%1 only, and there is no level %2 to lead to it with &quot;Next Level&quot;</source>
        <extracomment>%1 is the last level the selector shows, %2 the level before this one. &quot;Next Level&quot; is the button of the game.</extracomment>
        <translation>لا يمكن للاعبين الوصول إليه أبدًا: اختيار المستوى يعرض المستويات 1-%1 فقط، ولا يوجد مستوى %2 يقود إليه بزر «المستوى التالي»</translation>
    </message>
    <message>
        <source>%1, so there is no level there; remove the link</source>
        <extracomment>%1 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;8&apos; leads back to itself&quot;.</extracomment>
        <translation>%1، لذا لا يوجد مستوى هناك؛ احذف الرابط</translation>
    </message>
    <message>
        <source>%1, so the game does not see this level</source>
        <extracomment>%1 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;x&apos; leads nowhere (...)&quot;.</extracomment>
        <translation>%1، لذا لا ترى اللعبة هذا المستوى</translation>
    </message>
    <message>
        <source>%1, so this level changes whenever that folder does and is left behind when the game folder is copied; put the level&apos;s own folder here</source>
        <extracomment>%1 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;/srv/8&apos; leads outside GameData/Levels&quot;.</extracomment>
        <translation>%1، لذا يتغير هذا المستوى كلما تغيّر ذلك المجلد، ولا يُنسخ عند نسخ مجلد اللعبة؛ ضع مجلد المستوى نفسه هنا</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads back to a folder that holds it</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>الرابط &apos;%1&apos; -&gt; &apos;%2&apos; يشير إلى مجلد يحتويه</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads back to itself</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>الرابط &apos;%1&apos; -&gt; &apos;%2&apos; يشير إلى نفسه</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads nowhere (%3)</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points, %3 the system&apos;s reason.</extracomment>
        <translation>الرابط &apos;%1&apos; -&gt; &apos;%2&apos; لا يشير إلى شيء (%3)</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads to a file, not a folder</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>الرابط &apos;%1&apos; -&gt; &apos;%2&apos; يشير إلى ملف، لا إلى مجلد</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads outside GameData/Levels</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>الرابط &apos;%1&apos; -&gt; &apos;%2&apos; يشير إلى خارج GameData/Levels</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads to another folder in GameData/Levels</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>الرابط &apos;%1&apos; -&gt; &apos;%2&apos; يشير إلى مجلد آخر في GameData/Levels</translation>
    </message>
    <message>
        <source>folder &apos;%1&apos; is never found; levels are numbered from 1</source>
        <extracomment>%1 is a folder&apos;s name such as &quot;00&quot;.</extracomment>
        <translation>لن يُعثر على المجلد &apos;%1&apos; أبدًا؛ ترقيم المستويات يبدأ من 1</translation>
    </message>
    <message>
        <source>folder &apos;%1&apos; is never found; name it &apos;%2&apos;</source>
        <extracomment>%1 is a folder&apos;s name such as &quot;07&quot;, %2 the name it should have, such as &quot;7&quot;.</extracomment>
        <translation>لن يُعثر على المجلد &apos;%1&apos; أبدًا؛ سمِّه &apos;%2&apos;</translation>
    </message>
    <message>
        <source>the number is too large for the game; levels go up to %1</source>
        <translation>الرقم أكبر مما تقبله اللعبة؛ المستويات تصل حتى %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder, so the game does not see this level</source>
        <translation>&apos;%1&apos; ليس مجلدًا، لذا لا ترى اللعبة هذا المستوى</translation>
    </message>
    <message>
        <source>the word or sentence on line 2 is missing</source>
        <translation>الكلمة أو الجملة في السطر 2 مفقودة</translation>
    </message>
    <message>
        <source>the word to spell must have 3 to 10 letters</source>
        <translation>يجب أن تتكون كلمة التهجئة من 3 إلى 10 أحرف</translation>
    </message>
    <message>
        <source>the word to spell may hold only the letters a-z</source>
        <translation>لا يجوز أن تحتوي كلمة التهجئة إلا على الأحرف a-z</translation>
    </message>
    <message>
        <source>the extra letters on line 3 must be at most 3 of the letters a-z</source>
        <translation>يجب ألا تزيد الأحرف الإضافية في السطر 3 على 3 أحرف من a-z</translation>
    </message>
    <message>
        <source>the sentence must have at least 3 words</source>
        <translation>يجب أن تحتوي الجملة على 3 كلمات على الأقل</translation>
    </message>
    <message>
        <source>the sentence may have at most 8 words</source>
        <translation>لا يجوز أن تحتوي الجملة على أكثر من 8 كلمات</translation>
    </message>
    <message>
        <source>the sentence&apos;s words must be separated by single spaces</source>
        <translation>يجب أن تفصل بين كلمات الجملة مسافة واحدة</translation>
    </message>
    <message>
        <source>the sentence&apos;s words are all alike, so they cannot be put out of order</source>
        <translation>كلمات الجملة كلها متماثلة، فلا يمكن خلط ترتيبها</translation>
    </message>
    <message>
        <source>the right word on line 3 must be a number from 1 to 4</source>
        <translation>يجب أن تكون الكلمة الصحيحة في السطر 3 رقمًا من 1 إلى 4</translation>
    </message>
    <message>
        <source>each of the four words on lines 4 to 7 must be written</source>
        <translation>يجب كتابة كل كلمة من الكلمات الأربع في الأسطر من 4 إلى 7</translation>
    </message>
    <message>
        <source>the right word must be the level&apos;s word, as line 2 writes it</source>
        <translation>يجب أن تكون الكلمة الصحيحة هي كلمة المستوى كما كُتبت في السطر 2</translation>
    </message>
    <message>
        <source>a value holds a control character, such as a tab</source>
        <translation>تحتوي إحدى القيم على محرف تحكم، مثل علامة الجدولة (Tab)</translation>
    </message>
</context>
<context>
    <name>LevelDraft</name>
    <message>
        <source>The word is empty.</source>
        <translation>الكلمة فارغة.</translation>
    </message>
    <message>
        <source>The word is not UTF-8 text.</source>
        <translation>الكلمة ليست نصًا بترميز UTF-8.</translation>
    </message>
    <message>
        <source>The word holds a line break; it must stay on one line.</source>
        <translation>في الكلمة فاصل أسطر؛ يجب أن تبقى في سطر واحد.</translation>
    </message>
    <message>
        <source>The word is %1 characters long; a level keeps at most %2.</source>
        <translation>طول الكلمة %1 حرفًا؛ يقبل المستوى %2 على الأكثر.</translation>
    </message>
    <message>
        <source>The sentence to say is empty.</source>
        <translation>الجملة المنطوقة فارغة.</translation>
    </message>
    <message>
        <source>The sentence to say is not UTF-8 text.</source>
        <translation>الجملة المنطوقة ليست نصًا بترميز UTF-8.</translation>
    </message>
    <message>
        <source>The sentence to say holds a line break; it must stay on one line.</source>
        <translation>في الجملة المنطوقة فاصل أسطر؛ يجب أن تبقى في سطر واحد.</translation>
    </message>
    <message>
        <source>The sentence to say is %1 characters long; a level keeps at most %2.</source>
        <translation>طول الجملة المنطوقة %1 حرفًا؛ يقبل المستوى %2 على الأكثر.</translation>
    </message>
    <message>
        <source>The text before the blank is not UTF-8 text.</source>
        <translation>النص الذي قبل الفراغ ليس نصًا بترميز UTF-8.</translation>
    </message>
    <message>
        <source>The text before the blank holds a line break; it must stay on one line.</source>
        <translation>في النص الذي قبل الفراغ فاصل أسطر؛ يجب أن يبقى في سطر واحد.</translation>
    </message>
    <message>
        <source>The text before the blank is %1 characters long; a level keeps at most %2.</source>
        <translation>طول النص الذي قبل الفراغ %1 حرفًا؛ يقبل المستوى %2 على الأكثر.</translation>
    </message>
    <message>
        <source>The text after the blank is not UTF-8 text.</source>
        <translation>النص الذي بعد الفراغ ليس نصًا بترميز UTF-8.</translation>
    </message>
    <message>
        <source>The text after the blank holds a line break; it must stay on one line.</source>
        <translation>في النص الذي بعد الفراغ فاصل أسطر؛ يجب أن يبقى في سطر واحد.</translation>
    </message>
    <message>
        <source>The text after the blank is %1 characters long; a level keeps at most %2.</source>
        <translation>طول النص الذي بعد الفراغ %1 حرفًا؛ يقبل المستوى %2 على الأكثر.</translation>
    </message>
    <message>
        <source>Word %1 is empty.</source>
        <translation>الكلمة %1 فارغة.</translation>
    </message>
    <message>
        <source>Word %1 is not UTF-8 text.</source>
        <translation>الكلمة %1 ليست نصًا بترميز UTF-8.</translation>
    </message>
    <message>
        <source>Word %1 holds a line break; it must stay on one line.</source>
        <translation>في الكلمة %1 فاصل أسطر؛ يجب أن تبقى في سطر واحد.</translation>
    </message>
    <message>
        <source>Word %1 is %2 characters long; a level keeps at most %3.</source>
        <translation>طول الكلمة %1 هو %2 حرفًا؛ يقبل المستوى %3 على الأكثر.</translation>
    </message>
    <message>
        <source>The picture in cell %1 cannot be opened: %2.</source>
        <translation>لا يمكن فتح الصورة في الخانة %1: %2.</translation>
    </message>
    <message>
        <source>The picture in cell %1 cannot be shown: %2.</source>
        <translation>لا يمكن عرض الصورة في الخانة %1: %2.</translation>
    </message>
    <message>
        <source>The picture in cell %1 cannot be shown: not enough memory.</source>
        <translation>لا يمكن عرض الصورة في الخانة %1: الذاكرة غير كافية.</translation>
    </message>
    <message>
        <source>The picture in cell %1 is too large (%2 x %3 pixels).</source>
        <translation>الصورة في الخانة %1 كبيرة جدًا (%2 × %3 بكسل).</translation>
    </message>
    <message>
        <source>The picture in cell %1 is not a picture this computer can read.</source>
        <translation>الصورة في الخانة %1 ليست صورة يستطيع هذا الحاسوب قراءتها.</translation>
    </message>
    <message>
        <source>The recording cannot be played: %1.</source>
        <extracomment>%1 says why, as a clause (&quot;there is no file /home/me/a.wav&quot;).</extracomment>
        <translation>لا يمكن تشغيل التسجيل: %1.</translation>
    </message>
    <message>
        <source>No picture is marked as the right one.</source>
        <translation>لم تُعلَّم أي صورة على أنها الصحيحة.</translation>
    </message>
    <message>
        <source>Cell %1 has no picture.</source>
        <translation>الخانة %1 بلا صورة.</translation>
    </message>
    <message>
        <source>Cells %1 have no picture.</source>
        <extracomment>%1 lists the cells&apos; numbers: &quot;2, 5, 11&quot;.</extracomment>
        <translation>الخانات %1 بلا صور.</translation>
    </message>
    <message>
        <source>No word is marked as the right one.</source>
        <translation>لم تُعلَّم أي كلمة على أنها الصحيحة.</translation>
    </message>
    <message>
        <source>There is no level %1.</source>
        <translation>لا يوجد مستوى %1.</translation>
    </message>
    <message>
        <source>Level %1 cannot be read: %2</source>
        <extracomment>%2 is the reason, a whole sentence.</extracomment>
        <translation>لا يمكن قراءة المستوى %1: %2</translation>
    </message>
    <message>
        <source>Level %1 is of a type the game does not know (&quot;%2&quot;), so the editor cannot open it.</source>
        <extracomment>%2 is the type as the level&apos;s file writes it.</extracomment>
        <translation>المستوى %1 من نوع لا تعرفه اللعبة («%2»)، لذا لا يستطيع المحرر فتحه.</translation>
    </message>
    <message>
        <source>there is no file %1</source>
        <extracomment>Why a recording cannot be played; %1 is the file.</extracomment>
        <translation>لا يوجد ملف %1</translation>
    </message>
    <message>
        <source>it is not a WAV, FLAC, Ogg or MP3 file</source>
        <extracomment>Why a recording cannot be played.</extracomment>
        <translation>ليس ملف WAV أو FLAC أو Ogg أو MP3</translation>
    </message>
    <message>
        <source>The meaning in %1 is not UTF-8 text.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>المعنى بلغة %1 ليس نصًا بترميز UTF-8.</translation>
    </message>
    <message>
        <source>The meaning in %1 holds a tab; write it without one.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>في المعنى بلغة %1 علامة جدولة (Tab)؛ اكتبه من دونها.</translation>
    </message>
    <message>
        <source>The meaning in %1 holds a line break; it must stay on one line.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>في المعنى بلغة %1 فاصل أسطر؛ يجب أن يبقى في سطر واحد.</translation>
    </message>
    <message>
        <source>The meaning in %1 is %2 characters long; a level keeps at most %3.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>طول المعنى بلغة %1 هو %2 حرفًا؛ يقبل المستوى %3 على الأكثر.</translation>
    </message>
    <message>
        <source>The meanings in %1 cannot be read, so they cannot be changed.</source>
        <extracomment>%1 is a level&apos;s glosses file.</extracomment>
        <translation>لا يمكن قراءة المعاني في %1، لذا لا يمكن تغييرها.</translation>
    </message>
    <message>
        <source>The extra letters are not UTF-8 text.</source>
        <translation>الأحرف الإضافية ليست نصًا بترميز UTF-8.</translation>
    </message>
    <message>
        <source>The extra letters hold a line break; they must stay on one line.</source>
        <translation>في الأحرف الإضافية فاصل أسطر؛ يجب أن تبقى في سطر واحد.</translation>
    </message>
    <message>
        <source>The extra letters are %1 characters long; a level keeps at most %2.</source>
        <translation>طول الأحرف الإضافية %1 حرفًا؛ يقبل المستوى %2 على الأكثر.</translation>
    </message>
    <message>
        <source>The sentence is not UTF-8 text.</source>
        <translation>الجملة ليست نصًا بترميز UTF-8.</translation>
    </message>
    <message>
        <source>The sentence holds a line break; it must stay on one line.</source>
        <translation>في الجملة فاصل أسطر؛ يجب أن تبقى في سطر واحد.</translation>
    </message>
    <message>
        <source>The sentence is %1 characters long; a level keeps at most %2.</source>
        <translation>طول الجملة %1 حرفًا؛ يقبل المستوى %2 على الأكثر.</translation>
    </message>
    <message>
        <source>The picture cannot be opened: %1.</source>
        <translation>لا يمكن فتح الصورة: %1.</translation>
    </message>
    <message>
        <source>The picture cannot be shown: %1.</source>
        <translation>لا يمكن عرض الصورة: %1.</translation>
    </message>
    <message>
        <source>The picture cannot be shown: not enough memory.</source>
        <translation>لا يمكن عرض الصورة: الذاكرة غير كافية.</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>الصورة كبيرة جدًا (%1 × %2 بكسل).</translation>
    </message>
    <message>
        <source>The picture is not a picture this computer can read.</source>
        <translation>الصورة ليست صورة يستطيع هذا الحاسوب قراءتها.</translation>
    </message>
    <message>
        <source>The level has no picture.</source>
        <translation>المستوى بلا صورة.</translation>
    </message>
</context>
<context>
    <name>LevelListModel</name>
    <message>
        <source>Right picture</source>
        <extracomment>What a screen reader says for the list&apos;s thumbnail.</extracomment>
        <translation>الصورة الصحيحة</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>لا صورة</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The level has no problems.</extracomment>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>The list&apos;s column of level numbers.</extracomment>
        <translation>المستوى</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The list&apos;s column of the right pictures.</extracomment>
        <translation>الصورة</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Word or sentence</source>
        <translation>الكلمة أو الجملة</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>المشكلات</translation>
    </message>
</context>
<context>
    <name>LevelListing</name>
    <message>
        <source>The levels cannot be listed: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>لا يمكن عرض قائمة المستويات: %1</translation>
    </message>
    <message>
        <source>The levels cannot be listed: %1.</source>
        <extracomment>%1 is what the system says.</extracomment>
        <translation>لا يمكن عرض قائمة المستويات: %1.</translation>
    </message>
</context>
<context>
    <name>LevelPreview</name>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>The level as the game will show it</source>
        <translation>المستوى كما ستعرضه اللعبة</translation>
    </message>
    <message>
        <source>Choose a level, or make a new one</source>
        <translation>اختر مستوى أو أنشئ مستوى جديدًا</translation>
    </message>
    <message>
        <source>Verify</source>
        <extracomment>The game&apos;s button that checks the child&apos;s answer, as the preview draws it.</extracomment>
        <translation>تحقّق</translation>
    </message>
</context>
<context>
    <name>LevelsTool</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>خيار غير معروف &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>ذُكر %1 مرتين</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>يحتاج %1 إلى قيمة</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>%1 مفقود</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder</source>
        <translation>&apos;%1&apos; ليس مجلدًا</translation>
    </message>
    <message>
        <source>cannot enter &apos;%1&apos;</source>
        <translation>لا يمكن الدخول إلى &apos;%1&apos;</translation>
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
        <translation>الاستخدام: quillory-levels classroom-setup --host HOST --database NAME --user OWNER
         [--port PORT] [--seats N] [--sslmode MODE] [--prefix PREFIX]

يُعدّ خادم PostgreSQL الخاص بالصف بحيث لا يصل كل حاسوب إلا إلى إجاباته.
شغّله مرة واحدة بصفة مالك قاعدة البيانات (OWNER، وتأتي كلمة مروره من ملف
كلمات المرور الخاص به، ~/.pgpass أو PGPASSFILE)؛ ويجب أن يُسمح لـ OWNER
بإنشاء أدوار. يحتفظ بكل إجابة موجودة على الخادم، وتستمر الحواسيب التي ما زالت
تسجّل الدخول بصفة OWNER في العمل حتى تُنقل.

ينشئ:
  - N من حسابات الدخول للحواسيب (3 ما لم يُحدَّد)، PREFIX_seat_01، PREFIX_seat_02، ...
    مرقّمة بعد تلك التي أُنشئت من قبل، فتشغيله مرة أخرى يضيف حواسيب؛
  - حساب دخول المعلم PREFIX_teacher، في المرة الأولى فقط؛ به يسجّل عرض
    «الصف كله» الدخول؛
  - القواعد التي يفرضها الخادم: حساب الحاسوب يقرأ ويكتب إجاباته فقط،
    وحساب المعلم يقرأ إجابات كل الحواسيب، ولا يقرأ أي حساب حاسوب كلمة مرور
    المعلم ولا يغيّرها.

يُكوَّن PREFIX من اسم قاعدة البيانات ما لم يُحدَّد. لكل حساب دخول يطبع سطر ملف
كلمات مرور PostgreSQL، وللحاسوب ملف progress.ini الخاص به.
لا تُعرض كلمات المرور إلا هذه المرة ولا تُحفظ في أي مكان آخر: ضع كل سطر في ملف
كلمات المرور للحساب الذي يلعب على ذلك الحاسوب (لا يقرؤه إلا ذلك الحساب،
الوضع 0600)، وسطر المعلم في ملف المعلم نفسه، وكل progress.ini في
GameData/Data على ذلك الحاسوب.

حالة الخروج: 0 إذا أُعدّ الخادم، و1 إذا رفض (ولا يتغير شيء حينها)،
و2 عند خطأ في الاستخدام.
</translation>
    </message>
    <message>
        <source>%1 must be a number from %2 to %3, not &apos;%4&apos;</source>
        <extracomment>%1 is a command-line option such as &quot;--port&quot;, %2 and %3 numbers, %4 the value given.</extracomment>
        <translation>يجب أن يكون %1 رقمًا من %2 إلى %3، لا &apos;%4&apos;</translation>
    </message>
    <message>
        <source>%1 must not hold control characters</source>
        <extracomment>%1 is a command-line option such as &quot;--host&quot;.</extracomment>
        <translation>يجب ألا يحتوي %1 على محارف تحكم</translation>
    </message>
    <message>
        <source>classroom-setup takes no arguments besides its options</source>
        <translation>لا يقبل classroom-setup وسائط غير خياراته</translation>
    </message>
    <message>
        <source>--sslmode must be one of %1</source>
        <extracomment>%1 is a list of the modes, joined by &quot;, &quot;.</extracomment>
        <translation>يجب أن يكون --sslmode واحدًا من %1</translation>
    </message>
    <message>
        <source>--prefix may hold only a-z, 0-9 and _, and must not start with _</source>
        <translation>لا يقبل --prefix إلا a-z و0-9 و_، ولا يجوز أن يبدأ بـ _</translation>
    </message>
    <message numerus="yes">
        <source>The classroom&apos;s server %1:%2/%3 is set up: %n computer login(s) made now.</source>
        <extracomment>%1:%2/%3 are the server&apos;s host, port and database; %n is how many logins were made.</extracomment>
        <translation>
            <numerusform>أُعدّ خادم الصف %1:%2/%3: لم يُنشأ أي حساب دخول للحواسيب الآن (%n).</numerusform>
            <numerusform>أُعدّ خادم الصف %1:%2/%3: أُنشئ الآن حساب دخول واحد لحاسوب.</numerusform>
            <numerusform>أُعدّ خادم الصف %1:%2/%3: أُنشئ الآن حسابا دخول لحاسوبين.</numerusform>
            <numerusform>أُعدّ خادم الصف %1:%2/%3: أُنشئت الآن %n حسابات دخول للحواسيب.</numerusform>
            <numerusform>أُعدّ خادم الصف %1:%2/%3: أُنشئ الآن %n حساب دخول للحواسيب.</numerusform>
            <numerusform>أُعدّ خادم الصف %1:%2/%3: أُنشئ الآن %n حساب دخول للحواسيب.</numerusform>
        </translation>
    </message>
    <message>
        <source>The passwords below are shown only this once.</source>
        <translation>لا تُعرض كلمات المرور أدناه إلا هذه المرة.</translation>
    </message>
    <message>
        <source>The teacher&apos;s password file (%1):</source>
        <extracomment>%1 is the teacher&apos;s login; the line of the password file follows.</extracomment>
        <translation>ملف كلمات مرور المعلم (%1):</translation>
    </message>
    <message>
        <source>The teacher&apos;s login %1 was made before; its password is unchanged.</source>
        <extracomment>%1 is the teacher&apos;s login.</extracomment>
        <translation>حساب دخول المعلم %1 أُنشئ من قبل؛ كلمة مروره لم تتغير.</translation>
    </message>
    <message>
        <source>The computer of login %1:</source>
        <extracomment>%1 is a computer&apos;s login; its settings follow.</extracomment>
        <translation>حاسوب حساب الدخول %1:</translation>
    </message>
    <message>
        <source>password file:</source>
        <extracomment>A heading: the line of PostgreSQL&apos;s password file follows.</extracomment>
        <translation>ملف كلمات المرور:</translation>
    </message>
    <message>
        <source>When every computer uses its own login, remove the owner&apos;s line from their
password files (or change the owner&apos;s password): the owner&apos;s login reaches
every computer&apos;s answers.
</source>
        <translation>حين يستخدم كل حاسوب حساب دخوله الخاص، احذف سطر المالك من ملفات
كلمات المرور فيها (أو غيّر كلمة مرور المالك): حساب المالك يصل إلى
إجابات كل الحواسيب.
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
        <translation>الاستخدام: quillory-levels check [DIR]

يقرأ كل مستوى في DIR/GameData/Levels كما تقرؤه اللعبة (DIR هو المجلد الحالي
ما لم يُحدَّد) ويطبع سطرًا لكل مشكلة تمنع اللاعب من فتح مستوى أو حلّه:

  level &lt;n&gt;: &lt;ما الخطأ&gt;

يجد الأوصاف المفقودة، وأنواع التمارين غير المعروفة (ومنها المسافة الزائدة)،
والإجابات التي ليست أرقامًا أو خارج النطاق، والصور المفقودة أو غير المقروءة،
والمجلدات التي لا تجدها اللعبة أبدًا (مثل &apos;07&apos; للمستوى 7)، والروابط في
GameData/Levels التي تشير إلى نفسها أو إلى لا شيء أو إلى خارج المجلد،
والمستويات التي لا يصل إليها اللاعبون: اختيار المستوى لا يتقدم صفحةً إلا
ما دامت المستويات 11، 21، 31، ... موجودة، و«المستوى التالي» لا يقود إلا
من المستوى الذي قبله مباشرة.

حالة الخروج: 0 إذا بدا كل مستوى سليمًا، و1 إذا وُجدت مشكلات،
و2 عند خطأ في الاستخدام.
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
        <translation>الاستخدام: quillory-levels new-picture N --word WORD --answer K [--dir DIR] IMAGE1 ... IMAGE15

يكتب مستوى الصور N في DIR/GameData/Levels/N: زر الصوت ينطق WORD ويجدها
اللاعب بين الصور الخمس عشرة. الصورة K هي الصحيحة.

  --word WORD   ما ينطقه زر الصوت، 60 حرفًا على الأكثر
  --answer K    رقم الصورة الصحيحة، من 1 إلى 15
  --dir DIR     المجلد الذي يحتوي على GameData (الافتراضي: المجلد الحالي)؛
                يُنشأ GameData/Levels إن لم يكن موجودًا

IMAGE1 ... IMAGE15 هي الصور الخمس عشرة بالترتيب، بأي صيغة يستطيع النظام
قراءتها (PNG، JPEG، BMP، GIF، ...)؛ وتُحفظ كل منها بصيغة PNG.

يُكتب N كما تسمّي اللعبة مجلدات المستويات: 7 لا 07. لا يُكتب فوق مستوى موجود
أبدًا. تبقى النصوص في سطر واحد؛ ويُكتب ملف المستوى بترميز Windows-1252 إن
وسعها، وإلا فبترميز UTF-8. لا يبقى أي أثر حين يُرفض المستوى.

حالة الخروج: 0 إذا كُتب المستوى، و1 إذا رُفض أو تعذّرت كتابته،
و2 عند خطأ في الاستخدام.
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
        <translation>الاستخدام: quillory-levels new-sentence N --say TEXT --before TEXT --after TEXT --answer K [--dir DIR] WORD1 ... WORD8

يكتب مستوى الجمل N في DIR/GameData/Levels/N: تعرض الجملة النص الذي قبل
الفراغ، ثم الفراغ، ثم النص الذي بعده؛ ويسحب اللاعب الكلمة الصحيحة من بين
ثماني كلمات إلى الفراغ.

  --say TEXT     ما ينطقه زر الصوت، وهو عادة الجملة كلها
  --before TEXT  الجملة قبل الفراغ (قد تكون فارغة: &quot;&quot;)
  --after TEXT   الجملة بعد الفراغ (قد تكون فارغة: &quot;&quot;)
  --answer K     رقم الكلمة الصحيحة، من 1 إلى 8
  --dir DIR      المجلد الذي يحتوي على GameData (الافتراضي: المجلد الحالي)؛
                 يُنشأ GameData/Levels إن لم يكن موجودًا

كل نص وكل كلمة 60 حرفًا على الأكثر في سطر واحد؛ ويُكتب ملف المستوى بترميز
Windows-1252 إن وسعها، وإلا فبترميز UTF-8. يُكتب N كما تسمّي اللعبة مجلدات
المستويات: 7 لا 07. لا يُكتب فوق مستوى موجود أبدًا.

حالة الخروج: 0 إذا كُتب المستوى، و1 إذا رُفض أو تعذّرت كتابته،
و2 عند خطأ في الاستخدام.
</translation>
    </message>
    <message>
        <source>--answer must be a number from 1 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 is a number, %2 the value given.</extracomment>
        <translation>يجب أن يكون --answer رقمًا من 1 إلى %1، لا &apos;%2&apos;</translation>
    </message>
    <message>
        <source>the level number must be a whole number from 1 to 2147483647 without leading zeros, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>يجب أن يكون رقم المستوى عددًا صحيحًا من 1 إلى 2147483647 دون أصفار في بدايته، لا &apos;%1&apos;</translation>
    </message>
    <message>
        <source>check takes one folder at most</source>
        <translation>لا يقبل check إلا مجلدًا واحدًا على الأكثر</translation>
    </message>
    <message>
        <source>there is no GameData/Levels folder in &apos;%1&apos;; name the folder that holds GameData</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>لا يوجد مجلد GameData/Levels في &apos;%1&apos;؛ حدّد المجلد الذي يحتوي على GameData</translation>
    </message>
    <message>
        <source>level %1: %2</source>
        <extracomment>One line of the check&apos;s report: %1 is a level&apos;s number, %2 what is wrong with it.</extracomment>
        <translation>المستوى %1: %2</translation>
    </message>
    <message>
        <source>note: &apos;%1&apos; in GameData/Levels is not a level number; the game ignores it</source>
        <extracomment>%1 is a name in the levels folder.</extracomment>
        <translation>ملاحظة: &apos;%1&apos; في GameData/Levels ليس رقم مستوى؛ تتجاهله اللعبة</translation>
    </message>
    <message>
        <source>%1 problem in %2 level.</source>
        <translation>%1 مشكلة في %2 مستوى.</translation>
    </message>
    <message>
        <source>%1 problems in %2 level.</source>
        <translation>%1 مشكلة في %2 مستوى.</translation>
    </message>
    <message>
        <source>%1 problems in %2 levels.</source>
        <translation>%1 مشكلة في %2 مستوى.</translation>
    </message>
    <message>
        <source>There are no levels in GameData/Levels yet.</source>
        <translation>لا توجد مستويات في GameData/Levels بعد.</translation>
    </message>
    <message>
        <source>The one level looks fine.</source>
        <translation>المستوى الوحيد يبدو سليمًا.</translation>
    </message>
    <message>
        <source>All %1 levels look fine.</source>
        <translation>كل المستويات (%1) تبدو سليمة.</translation>
    </message>
    <message>
        <source>new-picture needs the level number and %1 pictures, got %2 arguments</source>
        <extracomment>%1 is the number of pictures a level needs, %2 the number of arguments given.</extracomment>
        <translation>يحتاج new-picture إلى رقم المستوى و%1 صورة، وأُعطي %2 وسيطًا</translation>
    </message>
    <message>
        <source>Wrote picture level %1 in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number.</extracomment>
        <translation>كُتب مستوى الصور %1 في GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>Wrote picture level %1 in %2/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 the folder that holds GameData.</extracomment>
        <translation>كُتب مستوى الصور %1 في %2/GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>new-sentence needs the level number and %1 words, got %2 arguments</source>
        <extracomment>%1 is the number of words a level needs, %2 the number of arguments given.</extracomment>
        <translation>يحتاج new-sentence إلى رقم المستوى و%1 كلمات، وأُعطي %2 وسيطًا</translation>
    </message>
    <message>
        <source>Wrote sentence level %1 in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number.</extracomment>
        <translation>كُتب مستوى الجمل %1 في GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>Wrote sentence level %1 in %2/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 the folder that holds GameData.</extracomment>
        <translation>كُتب مستوى الجمل %1 في %2/GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>أمر غير معروف &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <extracomment>%1 is a command line to run, such as &quot;quillory-levels check --help&quot;.</extracomment>
        <translation>جرّب &apos;%1&apos;.</translation>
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
        <translation>الاستخدام: quillory-levels library search WORD [--library DIR] [--stamps DIR]

يسرد صور مكتبة الصور للكلمة WORD، صورة في كل سطر:

  word&lt;TAB&gt;theme&lt;TAB&gt;source&lt;TAB&gt;licence&lt;TAB&gt;file

تُستمد المكتبة من Noto Color Emoji عند بناء Quillory. وإذا كانت الحزمة
tuxpaint-stamps-default من Debian مثبتة، تُسرد أيضًا أختامها لكلمات المكتبة؛
وتُفهرس في أول مرة تُحتاج فيها.

  --library DIR  مكتبة الصور (الافتراضي: المثبتة مع الأداة)
  --stamps DIR   مجلد الأختام (الافتراضي: /usr/share/tuxpaint/stamps)

حالة الخروج: 0 إذا وُجدت صور، و1 إذا لم توجد، و2 عند خطأ في الاستخدام.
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
        <translation>الاستخدام: quillory-levels make-picture N --word WORD [--distractors same|near|far] [--seed S] [--dir DIR]

يكتب مستوى الصور N من مكتبة الصور: زر الصوت ينطق WORD، وتعرض خانة واحدة
صورتها وتعرض الخانات الأربع عشرة الأخرى كلمات أخرى، من موضوع WORD نفسه
(same)، أو من مواضيع قريبة (near)، أو من مواضيع بعيدة (far، الافتراضي).
لا يعرض المستوى أبدًا صورتين لكلمة واحدة، ولا كلمتين متشابهتين في النطق
(pear، pair)، ولا كلمتين قد يخلط الطفل بينهما (cat، kitten).

  --seed S       القيمة S نفسها تعطي المستوى نفسه في كل مرة (الافتراضي: الساعة)
  --dir DIR      المجلد الذي يحتوي على GameData (الافتراضي: المجلد الحالي)
  --library DIR  مكتبة الصور (الافتراضي: المثبتة مع الأداة)
  --source emoji|any   صور من الإيموجي فقط (الافتراضي) أو من الأختام أيضًا
  --pictures copy|link انسخ صور المكتبة إلى المستوى (الافتراضي)،
                 أو اربطها ربطًا صلبًا حيث يسمح نظام الملفات: فقط لحزمة
                 قيد البناء لا يفتح أحد ملفاتها؛ فمستوى اللاعب يجب ألا يشارك
                 صورة قد يغيّرها محرر صور في المكتبة وفي كل مستوى دفعة واحدة

حالة الخروج: 0 إذا كُتب المستوى، و1 إذا رُفض أو تعذّرت كتابته،
و2 عند خطأ في الاستخدام.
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
        <translation>الاستخدام: quillory-levels seed DIR [--pack PACKDIR]

يعطي مجلد بيانات لاعب جديد DIR (ويُنشأ إن لم يكن موجودًا) حزمة البداية، كما
يفعل المشغّل عند أول تشغيل ومحرر المستويات حين يفتح مجلدًا فارغًا. لا يحدث
شيء إذا كان DIR/GameData/Levels موجودًا. تُنسخ الحزمة أولًا بجانب الشجرة ثم
تُنقل إليها، فلا يبدو أبدًا تزويدٌ مقطوع كأنه مجلد مزوَّد، ولا يُستبدل شيء
موجود في DIR (عملات اللاعب ومشترياته وإجاباته).

  --pack PACKDIR  المجلد الذي يحتوي على GameData الخاص بالحزمة (الافتراضي:
                  المثبتة مع الأداة)

حالة الخروج: 0 إذا زُوّد DIR أو كانت فيه مستويات من قبل، و1 إذا لم توجد حزمة
بداية أو تعذّر تزويد DIR، و2 عند خطأ في الاستخدام.
</translation>
    </message>
    <message>
        <source>%1 must be a whole number from 1 to %2 without leading zeros, not &apos;%3&apos;</source>
        <extracomment>%1 is a command-line option such as &quot;--from&quot; or &quot;the level number&quot;, %2 a number, %3 the value given.</extracomment>
        <translation>يجب أن يكون %1 عددًا صحيحًا من 1 إلى %2 دون أصفار في بدايته، لا &apos;%3&apos;</translation>
    </message>
    <message>
        <source>--distractors must be same, near or far, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; same, near and far are the values to write.</extracomment>
        <translation>يجب أن يكون --distractors هو same أو near أو far، لا &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--pictures must be copy or link, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; copy and link are the values to write.</extracomment>
        <translation>يجب أن يكون --pictures هو copy أو link، لا &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--source must be emoji or any, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; emoji and any are the values to write.</extracomment>
        <translation>يجب أن يكون --source هو emoji أو any، لا &apos;%1&apos;</translation>
    </message>
    <message>
        <source>level %1 cannot be written: %2; remove the link first</source>
        <extracomment>%1 is a level&apos;s number, %2 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;x&apos; leads nowhere (...)&quot;.</extracomment>
        <translation>لا يمكن كتابة المستوى %1: %2؛ احذف الرابط أولًا</translation>
    </message>
    <message>
        <source>level %1 cannot be written: a file GameData/Levels/%1 is in the way</source>
        <extracomment>%1 is a level&apos;s number.</extracomment>
        <translation>لا يمكن كتابة المستوى %1: ملف GameData/Levels/%1 يعترض الطريق</translation>
    </message>
    <message>
        <source>level %1 exists already</source>
        <extracomment>%1 is a level&apos;s number.</extracomment>
        <translation>المستوى %1 موجود من قبل</translation>
    </message>
    <message>
        <source>the picture library has no picture of &quot;%1&quot;</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>ليس في مكتبة الصور صورة لـ«%1»</translation>
    </message>
    <message>
        <source>the picture library has no picture of &quot;%1&quot;; it has %2</source>
        <extracomment>%1 is a word, %2 a list of quoted words like it, joined by &quot;, &quot;.</extracomment>
        <translation>ليس في مكتبة الصور صورة لـ«%1»؛ فيها %2</translation>
    </message>
    <message>
        <source>library search needs one word</source>
        <translation>يحتاج library search إلى كلمة واحدة</translation>
    </message>
    <message>
        <source>No pictures of &quot;%1&quot;.</source>
        <extracomment>%1 is the word searched for.</extracomment>
        <translation>لا صور لـ«%1».</translation>
    </message>
    <message>
        <source>No pictures of &quot;%1&quot;. Words with it: %2</source>
        <extracomment>%1 is the word searched for, %2 a list of words that hold it, joined by &quot;, &quot;.</extracomment>
        <translation>لا صور لـ«%1». كلمات تحتوي عليها: %2</translation>
    </message>
    <message>
        <source>make-picture needs the level number</source>
        <translation>يحتاج make-picture إلى رقم المستوى</translation>
    </message>
    <message>
        <source>the level number</source>
        <translation>رقم المستوى</translation>
    </message>
    <message>
        <source>Wrote picture level %1 (&quot;%2&quot;) in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word.</extracomment>
        <translation>كُتب مستوى الصور %1 («%2») في GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>Wrote picture level %1 (&quot;%2&quot;) in %3/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the folder that holds GameData.</extracomment>
        <translation>كُتب مستوى الصور %1 («%2») في %3/GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>make-pack takes no level numbers; use --from and --count</source>
        <translation>لا يقبل make-pack أرقام مستويات؛ استخدم --from و--count</translation>
    </message>
    <message>
        <source>the last level would be past %1</source>
        <translation>سيتجاوز آخر مستوى %1</translation>
    </message>
    <message>
        <source>the picture library has no theme &quot;%1&quot;</source>
        <extracomment>%1 is a theme&apos;s name.</extracomment>
        <translation>ليس في مكتبة الصور موضوع «%1»</translation>
    </message>
    <message>
        <source>the theme &quot;%1&quot; has %2 words that no level in this folder asks for yet, not %3</source>
        <extracomment>%1 is a theme&apos;s name, %2 and %3 numbers of words.</extracomment>
        <translation>في الموضوع «%1» %2 كلمة لا يطلبها أي مستوى في هذا المجلد بعد، لا %3</translation>
    </message>
    <message>
        <source>%1; the pack would need levels %2 to %3</source>
        <extracomment>%1 says what is in the way, such as &quot;level 8 exists already&quot;; %2 and %3 are level numbers.</extracomment>
        <translation>%1؛ ستحتاج الحزمة إلى المستويات من %2 إلى %3</translation>
    </message>
    <message>
        <source>Wrote picture levels %1 to %2 (%3) in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name.</extracomment>
        <translation>كُتبت مستويات الصور من %1 إلى %2 (%3) في GameData/Levels.</translation>
    </message>
    <message>
        <source>Wrote picture levels %1 to %2 (%3) in %4/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name, %4 the folder that holds GameData.</extracomment>
        <translation>كُتبت مستويات الصور من %1 إلى %2 (%3) في %4/GameData/Levels.</translation>
    </message>
    <message>
        <source>cannot make a folder in %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>لا يمكن إنشاء مجلد في %1</translation>
    </message>
    <message>
        <source>cannot copy %1</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>لا يمكن نسخ %1</translation>
    </message>
    <message>
        <source>cannot move level %1 into place: %2</source>
        <extracomment>%1 is a level&apos;s number, %2 the system&apos;s reason.</extracomment>
        <translation>لا يمكن نقل المستوى %1 إلى مكانه: %2</translation>
    </message>
    <message>
        <source>add-pack takes one folder at most</source>
        <translation>لا يقبل add-pack إلا مجلدًا واحدًا على الأكثر</translation>
    </message>
    <message>
        <source>there is no starter pack in %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>لا توجد حزمة بداية في %1</translation>
    </message>
    <message>
        <source>The starter pack is there already; nothing was added.</source>
        <translation>حزمة البداية موجودة من قبل؛ لم يُضَف شيء.</translation>
    </message>
    <message>
        <source>the pack would end past level %1</source>
        <translation>ستنتهي الحزمة بعد المستوى %1</translation>
    </message>
    <message>
        <source>%1; the pack would go in as levels %2 to %3</source>
        <extracomment>%1 says what is in the way, such as &quot;level 8 exists already&quot;; %2 and %3 are level numbers.</extracomment>
        <translation>%1؛ ستدخل الحزمة بوصفها المستويات من %2 إلى %3</translation>
    </message>
    <message>
        <source>Added the starter pack as levels %1 to %2.</source>
        <extracomment>%1 and %2 are level numbers.</extracomment>
        <translation>أُضيفت حزمة البداية بوصفها المستويات من %1 إلى %2.</translation>
    </message>
    <message>
        <source>note: the level selector shows levels 1-%1; the levels after it are reached with &quot;Next Level&quot;.</source>
        <extracomment>%1 is a level number. &quot;Next Level&quot; is the game&apos;s button.</extracomment>
        <translation>ملاحظة: اختيار المستوى يعرض المستويات 1-%1؛ ويُوصل إلى المستويات التي بعدها بزر «المستوى التالي».</translation>
    </message>
    <message>
        <source>seed needs the data folder</source>
        <translation>يحتاج seed إلى مجلد البيانات</translation>
    </message>
    <message>
        <source>Added the starter pack to %1.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>أُضيفت حزمة البداية إلى %1.</translation>
    </message>
    <message>
        <source>%1 has its levels already; nothing was changed.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>في %1 مستويات من قبل؛ لم يتغير شيء.</translation>
    </message>
    <message>
        <source>library needs a subcommand: search</source>
        <translation>يحتاج library إلى أمر فرعي: search</translation>
    </message>
    <message>
        <source>unknown library subcommand &apos;%1&apos;</source>
        <translation>أمر فرعي غير معروف لـ library: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot read the picture library&apos;s index %1: %2</source>
        <extracomment>%1 is the index file, %2 the system&apos;s reason.</extracomment>
        <translation>لا يمكن قراءة فهرس مكتبة الصور %1: %2</translation>
    </message>
    <message>
        <source>%1: line %2 is not an index line</source>
        <extracomment>%1 is the index file, %2 a line number.</extracomment>
        <translation>%1: السطر %2 ليس سطر فهرس</translation>
    </message>
    <message>
        <source>the picture library in %1 is empty</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>مكتبة الصور في %1 فارغة</translation>
    </message>
    <message>
        <source>cannot make the stamp cache %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>لا يمكن إنشاء ذاكرة الأختام المؤقتة %1</translation>
    </message>
    <message>
        <source>cannot write the stamp cache %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>لا يمكن الكتابة في ذاكرة الأختام المؤقتة %1</translation>
    </message>
    <message>
        <source>the library has too few pictures to go with &quot;%1&quot;</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>في المكتبة صور قليلة جدًا تناسب «%1»</translation>
    </message>
    <message>
        <source>an unexpected error stopped the command</source>
        <translation>أوقف خطأ غير متوقع الأمر</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>لا يمكن إنشاء المجلد %1</translation>
    </message>
    <message>
        <source>cannot copy %1 to %2</source>
        <extracomment>%1 and %2 are files.</extracomment>
        <translation>لا يمكن نسخ %1 إلى %2</translation>
    </message>
    <message>
        <source>cannot make a folder in %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>لا يمكن إنشاء مجلد في %1: %2</translation>
    </message>
    <message>
        <source>cannot move %1 into %2: %3</source>
        <extracomment>%1 is a file or folder, %2 a folder, %3 the system&apos;s reason.</extracomment>
        <translation>لا يمكن نقل %1 إلى %2: %3</translation>
    </message>
    <message>
        <source>%1: %2 (the level still plays, without these meanings)</source>
        <extracomment>%1 is a level&apos;s glosses file, %2 what is wrong with it.</extracomment>
        <translation>%1: %2 (يبقى المستوى قابلًا للعب، لكن من دون هذه المعاني)</translation>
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
        <translation>الاستخدام: quillory-levels add-pack [DIR] [--pack PACKDIR]

يضيف مستويات حزمة البداية بعد آخر مستوى في DIR/GameData/Levels
(DIR هو المجلد الحالي ما لم يُحدَّد)، مرقّمةً بعده. تبقى المستويات الموجودة
والعملات والمشتريات والخلفية كما هي. المستويات الموجودة في DIR بالرقم نفسه
من حزمة بداية أقدم لا تُضاف مرة أخرى؛ وإذا كانت الحزمة كلها موجودة، فلا يُضاف
شيء. وكل مستوى منها ليس فيه glosses.txt (معاني كلمته بلغات أخرى) يأخذ ملف
الحزمة؛ ولا يُمَسّ أي ملف آخر فيه.

  --pack PACKDIR  المجلد الذي يحتوي على GameData الخاص بالحزمة (الافتراضي:
                  المثبتة مع الأداة)
  --pictures copy|link  انسخ ملفات الحزمة (الافتراضي)، أو اربطها ربطًا صلبًا
                  حيث يسمح نظام الملفات: فقط لشجرة بيانات لعبة قيد البناء
                  لا يفتح أحد ملفاتها

حالة الخروج: 0 إذا أُضيفت الحزمة أو كانت موجودة من قبل، و1 إذا تعذّرت
إضافتها، و2 عند خطأ في الاستخدام.
</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>لا يمكن الكتابة في %1</translation>
    </message>
    <message>
        <source>1 level that was there already got its glosses.</source>
        <translation>أُضيفت المعاني إلى مستوى واحد كان موجودًا من قبل.</translation>
    </message>
    <message>
        <source>%1 levels that were there already got their glosses.</source>
        <extracomment>%1 is a number of levels, more than one.</extracomment>
        <translation>أُضيفت المعاني إلى مستويات كانت موجودة من قبل، عددها %1.</translation>
    </message>
    <message>
        <source>cannot read the picture library&apos;s glosses %1: %2</source>
        <extracomment>%1 is a file of the picture library, %2 the system&apos;s reason.</extracomment>
        <translation>لا يمكن قراءة ملف معاني مكتبة الصور %1: %2</translation>
    </message>
    <message>
        <source>%1: line %2 is not UTF-8 text</source>
        <extracomment>%1 is a file, %2 a line number.
----------
%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1: السطر %2 ليس نصًا بترميز UTF-8</translation>
    </message>
    <message>
        <source>%1: line %2 is not a word, a theme and a meaning separated by tabs</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1: السطر %2 لا يتكوّن من كلمة وموضوع ومعنى تفصل بينها علامات جدولة (Tab)</translation>
    </message>
    <message>
        <source>%1: line %2: the picture library has no &quot;%3&quot; under the theme &quot;%4&quot;</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number, %3 a word, %4 a theme.</extracomment>
        <translation>%1: السطر %2: ليس في مكتبة الصور «%3» ضمن الموضوع «%4»</translation>
    </message>
    <message>
        <source>%1: line %2: the meaning is empty</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1: السطر %2: المعنى فارغ</translation>
    </message>
    <message>
        <source>%1: line %2: the meaning or its spoken form is longer than %3 characters</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number, %3 a number.</extracomment>
        <translation>%1: السطر %2: المعنى أو صيغته المنطوقة أطول من %3 حرفًا</translation>
    </message>
    <message>
        <source>%1: line %2: the meaning holds control characters</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1: السطر %2: في المعنى محارف تحكم</translation>
    </message>
    <message>
        <source>%1: line %2: &quot;%3&quot; under &quot;%4&quot; has a meaning already</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number, %3 a word, %4 a theme.</extracomment>
        <translation>%1: السطر %2: لـ«%3» ضمن «%4» معنى من قبل</translation>
    </message>
    <message>
        <source>%1 is not named by a language code, such as de.tsv or pt_BR.tsv</source>
        <extracomment>%1 is a file of the picture library; de.tsv and pt_BR.tsv are examples of names.</extracomment>
        <translation>اسم %1 ليس رمز لغة، مثل de.tsv أو pt_BR.tsv</translation>
    </message>
    <message>
        <source>cannot read the sentences %1: %2</source>
        <extracomment>%1 is a file, %2 the system&apos;s reason.</extracomment>
        <translation>لا يمكن قراءة ملف الجمل %1: %2</translation>
    </message>
    <message>
        <source>%1: line %2 is not a topic, the text before the blank, the right word, the text after it and the wrong words, separated by tabs</source>
        <extracomment>%1 is a file, %2 a line number.</extracomment>
        <translation>%1: السطر %2 لا يتكوّن من موضوع والنص الذي قبل الفراغ والكلمة الصحيحة والنص الذي بعده والكلمات الخاطئة تفصل بينها علامات جدولة (Tab)</translation>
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
        <translation>الاستخدام: quillory-levels new-spelling N --word WORD [--extra LETTERS] [--picture FILE] [--dir DIR]

يكتب مستوى التهجئة N في DIR/GameData/Levels/N: تعرض الصورة WORD، وينطقها
زر الصوت، ويركّبها اللاعب من أحرفها المخلوطة في بطاقات بينها الأحرف الإضافية.

  --word WORD      الكلمة المطلوب تهجئتها: من 3 إلى 10 أحرف a-z
  --extra LETTERS  حتى 3 أحرف a-z لا تحتاجها الكلمة
                   (الافتراضي: لا شيء)
  --picture FILE   صورة الكلمة، بأي صيغة يستطيع النظام قراءتها؛
                   تُحفظ بصيغة PNG (الافتراضي: صورة WORD في مكتبة الصور)
  --dir DIR        المجلد الذي يحتوي على GameData (الافتراضي: المجلد
                   الحالي)؛ يُنشأ GameData/Levels إن لم يكن موجودًا
  --library DIR    مكتبة الصور (الافتراضي: المثبتة مع الأداة)
  --pictures copy|link  انسخ صورة المكتبة إلى المستوى (الافتراضي)،
                   أو اربطها ربطًا صلبًا حيث يسمح نظام الملفات: فقط لحزمة
                   قيد البناء لا يفتح أحد ملفاتها

يُكتب N كما تسمّي اللعبة مجلدات المستويات: 7 لا 07. لا يُكتب فوق مستوى
موجود أبدًا. لا يبقى أي أثر حين يُرفض مستوى.

حالة الخروج: 0 إذا كُتب المستوى، و1 إذا رُفض أو تعذّرت كتابته،
و2 عند خطأ في الاستخدام.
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
        <translation>الاستخدام: quillory-levels new-order N --sentence TEXT [--dir DIR]

يكتب مستوى ترتيب الكلمات N في DIR/GameData/Levels/N: ينطق زر الصوت الجملة،
ويعيد اللاعب كلماتها المخلوطة في بطاقات إلى ترتيبها.

  --sentence TEXT  من 3 إلى 8 كلمات تفصل بينها مسافة واحدة، 60 حرفًا على
                   الأكثر؛ يبقى الحرف الكبير والنقطة أو علامة الاستفهام في
                   آخر الجملة مع كلماتها
  --dir DIR        المجلد الذي يحتوي على GameData (الافتراضي: المجلد
                   الحالي)؛ يُنشأ GameData/Levels إن لم يكن موجودًا

يُكتب ملف المستوى بترميز Windows-1252 إن وسع الجملة، وإلا فبترميز UTF-8.
يُكتب N كما تسمّي اللعبة مجلدات المستويات: 7 لا 07. لا يُكتب فوق مستوى
موجود أبدًا.

حالة الخروج: 0 إذا كُتب المستوى، و1 إذا رُفض أو تعذّرت كتابته،
و2 عند خطأ في الاستخدام.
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
        <translation>الاستخدام: quillory-levels new-choice N --word WORD [--answer K] [--picture FILE] [--dir DIR] [WORD1 WORD2 WORD3 WORD4]

يكتب مستوى اختيار الكلمة N في DIR/GameData/Levels/N: تعرض الصورة WORD،
ويجدها اللاعب بين أربع كلمات مكتوبة؛ وينطقها زر الصوت بعد أن يختار اللاعب.

WORD1 ... WORD4 هي الكلمات الأربع بترتيبها، وWORD إحداها. من دونها تأخذ
الأداة ثلاث كلمات من مكتبة الصور: الكلمات التي تشبه WORD في شكلها أولًا
(cat: hat، car)، ثم كلمات من موضوع WORD قبل غيرها، ولا تأخذ أبدًا كلمة
تشبهها في النطق أو قد يظنها الطفل اسم صورتها (kitten).

  --word WORD      الكلمة الصحيحة، 60 حرفًا على الأكثر
  --answer K       موضع WORD بين الكلمات الأربع، من 1 إلى 4 (الافتراضي:
                   موضع WORD بين الكلمات المعطاة، أو موضع يُختار عشوائيًا)
  --picture FILE   صورة الكلمة، بأي صيغة يستطيع النظام قراءتها؛
                   تُحفظ بصيغة PNG (الافتراضي: صورة WORD في مكتبة الصور)
  --seed S         القيمة S نفسها تختار الكلمات نفسها والموضع نفسه في كل مرة
                   (الافتراضي: الساعة)؛ فقط حين تأخذ الأداة الكلمات
  --dir DIR        المجلد الذي يحتوي على GameData (الافتراضي: المجلد
                   الحالي)؛ يُنشأ GameData/Levels إن لم يكن موجودًا
  --library DIR    مكتبة الصور (الافتراضي: المثبتة مع الأداة)
  --pictures copy|link  انسخ صورة المكتبة إلى المستوى (الافتراضي)،
                   أو اربطها ربطًا صلبًا حيث يسمح نظام الملفات: فقط لحزمة
                   قيد البناء لا يفتح أحد ملفاتها

يُكتب N كما تسمّي اللعبة مجلدات المستويات: 7 لا 07. لا يُكتب فوق مستوى
موجود أبدًا. لا يبقى أي أثر حين يُرفض مستوى.

حالة الخروج: 0 إذا كُتب المستوى، و1 إذا رُفض أو تعذّرت كتابته،
و2 عند خطأ في الاستخدام.
</translation>
    </message>
    <message>
        <source>%1 needs the level number</source>
        <extracomment>%1 is a command such as &quot;new-spelling&quot;.</extracomment>
        <translation>يحتاج %1 إلى رقم المستوى</translation>
    </message>
    <message>
        <source>%1 is for a picture from the library; it is not used with --picture</source>
        <extracomment>%1 is a command-line option such as &quot;--library&quot;.</extracomment>
        <translation>%1 خاص بصورة من المكتبة؛ لا يُستخدم مع --picture</translation>
    </message>
    <message>
        <source>new-spelling takes the level number only</source>
        <translation>لا يقبل new-spelling إلا رقم المستوى</translation>
    </message>
    <message>
        <source>Wrote spelling level %1 (&quot;%2&quot;) in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word.</extracomment>
        <translation>كُتب مستوى التهجئة %1 («%2») في GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>Wrote spelling level %1 (&quot;%2&quot;) in %3/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the folder that holds GameData.</extracomment>
        <translation>كُتب مستوى التهجئة %1 («%2») في %3/GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>new-order takes the level number only; give the sentence in quotes with --sentence</source>
        <translation>لا يقبل new-order إلا رقم المستوى؛ اكتب الجملة بين علامتي تنصيص مع --sentence</translation>
    </message>
    <message>
        <source>Wrote word-order level %1 in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number.</extracomment>
        <translation>كُتب مستوى ترتيب الكلمات %1 في GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>Wrote word-order level %1 in %2/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 the folder that holds GameData.</extracomment>
        <translation>كُتب مستوى ترتيب الكلمات %1 في %2/GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>new-choice needs the level number and four words, or the level number alone for words from the picture library; got %1 words</source>
        <extracomment>%1 is the number of words given.</extracomment>
        <translation>يحتاج new-choice إلى رقم المستوى وأربع كلمات، أو إلى رقم المستوى وحده لكلمات من مكتبة الصور؛ وأُعطي %1 كلمة</translation>
    </message>
    <message>
        <source>--seed is for words from the picture library; it is not used when the four words are given</source>
        <translation>--seed خاص بكلمات من مكتبة الصور؛ لا يُستخدم حين تُعطى الكلمات الأربع</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the four words; write it among them, or say with --answer which word it is</source>
        <extracomment>%1 is the word given with --word.</extracomment>
        <translation>«%1» ليست إحدى الكلمات الأربع؛ اكتبها بينها، أو حدّد بـ --answer أيّ كلمة هي</translation>
    </message>
    <message>
        <source>the picture library does not know &quot;%1&quot;, so it cannot choose words to go with it; give the four words</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>لا تعرف مكتبة الصور «%1»، فلا يمكنها اختيار كلمات تناسبها؛ أعطِ الكلمات الأربع</translation>
    </message>
    <message>
        <source>the library has too few words to go with &quot;%1&quot;</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>في المكتبة كلمات قليلة جدًا تناسب «%1»</translation>
    </message>
    <message>
        <source>Wrote word-choice level %1 (&quot;%2&quot; among %3) in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the four words, quoted and joined by &quot;, &quot;.</extracomment>
        <translation>كُتب مستوى اختيار الكلمة %1 («%2» بين %3) في GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>Wrote word-choice level %1 (&quot;%2&quot; among %3) in %4/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the four words, quoted and joined by &quot;, &quot;, %4 the folder that holds GameData.</extracomment>
        <translation>كُتب مستوى اختيار الكلمة %1 («%2» بين %3) في %4/GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>%1 has %2 sentences of 3 to 8 words that no word-order level in this folder has yet, not %3</source>
        <extracomment>%1 is a file, %2 and %3 numbers of sentences.</extracomment>
        <translation>في %1 %2 جملة من 3 إلى 8 كلمات لا يحتويها أي مستوى ترتيب كلمات في هذا المجلد بعد، لا %3</translation>
    </message>
    <message>
        <source>the theme &quot;%1&quot; has %2 words of 3 to 8 letters a-z that no spelling level in this folder asks for yet, not %3</source>
        <extracomment>%1 is a theme&apos;s name, %2 and %3 numbers of words.</extracomment>
        <translation>في الموضوع «%1» %2 كلمة من 3 إلى 8 أحرف a-z لا يطلبها أي مستوى تهجئة في هذا المجلد بعد، لا %3</translation>
    </message>
    <message>
        <source>the theme &quot;%1&quot; has %2 words of 3 to 8 letters a-z that no word-choice level in this folder asks for yet, not %3</source>
        <translation>في الموضوع «%1» %2 كلمة من 3 إلى 8 أحرف a-z لا يطلبها أي مستوى اختيار كلمة في هذا المجلد بعد، لا %3</translation>
    </message>
    <message>
        <source>%1 is not used for %2 levels</source>
        <extracomment>%1 is a command-line option, %2 a kind of level as --kind writes it: picture, spelling, choice or order.</extracomment>
        <translation>لا يُستخدم %1 لمستويات %2</translation>
    </message>
    <message>
        <source>--kind must be picture, spelling, choice or order, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; picture, spelling, choice and order are the values to write.</extracomment>
        <translation>يجب أن يكون --kind هو picture أو spelling أو choice أو order، لا &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Wrote word-order levels %1 to %2 in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers.</extracomment>
        <translation>كُتبت مستويات ترتيب الكلمات من %1 إلى %2 في GameData/Levels.</translation>
    </message>
    <message>
        <source>Wrote word-order levels %1 to %2 in %3/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the folder that holds GameData.</extracomment>
        <translation>كُتبت مستويات ترتيب الكلمات من %1 إلى %2 في %3/GameData/Levels.</translation>
    </message>
    <message>
        <source>Wrote spelling levels %1 to %2 (%3) in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name.</extracomment>
        <translation>كُتبت مستويات التهجئة من %1 إلى %2 (%3) في GameData/Levels.</translation>
    </message>
    <message>
        <source>Wrote spelling levels %1 to %2 (%3) in %4/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name, %4 the folder that holds GameData.</extracomment>
        <translation>كُتبت مستويات التهجئة من %1 إلى %2 (%3) في %4/GameData/Levels.</translation>
    </message>
    <message>
        <source>Wrote word-choice levels %1 to %2 (%3) in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name.</extracomment>
        <translation>كُتبت مستويات اختيار الكلمة من %1 إلى %2 (%3) في GameData/Levels.</translation>
    </message>
    <message>
        <source>Wrote word-choice levels %1 to %2 (%3) in %4/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name, %4 the folder that holds GameData.</extracomment>
        <translation>كُتبت مستويات اختيار الكلمة من %1 إلى %2 (%3) في %4/GameData/Levels.</translation>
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
        <translation>الاستخدام: quillory-levels COMMAND [ARGUMENTS]

يساعد مؤلفي المستويات على كتابة مستويات Quillory دون عدّ الأعمدة يدويًا.

الأوامر:
  check [DIR]          يسرد كل مستوى لا يستطيع اللاعب فتحه أو حلّه أبدًا
  new-picture N ...    يكتب مستوى الصور N: كلمة منطوقة وخمس عشرة صورة
  new-sentence N ...   يكتب مستوى الجمل N: جملة فيها فراغ وثماني كلمات
  new-spelling N ...   يكتب مستوى التهجئة N: كلمة تُركَّب من أحرفها
  new-order N ...      يكتب مستوى ترتيب الكلمات N: جملة تُرتَّب كلماتها
  new-choice N ...     يكتب مستوى اختيار الكلمة N: صورة وأربع كلمات
  library search WORD  يسرد صور كلمة ما في مكتبة الصور
  make-picture N ...   يكتب مستوى الصور N من مكتبة الصور
  make-pack ...        يكتب سلسلة من مستويات نوع واحد من المكتبة
  add-pack [DIR]       يضيف حزمة البداية بعد آخر مستوى في DIR
  seed DIR             يعطي مجلد بيانات جديدًا DIR حزمة البداية
  classroom-setup ...  يُعدّ خادم الصف: حساب دخول لكل حاسوب

DIR هو المجلد الذي يحتوي على GameData، أي المجلد الذي تبدأ فيه اللعبة؛ وهو
المجلد الحالي ما لم يُحدَّد. شغّل &apos;quillory-levels COMMAND --help&apos; لمعرفة
وسائط أمر ما.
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
        <translation>الاستخدام: quillory-levels make-pack --theme THEME --from N --count K [--distractors same|near|far] [--seed S] [--dir DIR]
           quillory-levels make-pack --kind spelling|choice --theme THEME --from N --count K [--seed S] [--dir DIR]
           quillory-levels make-pack --kind order --sentences FILE --from N --count K [--dir DIR]

يكتب مستويات الصور N، N+1، ... N+K-1، واحدًا لكل كلمة من K كلمة من الموضوع
THEME لا يطلبها أي مستوى صور في DIR بعد، وتأتي أولًا الكلمات التي يتعلمها
الصغار أولًا. بدون --distractors تتبع الصور الأخرى مستوى الكلمة: مواضيع بعيدة
للكلمات الأولى، ومواضيع قريبة للكلمات الشائعة، والموضوع نفسه للكلمات الأندر.

مع --kind spelling أو choice يكتب مستويات تهجئة أو اختيار كلمة لـ K كلمة من
الموضوع THEME، من 3 إلى 8 أحرف a-z، لا يطلبها بعد أي مستوى من ذلك النوع في
DIR: أولًا الكلمات التي تعلّمها مستويات الصور في DIR، ثم الكلمات الأولى،
والأقصر أولًا. تحصل كلمة التهجئة ذات 4 أو 5 أحرف على حرف إضافي واحد، والأطول
على حرفين؛ ويعرض مستوى اختيار الكلمة كلمته بين ثلاث كلمات تشبهها في الشكل
أو من موضوعها.

مع --kind order يكتب مستويات ترتيب الكلمات لـ K جملة من FILE لا يحتويها بعد
أي مستوى ترتيب كلمات في DIR، والأقل كلماتٍ أولًا. FILE بصيغة ملف sentences.tsv
في حزمة البداية: موضوع، والنص الذي قبل الفراغ، والكلمة الصحيحة، والنص الذي
بعده، والكلمات الخاطئة، تفصل بينها علامات جدولة (Tab)؛ ويعطي السطر جملته بعد
ملء الفراغ إن كانت جملة واحدة من 3 إلى 8 كلمات.

  --kind KIND    picture (الافتراضي) أو spelling أو choice أو order
  --sentences FILE  جمل مستويات ترتيب الكلمات
  --seed S       القيمة S نفسها تعطي المستويات نفسها في كل مرة (الافتراضي: الساعة)
  --dir DIR      المجلد الذي يحتوي على GameData (الافتراضي: المجلد الحالي)
  --library DIR  مكتبة الصور (الافتراضي: المثبتة مع الأداة)
  --source emoji|any   صور من الإيموجي فقط (الافتراضي) أو من الأختام أيضًا
  --pictures copy|link انسخ صور المكتبة إلى المستويات (الافتراضي)،
                 أو اربطها ربطًا صلبًا حيث يسمح نظام الملفات: فقط لحزمة
                 قيد البناء لا يفتح أحد ملفاتها

المواضيع (تُكتب بالإنجليزية): animals، food، fruit and vegetables، clothes، home،
school، transport، weather and nature، body، jobs، sport and play، music،
colours and shapes، numbers، feelings، family، places.

حالة الخروج: 0 إذا كُتب كل مستوى، و1 إذا رُفض مستوى أو تعذّرت كتابته،
و2 عند خطأ في الاستخدام.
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
        <translation>Quillory - استمتع بالكلمات</translation>
    </message>
    <message>
        <source>Says the title</source>
        <translation>يقرأ العنوان</translation>
    </message>
    <message>
        <source>Token Shop</source>
        <translation>متجر العملات</translation>
    </message>
    <message>
        <source>Level Selector</source>
        <translation>اختر المستوى</translation>
    </message>
    <message>
        <source>Exit Game</source>
        <translation>اخرج من اللعبة</translation>
    </message>
    <message>
        <source>Token Show</source>
        <translation>متجر العملات</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>الصفحة التالية</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>الصفحة السابقة</translation>
    </message>
    <message>
        <source>Practise my mistakes</source>
        <translation>تدرّب على أخطائك</translation>
    </message>
    <message>
        <source>Plays again the levels whose first answer was wrong</source>
        <translation>يعيد المستويات التي كانت إجابتها الأولى خاطئة</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>استمع</translation>
    </message>
    <message>
        <source>Says the word or the sentence again (S)</source>
        <translation>يقول الكلمة أو الجملة مرة أخرى (S)</translation>
    </message>
    <message>
        <source>Try Again!</source>
        <translation>مرة أخرى!</translation>
    </message>
    <message>
        <source>Next Level</source>
        <translation>المستوى التالي</translation>
    </message>
    <message>
        <source>Return Home</source>
        <translation>إلى البداية</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>Picture 1</source>
        <translation>الصورة 1</translation>
    </message>
    <message>
        <source>Picture 2</source>
        <translation>الصورة 2</translation>
    </message>
    <message>
        <source>Picture 3</source>
        <translation>الصورة 3</translation>
    </message>
    <message>
        <source>Picture 4</source>
        <translation>الصورة 4</translation>
    </message>
    <message>
        <source>Picture 5</source>
        <translation>الصورة 5</translation>
    </message>
    <message>
        <source>Picture 6</source>
        <translation>الصورة 6</translation>
    </message>
    <message>
        <source>Picture 7</source>
        <translation>الصورة 7</translation>
    </message>
    <message>
        <source>Picture 8</source>
        <translation>الصورة 8</translation>
    </message>
    <message>
        <source>Picture 9</source>
        <translation>الصورة 9</translation>
    </message>
    <message>
        <source>Picture 10</source>
        <translation>الصورة 10</translation>
    </message>
    <message>
        <source>Picture 11</source>
        <translation>الصورة 11</translation>
    </message>
    <message>
        <source>Picture 12</source>
        <translation>الصورة 12</translation>
    </message>
    <message>
        <source>Picture 13</source>
        <translation>الصورة 13</translation>
    </message>
    <message>
        <source>Picture 14</source>
        <translation>الصورة 14</translation>
    </message>
    <message>
        <source>Picture 15</source>
        <translation>الصورة 15</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>الجملة</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>تحقّق</translation>
    </message>
    <message>
        <source>Tokens</source>
        <translation>العملات</translation>
    </message>
    <message>
        <source>Says how many tokens you have</source>
        <translation>يقول كم عملة معك</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>ألعاب</translation>
    </message>
    <message>
        <source>Wallpapers</source>
        <translation>خلفيات</translation>
    </message>
    <message>
        <source>Cute Cat</source>
        <translation>قطة لطيفة</translation>
    </message>
    <message>
        <source>5 Tokens</source>
        <translation>5 عملات</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>اشترِ</translation>
    </message>
    <message>
        <source>Mystical Forest</source>
        <translation>غابة سحرية</translation>
    </message>
    <message>
        <source>10 Tokens</source>
        <translation>10 عملات</translation>
    </message>
    <message>
        <source>Magic Castle</source>
        <translation>قلعة سحرية</translation>
    </message>
    <message>
        <source>15 Tokens</source>
        <translation>15 عملة</translation>
    </message>
    <message>
        <source>Coming Soon!</source>
        <translation>قريبًا!</translation>
    </message>
    <message>
        <source>25 Tokens</source>
        <translation>25 عملة</translation>
    </message>
    <message>
        <source>Rent</source>
        <translation>استأجر</translation>
    </message>
    <message>
        <source>35 Tokens</source>
        <translation>35 عملة</translation>
    </message>
    <message>
        <source>40 Tokens</source>
        <translation>40 عملة</translation>
    </message>
    <message>
        <source>50 Tokens</source>
        <translation>50 عملة</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>Opens or closes the menu (F10)</source>
        <translation>يفتح القائمة أو يغلقها (F10)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول اللعبة</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Reload levels</source>
        <translation>أعد تحميل المستويات</translation>
    </message>
    <message>
        <source>Grown-ups</source>
        <translation>الكبار</translation>
    </message>
    <message>
        <source>Opens the grown-ups&apos; page</source>
        <translation>يفتح صفحة الكبار</translation>
    </message>
    <message>
        <source>Change player</source>
        <translation>غيّر اللاعب</translation>
    </message>
    <message>
        <source>Goes back to &quot;Who is playing?&quot;</source>
        <translation>يعود إلى «من يلعب؟»</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>أهلًا بك!</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>الصفحة %1</translation>
    </message>
    <message>
        <source>Who is playing?</source>
        <translation>من يلعب؟</translation>
    </message>
    <message>
        <source>Select a Level!</source>
        <translation>اختر مستوى!</translation>
    </message>
    <message>
        <source>Select the right Image!</source>
        <translation>اختر الصورة الصحيحة!</translation>
    </message>
    <message>
        <source>Complete the proposition</source>
        <translation>أكمل الجملة</translation>
    </message>
    <message>
        <source>Loading the pictures...</source>
        <translation>نحمّل الصور...</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>صحيح!</translation>
    </message>
    <message>
        <source>Blank, empty</source>
        <translation>فراغ</translation>
    </message>
    <message>
        <source>In the blank</source>
        <translation>في الفراغ</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>الصوت يعمل</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>الصوت مطفأ</translation>
    </message>
    <message>
        <source>No sound: the sound output cannot be opened</source>
        <translation>لا صوت: تعذّر فتح مخرج الصوت</translation>
    </message>
    <message>
        <source>Turns the sound off</source>
        <translation>يطفئ الصوت</translation>
    </message>
    <message>
        <source>Turns the sound on</source>
        <translation>يشغّل الصوت</translation>
    </message>
    <message>
        <source>Tries to play sound again</source>
        <translation>يحاول تشغيل الصوت مرة أخرى</translation>
    </message>
    <message>
        <source>%1 Tokens</source>
        <translation>عملات: %1</translation>
    </message>
    <message>
        <source>Blank: %1</source>
        <translation>الفراغ: %1</translation>
    </message>
    <message>
        <source>You have %1</source>
        <translation>معك %1</translation>
    </message>
    <message>
        <source>Word: %1</source>
        <extracomment>Shown where the sound is off, before the word the picture level asks for</extracomment>
        <translation>الكلمة: %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A shop item&apos;s name and its price in tokens</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, bought</source>
        <translation>%1، تم الشراء</translation>
    </message>
    <message>
        <source>Spell the word!</source>
        <translation>تهجَّ الكلمة!</translation>
    </message>
    <message>
        <source>Put the words in order!</source>
        <translation>رتّب الكلمات!</translation>
    </message>
    <message>
        <source>Which word is it?</source>
        <translation>أيّ كلمة هذه؟</translation>
    </message>
    <message>
        <source>Says the word again</source>
        <translation>يقول الكلمة مرة أخرى</translation>
    </message>
    <message>
        <source>Says the word once a word is chosen (S)</source>
        <translation>يقول الكلمة بعد اختيار كلمة (S)</translation>
    </message>
    <message>
        <source>Slot %1: %2</source>
        <extracomment>The screen reader&apos;s name of a slot; %1 is its number, %2 the letter or word in it</extracomment>
        <translation>الخانة %1: %2</translation>
    </message>
    <message>
        <source>Slot %1, empty</source>
        <extracomment>The screen reader&apos;s name of an empty slot; %1 is its number</extracomment>
        <translation>الخانة %1، فارغة</translation>
    </message>
    <message>
        <source>Sends it back</source>
        <extracomment>What a click on a filled slot does to the letter or word in it</extracomment>
        <translation>يعيدها إلى مكانها</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <extracomment>The screen reader&apos;s name of a letter tile; %1 is its letter</extracomment>
        <translation>الحرف %1</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>البطاقات</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>الكلمات</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>الصورة</translation>
    </message>
</context>
<context>
    <name>NewLevel</name>
    <message>
        <source>%1 is longer than %2 characters</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;; %2 is a number.</extracomment>
        <translation>%1 أطول من %2 حرفًا</translation>
    </message>
    <message>
        <source>%1 holds a line break</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>في %1 فاصل أسطر</translation>
    </message>
    <message>
        <source>the type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>the answer</source>
        <translation>الإجابة</translation>
    </message>
    <message>
        <source>the word</source>
        <translation>الكلمة</translation>
    </message>
    <message>
        <source>the sound text</source>
        <translation>النص المنطوق</translation>
    </message>
    <message>
        <source>the text before the blank</source>
        <translation>النص الذي قبل الفراغ</translation>
    </message>
    <message>
        <source>the text after the blank</source>
        <translation>النص الذي بعد الفراغ</translation>
    </message>
    <message>
        <source>a word option</source>
        <translation>خيار كلمة</translation>
    </message>
    <message>
        <source>the level number must be a whole number from 1 up, written without leading zeros (the game only finds folders named like that)</source>
        <translation>يجب أن يكون رقم المستوى عددًا صحيحًا من 1 فصاعدًا، دون أصفار في بدايته (فاللعبة لا تجد إلا المجلدات المسمّاة هكذا)</translation>
    </message>
    <message>
        <source>the level number is too large; levels go up to %1</source>
        <translation>رقم المستوى كبير جدًا؛ المستويات تصل حتى %1</translation>
    </message>
    <message>
        <source>the answer must be a number from 1 to %1</source>
        <translation>يجب أن تكون الإجابة رقمًا من 1 إلى %1</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>لم يُكتب شيء في %1</translation>
    </message>
    <message>
        <source>level %1 exists already (%2); choose another number or move the old level away first</source>
        <extracomment>%1 is the level&apos;s number, %2 its folder.</extracomment>
        <translation>المستوى %1 موجود من قبل (%2)؛ اختر رقمًا آخر أو انقل المستوى القديم أولًا</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) cannot be opened: %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the system&apos;s reason.</extracomment>
        <translation>لا يمكن فتح الصورة %1 (&apos;%2&apos;): %3</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) cannot be read as a picture: %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the reason.</extracomment>
        <translation>لا يمكن قراءة الصورة %1 (&apos;%2&apos;) كصورة: %3</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) could not be stored as %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the file it was to become.</extracomment>
        <translation>تعذّر حفظ الصورة %1 (&apos;%2&apos;) باسم %3</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) is not one the game can show: %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the reason.</extracomment>
        <translation>الصورة %1 (&apos;%2&apos;) لا تستطيع اللعبة عرضها: %3</translation>
    </message>
    <message>
        <source>cannot make a folder in %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>لا يمكن إنشاء مجلد في %1: %2</translation>
    </message>
    <message>
        <source>cannot move the new level into %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>لا يمكن نقل المستوى الجديد إلى %1: %2</translation>
    </message>
    <message>
        <source>cannot write datelevel.txt: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>لا يمكن كتابة datelevel.txt: %1</translation>
    </message>
    <message>
        <source>%1 holds a line break; each value must stay on its one line</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>في %1 فاصل أسطر؛ يجب أن تبقى كل قيمة في سطرها</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>ترميز %1 ليس UTF-8</translation>
    </message>
    <message>
        <source>%1 is %2 characters long; a level file keeps at most %3</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;; %2 and %3 are numbers.</extracomment>
        <translation>طول %1 هو %2 حرفًا؛ ملف المستوى يقبل %3 على الأكثر</translation>
    </message>
    <message>
        <source>word %1</source>
        <extracomment>Names one of the eight word options of a sentence level; %1 is its number.
----------
Names one of the four words of a choosing level; %1 is its number.</extracomment>
        <translation>الكلمة %1</translation>
    </message>
    <message>
        <source>the extra letters</source>
        <translation>الأحرف الإضافية</translation>
    </message>
    <message>
        <source>the sentence</source>
        <translation>الجملة</translation>
    </message>
    <message>
        <source>words %1 and %2 are both &quot;%3&quot;; the four words must differ</source>
        <extracomment>%1 and %2 are the numbers of two of the four words, %3 the word.</extracomment>
        <translation>الكلمتان %1 و%2 كلتاهما «%3»؛ يجب أن تختلف الكلمات الأربع</translation>
    </message>
    <message>
        <source>the level needs its word&apos;s picture</source>
        <translation>يحتاج المستوى إلى صورة كلمته</translation>
    </message>
</context>
<context>
    <name>OrderPage</name>
    <message>
        <source>Se&amp;ntence, as the child will build it:</source>
        <translation>ال&amp;جملة كما سيركّبها الطفل:</translation>
    </message>
    <message>
        <source>Sentence to put in order</source>
        <translation>الجملة المطلوب ترتيبها</translation>
    </message>
    <message>
        <source>The cat sits on the mat.</source>
        <extracomment>An example sentence of the reader&apos;s language, as a child would put it in order.</extracomment>
        <translation>القطة تجلس على البساط.</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>استمع إليها</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>ا&amp;ستمع إليها</translation>
    </message>
    <message>
        <source>3 to 8 words with one space between them. The capital letter and the full stop or question mark stay with their words; the child puts the words in order from shuffled tiles.</source>
        <translation>من 3 إلى 8 كلمات بينها مسافة واحدة. يبقى الحرف الكبير والنقطة أو علامة الاستفهام مع كلماتها؛ ويرتّب الطفل الكلمات من بطاقات مخلوطة.</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>ا&amp;حفظ المستوى</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>Level %1</source>
        <extracomment>A level button in the level selector; %1 is the level&apos;s number.</extracomment>
        <translation>المستوى %1</translation>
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
        <translation>أفلت صورة هنا أو اختر واحدة من المكتبة</translation>
    </message>
    <message>
        <source>Cell %1, empty, the right picture</source>
        <translation>الخانة %1، فارغة، الصورة الصحيحة</translation>
    </message>
    <message>
        <source>Cell %1, empty</source>
        <translation>الخانة %1، فارغة</translation>
    </message>
    <message>
        <source>Cell %1, %2, the right picture</source>
        <extracomment>%2 is the picture&apos;s file name without its extension.</extracomment>
        <translation>الخانة %1، %2، الصورة الصحيحة</translation>
    </message>
    <message>
        <source>Cell %1, %2</source>
        <extracomment>%2 is the picture&apos;s file name without its extension.</extracomment>
        <translation>الخانة %1، %2</translation>
    </message>
</context>
<context>
    <name>PictureLibrary</name>
    <message>
        <source>Type the word first: the other pictures are chosen to go with it.</source>
        <translation>اكتب الكلمة أولًا: تُختار الصور الأخرى لتناسبها.</translation>
    </message>
    <message>
        <source>The picture library has no picture of &quot;%1&quot;; choose a theme for the other pictures.</source>
        <translation>ليس في مكتبة الصور صورة لـ«%1»؛ اختر موضوعًا للصور الأخرى.</translation>
    </message>
    <message>
        <source>The picture library has no theme &quot;%1&quot;.</source>
        <translation>ليس في مكتبة الصور موضوع «%1».</translation>
    </message>
    <message>
        <source>The picture library has too few pictures to go with &quot;%1&quot;.</source>
        <translation>في مكتبة الصور صور قليلة جدًا تناسب «%1».</translation>
    </message>
    <message>
        <source>The picture library has too few words to go with &quot;%1&quot;.</source>
        <translation>في مكتبة الصور كلمات قليلة جدًا تناسب «%1».</translation>
    </message>
</context>
<context>
    <name>PicturePage</name>
    <message>
        <source>&amp;Word:</source>
        <translation>ال&amp;كلمة:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>الكلمة</translation>
    </message>
    <message>
        <source>the word the game says</source>
        <translation>الكلمة التي تقولها اللعبة</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>استمع إليها</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>ا&amp;ستمع إليها</translation>
    </message>
    <message>
        <source>Drop pictures on the cells or drag one cell onto another. Keys: arrows move, Ctrl+arrow carries the picture, Space marks the right picture, Delete empties a cell.</source>
        <translation>أفلت الصور على الخانات أو اسحب خانة إلى أخرى. المفاتيح: الأسهم للتنقل، وCtrl+سهم لنقل الصورة، والمسافة لتعليم الصورة الصحيحة، وDelete لتفريغ الخانة.</translation>
    </message>
    <message>
        <source>Open pictures</source>
        <translation>افتح صورًا</translation>
    </message>
    <message>
        <source>&amp;Open pictures…</source>
        <translation>ا&amp;فتح صورًا…</translation>
    </message>
    <message>
        <source>Mark as right</source>
        <translation>علّمها صحيحة</translation>
    </message>
    <message>
        <source>&amp;Mark as right</source>
        <translation>&amp;علّمها صحيحة</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>فرّغ الخانة</translation>
    </message>
    <message>
        <source>Empty &amp;cell</source>
        <translation>فرّغ ال&amp;خانة</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>ا&amp;حفظ المستوى</translation>
    </message>
    <message>
        <source>Picture library</source>
        <translation>مكتبة الصور</translation>
    </message>
    <message>
        <source>Search the picture library</source>
        <translation>ابحث في مكتبة الصور</translation>
    </message>
    <message>
        <source>Search by word, then press Enter</source>
        <translation>ابحث بكلمة ثم اضغط Enter</translation>
    </message>
    <message>
        <source>Pictures found</source>
        <translation>الصور التي وُجدت</translation>
    </message>
    <message>
        <source>Enter puts the picture into the chosen cell</source>
        <translation>يضع Enter الصورة في الخانة المختارة</translation>
    </message>
    <message>
        <source>Fill the rest from the library</source>
        <translation>املأ الباقي من المكتبة</translation>
    </message>
    <message>
        <source>Fill the &amp;rest from the library</source>
        <translation>املأ ال&amp;باقي من المكتبة</translation>
    </message>
    <message>
        <source>%1 was left out: there is no empty cell for it.</source>
        <translation>تُرك %1: لا توجد خانة فارغة له.</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>مكتبة الصور غير مثبتة.</translation>
    </message>
    <message>
        <source>Type a word to search for.</source>
        <translation>اكتب كلمة للبحث عنها.</translation>
    </message>
    <message>
        <source>No picture of &quot;%1&quot; in the library.</source>
        <translation>لا صورة لـ«%1» في المكتبة.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A library picture&apos;s tip: %1 is its word, %2 its theme.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>1 picture: Enter or a drag puts one into a cell.</source>
        <translation>صورة واحدة: يضعها Enter أو السحب في خانة.</translation>
    </message>
    <message>
        <source>%1 pictures: Enter or a drag puts one into a cell.</source>
        <translation>%1 صورة: يضع Enter أو السحب واحدة منها في خانة.</translation>
    </message>
    <message>
        <source>Meaning in %1:</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>المعنى بلغة %1:</translation>
    </message>
    <message>
        <source>Meaning in %1</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>المعنى بلغة %1</translation>
    </message>
    <message>
        <source>What the word means in %1. The game shows and says it after a right answer; leave it empty for none.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>معنى الكلمة بلغة %1. تعرضه اللعبة وتنطقه بعد الإجابة الصحيحة؛ اتركه فارغًا إن لم تُرده.</translation>
    </message>
    <message>
        <source>the word in %1</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>الكلمة بلغة %1</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>The picture is too large (%1 x %2 pixels)</source>
        <extracomment>%1 x %2 are the picture&apos;s width and height in pixels.</extracomment>
        <translation>الصورة كبيرة جدًا (%1 × %2 بكسل)</translation>
    </message>
    <message>
        <source>The file is not a PNG picture</source>
        <translation>الملف ليس صورة PNG</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>الذاكرة غير كافية</translation>
    </message>
    <message>
        <source>Unable to read image data</source>
        <translation>تعذّرت قراءة بيانات الصورة</translation>
    </message>
</context>
<context>
    <name>PlayerLanguage</name>
    <message>
        <source>The language chosen in %1 cannot be read, so the computer&apos;s language is used. Choosing it again on the grown-ups&apos; page saves it anew.</source>
        <translation>تعذّرت قراءة اللغة المختارة في %1، لذا تُستخدم لغة الحاسوب. اخترها مرة أخرى في صفحة الكبار لحفظها من جديد.</translation>
    </message>
    <message>
        <source>The language the game speaks in, chosen in %1, cannot be read, so the game speaks English only. Choosing it again on the grown-ups&apos; page saves it anew.</source>
        <translation>تعذّرت قراءة لغة كلام اللعبة المختارة في %1، لذا تتكلم اللعبة بالإنجليزية فقط. اخترها مرة أخرى في صفحة الكبار لحفظها من جديد.</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player %1</source>
        <extracomment>A player without a name; %1 is the player&apos;s number.</extracomment>
        <translation>اللاعب %1</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Renumbering the levels&apos; answers</source>
        <translation>إعادة ترقيم إجابات المستويات</translation>
    </message>
    <message>
        <source>Reading the levels&apos; answers</source>
        <translation>قراءة إجابات المستويات</translation>
    </message>
    <message>
        <source>Reading the practice schedule</source>
        <translation>قراءة جدول التدريب</translation>
    </message>
    <message>
        <source>Removing a deleted level from the practice</source>
        <translation>إزالة مستوى محذوف من التدريب</translation>
    </message>
    <message>
        <source>Putting back the practice schedule</source>
        <translation>استعادة جدول التدريب</translation>
    </message>
    <message>
        <source>Connecting to the classroom&apos;s server</source>
        <translation>الاتصال بخادم الصف</translation>
    </message>
    <message>
        <source>stopped</source>
        <extracomment>Why a connection to the classroom&apos;s server failed: the game was stopping.</extracomment>
        <translation>توقفت اللعبة</translation>
    </message>
    <message>
        <source>Setting up the classroom&apos;s server</source>
        <translation>إعداد خادم الصف</translation>
    </message>
    <message>
        <source>the random number source could not be started</source>
        <translation>تعذّر تشغيل مصدر الأرقام العشوائية</translation>
    </message>
    <message>
        <source>a classroom&apos;s server is a PostgreSQL server</source>
        <translation>خادم الصف هو خادم PostgreSQL</translation>
    </message>
    <message>
        <source>the role names&apos; prefix may hold only a-z, 0-9 and _</source>
        <translation>بادئة أسماء الأدوار لا تقبل إلا a-z و0-9 و_</translation>
    </message>
    <message>
        <source>Recording the schema version</source>
        <translation>تسجيل إصدار المخطط</translation>
    </message>
    <message>
        <source>Reading the answers to migrate</source>
        <translation>قراءة الإجابات المراد ترحيلها</translation>
    </message>
    <message>
        <source>Migrating the answers</source>
        <translation>ترحيل الإجابات</translation>
    </message>
    <message>
        <source>Creating the tables</source>
        <translation>إنشاء الجداول</translation>
    </message>
    <message>
        <source>Giving the answers this seat&apos;s identifier</source>
        <translation>منح الإجابات معرّف هذا المقعد</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An error of the answers database: %1 is what was being done, %2 what went wrong.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>unknown database error</source>
        <translation>خطأ غير معروف في قاعدة البيانات</translation>
    </message>
    <message>
        <source>Starting a transaction</source>
        <translation>بدء معاملة</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>الحفظ</translation>
    </message>
    <message>
        <source>Opening the answers database</source>
        <translation>فتح قاعدة بيانات الإجابات</translation>
    </message>
    <message>
        <source>Reading the schema version</source>
        <translation>قراءة إصدار المخطط</translation>
    </message>
    <message>
        <source>it was made by a newer version of the game (schema %1)</source>
        <extracomment>%1 is a number.</extracomment>
        <translation>أنشأها إصدار أحدث من اللعبة (المخطط %1)</translation>
    </message>
    <message>
        <source>Saving an answer</source>
        <translation>حفظ إجابة</translation>
    </message>
    <message>
        <source>Recording this computer&apos;s name</source>
        <translation>تسجيل اسم هذا الحاسوب</translation>
    </message>
    <message>
        <source>Reading this computer&apos;s name</source>
        <translation>قراءة اسم هذا الحاسوب</translation>
    </message>
    <message>
        <source>Reading the classroom&apos;s server&apos;s rules</source>
        <translation>قراءة قواعد خادم الصف</translation>
    </message>
    <message>
        <source>The CSV file could not be written (%1)</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>تعذّرت كتابة ملف CSV ‏(%1)</translation>
    </message>
    <message>
        <source>Reading the figures</source>
        <translation>قراءة الأرقام</translation>
    </message>
    <message>
        <source>Reading the practice levels</source>
        <translation>قراءة مستويات التدريب</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A computer in the figures: %1 is its name, %2 the start of its identifier.</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>Reading the players</source>
        <translation>قراءة اللاعبين</translation>
    </message>
    <message>
        <source>Reading the answers to send</source>
        <translation>قراءة الإجابات المراد إرسالها</translation>
    </message>
    <message>
        <source>Reading the answers</source>
        <translation>قراءة الإجابات</translation>
    </message>
    <message>
        <source>This computer&apos;s seat identifier could not be kept in %1 (%2). Its answers are recorded under a new identifier each time the game starts.</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>تعذّر حفظ معرّف مقعد هذا الحاسوب في %1 ‏(%2). ستُسجَّل إجاباته بمعرّف جديد في كل مرة تبدأ فيها اللعبة.</translation>
    </message>
    <message>
        <source>This computer&apos;s seat identifier in %1 cannot be read (%2). A new one is made: the answers recorded before stay in the answers database but no longer show as this computer&apos;s.</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>تعذّرت قراءة معرّف مقعد هذا الحاسوب في %1 ‏(%2). أُنشئ معرّف جديد: تبقى الإجابات السابقة في قاعدة بيانات الإجابات لكنها لم تعد تظهر على أنها لهذا الحاسوب.</translation>
    </message>
    <message>
        <source>This computer&apos;s seat identifier in %1 is damaged. A new one is made: the answers recorded before stay in the answers database but no longer show as this computer&apos;s.</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>معرّف مقعد هذا الحاسوب في %1 تالف. أُنشئ معرّف جديد: تبقى الإجابات السابقة في قاعدة بيانات الإجابات لكنها لم تعد تظهر على أنها لهذا الحاسوب.</translation>
    </message>
    <message>
        <source>Marking answers sent</source>
        <translation>تعليم الإجابات بأنها أُرسلت</translation>
    </message>
    <message>
        <source>The answers could not be saved (%1). The game goes on, and the answers are kept to be saved as soon as that works again.</source>
        <extracomment>%1 is the error message.</extracomment>
        <translation>تعذّر حفظ الإجابات (%1). تستمر اللعبة، وتُحفظ الإجابات حين يعود الحفظ إلى العمل.</translation>
    </message>
    <message>
        <source>the file cannot be found</source>
        <translation>تعذّر العثور على الملف</translation>
    </message>
    <message>
        <source>The answers database %1 was removed while the game was running. A new one has been started.</source>
        <extracomment>%1 is the database file&apos;s path.</extracomment>
        <translation>حُذفت قاعدة بيانات الإجابات %1 أثناء عمل اللعبة. بدأت قاعدة جديدة.</translation>
    </message>
    <message>
        <source>Reading the classroom&apos;s answers</source>
        <translation>قراءة إجابات الصف</translation>
    </message>
    <message>
        <source>no classroom server is set up</source>
        <translation>لم يُعدّ خادم للصف</translation>
    </message>
    <message>
        <source>Logging in to the classroom&apos;s server as the teacher (%1; its password is only in the teacher&apos;s own password file)</source>
        <extracomment>%1 is the teacher&apos;s login name on the server.</extracomment>
        <translation>تسجيل الدخول إلى خادم الصف بصفة المعلم (%1؛ كلمة مروره موجودة فقط في ملف كلمات مرور المعلم)</translation>
    </message>
    <message>
        <source>The password library could not be started</source>
        <translation>تعذّر تشغيل مكتبة كلمات المرور</translation>
    </message>
    <message>
        <source>Reading the teacher password</source>
        <translation>قراءة كلمة مرور المعلم</translation>
    </message>
    <message>
        <source>The teacher password could not be stored (out of memory)</source>
        <translation>تعذّر حفظ كلمة مرور المعلم (نفدت الذاكرة)</translation>
    </message>
    <message>
        <source>Storing the teacher password</source>
        <translation>حفظ كلمة مرور المعلم</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Player:</source>
        <extracomment>Label of the list to choose a player from</extracomment>
        <translation>اللاعب:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>اللاعب</translation>
    </message>
    <message>
        <source>Waiting for the classroom&apos;s server…</source>
        <translation>بانتظار خادم الصف…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Stops waiting for the classroom&apos;s server</source>
        <translation>يوقف انتظار خادم الصف</translation>
    </message>
    <message>
        <source>Minutes played per day, last 30 days</source>
        <translation>دقائق اللعب يوميًا، آخر 30 يومًا</translation>
    </message>
    <message>
        <source>Words most often missed</source>
        <translation>أكثر الكلمات خطأً</translation>
    </message>
    <message>
        <source>Figures as a table</source>
        <translation>الأرقام في جدول</translation>
    </message>
    <message>
        <source>Figure</source>
        <extracomment>Column header: what a row gives, e.g. &quot;Levels solved&quot;</extracomment>
        <translation>البند</translation>
    </message>
    <message>
        <source>Value</source>
        <extracomment>Column header: the row&apos;s number or time, e.g. &quot;3 minutes&quot;</extracomment>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <extracomment>The button that saves the answers as a CSV file, and the title of the window that asks where</extracomment>
        <translation>تصدير CSV</translation>
    </message>
    <message>
        <source>Saves the chosen player&apos;s answers as a CSV file</source>
        <translation>يحفظ إجابات اللاعب المختار في ملف CSV</translation>
    </message>
    <message>
        <source>Export all players</source>
        <translation>صدّر كل اللاعبين</translation>
    </message>
    <message>
        <source>Saves every player&apos;s answers as one CSV file</source>
        <translation>يحفظ إجابات كل اللاعبين في ملف CSV واحد</translation>
    </message>
    <message>
        <source>This classroom&apos;s server lets every computer read and change the answers of every computer. The game&apos;s README says how to set it up so that each computer reaches only its own.</source>
        <translation>يسمح خادم الصف هذا لكل حاسوب بقراءة إجابات كل الحواسيب وتغييرها. يشرح ملف README الخاص باللعبة كيف تُعدّه بحيث لا يصل كل حاسوب إلا إلى إجاباته.</translation>
    </message>
    <message>
        <source>Cancelled: the classroom&apos;s server has not answered.</source>
        <translation>أُلغي: لم يردّ خادم الصف.</translation>
    </message>
    <message>
        <source>%1 today</source>
        <extracomment>%1 is how long a player played, e.g. &quot;5 minutes&quot;</extracomment>
        <translation>%1 اليوم</translation>
    </message>
    <message>
        <source>%1 yesterday</source>
        <extracomment>%1 is how long a player played, e.g. &quot;5 minutes&quot;</extracomment>
        <translation>%1 أمس</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 is how long a player played, e.g. &quot;5 minutes&quot;; %2 is a day, e.g. &quot;Mon 14 Dec&quot;</extracomment>
        <translation>%1 في %2</translation>
    </message>
    <message>
        <source>Played today, %1</source>
        <extracomment>%1 is today&apos;s date, e.g. &quot;Mon 14 Dec&quot;</extracomment>
        <translation>لعب اليوم، %1</translation>
    </message>
    <message>
        <source>Played yesterday, %1</source>
        <extracomment>%1 is yesterday&apos;s date, e.g. &quot;Sun 13 Dec&quot;</extracomment>
        <translation>لعب أمس، %1</translation>
    </message>
    <message>
        <source>Played on %1</source>
        <extracomment>%1 is a day, e.g. &quot;Mon 14 Dec&quot;</extracomment>
        <translation>لعب في %1</translation>
    </message>
    <message>
        <source>0 minutes</source>
        <translation>0 دقيقة</translation>
    </message>
    <message>
        <source>under 1 minute</source>
        <translation>أقل من دقيقة</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>دقيقة واحدة</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <extracomment>%1 is a number of minutes, more than one</extracomment>
        <translation>%1 دقيقة</translation>
    </message>
    <message>
        <source>1 time</source>
        <extracomment>How often a word was missed</extracomment>
        <translation>مرة واحدة</translation>
    </message>
    <message>
        <source>%1 times</source>
        <extracomment>How often a word was missed; %1 is more than one</extracomment>
        <translation>%1 مرة</translation>
    </message>
    <message>
        <source>, </source>
        <comment>list separator</comment>
        <extracomment>Goes between the items of a list a screen reader reads, e.g. &quot;5 minutes today, 3 minutes yesterday&quot;</extracomment>
        <translation>، </translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>The file dialog&apos;s filter; keep &quot;(*.csv)&quot; as it is</extracomment>
        <translation>ملفات CSV ‏(*.csv)</translation>
    </message>
    <message>
        <source>Teacher password</source>
        <extracomment>The title of the window that asks for the teacher password</extracomment>
        <translation>كلمة مرور المعلم</translation>
    </message>
    <message>
        <source>%1: no play.</source>
        <extracomment>%1 is the chart&apos;s name</extracomment>
        <translation>%1: لا لعب.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 is the chart&apos;s name; %2 lists what it shows</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1: %2; no play on the other days.</source>
        <extracomment>%1 is the chart&apos;s name; %2 lists the days with play</extracomment>
        <translation>%1: %2؛ لا لعب في الأيام الأخرى.</translation>
    </message>
    <message>
        <source>today</source>
        <comment>chart</comment>
        <extracomment>Under the chart&apos;s last bar</extracomment>
        <translation>اليوم</translation>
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
        <translation>%1: لا شيء بعد.</translation>
    </message>
    <message>
        <source>No word missed yet.</source>
        <translation>لا كلمات خاطئة بعد.</translation>
    </message>
    <message>
        <source>The classroom&apos;s answers could not be read: %1</source>
        <extracomment>%1 says what went wrong</extracomment>
        <translation>تعذّرت قراءة إجابات الصف: %1</translation>
    </message>
    <message>
        <source>There is no player to show yet.</source>
        <translation>لا يوجد لاعب لعرضه بعد.</translation>
    </message>
    <message>
        <source>This computer only</source>
        <extracomment>Button: back from every classroom computer&apos;s players to this computer&apos;s</extracomment>
        <translation>هذا الحاسوب فقط</translation>
    </message>
    <message>
        <source>Whole class</source>
        <extracomment>Button: shows the players of every computer in the classroom</extracomment>
        <translation>الصف كله</translation>
    </message>
    <message>
        <source>Shows only this computer&apos;s players again</source>
        <translation>يعرض لاعبي هذا الحاسوب فقط من جديد</translation>
    </message>
    <message>
        <source>Shows the players of every computer in the classroom; asks for the teacher password</source>
        <translation>يعرض لاعبي كل حواسيب الصف؛ يطلب كلمة مرور المعلم</translation>
    </message>
    <message>
        <source>No teacher password is set yet. Choose one:</source>
        <translation>لم تُعيَّن كلمة مرور للمعلم بعد. اختر واحدة:</translation>
    </message>
    <message>
        <source>The teacher password cannot be empty.</source>
        <translation>لا يمكن أن تكون كلمة مرور المعلم فارغة.</translation>
    </message>
    <message>
        <source>Type the same teacher password again:</source>
        <translation>اكتب كلمة مرور المعلم نفسها مرة أخرى:</translation>
    </message>
    <message>
        <source>The two passwords were not the same. No teacher password has been set.</source>
        <translation>كلمتا المرور غير متطابقتين. لم تُعيَّن كلمة مرور للمعلم.</translation>
    </message>
    <message>
        <source>The teacher password could not be set: another computer has just set one. Please use that one.</source>
        <translation>تعذّر تعيين كلمة مرور المعلم: عيّن حاسوب آخر واحدة للتو. يُرجى استخدامها.</translation>
    </message>
    <message>
        <source>Teacher password:</source>
        <translation>كلمة مرور المعلم:</translation>
    </message>
    <message>
        <source>That is not the teacher password.</source>
        <translation>هذه ليست كلمة مرور المعلم.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A player of the classroom: %1 is their name, %2 their computer</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The answers could not be read: there is no answers database.</source>
        <translation>تعذّرت قراءة الإجابات: لا توجد قاعدة بيانات للإجابات.</translation>
    </message>
    <message>
        <source>The answers could not be read: %1</source>
        <extracomment>%1 says what went wrong</extracomment>
        <translation>تعذّرت قراءة الإجابات: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Answers right on the first try (%1) out of all first answers (%2)</extracomment>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>Levels solved: %1</source>
        <extracomment>%1 is a number</extracomment>
        <translation>المستويات المحلولة: %1</translation>
    </message>
    <message>
        <source>Answers right on the first try: %1</source>
        <extracomment>%1 is e.g. &quot;3 of 4&quot;</extracomment>
        <translation>إجابات صحيحة من أول محاولة: %1</translation>
    </message>
    <message>
        <source>Levels solved</source>
        <translation>المستويات المحلولة</translation>
    </message>
    <message>
        <source>Answers right on the first try</source>
        <translation>إجابات صحيحة من أول محاولة</translation>
    </message>
    <message>
        <source>none yet</source>
        <extracomment>No word has been missed so far</extracomment>
        <translation>لا شيء بعد</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <extracomment>%1 is a word or sentence the player missed</extracomment>
        <translation>أخطأ في: %1</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1: %2.</source>
        <extracomment>%1 is the file&apos;s path; %2 says what went wrong</extracomment>
        <translation>تعذّرت كتابة ملف CSV في %1: %2.</translation>
    </message>
    <message>
        <source>Every player&apos;s answers were saved to %1.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>حُفظت إجابات كل اللاعبين في %1.</translation>
    </message>
    <message>
        <source>The answers were saved to %1.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>حُفظت الإجابات في %1.</translation>
    </message>
    <message>
        <source>By kind of exercise</source>
        <extracomment>Heading of the table that gives the figures for each kind of level: pictures, sentences, spelling and so on</extracomment>
        <translation>حسب نوع التمرين</translation>
    </message>
    <message>
        <source>Figures by kind of exercise</source>
        <translation>الأرقام حسب نوع التمرين</translation>
    </message>
    <message>
        <source>Kind</source>
        <extracomment>Column header: the kind of level a row gives, e.g. &quot;Spelling&quot;</extracomment>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Solved</source>
        <extracomment>Column header: levels of the row&apos;s kind answered right at least once; keep it short</extracomment>
        <translation>محلولة</translation>
    </message>
    <message>
        <source>First try</source>
        <extracomment>Column header: answers right on the first try, e.g. &quot;3 of 4&quot;; keep it short</extracomment>
        <translation>من أول محاولة</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>Column header: how many answers were given in levels of the row&apos;s kind; keep it short</extracomment>
        <translation>الإجابات</translation>
    </message>
    <message>
        <source>The figures by kind of exercise show once the classroom&apos;s server has been set up again with this version of the game.</source>
        <translation>تظهر الأرقام حسب نوع التمرين بعد إعادة إعداد خادم الصف بهذا الإصدار من اللعبة.</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>A kind of level: finding the picture of a word</extracomment>
        <translation>صور</translation>
    </message>
    <message>
        <source>Sentences</source>
        <extracomment>A kind of level: putting the missing word into a sentence</extracomment>
        <translation>جمل</translation>
    </message>
    <message>
        <source>Spelling</source>
        <extracomment>A kind of level: spelling a word from letter tiles</extracomment>
        <translation>تهجئة</translation>
    </message>
    <message>
        <source>Word order</source>
        <extracomment>A kind of level: putting the words of a sentence in order</extracomment>
        <translation>ترتيب الكلمات</translation>
    </message>
    <message>
        <source>Reading</source>
        <extracomment>A kind of level: choosing, of four written words, the one a picture shows</extracomment>
        <translation>اختيار الكلمة</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>it cannot be decoded (%1)</source>
        <extracomment>Why a level&apos;s recording is not played; %1 is the decoder&apos;s reason.</extracomment>
        <translation>لا يمكن فك ترميزه (%1)</translation>
    </message>
    <message>
        <source>it has %1 channels at %2 Hz, which cannot be played</source>
        <extracomment>Why a level&apos;s recording is not played; %1 channels, %2 samples a second.</extracomment>
        <translation>فيه %1 قناة بتردد %2 هرتز، ولا يمكن تشغيله</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <extracomment>Why a level&apos;s recording is not played.</extracomment>
        <translation>لا يحتوي على صوت</translation>
    </message>
    <message>
        <source>it lasts longer than %1 seconds</source>
        <extracomment>Why a level&apos;s recording is not played; %1 is a number of seconds.</extracomment>
        <translation>مدته أطول من %1 ثانية</translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Add recording</source>
        <translation>أضف تسجيلًا</translation>
    </message>
    <message>
        <source>A&amp;dd recording…</source>
        <translation>أ&amp;ضف تسجيلًا…</translation>
    </message>
    <message>
        <source>Play recording</source>
        <translation>شغّل التسجيل</translation>
    </message>
    <message>
        <source>Pla&amp;y recording</source>
        <translation>&amp;شغّل التسجيل</translation>
    </message>
    <message>
        <source>Remove recording</source>
        <translation>أزل التسجيل</translation>
    </message>
    <message>
        <source>Remo&amp;ve recording</source>
        <translation>أ&amp;زل التسجيل</translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <extracomment>%1 is the recording&apos;s file name.</extracomment>
        <translation>التسجيل: %1</translation>
    </message>
    <message>
        <source>No recording: the game&apos;s voice says it</source>
        <translation>لا تسجيل: صوت اللعبة ينطقها</translation>
    </message>
</context>
<context>
    <name>Seed</name>
    <message>
        <source>The starter levels could not be added: %1.</source>
        <extracomment>%1 says why, as a clause without a full stop.</extracomment>
        <translation>تعذّرت إضافة مستويات البداية: %1.</translation>
    </message>
</context>
<context>
    <name>Sentence</name>
    <message>
        <source>Put the missing word in brackets, as in &quot;The cat is [on] the mat.&quot;</source>
        <extracomment>The example may be a sentence of the reader&apos;s language, with the same brackets.</extracomment>
        <translation>ضع الكلمة الناقصة بين قوسين، مثل &quot;The cat is [on] the mat.&quot;</translation>
    </message>
    <message>
        <source>A &quot;]&quot; comes before its &quot;[&quot;; put the missing word between &quot;[&quot; and &quot;]&quot;.</source>
        <translation>يأتي «]» قبل «[» الخاص به؛ ضع الكلمة الناقصة بين «[» و«]».</translation>
    </message>
    <message>
        <source>The &quot;[&quot; is never closed; end the missing word with &quot;]&quot;.</source>
        <translation>القوس «[» لم يُغلق؛ أنهِ الكلمة الناقصة بـ«]».</translation>
    </message>
    <message>
        <source>Only one word can be missing: put only one pair of brackets in the sentence.</source>
        <translation>يمكن أن تنقص كلمة واحدة فقط: ضع زوجًا واحدًا من الأقواس في الجملة.</translation>
    </message>
    <message>
        <source>The brackets are empty; write the missing word between them.</source>
        <translation>القوسان فارغان؛ اكتب الكلمة الناقصة بينهما.</translation>
    </message>
</context>
<context>
    <name>SentencePage</name>
    <message>
        <source>Se&amp;ntence, with the missing word in brackets:</source>
        <translation>ال&amp;جملة، والكلمة الناقصة بين قوسين:</translation>
    </message>
    <message>
        <source>Sentence, with the missing word in brackets</source>
        <translation>الجملة، والكلمة الناقصة بين قوسين</translation>
    </message>
    <message>
        <source>The cat is [on] the mat.</source>
        <extracomment>An example sentence of the reader&apos;s language, with its missing word in square brackets.</extracomment>
        <translation>The cat is [on] the mat.</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>استمع إليها</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>ا&amp;ستمع إليها</translation>
    </message>
    <message>
        <source>The seven other words</source>
        <translation>الكلمات السبع الأخرى</translation>
    </message>
    <message>
        <source>Other word 1</source>
        <translation>الكلمة الأخرى 1</translation>
    </message>
    <message>
        <source>&amp;1</source>
        <translation>&amp;1</translation>
    </message>
    <message>
        <source>Other word 2</source>
        <translation>الكلمة الأخرى 2</translation>
    </message>
    <message>
        <source>&amp;2</source>
        <translation>&amp;2</translation>
    </message>
    <message>
        <source>Other word 3</source>
        <translation>الكلمة الأخرى 3</translation>
    </message>
    <message>
        <source>&amp;3</source>
        <translation>&amp;3</translation>
    </message>
    <message>
        <source>Other word 4</source>
        <translation>الكلمة الأخرى 4</translation>
    </message>
    <message>
        <source>&amp;4</source>
        <translation>&amp;4</translation>
    </message>
    <message>
        <source>Other word 5</source>
        <translation>الكلمة الأخرى 5</translation>
    </message>
    <message>
        <source>&amp;5</source>
        <translation>&amp;5</translation>
    </message>
    <message>
        <source>Other word 6</source>
        <translation>الكلمة الأخرى 6</translation>
    </message>
    <message>
        <source>&amp;6</source>
        <translation>&amp;6</translation>
    </message>
    <message>
        <source>Other word 7</source>
        <translation>الكلمة الأخرى 7</translation>
    </message>
    <message>
        <source>&amp;7</source>
        <translation>&amp;7</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>ا&amp;حفظ المستوى</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Level %1 cannot be played: %2</source>
        <extracomment>%1 is the level&apos;s number, %2 why it cannot be played.</extracomment>
        <translation>لا يمكن لعب المستوى %1: %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Game Settings</source>
        <translation>إعدادات اللعبة</translation>
    </message>
    <message>
        <source>Wallaper</source>
        <extracomment>Heading over the wallpapers to choose from</extracomment>
        <translation>الخلفية</translation>
    </message>
    <message>
        <source>Wallpaper %1</source>
        <extracomment>A wallpaper&apos;s name for a screen reader; %1 is its number (1-4)</extracomment>
        <translation>الخلفية %1</translation>
    </message>
    <message>
        <source>Wallpaper %1, locked</source>
        <extracomment>A wallpaper&apos;s name for a screen reader; %1 is its number, not bought yet</extracomment>
        <translation>الخلفية %1، مقفلة</translation>
    </message>
    <message>
        <source>Locked</source>
        <extracomment>Written under the padlock over a wallpaper not bought yet</extracomment>
        <translation>مقفلة</translation>
    </message>
</context>
<context>
    <name>SettingsGrownUps</name>
    <message>
        <source>Voice</source>
        <extracomment>Heading of the voice controls, and the name of the list of voices</extracomment>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>The English voice that reads words and sentences</source>
        <translation>الصوت الإنجليزي الذي يقرأ الكلمات والجمل</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>How fast the voice speaks</extracomment>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>Words a minute, from slow (80) to normal (175)</source>
        <translation>كلمات في الدقيقة، من بطيء (80) إلى عادي (175)</translation>
    </message>
    <message>
        <source>Slow</source>
        <extracomment>The slow end of the speed slider</extracomment>
        <translation>بطيء</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>The normal-speed end of the speed slider</extracomment>
        <translation>عادي</translation>
    </message>
    <message>
        <source>Try it</source>
        <extracomment>Button: speaks a sample sentence in the chosen voice</extracomment>
        <translation>جرّبه</translation>
    </message>
    <message>
        <source>Says a sample sentence in the chosen voice and speed</source>
        <translation>يقول جملة تجريبية بالصوت والسرعة المختارين</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Invalid class string</source>
        <extracomment>The speech system&apos;s words for a voice name it does not know.</extracomment>
        <translation>سلسلة صنف غير صالحة</translation>
    </message>
    <message>
        <source>No speech engine is available</source>
        <translation>لا يتوفر محرك نطق</translation>
    </message>
    <message>
        <source>Sound could not be played (%1). The game goes on without sound. Check the computer&apos;s sound output, then start the game again.</source>
        <extracomment>%1 is the sound system&apos;s reason.</extracomment>
        <translation>تعذّر تشغيل الصوت (%1). تستمر اللعبة بلا صوت. افحص مخرج الصوت في الحاسوب، ثم شغّل اللعبة من جديد.</translation>
    </message>
    <message>
        <source>Sound could not be played (%1). The game goes on without sound. Check the computer&apos;s sound output.</source>
        <extracomment>%1 is the sound system&apos;s reason.</extracomment>
        <translation>تعذّر تشغيل الصوت (%1). تستمر اللعبة بلا صوت. افحص مخرج الصوت في الحاسوب.</translation>
    </message>
</context>
<context>
    <name>SpellingPage</name>
    <message>
        <source>&amp;Word:</source>
        <translation>ال&amp;كلمة:</translation>
    </message>
    <message>
        <source>Word to spell</source>
        <translation>الكلمة المطلوب تهجئتها</translation>
    </message>
    <message>
        <source>3 to 10 letters a-z</source>
        <translation>من 3 إلى 10 أحرف a-z</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>استمع إليها</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>ا&amp;ستمع إليها</translation>
    </message>
    <message>
        <source>E&amp;xtra letters:</source>
        <translation>أحرف إ&amp;ضافية:</translation>
    </message>
    <message>
        <source>Extra letters</source>
        <translation>أحرف إضافية</translation>
    </message>
    <message>
        <source>up to 3, none from the word</source>
        <translation>حتى 3، ليست من الكلمة</translation>
    </message>
    <message>
        <source>The child builds the word from its letters, shuffled as tiles with the extra letters among them, under the word&apos;s picture.</source>
        <translation>يركّب الطفل الكلمة من أحرفها، مخلوطةً في بطاقات بينها الأحرف الإضافية، تحت صورة الكلمة.</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>ا&amp;حفظ المستوى</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>The file is larger than %1 KB; a table of levels is far smaller.</source>
        <translation>حجم الملف أكبر من %1 كيلوبايت؛ جدول المستويات أصغر بكثير.</translation>
    </message>
    <message>
        <source>A quote opened on line %1 is never closed, so the rest of the file would be one cell; close it with another &quot; or remove it.</source>
        <translation>علامة اقتباس فُتحت في السطر %1 لم تُغلق، فيصبح باقي الملف خانة واحدة؛ أغلقها بعلامة &quot; أخرى أو احذفها.</translation>
    </message>
    <message>
        <source>On line %1, text follows a closing quote in the same cell; a quote inside a quoted cell is written twice (&quot;&quot;).</source>
        <translation>في السطر %1 يأتي نص بعد علامة اقتباس الإغلاق في الخانة نفسها؛ علامة الاقتباس داخل خانة مقتبسة تُكتب مرتين (&quot;&quot;).</translation>
    </message>
    <message>
        <source>A cell on line %1 is longer than %2 KB; no level needs that much text. Is the file a table of levels?</source>
        <translation>خانة في السطر %1 أطول من %2 كيلوبايت؛ لا يحتاج أي مستوى إلى هذا القدر من النص. هل الملف جدول مستويات؟</translation>
    </message>
    <message>
        <source>line %1 has more than %2 columns; a table of levels needs a few.</source>
        <translation>في السطر %1 أكثر من %2 عمودًا؛ جدول المستويات يحتاج إلى أعمدة قليلة.</translation>
    </message>
    <message>
        <source>The file has more than %1 rows; import it in parts.</source>
        <translation>في الملف أكثر من %1 صف؛ استورده على أجزاء.</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text (line %1); save it from the spreadsheet as &quot;CSV UTF-8&quot; or &quot;Unicode text&quot;.</source>
        <extracomment>&quot;CSV UTF-8&quot; and &quot;Unicode text&quot; are the spreadsheet&apos;s names for its formats.</extracomment>
        <translation>الملف ليس نصًا بترميز UTF-8 (السطر %1)؛ احفظه من برنامج جداول البيانات بصيغة &quot;CSV UTF-8&quot; أو &quot;Unicode text&quot;.</translation>
    </message>
    <message>
        <source>The file has no header row; its first line must name the columns.</source>
        <translation>ليس في الملف صف عناوين؛ يجب أن يسمّي سطره الأول الأعمدة.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a table.</source>
        <translation>«%1» مجلد، لا جدول.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <extracomment>%2 is what the system says.</extracomment>
        <translation>لا يمكن قراءة «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>VoiceSettings</name>
    <message>
        <source>The voice settings in %1 cannot be read, so the usual voice and speed are used. Choosing them again in Settings saves them anew.</source>
        <extracomment>%1 is the settings file&apos;s path. &quot;Settings&quot; names the Settings window.</extracomment>
        <translation>تعذّرت قراءة إعدادات الصوت في %1، لذا يُستخدم الصوت والسرعة المعتادان. اخترهما مرة أخرى في الإعدادات لحفظهما من جديد.</translation>
    </message>
</context>
<context>
    <name>WordPicture</name>
    <message>
        <source>The word&apos;s picture</source>
        <translation>صورة الكلمة</translation>
    </message>
    <message>
        <source>The level&apos;s picture</source>
        <translation>صورة المستوى</translation>
    </message>
    <message>
        <source>Open a picture</source>
        <translation>افتح صورة</translation>
    </message>
    <message>
        <source>&amp;Open picture…</source>
        <translation>ا&amp;فتح صورة…</translation>
    </message>
    <message>
        <source>Remove the picture</source>
        <translation>أزل الصورة</translation>
    </message>
    <message>
        <source>Remove &amp;picture</source>
        <translation>أزل ال&amp;صورة</translation>
    </message>
    <message>
        <source>Or drop a picture here, or choose one from the library below.</source>
        <translation>أو أفلت صورة هنا، أو اختر واحدة من المكتبة أدناه.</translation>
    </message>
    <message>
        <source>Search the picture library</source>
        <translation>ابحث في مكتبة الصور</translation>
    </message>
    <message>
        <source>Search by word, then press Enter</source>
        <translation>ابحث بكلمة ثم اضغط Enter</translation>
    </message>
    <message>
        <source>Pictures found</source>
        <translation>الصور التي وُجدت</translation>
    </message>
    <message>
        <source>Enter makes the picture the level&apos;s picture</source>
        <translation>يجعل Enter الصورة صورةَ المستوى</translation>
    </message>
    <message>
        <source>No picture yet</source>
        <translation>لا صورة بعد</translation>
    </message>
    <message>
        <source>This picture cannot be shown</source>
        <translation>لا يمكن عرض هذه الصورة</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>مكتبة الصور غير مثبتة.</translation>
    </message>
    <message>
        <source>Type a word to search for.</source>
        <translation>اكتب كلمة للبحث عنها.</translation>
    </message>
    <message>
        <source>No picture of &quot;%1&quot; in the library.</source>
        <translation>لا صورة لـ«%1» في المكتبة.</translation>
    </message>
    <message>
        <source>1 picture: Enter or a drag makes it the level&apos;s picture.</source>
        <translation>صورة واحدة: يجعلها Enter أو السحب صورةَ المستوى.</translation>
    </message>
    <message>
        <source>%1 pictures: Enter or a drag makes one the level&apos;s picture.</source>
        <translation>%1 صورة: يجعل Enter أو السحب إحداها صورةَ المستوى.</translation>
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
        <translation>افتح مجلد لعبة أولًا.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>لا يمكن إنشاء المجلد %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be opened.</source>
        <translation>لا يمكن فتح المجلد %1.</translation>
    </message>
</context>
</TS>
