<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>FirstRun</name>
    <message>
        <source>Would you like to view the changes.txt file?  This contains a list of changes made to the new version of Quandrelo</source>
        <translation>Показать файл changes.txt?  В нём перечислены изменения новой версии Quandrelo</translation>
    </message>
    <message>
        <source>View Changes?</source>
        <translation>Показать изменения?</translation>
    </message>
    <message>
        <source>Would you like to set up your options to compete online against other Quandrelo gamers?</source>
        <translation>Настроить параметры, чтобы соревноваться онлайн с другими игроками Quandrelo?</translation>
    </message>
    <message>
        <source>Setup Online Competition?</source>
        <translation>Настроить онлайн-соревнование?</translation>
    </message>
    <message>
        <source>You can setup online competition options later, by choosing Options/Competition Setup!  Enjoy the game!</source>
        <translation>Онлайн-соревнование можно настроить позже: Параметры/Настройка соревнования!  Приятной игры!</translation>
    </message>
    <message>
        <source>FYI</source>
        <translation>К сведению</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Multiplayer</source>
        <translation>&amp;Мультиплеер</translation>
    </message>
    <message>
        <source>&amp;Copy Board Code</source>
        <translation>&amp;Копировать код поля</translation>
    </message>
    <message>
        <source>&amp;Play Board...</source>
        <translation>&amp;Играть поле...</translation>
    </message>
    <message>
        <source>&amp;Replay This Board</source>
        <translation>&amp;Переиграть это поле</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s Board</source>
        <translation>Поле &amp;дня</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>&amp;Вернуть</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>Подска&amp;зка</translation>
    </message>
    <message>
        <source>Watch a &amp;Game...</source>
        <translation>&amp;Смотреть партию...</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Рекорды</translation>
    </message>
    <message>
        <source>&amp;World Top 50</source>
        <translation>Мировой &amp;топ-50</translation>
    </message>
    <message>
        <source>Today&apos;s Top &amp;50</source>
        <translation>Топ-&amp;50 дня</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>Ст&amp;атистика</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>&amp;Blocks</source>
        <translation>&amp;Блоки</translation>
    </message>
    <message>
        <source>&amp;3 Types</source>
        <translation>&amp;3 вида</translation>
    </message>
    <message>
        <source>&amp;4 Types (Default)</source>
        <translation>&amp;4 вида (по умолчанию)</translation>
    </message>
    <message>
        <source>&amp;5 Types</source>
        <translation>&amp;5 видов</translation>
    </message>
    <message>
        <source>&amp;6 Types</source>
        <translation>&amp;6 видов</translation>
    </message>
    <message>
        <source>&amp;7 Types</source>
        <translation>&amp;7 видов</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Размер</translation>
    </message>
    <message>
        <source>&amp;Small -- 12x8</source>
        <translation>&amp;Маленькое -- 12x8</translation>
    </message>
    <message>
        <source>&amp;Medium -- 18x12 (Default)</source>
        <translation>&amp;Среднее -- 18x12 (по умолчанию)</translation>
    </message>
    <message>
        <source>&amp;Large -- 24x16</source>
        <translation>&amp;Большое -- 24x16</translation>
    </message>
    <message>
        <source>&amp;Huge -- 33X22</source>
        <translation>&amp;Огромное -- 33X22</translation>
    </message>
    <message>
        <source>&amp;GIGANTIC! -- 42X28</source>
        <translation>&amp;ГИГАНТСКОЕ! -- 42X28</translation>
    </message>
    <message>
        <source>&amp;Animate</source>
        <translation>&amp;Анимация</translation>
    </message>
    <message>
        <source>&amp;Group Preview</source>
        <translation>Предпросмотр &amp;группы</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Звук</translation>
    </message>
    <message>
        <source>&amp;All Sound</source>
        <translation>&amp;Все звуки</translation>
    </message>
    <message>
        <source>&amp;Special Sounds Only</source>
        <translation>Только &amp;особые звуки</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Без звука</translation>
    </message>
    <message>
        <source>&amp;Plim Sets</source>
        <translation>&amp;Plim Sets</translation>
    </message>
    <message>
        <source>ABCD Blocks (&amp;Default)</source>
        <translation>Блоки ABCD (по &amp;умолчанию)</translation>
    </message>
    <message>
        <source>&amp;Alternative</source>
        <translation>&amp;Alternative</translation>
    </message>
    <message>
        <source>&amp;Balls</source>
        <translation>&amp;Balls</translation>
    </message>
    <message>
        <source>&amp;Bing</source>
        <translation>B&amp;ing</translation>
    </message>
    <message>
        <source>&amp;LineUp</source>
        <translation>&amp;LineUp</translation>
    </message>
    <message>
        <source>&amp;Stars</source>
        <translation>&amp;Stars</translation>
    </message>
    <message>
        <source>&amp;Triangles</source>
        <translation>&amp;Triangles</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Свой...</translation>
    </message>
    <message>
        <source>Compete Online</source>
        <translation>Соревноваться онлайн</translation>
    </message>
    <message>
        <source>Competition Setup...</source>
        <translation>Настройка соревнования...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Как играть</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
