<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>orbalo::TBallNames</name>
    <message>
        <source>white</source>
        <translation>wit</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>geel</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oranje</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rood</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>bruin</translation>
    </message>
    <message>
        <source>yellow-green</source>
        <translation>geelgroen</translation>
    </message>
    <message>
        <source>green</source>
        <translation>groen</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>donkergroen</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyaan</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>hemelsblauw</translation>
    </message>
    <message>
        <source>steel blue</source>
        <translation>staalblauw</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blauw</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>paars</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>grijs</translation>
    </message>
    <message>
        <source>black</source>
        <translation>zwart</translation>
    </message>
    <message>
        <source>white ball</source>
        <translation>witte bal</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>gele bal</translation>
    </message>
    <message>
        <source>orange ball</source>
        <translation>oranje bal</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>rode bal</translation>
    </message>
    <message>
        <source>brown ball</source>
        <translation>bruine bal</translation>
    </message>
    <message>
        <source>yellow-green ball</source>
        <translation>geelgroene bal</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>groene bal</translation>
    </message>
    <message>
        <source>dark green ball</source>
        <translation>donkergroene bal</translation>
    </message>
    <message>
        <source>cyan ball</source>
        <translation>cyaan bal</translation>
    </message>
    <message>
        <source>sky blue ball</source>
        <translation>hemelsblauwe bal</translation>
    </message>
    <message>
        <source>steel blue ball</source>
        <translation>staalblauwe bal</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>blauwe bal</translation>
    </message>
    <message>
        <source>magenta ball</source>
        <translation>magenta bal</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>paarse bal</translation>
    </message>
    <message>
        <source>gray ball</source>
        <translation>grijze bal</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>zwarte bal</translation>
    </message>
    <message>
        <source>ring</source>
        <translation>ring</translation>
    </message>
    <message>
        <source>checker</source>
        <translation>dambord</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>driehoek</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>asterisk</source>
        <translation>sterretje</translation>
    </message>
    <message>
        <source>star</source>
        <translation>ster</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>ruit</translation>
    </message>
    <message>
        <source>bars</source>
        <translation>balken</translation>
    </message>
    <message>
        <source>bullseye</source>
        <translation>schietschijf</translation>
    </message>
    <message>
        <source>crescent</source>
        <translation>maansikkel</translation>
    </message>
    <message>
        <source>arrow</source>
        <translation>pijl</translation>
    </message>
    <message>
        <source>frame</source>
        <translation>kader</translation>
    </message>
    <message>
        <source>hourglass</source>
        <translation>zandloper</translation>
    </message>
    <message>
        <source>dot</source>
        <translation>punt</translation>
    </message>
    <message>
        <source>chevron</source>
        <translation>hoek</translation>
    </message>
    <message>
        <source>trefoil</source>
        <translation>klaverblad</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A ball and the symbol drawn on it: &quot;red ball, plus&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, picked</source>
        <extracomment>The ball the player picked to move, drawn pale: &quot;red ball, picked&quot;.</extracomment>
        <translation>%1, gekozen</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell without a ball.</extracomment>
        <translation>leeg</translation>
    </message>
