<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>orbalo::TBallNames</name>
    <message>
        <source>white</source>
        <translation>белый</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жёлтый</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>оранжевый</translation>
    </message>
    <message>
        <source>red</source>
        <translation>красный</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>коричневый</translation>
    </message>
    <message>
        <source>yellow-green</source>
        <translation>жёлто-зелёный</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелёный</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>тёмно-зелёный</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>бирюзовый</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>голубой</translation>
    </message>
    <message>
        <source>steel blue</source>
        <translation>стально-синий</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синий</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>пурпурный</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>фиолетовый</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>серый</translation>
    </message>
    <message>
        <source>black</source>
        <translation>чёрный</translation>
    </message>
    <message>
        <source>white ball</source>
        <translation>белый шар</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>жёлтый шар</translation>
    </message>
    <message>
        <source>orange ball</source>
        <translation>оранжевый шар</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>красный шар</translation>
    </message>
    <message>
        <source>brown ball</source>
        <translation>коричневый шар</translation>
    </message>
    <message>
        <source>yellow-green ball</source>
        <translation>жёлто-зелёный шар</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>зелёный шар</translation>
    </message>
    <message>
        <source>dark green ball</source>
        <translation>тёмно-зелёный шар</translation>
    </message>
    <message>
        <source>cyan ball</source>
        <translation>бирюзовый шар</translation>
    </message>
    <message>
        <source>sky blue ball</source>
        <translation>голубой шар</translation>
    </message>
    <message>
        <source>steel blue ball</source>
        <translation>стально-синий шар</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>синий шар</translation>
    </message>
    <message>
        <source>magenta ball</source>
        <translation>пурпурный шар</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>фиолетовый шар</translation>
    </message>
    <message>
        <source>gray ball</source>
        <translation>серый шар</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>чёрный шар</translation>
    </message>
    <message>
        <source>ring</source>
        <translation>кольцо</translation>
    </message>
    <message>
        <source>checker</source>
        <translation>шахматка</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>треугольник</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>плюс</translation>
    </message>
    <message>
        <source>asterisk</source>
        <translation>звёздочка</translation>
    </message>
    <message>
        <source>star</source>
        <translation>звезда</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>ромб</translation>
    </message>
    <message>
        <source>bars</source>
        <translation>полосы</translation>
    </message>
    <message>
        <source>bullseye</source>
        <translation>мишень</translation>
    </message>
    <message>
        <source>crescent</source>
        <translation>полумесяц</translation>
    </message>
    <message>
        <source>arrow</source>
        <translation>стрелка</translation>
    </message>
    <message>
        <source>frame</source>
        <translation>рамка</translation>
    </message>
    <message>
        <source>hourglass</source>
        <translation>песочные часы</translation>
    </message>
    <message>
        <source>dot</source>
        <translation>точка</translation>
    </message>
    <message>
        <source>chevron</source>
        <translation>уголок</translation>
    </message>
    <message>
        <source>trefoil</source>
        <translation>трилистник</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A ball and the symbol drawn on it: &quot;red ball, plus&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, picked</source>
        <extracomment>The ball the player picked to move, drawn pale: &quot;red ball, picked&quot;.</extracomment>
        <translation>%1, выбран</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell without a ball.</extracomment>
        <translation>пусто</translation>
    </message>
</context>
<context>
    <name>orbalo::TBoardView</name>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell of the board, counted from 1 at the top left; %3 is what it holds: &quot;Row 3, column 5: red ball&quot;.</extracomment>
        <translation>Строка %1, столбец %2: %3</translation>
    </message>
</context>
<context>
    <name>orbalo::TDialogText</name>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