</context>
<context>
    <name>OnlineScoreSubmission</name>
    <message>
        <source>Error uploading your score!  Online competition disabled.  If you wish to compete online, please establish a valid internet connection, then choose Options/Compete Online</source>
        <translation>Не удалось отправить ваш результат!  Онлайн-соревнование отключено.  Чтобы соревноваться онлайн, подключитесь к интернету и выберите Параметры/Соревноваться онлайн</translation>
    </message>
</context>
<context>
    <name>PlimSetPreview</name>
    <message>
        <source>Anonymous</source>
        <translation>Аноним</translation>
    </message>
    <message>
        <source>All Plim Set Files Present!</source>
        <translation>Все файлы Plim Set на месте!</translation>
    </message>
    <message numerus="yes">
        <source>Background + Blocks Present + %n sound files!</source>
        <translation>
            <numerusform>Фон + блоки на месте + %n звуковой файл!</numerusform>
            <numerusform>Фон + блоки на месте + %n звуковых файла!</numerusform>
            <numerusform>Фон + блоки на месте + %n звуковых файлов!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Background + %n sound files!</source>
        <translation>
            <numerusform>Фон + %n звуковой файл!</numerusform>
            <numerusform>Фон + %n звуковых файла!</numerusform>
            <numerusform>Фон + %n звуковых файлов!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Blocks Present + %n sound files!</source>
        <translation>
            <numerusform>Блоки на месте + %n звуковой файл!</numerusform>
            <numerusform>Блоки на месте + %n звуковых файла!</numerusform>
            <numerusform>Блоки на месте + %n звуковых файлов!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sound files!</source>
        <translation>
            <numerusform>%n звуковой файл!</numerusform>
            <numerusform>%n звуковых файла!</numerusform>
            <numerusform>%n звуковых файлов!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QtBoardView</name>
    <message>
        <source>Watching: click or press a key to take over</source>
        <translation>Просмотр: щёлкните или нажмите клавишу, чтобы играть самому</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Очки: %1</translation>
    </message>
    <message>
        <source>Streak: %1</source>
        <translation>Серия: %1</translation>
    </message>
    <message>
        <source>GAME OVER!</source>
        <translation>ИГРА ОКОНЧЕНА!</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Hint %1</source>
        <translation>Подсказка %1</translation>
    </message>
