<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>orbalo::TBallNames</name>
    <message>
        <source>white</source>
        <translation>biały</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>żółty</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>pomarańczowy</translation>
    </message>
    <message>
        <source>red</source>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>brązowy</translation>
    </message>
    <message>
        <source>yellow-green</source>
        <translation>żółtozielony</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zielony</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>ciemnozielony</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyjanowy</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>błękitny</translation>
    </message>
    <message>
        <source>steel blue</source>
        <translation>stalowoniebieski</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>niebieski</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>purpurowy</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>fioletowy</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>szary</translation>
    </message>
    <message>
        <source>black</source>
        <translation>czarny</translation>
    </message>
    <message>
        <source>white ball</source>
        <translation>biała kulka</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>żółta kulka</translation>
    </message>
    <message>
        <source>orange ball</source>
        <translation>pomarańczowa kulka</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>czerwona kulka</translation>
    </message>
    <message>
        <source>brown ball</source>
        <translation>brązowa kulka</translation>
    </message>
    <message>
        <source>yellow-green ball</source>
        <translation>żółtozielona kulka</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>zielona kulka</translation>
    </message>
    <message>
        <source>dark green ball</source>
        <translation>ciemnozielona kulka</translation>
    </message>
    <message>
        <source>cyan ball</source>
        <translation>cyjanowa kulka</translation>
    </message>
    <message>
        <source>sky blue ball</source>
        <translation>błękitna kulka</translation>
    </message>
    <message>
        <source>steel blue ball</source>
        <translation>stalowoniebieska kulka</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>niebieska kulka</translation>
    </message>
    <message>
        <source>magenta ball</source>
        <translation>purpurowa kulka</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>fioletowa kulka</translation>
    </message>
    <message>
        <source>gray ball</source>
        <translation>szara kulka</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>czarna kulka</translation>
    </message>
    <message>
        <source>ring</source>
        <translation>pierścień</translation>
    </message>
    <message>
        <source>checker</source>
        <translation>szachownica</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>trójkąt</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>asterisk</source>
        <translation>gwiazdka</translation>
    </message>
    <message>
        <source>star</source>
        <translation>gwiazda</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>romb</translation>
    </message>
    <message>
        <source>bars</source>
        <translation>belki</translation>
    </message>
    <message>
        <source>bullseye</source>
        <translation>tarcza</translation>
    </message>
    <message>
        <source>crescent</source>
        <translation>półksiężyc</translation>
    </message>
    <message>
        <source>arrow</source>
        <translation>strzałka</translation>
    </message>
    <message>
        <source>frame</source>
        <translation>ramka</translation>
    </message>
    <message>
        <source>hourglass</source>
        <translation>klepsydra</translation>
    </message>
    <message>
        <source>dot</source>
        <translation>kropka</translation>
    </message>
    <message>
        <source>chevron</source>
        <translation>daszek</translation>
    </message>
    <message>
        <source>trefoil</source>
        <translation>koniczyna</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A ball and the symbol drawn on it: &quot;red ball, plus&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, picked</source>
        <extracomment>The ball the player picked to move, drawn pale: &quot;red ball, picked&quot;.</extracomment>
        <translation>%1, wybrana</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell without a ball.</extracomment>
        <translation>puste</translation>
    </message>
</context>
<context>
    <name>orbalo::TBoardView</name>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell of the board, counted from 1 at the top left; %3 is what it holds: &quot;Row 3, column 5: red ball&quot;.</extracomment>
        <translation>Wiersz %1, kolumna %2: %3</translation>
    </message>
</context>
<context>
    <name>orbalo::TDialogText</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
