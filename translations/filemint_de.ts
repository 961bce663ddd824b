<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BoundTextBox</name>
    <message>
        <source>Shift+F2 or a double click shows the whole text</source>
        <translation>Umschalt+F2 oder ein Doppelklick zeigt den ganzen Text</translation>
    </message>
</context>
<context>
    <name>DataControl</name>
    <message>
        <source>First record</source>
        <translation>Erster Datensatz</translation>
    </message>
    <message>
        <source>Previous record</source>
        <translation>Vorheriger Datensatz</translation>
    </message>
    <message>
        <source>Next record</source>
        <translation>Nächster Datensatz</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>Letzter Datensatz</translation>
    </message>
    <message>
        <source>Record position</source>
        <translation>Position des Datensatzes</translation>
    </message>
    <message>
        <source>No database is named for &quot;%1&quot;.</source>
        <translation>Für „%1“ ist keine Datenbank angegeben.</translation>
    </message>
    <message>
        <source>The data connection has no database open.</source>
        <translation>Die Datenverbindung hat keine Datenbank geöffnet.</translation>
    </message>
    <message>
        <source>The data connection has no records open.</source>
        <translation>Die Datenverbindung hat keine Datensätze geöffnet.</translation>
    </message>
    <message>
        <source>Yes shows the stored record (your typing is dropped); No goes back to your typing.</source>
        <translation>Ja zeigt den gespeicherten Datensatz (Ihre Eingabe wird verworfen); Nein kehrt zu Ihrer Eingabe zurück.</translation>
    </message>
    <message>
        <source>New record</source>
        <translation>Neuer Datensatz</translation>
    </message>
    <message>
        <source>Record %1 of ...</source>
        <translation>Datensatz %1 von ...</translation>
    </message>
    <message>
        <source>No records</source>
        <translation>Keine Datensätze</translation>
    </message>
    <message>
        <source>Record %1 of %2</source>
        <translation>Datensatz %1 von %2</translation>
    </message>
    <message>
        <source>Error # %1
&quot;%2&quot;

%3</source>
        <translation>Fehler Nr. %1
„%2“

%3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not in the table %3; choose one of the list.</source>
        <translation>%1: „%2“ steht nicht in der Tabelle %3; wählen Sie einen Eintrag der Liste.</translation>
    </message>
</context>
<context>
    <name>ErrorHandling</name>
    <message>
        <source>Error # %1
&quot;%2&quot;</source>
        <translation>Fehler Nr. %1
„%2“</translation>
    </message>
</context>
<context>
    <name>Form10</name>
    <message>
        <source>The table to look up and the field shown from it</source>
        <translation>Die Tabelle, in der nachgeschlagen wird, und das aus ihr gezeigte Feld</translation>
    </message>
    <message>
        <source>Look Up In</source>
        <translation>Nachschlagen in</translation>
    </message>
    <message>
        <source>Must Choose the Table and Field to Look Up</source>
        <translation>Tabelle und Feld zum Nachschlagen müssen gewählt werden</translation>
    </message>
    <message>
        <source>No Look-up Set</source>
        <translation>Kein Nachschlagen festgelegt</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Record %1 saved</source>
        <translation>Datensatz %1 gespeichert</translation>
    </message>
    <message>
        <source>New record saved</source>
        <translation>Neuer Datensatz gespeichert</translation>
    </message>
    <message>
        <source>Record saved</source>
        <translation>Datensatz gespeichert</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) of other tables refer to this record. Deleted, their look-up fields are emptied. Delete it ?</source>
        <translation>
            <numerusform>%n Datensatz anderer Tabellen verweist auf diesen Datensatz. Wird er gelöscht, werden die Nachschlagefelder geleert. Löschen ?</numerusform>
            <numerusform>%n Datensätze anderer Tabellen verweisen auf diesen Datensatz. Wird er gelöscht, werden ihre Nachschlagefelder geleert. Löschen ?</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the table %2: choose one of the list (F4 shows it).</source>
        <translation>„%1“ steht nicht in der Tabelle %2: wählen Sie einen Eintrag der Liste (F4 zeigt sie).</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Filemint Help</source>
        <translation>Filemint-Hilfe</translation>
    </message>
    <message>
        <source>Type a word and press Enter</source>
        <translation>Ein Wort eingeben und Eingabe drücken</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source>Topic text</source>
        <translation>Text des Themas</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
</context>
<context>
    <name>LookupCount</name>
    <message>
        <source>Look-up</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Look-up: %1 of %2</source>
        <translation>Suche: %1 von %2</translation>
    </message>
    <message>
        <source>Sorted by %1</source>
        <translation>Sortiert nach %1</translation>
    </message>
    <message>
        <source>%1, sorted by %2</source>
        <translation>%1, sortiert nach %2</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>PaperPageDevice</name>
    <message>
        <source>no file name</source>
        <translation>kein Dateiname</translation>
    </message>
    <message>
        <source>the pages could not be started</source>
        <translation>die Seiten konnten nicht begonnen werden</translation>
    </message>
    <message>
        <source>a new page could not be started</source>
        <translation>eine neue Seite konnte nicht begonnen werden</translation>
    </message>
    <message>
        <source>the pages could not be ended</source>
        <translation>die Seiten konnten nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>printer %1</source>
        <translation>Drucker %1</translation>
    </message>
    <message>
        <source>lp cannot be run</source>
        <translation>lp kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>lp gave no reason</source>
        <translation>lp hat keinen Grund genannt</translation>
    </message>