</context>
<context>
    <name>QtCommandWindows</name>
    <message>
        <source>CHEATERS NEVER WIN!     PLEASE HOLD....</source>
        <translation>ЖУЛИКИ НИКОГДА НЕ ВЫИГРЫВАЮТ!     ПОДОЖДИТЕ....</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>Your current resolution is not big enough to play on this size.  Would you like to go to your display control panel now?</source>
        <translation>Текущего разрешения экрана не хватает для этого размера.  Открыть настройки экрана сейчас?</translation>
    </message>
    <message>
        <source>Display resolution not high enough!</source>
        <translation>Недостаточное разрешение экрана!</translation>
    </message>
    <message>
        <source>an unknown error</source>
        <translation>неизвестная ошибка</translation>
    </message>
    <message>
        <source>Something went wrong while switching online competition off: %1.</source>
        <translation>Что-то пошло не так при отключении онлайн-соревнования: %1.</translation>
    </message>
    <message>
        <source>Something went wrong while drawing the finished board: %1.</source>
        <translation>Что-то пошло не так при рисовании итогового поля: %1.</translation>
    </message>
    <message>
        <source>Something went wrong while showing the results: %1.</source>
        <translation>Что-то пошло не так при показе итогов: %1.</translation>
    </message>
    <message>
        <source>Something went wrong while placing the high score: %1.</source>
        <translation>Что-то пошло не так при записи рекорда: %1.</translation>
    </message>
    <message>
        <source>Something went wrong while saving the settings: %1.</source>
        <translation>Что-то пошло не так при сохранении настроек: %1.</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>Type or paste a board code, such as %1.</source>
        <translation>Введите или вставьте код поля, например %1.</translation>
    </message>
    <message>
        <source>A board code starts with the letter of its size: S, M, L, H or G.</source>
        <translation>Код поля начинается с буквы размера: S, M, L, H или G.</translation>
    </message>
    <message>
        <source>The second character of a board code is the number of block types, 3 to 7.</source>
        <translation>Второй символ кода поля — число видов блоков, от 3 до 7.</translation>
    </message>
    <message>
        <source>There is no board for the day %1.</source>
        <translation>Для дня %1 поля нет.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not belong in a board code.</source>
        <translation>«%1» не может стоять в коде поля.</translation>
    </message>
    <message>
        <source>A board code has eight letters or digits after its size and block types, such as %1.</source>
        <translation>В коде поля после размера и числа видов блоков идут восемь букв или цифр, например %1.</translation>
    </message>
    <message>
        <source>That board code has a typo somewhere: please check it character by character.</source>
        <translation>В коде поля опечатка: проверьте его символ за символом.</translation>
    </message>
    <message numerus="yes">
        <source>That text is %n characters long; no game record is longer than %1.</source>
        <translation>
            <numerusform>Длина этого текста — %n символ; запись партии не бывает длиннее %1.</numerusform>
            <numerusform>Длина этого текста — %n символа; запись партии не бывает длиннее %1.</numerusform>
            <numerusform>Длина этого текста — %n символов; запись партии не бывает длиннее %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>A game record is a board code, a colon and the turns, such as %1.</source>
        <translation>Запись партии — это код поля, двоеточие и ходы, например %1.</translation>
    </message>
    <message>
        <source>Turn %1: &quot;%2&quot; does not belong in a game record.</source>
        <translation>Ход %1: «%2» не может стоять в записи партии.</translation>
    </message>
    <message>
        <source>Turn %1 is cut off: the record ends half-way through it.</source>
        <translation>Ход %1 оборван: запись кончается посреди него.</translation>
    </message>
    <message>
        <source>The board code names no board that can be played.</source>
        <translation>Код поля не задаёт поля, на котором можно играть.</translation>
    </message>
    <message>
        <source>Turn %1 (column %2, row %3): the game had already ended.</source>
        <translation>Ход %1 (столбец %2, строка %3): игра уже закончилась.</translation>
    </message>
    <message>
        <source>Turn %1: the game had already ended.</source>
        <translation>Ход %1: игра уже закончилась.</translation>
    </message>
    <message>
        <source>Turn %1 (column %2, row %3): the cell is off the board.</source>
        <translation>Ход %1 (столбец %2, строка %3): клетка за пределами поля.</translation>
    </message>
    <message>
        <source>Turn %1: the cell is off the board.</source>
        <translation>Ход %1: клетка за пределами поля.</translation>
    </message>
    <message>
        <source>Turn %1 (column %2, row %3): the cell is empty.</source>
        <translation>Ход %1 (столбец %2, строка %3): клетка пуста.</translation>
    </message>
    <message>
        <source>Turn %1: the cell is empty.</source>
        <translation>Ход %1: клетка пуста.</translation>
    </message>
    <message>
        <source>Turn %1 (column %2, row %3): a lone block with no one-bomb left.</source>
        <translation>Ход %1 (столбец %2, строка %3): одиночный блок, а одиночных бомб не осталось.</translation>
    </message>
    <message>
        <source>Turn %1: a lone block with no one-bomb left.</source>
        <translation>Ход %1: одиночный блок, а одиночных бомб не осталось.</translation>
    </message>
