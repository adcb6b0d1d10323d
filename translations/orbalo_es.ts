<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>orbalo::TBallNames</name>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrón</translation>
    </message>
    <message>
        <source>yellow-green</source>
        <translation>verde amarillento</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>verde oscuro</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cian</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>azul cielo</translation>
    </message>
    <message>
        <source>steel blue</source>
        <translation>azul acero</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>morado</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>white ball</source>
        <translation>bola blanca</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>bola amarilla</translation>
    </message>
    <message>
        <source>orange ball</source>
        <translation>bola naranja</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>bola roja</translation>
    </message>
    <message>
        <source>brown ball</source>
        <translation>bola marrón</translation>
    </message>
    <message>
        <source>yellow-green ball</source>
        <translation>bola verde amarillenta</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>bola verde</translation>
    </message>
    <message>
        <source>dark green ball</source>
        <translation>bola verde oscuro</translation>
    </message>
    <message>
        <source>cyan ball</source>
        <translation>bola cian</translation>
    </message>
    <message>
        <source>sky blue ball</source>
        <translation>bola azul cielo</translation>
    </message>
    <message>
        <source>steel blue ball</source>
        <translation>bola azul acero</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>bola azul</translation>
    </message>
    <message>
        <source>magenta ball</source>
        <translation>bola magenta</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>bola morada</translation>
    </message>
    <message>
        <source>gray ball</source>
        <translation>bola gris</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>bola negra</translation>
    </message>
    <message>
        <source>ring</source>
        <translation>anillo</translation>
    </message>
    <message>
        <source>checker</source>
        <translation>damero</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>triángulo</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>más</translation>
    </message>
    <message>
        <source>asterisk</source>
        <translation>asterisco</translation>
    </message>
    <message>
        <source>star</source>
        <translation>estrella</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>rombo</translation>
    </message>
    <message>
        <source>bars</source>
        <translation>barras</translation>
    </message>
    <message>
        <source>bullseye</source>
        <translation>diana</translation>
    </message>
    <message>
        <source>crescent</source>
        <translation>media luna</translation>
    </message>
    <message>
        <source>arrow</source>
        <translation>flecha</translation>
    </message>
    <message>
        <source>frame</source>
        <translation>marco</translation>
    </message>
    <message>
        <source>hourglass</source>
        <translation>reloj de arena</translation>
    </message>
    <message>
        <source>dot</source>
        <translation>punto</translation>
    </message>
    <message>
        <source>chevron</source>
        <translation>ángulo</translation>
    </message>
    <message>
        <source>trefoil</source>
        <translation>trébol</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A ball and the symbol drawn on it: &quot;red ball, plus&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, picked</source>
        <extracomment>The ball the player picked to move, drawn pale: &quot;red ball, picked&quot;.</extracomment>
        <translation>%1, elegida</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell without a ball.</extracomment>
        <translation>vacía</translation>
    </message>
</context>
<context>
    <name>orbalo::TBoardView</name>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell of the board, counted from 1 at the top left; %3 is what it holds: &quot;Row 3, column 5: red ball&quot;.</extracomment>
        <translation>Fila %1, columna %2: %3</translation>
    </message>