</context>
<context>
    <name>PrintDestination</name>
    <message>
        <source>Print to File</source>
        <translation>In Datei drucken</translation>
    </message>
    <message>
        <source>Filemint report</source>
        <translation>Filemint-Bericht</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Print %1 on the printer %2?</source>
        <translation>%1 auf dem Drucker %2 drucken?</translation>
    </message>
    <message>
        <source>
The printer %1 is set up for %2 paper; these sheets are %3. Put %3 sheets in first.</source>
        <translation>
Der Drucker %1 ist für Papier %2 eingerichtet; diese Bögen sind %3. Legen Sie zuerst Bögen %3 ein.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>PrintError</name>
    <message>
        <source>The PDF file cannot be created</source>
        <translation>Die PDF-Datei kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The PDF file cannot be written</source>
        <translation>Die PDF-Datei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The printer did not take the job</source>
        <translation>Der Drucker hat den Auftrag nicht angenommen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
</context>
<context>
    <name>PrinterDialog</name>
    <message>
        <source>Printer Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
</context>
<context>
    <name>ReadProgress</name>
    <message>
        <source>Reading records...</source>
        <translation>Datensätze werden gelesen...</translation>
    </message>
    <message>
        <source>Reading records</source>
        <translation>Datensätze werden gelesen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>RecordTableModel</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>SavedLookupsWindow</name>
    <message>
        <source>Saved look-ups</source>
        <translation>Gespeicherte Suchen</translation>
    </message>
    <message>
        <source>&amp;Saved look-ups:</source>
        <translation>&amp;Gespeicherte Suchen:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;New name:</source>
        <translation>Neuer Na&amp;me:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Ausführen</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>There is no look-up to save: look up records with Query, or sort them, first.</source>
        <translation>Es gibt keine Suche zum Speichern: Suchen Sie zuerst Datensätze mit Query, oder sortieren Sie sie.</translation>
    </message>
    <message>
        <source>Type a name for the look-up.</source>
        <translation>Geben Sie einen Namen für die Suche ein.</translation>
    </message>
    <message>
        <source>A look-up called &quot;%1&quot; is saved already. Replace it?</source>
        <translation>Eine Suche namens „%1“ ist bereits gespeichert. Ersetzen?</translation>
    </message>
    <message>
        <source>Look-up &quot;%1&quot; saved</source>
        <translation>Suche „%1“ gespeichert</translation>
    </message>
    <message>
        <source>The look-up &quot;%1&quot; uses the field &quot;%2&quot;, which the table %3 no longer has.</source>
        <translation>Die Suche „%1“ verwendet das Feld „%2“, das die Tabelle %3 nicht mehr hat.</translation>
    </message>
    <message>
        <source>Type the new name into the box.</source>
        <translation>Geben Sie den neuen Namen in die Zeile „Neuer Name“ ein.</translation>
    </message>
    <message>
        <source>Delete the saved look-up &quot;%1&quot;?</source>
        <translation>Die gespeicherte Suche „%1“ löschen?</translation>
    </message>
</context>
<context>
    <name>ServerWaitWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Waiting for the server</source>
        <translation>Warten auf den Server</translation>
    </message>
    <message numerus="yes">
        <source>The database server has not answered for %n seconds.
Cancel gives the work up; what you typed stays in the window.</source>
        <translation>
            <numerusform>Der Datenbankserver hat seit %n Sekunde nicht geantwortet.
Abbrechen gibt die Arbeit auf; was Sie eingegeben haben, bleibt im Fenster.</numerusform>
            <numerusform>Der Datenbankserver hat seit %n Sekunden nicht geantwortet.
Abbrechen gibt die Arbeit auf; was Sie eingegeben haben, bleibt im Fenster.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SortRecordsWindow</name>
    <message>
        <source>&amp;Sort by</source>
        <translation>&amp;Sortieren nach</translation>
    </message>
    <message>
        <source>&amp;Then by</source>
        <translation>&amp;Dann nach</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Aufsteigend</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Absteigend</translation>
    </message>
    <message>
        <source>%1, direction</source>
        <translation>%1, Richtung</translation>
    </message>
    <message>
        <source>Records in record order</source>
        <translation>Datensätze in der Reihenfolge der Datensätze</translation>
    </message>
    <message>
        <source>Records sorted by %1</source>
        <translation>Datensätze sortiert nach %1</translation>
    </message>
</context>
<context>
    <name>SpoolFile</name>
    <message>
        <source>it could not be written whole</source>
        <translation>sie konnte nicht vollständig geschrieben werden</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
</context>
<context>
    <name>TableViewWindow</name>
    <message>
        <source>Records</source>
        <translation>Datensätze</translation>
    </message>
    <message>
        <source>Table View - %1</source>
        <translation>Tabellenansicht - %1</translation>
    </message>
</context>
<context>
    <name>ZoomBox</name>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom - %1</source>
        <translation>Zoom - %1</translation>
    </message>
    <message>
        <source>O.K.</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