</context>
<context>
    <name>SettingsPersistence</name>
    <message>
        <source>Your settings could not be saved to &quot;%1&quot;: %2.

You can go on playing, but what changes from now on may not be kept.</source>
        <translation>Не удалось сохранить настройки в «%1»: %2.

Можно играть дальше, но изменения с этого момента могут не сохраниться.</translation>
    </message>
    <message>
        <source>Your settings file &quot;%1&quot; could not be read, so the game started with its default settings.

The unreadable file was kept as &quot;%2&quot;.</source>
        <translation>Не удалось прочитать файл настроек «%1», поэтому игра запущена с настройками по умолчанию.

Нечитаемый файл сохранён как «%2».</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>the file is not a settings text, and a copy could not be kept as &quot;%1&quot;</source>
        <translation>файл не является текстом настроек, и сохранить его копию как «%1» не удалось</translation>
    </message>
    <message>
        <source>the file could not be read (%1), so it was left as it is</source>
        <translation>файл не удалось прочитать (%1), поэтому он оставлен как есть</translation>
    </message>
</context>
<context>
    <name>quandrelo::AboutWindow</name>
    <message>
        <source>Write to the game designer at %1</source>
        <translation>Написать автору игры: %1</translation>
    </message>
    <message>
        <source>No mail address is set for the game designer, so this opens nothing.
%1 in the [Online] section of the settings file sets one.</source>
        <translation>Для автора игры не задан адрес эл. почты, поэтому ничего не откроется.
Его задаёт %1 в разделе [Online] файла настроек.</translation>
    </message>
    <message>
        <source>Write to the graphics artist at %1</source>
        <translation>Написать художнику: %1</translation>
    </message>
    <message>
        <source>No mail address is set for the graphics artist, so this opens nothing.
%1 in the [Online] section of the settings file sets one.</source>
        <translation>Для художника не задан адрес эл. почты, поэтому ничего не откроется.
Его задаёт %1 в разделе [Online] файла настроек.</translation>
    </message>
    <message>
        <source>About Quandrelo %1</source>
        <translation>О программе Quandrelo %1</translation>
    </message>
    <message>
        <source>Quandrelo v %1</source>
        <translation>Quandrelo v %1</translation>
    </message>
    <message>
        <source>Game Design: Koltaby</source>
        <translation>Идея игры: Koltaby</translation>
    </message>
    <message>
        <source>Graphics: Vendrass</source>
        <translation>Графика: Vendrass</translation>
    </message>
    <message>
        <source>Clear the board, and mind the skull!</source>
        <translation>Очистите поле и берегитесь черепа!</translation>
    </message>
</context>
<context>
    <name>quandrelo::BlockCountWindow</name>
    <message>
        <source>Block Counter (Cost: 100 points)</source>
        <translation>Счётчик блоков (стоит 100 очков)</translation>
    </message>
    <message>
        <source>(CHEATER!)</source>
        <translation>(ЖУЛИК!)</translation>
    </message>
</context>
<context>
    <name>quandrelo::CodeEntryWindow</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message numerus="yes">
        <source>That is %n characters; this box takes at most %1. Nothing was pasted.</source>
        <translation>
            <numerusform>Это %n символ; в это поле помещается не больше %1. Ничего не вставлено.</numerusform>
            <numerusform>Это %n символа; в это поле помещается не больше %1. Ничего не вставлено.</numerusform>
            <numerusform>Это %n символов; в это поле помещается не больше %1. Ничего не вставлено.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quandrelo::CompeteSetupWindow</name>
    <message>
        <source>Quandrelo Online Competition Setup</source>
        <translation>Quandrelo: настройка онлайн-соревнования</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Your name for the online high score lists</source>
        <translation>Ваше имя в онлайн-таблицах рекордов</translation>
    </message>
    <message>
        <source>E-mail Address:</source>
        <translation>Адрес эл. почты:</translation>
    </message>
    <message>
        <source>So you can be notified of your rankings and of Quandrelo updates.
THIS WILL NOT BE GIVEN OUT!</source>
        <translation>Чтобы сообщать вам о ваших местах и о новостях Quandrelo.