</context>
<context>
    <name>orbalo::TBoardView</name>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell of the board, counted from 1 at the top left; %3 is what it holds: &quot;Row 3, column 5: red ball&quot;.</extracomment>
        <translation>Rij %1, kolom %2: %3</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>orbalo::THelpViewer</name>
    <message>
        <source>Orbalo Help</source>
        <translation>Orbalo-help</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmAbout</name>
    <message>
        <source>About Vantrel Orbalo</source>
        <translation>Over Vantrel Orbalo</translation>
    </message>
    <message>
        <source>Vantrel Orbalo</source>
        <translation>Vantrel Orbalo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versie 1.0</translation>
    </message>
    <message>
        <source>Hack Mode</source>
        <translation>Hackmodus</translation>
    </message>
    <message>
        <source>Designed, drawn and programmed by the Vantrel team. Thank you for playing!</source>
        <translation>Ontworpen, getekend en geprogrammeerd door het Vantrel-team. Bedankt voor het spelen!</translation>
    </message>
    <message>
        <source>Copyright © 2026 Vantrel. All rights reserved.</source>
        <translation>Copyright © 2026 Vantrel. Alle rechten voorbehouden.</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmConfig</name>
    <message>
        <source>Configure Orbalo</source>
        <translation>Orbalo instellen</translation>
    </message>
    <message>
        <source>Number of colors:</source>
        <translation>Aantal kleuren:</translation>
    </message>
    <message numerus="yes">
        <source>%n colors</source>
        <translation>
            <numerusform>%n kleur</numerusform>
            <numerusform>%n kleuren</numerusform>
        </translation>
    </message>
    <message>
        <source>Grid size:</source>
        <translation>Bordgrootte:</translation>
    </message>
    <message>
        <source>%1 x %1 grid</source>
        <translation>Bord van %1 x %1</translation>
    </message>
    <message>
        <source>Mode of operation:</source>
        <translation>Spelmodus:</translation>
    </message>
    <message>
        <source>Easy mode</source>
        <translation>Makkelijke modus</translation>
    </message>
    <message>
        <source>Normal mode</source>
        <translation>Normale modus</translation>
    </message>
    <message>
        <source>Order colors: (click on balls to send them to the last position)</source>
        <translation>Kleurvolgorde: (klik op een bal om hem naar de laatste plaats te sturen)</translation>
    </message>
    <message>
        <source>Reset color order</source>
        <translation>Kleurvolgorde herstellen</translation>
    </message>
    <message>
        <source>Color %1: %2</source>
        <extracomment>A cell of the color strip as assistive technology reads it: &quot;Color 1: white ball&quot;.</extracomment>
        <translation>Kleur %1: %2</translation>
    </message>
    <message>
        <source>Not in play: %1</source>
        <extracomment>A cell of the color strip past the colors in play: &quot;Not in play: cyan ball&quot;.</extracomment>
        <translation>Niet in het spel: %1</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmConfirm</name>
    <message>
        <source>Change of configuration confirmation</source>
        <translation>Wijziging van instellingen bevestigen</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Let op:</translation>
    </message>
    <message>
        <source>This will  end your current game and will start a new game with the new settings in effect. Are you sure you want to change the configuration now?</source>
        <translation>Hiermee wordt je huidige spel beëindigd en begint er een nieuw spel met de nieuwe instellingen. Weet je zeker dat je de instellingen nu wilt wijzigen?</translation>
    </message>
    <message>
        <source>Don&apos;t show this warning again</source>
        <translation>Deze waarschuwing niet meer tonen</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmExport</name>
    <message>
        <source>Send your High Scores to Vantrel</source>
        <translation>Je topscores naar Vantrel versturen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Text successfully copied to clipboard. Open your email program and paste it</source>
        <translation>De tekst is naar het klembord gekopieerd. Open je e-mailprogramma en plak hem daar</translation>
    </message>
    <message>
        <source>This is a specially formatted mail message to submit scores of Vantrel Orbalo. Please copy this message to your email program and send a message to: %1. Use the copy button to place the message on the clipboard, open your email program, create a new mail message and paste the contents of the message. Please be sure to include the HIGH SCORES block exactly as shown, otherwise we will not be able to process them.</source>
        <translation>Dit is een speciaal opgemaakt e-mailbericht om scores van Vantrel Orbalo in te sturen. Kopieer dit bericht naar je e-mailprogramma en stuur het naar: %1. Zet het bericht met de knop Kopiëren op het klembord, open je e-mailprogramma, maak een nieuw bericht en plak de inhoud erin. Neem het blok HIGH SCORES precies zo over als het hier staat, anders kunnen we de scores niet verwerken.</translation>
    </message>
    <message>
        <source>You may enter your comments below the message.</source>
        <translation>Onder het bericht kun je je opmerkingen typen.</translation>
    </message>
    <message>
        <source>Scores cannot be authenticated: the program&apos;s code key is missing or damaged (maker.ini). Please reinstall the program.</source>
        <translation>De scores kunnen niet worden gewaarmerkt: de codesleutel van het programma ontbreekt of is beschadigd (maker.ini). Installeer het programma opnieuw.</translation>
    </message>
    <message>
        <source>--&gt; Start your comments here:</source>
        <translation>--&gt; Typ hier je opmerkingen:</translation>
    </message>
    <message>
        <source>Mail text</source>
        <extracomment>What assistive technology calls the text box that holds the mail.</extracomment>
        <translation>Tekst van de mail</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmHigh</name>
    <message>
        <source>High Scores</source>
        <translation>Topscores</translation>
    </message>
    <message numerus="yes">
        <source>High Scores for %n colors - %1 x %1 Grid</source>
        <translation>
            <numerusform>Topscores voor %n kleur - bord van %1 x %1</numerusform>
            <numerusform>Topscores voor %n kleuren - bord van %1 x %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>High Scores for %n colors - %1 x %1 Grid (Easy mode)</source>
        <translation>
            <numerusform>Topscores voor %n kleur - bord van %1 x %1 (makkelijke modus)</numerusform>
            <numerusform>Topscores voor %n kleuren - bord van %1 x %1 (makkelijke modus)</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all records?</source>
        <translation>Weet je zeker dat je alle records wilt wissen?</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmNewRecord</name>
    <message>
        <source>New Record</source>
        <translation>Nieuw record</translation>
    </message>
    <message>
        <source>You have made a new record. Please enter your name.</source>
        <translation>Je hebt een nieuw record gevestigd. Vul je naam in.</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmOrbaloMain</name>
    <message numerus="yes">
        <source>%n colors - %1 x %1 (Easy mode)</source>
        <translation>
            <numerusform>%n kleur - %1 x %1 (makkelijke modus)</numerusform>
            <numerusform>%n kleuren - %1 x %1 (makkelijke modus)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colors - %1 x %1</source>
        <translation>
            <numerusform>%n kleur - %1 x %1</numerusform>
            <numerusform>%n kleuren - %1 x %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colors - %1 x %1 (Easy mode) (%2%)</source>
        <translation>
            <numerusform>%n kleur - %1 x %1 (makkelijke modus) (%2%)</numerusform>
            <numerusform>%n kleuren - %1 x %1 (makkelijke modus) (%2%)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colors - %1 x %1 (%2%)</source>
        <translation>
            <numerusform>%n kleur - %1 x %1 (%2%)</numerusform>
            <numerusform>%n kleuren - %1 x %1 (%2%)</numerusform>
        </translation>
    </message>
    <message>
        <source>Vantrel - Orbalo</source>
        <translation>Vantrel - Orbalo</translation>
    </message>
    <message>
        <source>&amp;New Game...</source>
        <translation>&amp;Nieuw spel...</translation>
    </message>
    <message>
        <source>Continue &amp;Last Game</source>
        <translation>&amp;Laatste spel voortzetten</translation>
    </message>
    <message>
        <source>Show &amp;High Scores...</source>
        <translation>&amp;Topscores tonen...</translation>
    </message>
    <message>
        <source>&amp;Send High Scores...</source>
        <translation>Topscores &amp;versturen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Configure game...</source>
        <translation>Spel &amp;instellen...</translation>
    </message>
    <message>
        <source>Configure sound...</source>
        <translation>Geluid instellen...</translation>
    </message>
    <message>
        <source>&amp;Big Size</source>
        <translation>&amp;Groot formaat</translation>
    </message>
    <message>
        <source>Use de&amp;fault settings</source>
        <translation>&amp;Standaardinstellingen gebruiken</translation>
    </message>
    <message>
        <source>Show next balls</source>
        <translation>Volgende ballen tonen</translation>
    </message>
    <message>
        <source>Ball &amp;symbols</source>
        <translation>&amp;Balsymbolen</translation>
    </message>
    <message>
        <source>Visit Vantrel &amp;web site</source>
        <translation>&amp;Website van Vantrel bezoeken</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Over Orbalo...</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Spelregels</translation>
    </message>
    <message>
        <source>&amp;Other programs by Vantrel</source>
        <translation>&amp;Andere programma&apos;s van Vantrel</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Extra</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kan niet schrijven naar %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Next balls</source>
        <translation>Volgende ballen</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Speelbord</translation>
    </message>
    <message>
        <source>hidden</source>
        <extracomment>What assistive technology reads for the preview while the menu&apos;s &quot;Show next balls&quot; is off.</extracomment>
        <translation>verborgen</translation>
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
        <translation>Orbalo - Geluidsinstellingen</translation>
    </message>
    <message>
        <source>Use Sounds</source>
        <translation>Geluiden gebruiken</translation>
    </message>
    <message>
        <source>Select source</source>
        <translation>Bal gekozen</translation>
    </message>
    <message>
        <source>Select destination</source>
        <translation>Doel gekozen</translation>
    </message>
    <message>
        <source>Line completed</source>
        <translation>Rij voltooid</translation>
    </message>
    <message>
        <source>New record</source>
        <translation>Nieuw record</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Clear sound</source>
        <translation>Geluid wissen</translation>
    </message>
    <message>
        <source>Game events</source>
        <extracomment>The list of the four moments of a game that may sound.</extracomment>
        <translation>Spelgebeurtenissen</translation>
    </message>
    <message>
        <source>Sound files</source>
        <translation>Geluidsbestanden</translation>
    </message>
    <message>
        <source>Sound file</source>
        <extracomment>The edit box that shows the sound file of the chosen game event.</extracomment>
        <translation>Geluidsbestand</translation>
    </message>
</context>
<context>
    <name>orbalo::WebSite</name>
    <message>
        <source>No web site address is set up for this program.</source>
        <translation>Voor dit programma is geen websiteadres ingesteld.</translation>
    </message>
</context>
</TS>