</context>
<context>
    <name>orbalo::TDialogText</name>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>orbalo::THelpViewer</name>
    <message>
        <source>Orbalo Help</source>
        <translation>Ayuda de Orbalo</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmAbout</name>
    <message>
        <source>About Vantrel Orbalo</source>
        <translation>Acerca de Vantrel Orbalo</translation>
    </message>
    <message>
        <source>Vantrel Orbalo</source>
        <translation>Vantrel Orbalo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versión 1.0</translation>
    </message>
    <message>
        <source>Hack Mode</source>
        <translation>Modo truco</translation>
    </message>
    <message>
        <source>Designed, drawn and programmed by the Vantrel team. Thank you for playing!</source>
        <translation>Diseñado, dibujado y programado por el equipo de Vantrel. ¡Gracias por jugar!</translation>
    </message>
    <message>
        <source>Copyright © 2026 Vantrel. All rights reserved.</source>
        <translation>Copyright © 2026 Vantrel. Todos los derechos reservados.</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmConfig</name>
    <message>
        <source>Configure Orbalo</source>
        <translation>Configurar Orbalo</translation>
    </message>
    <message>
        <source>Number of colors:</source>
        <translation>Número de colores:</translation>
    </message>
    <message numerus="yes">
        <source>%n colors</source>
        <translation>
            <numerusform>%n color</numerusform>
            <numerusform>%n colores</numerusform>
        </translation>
    </message>
    <message>
        <source>Grid size:</source>
        <translation>Tamaño de la cuadrícula:</translation>
    </message>
    <message>
        <source>%1 x %1 grid</source>
        <translation>Cuadrícula de %1 x %1</translation>
    </message>
    <message>
        <source>Mode of operation:</source>
        <translation>Modo de juego:</translation>
    </message>
    <message>
        <source>Easy mode</source>
        <translation>Modo fácil</translation>
    </message>
    <message>
        <source>Normal mode</source>
        <translation>Modo normal</translation>
    </message>
    <message>
        <source>Order colors: (click on balls to send them to the last position)</source>
        <translation>Orden de colores: (haga clic en una bola para enviarla a la última posición)</translation>
    </message>
    <message>
        <source>Reset color order</source>
        <translation>Restablecer orden</translation>
    </message>
    <message>
        <source>Color %1: %2</source>
        <extracomment>A cell of the color strip as assistive technology reads it: &quot;Color 1: white ball&quot;.</extracomment>
        <translation>Color %1: %2</translation>
    </message>
    <message>
        <source>Not in play: %1</source>
        <extracomment>A cell of the color strip past the colors in play: &quot;Not in play: cyan ball&quot;.</extracomment>
        <translation>Sin usar: %1</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmConfirm</name>
    <message>
        <source>Change of configuration confirmation</source>
        <translation>Confirmar cambio de configuración</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>This will  end your current game and will start a new game with the new settings in effect. Are you sure you want to change the configuration now?</source>
        <translation>Esto terminará la partida actual y empezará una partida nueva con la nueva configuración. ¿Seguro que desea cambiar la configuración ahora?</translation>
    </message>
    <message>
        <source>Don&apos;t show this warning again</source>
        <translation>No volver a mostrar este aviso</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmExport</name>
    <message>
        <source>Send your High Scores to Vantrel</source>
        <translation>Enviar sus mejores puntuaciones a Vantrel</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Text successfully copied to clipboard. Open your email program and paste it</source>
        <translation>Texto copiado correctamente al portapapeles. Abra su programa de correo electrónico y péguelo</translation>
    </message>
    <message>
        <source>This is a specially formatted mail message to submit scores of Vantrel Orbalo. Please copy this message to your email program and send a message to: %1. Use the copy button to place the message on the clipboard, open your email program, create a new mail message and paste the contents of the message. Please be sure to include the HIGH SCORES block exactly as shown, otherwise we will not be able to process them.</source>
        <translation>Este es un mensaje de correo con un formato especial para enviar puntuaciones de Vantrel Orbalo. Copie este mensaje en su programa de correo electrónico y envíelo a: %1. Use el botón Copiar para poner el mensaje en el portapapeles, abra su programa de correo electrónico, cree un mensaje nuevo y pegue en él el contenido. Asegúrese de incluir el bloque HIGH SCORES exactamente como aparece; de lo contrario, no podremos procesar las puntuaciones.</translation>
    </message>
    <message>
        <source>You may enter your comments below the message.</source>
        <translation>Puede escribir sus comentarios debajo del mensaje.</translation>
    </message>
    <message>
        <source>Scores cannot be authenticated: the program&apos;s code key is missing or damaged (maker.ini). Please reinstall the program.</source>
        <translation>No se pueden autenticar las puntuaciones: falta la clave de código del programa o está dañada (maker.ini). Vuelva a instalar el programa.</translation>
    </message>
    <message>
        <source>--&gt; Start your comments here:</source>
        <translation>--&gt; Escriba aquí sus comentarios:</translation>
    </message>
    <message>
        <source>Mail text</source>
        <extracomment>What assistive technology calls the text box that holds the mail.</extracomment>
        <translation>Texto del correo</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmHigh</name>
    <message>
        <source>High Scores</source>
        <translation>Mejores puntuaciones</translation>
    </message>
    <message numerus="yes">
        <source>High Scores for %n colors - %1 x %1 Grid</source>
        <translation>
            <numerusform>Mejores puntuaciones para %n color - cuadrícula de %1 x %1</numerusform>
            <numerusform>Mejores puntuaciones para %n colores - cuadrícula de %1 x %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>High Scores for %n colors - %1 x %1 Grid (Easy mode)</source>
        <translation>
            <numerusform>Mejores puntuaciones para %n color - cuadrícula de %1 x %1 (modo fácil)</numerusform>
            <numerusform>Mejores puntuaciones para %n colores - cuadrícula de %1 x %1 (modo fácil)</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all records?</source>
        <translation>¿Seguro que desea borrar todos los récords?</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmNewRecord</name>
    <message>
        <source>New Record</source>
        <translation>Nuevo récord</translation>
    </message>
    <message>
        <source>You have made a new record. Please enter your name.</source>
        <translation>Ha conseguido un nuevo récord. Escriba su nombre.</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmOrbaloMain</name>
    <message numerus="yes">
        <source>%n colors - %1 x %1 (Easy mode)</source>
        <translation>
            <numerusform>%n color - %1 x %1 (modo fácil)</numerusform>
            <numerusform>%n colores - %1 x %1 (modo fácil)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colors - %1 x %1</source>
        <translation>
            <numerusform>%n color - %1 x %1</numerusform>
            <numerusform>%n colores - %1 x %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colors - %1 x %1 (Easy mode) (%2%)</source>
        <translation>
            <numerusform>%n color - %1 x %1 (modo fácil) (%2%)</numerusform>
            <numerusform>%n colores - %1 x %1 (modo fácil) (%2%)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colors - %1 x %1 (%2%)</source>
        <translation>
            <numerusform>%n color - %1 x %1 (%2%)</numerusform>
            <numerusform>%n colores - %1 x %1 (%2%)</numerusform>
        </translation>
    </message>
    <message>
        <source>Vantrel - Orbalo</source>
        <translation>Vantrel - Orbalo</translation>
    </message>
    <message>
        <source>&amp;New Game...</source>
        <translation>&amp;Nueva partida...</translation>
    </message>
    <message>
        <source>Continue &amp;Last Game</source>
        <translation>&amp;Continuar la última partida</translation>
    </message>
    <message>
        <source>Show &amp;High Scores...</source>
        <translation>Mostrar &amp;mejores puntuaciones...</translation>
    </message>
    <message>
        <source>&amp;Send High Scores...</source>
        <translation>&amp;Enviar mejores puntuaciones...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Configure game...</source>
        <translation>&amp;Configurar juego...</translation>
    </message>
    <message>
        <source>Configure sound...</source>
        <translation>Configurar sonido...</translation>
    </message>
    <message>
        <source>&amp;Big Size</source>
        <translation>Tamaño &amp;grande</translation>
    </message>
    <message>
        <source>Use de&amp;fault settings</source>
        <translation>Usar configuración &amp;predeterminada</translation>
    </message>
    <message>
        <source>Show next balls</source>
        <translation>Mostrar próximas bolas</translation>
    </message>
    <message>
        <source>Ball &amp;symbols</source>
        <translation>Bolas con &amp;símbolos</translation>
    </message>
    <message>
        <source>Visit Vantrel &amp;web site</source>
        <translation>&amp;Visitar el sitio web de Vantrel</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>Cómo &amp;jugar</translation>
    </message>
    <message>
        <source>&amp;Other programs by Vantrel</source>
        <translation>&amp;Otros programas de Vantrel</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Next balls</source>
        <translation>Próximas bolas</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>hidden</source>
        <extracomment>What assistive technology reads for the preview while the menu&apos;s &quot;Show next balls&quot; is off.</extracomment>
        <translation>ocultas</translation>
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
        <translation>Orbalo - Configuración de sonido</translation>
    </message>
    <message>
        <source>Use Sounds</source>
        <translation>Usar sonidos</translation>
    </message>
    <message>
        <source>Select source</source>
        <translation>Seleccionar origen</translation>
    </message>
    <message>
        <source>Select destination</source>
        <translation>Seleccionar destino</translation>
    </message>
    <message>
        <source>Line completed</source>
        <translation>Línea completada</translation>
    </message>
    <message>
        <source>New record</source>
        <translation>Nuevo récord</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Clear sound</source>
        <translation>Quitar sonido</translation>
    </message>
    <message>
        <source>Game events</source>
        <extracomment>The list of the four moments of a game that may sound.</extracomment>
        <translation>Sucesos del juego</translation>
    </message>
    <message>
        <source>Sound files</source>
        <translation>Archivos de sonido</translation>
    </message>
    <message>
        <source>Sound file</source>
        <extracomment>The edit box that shows the sound file of the chosen game event.</extracomment>
        <translation>Archivo de sonido</translation>
    </message>
</context>
<context>
    <name>orbalo::WebSite</name>
    <message>
        <source>No web site address is set up for this program.</source>
        <translation>No hay ninguna dirección de sitio web configurada para este programa.</translation>
    </message>
</context>
</TS>