АДРЕС НИКОМУ НЕ ПЕРЕДАЁТСЯ!</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Подробнее</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
</context>
<context>
    <name>quandrelo::GameCommands</name>
    <message>
        <source>Play Board</source>
        <translation>Сыграть поле</translation>
    </message>
    <message>
        <source>Type or paste a board code:</source>
        <translation>Введите или вставьте код поля:</translation>
    </message>
    <message>
        <source>No move is left: the game is over.</source>
        <translation>Ходов не осталось: игра окончена.</translation>
    </message>
    <message>
        <source>Watch a Game</source>
        <translation>Смотреть игру</translation>
    </message>
    <message>
        <source>Paste a game record:</source>
        <translation>Вставьте запись партии:</translation>
    </message>
    <message>
        <source>That is a game record. Do you want to play its board yourself, or watch the game it records?</source>
        <translation>Это запись партии. Сыграть её поле самому или посмотреть записанную партию?</translation>
    </message>
    <message>
        <source>&amp;Play the Board</source>
        <translation>&amp;Сыграть поле</translation>
    </message>
    <message>
        <source>&amp;Watch the Game</source>
        <translation>&amp;Посмотреть партию</translation>
    </message>
</context>
<context>
    <name>quandrelo::GameOverDialog</name>
    <message>
        <source>Game Results</source>
        <translation>Итоги игры</translation>
    </message>
    <message>
        <source>Game Results:</source>
        <translation>Итоги игры:</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Blocks Cleared:</source>
        <translation>Убрано блоков:</translation>
    </message>
    <message>
        <source>Blocks Remaining:</source>
        <translation>Осталось блоков:</translation>
    </message>
    <message>
        <source>Complete Bonus:</source>
        <translation>Бонус за очистку:</translation>
    </message>
    <message>
        <source>Remaining One Bombs:</source>
        <translation>Осталось бомб:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Итого:</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>Quandrelo Complete!</source>
        <translation>Quandrelo пройден!</translation>
    </message>
    <message>
        <source>Quandrelo Incomplete!</source>
        <translation>Quandrelo провален!</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ДА</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>НЕТ</translation>
    </message>
    <message>
        <source>A watched game: it scores nothing and counts nothing.</source>
        <translation>Просмотренная игра: без очков и без учёта.</translation>
    </message>
    <message>
        <source>Assisted: it enters no high-score table and is not sent.</source>
        <translation>С помощью: без рекордов и без отправки.</translation>
    </message>
    <message>
        <source>Best line found: %1. You beat it!</source>
        <translation>Лучшее решение: %1. Вы его превзошли!</translation>
    </message>
    <message>
        <source>Best line found: %1</source>
        <translation>Лучшее решение: %1</translation>
    </message>
    <message>
        <source>&amp;Copy Game Record</source>
        <translation>&amp;Копировать запись</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Скопировано.</translation>
    </message>
    <message>
        <source>&amp;Watch Best Line</source>
        <translation>&amp;Лучшее решение</translation>
    </message>
</context>
<context>
    <name>quandrelo::HighScoreEntryWindow</name>
    <message>
        <source>YOU GOT A HIGH SCORE!</source>
        <translation>У ВАС НОВЫЙ РЕКОРД!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Ваше имя:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
