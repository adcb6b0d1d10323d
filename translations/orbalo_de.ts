<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>orbalo::TBallNames</name>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>braun</translation>
    </message>
    <message>
        <source>yellow-green</source>
        <translation>gelbgrün</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>dunkelgrün</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>himmelblau</translation>
    </message>
    <message>
        <source>steel blue</source>
        <translation>stahlblau</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lila</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>white ball</source>
        <translation>weiße Kugel</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>gelbe Kugel</translation>
    </message>
    <message>
        <source>orange ball</source>
        <translation>orangefarbene Kugel</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>rote Kugel</translation>
    </message>
    <message>
        <source>brown ball</source>
        <translation>braune Kugel</translation>
    </message>
    <message>
        <source>yellow-green ball</source>
        <translation>gelbgrüne Kugel</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>grüne Kugel</translation>
    </message>
    <message>
        <source>dark green ball</source>
        <translation>dunkelgrüne Kugel</translation>
    </message>
    <message>
        <source>cyan ball</source>
        <translation>cyanfarbene Kugel</translation>
    </message>
    <message>
        <source>sky blue ball</source>
        <translation>himmelblaue Kugel</translation>
    </message>
    <message>
        <source>steel blue ball</source>
        <translation>stahlblaue Kugel</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>blaue Kugel</translation>
    </message>
    <message>
        <source>magenta ball</source>
        <translation>magentafarbene Kugel</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>lila Kugel</translation>
    </message>
    <message>
        <source>gray ball</source>
        <translation>graue Kugel</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>schwarze Kugel</translation>
    </message>
    <message>
        <source>ring</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>checker</source>
        <translation>Schachbrett</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>asterisk</source>
        <translation>Sternchen</translation>
    </message>
    <message>
        <source>star</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>bars</source>
        <translation>Balken</translation>
    </message>
    <message>
        <source>bullseye</source>
        <translation>Zielscheibe</translation>
    </message>
    <message>
        <source>crescent</source>
        <translation>Mondsichel</translation>
    </message>
    <message>
        <source>arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>hourglass</source>
        <translation>Sanduhr</translation>
    </message>
    <message>
        <source>dot</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>chevron</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>trefoil</source>
        <translation>Kleeblatt</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A ball and the symbol drawn on it: &quot;red ball, plus&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, picked</source>
        <extracomment>The ball the player picked to move, drawn pale: &quot;red ball, picked&quot;.</extracomment>
        <translation>%1, ausgewählt</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell without a ball.</extracomment>
        <translation>leer</translation>
    </message>