</context>
<context>
    <name>orbalo::THelpViewer</name>
    <message>
        <source>Orbalo Help</source>
        <translation>Pomoc programu Orbalo</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmAbout</name>
    <message>
        <source>About Vantrel Orbalo</source>
        <translation>O programie Vantrel Orbalo</translation>
    </message>
    <message>
        <source>Vantrel Orbalo</source>
        <translation>Vantrel Orbalo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Wersja 1.0</translation>
    </message>
    <message>
        <source>Hack Mode</source>
        <translation>Tryb hakera</translation>
    </message>
    <message>
        <source>Designed, drawn and programmed by the Vantrel team. Thank you for playing!</source>
        <translation>Projekt, grafika i programowanie: zespół Vantrel. Dziękujemy za grę!</translation>
    </message>
    <message>
        <source>Copyright © 2026 Vantrel. All rights reserved.</source>
        <translation>Copyright © 2026 Vantrel. Wszelkie prawa zastrzeżone.</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmConfig</name>
    <message>
        <source>Configure Orbalo</source>
        <translation>Ustawienia Orbalo</translation>
    </message>
    <message>
        <source>Number of colors:</source>
        <translation>Liczba kolorów:</translation>
    </message>
    <message numerus="yes">
        <source>%n colors</source>
        <translation>
            <numerusform>%n kolor</numerusform>
            <numerusform>%n kolory</numerusform>
            <numerusform>%n kolorów</numerusform>
        </translation>
    </message>
    <message>
        <source>Grid size:</source>
        <translation>Rozmiar planszy:</translation>
    </message>
    <message>
        <source>%1 x %1 grid</source>
        <translation>Plansza %1 x %1</translation>
    </message>
    <message>
        <source>Mode of operation:</source>
        <translation>Tryb gry:</translation>
    </message>
    <message>
        <source>Easy mode</source>
        <translation>Tryb łatwy</translation>
    </message>
    <message>
        <source>Normal mode</source>
        <translation>Tryb normalny</translation>
    </message>
    <message>
        <source>Order colors: (click on balls to send them to the last position)</source>
        <translation>Kolejność kolorów: (kliknij kulkę, aby przenieść ją na ostatnie miejsce)</translation>
    </message>
    <message>
        <source>Reset color order</source>
        <translation>Przywróć kolejność kolorów</translation>
    </message>
    <message>
        <source>Color %1: %2</source>
        <extracomment>A cell of the color strip as assistive technology reads it: &quot;Color 1: white ball&quot;.</extracomment>
        <translation>Kolor %1: %2</translation>
    </message>
    <message>
        <source>Not in play: %1</source>
        <extracomment>A cell of the color strip past the colors in play: &quot;Not in play: cyan ball&quot;.</extracomment>
        <translation>Poza grą: %1</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmConfirm</name>
    <message>
        <source>Change of configuration confirmation</source>
        <translation>Potwierdzenie zmiany ustawień</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Uwaga:</translation>
    </message>
    <message>
        <source>This will  end your current game and will start a new game with the new settings in effect. Are you sure you want to change the configuration now?</source>
        <translation>Spowoduje to zakończenie bieżącej gry i rozpoczęcie nowej z nowymi ustawieniami. Czy na pewno chcesz teraz zmienić ustawienia?</translation>
    </message>
    <message>
        <source>Don&apos;t show this warning again</source>
        <translation>Nie pokazuj więcej tego ostrzeżenia</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmExport</name>
    <message>
        <source>Send your High Scores to Vantrel</source>
        <translation>Wyślij najlepsze wyniki do firmy Vantrel</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Text successfully copied to clipboard. Open your email program and paste it</source>
        <translation>Tekst skopiowano do schowka. Otwórz program pocztowy i wklej go</translation>
    </message>
    <message>
        <source>This is a specially formatted mail message to submit scores of Vantrel Orbalo. Please copy this message to your email program and send a message to: %1. Use the copy button to place the message on the clipboard, open your email program, create a new mail message and paste the contents of the message. Please be sure to include the HIGH SCORES block exactly as shown, otherwise we will not be able to process them.</source>
        <translation>To specjalnie sformatowana wiadomość do przesyłania wyników gry Vantrel Orbalo. Skopiuj ją do programu pocztowego i wyślij na adres: %1. Przyciskiem Kopiuj umieść wiadomość w schowku, otwórz program pocztowy, utwórz nową wiadomość i wklej do niej skopiowaną treść. Blok HIGH SCORES musi pozostać dokładnie taki, jak tutaj, inaczej nie będziemy mogli przetworzyć wyników.</translation>
    </message>
    <message>
        <source>You may enter your comments below the message.</source>
        <translation>Pod wiadomością możesz wpisać swoje uwagi.</translation>
    </message>
    <message>
        <source>Scores cannot be authenticated: the program&apos;s code key is missing or damaged (maker.ini). Please reinstall the program.</source>
        <translation>Nie można uwierzytelnić wyników: brak klucza kodowego programu lub jest on uszkodzony (maker.ini). Zainstaluj program ponownie.</translation>
    </message>
    <message>
        <source>--&gt; Start your comments here:</source>
        <translation>--&gt; Tutaj wpisz swoje uwagi:</translation>
    </message>
    <message>
        <source>Mail text</source>
        <extracomment>What assistive technology calls the text box that holds the mail.</extracomment>
        <translation>Treść wiadomości</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmHigh</name>
    <message>
        <source>High Scores</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message numerus="yes">
        <source>High Scores for %n colors - %1 x %1 Grid</source>
        <translation>
            <numerusform>Najlepsze wyniki dla %n koloru - plansza %1 x %1</numerusform>
            <numerusform>Najlepsze wyniki dla %n kolorów - plansza %1 x %1</numerusform>
            <numerusform>Najlepsze wyniki dla %n kolorów - plansza %1 x %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>High Scores for %n colors - %1 x %1 Grid (Easy mode)</source>
        <translation>
            <numerusform>Najlepsze wyniki dla %n koloru - plansza %1 x %1 (tryb łatwy)</numerusform>
            <numerusform>Najlepsze wyniki dla %n kolorów - plansza %1 x %1 (tryb łatwy)</numerusform>
            <numerusform>Najlepsze wyniki dla %n kolorów - plansza %1 x %1 (tryb łatwy)</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdzenie</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all records?</source>
        <translation>Czy na pewno chcesz usunąć wszystkie rekordy?</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmNewRecord</name>
    <message>
        <source>New Record</source>
        <translation>Nowy rekord</translation>
    </message>
    <message>
        <source>You have made a new record. Please enter your name.</source>
        <translation>To nowy rekord! Podaj swoje imię.</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmOrbaloMain</name>
    <message numerus="yes">
        <source>%n colors - %1 x %1 (Easy mode)</source>
        <translation>
            <numerusform>%n kolor - %1 x %1 (tryb łatwy)</numerusform>
            <numerusform>%n kolory - %1 x %1 (tryb łatwy)</numerusform>
            <numerusform>%n kolorów - %1 x %1 (tryb łatwy)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colors - %1 x %1</source>
        <translation>
            <numerusform>%n kolor - %1 x %1</numerusform>
            <numerusform>%n kolory - %1 x %1</numerusform>
            <numerusform>%n kolorów - %1 x %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colors - %1 x %1 (Easy mode) (%2%)</source>
        <translation>
            <numerusform>%n kolor - %1 x %1 (tryb łatwy) (%2%)</numerusform>
            <numerusform>%n kolory - %1 x %1 (tryb łatwy) (%2%)</numerusform>
            <numerusform>%n kolorów - %1 x %1 (tryb łatwy) (%2%)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colors - %1 x %1 (%2%)</source>
        <translation>
            <numerusform>%n kolor - %1 x %1 (%2%)</numerusform>
            <numerusform>%n kolory - %1 x %1 (%2%)</numerusform>
            <numerusform>%n kolorów - %1 x %1 (%2%)</numerusform>
        </translation>
    </message>
    <message>
        <source>Vantrel - Orbalo</source>
        <translation>Vantrel - Orbalo</translation>
    </message>
    <message>
        <source>&amp;New Game...</source>
        <translation>&amp;Nowa gra...</translation>
    </message>
    <message>
        <source>Continue &amp;Last Game</source>
        <translation>Kontynuuj &amp;ostatnią grę</translation>
    </message>
    <message>
        <source>Show &amp;High Scores...</source>
        <translation>&amp;Pokaż najlepsze wyniki...</translation>
    </message>
    <message>
        <source>&amp;Send High Scores...</source>
        <translation>&amp;Wyślij najlepsze wyniki...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Configure game...</source>
        <translation>Ustawienia &amp;gry...</translation>
    </message>
    <message>
        <source>Configure sound...</source>
        <translation>Ustawienia dźwięku...</translation>
    </message>
    <message>
        <source>&amp;Big Size</source>
        <translation>&amp;Duży rozmiar</translation>
    </message>
    <message>
        <source>Use de&amp;fault settings</source>
        <translation>&amp;Użyj ustawień domyślnych</translation>
    </message>
    <message>
        <source>Show next balls</source>
        <translation>Pokaż następne kulki</translation>
    </message>
    <message>
        <source>Ball &amp;symbols</source>
        <translation>&amp;Symbole na kulkach</translation>
    </message>
    <message>
        <source>Visit Vantrel &amp;web site</source>
        <translation>Odwiedź &amp;witrynę Vantrel</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O programie...</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Jak grać</translation>
    </message>
    <message>
        <source>&amp;Other programs by Vantrel</source>
        <translation>&amp;Inne programy Vantrel</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nie można zapisać do %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Next balls</source>
        <translation>Następne kulki</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>hidden</source>
        <extracomment>What assistive technology reads for the preview while the menu&apos;s &quot;Show next balls&quot; is off.</extracomment>
        <translation>ukryte</translation>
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
        <translation>Orbalo - Ustawienia dźwięku</translation>
    </message>
    <message>
        <source>Use Sounds</source>
        <translation>Używaj dźwięków</translation>
    </message>
    <message>
        <source>Select source</source>
        <translation>Wybór kulki</translation>
    </message>
    <message>
        <source>Select destination</source>
        <translation>Wybór celu</translation>
    </message>
    <message>
        <source>Line completed</source>
        <translation>Ułożona linia</translation>
    </message>
    <message>
        <source>New record</source>
        <translation>Nowy rekord</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Odsłuchaj</translation>
    </message>
    <message>
        <source>Clear sound</source>
        <translation>Usuń dźwięk</translation>
    </message>
    <message>
        <source>Game events</source>
        <extracomment>The list of the four moments of a game that may sound.</extracomment>
        <translation>Zdarzenia w grze</translation>
    </message>
    <message>
        <source>Sound files</source>
        <translation>Pliki dźwiękowe</translation>
    </message>
    <message>
        <source>Sound file</source>
        <extracomment>The edit box that shows the sound file of the chosen game event.</extracomment>
        <translation>Plik dźwiękowy</translation>
    </message>
</context>
<context>
    <name>orbalo::WebSite</name>
    <message>
        <source>No web site address is set up for this program.</source>
        <translation>Dla tego programu nie ustawiono adresu witryny internetowej.</translation>
    </message>
</context>
</TS>
