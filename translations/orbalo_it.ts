<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>orbalo::TBallNames</name>
    <message>
        <source>white</source>
        <translation>bianco</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>giallo</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>arancione</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrone</translation>
    </message>
    <message>
        <source>yellow-green</source>
        <translation>verde giallo</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>verde scuro</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>ciano</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>azzurro</translation>
    </message>
    <message>
        <source>steel blue</source>
        <translation>blu acciaio</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>viola</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>grigio</translation>
    </message>
    <message>
        <source>black</source>
        <translation>nero</translation>
    </message>
    <message>
        <source>white ball</source>
        <translation>pallina bianca</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>pallina gialla</translation>
    </message>
    <message>
        <source>orange ball</source>
        <translation>pallina arancione</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>pallina rossa</translation>
    </message>
    <message>
        <source>brown ball</source>
        <translation>pallina marrone</translation>
    </message>
    <message>
        <source>yellow-green ball</source>
        <translation>pallina verde giallo</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>pallina verde</translation>
    </message>
    <message>
        <source>dark green ball</source>
        <translation>pallina verde scuro</translation>
    </message>
    <message>
        <source>cyan ball</source>
        <translation>pallina ciano</translation>
    </message>
    <message>
        <source>sky blue ball</source>
        <translation>pallina azzurra</translation>
    </message>
    <message>
        <source>steel blue ball</source>
        <translation>pallina blu acciaio</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>pallina blu</translation>
    </message>
    <message>
        <source>magenta ball</source>
        <translation>pallina magenta</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>pallina viola</translation>
    </message>
    <message>
        <source>gray ball</source>
        <translation>pallina grigia</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>pallina nera</translation>
    </message>
    <message>
        <source>ring</source>
        <translation>anello</translation>
    </message>
    <message>
        <source>checker</source>
        <translation>scacchiera</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>triangolo</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>più</translation>
    </message>
    <message>
        <source>asterisk</source>
        <translation>asterisco</translation>
    </message>
    <message>
        <source>star</source>
        <translation>stella</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>rombo</translation>
    </message>
    <message>
        <source>bars</source>
        <translation>barre</translation>
    </message>
    <message>
        <source>bullseye</source>
        <translation>bersaglio</translation>
    </message>
    <message>
        <source>crescent</source>
        <translation>mezzaluna</translation>
    </message>
    <message>
        <source>arrow</source>
        <translation>freccia</translation>
    </message>
    <message>
        <source>frame</source>
        <translation>cornice</translation>
    </message>
    <message>
        <source>hourglass</source>
        <translation>clessidra</translation>
    </message>
    <message>
        <source>dot</source>
        <translation>punto</translation>
    </message>
    <message>
        <source>chevron</source>
        <translation>angolo</translation>
    </message>
    <message>
        <source>trefoil</source>
        <translation>trifoglio</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A ball and the symbol drawn on it: &quot;red ball, plus&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, picked</source>
        <extracomment>The ball the player picked to move, drawn pale: &quot;red ball, picked&quot;.</extracomment>
        <translation>%1, selezionata</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell without a ball.</extracomment>
        <translation>vuota</translation>
    </message>
</context>
<context>
    <name>orbalo::TBoardView</name>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell of the board, counted from 1 at the top left; %3 is what it holds: &quot;Row 3, column 5: red ball&quot;.</extracomment>
        <translation>Riga %1, colonna %2: %3</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