</context>
<context>
    <name>quandrelo::HighScoresWindow</name>
    <message>
        <source>Small</source>
        <translation>Малое</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Большое</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Огромное</translation>
    </message>
    <message>
        <source>Gigantic!</source>
        <translation>Гигант!</translation>
    </message>
    <message>
        <source>Quandrelo High Scores! -- Small</source>
        <translation>Рекорды Quandrelo! -- Маленькое</translation>
    </message>
    <message>
        <source>Quandrelo High Scores! -- Medium</source>
        <translation>Рекорды Quandrelo! -- Среднее</translation>
    </message>
    <message>
        <source>Quandrelo High Scores! -- Large</source>
        <translation>Рекорды Quandrelo! -- Большое</translation>
    </message>
    <message>
        <source>Quandrelo High Scores! -- Huge</source>
        <translation>Рекорды Quandrelo! -- Огромное</translation>
    </message>
    <message>
        <source>Quandrelo High Scores! -- GIGANTIC!</source>
        <translation>Рекорды Quandrelo! -- ГИГАНТСКОЕ!</translation>
    </message>
    <message>
        <source>THE HIGH SCORES!</source>
        <translation>РЕКОРДЫ!</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>ИГРОК</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>ОЧКИ</translation>
    </message>
    <message>
        <source>&amp;World Top 50!</source>
        <translation>&amp;Мировой топ-50!</translation>
    </message>
    <message>
        <source>&amp;Online Options</source>
        <translation>&amp;Онлайн-параметры</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Reset List</source>
        <translation>&amp;Сбросить список</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>quandrelo::PlimSetBrowser</name>
    <message>
        <source>Your PlimSets directory is missing, you will need to re-install quandrelo to use different plimsets!</source>
        <translation>Папка с Plim Sets отсутствует: переустановите Quandrelo, чтобы пользоваться другими Plim Sets!</translation>
    </message>
    <message>
        <source>You must be connected to the internet to download new Plim Sets, would you like to proceed?</source>
        <translation>Для загрузки новых Plim Sets нужно подключение к интернету. Продолжить?</translation>
    </message>
    <message>
        <source>Load a Custom Plim Set</source>
        <translation>Загрузить свой Plim Set</translation>
    </message>
    <message>
        <source>Available Plim Sets:</source>
        <translation>Доступные Plim Sets:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Просмотр:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Автор:</translation>
    </message>
    <message>
        <source>&amp;Get More!</source>
        <translation>&amp;Скачать ещё!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>1 folder left out: its name is not UTF-8</source>
        <translation>1 папка пропущена: её имя не в UTF-8</translation>
    </message>
    <message numerus="yes">
        <source>%n folders left out: their names are not UTF-8</source>
        <translation>
            <numerusform>%n папка пропущена: её имя не в UTF-8</numerusform>
            <numerusform>%n папки пропущены: их имена не в UTF-8</numerusform>
            <numerusform>%n папок пропущено: их имена не в UTF-8</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quandrelo::Program</name>
    <message>
        <source>The help page could not be opened: the desktop has no program for it.

It is here:
%1</source>
        <translation>Не удалось открыть страницу справки: на рабочем столе нет программы для неё.

Она находится здесь:
%1</translation>
    </message>
    <message>
        <source>Board code copied: %1</source>
        <translation>Код поля скопирован: %1</translation>
    </message>
</context>
<context>
    <name>quandrelo::StatisticsWindow</name>
    <message>
        <source>Quandrelo Statistics</source>
        <translation>Статистика Quandrelo</translation>
    </message>
    <message>
        <source>Quandrelo Statistics:</source>
        <translation>Статистика Quandrelo:</translation>
    </message>
    <message>
        <source>Games Started</source>
        <translation>Начато игр</translation>
    </message>
    <message>
        <source>Games Finished</source>
        <translation>Завершено игр</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Доля:</translation>
    </message>
    <message>
        <source>Games Won</source>
        <translation>Выиграно игр</translation>
    </message>
    <message>
        <source>Games Lost</source>
        <translation>Проиграно игр</translation>
    </message>
    <message>
        <source>Total Points Scored</source>
        <translation>Всего очков</translation>
    </message>
    <message>
        <source>Average Game Score</source>
        <translation>Средний счёт</translation>
    </message>
    <message>
        <source>Total Blocks Cleared</source>
        <translation>Всего убрано блоков</translation>
    </message>
    <message>
        <source>Total Times Cleared</source>
        <translation>Всего ходов очистки</translation>
    </message>
    <message>
        <source>Average Streak</source>
        <translation>Средняя серия</translation>
    </message>
    <message>
        <source>Longest Streak</source>
        <translation>Самая длинная серия</translation>
    </message>
    <message>
        <source>Total Blocks Left</source>
        <translation>Осталось блоков</translation>
    </message>
    <message>
        <source>Average Left</source>
        <translation>В среднем осталось</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Сбросить</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Are you sure you want to reset your statistics??</source>
        <translation>Вы действительно хотите сбросить статистику??</translation>
    </message>
    <message>
        <source>Reset Stats?</source>
        <translation>Сбросить статистику?</translation>
    </message>
</context>
</TS>