</context>
<context>
    <name>orbalo::TBoardView</name>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell of the board, counted from 1 at the top left; %3 is what it holds: &quot;Row 3, column 5: red ball&quot;.</extracomment>
        <translation>Zeile %1, Spalte %2: %3</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>orbalo::THelpViewer</name>
    <message>
        <source>Orbalo Help</source>
        <translation>Orbalo-Hilfe</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmAbout</name>
    <message>
        <source>About Vantrel Orbalo</source>
        <translation>Über Vantrel Orbalo</translation>
    </message>
    <message>
        <source>Vantrel Orbalo</source>
        <translation>Vantrel Orbalo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>Hack Mode</source>
        <translation>Hack-Modus</translation>
    </message>
    <message>
        <source>Designed, drawn and programmed by the Vantrel team. Thank you for playing!</source>
        <translation>Entworfen, gezeichnet und programmiert vom Vantrel-Team. Danke fürs Spielen!</translation>
    </message>
    <message>
        <source>Copyright © 2026 Vantrel. All rights reserved.</source>
        <translation>Copyright © 2026 Vantrel. Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmConfig</name>
    <message>
        <source>Configure Orbalo</source>
        <translation>Orbalo einrichten</translation>
    </message>
    <message>
        <source>Number of colors:</source>
        <translation>Anzahl der Farben:</translation>
    </message>
    <message numerus="yes">
        <source>%n colors</source>
        <translation>
            <numerusform>%n Farbe</numerusform>
            <numerusform>%n Farben</numerusform>
        </translation>
    </message>
    <message>
        <source>Grid size:</source>
        <translation>Spielfeldgröße:</translation>
    </message>
    <message>
        <source>%1 x %1 grid</source>
        <translation>%1 x %1 Felder</translation>
    </message>
    <message>
        <source>Mode of operation:</source>
        <translation>Spielmodus:</translation>
    </message>
    <message>
        <source>Easy mode</source>
        <translation>Einfacher Modus</translation>
    </message>
    <message>
        <source>Normal mode</source>
        <translation>Normaler Modus</translation>
    </message>
    <message>
        <source>Order colors: (click on balls to send them to the last position)</source>
        <translation>Farbreihenfolge: (Kugel anklicken, um sie an die letzte Stelle zu setzen)</translation>
    </message>
    <message>
        <source>Reset color order</source>
        <translation>Farbreihenfolge zurücksetzen</translation>
    </message>
    <message>
        <source>Color %1: %2</source>
        <extracomment>A cell of the color strip as assistive technology reads it: &quot;Color 1: white ball&quot;.</extracomment>
        <translation>Farbe %1: %2</translation>
    </message>
    <message>
        <source>Not in play: %1</source>
        <extracomment>A cell of the color strip past the colors in play: &quot;Not in play: cyan ball&quot;.</extracomment>
        <translation>Nicht im Spiel: %1</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmConfirm</name>
    <message>
        <source>Change of configuration confirmation</source>
        <translation>Änderung der Einstellungen bestätigen</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Hinweis:</translation>
    </message>
    <message>
        <source>This will  end your current game and will start a new game with the new settings in effect. Are you sure you want to change the configuration now?</source>
        <translation>Dadurch wird das laufende Spiel beendet und ein neues Spiel mit den neuen Einstellungen gestartet. Möchten Sie die Einstellungen jetzt wirklich ändern?</translation>
    </message>
    <message>
        <source>Don&apos;t show this warning again</source>
        <translation>Diese Warnung nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmExport</name>
    <message>
        <source>Send your High Scores to Vantrel</source>
        <translation>Ihre Bestenliste an Vantrel senden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Text successfully copied to clipboard. Open your email program and paste it</source>
        <translation>Der Text wurde in die Zwischenablage kopiert. Öffnen Sie Ihr E-Mail-Programm und fügen Sie ihn dort ein.</translation>
    </message>
    <message>
        <source>This is a specially formatted mail message to submit scores of Vantrel Orbalo. Please copy this message to your email program and send a message to: %1. Use the copy button to place the message on the clipboard, open your email program, create a new mail message and paste the contents of the message. Please be sure to include the HIGH SCORES block exactly as shown, otherwise we will not be able to process them.</source>
        <translation>Dies ist eine speziell formatierte E-Mail-Nachricht, mit der Sie Punktzahlen aus Vantrel Orbalo einreichen. Bitte kopieren Sie diese Nachricht in Ihr E-Mail-Programm und senden Sie sie an: %1. Legen Sie die Nachricht mit der Schaltfläche Kopieren in die Zwischenablage, öffnen Sie Ihr E-Mail-Programm, erstellen Sie eine neue Nachricht und fügen Sie den Inhalt dort ein. Übernehmen Sie den Block HIGH SCORES bitte genau so, wie er hier steht, sonst können wir die Punktzahlen nicht verarbeiten.</translation>
    </message>
    <message>
        <source>You may enter your comments below the message.</source>
        <translation>Ihre Anmerkungen können Sie unter der Nachricht eingeben.</translation>
    </message>
    <message>
        <source>Scores cannot be authenticated: the program&apos;s code key is missing or damaged (maker.ini). Please reinstall the program.</source>
        <translation>Die Punktzahlen können nicht beglaubigt werden: Der Codeschlüssel des Programms fehlt oder ist beschädigt (maker.ini). Bitte installieren Sie das Programm neu.</translation>
    </message>
    <message>
        <source>--&gt; Start your comments here:</source>
        <translation>--&gt; Ihre Anmerkungen ab hier:</translation>
    </message>
    <message>
        <source>Mail text</source>
        <extracomment>What assistive technology calls the text box that holds the mail.</extracomment>
        <translation>Text der Mail</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmHigh</name>
    <message>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message numerus="yes">
        <source>High Scores for %n colors - %1 x %1 Grid</source>
        <translation>
            <numerusform>Bestenliste für %n Farbe - %1 x %1 Felder</numerusform>
            <numerusform>Bestenliste für %n Farben - %1 x %1 Felder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>High Scores for %n colors - %1 x %1 Grid (Easy mode)</source>
        <translation>
            <numerusform>Bestenliste für %n Farbe - %1 x %1 Felder (Einfacher Modus)</numerusform>
            <numerusform>Bestenliste für %n Farben - %1 x %1 Felder (Einfacher Modus)</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all records?</source>
        <translation>Möchten Sie wirklich alle Rekorde löschen?</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmNewRecord</name>
    <message>
        <source>New Record</source>
        <translation>Neuer Rekord</translation>
    </message>
    <message>
        <source>You have made a new record. Please enter your name.</source>
        <translation>Sie haben einen neuen Rekord aufgestellt. Bitte geben Sie Ihren Namen ein.</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmOrbaloMain</name>
    <message numerus="yes">
        <source>%n colors - %1 x %1 (Easy mode)</source>
        <translation>
            <numerusform>%n Farbe - %1 x %1 (Einfacher Modus)</numerusform>
            <numerusform>%n Farben - %1 x %1 (Einfacher Modus)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colors - %1 x %1</source>
        <translation>
            <numerusform>%n Farbe - %1 x %1</numerusform>
            <numerusform>%n Farben - %1 x %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colors - %1 x %1 (Easy mode) (%2%)</source>
        <translation>
            <numerusform>%n Farbe - %1 x %1 (Einfacher Modus) (%2%)</numerusform>
            <numerusform>%n Farben - %1 x %1 (Einfacher Modus) (%2%)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colors - %1 x %1 (%2%)</source>
        <translation>
            <numerusform>%n Farbe - %1 x %1 (%2%)</numerusform>
            <numerusform>%n Farben - %1 x %1 (%2%)</numerusform>
        </translation>
    </message>
    <message>
        <source>Vantrel - Orbalo</source>
        <translation>Vantrel - Orbalo</translation>
    </message>
    <message>
        <source>&amp;New Game...</source>
        <translation>&amp;Neues Spiel...</translation>
    </message>
    <message>
        <source>Continue &amp;Last Game</source>
        <translation>&amp;Letztes Spiel fortsetzen</translation>
    </message>
    <message>
        <source>Show &amp;High Scores...</source>
        <translation>Bestenliste &amp;anzeigen...</translation>
    </message>
    <message>
        <source>&amp;Send High Scores...</source>
        <translation>Bestenliste &amp;senden...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Configure game...</source>
        <translation>&amp;Spiel einrichten...</translation>
    </message>
    <message>
        <source>Configure sound...</source>
        <translation>Klänge einrichten...</translation>
    </message>
    <message>
        <source>&amp;Big Size</source>
        <translation>&amp;Große Darstellung</translation>
    </message>
    <message>
        <source>Use de&amp;fault settings</source>
        <translation>Standard&amp;einstellungen verwenden</translation>
    </message>
    <message>
        <source>Show next balls</source>
        <translation>Nächste Kugeln anzeigen</translation>
    </message>
    <message>
        <source>Ball &amp;symbols</source>
        <translation>&amp;Kugelsymbole</translation>
    </message>
    <message>
        <source>Visit Vantrel &amp;web site</source>
        <translation>&amp;Website von Vantrel besuchen</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber Orbalo...</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>&amp;Other programs by Vantrel</source>
        <translation>Weitere &amp;Programme von Vantrel</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Schreiben in %1 nicht möglich</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Next balls</source>
        <translation>Nächste Kugeln</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>hidden</source>
        <extracomment>What assistive technology reads for the preview while the menu&apos;s &quot;Show next balls&quot; is off.</extracomment>
        <translation>ausgeblendet</translation>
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
        <translation>Orbalo - Klangeinstellungen</translation>
    </message>
    <message>
        <source>Use Sounds</source>
        <translation>Klänge verwenden</translation>
    </message>
    <message>
        <source>Select source</source>
        <translation>Kugel auswählen</translation>
    </message>
    <message>
        <source>Select destination</source>
        <translation>Ziel auswählen</translation>
    </message>
    <message>
        <source>Line completed</source>
        <translation>Reihe vollständig</translation>
    </message>
    <message>
        <source>New record</source>
        <translation>Neuer Rekord</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Clear sound</source>
        <translation>Klang entfernen</translation>
    </message>
    <message>
        <source>Game events</source>
        <extracomment>The list of the four moments of a game that may sound.</extracomment>
        <translation>Spielereignisse</translation>
    </message>
    <message>
        <source>Sound files</source>
        <translation>Klangdateien</translation>
    </message>
    <message>
        <source>Sound file</source>
        <extracomment>The edit box that shows the sound file of the chosen game event.</extracomment>
        <translation>Klangdatei</translation>
    </message>
</context>
<context>
    <name>orbalo::WebSite</name>
    <message>
        <source>No web site address is set up for this program.</source>
        <translation>Für dieses Programm ist keine Website-Adresse eingerichtet.</translation>
    </message>
</context>
</TS>