</context>
<context>
    <name>orbalo::THelpViewer</name>
    <message>
        <source>Orbalo Help</source>
        <translation>Guida di Orbalo</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmAbout</name>
    <message>
        <source>About Vantrel Orbalo</source>
        <translation>Informazioni su Vantrel Orbalo</translation>
    </message>
    <message>
        <source>Vantrel Orbalo</source>
        <translation>Vantrel Orbalo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versione 1.0</translation>
    </message>
    <message>
        <source>Hack Mode</source>
        <translation>Modalità trucco</translation>
    </message>
    <message>
        <source>Designed, drawn and programmed by the Vantrel team. Thank you for playing!</source>
        <translation>Ideato, disegnato e programmato dal team di Vantrel. Grazie per aver giocato!</translation>
    </message>
    <message>
        <source>Copyright © 2026 Vantrel. All rights reserved.</source>
        <translation>Copyright © 2026 Vantrel. Tutti i diritti riservati.</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmConfig</name>
    <message>
        <source>Configure Orbalo</source>
        <translation>Configura Orbalo</translation>
    </message>
    <message>
        <source>Number of colors:</source>
        <translation>Numero di colori:</translation>
    </message>
    <message numerus="yes">
        <source>%n colors</source>
        <translation>
            <numerusform>%n colore</numerusform>
            <numerusform>%n colori</numerusform>
        </translation>
    </message>
    <message>
        <source>Grid size:</source>
        <translation>Dimensioni della griglia:</translation>
    </message>
    <message>
        <source>%1 x %1 grid</source>
        <translation>Griglia %1 x %1</translation>
    </message>
    <message>
        <source>Mode of operation:</source>
        <translation>Modalità di gioco:</translation>
    </message>
    <message>
        <source>Easy mode</source>
        <translation>Modalità facile</translation>
    </message>
    <message>
        <source>Normal mode</source>
        <translation>Modalità normale</translation>
    </message>
    <message>
        <source>Order colors: (click on balls to send them to the last position)</source>
        <translation>Ordine dei colori: (fai clic su una pallina per spostarla in ultima posizione)</translation>
    </message>
    <message>
        <source>Reset color order</source>
        <translation>Ripristina ordine</translation>
    </message>
    <message>
        <source>Color %1: %2</source>
        <extracomment>A cell of the color strip as assistive technology reads it: &quot;Color 1: white ball&quot;.</extracomment>
        <translation>Colore %1: %2</translation>
    </message>
    <message>
        <source>Not in play: %1</source>
        <extracomment>A cell of the color strip past the colors in play: &quot;Not in play: cyan ball&quot;.</extracomment>
        <translation>Non in gioco: %1</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmConfirm</name>
    <message>
        <source>Change of configuration confirmation</source>
        <translation>Conferma modifica della configurazione</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>This will  end your current game and will start a new game with the new settings in effect. Are you sure you want to change the configuration now?</source>
        <translation>La partita in corso terminerà e ne inizierà una nuova con le nuove impostazioni. Vuoi davvero modificare la configurazione ora?</translation>
    </message>
    <message>
        <source>Don&apos;t show this warning again</source>
        <translation>Non mostrare più questo avviso</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmExport</name>
    <message>
        <source>Send your High Scores to Vantrel</source>
        <translation>Invia i tuoi migliori punteggi a Vantrel</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Text successfully copied to clipboard. Open your email program and paste it</source>
        <translation>Testo copiato negli appunti. Apri il tuo programma di posta elettronica e incollalo</translation>
    </message>
    <message>
        <source>This is a specially formatted mail message to submit scores of Vantrel Orbalo. Please copy this message to your email program and send a message to: %1. Use the copy button to place the message on the clipboard, open your email program, create a new mail message and paste the contents of the message. Please be sure to include the HIGH SCORES block exactly as shown, otherwise we will not be able to process them.</source>
        <translation>Questo è un messaggio di posta in un formato speciale per inviare i punteggi di Vantrel Orbalo. Copia questo messaggio nel tuo programma di posta elettronica e invialo a: %1. Usa il pulsante Copia per mettere il messaggio negli appunti, apri il programma di posta elettronica, crea un nuovo messaggio e incollane il contenuto. Assicurati di includere il blocco HIGH SCORES esattamente come appare, altrimenti non potremo elaborare i punteggi.</translation>
    </message>
    <message>
        <source>You may enter your comments below the message.</source>
        <translation>Puoi scrivere i tuoi commenti sotto il messaggio.</translation>
    </message>
    <message>
        <source>Scores cannot be authenticated: the program&apos;s code key is missing or damaged (maker.ini). Please reinstall the program.</source>
        <translation>Impossibile autenticare i punteggi: la chiave di codice del programma manca o è danneggiata (maker.ini). Reinstalla il programma.</translation>
    </message>
    <message>
        <source>--&gt; Start your comments here:</source>
        <translation>--&gt; Scrivi qui i tuoi commenti:</translation>
    </message>
    <message>
        <source>Mail text</source>
        <extracomment>What assistive technology calls the text box that holds the mail.</extracomment>
        <translation>Testo del messaggio</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmHigh</name>
    <message>
        <source>High Scores</source>
        <translation>Migliori punteggi</translation>
    </message>
    <message numerus="yes">
        <source>High Scores for %n colors - %1 x %1 Grid</source>
        <translation>
            <numerusform>Migliori punteggi per %n colore - griglia %1 x %1</numerusform>
            <numerusform>Migliori punteggi per %n colori - griglia %1 x %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>High Scores for %n colors - %1 x %1 Grid (Easy mode)</source>
        <translation>
            <numerusform>Migliori punteggi per %n colore - griglia %1 x %1 (modalità facile)</numerusform>
            <numerusform>Migliori punteggi per %n colori - griglia %1 x %1 (modalità facile)</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all records?</source>
        <translation>Vuoi davvero cancellare tutti i record?</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmNewRecord</name>
    <message>
        <source>New Record</source>
        <translation>Nuovo record</translation>
    </message>
    <message>
        <source>You have made a new record. Please enter your name.</source>
        <translation>Hai stabilito un nuovo record. Inserisci il tuo nome.</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmOrbaloMain</name>
    <message numerus="yes">
        <source>%n colors - %1 x %1 (Easy mode)</source>
        <translation>
            <numerusform>%n colore - %1 x %1 (modalità facile)</numerusform>
            <numerusform>%n colori - %1 x %1 (modalità facile)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colors - %1 x %1</source>
        <translation>
            <numerusform>%n colore - %1 x %1</numerusform>
            <numerusform>%n colori - %1 x %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colors - %1 x %1 (Easy mode) (%2%)</source>
        <translation>
            <numerusform>%n colore - %1 x %1 (modalità facile) (%2%)</numerusform>
            <numerusform>%n colori - %1 x %1 (modalità facile) (%2%)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colors - %1 x %1 (%2%)</source>
        <translation>
            <numerusform>%n colore - %1 x %1 (%2%)</numerusform>
            <numerusform>%n colori - %1 x %1 (%2%)</numerusform>
        </translation>
    </message>
    <message>
        <source>Vantrel - Orbalo</source>
        <translation>Vantrel - Orbalo</translation>
    </message>
    <message>
        <source>&amp;New Game...</source>
        <translation>&amp;Nuova partita...</translation>
    </message>
    <message>
        <source>Continue &amp;Last Game</source>
        <translation>&amp;Continua l&apos;ultima partita</translation>
    </message>
    <message>
        <source>Show &amp;High Scores...</source>
        <translation>Mostra &amp;migliori punteggi...</translation>
    </message>
    <message>
        <source>&amp;Send High Scores...</source>
        <translation>&amp;Invia migliori punteggi...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Configure game...</source>
        <translation>&amp;Configura gioco...</translation>
    </message>
    <message>
        <source>Configure sound...</source>
        <translation>Configura suoni...</translation>
    </message>
    <message>
        <source>&amp;Big Size</source>
        <translation>Dimensioni &amp;grandi</translation>
    </message>
    <message>
        <source>Use de&amp;fault settings</source>
        <translation>Usa impostazioni &amp;predefinite</translation>
    </message>
    <message>
        <source>Show next balls</source>
        <translation>Mostra prossime palline</translation>
    </message>
    <message>
        <source>Ball &amp;symbols</source>
        <translation>&amp;Simboli sulle palline</translation>
    </message>
    <message>
        <source>Visit Vantrel &amp;web site</source>
        <translation>&amp;Visita il sito web di Vantrel</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Come si gioca</translation>
    </message>
    <message>
        <source>&amp;Other programs by Vantrel</source>
        <translation>&amp;Altri programmi di Vantrel</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Strumenti</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossibile scrivere in %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Next balls</source>
        <translation>Prossime palline</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Campo di gioco</translation>
    </message>
    <message>
        <source>hidden</source>
        <extracomment>What assistive technology reads for the preview while the menu&apos;s &quot;Show next balls&quot; is off.</extracomment>
        <translation>nascoste</translation>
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
        <translation>Orbalo - Configurazione suoni</translation>
    </message>
    <message>
        <source>Use Sounds</source>
        <translation>Usa suoni</translation>
    </message>
    <message>
        <source>Select source</source>
        <translation>Seleziona origine</translation>
    </message>
    <message>
        <source>Select destination</source>
        <translation>Seleziona destinazione</translation>
    </message>
    <message>
        <source>Line completed</source>
        <translation>Linea completata</translation>
    </message>
    <message>
        <source>New record</source>
        <translation>Nuovo record</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Clear sound</source>
        <translation>Rimuovi suono</translation>
    </message>
    <message>
        <source>Game events</source>
        <extracomment>The list of the four moments of a game that may sound.</extracomment>
        <translation>Eventi di gioco</translation>
    </message>
    <message>
        <source>Sound files</source>
        <translation>Elenco dei file audio</translation>
    </message>
    <message>
        <source>Sound file</source>
        <extracomment>The edit box that shows the sound file of the chosen game event.</extracomment>
        <translation>File audio</translation>
    </message>
</context>
<context>
    <name>orbalo::WebSite</name>
    <message>
        <source>No web site address is set up for this program.</source>
        <translation>Per questo programma non è impostato alcun indirizzo di sito web.</translation>
    </message>
</context>
</TS>