</context>
<context>
    <name>orbalo::THelpViewer</name>
    <message>
        <source>Orbalo Help</source>
        <translation>Справка Orbalo</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmAbout</name>
    <message>
        <source>About Vantrel Orbalo</source>
        <translation>О программе Vantrel Orbalo</translation>
    </message>
    <message>
        <source>Vantrel Orbalo</source>
        <translation>Vantrel Orbalo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Версия 1.0</translation>
    </message>
    <message>
        <source>Hack Mode</source>
        <translation>Режим хакера</translation>
    </message>
    <message>
        <source>Designed, drawn and programmed by the Vantrel team. Thank you for playing!</source>
        <translation>Придумано, нарисовано и запрограммировано командой Vantrel. Спасибо за игру!</translation>
    </message>
    <message>
        <source>Copyright © 2026 Vantrel. All rights reserved.</source>
        <translation>© 2026 Vantrel. Все права защищены.</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmConfig</name>
    <message>
        <source>Configure Orbalo</source>
        <translation>Настройка Orbalo</translation>
    </message>
    <message>
        <source>Number of colors:</source>
        <translation>Количество цветов:</translation>
    </message>
    <message numerus="yes">
        <source>%n colors</source>
        <translation>
            <numerusform>%n цвет</numerusform>
            <numerusform>%n цвета</numerusform>
            <numerusform>%n цветов</numerusform>
        </translation>
    </message>
    <message>
        <source>Grid size:</source>
        <translation>Размер поля:</translation>
    </message>
    <message>
        <source>%1 x %1 grid</source>
        <translation>поле %1 x %1</translation>
    </message>
    <message>
        <source>Mode of operation:</source>
        <translation>Режим игры:</translation>
    </message>
    <message>
        <source>Easy mode</source>
        <translation>Лёгкий режим</translation>
    </message>
    <message>
        <source>Normal mode</source>
        <translation>Обычный режим</translation>
    </message>
    <message>
        <source>Order colors: (click on balls to send them to the last position)</source>
        <translation>Порядок цветов: (щёлкните по шару, чтобы переместить его на последнее место)</translation>
    </message>
    <message>
        <source>Reset color order</source>
        <translation>Сбросить порядок цветов</translation>
    </message>
    <message>
        <source>Color %1: %2</source>
        <extracomment>A cell of the color strip as assistive technology reads it: &quot;Color 1: white ball&quot;.</extracomment>
        <translation>Цвет %1: %2</translation>
    </message>
    <message>
        <source>Not in play: %1</source>
        <extracomment>A cell of the color strip past the colors in play: &quot;Not in play: cyan ball&quot;.</extracomment>
        <translation>Не в игре: %1</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmConfirm</name>
    <message>
        <source>Change of configuration confirmation</source>
        <translation>Подтверждение изменения настроек</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Внимание:</translation>
    </message>
    <message>
        <source>This will  end your current game and will start a new game with the new settings in effect. Are you sure you want to change the configuration now?</source>
        <translation>Текущая игра будет завершена, и начнётся новая игра с новыми настройками. Вы действительно хотите изменить настройки сейчас?</translation>
    </message>
    <message>
        <source>Don&apos;t show this warning again</source>
        <translation>Больше не показывать это предупреждение</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmExport</name>
    <message>
        <source>Send your High Scores to Vantrel</source>
        <translation>Отправка рекордов в Vantrel</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Text successfully copied to clipboard. Open your email program and paste it</source>
        <translation>Текст скопирован в буфер обмена. Откройте почтовую программу и вставьте его</translation>
    </message>
    <message>
        <source>This is a specially formatted mail message to submit scores of Vantrel Orbalo. Please copy this message to your email program and send a message to: %1. Use the copy button to place the message on the clipboard, open your email program, create a new mail message and paste the contents of the message. Please be sure to include the HIGH SCORES block exactly as shown, otherwise we will not be able to process them.</source>
        <translation>Это письмо особого формата для отправки результатов Vantrel Orbalo. Скопируйте его в свою почтовую программу и отправьте по адресу: %1. Нажмите кнопку «Копировать», чтобы поместить письмо в буфер обмена, откройте почтовую программу, создайте новое письмо и вставьте в него текст. Обязательно сохраните блок HIGH SCORES точно в таком виде, как он показан, иначе мы не сможем обработать результаты.</translation>
    </message>
    <message>
        <source>You may enter your comments below the message.</source>
        <translation>Под письмом вы можете написать свои комментарии.</translation>
    </message>
    <message>
        <source>Scores cannot be authenticated: the program&apos;s code key is missing or damaged (maker.ini). Please reinstall the program.</source>
        <translation>Невозможно подтвердить подлинность результатов: ключ кода программы отсутствует или повреждён (maker.ini). Переустановите программу.</translation>
    </message>
    <message>
        <source>--&gt; Start your comments here:</source>
        <translation>--&gt; Ваши комментарии пишите ниже:</translation>
    </message>
    <message>
        <source>Mail text</source>
        <extracomment>What assistive technology calls the text box that holds the mail.</extracomment>
        <translation>Текст письма</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmHigh</name>
    <message>
        <source>High Scores</source>
        <translation>Рекорды</translation>
    </message>
    <message numerus="yes">
        <source>High Scores for %n colors - %1 x %1 Grid</source>
        <translation>
            <numerusform>Рекорды для %n цвета - поле %1 x %1</numerusform>
            <numerusform>Рекорды для %n цветов - поле %1 x %1</numerusform>
            <numerusform>Рекорды для %n цветов - поле %1 x %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>High Scores for %n colors - %1 x %1 Grid (Easy mode)</source>
        <translation>
            <numerusform>Рекорды для %n цвета - поле %1 x %1 (лёгкий режим)</numerusform>
            <numerusform>Рекорды для %n цветов - поле %1 x %1 (лёгкий режим)</numerusform>
            <numerusform>Рекорды для %n цветов - поле %1 x %1 (лёгкий режим)</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all records?</source>
        <translation>Вы действительно хотите удалить все рекорды?</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmNewRecord</name>
    <message>
        <source>New Record</source>
        <translation>Новый рекорд</translation>
    </message>
    <message>
        <source>You have made a new record. Please enter your name.</source>
        <translation>Вы установили новый рекорд. Введите своё имя.</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmOrbaloMain</name>
    <message numerus="yes">
        <source>%n colors - %1 x %1 (Easy mode)</source>
        <translation>
            <numerusform>%n цвет - %1 x %1 (лёгкий режим)</numerusform>
            <numerusform>%n цвета - %1 x %1 (лёгкий режим)</numerusform>
            <numerusform>%n цветов - %1 x %1 (лёгкий режим)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colors - %1 x %1</source>
        <translation>
            <numerusform>%n цвет - %1 x %1</numerusform>
            <numerusform>%n цвета - %1 x %1</numerusform>
            <numerusform>%n цветов - %1 x %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colors - %1 x %1 (Easy mode) (%2%)</source>
        <translation>
            <numerusform>%n цвет - %1 x %1 (лёгкий режим) (%2%)</numerusform>
            <numerusform>%n цвета - %1 x %1 (лёгкий режим) (%2%)</numerusform>
            <numerusform>%n цветов - %1 x %1 (лёгкий режим) (%2%)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colors - %1 x %1 (%2%)</source>
        <translation>
            <numerusform>%n цвет - %1 x %1 (%2%)</numerusform>
            <numerusform>%n цвета - %1 x %1 (%2%)</numerusform>
            <numerusform>%n цветов - %1 x %1 (%2%)</numerusform>
        </translation>
    </message>
    <message>
        <source>Vantrel - Orbalo</source>
        <translation>Vantrel - Orbalo</translation>
    </message>
    <message>
        <source>&amp;New Game...</source>
        <translation>&amp;Новая игра...</translation>
    </message>
    <message>
        <source>Continue &amp;Last Game</source>
        <translation>Продолжить &amp;последнюю игру</translation>
    </message>
    <message>
        <source>Show &amp;High Scores...</source>
        <translation>Показать &amp;рекорды...</translation>
    </message>
    <message>
        <source>&amp;Send High Scores...</source>
        <translation>&amp;Отправить рекорды...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Configure game...</source>
        <translation>&amp;Настроить игру...</translation>
    </message>
    <message>
        <source>Configure sound...</source>
        <translation>Настроить звук...</translation>
    </message>
    <message>
        <source>&amp;Big Size</source>
        <translation>&amp;Большой размер</translation>
    </message>
    <message>
        <source>Use de&amp;fault settings</source>
        <translation>Настройки по &amp;умолчанию</translation>
    </message>
    <message>
        <source>Show next balls</source>
        <translation>Показывать следующие шары</translation>
    </message>
    <message>
        <source>Ball &amp;symbols</source>
        <translation>&amp;Символы на шарах</translation>
    </message>
    <message>
        <source>Visit Vantrel &amp;web site</source>
        <translation>&amp;Посетить сайт Vantrel</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;О программе...</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Как играть</translation>
    </message>
    <message>
        <source>&amp;Other programs by Vantrel</source>
        <translation>&amp;Другие программы Vantrel</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>С&amp;ервис</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не удаётся выполнить запись в %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Next balls</source>
        <translation>Следующие шары</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Игровое поле</translation>
    </message>
    <message>
        <source>hidden</source>
        <extracomment>What assistive technology reads for the preview while the menu&apos;s &quot;Show next balls&quot; is off.</extracomment>
        <translation>скрыты</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>The colours of the three next balls, left to right: &quot;red, green, blue&quot;.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmSound</name>
    <message>
        <source>Orbalo - Sound Configuration</source>
        <translation>Orbalo - Настройка звука</translation>
    </message>
    <message>
        <source>Use Sounds</source>
        <translation>Включить звуки</translation>
    </message>
    <message>
        <source>Select source</source>
        <translation>Выбор шара</translation>
    </message>
    <message>
        <source>Select destination</source>
        <translation>Выбор клетки</translation>
    </message>
    <message>
        <source>Line completed</source>
        <translation>Линия собрана</translation>
    </message>
    <message>
        <source>New record</source>
        <translation>Новый рекорд</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Прослушать</translation>
    </message>
    <message>
        <source>Clear sound</source>
        <translation>Убрать звук</translation>
    </message>
    <message>
        <source>Game events</source>
        <extracomment>The list of the four moments of a game that may sound.</extracomment>
        <translation>События игры</translation>
    </message>
    <message>
        <source>Sound files</source>
        <translation>Звуковые файлы</translation>
    </message>
    <message>
        <source>Sound file</source>
        <extracomment>The edit box that shows the sound file of the chosen game event.</extracomment>
        <translation>Звуковой файл</translation>
    </message>
</context>
<context>
    <name>orbalo::WebSite</name>
    <message>
        <source>No web site address is set up for this program.</source>
        <translation>Для этой программы не задан адрес веб-сайта.</translation>
    </message>
</context>
</TS>
