<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>orbalo::TDialogText</name>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orbalo::THelpViewer</name>
    <message>
        <source>Orbalo Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orbalo::TfmAbout</name>
    <message>
        <source>About Vantrel Orbalo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantrel Orbalo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hack Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designed, drawn and programmed by the Vantrel team. Thank you for playing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2026 Vantrel. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orbalo::TfmConfig</name>
    <message>
        <source>Configure Orbalo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of colors:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%n colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 x %1 grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode of operation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easy mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order colors: (click on balls to send them to the last position)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset color order</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orbalo::TfmConfirm</name>
    <message>
        <source>Change of configuration confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will  end your current game and will start a new game with the new settings in effect. Are you sure you want to change the configuration now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show this warning again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orbalo::TfmExport</name>
    <message>
        <source>Send your High Scores to Vantrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text successfully copied to clipboard. Open your email program and paste it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a specially formatted mail message to submit scores of Vantrel Orbalo. Please copy this message to your email program and send a message to: %1. Use the copy button to place the message on the clipboard, open your email program, create a new mail message and paste the contents of the message. Please be sure to include the HIGH SCORES block exactly as shown, otherwise we will not be able to process them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may enter your comments below the message.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scores cannot be authenticated: the program&apos;s code key is missing or damaged (maker.ini). Please reinstall the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--&gt; Start your comments here:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orbalo::TfmHigh</name>
    <message>
        <source>High Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Scores for %n colors - %1 x %1 Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Scores for %n colors - %1 x %1 Grid (Easy mode)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to clear all records?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orbalo::TfmNewRecord</name>
    <message>
        <source>New Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have made a new record. Please enter your name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orbalo::TfmOrbaloMain</name>
    <message numerus="yes">
        <source>%n colors - %1 x %1 (Easy mode)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colors - %1 x %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colors - %1 x %1 (Easy mode) (%2%)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colors - %1 x %1 (%2%)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Vantrel - Orbalo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Game...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue &amp;Last Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;High Scores...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Send High Scores...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Configure game...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure sound...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Big Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use de&amp;fault settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show next balls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ball &amp;symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit Vantrel &amp;web site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Other programs by Vantrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orbalo::TfmSound</name>
    <message>
        <source>Orbalo - Sound Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear sound</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orbalo::WebSite</name>
    <message>
        <source>No web site address is set up for this program.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
