<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutRows</name>
    <message>
        <source>Extra 1</source>
        <translation>Extra 1</translation>
    </message>
    <message>
        <source>Extra 2</source>
        <translation>Extra 2</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Firmenname</translation>
    </message>
    <message>
        <source>Win Version</source>
        <translation>Windows-Version</translation>
    </message>
    <message>
        <source>Dos Version</source>
        <translation>DOS-Version</translation>
    </message>
    <message>
        <source>Win Mode</source>
        <translation>Windows-Modus</translation>
    </message>
    <message>
        <source>Memory:</source>
        <translation>Speicher:</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Math Co-processor:</source>
        <translation>Mathematik-Coprozessor:</translation>
    </message>
    <message>
        <source>Math Coproc</source>
        <translation>Coprozessor</translation>
    </message>
    <message>
        <source>System Resources:</source>
        <translation>Systemressourcen:</translation>
    </message>
    <message>
        <source>FSRs</source>
        <translation>Ressourcen</translation>
    </message>
    <message>
        <source>%1 KB Free</source>
        <translation>%1 KB frei</translation>
    </message>
    <message>
        <source>Windows %1.%2</source>
        <translation>Windows %1.%2</translation>
    </message>
    <message>
        <source>DOS %1.%2</source>
        <translation>DOS %1.%2</translation>
    </message>
    <message>
        <source>386 Enhanced Mode</source>
        <translation>Erweiterter 386-Modus</translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation>Standardmodus</translation>
    </message>
    <message>
        <source>Real Mode</source>
        <translation>Realmodus</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Vorhanden</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Nicht vorhanden</translation>
    </message>
    <message>
        <source>%1% Free</source>
        <translation>%1% frei</translation>
    </message>
</context>
<context>
    <name>BoundTextBox</name>
    <message>
        <source>Shift+F2 or a double click shows the whole text</source>
        <translation>Umschalt+F2 oder ein Doppelklick zeigt den ganzen Text</translation>
    </message>
</context>
<context>
    <name>ChangeTable</name>
    <message>
        <source>Change Table</source>
        <translation>Tabelle ändern</translation>
    </message>
    <message>
        <source>Field Name</source>
        <translation>Feldname</translation>
    </message>
    <message>
        <source>Field Type</source>
        <translation>Feldtyp</translation>
    </message>
    <message>
        <source>Field Length</source>
        <translation>Feldlänge</translation>
    </message>
    <message>
        <source>Indexed</source>
        <translation>Indiziert</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Add Field</source>
        <translation>Feld hinzufügen</translation>
    </message>
    <message>
        <source>Change Field</source>
        <translation>Feld ändern</translation>
    </message>
    <message>
        <source>Remove Field</source>
        <translation>Feld entfernen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>(type %1)</source>
        <translation>(Typ %1)</translation>
    </message>
    <message>
        <source>Must Name Field</source>
        <translation>Feld muss einen Namen haben</translation>
    </message>
    <message>
        <source>Unamed Field</source>
        <translation>Unbenanntes Feld</translation>
    </message>
    <message>
        <source>Must Choose DataType</source>
        <translation>Datentyp muss gewählt werden</translation>
    </message>
    <message>
        <source>No Data Type</source>
        <translation>Kein Datentyp</translation>
    </message>
    <message>
        <source>Must Set Field Lenth</source>
        <translation>Feldlänge muss angegeben werden</translation>
    </message>
    <message>
        <source>No Lenth Set</source>
        <translation>Keine Länge angegeben</translation>
    </message>
    <message>
        <source>The Length of field &apos;%1&apos; must be from 1 to 255</source>
        <translation>Die Länge des Feldes „%1“ muss zwischen 1 und 255 liegen</translation>
    </message>
    <message>
        <source>The table has a field named %1 already.</source>
        <translation>Die Tabelle hat bereits ein Feld namens %1.</translation>
    </message>
    <message>
        <source>Maximum Number of Fields Reached</source>
        <translation>Höchstzahl der Felder erreicht</translation>
    </message>
    <message>
        <source>Maxed Out !</source>
        <translation>Kein Platz mehr!</translation>
    </message>
    <message>
        <source>Choose the field to change in the list first.</source>
        <translation>Wählen Sie zuerst das zu ändernde Feld in der Liste.</translation>
    </message>
    <message>
        <source>Choose the field to remove in the list first.</source>
        <translation>Wählen Sie zuerst das zu entfernende Feld in der Liste.</translation>
    </message>
    <message>
        <source>No field has been changed: there is nothing to save.</source>
        <translation>Es wurde kein Feld geändert: Es gibt nichts zu speichern.</translation>
    </message>
    <message>
        <source>Save removes the fields %1 and every value in them.</source>
        <translation>Speichern entfernt die Felder %1 und alle ihre Werte.</translation>
    </message>
    <message>
        <source>Save removes the field %1 and every value in it.</source>
        <translation>Speichern entfernt das Feld %1 und alle seine Werte.</translation>
    </message>
    <message>
        <source>%1 Go on?</source>
        <translation>%1 Fortfahren?</translation>
    </message>
    <message>
        <source>%1
%2
Go on?</source>
        <translation>%1
%2
Fortfahren?</translation>
    </message>
    <message>
        <source>Changing the table %1...</source>
        <translation>Die Tabelle %1 wird geändert...</translation>
    </message>
    <message>
        <source>Record %1, %2: %3</source>
        <translation>Datensatz %1, %2: %3</translation>
    </message>
    <message>
        <source>These values do not fit the fields as changed, so nothing was changed:
%1</source>
        <translation>Diese Werte passen nicht in die geänderten Felder, daher wurde nichts geändert:
%1</translation>
    </message>
    <message>
        <source>The saved look-up %1 named the field %2: it is %3 now.</source>
        <translation>Die gespeicherte Suche %1 nannte das Feld %2: Es heißt jetzt %3.</translation>
    </message>
    <message>
        <source>Table is Changed</source>
        <translation>Tabelle ist geändert</translation>
    </message>
    <message>
        <source>The report&apos;s fields name the field %1: it will be left out.</source>
        <translation>Die Felder des Berichts nennen das Feld %1: Es wird weggelassen.</translation>
    </message>
    <message>
        <source>The look-up in force names the field %1: all records will be shown again.</source>
        <translation>Die aktive Suche nennt das Feld %1: Alle Datensätze werden wieder gezeigt.</translation>
    </message>
    <message>
        <source>The sort order names the field %1: it will be left out of it.</source>
        <translation>Die Sortierung nennt das Feld %1: Es wird aus ihr weggelassen.</translation>
    </message>
    <message>
        <source>The saved look-up %1 names the field %2: it will not run until the field is back.</source>
        <translation>Die gespeicherte Suche %1 nennt das Feld %2: Sie läuft erst wieder, wenn das Feld zurück ist.</translation>
    </message>
    <message>
        <source>The look-up in force named the field %1: it is %2 now.</source>
        <translation>Die aktive Suche nannte das Feld %1: Es heißt jetzt %2.</translation>
    </message>
    <message>
        <source>The sort order named the field %1: it is %2 now.</source>
        <translation>Die Sortierung nannte das Feld %1: Es heißt jetzt %2.</translation>
    </message>
    <message>
        <source>The report&apos;s fields named the field %1: it is %2 now.</source>
        <translation>Die Felder des Berichts nannten das Feld %1: Es heißt jetzt %2.</translation>
    </message>
    <message>
        <source>The changes are not saved. Close and lose them ?</source>
        <translation>Die Änderungen sind nicht gespeichert. Schließen und verwerfen ?</translation>
    </message>
</context>
<context>
    <name>ChildMenu</name>
    <message>
        <source>&amp;Create DataBase</source>
        <translation>&amp;Datenbank erstellen</translation>
    </message>
    <message>
        <source>&amp;Choose Table</source>
        <translation>Tabelle &amp;wählen</translation>
    </message>
    <message>
        <source>C&amp;reate Table</source>
        <translation>Tabelle e&amp;rstellen</translation>
    </message>
    <message>
        <source>D&amp;elete Table</source>
        <translation>Tabelle &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Join Tables</source>
        <translation>Tabellen &amp;verknüpfen</translation>
    </message>
    <message>
        <source>&amp;Add Record</source>
        <translation>Datensatz &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <extracomment>a verb: change the records</extracomment>
        <translation>Ä&amp;ndern</translation>
    </message>
    <message>
        <source>&amp;Query</source>
        <extracomment>a verb: look up records</extracomment>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Lös&amp;chen</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>D&amp;urchblättern</translation>
    </message>
    <message>
        <source>&amp;Save Change</source>
        <translation>Änderung s&amp;peichern</translation>
    </message>
    <message>
        <source>&amp;SetUp</source>
        <translation>&amp;Einrichten</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>&amp;Custom Page</source>
        <translation>Eigene &amp;Seite</translation>
    </message>
    <message>
        <source>&amp;Labels</source>
        <translation>&amp;Etiketten</translation>
    </message>
    <message>
        <source>&amp;Table List</source>
        <translation>&amp;Tabellenliste</translation>
    </message>
    <message>
        <source>&amp;Print Report</source>
        <translation>&amp;Bericht drucken</translation>
    </message>
    <message>
        <source>Printer &amp;Setup</source>
        <translation>Drucker &amp;einrichten</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>Hilfe &amp;durchsuchen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>In&amp;fo</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>CSV &amp;importieren...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>Export &amp;Spreadsheet...</source>
        <translation>Tabellendokument e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Import Sp&amp;readsheet...</source>
        <translation>Tabellendokument i&amp;mportieren...</translation>
    </message>
    <message>
        <source>Connect to &amp;Server...</source>
        <translation>Mit &amp;Server verbinden...</translation>
    </message>
    <message>
        <source>Copy DataBase to Server...</source>
        <translation>Datenbank auf Server kopieren...</translation>
    </message>
    <message>
        <source>Show &amp;All Records</source>
        <translation>&amp;Alle Datensätze zeigen</translation>
    </message>
    <message>
        <source>&amp;Restore a Safety Copy...</source>
        <translation>Sicherheitskopie &amp;wiederherstellen...</translation>
    </message>
    <message>
        <source>S&amp;ort Records...</source>
        <translation>Datensätze s&amp;ortieren...</translation>
    </message>
    <message>
        <source>Change &amp;Table...</source>
        <translation>&amp;Tabelle ändern...</translation>
    </message>
    <message>
        <source>&amp;Table View</source>
        <translation>&amp;Tabellenansicht</translation>
    </message>
    <message>
        <source>Sa&amp;ve Look-up...</source>
        <translation>Suche s&amp;peichern...</translation>
    </message>
    <message>
        <source>Saved &amp;Look-ups...</source>
        <translation>&amp;Gespeicherte Suchen...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Deleted Records...</source>
        <translation>&amp;Gelöschte Datensätze...</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Sprache...</translation>
    </message>
    <message>
        <source>&amp;DataBase</source>
        <translation>&amp;Datenbank</translation>
    </message>
    <message>
        <source>R&amp;eports</source>
        <translation>Be&amp;richte</translation>
    </message>
    <message>
        <source>&amp;Printer</source>
        <translation>Druc&amp;ker</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>E&amp;xchange</source>
        <translation>A&amp;ustausch</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabelle</translation>
    </message>
</context>
<context>
    <name>ChooseDB</name>
    <message>
        <source>Choose DataBase</source>
        <translation>Datenbank wählen</translation>
    </message>
    <message>
        <source>DataBases</source>
        <translation>Datenbanken</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tabellen</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>No Forms are active</source>
        <translation>Kein Fenster ist aktiv</translation>
    </message>
    <message>
        <source>No Active Form</source>
        <translation>Kein aktives Fenster</translation>
    </message>
    <message>
        <source>You may not change this table</source>
        <translation>Sie dürfen diese Tabelle nicht ändern</translation>
    </message>
    <message>
        <source>You may not add records to this table</source>
        <translation>Sie dürfen dieser Tabelle keine Datensätze hinzufügen</translation>
    </message>
    <message>
        <source>You may not change the records of this table</source>
        <translation>Sie dürfen die Datensätze dieser Tabelle nicht ändern</translation>
    </message>
    <message>
        <source>You may not delete records of this table</source>
        <translation>Sie dürfen keine Datensätze dieser Tabelle löschen</translation>
    </message>
    <message>
        <source>Add Record</source>
        <translation>Datensatz hinzufügen</translation>
    </message>
    <message>
        <source>Change Record</source>
        <translation>Datensatz ändern</translation>
    </message>
    <message>
        <source>Change Records</source>
        <translation>Datensätze ändern</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>Datensatz löschen</translation>
    </message>
    <message>
        <source>No Current Record</source>
        <translation>Kein aktueller Datensatz</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Kein Datensatz</translation>
    </message>
</context>
<context>
    <name>CommonProcedures</name>
    <message>
        <source>Must Choose DataBase !</source>
        <translation>Datenbank muss gewählt werden!</translation>
    </message>
    <message>
        <source>Must Choose DataBase</source>
        <translation>Datenbank muss gewählt werden</translation>
    </message>
    <message>
        <source>No DataBase</source>
        <translation>Keine Datenbank</translation>
    </message>
    <message>
        <source>Must Choose Table !</source>
        <translation>Tabelle muss gewählt werden!</translation>
    </message>
    <message>
        <source>Must Choose Table</source>
        <translation>Tabelle muss gewählt werden</translation>
    </message>
    <message>
        <source>No Table</source>
        <translation>Keine Tabelle</translation>
    </message>
    <message>
        <source>The Data in field  &apos;%1&apos; Is of the wrong type</source>
        <translation>Die Daten im Feld „%1“ haben den falschen Typ</translation>
    </message>
    <message>
        <source>Type MisMatch</source>
        <translation>Falscher Typ</translation>
    </message>
    <message>
        <source>Dates are typed as %1 (%2) or as 2026-12-31</source>
        <translation>Datumsangaben werden als %1 (%2) oder als 2026-12-31 eingegeben</translation>
    </message>
</context>
<context>
    <name>ConnectServerWindow</name>
    <message>
        <source>Sa&amp;ved :</source>
        <translation>&amp;Gespeichert:</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Server :</source>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <source>P&amp;ort :</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>&amp;DataBase :</source>
        <translation>&amp;Datenbank:</translation>
    </message>
    <message>
        <source>&amp;User :</source>
        <translation>Be&amp;nutzer:</translation>
    </message>
    <message>
        <source>&amp;Encryption :</source>
        <translation>&amp;Verschlüsselung:</translation>
    </message>
    <message>
        <source>If the server offers it</source>
        <translation>Wenn der Server sie anbietet</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Erforderlich</translation>
    </message>
    <message>
        <source>Required, and check the server&apos;s identity</source>
        <translation>Erforderlich, und die Identität des Servers prüfen</translation>
    </message>
    <message>
        <source>&amp;CA file :</source>
        <translation>&amp;CA-Datei:</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>&amp;Auswählen...</translation>
    </message>
    <message>
        <source>Pass&amp;word :</source>
        <translation>Pass&amp;wort:</translation>
    </message>
    <message>
        <source>Remember the password in the desktop &amp;keyring</source>
        <translation>Passwort im Schlüsselbund des Desktops &amp;merken</translation>
    </message>
    <message>
        <source>O.K.</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 The password stays in memory only.</source>
        <extracomment>%1 is why the keyring cannot be used, a whole sentence</extracomment>
        <translation>%1 Das Passwort bleibt nur im Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>The password was not kept: %1 It stays in memory until Filemint ends.</source>
        <translation>Das Passwort wurde nicht gespeichert: %1 Es bleibt im Arbeitsspeicher, bis Filemint endet.</translation>
    </message>
    <message>
        <source>The server asks for the password of %1.</source>
        <translation>Der Server fragt nach dem Passwort von %1.</translation>
    </message>
    <message>
        <source>CA file</source>
        <translation>CA-Datei</translation>
    </message>
    <message>
        <source>Certificates (*.crt *.pem *.cer);;All files (*)</source>
        <translation>Zertifikate (*.crt *.pem *.cer);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Verbindung zu %1 wird hergestellt...</translation>
    </message>
    <message>
        <source>The server refused the password kept in the keyring; type it.</source>
        <translation>Der Server hat das im Schlüsselbund gespeicherte Passwort abgelehnt; geben Sie es ein.</translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>The file &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read: %2.</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>this is not a text file (it holds control characters), so it cannot be read as CSV.</source>
        <translation>dies ist keine Textdatei (sie enthält Steuerzeichen), daher kann sie nicht als CSV gelesen werden.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>a quoted field is not closed.</source>
        <translation>ein Feld in Anführungszeichen ist nicht geschlossen.</translation>
    </message>
    <message>
        <source>text follows the closing quote of field %1.</source>
        <translation>nach dem schließenden Anführungszeichen von Feld %1 folgt Text.</translation>
    </message>
</context>
<context>
    <name>CsvTransfer</name>
    <message>
        <source>is not a date</source>
        <translation>ist kein Datum</translation>
    </message>
    <message>
        <source>is not Yes or No</source>
        <translation>ist nicht Ja oder Nein</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>ist keine Zahl</translation>
    </message>
    <message>
        <source>is out of the field&apos;s range</source>
        <translation>liegt außerhalb des Wertebereichs des Feldes</translation>
    </message>
    <message>
        <source>is not a whole number</source>
        <translation>ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>has more than four decimals</source>
        <translation>hat mehr als vier Nachkommastellen</translation>
    </message>
    <message>
        <source>is longer than the field&apos;s %1 characters</source>
        <translation>ist länger als die %1 Zeichen des Feldes</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;. The error:</source>
        <translation>Aus „%1“ wurde nichts importiert. Der Fehler:</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;. The first errors:</source>
        <translation>Aus „%1“ wurde nichts importiert. Die ersten Fehler:</translation>
    </message>
    <message>
        <source>
(and more)</source>
        <translation>
(und weitere)</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>sheet %1, row %2</source>
        <translation>Blatt %1, Zeile %2</translation>
    </message>
    <message>
        <source>Sheet %1, row %2</source>
        <translation>Blatt %1, Zeile %2</translation>
    </message>
    <message>
        <source>field %1: &quot;%2&quot; %3</source>
        <extracomment>%3 says what is wrong with the value, e.g. &quot;is not a date&quot;</extracomment>
        <translation>Feld %1: „%2“ %3</translation>
    </message>
    <message>
        <source>column %1, field %2: &quot;%3&quot; %4</source>
        <extracomment>%4 says what is wrong with the value, e.g. &quot;is not a date&quot;</extracomment>
        <translation>Spalte %1, Feld %2: „%3“ %4</translation>
    </message>
    <message>
        <source>%1: %2 fields where the header has %3.</source>
        <translation>%1: %2 Felder, wo die Kopfzeile %3 hat.</translation>
    </message>
    <message>
        <source>Record %1, field %2 holds binary data, which a CSV file cannot hold. Nothing was exported to &quot;%3&quot;.</source>
        <translation>Datensatz %1, Feld %2 enthält Binärdaten, die eine CSV-Datei nicht aufnehmen kann. Nach „%3“ wurde nichts exportiert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is empty: it has no header line with the field names.</source>
        <translation>„%1“ ist leer: Es hat keine Kopfzeile mit den Feldnamen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the file has %2 columns; a table holds at most %3 fields.</source>
        <translation>„%1“: Die Datei hat %2 Spalten; eine Tabelle hat höchstens %3 Felder.</translation>
    </message>
    <message>
        <source>Field %1</source>
        <translation>Feld %1</translation>
    </message>
    <message>
        <source>The new table would have %1 fields with its ID counter; a table holds at most %2 fields. Nothing was imported.</source>
        <translation>Die neue Tabelle hätte mit ihrem ID-Zähler %1 Felder; eine Tabelle hat höchstens %2 Felder. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Record %1, %2: %3 fields where the header has %4.</source>
        <translation>Datensatz %1, %2: %3 Felder, wo die Kopfzeile %4 hat.</translation>
    </message>
    <message>
        <source>Record %1, %2, %3.</source>
        <translation>Datensatz %1, %2, %3.</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>Record %1, %2: %3</source>
        <translation>Datensatz %1, %2: %3</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written: %2.</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden: %2.</translation>
    </message>
</context>
<context>
    <name>CsvWriter</name>
    <message>
        <source>The file &quot;%1&quot; cannot be written: %2.</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The file cannot be written: %1.</source>
        <translation>Die Datei kann nicht geschrieben werden: %1.</translation>
    </message>
</context>
<context>
    <name>CurrentPlace</name>
    <message>
        <source>%1 (encrypted)</source>
        <translation>%1 (verschlüsselt)</translation>
    </message>
    <message>
        <source>%1 - read only</source>
        <translation>%1 - schreibgeschützt</translation>
    </message>
</context>
<context>
    <name>CustomPageReport</name>
    <message>
        <source>custom page</source>
        <extracomment>What is printed, after the table&apos;s name: in the print question and the proposed file name (&quot;Customers custom page.pdf&quot;).</extracomment>
        <translation>eigene Seite</translation>
    </message>
    <message>
        <source>Printing the custom page...</source>
        <translation>Die eigene Seite wird gedruckt...</translation>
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
    <message>
        <source>%1 was changed by another user while you typed.

Yours: %2
Theirs: %3
Both started from: %4

Yes keeps yours, No keeps theirs, Cancel goes back to your typing.</source>
        <translation>%1 wurde während Ihrer Eingabe von einem anderen Benutzer geändert.

Ihr Wert: %2
Deren Wert: %3
Ursprünglicher Wert: %4

Ja behält Ihren Wert, Nein deren Wert, Abbrechen kehrt zu Ihrer Eingabe zurück.</translation>
    </message>
    <message>
        <source>Merged with another user&apos;s change to %1</source>
        <translation>Mit der Änderung eines anderen Benutzers an %1 zusammengeführt</translation>
    </message>
</context>
<context>
    <name>DatabaseCopy</name>
    <message>
        <source>The server database %1 is not empty: it holds the table %2. A database is copied only into an empty one, so that nothing there is mixed with it or overwritten.</source>
        <translation>Die Serverdatenbank %1 ist nicht leer: Sie enthält die Tabelle %2. Eine Datenbank wird nur in eine leere kopiert, damit dort nichts mit ihr vermischt oder überschrieben wird.</translation>
    </message>
    <message>
        <source>The server database %1 is not empty: it holds the tables %2. A database is copied only into an empty one, so that nothing there is mixed with it or overwritten.</source>
        <translation>Die Serverdatenbank %1 ist nicht leer: Sie enthält die Tabellen %2. Eine Datenbank wird nur in eine leere kopiert, damit dort nichts mit ihr vermischt oder überschrieben wird.</translation>
    </message>
    <message>
        <source>The field %1 of the table %2 holds binary data, which cannot be copied to a server. Nothing was copied.</source>
        <translation>Das Feld %1 der Tabelle %2 enthält Binärdaten, die nicht auf einen Server kopiert werden können. Es wurde nichts kopiert.</translation>
    </message>
    <message>
        <source>Table %1, record %2, field %3 holds binary data, which cannot be copied to a server. Nothing was copied.</source>
        <translation>Tabelle %1, Datensatz %2, Feld %3 enthält Binärdaten, die nicht auf einen Server kopiert werden können. Es wurde nichts kopiert.</translation>
    </message>
    <message>
        <source>Table %1, record %2, field %3: &quot;%4&quot; cannot be stored on the server (%5) Nothing was copied.</source>
        <translation>Tabelle %1, Datensatz %2, Feld %3: „%4“ kann auf dem Server nicht gespeichert werden (%5) Es wurde nichts kopiert.</translation>
    </message>
</context>
<context>
    <name>DeletedRecordsWindow</name>
    <message>
        <source>Deleted Records</source>
        <translation>Gelöschte Datensätze</translation>
    </message>
    <message>
        <source>(binary data)</source>
        <translation>(Binärdaten)</translation>
    </message>
    <message>
        <source>Records deleted from %1, the last deleted first:</source>
        <translation>Aus %1 gelöschte Datensätze, der zuletzt gelöschte zuerst:</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Empty the Bin</source>
        <translation>&amp;Papierkorb leeren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Deleted</source>
        <extracomment>Column heading: when the record was deleted.</extracomment>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Record %1 is back.</source>
        <translation>Datensatz %1 ist wieder da.</translation>
    </message>
    <message>
        <source>Record %1 is back as record %2: another record has its old ID now.</source>
        <translation>Datensatz %1 ist als Datensatz %2 wieder da: Ein anderer Datensatz hat jetzt seine alte ID.</translation>
    </message>
    <message numerus="yes">
        <source>%n deleted record(s) of %1 restored</source>
        <translation>
            <numerusform>%n gelöschter Datensatz von %1 wiederhergestellt</numerusform>
            <numerusform>%n gelöschte Datensätze von %1 wiederhergestellt</numerusform>
        </translation>
    </message>
    <message>
        <source>Forget the %1 deleted records of %2? They can then no longer be restored or taken back with Undo.</source>
        <translation>Die %1 gelöschten Datensätze von %2 vergessen? Sie können dann nicht mehr wiederhergestellt oder mit Rückgängig zurückgenommen werden.</translation>
    </message>
</context>
<context>
    <name>EngineError</name>
    <message>
        <source>Table %1 (tables of this database cannot be changed)</source>
        <translation>Tabelle %1 (die Tabellen dieser Datenbank können nicht geändert werden)</translation>
    </message>
    <message>
        <source>Field: %1 (%2)</source>
        <translation>Feld: %1 (%2)</translation>
    </message>
    <message>
        <source>a look-up holds a record ID</source>
        <translation>ein Nachschlagefeld enthält eine Datensatz-ID</translation>
    </message>
    <message>
        <source>no table %1 to look up</source>
        <translation>keine Tabelle %1 zum Nachschlagen</translation>
    </message>
    <message>
        <source>the table %1 has no counter field</source>
        <translation>die Tabelle %1 hat kein Zählerfeld</translation>
    </message>
    <message>
        <source>the table %1 has no field %2</source>
        <translation>die Tabelle %1 hat kein Feld %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <extracomment>%1 is what the name belongs to (Table, Field or Index), %2 the name, %3 the reason</extracomment>
        <translation>%1 „%2“: %3</translation>
    </message>
    <message>
        <source>the name is empty.</source>
        <translation>der Name ist leer.</translation>
    </message>
    <message>
        <source>the name begins with a blank.</source>
        <translation>der Name beginnt mit einem Leerzeichen.</translation>
    </message>
    <message>
        <source>the name is longer than 64 characters.</source>
        <translation>der Name ist länger als 64 Zeichen.</translation>
    </message>
    <message>
        <source>the name holds a control character.</source>
        <translation>der Name enthält ein Steuerzeichen.</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Field: %1</source>
        <translation>Feld: %1</translation>
    </message>
    <message>
        <source>Field: %1 (a table has one counter field)</source>
        <translation>Feld: %1 (eine Tabelle hat ein Zählerfeld)</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>The database file was not found.</source>
        <translation>Die Datenbankdatei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The path names a folder, not a database file.</source>
        <translation>Der Pfad nennt einen Ordner, keine Datenbankdatei.</translation>
    </message>
    <message>
        <source>The file is not a database.</source>
        <translation>Die Datei ist keine Datenbank.</translation>
    </message>
    <message>
        <source>The database file is damaged.</source>
        <translation>Die Datenbankdatei ist beschädigt.</translation>
    </message>
    <message>
        <source>A file of that name already exists.</source>
        <translation>Eine Datei dieses Namens ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>The database file cannot be created.</source>
        <translation>Die Datenbankdatei kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The database is read-only; it cannot be changed.</source>
        <translation>Die Datenbank ist schreibgeschützt; sie kann nicht geändert werden.</translation>
    </message>
    <message>
        <source>The database is in use by another program. Try again in a moment.</source>
        <translation>Die Datenbank wird von einem anderen Programm benutzt. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The database file cannot be read or written.</source>
        <translation>Die Datenbankdatei kann nicht gelesen oder geschrieben werden.</translation>
    </message>
    <message>
        <source>The path is not valid.</source>
        <translation>Der Pfad ist ungültig.</translation>
    </message>
    <message>
        <source>No database is open.</source>
        <translation>Keine Datenbank ist geöffnet.</translation>
    </message>
    <message>
        <source>The path leads round a loop of symbolic links.</source>
        <translation>Der Pfad führt im Kreis durch symbolische Links.</translation>
    </message>
    <message>
        <source>The folder that holds the database is read-only, so the database cannot be changed.</source>
        <translation>Der Ordner mit der Datenbank ist schreibgeschützt, daher kann die Datenbank nicht geändert werden.</translation>
    </message>
    <message>
        <source>The database server cannot be reached: it is not running, or the host or port is wrong.</source>
        <translation>Der Datenbankserver ist nicht erreichbar: Er läuft nicht, oder Host oder Port sind falsch.</translation>
    </message>
    <message>
        <source>The database server refused the login: check the user name and the password.</source>
        <translation>Der Datenbankserver hat die Anmeldung abgelehnt: Prüfen Sie Benutzername und Passwort.</translation>
    </message>
    <message>
        <source>The database server asks for a password.</source>
        <translation>Der Datenbankserver fragt nach einem Passwort.</translation>
    </message>
    <message>
        <source>The connection to the database server was lost. Try again when the server is back; move to the record again to see whether the last change was stored.</source>
        <translation>Die Verbindung zum Datenbankserver ist abgebrochen. Versuchen Sie es erneut, wenn der Server wieder da ist; gehen Sie erneut zum Datensatz, um zu sehen, ob die letzte Änderung gespeichert wurde.</translation>
    </message>
    <message>
        <source>The database was not found on the server.</source>
        <translation>Die Datenbank wurde auf dem Server nicht gefunden.</translation>
    </message>
    <message>
        <source>The database file was replaced, moved or deleted by another program; open it again.</source>
        <translation>Die Datenbankdatei wurde von einem anderen Programm ersetzt, verschoben oder gelöscht; öffnen Sie sie erneut.</translation>
    </message>
    <message>
        <source>The connection to the database server cannot be encrypted as chosen, so nothing was sent to it:</source>
        <translation>Die Verbindung zum Datenbankserver kann nicht wie gewählt verschlüsselt werden, daher wurde nichts an ihn gesendet:</translation>
    </message>
    <message>
        <source>The table does not exist.</source>
        <translation>Die Tabelle existiert nicht.</translation>
    </message>
    <message>
        <source>A table of that name already exists.</source>
        <translation>Eine Tabelle dieses Namens ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>The name is not valid.</source>
        <translation>Der Name ist ungültig.</translation>
    </message>
    <message>
        <source>The field does not exist.</source>
        <translation>Das Feld existiert nicht.</translation>
    </message>
    <message>
        <source>Two fields have the same name.</source>
        <translation>Zwei Felder haben denselben Namen.</translation>
    </message>
    <message>
        <source>The field type is not valid.</source>
        <translation>Der Feldtyp ist ungültig.</translation>
    </message>
    <message>
        <source>The field size is not valid.</source>
        <translation>Die Feldgröße ist ungültig.</translation>
    </message>
    <message>
        <source>An index of that name already exists.</source>
        <translation>Ein Index dieses Namens ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>The index names a field the table lacks.</source>
        <translation>Der Index nennt ein Feld, das die Tabelle nicht hat.</translation>
    </message>
    <message>
        <source>The table has no fields.</source>
        <translation>Die Tabelle hat keine Felder.</translation>
    </message>
    <message>
        <source>The table has been changed by another program; choose the table again.</source>
        <translation>Die Tabelle wurde von einem anderen Programm geändert; wählen Sie die Tabelle erneut.</translation>
    </message>
    <message>
        <source>No current record.</source>
        <translation>Kein aktueller Datensatz.</translation>
    </message>
    <message>
        <source>The records cannot be changed.</source>
        <translation>Die Datensätze können nicht geändert werden.</translation>
    </message>
    <message>
        <source>No record is being changed or added.</source>
        <translation>Es wird kein Datensatz geändert oder hinzugefügt.</translation>
    </message>
    <message>
        <source>The record has been deleted.</source>
        <translation>Der Datensatz wurde gelöscht.</translation>
    </message>
    <message>
        <source>Data type mismatch.</source>
        <translation>Datentypen passen nicht zusammen.</translation>
    </message>
    <message>
        <source>The value is too large or too small for the field.</source>
        <translation>Der Wert ist zu groß oder zu klein für das Feld.</translation>
    </message>
    <message>
        <source>The text is longer than the field allows.</source>
        <translation>Der Text ist länger, als das Feld erlaubt.</translation>
    </message>
    <message>
        <source>The field holds whole numbers only.</source>
        <translation>Das Feld nimmt nur ganze Zahlen auf.</translation>
    </message>
    <message>
        <source>The field holds at most four decimal places.</source>
        <translation>Das Feld nimmt höchstens vier Nachkommastellen auf.</translation>
    </message>
    <message>
        <source>The record breaks a rule of the table.</source>
        <translation>Der Datensatz verletzt eine Regel der Tabelle.</translation>
    </message>
    <message>
        <source>The record has been changed by another program; nothing was written. Move to the record again to see it.</source>
        <translation>Der Datensatz wurde von einem anderen Programm geändert; es wurde nichts geschrieben. Gehen Sie erneut zum Datensatz, um ihn zu sehen.</translation>
    </message>
    <message>
        <source>The record has been changed by another user; nothing was written. Move to the record again to see it.</source>
        <translation>Der Datensatz wurde von einem anderen Benutzer geändert; es wurde nichts geschrieben. Gehen Sie erneut zum Datensatz, um ihn zu sehen.</translation>
    </message>
    <message>
        <source>The record has been changed since, by another user or another program; the change is not taken back, so theirs is not lost.</source>
        <translation>Der Datensatz wurde inzwischen von einem anderen Benutzer oder Programm geändert; die Änderung wird nicht zurückgenommen, damit deren Änderung nicht verloren geht.</translation>
    </message>
    <message>
        <source>The table of changes (filemint_history) has been altered by another program; nothing can be taken back from it.</source>
        <translation>Die Tabelle der Änderungen (filemint_history) wurde von einem anderen Programm verändert; aus ihr kann nichts zurückgenommen werden.</translation>
    </message>
    <message>
        <source>Reading the records was cancelled.</source>
        <translation>Das Lesen der Datensätze wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Syntax error in the statement.</source>
        <translation>Syntaxfehler in der Anweisung.</translation>
    </message>
    <message>
        <source>The statement names a table that does not exist.</source>
        <translation>Die Anweisung nennt eine Tabelle, die nicht existiert.</translation>
    </message>
    <message>
        <source>The statement names a field that does not exist.</source>
        <translation>Die Anweisung nennt ein Feld, das nicht existiert.</translation>
    </message>
    <message>
        <source>The database engine met an unexpected error.</source>
        <translation>Im Datenbankmodul ist ein unerwarteter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Unknown database error.</source>
        <translation>Unbekannter Datenbankfehler.</translation>
    </message>
    <message>
        <source>At position %1: %2</source>
        <translation>An Position %1: %2</translation>
    </message>
    <message>
        <source>the text that starts here has no closing apostrophe.</source>
        <translation>dem hier beginnenden Text fehlt der schließende Apostroph.</translation>
    </message>
    <message>
        <source>the name that starts here has no closing &quot;]&quot;.</source>
        <translation>dem hier beginnenden Namen fehlt die schließende „]“.</translation>
    </message>
    <message>
        <source>the brackets hold no name.</source>
        <translation>die Klammern enthalten keinen Namen.</translation>
    </message>
    <message>
        <source>the statement ends</source>
        <translation>Ende der Anweisung</translation>
    </message>
    <message>
        <source>the text &apos;%1&apos;</source>
        <translation>Text &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 where %2 was expected.</source>
        <translation>%1 gefunden, wo %2 erwartet wurde.</translation>
    </message>
    <message>
        <source>The field %1 cannot be compared with &apos;%2&apos;.</source>
        <translation>Das Feld %1 kann nicht mit &apos;%2&apos; verglichen werden.</translation>
    </message>
    <message>
        <source>a table name</source>
        <translation>ein Tabellenname</translation>
    </message>
    <message>
        <source>a field name</source>
        <translation>ein Feldname</translation>
    </message>
    <message>
        <source>&quot;,&quot;, &quot;ASC&quot;, &quot;DESC&quot; or the end of the statement</source>
        <translation>„,“, „ASC“, „DESC“ oder das Ende der Anweisung</translation>
    </message>
    <message>
        <source>a comparison (=, &lt;&gt;, &gt;, &lt;, LIKE or NOT LIKE)</source>
        <translation>ein Vergleich (=, &lt;&gt;, &gt;, &lt;, LIKE oder NOT LIKE)</translation>
    </message>
    <message>
        <source>a value in apostrophes</source>
        <translation>ein Wert in Apostrophen</translation>
    </message>
    <message>
        <source>the statement has more than %1 criteria.</source>
        <translation>die Anweisung hat mehr als %1 Kriterien.</translation>
    </message>
    <message>
        <source>&quot;And&quot;, &quot;Or&quot; or the end of the statement</source>
        <translation>„And“, „Or“ oder das Ende der Anweisung</translation>
    </message>
    <message>
        <source>(no server address)</source>
        <translation>(keine Serveradresse)</translation>
    </message>
    <message>
        <source>Index %1: field %2</source>
        <translation>Index %1: Feld %2</translation>
    </message>
    <message>
        <source>A saved look-up is called &quot;%1&quot; already.</source>
        <translation>Eine gespeicherte Suche heißt bereits „%1“.</translation>
    </message>
    <message>
        <source>Table %1 (on a server the fields keep their order; a new one goes last)</source>
        <translation>Tabelle %1 (auf einem Server behalten die Felder ihre Reihenfolge; ein neues kommt ans Ende)</translation>
    </message>
    <message>
        <source>Table %1 (no key to convert its records by)</source>
        <translation>Tabelle %1 (kein Schlüssel, nach dem ihre Datensätze umgewandelt werden können)</translation>
    </message>
    <message>
        <source>The table %1 has no record ids to sort by.</source>
        <translation>Die Tabelle %1 hat keine Datensatz-IDs, nach denen sortiert werden kann.</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; has no integer primary key: its records can be browsed here but not changed.</source>
        <translation>Die Tabelle „%1“ hat keinen ganzzahligen Primärschlüssel: Ihre Datensätze können hier durchgeblättert, aber nicht geändert werden.</translation>
    </message>
    <message>
        <source>the name is longer than the server takes (63 bytes in UTF-8).</source>
        <translation>der Name ist länger, als der Server erlaubt (63 Bytes in UTF-8).</translation>
    </message>
    <message>
        <source>the name is reserved for the engine.</source>
        <translation>der Name ist für das Datenbankmodul reserviert.</translation>
    </message>
    <message>
        <source>Field: %1 (a counter field is a long integer)</source>
        <translation>Feld: %1 (ein Zählerfeld ist eine lange Ganzzahl)</translation>
    </message>
    <message>
        <source>Field: %1 (text holds 1 to 255 characters)</source>
        <translation>Feld: %1 (Text fasst 1 bis 255 Zeichen)</translation>
    </message>
    <message>
        <source>Field: %1 (type %2)</source>
        <translation>Feld: %1 (Typ %2)</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is made out to &quot;%1&quot;, not to &quot;%2&quot; as typed. Type the server&apos;s name as its certificate has it.</source>
        <translation>das Zertifikat des Servers lautet auf „%1“, nicht auf „%2“ wie eingegeben. Geben Sie den Namen des Servers so ein, wie ihn sein Zertifikat nennt.</translation>
    </message>
    <message>
        <source>the server does not offer encryption.</source>
        <translation>der Server bietet keine Verschlüsselung an.</translation>
    </message>
    <message>
        <source>the CA file &quot;%1&quot; cannot be read.</source>
        <translation>die CA-Datei „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not signed by the CA file chosen, so the server may not be the one it claims to be.</source>
        <translation>das Zertifikat des Servers ist nicht von der gewählten CA-Datei signiert, daher ist der Server vielleicht nicht der, der er zu sein vorgibt.</translation>
    </message>
    <message>
        <source>(the server is still answering another request)</source>
        <translation>(der Server beantwortet noch eine andere Anfrage)</translation>
    </message>
    <message>
        <source>(out of memory)</source>
        <translation>(kein Arbeitsspeicher mehr frei)</translation>
    </message>
    <message>
        <source>(the server did not answer)</source>
        <translation>(der Server hat nicht geantwortet)</translation>
    </message>
    <message>
        <source>Field: %1 (the server cannot store the character NUL)</source>
        <translation>Feld: %1 (der Server kann das Zeichen NUL nicht speichern)</translation>
    </message>
    <message>
        <source>(no record set is open)</source>
        <translation>(keine Datensatzmenge geöffnet)</translation>
    </message>
    <message>
        <source>Field: #%1</source>
        <translation>Feld: #%1</translation>
    </message>
    <message>
        <source>the file is missing</source>
        <translation>die Datei fehlt</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>(position %1; the set has %2 records)</source>
        <translation>(Position %1; die Menge hat %2 Datensätze)</translation>
    </message>
    <message>
        <source>(table %1)</source>
        <translation>(Tabelle %1)</translation>
    </message>
    <message>
        <source>(no file name)</source>
        <translation>(kein Dateiname)</translation>
    </message>
    <message>
        <source>(file %1)</source>
        <translation>(Datei %1)</translation>
    </message>
    <message>
        <source>Index: %1, field: %2</source>
        <translation>Index: %1, Feld: %2</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot;: the engine&apos;s own tables cannot be deleted.</source>
        <translation>Tabelle „%1“: Die eigenen Tabellen des Datenbankmoduls können nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot;: the engine&apos;s own tables cannot be changed.</source>
        <translation>Tabelle „%1“: Die eigenen Tabellen des Datenbankmoduls können nicht geändert werden.</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; has no record ids the engine can use.</source>
        <translation>Die Tabelle „%1“ hat keine Datensatz-IDs, die das Datenbankmodul verwenden kann.</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; is stored without record ids (WITHOUT ROWID): its records can be browsed here but not changed.</source>
        <translation>Die Tabelle „%1“ ist ohne Datensatz-IDs gespeichert (WITHOUT ROWID): Ihre Datensätze können hier durchgeblättert, aber nicht geändert werden.</translation>
    </message>
    <message>
        <source>Field: %1 (it holds binary data)</source>
        <translation>Feld: %1 (es enthält Binärdaten)</translation>
    </message>
    <message>
        <source>%1 was not created.</source>
        <translation>%1 wurde nicht erstellt.</translation>
    </message>
    <message>
        <source>(folder %1)</source>
        <translation>(Ordner %1)</translation>
    </message>
    <message>
        <source>Table %1 (its definition cannot be rewritten)</source>
        <translation>Tabelle %1 (ihre Definition kann nicht neu geschrieben werden)</translation>
    </message>
    <message>
        <source>Trigger %1 names the field %2</source>
        <translation>Trigger %1 nennt das Feld %2</translation>
    </message>
    <message>
        <source>View %1 would no longer work</source>
        <translation>Sicht %1 würde nicht mehr funktionieren</translation>
    </message>
    <message>
        <source>Foreign key of %1</source>
        <translation>Fremdschlüssel von %1</translation>
    </message>
    <message>
        <source>Field: %1 (the counter field keeps its type)</source>
        <translation>Feld: %1 (das Zählerfeld behält seinen Typ)</translation>
    </message>
    <message>
        <source>Field: %1 (the counter field stays)</source>
        <translation>Feld: %1 (das Zählerfeld bleibt)</translation>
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
    <name>ExchangeCommands</name>
    <message>
        <source>Import CSV</source>
        <translation>CSV importieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt)</source>
        <translation>CSV-Dateien (*.csv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 wird gelesen...</translation>
    </message>
    <message>
        <source>Import Spreadsheet</source>
        <translation>Tabellendokument importieren</translation>
    </message>
    <message>
        <source>Spreadsheets (*.xlsx *.ods)</source>
        <translation>Tabellendokumente (*.xlsx *.ods)</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>%1 wird geschrieben...</translation>
    </message>
    <message>
        <source>%1 record exported to %2.</source>
        <translation>%1 Datensatz nach %2 exportiert.</translation>
    </message>
    <message>
        <source>%1 records exported to %2.</source>
        <translation>%1 Datensätze nach %2 exportiert.</translation>
    </message>
    <message>
        <source>The export was cancelled; %1 was not written.</source>
        <translation>Der Export wurde abgebrochen; %1 wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>Export Spreadsheet</source>
        <translation>Tabellendokument exportieren</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx)</source>
        <translation>Excel-Arbeitsmappen (*.xlsx)</translation>
    </message>
    <message>
        <source>OpenDocument spreadsheets (*.ods)</source>
        <translation>OpenDocument-Tabellendokumente (*.ods)</translation>
    </message>
</context>
<context>
    <name>FAB</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Info über %1</translation>
    </message>
    <message>
        <source>%1, Version %2</source>
        <translation>%1, Version %2</translation>
    </message>
    <message>
        <source>Copyright © %1 %2</source>
        <translation>Copyright © %1 %2</translation>
    </message>
</context>
<context>
    <name>FieldTypeNames</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Ganzzahl</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Long</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Yes/No</source>
        <translation>Ja/Nein</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>Byte</translation>
    </message>
    <message>
        <source>Look-up</source>
        <translation>Nachschlagen</translation>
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
    <message>
        <source>Define Table</source>
        <translation>Tabelle definieren</translation>
    </message>
    <message>
        <source>Table Definition</source>
        <translation>Tabellendefinition</translation>
    </message>
    <message>
        <source>Field Name</source>
        <translation>Feldname</translation>
    </message>
    <message>
        <source>Field Type</source>
        <translation>Feldtyp</translation>
    </message>
    <message>
        <source>Field Length</source>
        <translation>Feldlänge</translation>
    </message>
    <message>
        <source>Indexed</source>
        <translation>Indiziert</translation>
    </message>
    <message>
        <source>Add Fields</source>
        <translation>Felder hinzufügen</translation>
    </message>
    <message>
        <source>Save Fields</source>
        <translation>Felder speichern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Delete Table</source>
        <translation>Tabelle &amp;löschen</translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <translation>Ä&amp;ndern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>Be&amp;richte</translation>
    </message>
    <message>
        <source>Lenth</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Must Name Field</source>
        <translation>Feld muss einen Namen haben</translation>
    </message>
    <message>
        <source>Unamed Field</source>
        <translation>Unbenanntes Feld</translation>
    </message>
    <message>
        <source>Must Choose DataType</source>
        <translation>Datentyp muss gewählt werden</translation>
    </message>
    <message>
        <source>No Data Type</source>
        <translation>Kein Datentyp</translation>
    </message>
    <message>
        <source>Must Set Field Lenth</source>
        <translation>Feldlänge muss angegeben werden</translation>
    </message>
    <message>
        <source>No Lenth Set</source>
        <translation>Keine Länge angegeben</translation>
    </message>
    <message>
        <source>Maximum Number of Fields Reached</source>
        <translation>Höchstzahl der Felder erreicht</translation>
    </message>
    <message>
        <source>Maxed Out !</source>
        <translation>Kein Platz mehr!</translation>
    </message>
    <message>
        <source>The Length of field &apos;%1&apos; must be from -32768 to 32767</source>
        <translation>Die Länge des Feldes „%1“ muss zwischen -32768 und 32767 liegen</translation>
    </message>
    <message>
        <source>The Length of field &apos;%1&apos; must be from 1 to 255</source>
        <translation>Die Länge des Feldes „%1“ muss zwischen 1 und 255 liegen</translation>
    </message>
    <message>
        <source>   %1  Has been created !</source>
        <translation>   %1  wurde erstellt!</translation>
    </message>
    <message>
        <source>The fields are not saved. Close and lose them ?</source>
        <translation>Die Felder sind nicht gespeichert. Schließen und verwerfen ?</translation>
    </message>
</context>
<context>
    <name>Form11</name>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>Filemint !</source>
        <translation>Filemint!</translation>
    </message>
    <message>
        <source>Table List Report</source>
        <translation>Bericht Tabellenliste</translation>
    </message>
    <message>
        <source>Field Names</source>
        <translation>Feldnamen</translation>
    </message>
    <message>
        <source>Choose Fields</source>
        <translation>Felder wählen</translation>
    </message>
    <message>
        <source>Run Report</source>
        <translation>Bericht ausführen</translation>
    </message>
    <message>
        <source>Run Query</source>
        <translation>Suche ausführen</translation>
    </message>
    <message>
        <source>Help!</source>
        <translation>Hilfe!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Print Order</source>
        <translation>Druckreihenfolge</translation>
    </message>
    <message>
        <source>Fields Selected</source>
        <translation>Gewählte Felder</translation>
    </message>
    <message>
        <source>Custom Page Report</source>
        <translation>Bericht Eigene Seite</translation>
    </message>
    <message>
        <source>Label Report</source>
        <translation>Etikettenbericht</translation>
    </message>
    <message>
        <source>No more than %1 fields can be picked; this one is left out.</source>
        <translation>Es können höchstens %1 Felder gewählt werden; dieses wird weggelassen.</translation>
    </message>
    <message>
        <source>Too Many Fields</source>
        <translation>Zu viele Felder</translation>
    </message>
    <message>
        <source>Must Choose Fields</source>
        <translation>Felder müssen gewählt werden</translation>
    </message>
    <message>
        <source>No Fields</source>
        <translation>Keine Felder</translation>
    </message>
    <message>
        <source>Must Choose Report Type !</source>
        <translation>Berichtstyp muss gewählt werden!</translation>
    </message>
    <message>
        <source>No Type Choosen</source>
        <translation>Kein Typ gewählt</translation>
    </message>
</context>
<context>
    <name>Form12</name>
    <message>
        <source>Report Set-Up</source>
        <translation>Bericht einrichten</translation>
    </message>
    <message>
        <source>Report Type :</source>
        <translation>Berichtstyp:</translation>
    </message>
    <message>
        <source> Table List</source>
        <translation> Tabellenliste</translation>
    </message>
    <message>
        <source> Custom Page</source>
        <translation> Eigene Seite</translation>
    </message>
    <message>
        <source>  Labels</source>
        <translation>  Etiketten</translation>
    </message>
    <message>
        <source>Include :</source>
        <translation>Aufnehmen:</translation>
    </message>
    <message>
        <source>  Report Date</source>
        <translation>  Berichtsdatum</translation>
    </message>
    <message>
        <source>  Report Title</source>
        <translation>  Berichtstitel</translation>
    </message>
    <message>
        <source>Date :</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Title :</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Must Choose Report Type !</source>
        <translation>Berichtstyp muss gewählt werden!</translation>
    </message>
    <message>
        <source>No Type Choosen</source>
        <translation>Kein Typ gewählt</translation>
    </message>
</context>
<context>
    <name>Form13</name>
    <message>
        <source>Report Printing</source>
        <translation>Berichtsdruck</translation>
    </message>
    <message>
        <source>Filemint !</source>
        <translation>Filemint!</translation>
    </message>
    <message>
        <source>Print Table List</source>
        <translation>Tabellenliste drucken</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Seitenansicht</translation>
    </message>
    <message>
        <source>Printer SetUp</source>
        <translation>Drucker einrichten</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>There are no records to show.</source>
        <translation>Es gibt keine Datensätze zum Anzeigen.</translation>
    </message>
    <message>
        <source>No Records</source>
        <translation>Keine Datensätze</translation>
    </message>
</context>
<context>
    <name>Form14</name>
    <message>
        <source>Filemint Label Print</source>
        <translation>Filemint Etikettendruck</translation>
    </message>
    <message>
        <source>Print On Line %1 :</source>
        <translation>In Zeile %1 drucken:</translation>
    </message>
    <message>
        <source>Line %1 prints as</source>
        <translation>Zeile %1 druckt als</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Line %1 is a barcode, and barcodes print on a sheet of label stock only.
Choose a sheet, or print line %1 as text.</source>
        <translation>Zeile %1 ist ein Strichcode, und Strichcodes werden nur auf einem Etikettenbogen gedruckt.
Wählen Sie einen Bogen, oder drucken Sie Zeile %1 als Text.</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Strichcode</translation>
    </message>
</context>
<context>
    <name>Form15</name>
    <message>
        <source>Label Report</source>
        <translation>Etikettenbericht</translation>
    </message>
    <message>
        <source>Number of Labels across :</source>
        <translation>Etiketten nebeneinander:</translation>
    </message>
    <message>
        <source>Tab - Spaces Across:</source>
        <translation>Tab - Zeichen nebeneinander:</translation>
    </message>
    <message>
        <source>Number of Lines Between</source>
        <translation>Leerzeilen dazwischen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Must Enter # Across !</source>
        <translation>Anzahl nebeneinander eingeben!</translation>
    </message>
    <message>
        <source>Must Enter # Spaces !</source>
        <translation>Anzahl Zeichen eingeben!</translation>
    </message>
    <message>
        <source>Must Enter # Lines !</source>
        <translation>Anzahl Zeilen eingeben!</translation>
    </message>
    <message>
        <source>Missing Number</source>
        <translation>Zahl fehlt</translation>
    </message>
</context>
<context>
    <name>Form18</name>
    <message>
        <source>Create DataBase</source>
        <translation>Datenbank erstellen</translation>
    </message>
    <message>
        <source>Current Data Directory :</source>
        <translation>Aktuelles Datenverzeichnis:</translation>
    </message>
    <message>
        <source>Name for New DataBase:</source>
        <translation>Name der neuen Datenbank:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Define Table ?</source>
        <translation>Tabelle definieren ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Do you wish to change this ?</source>
        <translation>Möchten Sie dies ändern ?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>&amp;Create DataBase</source>
        <translation>&amp;Datenbank erstellen</translation>
    </message>
    <message>
        <source>C&amp;hoose Table</source>
        <translation>Tabelle &amp;wählen</translation>
    </message>
    <message>
        <source>Delete &amp;Table</source>
        <translation>Tabelle &amp;löschen</translation>
    </message>
    <message>
        <source>Cha&amp;nge</source>
        <translation>Ä&amp;ndern</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>Ungültiger Name</translation>
    </message>
    <message>
        <source>Cannot use &apos;.&apos; in file name</source>
        <translation>„.“ ist im Dateinamen nicht erlaubt</translation>
    </message>
    <message>
        <source>Cannot use &apos;%1&apos; in file name</source>
        <translation>„%1“ ist im Dateinamen nicht erlaubt</translation>
    </message>
    <message>
        <source>Must Enter a Name</source>
        <translation>Ein Name muss eingegeben werden</translation>
    </message>
    <message>
        <source>Create New DataBase (cut to %1) - </source>
        <translation>Neue Datenbank erstellen (gekürzt auf %1) - </translation>
    </message>
    <message>
        <source>Create New DataBase - </source>
        <translation>Neue Datenbank erstellen - </translation>
    </message>
    <message>
        <source>DataBase Created !</source>
        <translation>Datenbank erstellt!</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>DataBase Management System</source>
        <translation>Datenbankverwaltung</translation>
    </message>
    <message>
        <source>Version 1.6</source>
        <translation>Version 1.6</translation>
    </message>
    <message>
        <source>Copyright 1994</source>
        <translation>Copyright 1994</translation>
    </message>
</context>
<context>
    <name>Form27</name>
    <message>
        <source>Begins with</source>
        <translation>Beginnt mit</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Enthält</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Entspricht</translation>
    </message>
    <message>
        <source>Greater than</source>
        <translation>Größer als</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>Kleiner als</translation>
    </message>
    <message>
        <source>Not equal</source>
        <translation>Ungleich</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>And</source>
        <translation>Und</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>Oder</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Look Up Criteria</source>
        <translation>Suchkriterien</translation>
    </message>
    <message>
        <source>Define</source>
        <extracomment>Button: begins a new criterion.</extracomment>
        <translation>Festlegen</translation>
    </message>
    <message>
        <source>O.K.</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Search Field :</source>
        <translation>Suchfeld:</translation>
    </message>
    <message>
        <source>Search For :</source>
        <translation>Suchen nach:</translation>
    </message>
    <message>
        <source>Add more criteria ?</source>
        <translation>Weitere Kriterien hinzufügen ?</translation>
    </message>
    <message>
        <source>Operator :</source>
        <translation>Operator:</translation>
    </message>
    <message>
        <source>Search field :</source>
        <translation>Suchfeld:</translation>
    </message>
    <message>
        <source>Type :</source>
        <extracomment>Heading of the column of comparisons (&quot;Begins with&quot;, &quot;Contains&quot;, ...).</extracomment>
        <translation>Vergleich:</translation>
    </message>
    <message>
        <source>Search for :</source>
        <translation>Suchen nach:</translation>
    </message>
    <message>
        <source>No records match the look-up criteria.</source>
        <translation>Keine Datensätze entsprechen den Suchkriterien.</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Custom Page</source>
        <translation>Eigene Seite</translation>
    </message>
    <message>
        <source>Print as %1</source>
        <translation>Als %1 drucken</translation>
    </message>
    <message>
        <source>Prints as %1</source>
        <translation>Druckt als %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Printer SetUp</source>
        <translation>Drucker einrichten</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Directory Set-Up</source>
        <translation>Verzeichnis einrichten</translation>
    </message>
    <message>
        <source>Current Data Directory :</source>
        <translation>Aktuelles Datenverzeichnis:</translation>
    </message>
    <message>
        <source>New Data Drive :</source>
        <translation>Neues Datenlaufwerk:</translation>
    </message>
    <message>
        <source>New Data Directory :</source>
        <translation>Neues Datenverzeichnis:</translation>
    </message>
    <message>
        <source>O.K.</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Change</source>
        <extracomment>a button: choose the folder from the lists</extracomment>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Type the folder of the data, or choose it with Change.</source>
        <translation>Geben Sie den Ordner der Daten ein, oder wählen Sie ihn mit „Ändern“.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Der Ordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file, not a folder.</source>
        <translation>„%1“ ist eine Datei, kein Ordner.</translation>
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
    <message>
        <source>What was typed into the record could not be stored. Discard it and close the window?</source>
        <translation>Die Eingaben im Datensatz konnten nicht gespeichert werden. Verwerfen und das Fenster schließen?</translation>
    </message>
    <message>
        <source>Page 1</source>
        <extracomment>A page of the window&apos;s entry boxes.</extracomment>
        <translation>Seite 1</translation>
    </message>
    <message>
        <source>Page 2</source>
        <translation>Seite 2</translation>
    </message>
    <message>
        <source>Page 3</source>
        <translation>Seite 3</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Datensätze</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>What was typed into the record could not be stored. Discard it and change the table?</source>
        <translation>Die Eingaben im Datensatz konnten nicht gespeichert werden. Verwerfen und die Tabelle ändern?</translation>
    </message>
    <message>
        <source>&amp;Join Tables</source>
        <translation>Tabellen &amp;verknüpfen</translation>
    </message>
    <message>
        <source>&amp;Save Change</source>
        <translation>Änderung s&amp;peichern</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Browse Records</source>
        <translation>Datensätze durchblättern</translation>
    </message>
    <message>
        <source>Change Records</source>
        <translation>Datensätze ändern</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>Datensatz löschen</translation>
    </message>
    <message>
        <source>Must Choose a Record </source>
        <translation>Ein Datensatz muss gewählt werden </translation>
    </message>
    <message>
        <source>ARE You SURE ?</source>
        <translation>SIND Sie SICHER ?</translation>
    </message>
    <message>
        <source>No Current Record</source>
        <translation>Kein aktueller Datensatz</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Kein Datensatz</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>What was typed into the record could not be stored. Discard it and exit?</source>
        <translation>Die Eingaben im Datensatz konnten nicht gespeichert werden. Verwerfen und beenden?</translation>
    </message>
    <message>
        <source>Change Record</source>
        <translation>Datensatz ändern</translation>
    </message>
    <message>
        <source>%1 is read-only here</source>
        <translation>%1 ist hier schreibgeschützt</translation>
    </message>
</context>
<context>
    <name>Form9</name>
    <message>
        <source>Create Table</source>
        <translation>Tabelle erstellen</translation>
    </message>
    <message>
        <source>Current Directory :</source>
        <translation>Aktuelles Verzeichnis:</translation>
    </message>
    <message>
        <source>Current DataBase :</source>
        <translation>Aktuelle Datenbank:</translation>
    </message>
    <message>
        <source>New Table Name :</source>
        <translation>Name der neuen Tabelle:</translation>
    </message>
    <message>
        <source>Change Directory</source>
        <translation>Verzeichnis ändern</translation>
    </message>
    <message>
        <source>Change DataBase</source>
        <translation>Datenbank ändern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Crea&amp;te DataBase</source>
        <translation>&amp;Datenbank erstellen</translation>
    </message>
    <message>
        <source>C&amp;hoose Table</source>
        <translation>Tabelle &amp;wählen</translation>
    </message>
    <message>
        <source>&amp;Create Table</source>
        <translation>Tabelle e&amp;rstellen</translation>
    </message>
    <message>
        <source>Cha&amp;nge </source>
        <translation>Ä&amp;ndern </translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>Be&amp;richte</translation>
    </message>
    <message>
        <source>No DataBase Exists</source>
        <translation>Keine Datenbank vorhanden</translation>
    </message>
    <message>
        <source>Non-Existant</source>
        <translation>Nicht vorhanden</translation>
    </message>
    <message>
        <source>Must Name !</source>
        <translation>Name erforderlich!</translation>
    </message>
    <message>
        <source>Name Table</source>
        <translation>Tabelle benennen</translation>
    </message>
    <message>
        <source>Must Choose Another Name !</source>
        <translation>Anderen Namen wählen!</translation>
    </message>
    <message>
        <source>Duplicate Name</source>
        <translation>Doppelter Name</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>Filemint Help Contents</source>
        <translation>Inhalt der Filemint-Hilfe</translation>
    </message>
    <message>
        <source>contents, index, overview, help</source>
        <translation>Inhalt, Index, Überblick, Hilfe</translation>
    </message>
    <message>
        <source>Filemint keeps your information in database files (with the extension .Mdb) in one data directory. Each database holds tables; each table holds records made of fields.</source>
        <translation>Filemint bewahrt Ihre Informationen in Datenbankdateien (mit der Endung .Mdb) in einem Datenverzeichnis auf. Jede Datenbank enthält Tabellen; jede Tabelle enthält Datensätze, die aus Feldern bestehen.</translation>
    </message>
    <message>
        <source>A typical session: choose the data directory once with SetUp, choose a database and a table with Choose Table, then add, change, browse or look up records, and print a report. These commands are on the DataBase, Reports and Printer menus; the most used ones also have a tool button. The Exchange menu reads and writes CSV files and works with databases on a server.</source>
        <translation>Eine typische Sitzung: Wählen Sie einmal mit „Einrichten“ das Datenverzeichnis, wählen Sie mit „Tabelle wählen“ eine Datenbank und eine Tabelle, dann können Sie Datensätze hinzufügen, ändern, durchblättern oder suchen und einen Bericht drucken. Diese Befehle stehen in den Menüs „Datenbank“, „Berichte“ und „Drucker“; die meistbenutzten haben auch eine Schaltfläche in der Werkzeugleiste. Das Menü „Austausch“ liest und schreibt CSV-Dateien und arbeitet mit Datenbanken auf einem Server.</translation>
    </message>
    <message>
        <source>Press F1 while a menu item is highlighted, or while a window is active, to read about that task. Use Search to find a topic by a word.</source>
        <translation>Drücken Sie F1, während ein Menüeintrag markiert oder ein Fenster aktiv ist, um etwas über diese Aufgabe zu lesen. Mit „Hilfe durchsuchen“ finden Sie ein Thema anhand eines Wortes.</translation>
    </message>
    <message>
        <source>SetUp: choosing the data directory</source>
        <translation>Einrichten: das Datenverzeichnis wählen</translation>
    </message>
    <message>
        <source>setup, set-up, data directory, directory, drive, folder</source>
        <translation>einrichten, Einrichtung, Datenverzeichnis, Verzeichnis, Laufwerk, Ordner</translation>
    </message>
    <message>
        <source>Filemint looks for database files in the data directory and remembers it between runs.</source>
        <translation>Filemint sucht Datenbankdateien im Datenverzeichnis und merkt es sich zwischen den Programmstarts.</translation>
    </message>
    <message>
        <source>Choose SetUp on the DataBase menu. The Directory Set-Up window shows the current data directory. Click Change, pick the drive and then the directory in the lists, or type the folder into the box, and click O.K. (or press Enter) to make it the data directory. A typed folder that does not exist is refused with a message. Exit leaves everything as it was.</source>
        <translation>Wählen Sie im Menü „Datenbank“ den Befehl „Einrichten“. Das Fenster „Verzeichnis einrichten“ zeigt das aktuelle Datenverzeichnis. Klicken Sie auf „Ändern“, wählen Sie in den Listen das Laufwerk und dann das Verzeichnis, oder geben Sie den Ordner in das Eingabefeld ein, und klicken Sie auf „OK“ (oder drücken Sie die Eingabetaste), um ihn zum Datenverzeichnis zu machen. Ein eingegebener Ordner, der nicht existiert, wird mit einer Meldung abgelehnt. „Beenden“ lässt alles, wie es war.</translation>
    </message>
    <message>
        <source>Choose Table</source>
        <translation>Tabelle wählen</translation>
    </message>
    <message>
        <source>choose, open, database, table, select, pick</source>
        <translation>wählen, öffnen, Datenbank, Tabelle, auswählen, aussuchen</translation>
    </message>
    <message>
        <source>Choose Table opens the Choose DataBase window. The left list shows the database files of the data directory; click one to make it the current database, and its tables appear in the right list. Click a table to make it the current table.</source>
        <translation>„Tabelle wählen“ öffnet das Fenster „Datenbank wählen“. Die linke Liste zeigt die Datenbankdateien des Datenverzeichnisses; klicken Sie auf eine, um sie zur aktuellen Datenbank zu machen, und ihre Tabellen erscheinen in der rechten Liste. Klicken Sie auf eine Tabelle, um sie zur aktuellen Tabelle zu machen.</translation>
    </message>
    <message>
        <source>The status bar at the bottom of the main window shows the database and the table you chose. Most record and report commands need a table chosen first.</source>
        <translation>Die Statusleiste unten im Hauptfenster zeigt die gewählte Datenbank und Tabelle. Die meisten Befehle für Datensätze und Berichte brauchen zuerst eine gewählte Tabelle.</translation>
    </message>
    <message>
        <source>Query window: looking up records</source>
        <translation>Fenster „Suchen“: Datensätze suchen</translation>
    </message>
    <message>
        <source>look up, lookup, criteria, search, filter, find records, query</source>
        <translation>suchen, Suche, Kriterien, finden, Filter, Datensätze finden, Abfrage</translation>
    </message>
    <message>
        <source>The Query window narrows the records down to those that match your criteria.</source>
        <translation>Das Fenster „Suchen“ schränkt die Datensätze auf die ein, die Ihren Kriterien entsprechen.</translation>
    </message>
    <message>
        <source>Click Define. Click a field in the list, then a comparison: Begins with, Contains, Matches, Greater than, Less than or Not equal. Type the value to look for and click in the box. Answer Yes to add another criterion and choose And or Or to join it, or No to finish. Then click O.K.: the record window shows only the matching records.</source>
        <translation>Klicken Sie auf „Festlegen“. Klicken Sie auf ein Feld in der Liste, dann auf einen Vergleich: „Beginnt mit“, „Enthält“, „Entspricht“, „Größer als“, „Kleiner als“ oder „Ungleich“. Geben Sie den gesuchten Wert ein und klicken Sie in das Eingabefeld. Antworten Sie „Ja“, um ein weiteres Kriterium hinzuzufügen, und wählen Sie „Und“ oder „Oder“, um es anzuschließen, oder „Nein“, um abzuschließen. Klicken Sie dann auf „OK“: Das Datensatzfenster zeigt nur die passenden Datensätze.</translation>
    </message>
    <message>
        <source>Cancel, or a double click on the window&apos;s background, clears the criteria and starts again.</source>
        <translation>„Abbrechen“ oder ein Doppelklick auf den Hintergrund des Fensters löscht die Kriterien und beginnt von vorn.</translation>
    </message>
    <message>
        <source>With the keyboard: the arrow keys pick an entry of a list and Enter chooses it; Enter in the value box takes the value; after the last answer Enter is O.K. Enter never cancels a look-up; Escape does.</source>
        <translation>Mit der Tastatur: Die Pfeiltasten wählen einen Eintrag einer Liste, und die Eingabetaste übernimmt ihn; die Eingabetaste im Eingabefeld für den Wert übernimmt den Wert; nach der letzten Antwort wirkt die Eingabetaste wie „OK“. Die Eingabetaste bricht eine Suche nie ab; Escape tut es.</translation>
    </message>
    <message>
        <source>While a look-up is in force, Browse, Change, the reports and the CSV export take its records only, and the status bar says so with the count (&quot;Look-up: 3 of 4&quot;). Show All Records on the View menu makes the whole table the source again.</source>
        <translation>Solange eine Suche aktiv ist, nehmen „Durchblättern“, „Ändern“, die Berichte und der CSV-Export nur ihre Datensätze, und die Statusleiste sagt es mit der Anzahl („Suche: 3 von 4“). „Alle Datensätze zeigen“ im Menü „Ansicht“ macht wieder die ganze Tabelle zur Quelle.</translation>
    </message>
    <message>
        <source>Create Database</source>
        <translation>Datenbank erstellen</translation>
    </message>
    <message>
        <source>create, new database, mdb, file</source>
        <translation>erstellen, neue Datenbank, mdb, Datei</translation>
    </message>
    <message>
        <source>Create Database makes a new, empty database file in the current data directory.</source>
        <translation>„Datenbank erstellen“ legt eine neue, leere Datenbankdatei im aktuellen Datenverzeichnis an.</translation>
    </message>
    <message>
        <source>Type a name of up to 64 characters for the new database (a longer one is cut, and the window says so); it cannot hold a &quot;.&quot; or a &quot;/&quot;. Filemint adds the extension .Mdb. You may move to another directory of the drive first. When the file has been made it becomes the current database, and Filemint offers to define a first table in it.</source>
        <translation>Geben Sie einen Namen mit bis zu 64 Zeichen für die neue Datenbank ein (ein längerer wird gekürzt, und das Fenster sagt es); er darf keinen „.“ und keinen „/“ enthalten. Filemint hängt die Endung .Mdb an. Sie können vorher in ein anderes Verzeichnis des Laufwerks wechseln. Sobald die Datei angelegt ist, wird sie die aktuelle Datenbank, und Filemint bietet an, eine erste Tabelle darin zu definieren.</translation>
    </message>
    <message>
        <source>Create Table and Define Table</source>
        <translation>Tabelle erstellen und Tabelle definieren</translation>
    </message>
    <message>
        <source>create table, new table, define, fields, field type, length, index, yes/no, memo, double, byte</source>
        <translation>Tabelle erstellen, neue Tabelle, definieren, Felder, Feldtyp, Länge, Index, Ja/Nein, Memo, Double, Byte</translation>
    </message>
    <message>
        <source>Create Table adds a new table to the current database. Type the table&apos;s name and click Create Table; you may first change the directory or the database with the check boxes.</source>
        <translation>„Tabelle erstellen“ fügt der aktuellen Datenbank eine neue Tabelle hinzu. Geben Sie den Namen der Tabelle ein und klicken Sie auf „Tabelle erstellen“; mit den Kontrollkästchen können Sie vorher das Verzeichnis oder die Datenbank wechseln.</translation>
    </message>
    <message>
        <source>The Define Table window follows. Click Add Fields, then for each field type its name, choose its type, type its length if it is a Text field and choose whether it is indexed. Each accepted field appears as a row of the grid. Click Save Fields to create the table. Filemint adds a numbered ID field of its own as the first field.</source>
        <translation>Danach folgt das Fenster „Tabelle definieren“. Klicken Sie auf „Felder hinzufügen“, geben Sie dann für jedes Feld seinen Namen ein, wählen Sie seinen Typ, geben Sie seine Länge ein, wenn es ein Textfeld ist, und wählen Sie, ob es indiziert wird. Jedes angenommene Feld erscheint als Zeile des Rasters. Klicken Sie auf „Felder speichern“, um die Tabelle anzulegen. Filemint fügt als erstes Feld ein eigenes, nummeriertes ID-Feld hinzu.</translation>
    </message>
    <message>
        <source>The types: Text (up to the length you give, 1 to 255 characters), Integer (whole numbers from -32768 to 32767), Currency (amounts with up to four decimals), Single and Double (numbers with a fraction; Double keeps about 15 digits, Single about 7), Long (whole numbers of about nine digits), Date, Yes/No (a flag such as &quot;Paid&quot;), Memo (text of any length, for notes) and Byte (whole numbers from 0 to 255). Only a Text field takes a length; for every other type the Length box shows the field&apos;s fixed size. The last type, Look-up, takes its value from another table: see &quot;Look-up fields&quot;.</source>
        <translation>Die Typen: Text (bis zur angegebenen Länge, 1 bis 255 Zeichen), Ganzzahl (ganze Zahlen von -32768 bis 32767), Währung (Beträge mit bis zu vier Nachkommastellen), Single und Double (Zahlen mit Nachkommastellen; Double behält etwa 15 Stellen, Single etwa 7), Long (ganze Zahlen mit etwa neun Stellen), Datum, Ja/Nein (ein Merkmal wie „Bezahlt“), Memo (Text beliebiger Länge, für Notizen) und Byte (ganze Zahlen von 0 bis 255). Nur ein Textfeld hat eine Länge; bei jedem anderen Typ zeigt das Eingabefeld „Länge“ die feste Größe des Feldes. Der letzte Typ, Nachschlagen, holt seinen Wert aus einer anderen Tabelle: siehe „Nachschlagefelder“.</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>Datensatz löschen</translation>
    </message>
    <message>
        <source>delete, remove, erase, record</source>
        <translation>löschen, entfernen, tilgen, Datensatz</translation>
    </message>
    <message>
        <source>Delete Record removes the record that the record window shows.</source>
        <translation>„Datensatz löschen“ entfernt den Datensatz, den das Datensatzfenster zeigt.</translation>
    </message>
    <message>
        <source>Move to the record with the arrows of the Records bar, then choose Delete on the DataBase menu and answer OK to &quot;ARE You SURE ?&quot;. Cancel keeps the record. A table must be chosen and its fields shown first.</source>
        <translation>Gehen Sie mit den Pfeilen der Leiste „Datensätze“ zu dem Datensatz, wählen Sie dann im Menü „Datenbank“ den Befehl „Löschen“ und antworten Sie auf „SIND Sie SICHER ?“ mit „OK“. „Abbrechen“ behält den Datensatz. Vorher muss eine Tabelle gewählt sein und ihre Felder müssen angezeigt werden.</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>report, print, report set-up, title, date, fields, pdf, page numbers</source>
        <translation>Bericht, drucken, Bericht einrichten, Titel, Datum, Felder, PDF, Seitenzahlen</translation>
    </message>
    <message>
        <source>Filemint prints three kinds of report: a table list, mailing labels and a custom page.</source>
        <translation>Filemint druckt drei Arten von Berichten: eine Tabellenliste, Adressetiketten und eine eigene Seite.</translation>
    </message>
    <message>
        <source>To reach Report Set-Up, choose Choose Table, click the database and then the table to report on, and choose Print Report on the Choose DataBase window&apos;s Reports menu.</source>
        <translation>Um zu „Bericht einrichten“ zu gelangen, wählen Sie „Tabelle wählen“, klicken Sie auf die Datenbank und dann auf die Tabelle für den Bericht, und wählen Sie im Menü „Berichte“ des Fensters „Datenbank wählen“ den Befehl „Bericht drucken“.</translation>
    </message>
    <message>
        <source>In Report Set-Up choose the report type, and type a title and a date if the report should carry them; then choose Print Report on its Reports menu. In the Reports window click the fields to print in the order you want them, optionally click Run Query to print only some records, and click Run Report. A table list carries the title and the date (without them, the table&apos;s name and today&apos;s date) over its first page, the field names over every page, and the page number at each page&apos;s foot.</source>
        <translation>Wählen Sie in „Bericht einrichten“ den Berichtstyp, und geben Sie einen Titel und ein Datum ein, wenn der Bericht sie tragen soll; wählen Sie dann in seinem Menü „Berichte“ den Befehl „Bericht drucken“. Klicken Sie im Fenster „Berichte“ die zu druckenden Felder in der gewünschten Reihenfolge an, klicken Sie wahlweise auf „Suche ausführen“, um nur einige Datensätze zu drucken, und klicken Sie auf „Bericht ausführen“. Eine Tabellenliste trägt den Titel und das Datum (ohne sie den Namen der Tabelle und das heutige Datum) über ihrer ersten Seite, die Feldnamen über jeder Seite und die Seitenzahl am Fuß jeder Seite.</translation>
    </message>
    <message>
        <source>Before anything prints you see where it goes: the printer chosen in Printer SetUp, or, without one, a file dialog for a PDF file named after the table and the report (an existing file is replaced only when you say so). Afterwards the status bar tells how many pages went where.</source>
        <translation>Bevor etwas gedruckt wird, sehen Sie, wohin es geht: an den in „Drucker einrichten“ gewählten Drucker oder, ohne einen, in einen Dateidialog für eine PDF-Datei, die nach der Tabelle und dem Bericht benannt ist (eine vorhandene Datei wird nur ersetzt, wenn Sie es sagen). Danach sagt die Statusleiste, wie viele Seiten wohin gingen.</translation>
    </message>
    <message>
        <source>Add Record</source>
        <translation>Datensatz hinzufügen</translation>
    </message>
    <message>
        <source>add, new record, enter, type, save</source>
        <translation>hinzufügen, neuer Datensatz, eingeben, tippen, speichern</translation>
    </message>
    <message>
        <source>Add Record opens the record window with a new, empty record of the current table.</source>
        <translation>„Datensatz hinzufügen“ öffnet das Datensatzfenster mit einem neuen, leeren Datensatz der aktuellen Tabelle.</translation>
    </message>
    <message>
        <source>Type a value into each field&apos;s box; use Next Page and Previous Page when the table has more than sixteen fields. Choose Save Change to store the record; Filemint checks numbers and dates first and tells you which value is wrong. A new empty record follows, ready for the next one, and the status bar says which record was saved.</source>
        <translation>Geben Sie in das Eingabefeld jedes Feldes einen Wert ein; benutzen Sie „Nächste Seite“ und „Vorherige Seite“, wenn die Tabelle mehr als sechzehn Felder hat. Wählen Sie „Änderung speichern“, um den Datensatz zu speichern; Filemint prüft zuerst Zahlen und Datumsangaben und sagt Ihnen, welcher Wert falsch ist. Danach folgt ein neuer, leerer Datensatz für den nächsten, und die Statusleiste sagt, welcher Datensatz gespeichert wurde.</translation>
    </message>
    <message>
        <source>Enter moves to the next box and Ctrl+S saves; the topic &quot;Keys of the record window&quot; lists every key.</source>
        <translation>Die Eingabetaste geht zum nächsten Eingabefeld und Strg+S speichert; das Thema „Tasten des Datensatzfensters“ nennt jede Taste.</translation>
    </message>
    <message>
        <source>Keys of the record window</source>
        <translation>Tasten des Datensatzfensters</translation>
    </message>
    <message>
        <source>keys, keyboard, shortcuts, record window, enter, page down, page up, escape, ctrl+s</source>
        <translation>Tasten, Tastatur, Tastenkürzel, Datensatzfenster, Eingabetaste, Bild ab, Bild auf, Escape, Strg+S</translation>
    </message>
    <message>
        <source>These keys work while the cursor is in a box of the record window:</source>
        <translation>Diese Tasten wirken, während der Cursor in einem Eingabefeld des Datensatzfensters steht:</translation>
    </message>
    <message>
        <source>Enter: go to the next field&apos;s box (on to the next page after the last box of a page, and from the last field back to the first).</source>
        <translation>Eingabetaste: zum Eingabefeld des nächsten Feldes (nach dem letzten Eingabefeld einer Seite weiter auf die nächste Seite, und vom letzten Feld zurück zum ersten).</translation>
    </message>
    <message>
        <source>Tab and Shift+Tab: the next and the previous box, in the order of the fields.</source>
        <translation>Tab und Umschalt+Tab: das nächste und das vorherige Eingabefeld, in der Reihenfolge der Felder.</translation>
    </message>
    <message>
        <source>Ctrl+S: Save Change (store the record and start a new, empty one).</source>
        <translation>Strg+S: „Änderung speichern“ (den Datensatz speichern und einen neuen, leeren beginnen).</translation>
    </message>
    <message>
        <source>Page Down and Page Up: the next and the previous record; Ctrl+Page Down and Ctrl+Page Up do the same.</source>
        <translation>Bild ab und Bild auf: der nächste und der vorherige Datensatz; Strg+Bild ab und Strg+Bild auf tun dasselbe.</translation>
    </message>
    <message>
        <source>Ctrl+Home and Ctrl+End: the first and the last record.</source>
        <translation>Strg+Pos1 und Strg+Ende: der erste und der letzte Datensatz.</translation>
    </message>
    <message>
        <source>Escape: take back what you typed into this box; pressed again, everything typed into the record.</source>
        <translation>Escape: nimmt zurück, was Sie in dieses Eingabefeld getippt haben; nochmals gedrückt, alles in den Datensatz Getippte.</translation>
    </message>
    <message>
        <source>Shift+F2: show the whole text of the box in a larger window (a double click does the same in a memo field&apos;s box).</source>
        <translation>Umschalt+F2: zeigt den ganzen Text des Eingabefeldes in einem größeren Fenster (ein Doppelklick tut dasselbe im Eingabefeld eines Memofeldes).</translation>
    </message>
    <message>
        <source>F1: this help, for what the window shows.</source>
        <translation>F1: diese Hilfe, zu dem, was das Fenster zeigt.</translation>
    </message>
    <message>
        <source>Moving to another record stores what you typed first. When another program or user changed the record meanwhile, Filemint asks: Yes shows the stored record (your typing is dropped), No goes back to your typing.</source>
        <translation>Wenn Sie zu einem anderen Datensatz gehen, wird zuerst gespeichert, was Sie getippt haben. Hat ein anderes Programm oder ein anderer Benutzer den Datensatz inzwischen geändert, fragt Filemint: „Ja“ zeigt den gespeicherten Datensatz (Ihre Eingabe wird verworfen), „Nein“ kehrt zu Ihrer Eingabe zurück.</translation>
    </message>
    <message>
        <source>Change Records</source>
        <translation>Datensätze ändern</translation>
    </message>
    <message>
        <source>change, edit, update, modify, record</source>
        <translation>ändern, bearbeiten, aktualisieren, verändern, Datensatz</translation>
    </message>
    <message>
        <source>Change Record shows the records of the current table, or those your last look-up found, one at a time.</source>
        <translation>„Datensatz ändern“ zeigt die Datensätze der aktuellen Tabelle, oder die, die Ihre letzte Suche gefunden hat, einzeln nacheinander.</translation>
    </message>
    <message>
        <source>Move between records with the arrows of the Records bar and type over the values you want to change. The change is stored when you move to another record or choose Save Change. If a value cannot be stored you are told, and what you typed stays in the box.</source>
        <translation>Gehen Sie mit den Pfeilen der Leiste „Datensätze“ von Datensatz zu Datensatz und überschreiben Sie die Werte, die Sie ändern möchten. Die Änderung wird gespeichert, wenn Sie zu einem anderen Datensatz gehen oder „Änderung speichern“ wählen. Kann ein Wert nicht gespeichert werden, erfahren Sie es, und Ihre Eingabe bleibt im Eingabefeld.</translation>
    </message>
    <message>
        <source>Table List report</source>
        <translation>Bericht Tabellenliste</translation>
    </message>
    <message>
        <source>table list, list, print, preview, columns</source>
        <translation>Tabellenliste, Liste, drucken, Seitenansicht, Spalten</translation>
    </message>
    <message>
        <source>The table list prints the fields you picked in the Reports window in columns, one record per line.</source>
        <translation>Die Tabellenliste druckt die im Fenster „Berichte“ gewählten Felder in Spalten, einen Datensatz pro Zeile.</translation>
    </message>
    <message>
        <source>Print Preview shows the records on the screen first. Print sends the list to the current printer. Printer SetUp chooses the printer. Exit goes back to the Reports window.</source>
        <translation>„Seitenansicht“ zeigt die Datensätze zuerst auf dem Bildschirm. „Drucken“ schickt die Liste an den aktuellen Drucker. „Drucker einrichten“ wählt den Drucker. „Beenden“ kehrt zum Fenster „Berichte“ zurück.</translation>
    </message>
    <message>
        <source>Custom Page report</source>
        <translation>Bericht Eigene Seite</translation>
    </message>
    <message>
        <source>custom page, layout, drag, labels, page, print</source>
        <translation>eigene Seite, Layout, ziehen, Beschriftungen, Seite, drucken</translation>
    </message>
    <message>
        <source>The custom page prints one page per record, laid out as you like.</source>
        <translation>Die eigene Seite druckt eine Seite pro Datensatz, angeordnet, wie Sie möchten.</translation>
    </message>
    <message>
        <source>The window shows a label for each field you picked, and the title and date if you typed them. Drag the labels to where the values should appear on the page, then click Print. Printer SetUp chooses the printer; Exit goes back.</source>
        <translation>Das Fenster zeigt eine Beschriftung für jedes gewählte Feld und, wenn Sie sie eingegeben haben, den Titel und das Datum. Ziehen Sie die Beschriftungen dorthin, wo die Werte auf der Seite stehen sollen, und klicken Sie dann auf „Drucken“. „Drucker einrichten“ wählt den Drucker; „Beenden“ kehrt zurück.</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiketten</translation>
    </message>
    <message>
        <source>labels, mailing labels, across, spacing, lines</source>
        <translation>Etiketten, Adressetiketten, nebeneinander, Abstand, Zeilen</translation>
    </message>
    <message>
        <source>Labels prints one label per record, several side by side.</source>
        <translation>„Etiketten“ druckt ein Etikett pro Datensatz, mehrere nebeneinander.</translation>
    </message>
    <message>
        <source>In the Label Report window type how many labels stand across the sheet, how many print columns lie from one label column to the next, and how many blank lines separate the rows, then click OK. In the print window click a line box, then click field names in the list to put them on that line, separated by &quot;;&quot; (up to four per line, five lines). Click Print.</source>
        <translation>Geben Sie im Fenster „Etikettenbericht“ ein, wie viele Etiketten nebeneinander auf dem Bogen stehen, wie viele Druckspalten von einer Etikettenspalte zur nächsten liegen und wie viele Leerzeilen die Reihen trennen, und klicken Sie dann auf „OK“. Klicken Sie im Druckfenster auf ein Zeilenfeld und dann auf Feldnamen in der Liste, um sie in diese Zeile zu setzen, getrennt durch „;“ (bis zu vier pro Zeile, fünf Zeilen). Klicken Sie auf „Drucken“.</translation>
    </message>
    <message>
        <source>Every row of labels is as high as the last line box that holds names, then the blank lines between. A label&apos;s line is cut where the next label begins; a row that does not fit on the rest of the page starts the next page. The printer writes 12 characters to the inch and 6 lines to the inch.</source>
        <translation>Jede Reihe von Etiketten ist so hoch wie das letzte Zeilenfeld, das Namen enthält, dazu die Leerzeilen dazwischen. Die Zeile eines Etiketts wird dort abgeschnitten, wo das nächste Etikett beginnt; eine Reihe, die nicht mehr auf den Rest der Seite passt, beginnt die nächste Seite. Der Drucker schreibt 12 Zeichen pro Zoll und 6 Zeilen pro Zoll.</translation>
    </message>
    <message>
        <source>Common label sheets, with the half-inch margins Printer SetUp starts with and lines of up to 25 characters:</source>
        <translation>Übliche Etikettenbögen, mit den Rändern von einem halben Zoll, mit denen „Drucker einrichten“ beginnt, und Zeilen von bis zu 25 Zeichen:</translation>
    </message>
    <message>
        <source>Letter, 3 across and 10 down (2 5/8 x 1 inch labels): 3 labels across, 33 spaces across, 1 line between; use line boxes 1 to 5.</source>
        <translation>Letter, 3 nebeneinander und 10 untereinander (Etiketten 2 5/8 x 1 Zoll): 3 Etiketten nebeneinander, 33 Zeichen nebeneinander, 1 Zeile dazwischen; benutzen Sie die Zeilenfelder 1 bis 5.</translation>
    </message>
    <message>
        <source>A4, 3 across and 7 down (63.5 x 38.1 mm labels): 3 labels across, 31 spaces across, 4 lines between; leave line box 1 empty and use line boxes 2 to 5.</source>
        <translation>A4, 3 nebeneinander und 7 untereinander (Etiketten 63,5 x 38,1 mm): 3 Etiketten nebeneinander, 31 Zeichen nebeneinander, 4 Zeilen dazwischen; lassen Sie Zeilenfeld 1 leer und benutzen Sie die Zeilenfelder 2 bis 5.</translation>
    </message>
    <message>
        <source>To print on a sheet of label stock by its maker and product number instead, choose the sheet under the buttons of the print window (see the topic &quot;Label stock&quot;).</source>
        <translation>Um stattdessen auf einen Etikettenbogen nach Hersteller und Produktnummer zu drucken, wählen Sie den Bogen unter den Schaltflächen des Druckfensters (siehe das Thema „Etikettenbögen“).</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>query, look up, criteria, search</source>
        <translation>suchen, Suche, Kriterien, Abfrage, finden</translation>
    </message>
    <message>
        <source>Query opens the Query window, where you look up the records that match criteria of your own. A database and a table must be chosen first. See the topic &quot;Query window: looking up records&quot; for the steps.</source>
        <translation>„Suchen“ öffnet das Fenster „Suchen“, in dem Sie die Datensätze suchen, die Ihren eigenen Kriterien entsprechen. Vorher müssen eine Datenbank und eine Tabelle gewählt sein. Die Schritte beschreibt das Thema „Fenster ‚Suchen‘: Datensätze suchen“.</translation>
    </message>
    <message>
        <source>Browse Records</source>
        <translation>Datensätze durchblättern</translation>
    </message>
    <message>
        <source>browse, view, look at, records, next, previous</source>
        <translation>durchblättern, ansehen, anschauen, Datensätze, nächster, vorheriger</translation>
    </message>
    <message>
        <source>Browse shows the records of the current table, or those of your last look-up, in the record window. Move between them with the first, previous, next and last arrows of the Records bar.</source>
        <translation>„Durchblättern“ zeigt die Datensätze der aktuellen Tabelle, oder die Ihrer letzten Suche, im Datensatzfenster. Wechseln Sie zwischen ihnen mit den Pfeilen für den ersten, vorherigen, nächsten und letzten Datensatz in der Leiste „Datensätze“.</translation>
    </message>
    <message>
        <source>The DataBase menu</source>
        <translation>Das Menü „Datenbank“</translation>
    </message>
    <message>
        <source>database menu, menu, commands</source>
        <translation>Menü Datenbank, Menü, Befehle</translation>
    </message>
    <message>
        <source>The DataBase menu holds the commands for databases, tables and records: Create Database, Choose Table, Create Table, Delete Table, Add Record, Change Record, Query, Browse, Delete Record, SetUp and Exit (or Close on the task windows). Press F1 on an item to read about it.</source>
        <translation>Das Menü „Datenbank“ enthält die Befehle für Datenbanken, Tabellen und Datensätze: „Datenbank erstellen“, „Tabelle wählen“, „Tabelle erstellen“, „Tabelle löschen“, „Datensatz hinzufügen“, „Datensatz ändern“, „Suchen“, „Durchblättern“, „Datensatz löschen“, „Einrichten“ und „Beenden“ (oder „Schließen“ in den Aufgabenfenstern). Drücken Sie F1 auf einem Eintrag, um etwas darüber zu lesen.</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>Tabelle löschen</translation>
    </message>
    <message>
        <source>delete table, remove table, drop</source>
        <translation>Tabelle löschen, Tabelle entfernen, verwerfen</translation>
    </message>
    <message>
        <source>Delete Table removes a whole table and all its records from the current database.</source>
        <translation>„Tabelle löschen“ entfernt eine ganze Tabelle mit allen ihren Datensätzen aus der aktuellen Datenbank.</translation>
    </message>
    <message>
        <source>Choose the database and click the table, then choose Delete Table. Filemint asks twice before it deletes; answer No to keep the table. Before the table goes, Filemint keeps a safety copy of the database file (see Safety Copies). Afterwards no table is current (the status bar shows the database alone) until you choose one.</source>
        <translation>Wählen Sie die Datenbank und klicken Sie auf die Tabelle, wählen Sie dann „Tabelle löschen“. Filemint fragt zweimal, bevor es löscht; antworten Sie „Nein“, um die Tabelle zu behalten. Bevor die Tabelle verschwindet, legt Filemint eine Sicherheitskopie der Datenbankdatei an (siehe „Sicherheitskopien“). Danach ist keine Tabelle aktuell (die Statusleiste zeigt nur die Datenbank), bis Sie eine wählen.</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Drucker einrichten</translation>
    </message>
    <message>
        <source>printer, printer setup, print setup, paper</source>
        <translation>Drucker, Drucker einrichten, Druckeinrichtung, Papier</translation>
    </message>
    <message>
        <source>Printer Setup opens the system&apos;s print dialog. The printer and the settings you choose there are used by every report you print afterwards. Cancel leaves the printer as it was.</source>
        <translation>„Drucker einrichten“ öffnet den Druckdialog des Systems. Der Drucker und die Einstellungen, die Sie dort wählen, gelten für jeden Bericht, den Sie danach drucken. „Abbrechen“ lässt den Drucker, wie er war.</translation>
    </message>
    <message>
        <source>Show All Records</source>
        <translation>Alle Datensätze zeigen</translation>
    </message>
    <message>
        <source>show all records, all records, whole table, look-up, lookup, view</source>
        <translation>alle Datensätze zeigen, alle Datensätze, ganze Tabelle, Suche, Ansicht</translation>
    </message>
    <message>
        <source>After a look-up the record window, the reports and the CSV export take only the records that matched; the record window&apos;s bar and the status bar say so with the count, for example &quot;Look-up: 3 of 4&quot;.</source>
        <translation>Nach einer Suche nehmen das Datensatzfenster, die Berichte und der CSV-Export nur die passenden Datensätze; die Leiste des Datensatzfensters und die Statusleiste sagen es mit der Anzahl, zum Beispiel „Suche: 3 von 4“.</translation>
    </message>
    <message>
        <source>Choose Show All Records on the View menu to make the whole table the source again. The look-up&apos;s criteria are dropped; use Query to look up again.</source>
        <translation>Wählen Sie im Menü „Ansicht“ den Befehl „Alle Datensätze zeigen“, um wieder die ganze Tabelle zur Quelle zu machen. Die Kriterien der Suche werden verworfen; mit „Suchen“ suchen Sie erneut.</translation>
    </message>
    <message>
        <source>Sort Records</source>
        <translation>Datensätze sortieren</translation>
    </message>
    <message>
        <source>sort, sort records, order, sorted, ascending, descending, view</source>
        <translation>sortieren, Datensätze sortieren, Reihenfolge, sortiert, aufsteigend, absteigend, Ansicht</translation>
    </message>
    <message>
        <source>Sort Records on the View menu puts the records of the table, or of the last look-up, in the order you choose: up to three fields, each ascending or descending. The second field orders the records that are equal in the first, the third those equal in both.</source>
        <translation>„Datensätze sortieren“ im Menü „Ansicht“ bringt die Datensätze der Tabelle, oder die der letzten Suche, in die Reihenfolge, die Sie wählen: bis zu drei Felder, jedes aufsteigend oder absteigend. Das zweite Feld ordnet die Datensätze, die im ersten gleich sind, das dritte die, die in beiden gleich sind.</translation>
    </message>
    <message>
        <source>Texts are sorted alphabetically without regard to case or accents (Ärger sorts with the A&apos;s), numbers and amounts by value (negative ones first), dates by date, and No before Yes. Empty values come last in either direction; records that are equal in every chosen field stay in the order they were entered.</source>
        <translation>Texte werden alphabetisch sortiert, ohne Rücksicht auf Groß- und Kleinschreibung oder Akzente (Ärger steht bei den A), Zahlen und Beträge nach ihrem Wert (negative zuerst), Datumsangaben nach dem Datum, und Nein vor Ja. Leere Werte kommen in beiden Richtungen zuletzt; Datensätze, die in jedem gewählten Feld gleich sind, bleiben in der Reihenfolge, in der sie eingegeben wurden.</translation>
    </message>
    <message>
        <source>The record window, the table list, labels, the custom page and the exports then follow that order, and the status bar says it, for example &quot;Sorted by Name, Born descending&quot;. A new look-up keeps the order. Choose &quot;(none)&quot; as the first field to go back to the order of entry, or Show All Records to drop the look-up and the order.</source>
        <translation>Das Datensatzfenster, die Tabellenliste, die Etiketten, die eigene Seite und die Exporte folgen dann dieser Reihenfolge, und die Statusleiste nennt sie, zum Beispiel „Sortiert nach Name, Geboren absteigend“. Eine neue Suche behält die Reihenfolge bei. Wählen Sie „(keines)“ als erstes Feld, um zur Reihenfolge der Eingabe zurückzukehren, oder „Alle Datensätze zeigen“, um die Suche und die Reihenfolge zu verwerfen.</translation>
    </message>
    <message>
        <source>On a big table a sort by a number, amount, date or Yes/No field with an index shows its first record at once; other sorts take a moment, with a progress bar and Cancel when they take longer. While a table is sorted, records others add appear after the next sort or look-up; records others delete are skipped.</source>
        <translation>Bei einer großen Tabelle zeigt eine Sortierung nach einem Zahlen-, Betrags-, Datums- oder Ja/Nein-Feld mit Index ihren ersten Datensatz sofort; andere Sortierungen dauern einen Moment, mit einem Fortschrittsbalken und „Abbrechen“, wenn sie länger dauern. Solange eine Tabelle sortiert ist, erscheinen Datensätze, die andere hinzufügen, nach der nächsten Sortierung oder Suche; Datensätze, die andere löschen, werden übersprungen.</translation>
    </message>
    <message>
        <source>Table View</source>
        <translation>Tabellenansicht</translation>
    </message>
    <message>
        <source>table view, grid, rows, columns, spreadsheet view, many records, copy, view</source>
        <translation>Tabellenansicht, Raster, Zeilen, Spalten, Tabellenblatt, viele Datensätze, kopieren, Ansicht</translation>
    </message>
    <message>
        <source>Table View on the View menu shows the records of the table, or of the last look-up, as rows and columns, in the order Sort Records set. The column headers are the field names; the columns are as wide as the fields. Big tables show at once: rows are read as they come into view.</source>
        <translation>„Tabellenansicht“ im Menü „Ansicht“ zeigt die Datensätze der Tabelle, oder die der letzten Suche, als Zeilen und Spalten, in der Reihenfolge, die „Datensätze sortieren“ festgelegt hat. Die Spaltenköpfe sind die Feldnamen; die Spalten sind so breit wie die Felder. Große Tabellen erscheinen sofort: Die Zeilen werden gelesen, sobald sie ins Bild kommen.</translation>
    </message>
    <message>
        <source>Click a column&apos;s header to sort the records by that field; click it again to sort them the other way round. Press Enter, or double-click a row, to show that record in the record window.</source>
        <translation>Klicken Sie auf den Kopf einer Spalte, um die Datensätze nach diesem Feld zu sortieren; klicken Sie erneut, um sie umgekehrt zu sortieren. Drücken Sie die Eingabetaste oder doppelklicken Sie auf eine Zeile, um diesen Datensatz im Datensatzfenster zu zeigen.</translation>
    </message>
    <message>
        <source>The table view and the record window keep in step: a record saved, added, deleted or taken back in the record window shows so in the table view at once, and a value stored in the table view shows in the record window when that record is shown there.</source>
        <translation>Tabellenansicht und Datensatzfenster bleiben im Gleichschritt: Ein Datensatz, der im Datensatzfenster gespeichert, hinzugefügt, gelöscht oder zurückgenommen wird, erscheint sofort so in der Tabellenansicht, und ein in der Tabellenansicht gespeicherter Wert erscheint im Datensatzfenster, wenn dieser Datensatz dort gezeigt wird.</translation>
    </message>
    <message>
        <source>Saved Look-ups</source>
        <translation>Gespeicherte Suchen</translation>
    </message>
    <message>
        <source>save look-up, saved look-ups, saved query, keep look-up, run look-up, rename, delete, view</source>
        <translation>Suche speichern, gespeicherte Suchen, gespeicherte Abfrage, Suche aufbewahren, Suche ausführen, umbenennen, löschen, Ansicht</translation>
    </message>
    <message>
        <source>Save Look-up on the View menu keeps the look-up in force, its criteria and its order, under a name you type, in the database itself. Saving under a name that is taken asks before it replaces that look-up.</source>
        <translation>„Suche speichern“ im Menü „Ansicht“ bewahrt die aktive Suche, ihre Kriterien und ihre Reihenfolge unter einem Namen, den Sie eingeben, in der Datenbank selbst auf. Beim Speichern unter einem schon vergebenen Namen wird gefragt, bevor diese Suche ersetzt wird.</translation>
    </message>
    <message>
        <source>Saved Look-ups on the View menu lists the database&apos;s saved look-ups with their tables. Select one and click Run (or press Enter) to make it the look-up in force: the record window shows its records, and the reports and the exports take them. Type a new name and click Rename to rename the selected one; Delete removes it after a question.</source>
        <translation>„Gespeicherte Suchen“ im Menü „Ansicht“ listet die gespeicherten Suchen der Datenbank mit ihren Tabellen auf. Wählen Sie eine und klicken Sie auf „Ausführen“ (oder drücken Sie die Eingabetaste), um sie zur aktiven Suche zu machen: Das Datensatzfenster zeigt ihre Datensätze, und die Berichte und die Exporte nehmen sie. Geben Sie einen neuen Namen ein und klicken Sie auf „Umbenennen“, um die gewählte umzubenennen; „Löschen“ entfernt sie nach einer Rückfrage.</translation>
    </message>
    <message>
        <source>A saved look-up whose table has lost a field it uses is not run: the message names the field. Make the look-up again with Query and save it under the same name.</source>
        <translation>Eine gespeicherte Suche, deren Tabelle ein von ihr benutztes Feld verloren hat, wird nicht ausgeführt: Die Meldung nennt das Feld. Erstellen Sie die Suche mit „Suchen“ neu und speichern Sie sie unter demselben Namen.</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>CSV importieren</translation>
    </message>
    <message>
        <source>import, import csv, csv, comma separated, spreadsheet, text file, exchange</source>
        <translation>Import, CSV importieren, CSV, kommagetrennt, Tabellendokument, Textdatei, Austausch</translation>
    </message>
    <message>
        <source>Import CSV reads a CSV file (values separated by commas, semicolons or tabs, with the field names in the first line) into a table of the current database. Choose it on the Exchange menu and pick the file.</source>
        <translation>„CSV importieren“ liest eine CSV-Datei (Werte getrennt durch Kommas, Semikolons oder Tabulatoren, mit den Feldnamen in der ersten Zeile) in eine Tabelle der aktuellen Datenbank ein. Wählen Sie den Befehl im Menü „Austausch“ und wählen Sie die Datei.</translation>
    </message>
    <message>
        <source>The Import CSV window shows the file&apos;s columns with the field and the type each one goes to. Import into a new table (type its name; Filemint proposes a type and a length for each column and adds its numbered ID field first) or into an existing table (columns go to the fields of the same name). Click Import.</source>
        <translation>Das Fenster „CSV importieren“ zeigt die Spalten der Datei, jede mit dem Feld und dem Typ, in die sie übernommen wird. Importieren Sie in eine neue Tabelle (geben Sie ihren Namen ein; Filemint schlägt für jede Spalte einen Typ und eine Länge vor und fügt zuerst ihr nummeriertes ID-Feld hinzu) oder in eine vorhandene Tabelle (die Spalten gehen in die Felder gleichen Namens). Klicken Sie auf „Importieren“.</translation>
    </message>
    <message>
        <source>Nothing is stored when a value does not fit its field: the message names the line, the field and the value, and the table stays as it was. Cancel during the import stores nothing either.</source>
        <translation>Es wird nichts gespeichert, wenn ein Wert nicht in sein Feld passt: Die Meldung nennt die Zeile, das Feld und den Wert, und die Tabelle bleibt, wie sie war. „Abbrechen“ während des Imports speichert ebenfalls nichts.</translation>
    </message>
    <message>
        <source>On a server database, when you may not add records to the current table, the import window says so beside that choice and offers a new table only.</source>
        <translation>Wenn Sie bei einer Serverdatenbank der aktuellen Tabelle keine Datensätze hinzufügen dürfen, sagt das Importfenster es neben dieser Auswahl und bietet nur eine neue Tabelle an.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>export, export csv, csv, comma separated, spreadsheet, save as, exchange</source>
        <translation>Export, CSV exportieren, CSV, kommagetrennt, Tabellendokument, speichern unter, Austausch</translation>
    </message>
    <message>
        <source>Export CSV writes the records of the current table to a CSV file: the field names in the first line, then one line per record, values separated by commas. After a look-up only the matching records are written. Choose it on the Exchange menu and give the file&apos;s name.</source>
        <translation>„CSV exportieren“ schreibt die Datensätze der aktuellen Tabelle in eine CSV-Datei: die Feldnamen in der ersten Zeile, dann eine Zeile pro Datensatz, die Werte durch Kommas getrennt. Nach einer Suche werden nur die passenden Datensätze geschrieben. Wählen Sie den Befehl im Menü „Austausch“ und geben Sie den Namen der Datei an.</translation>
    </message>
    <message>
        <source>Spreadsheets and other programs read the file. An existing file is replaced only when the export has finished; Cancel leaves no file and an older file as it was.</source>
        <translation>Tabellenkalkulationen und andere Programme lesen die Datei. Eine vorhandene Datei wird erst ersetzt, wenn der Export fertig ist; „Abbrechen“ hinterlässt keine Datei und eine ältere Datei, wie sie war.</translation>
    </message>
    <message>
        <source>Connect to Server</source>
        <translation>Mit Server verbinden</translation>
    </message>
    <message>
        <source>connect, server, postgresql, shared database, network, password, exchange</source>
        <translation>verbinden, Server, PostgreSQL, gemeinsame Datenbank, Netzwerk, Passwort, Austausch</translation>
    </message>
    <message>
        <source>Connect to Server opens a database on a PostgreSQL server, so that several people can work on the same tables. Choose it on the Exchange menu, type the server&apos;s name, its port, the database and your user name, and click O.K. A password is asked for only when the server wants one; it is kept while the program runs and never written down.</source>
        <translation>„Mit Server verbinden“ öffnet eine Datenbank auf einem PostgreSQL-Server, sodass mehrere Personen an denselben Tabellen arbeiten können. Wählen Sie den Befehl im Menü „Austausch“, geben Sie den Namen des Servers, seinen Port, die Datenbank und Ihren Benutzernamen ein, und klicken Sie auf „OK“. Nach einem Passwort wird nur gefragt, wenn der Server eines verlangt; es wird aufbewahrt, solange das Programm läuft, und nie aufgeschrieben.</translation>
    </message>
    <message>
        <source>The server database then is the current database: its tables are chosen, created, deleted, browsed, looked up and printed as a file&apos;s. A record that another user changed after you moved to it is not overwritten unseen: Save Change keeps their changes and asks about a field you both changed (see Other users&apos; changes, live). Choose a database file in Choose Table to work on files again.</source>
        <translation>Die Serverdatenbank ist dann die aktuelle Datenbank: Ihre Tabellen werden gewählt, erstellt, gelöscht, durchblättert, durchsucht und gedruckt wie die einer Datei. Ein Datensatz, den ein anderer Benutzer geändert hat, nachdem Sie zu ihm gegangen sind, wird nicht ungesehen überschrieben: „Änderung speichern“ behält dessen Änderungen und fragt nach einem Feld, das Sie beide geändert haben (siehe „Änderungen anderer Benutzer, sofort sichtbar“). Wählen Sie in „Tabelle wählen“ eine Datenbankdatei, um wieder mit Dateien zu arbeiten.</translation>
    </message>
    <message>
        <source>Copy DataBase to Server</source>
        <translation>Datenbank auf Server kopieren</translation>
    </message>
    <message>
        <source>copy, copy database, server, upload, postgresql, exchange</source>
        <translation>kopieren, Datenbank kopieren, Server, hochladen, PostgreSQL, Austausch</translation>
    </message>
    <message>
        <source>Copy DataBase to Server copies the current database file, with its tables, indexes and records, into an empty database on a PostgreSQL server. Choose a database file first, then Copy DataBase to Server on the Exchange menu, and type the server and the name of the server database to copy into.</source>
        <translation>„Datenbank auf Server kopieren“ kopiert die aktuelle Datenbankdatei mit ihren Tabellen, Indizes und Datensätzen in eine leere Datenbank auf einem PostgreSQL-Server. Wählen Sie zuerst eine Datenbankdatei, dann im Menü „Austausch“ den Befehl „Datenbank auf Server kopieren“, und geben Sie den Server und den Namen der Serverdatenbank ein, in die kopiert wird.</translation>
    </message>
    <message>
        <source>The copy is made all at once: when a value cannot be stored on the server, or you click Cancel, nothing is left on the server. The file itself is not changed.</source>
        <translation>Die Kopie entsteht in einem Schritt: Kann ein Wert auf dem Server nicht gespeichert werden oder klicken Sie auf „Abbrechen“, bleibt auf dem Server nichts zurück. Die Datei selbst wird nicht verändert.</translation>
    </message>
    <message>
        <source>Safety Copies</source>
        <translation>Sicherheitskopien</translation>
    </message>
    <message>
        <source>safety copy, safety copies, backup, copy of the database, undo a deletion, keep, retention</source>
        <translation>Sicherheitskopie, Sicherheitskopien, Sicherung, Backup, Kopie der Datenbank, Löschen rückgängig machen, aufbewahren, Aufbewahrung</translation>
    </message>
    <message>
        <source>Filemint keeps copies of a database file for you, so that work done by mistake can be undone. A copy is made before Delete Table, before an import of a CSV file into a table that already exists, and at the first open of each file on each day.</source>
        <translation>Filemint bewahrt für Sie Kopien einer Datenbankdatei auf, damit versehentlich getane Arbeit rückgängig gemacht werden kann. Eine Kopie wird vor „Tabelle löschen“ angelegt, vor einem Import einer CSV-Datei in eine bereits vorhandene Tabelle und beim ersten Öffnen jeder Datei an jedem Tag.</translation>
    </message>
    <message>
        <source>The copies are kept in a hidden folder beside the database file, named after it (for BOOKS.MDB the folder is .BOOKS.MDB.copies). Choose Table and the file dialogs never list it. A copy is a whole SQLite database; it is written under a hidden name and gets its real name only once it is complete, so a copy that was interrupted (a crash, a power cut) is never taken for a whole one. The other copies stay as they were.</source>
        <translation>Die Kopien liegen in einem versteckten Ordner neben der Datenbankdatei, der nach ihr benannt ist (für BOOKS.MDB heißt der Ordner .BOOKS.MDB.copies). „Tabelle wählen“ und die Dateidialoge zeigen ihn nie. Eine Kopie ist eine vollständige SQLite-Datenbank; sie wird unter einem versteckten Namen geschrieben und erhält ihren richtigen Namen erst, wenn sie vollständig ist, sodass eine unterbrochene Kopie (ein Absturz, ein Stromausfall) nie für eine vollständige gehalten wird. Die anderen Kopien bleiben, wie sie waren.</translation>
    </message>
    <message>
        <source>Filemint keeps the last ten copies, and besides them the first copy of each of the last seven days; older ones are removed. The settings SafetyCopies/KeepLast and SafetyCopies/KeepDays in Filemint&apos;s settings file change these numbers.</source>
        <translation>Filemint bewahrt die letzten zehn Kopien auf und daneben die erste Kopie jedes der letzten sieben Tage; ältere werden entfernt. Die Einstellungen SafetyCopies/KeepLast und SafetyCopies/KeepDays in der Einstellungsdatei von Filemint ändern diese Zahlen.</translation>
    </message>
    <message>
        <source>A big file shows a progress bar while it is copied; Cancel skips the copy. When a copy cannot be made (the disk has not enough free space, or the folder cannot be written), or was cancelled, Filemint says so and asks whether to go on without one: answer No to leave the database as it is. A copy that cannot be made at the day&apos;s first open is named in the status bar.</source>
        <translation>Bei einer großen Datei erscheint beim Kopieren ein Fortschrittsbalken; „Abbrechen“ überspringt die Kopie. Kann eine Kopie nicht angelegt werden (auf dem Datenträger ist nicht genug Platz frei, oder der Ordner kann nicht beschrieben werden) oder wurde sie abgebrochen, sagt Filemint es und fragt, ob ohne Kopie fortgefahren werden soll: Antworten Sie „Nein“, um die Datenbank zu lassen, wie sie ist. Eine Kopie, die beim ersten Öffnen des Tages nicht angelegt werden kann, wird in der Statusleiste genannt.</translation>
    </message>
    <message>
        <source>A database on a server is not a file, so no copies of it are made; the status bar says so when a command would have made one.</source>
        <translation>Eine Datenbank auf einem Server ist keine Datei, daher werden von ihr keine Kopien angelegt; die Statusleiste sagt es, wenn ein Befehl eine angelegt hätte.</translation>
    </message>
    <message>
        <source>Restore a Safety Copy</source>
        <translation>Sicherheitskopie wiederherstellen</translation>
    </message>
    <message>
        <source>restore, restore a safety copy, safety copy, go back, undo, earlier copy, deleted table, recover, damaged copy</source>
        <translation>wiederherstellen, Sicherheitskopie wiederherstellen, Sicherheitskopie, zurückgehen, rückgängig, frühere Kopie, gelöschte Tabelle, retten, beschädigte Kopie</translation>
    </message>
    <message>
        <source>Restore a Safety Copy, on the Edit menu, puts an earlier safety copy of the current database file in the file&apos;s place: use it to take back a table deleted by mistake, an import into the wrong table, or any other work since the copy was made.</source>
        <translation>„Sicherheitskopie wiederherstellen“ im Menü „Bearbeiten“ setzt eine frühere Sicherheitskopie der aktuellen Datenbankdatei an die Stelle der Datei: Damit nehmen Sie eine versehentlich gelöschte Tabelle zurück, einen Import in die falsche Tabelle oder jede andere Arbeit seit dem Anlegen der Kopie.</translation>
    </message>
    <message>
        <source>The Restore a Safety Copy window lists the copies of the current database, newest first: when each was made, why (before Delete Table, before an import, at the day&apos;s first open, before a restore), and the tables it holds with their numbers of records. Choose one and click Restore (or double-click it), then answer Yes.</source>
        <translation>Das Fenster „Sicherheitskopie wiederherstellen“ listet die Kopien der aktuellen Datenbank auf, die neueste zuerst: wann jede angelegt wurde, warum (vor „Tabelle löschen“, vor einem Import, beim ersten Öffnen des Tages, vor einer Wiederherstellung) und die Tabellen, die sie enthält, mit ihrer Anzahl an Datensätzen. Wählen Sie eine und klicken Sie auf „Wiederherstellen“ (oder doppelklicken Sie darauf), und antworten Sie dann „Ja“.</translation>
    </message>
    <message>
        <source>Before anything changes, Filemint checks the copy. A copy that is damaged is named in a message and left as it is; the database stays unchanged. Otherwise Filemint stores what you typed in the record window, keeps the file as it is now as a safety copy of its own (so a restore can be taken back by restoring that copy; if that copy cannot be made, or you cancel it, Filemint asks whether to go on without one), lets go of the file in every window, and puts the copy in its place in one step: if the computer stops in the middle, the file is either the old one or the restored one, never a mix. Afterwards every window shows the restored records; a table the copy does not have is no longer the current table.</source>
        <translation>Bevor sich etwas ändert, prüft Filemint die Kopie. Eine beschädigte Kopie wird in einer Meldung genannt und bleibt, wie sie ist; die Datenbank bleibt unverändert. Andernfalls speichert Filemint, was Sie im Datensatzfenster eingegeben haben, bewahrt die Datei, wie sie jetzt ist, als eigene Sicherheitskopie auf (so kann eine Wiederherstellung zurückgenommen werden, indem man diese Kopie wiederherstellt; kann diese Kopie nicht angelegt werden oder brechen Sie sie ab, fragt Filemint, ob ohne Kopie fortgefahren werden soll), gibt die Datei in jedem Fenster frei und setzt die Kopie in einem Schritt an ihre Stelle: Bleibt der Computer mittendrin stehen, ist die Datei entweder die alte oder die wiederhergestellte, nie eine Mischung. Danach zeigt jedes Fenster die wiederhergestellten Datensätze; eine Tabelle, die die Kopie nicht hat, ist nicht mehr die aktuelle Tabelle.</translation>
    </message>
    <message>
        <source>When another program is changing the file at that moment, the restore is refused and nothing changes: try again when it is done. A database on a server has no safety copies; the command says so.</source>
        <translation>Ändert gerade ein anderes Programm die Datei, wird die Wiederherstellung abgelehnt und nichts ändert sich: Versuchen Sie es erneut, wenn es fertig ist. Eine Datenbank auf einem Server hat keine Sicherheitskopien; der Befehl sagt es.</translation>
    </message>
    <message>
        <source>Deleted Records</source>
        <translation>Gelöschte Datensätze</translation>
    </message>
    <message>
        <source>deleted records, deleted, bin, recycle, restore a record, bring back, recover, empty the bin</source>
        <translation>gelöschte Datensätze, gelöscht, Papierkorb, wiederverwerten, Datensatz wiederherstellen, zurückholen, retten, Papierkorb leeren</translation>
    </message>
    <message>
        <source>Deleted Records, on the Edit menu, lists the records deleted from the current table, the last deleted first: when each was deleted, its ID and its first fields. Choose one or several (Shift and Ctrl with a click) and click Restore to put them back. A record gets its old ID back when no other record has it now; otherwise it gets a new ID, and Filemint says which. The windows showing the table then show the records again.</source>
        <translation>„Gelöschte Datensätze“ im Menü „Bearbeiten“ listet die aus der aktuellen Tabelle gelöschten Datensätze auf, den zuletzt gelöschten zuerst: wann jeder gelöscht wurde, seine ID und seine ersten Felder. Wählen Sie einen oder mehrere (Umschalt und Strg mit einem Klick) und klicken Sie auf „Wiederherstellen“, um sie zurückzuholen. Ein Datensatz erhält seine alte ID zurück, wenn kein anderer Datensatz sie jetzt hat; sonst erhält er eine neue ID, und Filemint sagt, welche. Die Fenster, die die Tabelle zeigen, zeigen die Datensätze dann wieder.</translation>
    </message>
    <message>
        <source>Empty the Bin forgets the deleted records of the table, after a question: they can then no longer be restored, nor taken back with Undo.</source>
        <translation>„Papierkorb leeren“ vergisst nach einer Rückfrage die gelöschten Datensätze der Tabelle: Sie können dann weder wiederhergestellt noch mit „Rückgängig“ zurückgenommen werden.</translation>
    </message>
    <message>
        <source>Only records deleted with Filemint are listed, as far back as Filemint keeps its changes (the newest 10000 changes of each database; see Undo). It works the same for a database on a server.</source>
        <translation>Aufgelistet werden nur Datensätze, die mit Filemint gelöscht wurden, so weit zurück, wie Filemint seine Änderungen aufbewahrt (die neuesten 10000 Änderungen jeder Datenbank; siehe „Rückgängig“). Bei einer Datenbank auf einem Server funktioniert es genauso.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>undo, take back, ctrl+z, mistake, history, changed record, deleted record, filemint_history</source>
        <translation>rückgängig, zurücknehmen, Strg+Z, Fehler, Versehen, Verlauf, geänderter Datensatz, gelöschter Datensatz, filemint_history</translation>
    </message>
    <message>
        <source>Undo, on the record window&apos;s Edit menu, or Ctrl+Z, takes back what you did, one step at a time. First it takes back what you typed into the box you are in; pressed again, what you typed into the rest of the record (as Escape does). Once nothing typed is left, it takes back the last stored change of the table the window shows: a record added, changed or deleted. Filemint names the record and when the change was made (on a server, also who made it) and asks first. Press Ctrl+Z again to go further back, one change after another. This works after Filemint was closed and opened again too.</source>
        <translation>„Rückgängig“ im Menü „Bearbeiten“ des Datensatzfensters, oder Strg+Z, nimmt zurück, was Sie getan haben, Schritt für Schritt. Zuerst nimmt es zurück, was Sie in das Eingabefeld getippt haben, in dem Sie stehen; nochmals gedrückt, was Sie in den Rest des Datensatzes getippt haben (wie Escape). Ist nichts Getipptes mehr übrig, nimmt es die letzte gespeicherte Änderung der Tabelle zurück, die das Fenster zeigt: einen hinzugefügten, geänderten oder gelöschten Datensatz. Filemint nennt den Datensatz und wann die Änderung vorgenommen wurde (auf einem Server auch, von wem) und fragt zuerst. Drücken Sie erneut Strg+Z, um weiter zurückzugehen, eine Änderung nach der anderen. Das funktioniert auch, nachdem Filemint geschlossen und wieder geöffnet wurde.</translation>
    </message>
    <message>
        <source>A change is not taken back when the record has been changed since, by another user on a server or by another program: taking it back would lose their work, so Filemint says so and leaves the record alone. If another program has altered the table filemint_history, Filemint says so and takes nothing back from it; your records are not affected.</source>
        <translation>Eine Änderung wird nicht zurückgenommen, wenn der Datensatz inzwischen geändert wurde, von einem anderen Benutzer auf einem Server oder von einem anderen Programm: Die Rücknahme würde deren Arbeit verlieren, daher sagt Filemint es und lässt den Datensatz in Ruhe. Hat ein anderes Programm die Tabelle filemint_history verändert, sagt Filemint es und nimmt aus ihr nichts zurück; Ihre Datensätze sind davon nicht betroffen.</translation>
    </message>
    <message>
        <source>Database files on a network share</source>
        <translation>Datenbankdateien auf einer Netzwerkfreigabe</translation>
    </message>
    <message>
        <source>network, network share, shared folder, NFS, SMB, CIFS, Samba, server, damaged file</source>
        <translation>Netzwerk, Netzwerkfreigabe, freigegebener Ordner, NFS, SMB, CIFS, Samba, Server, beschädigte Datei</translation>
    </message>
    <message>
        <source>A database file kept on a network share (a folder of another computer, reached over NFS, SMB/CIFS or another network file system) can be damaged: the network may drop the connection in the middle of a change, or fail to keep two computers from changing the file at once. Filemint warns you the first time it opens each such file, and does not ask again for that file.</source>
        <translation>Eine Datenbankdatei auf einer Netzwerkfreigabe (einem Ordner eines anderen Computers, erreicht über NFS, SMB/CIFS oder ein anderes Netzwerkdateisystem) kann beschädigt werden: Das Netzwerk kann die Verbindung mitten in einer Änderung abbrechen oder nicht verhindern, dass zwei Computer die Datei gleichzeitig ändern. Filemint warnt Sie beim ersten Öffnen jeder solchen Datei und fragt für diese Datei nicht noch einmal.</translation>
    </message>
    <message>
        <source>To share a database safely among several people, keep it on a database server instead: Exchange, Copy DataBase to Server... copies the file&apos;s tables and records into a server database, and Exchange, Connect to Server... opens it. Working alone, copy the file to a folder of your own computer.</source>
        <translation>Um eine Datenbank sicher mit mehreren Personen zu teilen, legen Sie sie stattdessen auf einen Datenbankserver: Austausch, Datenbank auf Server kopieren... kopiert die Tabellen und Datensätze der Datei in eine Serverdatenbank, und Austausch, Mit Server verbinden... öffnet sie. Arbeiten Sie allein, kopieren Sie die Datei in einen Ordner Ihres eigenen Computers.</translation>
    </message>
    <message>
        <source>Export Spreadsheet</source>
        <translation>Tabellendokument exportieren</translation>
    </message>
    <message>
        <source>export, export spreadsheet, spreadsheet, excel, xlsx, workbook, ods, opendocument, libreoffice, calc, save as, exchange</source>
        <translation>Export, Tabellendokument exportieren, Tabellendokument, Tabellenkalkulation, Excel, xlsx, Arbeitsmappe, ods, OpenDocument, LibreOffice, Calc, speichern unter, Austausch</translation>
    </message>
    <message>
        <source>Export Spreadsheet writes the records of the current table to an Excel workbook (.xlsx) or an OpenDocument spreadsheet (.ods), which Excel, LibreOffice Calc and other spreadsheet programs open. After a look-up only the matching records are written, in the look-up&apos;s order. Choose it on the Exchange menu and give the file&apos;s name; a name ending in .ods, or the type &quot;OpenDocument spreadsheets&quot; chosen in the dialog, writes an OpenDocument file, any other name a workbook (.xlsx is added when the name has no ending).</source>
        <translation>„Tabellendokument exportieren“ schreibt die Datensätze der aktuellen Tabelle in eine Excel-Arbeitsmappe (.xlsx) oder ein OpenDocument-Tabellendokument (.ods), die Excel, LibreOffice Calc und andere Tabellenkalkulationen öffnen. Nach einer Suche werden nur die passenden Datensätze geschrieben, in der Reihenfolge der Suche. Wählen Sie den Befehl im Menü „Austausch“ und geben Sie den Namen der Datei an; ein Name mit der Endung .ods oder der im Dialog gewählte Typ „OpenDocument-Tabellendokumente“ schreibt eine OpenDocument-Datei, jeder andere Name eine Arbeitsmappe (.xlsx wird angehängt, wenn der Name keine Endung hat).</translation>
    </message>
    <message>
        <source>The first row holds the field names and stays in view while you scroll; the columns are as wide as the fields. Numbers are numbers, amounts have a currency format, dates are dates, Yes/No fields are TRUE and FALSE, empty fields are empty cells, and text stays text: a text beginning with = is never taken as a formula. In a workbook a date before 1900, which it cannot count, is written as its text; an OpenDocument file keeps it as a date. An OpenDocument file cannot hold control characters (other than tabs and line ends) in a text: they are left out.</source>
        <translation>Die erste Zeile enthält die Feldnamen und bleibt beim Blättern sichtbar; die Spalten sind so breit wie die Felder. Zahlen sind Zahlen, Beträge haben ein Währungsformat, Datumsangaben sind Datumswerte, Ja/Nein-Felder sind WAHR und FALSCH, leere Felder sind leere Zellen, und Text bleibt Text: Ein Text, der mit = beginnt, wird nie als Formel genommen. In einer Arbeitsmappe wird ein Datum vor 1900, das sie nicht zählen kann, als Text geschrieben; eine OpenDocument-Datei behält es als Datum. Eine OpenDocument-Datei kann in einem Text keine Steuerzeichen (außer Tabulatoren und Zeilenenden) enthalten: Sie werden weggelassen.</translation>
    </message>
    <message>
        <source>A sheet holds at most 1,048,575 records below its header, and a cell at most 32,767 characters. A table beyond either limit is refused with the record and field named, and nothing is written: export it to CSV instead. An existing file is replaced only when the export has finished; Cancel leaves no file and an older file as it was.</source>
        <translation>Ein Blatt fasst höchstens 1.048.575 Datensätze unter seiner Kopfzeile und eine Zelle höchstens 32.767 Zeichen. Eine Tabelle jenseits einer dieser Grenzen wird unter Nennung von Datensatz und Feld abgelehnt, und es wird nichts geschrieben: Exportieren Sie sie stattdessen als CSV. Eine vorhandene Datei wird erst ersetzt, wenn der Export fertig ist; „Abbrechen“ hinterlässt keine Datei und eine ältere Datei, wie sie war.</translation>
    </message>
    <message>
        <source>Label stock</source>
        <translation>Etikettenbögen</translation>
    </message>
    <message>
        <source>label stock, sheet, avery, zweckform, herma, product number, start at label, close up empty lines, labels</source>
        <translation>Etikettenbogen, Etikettenbögen, Bogen, Avery, Zweckform, Herma, Produktnummer, bei Etikett beginnen, leere Zeilen schließen, Etiketten</translation>
    </message>
    <message>
        <source>The label print window can print on a sheet of label stock as its maker sells it. Under the buttons, choose the maker (or All makers) and type the product number printed on the box, for example 5160; equivalent products are found too, so 5960 finds the sheet laid out like 5160. The Sheet list shows what was found; the line under it gives the labels per sheet, their size and the paper.</source>
        <translation>Das Druckfenster für Etiketten kann auf einen Etikettenbogen drucken, wie ihn sein Hersteller verkauft. Wählen Sie unter den Schaltflächen den Hersteller (oder „Alle Hersteller“) und geben Sie die auf der Packung aufgedruckte Produktnummer ein, zum Beispiel 5160; gleichwertige Produkte werden ebenfalls gefunden, so findet 5960 den Bogen, der wie 5160 aufgeteilt ist. Die Liste „Blatt“ zeigt, was gefunden wurde; die Zeile darunter nennt die Etiketten pro Bogen, ihre Größe und das Papier.</translation>
    </message>
    <message>
        <source>With a sheet chosen every label is placed exactly where the maker put it, row after row, without creeping down the page. The lines of the line boxes are printed in the largest type (up to 12 points) at which they fit the label&apos;s height, and a line too long for the label is cut at its edge, never into the next label. The page is the sheet&apos;s own paper: a printer set up for another paper is named before the job starts, so you can put the sheets in.</source>
        <translation>Ist ein Bogen gewählt, wird jedes Etikett genau dort platziert, wo der Hersteller es angebracht hat, Reihe um Reihe, ohne auf der Seite nach unten zu wandern. Die Zeilen der Zeilenfelder werden in der größten Schrift (bis zu 12 Punkt) gedruckt, bei der sie in die Höhe des Etiketts passen, und eine für das Etikett zu lange Zeile wird an seinem Rand abgeschnitten, nie bis ins nächste Etikett. Die Seite ist das eigene Papier des Bogens: Ein Drucker, der für anderes Papier eingerichtet ist, wird vor dem Druckauftrag genannt, damit Sie die Bögen einlegen können.</translation>
    </message>
    <message>
        <source>Start at label uses a partly used sheet: 5 puts the first record on the fifth label, counted across the rows. Close up empty lines, on at first and kept for the next time, moves a label&apos;s lines up over a line whose fields are all empty; turned off, the empty line keeps its room.</source>
        <translation>„Bei Etikett beginnen“ benutzt einen angebrochenen Bogen: 5 setzt den ersten Datensatz auf das fünfte Etikett, gezählt die Reihen entlang. „Leere Zeilen schließen“, anfangs eingeschaltet und für das nächste Mal gemerkt, rückt die Zeilen eines Etiketts über eine Zeile nach oben, deren Felder alle leer sind; ausgeschaltet behält die leere Zeile ihren Platz.</translation>
    </message>
    <message>
        <source>The first entry of the Sheet list, Character cells, prints as the Label Report settings say (labels across, spacing, lines between). The sheets come from the label templates of the glabels-data package; when it is not installed the window says so and labels print in character cells.</source>
        <translation>Der erste Eintrag der Liste „Blatt“, „Zeichenzellen“, druckt so, wie es die Einstellungen des Etikettenberichts sagen (Etiketten nebeneinander, Abstand, Zeilen dazwischen). Die Bögen stammen aus den Etikettenvorlagen des Pakets glabels-data; ist es nicht installiert, sagt das Fenster es, und Etiketten werden in Zeichenzellen gedruckt.</translation>
    </message>
    <message>
        <source>Alignment page and printer offset</source>
        <translation>Ausrichtungsseite und Druckerversatz</translation>
    </message>
    <message>
        <source>alignment, alignment page, offset, labels, label stock, shift, printer, sheet</source>
        <translation>Ausrichtung, Ausrichtungsseite, Versatz, Etiketten, Etikettenbogen, verschieben, Drucker, Bogen</translation>
    </message>
    <message>
        <source>Printers do not all put the page exactly where it should be. With a sheet of label stock chosen in the label print window, Alignment Page prints the outline of every label of the sheet, with a small cross at each label&apos;s centre, on the sheet&apos;s paper. Print it on plain paper, lay it on a sheet of labels and hold both against the light.</source>
        <translation>Nicht alle Drucker setzen die Seite genau dorthin, wo sie sein sollte. Ist im Druckfenster für Etiketten ein Etikettenbogen gewählt, druckt „Ausrichtungsseite“ den Umriss jedes Etiketts des Bogens, mit einem kleinen Kreuz in der Mitte jedes Etiketts, auf das Papier des Bogens. Drucken Sie sie auf einfaches Papier, legen Sie es auf einen Etikettenbogen und halten Sie beides gegen das Licht.</translation>
    </message>
    <message>
        <source>If the outlines lie beside the labels, type the difference in millimetres into Offset across (to the right is positive) and down (downwards is positive), and print the alignment page again to check. The offset is kept for the printer chosen in Printer SetUp (PDF files have one of their own) and moves every label printed on a sheet of label stock, and the alignment page, by the same amount. Character-cell labels are not moved.</source>
        <translation>Liegen die Umrisse neben den Etiketten, geben Sie den Unterschied in Millimetern bei „Versatz seitlich“ (nach rechts ist positiv) und „nach unten“ (abwärts ist positiv) ein, und drucken Sie die Ausrichtungsseite zur Kontrolle erneut. Der Versatz wird für den in „Drucker einrichten“ gewählten Drucker aufbewahrt (PDF-Dateien haben einen eigenen) und verschiebt jedes auf einen Etikettenbogen gedruckte Etikett und die Ausrichtungsseite um denselben Betrag. Etiketten in Zeichenzellen werden nicht verschoben.</translation>
    </message>
    <message>
        <source>Encrypted connections to a server</source>
        <translation>Verschlüsselte Verbindungen zu einem Server</translation>
    </message>
    <message>
        <source>encryption, encrypted, ssl, tls, certificate, ca file, security, server identity, connect</source>
        <translation>Verschlüsselung, verschlüsselt, SSL, TLS, Zertifikat, CA-Datei, Sicherheit, Identität des Servers, verbinden</translation>
    </message>
    <message>
        <source>The Connect to Server window&apos;s Encryption box says how the connection to the server is protected:</source>
        <translation>Das Listenfeld „Verschlüsselung“ im Fenster „Mit Server verbinden“ legt fest, wie die Verbindung zum Server geschützt wird:</translation>
    </message>
    <message>
        <source>If the server offers it: the connection is encrypted when the server can, and plain otherwise. This is the usual choice on a network you trust.</source>
        <translation>Wenn der Server sie anbietet: Die Verbindung wird verschlüsselt, wenn der Server es kann, und sonst unverschlüsselt aufgebaut. Das ist die übliche Wahl in einem Netzwerk, dem Sie vertrauen.</translation>
    </message>
    <message>
        <source>Required: the connection is made only when it can be encrypted; a server that offers no encryption is refused.</source>
        <translation>Erforderlich: Die Verbindung wird nur aufgebaut, wenn sie verschlüsselt werden kann; ein Server, der keine Verschlüsselung anbietet, wird abgelehnt.</translation>
    </message>
    <message>
        <source>Required, and check the server&apos;s identity: as Required, and the server must also show a certificate signed by the authority whose certificate is in the CA file you choose (type its path or click Choose...), made out to the server&apos;s name exactly as you typed it. This stops another computer from posing as your server. Ask whoever runs the server for the CA file. When the certificate is signed by another authority, or is made out to another name (for example you typed the server&apos;s address and the certificate names it by its name), Filemint says so and sends nothing, not even your password.</source>
        <translation>Erforderlich, und die Identität des Servers prüfen: wie „Erforderlich“, und der Server muss außerdem ein Zertifikat vorweisen, das von der Stelle signiert ist, deren Zertifikat in der gewählten CA-Datei steht (geben Sie ihren Pfad ein oder klicken Sie auf „Auswählen...“), und das auf den Namen des Servers lautet, genau wie Sie ihn eingegeben haben. Das verhindert, dass sich ein anderer Computer als Ihr Server ausgibt. Die CA-Datei erhalten Sie von dem, der den Server betreibt. Ist das Zertifikat von einer anderen Stelle signiert oder lautet es auf einen anderen Namen (Sie haben zum Beispiel die Adresse des Servers eingegeben, und das Zertifikat nennt ihn bei seinem Namen), sagt Filemint es und sendet nichts, nicht einmal Ihr Passwort.</translation>
    </message>
    <message>
        <source>While the connection is encrypted, the status bar says &quot;(encrypted)&quot; after the database&apos;s name. A server on this computer reached through its socket folder is not encrypted: nothing leaves the computer.</source>
        <translation>Solange die Verbindung verschlüsselt ist, steht in der Statusleiste „(verschlüsselt)“ nach dem Namen der Datenbank. Ein Server auf diesem Computer, der über seinen Socket-Ordner erreicht wird, ist nicht verschlüsselt: Nichts verlässt den Computer.</translation>
    </message>
    <message>
        <source>Change Table</source>
        <translation>Tabelle ändern</translation>
    </message>
    <message>
        <source>change table, alter, add field, rename field, remove field, field length, field type, index, table menu</source>
        <translation>Tabelle ändern, umbauen, Feld hinzufügen, Feld umbenennen, Feld entfernen, Feldlänge, Feldtyp, Index, Menü Tabelle</translation>
    </message>
    <message>
        <source>Change Table, on the Table menu, changes the fields of the current table while it keeps its records. The window lists the table&apos;s fields (the ID field stays as it is). Click a field in the list and its name, type, length and index show in the boxes above.</source>
        <translation>„Tabelle ändern“ im Menü „Tabelle“ ändert die Felder der aktuellen Tabelle und behält dabei ihre Datensätze. Das Fenster listet die Felder der Tabelle auf (das ID-Feld bleibt, wie es ist). Klicken Sie auf ein Feld in der Liste, und sein Name, Typ, seine Länge und sein Index erscheinen in den Eingabefeldern darüber.</translation>
    </message>
    <message>
        <source>To add a field, type its name, choose a type, a length for Text (1 to 255; the other types show their fixed size), Yes or No for an index, and click Add Field. To change a field, click it in the list, change the boxes and click Change Field: a new name, a longer or shorter Text, another type, an index added or taken away. Remove Field takes the field out of the list.</source>
        <translation>Um ein Feld hinzuzufügen, geben Sie seinen Namen ein, wählen einen Typ, eine Länge für Text (1 bis 255; die anderen Typen zeigen ihre feste Größe), „Ja“ oder „Nein“ für einen Index, und klicken auf „Feld hinzufügen“. Um ein Feld zu ändern, klicken Sie es in der Liste an, ändern die Eingabefelder und klicken auf „Feld ändern“: ein neuer Name, ein längerer oder kürzerer Text, ein anderer Typ, ein Index hinzugefügt oder weggenommen. „Feld entfernen“ nimmt das Feld aus der Liste.</translation>
    </message>
    <message>
        <source>Nothing is written until you click Save. Save first keeps a safety copy of the file, then changes the table in one step: either the whole change is made or nothing. A field added on its own is quick even on a large table; other changes copy the records into the changed table, with a progress bar and Cancel, and Cancel leaves the table exactly as it was. When a value does not fit its field as changed (a word in a field made Integer, a text longer than the new length), nothing is changed and the first ten such records are listed by ID, field and value: correct them, or choose another type or length. A name the table has already is refused. While another program holds the file, Save reports Error # 1008 and changes nothing.</source>
        <translation>Es wird nichts geschrieben, bis Sie auf „Speichern“ klicken. „Speichern“ legt zuerst eine Sicherheitskopie der Datei an und ändert dann die Tabelle in einem Schritt: Entweder wird die ganze Änderung vorgenommen oder nichts. Ein allein hinzugefügtes Feld geht auch bei einer großen Tabelle schnell; andere Änderungen kopieren die Datensätze in die geänderte Tabelle, mit einem Fortschrittsbalken und „Abbrechen“, und „Abbrechen“ lässt die Tabelle genau, wie sie war. Passt ein Wert nicht in sein geändertes Feld (ein Wort in einem Feld, das zur Ganzzahl wurde, ein Text, der länger als die neue Länge ist), wird nichts geändert, und die ersten zehn solchen Datensätze werden mit ID, Feld und Wert aufgelistet: Berichtigen Sie sie, oder wählen Sie einen anderen Typ oder eine andere Länge. Ein Name, den die Tabelle schon hat, wird abgelehnt. Solange ein anderes Programm die Datei belegt, meldet „Speichern“ den Fehler Nr. 1008 und ändert nichts.</translation>
    </message>
    <message>
        <source>The window whose menu ran Change Table is minimised while you change the table; after Save it comes back as it was and shows the changed fields at once (after Exit it stays minimised). Before a field is removed, the question that asks whether to go on names whatever uses it: the report&apos;s fields, the look-up in force, the sort order (Sort Records) and each saved look-up of the table that names it. Going on, the look-up in force gives way to all records, the field leaves the sort order and the report&apos;s fields, and a saved look-up that names it no longer runs until the field is back. A renamed field is renamed in the look-up in force, the sort order, the report&apos;s fields and, in the same step as the change, in every saved look-up of the table; a message names each of them. Triggers, views and foreign keys that other programs made on the table stay.</source>
        <translation>Das Fenster, aus dessen Menü „Tabelle ändern“ aufgerufen wurde, wird minimiert, während Sie die Tabelle ändern; nach „Speichern“ kommt es zurück, wie es war, und zeigt sofort die geänderten Felder (nach „Beenden“ bleibt es minimiert). Bevor ein Feld entfernt wird, nennt die Frage, ob fortgefahren werden soll, alles, was es benutzt: die Felder des Berichts, die aktive Suche, die Sortierung („Datensätze sortieren“) und jede gespeicherte Suche der Tabelle, die es nennt. Fahren Sie fort, weicht die aktive Suche allen Datensätzen, das Feld verlässt die Sortierung und die Felder des Berichts, und eine gespeicherte Suche, die es nennt, läuft erst wieder, wenn das Feld zurück ist. Ein umbenanntes Feld wird in der aktiven Suche, der Sortierung, den Feldern des Berichts und, im selben Schritt wie die Änderung, in jeder gespeicherten Suche der Tabelle umbenannt; eine Meldung nennt jede davon. Trigger, Sichten und Fremdschlüssel, die andere Programme auf der Tabelle angelegt haben, bleiben erhalten.</translation>
    </message>
    <message>
        <source>On a database on a server the same changes are made, in one step too; no safety copy is kept there, since the server&apos;s data are not a file.</source>
        <translation>Bei einer Datenbank auf einem Server werden dieselben Änderungen vorgenommen, ebenfalls in einem Schritt; dort wird keine Sicherheitskopie angelegt, da die Daten des Servers keine Datei sind.</translation>
    </message>
    <message>
        <source>Barcodes on labels</source>
        <translation>Strichcodes auf Etiketten</translation>
    </message>
    <message>
        <source>barcode, barcodes, code 128, ean, ean-13, qr, qr code, article number, labels, label stock</source>
        <translation>Strichcode, Strichcodes, Barcode, Code 128, EAN, EAN-13, QR, QR-Code, Artikelnummer, Etiketten, Etikettenbogen</translation>
    </message>
    <message>
        <source>A label line can print as a barcode of its field instead of text. In the label print window, the list beside each line box says how that line prints: Text, Code 128, EAN-13 or QR Code. Barcodes print on a sheet of label stock only (see the topic &quot;Label stock&quot;); with character cells the window says so and prints nothing.</source>
        <translation>Eine Etikettenzeile kann statt als Text als Strichcode ihres Feldes gedruckt werden. Im Druckfenster für Etiketten sagt die Liste neben jedem Zeilenfeld, wie diese Zeile gedruckt wird: Text, Code 128, EAN-13 oder QR-Code. Strichcodes werden nur auf einem Etikettenbogen gedruckt (siehe das Thema „Etikettenbögen“); bei Zeichenzellen sagt das Fenster es und druckt nichts.</translation>
    </message>
    <message>
        <source>The barcode is drawn as sharp lines, with the margins a scanner needs, as wide as the label allows (a QR Code as a square). A barcode line takes at least the height of three text lines and all the height the text lines leave. A record whose field is empty gets no barcode on that label; with Close up empty lines the lines below move up.</source>
        <translation>Der Strichcode wird mit scharfen Linien gezeichnet, mit den Rändern, die ein Scanner braucht, so breit, wie das Etikett es erlaubt (ein QR-Code als Quadrat). Eine Strichcodezeile nimmt mindestens die Höhe von drei Textzeilen ein und die ganze Höhe, die die Textzeilen übrig lassen. Ein Datensatz, dessen Feld leer ist, erhält auf diesem Etikett keinen Strichcode; mit „Leere Zeilen schließen“ rücken die Zeilen darunter nach oben.</translation>
    </message>
    <message>
        <source>Code 128 holds letters, digits and signs (no characters beyond Western European ones). EAN-13 holds 13 digits, the last one the check digit; give all 13, or the first 12 and the check digit is added. QR Code holds any text up to a few thousand characters.</source>
        <translation>Code 128 fasst Buchstaben, Ziffern und Zeichen (keine Zeichen über die westeuropäischen hinaus). EAN-13 fasst 13 Ziffern, die letzte ist die Prüfziffer; geben Sie alle 13 an, oder die ersten 12, und die Prüfziffer wird angehängt. QR-Code fasst beliebigen Text bis zu einigen tausend Zeichen.</translation>
    </message>
    <message>
        <source>Before anything is printed every value is tried: a value the barcode cannot hold (letters in an EAN-13, a wrong check digit) is named with its record, counted from the first, and its field, and nothing is printed. Correct the record, or print that line as text.</source>
        <translation>Bevor etwas gedruckt wird, wird jeder Wert erprobt: Ein Wert, den der Strichcode nicht fassen kann (Buchstaben in einem EAN-13, eine falsche Prüfziffer), wird mit seinem Datensatz, gezählt ab dem ersten, und seinem Feld genannt, und es wird nichts gedruckt. Berichtigen Sie den Datensatz, oder drucken Sie diese Zeile als Text.</translation>
    </message>
    <message>
        <source>On the custom page, click a field&apos;s label with the right mouse button (or press the menu key) and choose Print as Code 128, Print as EAN-13 or Print as QR Code: the field&apos;s value prints as that barcode with its top-left corner where the label stands, a linear code half an inch high, a QR Code about half an inch square. Print as Text makes it text again; each new custom page starts with text.</source>
        <translation>Klicken Sie auf der eigenen Seite mit der rechten Maustaste auf die Beschriftung eines Feldes (oder drücken Sie die Menütaste) und wählen Sie „Als Code 128 drucken“, „Als EAN-13 drucken“ oder „Als QR-Code drucken“: Der Wert des Feldes wird als dieser Strichcode gedruckt, mit seiner oberen linken Ecke dort, wo die Beschriftung steht, ein linearer Code einen halben Zoll hoch, ein QR-Code etwa einen halben Zoll im Quadrat. „Als Text drucken“ macht ihn wieder zu Text; jede neue eigene Seite beginnt mit Text.</translation>
    </message>
    <message>
        <source>Import Spreadsheet</source>
        <translation>Tabellendokument importieren</translation>
    </message>
    <message>
        <source>import, import spreadsheet, spreadsheet, excel, xlsx, workbook, ods, opendocument, libreoffice, calc, sheet, exchange</source>
        <translation>Import, Tabellendokument importieren, Tabellendokument, Tabellenkalkulation, Excel, xlsx, Arbeitsmappe, ods, OpenDocument, LibreOffice, Calc, Blatt, Austausch</translation>
    </message>
    <message>
        <source>Import Spreadsheet reads a sheet of an Excel workbook (.xlsx) or an OpenDocument spreadsheet (.ods) into a table of the current database, with the field names in the sheet&apos;s first row. Choose it on the Exchange menu and pick the file.</source>
        <translation>„Tabellendokument importieren“ liest ein Blatt einer Excel-Arbeitsmappe (.xlsx) oder eines OpenDocument-Tabellendokuments (.ods) in eine Tabelle der aktuellen Datenbank ein, mit den Feldnamen in der ersten Zeile des Blatts. Wählen Sie den Befehl im Menü „Austausch“ und wählen Sie die Datei.</translation>
    </message>
    <message>
        <source>The Import Spreadsheet window works as the Import CSV window does: into a new table, whose field types Filemint proposes from the cells (numbers, amounts, dates, Yes/No and texts; you may change them), or into the current table. A file with several sheets shows them in the Sheet box: the first is read, choose another there. A formula gives the value the file last computed; empty rows are left out, and merged cells give their value to the first of them.</source>
        <translation>Das Fenster „Tabellendokument importieren“ arbeitet wie das Fenster „CSV importieren“: in eine neue Tabelle, deren Feldtypen Filemint aus den Zellen vorschlägt (Zahlen, Beträge, Datumsangaben, Ja/Nein und Texte; Sie können sie ändern), oder in die aktuelle Tabelle. Eine Datei mit mehreren Blättern zeigt sie im Listenfeld „Blatt“: Das erste wird gelesen, wählen Sie dort ein anderes. Eine Formel ergibt den Wert, den die Datei zuletzt berechnet hat; leere Zeilen werden weggelassen, und verbundene Zellen geben ihren Wert an die erste von ihnen.</translation>
    </message>
    <message>
        <source>Nothing is stored when a value does not fit its field: the message names the sheet, the row, the column, the field and the value, and the table stays as it was. Cancel during the import stores nothing either.</source>
        <translation>Es wird nichts gespeichert, wenn ein Wert nicht in sein Feld passt: Die Meldung nennt das Blatt, die Zeile, die Spalte, das Feld und den Wert, und die Tabelle bleibt, wie sie war. „Abbrechen“ während des Imports speichert ebenfalls nichts.</translation>
    </message>
    <message>
        <source>Saved server connections and the keyring</source>
        <translation>Gespeicherte Serververbindungen und der Schlüsselbund</translation>
    </message>
    <message>
        <source>saved connections, remember, recent, connection list, keyring, password, remove, forget, connect</source>
        <translation>gespeicherte Verbindungen, merken, zuletzt benutzt, Verbindungsliste, Schlüsselbund, Passwort, entfernen, vergessen, verbinden</translation>
    </message>
    <message>
        <source>The Connect to Server window remembers every connection it opened: the server, the port, the database, the user and the encryption. They are listed under Saved, the most recent first, and the window starts with the last one filled in. Click an entry to fill in the boxes from it, then O.K. To forget an entry, click it and then Remove.</source>
        <translation>Das Fenster „Mit Server verbinden“ merkt sich jede Verbindung, die es geöffnet hat: den Server, den Port, die Datenbank, den Benutzer und die Verschlüsselung. Sie stehen unter „Gespeichert“, die neueste zuerst, und das Fenster beginnt mit der letzten ausgefüllt. Klicken Sie auf einen Eintrag, um die Eingabefelder damit auszufüllen, dann auf „OK“. Um einen Eintrag zu vergessen, klicken Sie darauf und dann auf „Entfernen“.</translation>
    </message>
    <message>
        <source>The password is not part of a saved connection. When the server asks for one, you may tick &quot;Remember the password in the desktop keyring&quot;: the password is then kept in your desktop&apos;s keyring (GNOME Keyring or KWallet), locked with your login, and the next connection through that entry takes it from there without asking. Untick the box when you type the password again, or remove the entry, and the keyring forgets it. Filemint never writes a password into a file.</source>
        <translation>Das Passwort gehört nicht zu einer gespeicherten Verbindung. Fragt der Server nach einem, können Sie „Passwort im Schlüsselbund des Desktops merken“ ankreuzen: Das Passwort wird dann im Schlüsselbund Ihres Desktops aufbewahrt (GNOME Keyring oder KWallet), durch Ihre Anmeldung geschützt, und die nächste Verbindung über diesen Eintrag nimmt es von dort, ohne zu fragen. Nehmen Sie das Häkchen weg, wenn Sie das Passwort erneut eingeben, oder entfernen Sie den Eintrag, und der Schlüsselbund vergisst es. Filemint schreibt nie ein Passwort in eine Datei.</translation>
    </message>
    <message>
        <source>Where no keyring answers (no desktop session, or none is installed), the box says so and cannot be ticked: the password is then kept only while Filemint runs, and asked for again at the next start.</source>
        <translation>Wo kein Schlüsselbund antwortet (keine Desktopsitzung, oder keiner ist installiert), sagt das Kästchen es und kann nicht angekreuzt werden: Das Passwort wird dann nur aufbewahrt, solange Filemint läuft, und beim nächsten Start erneut erfragt.</translation>
    </message>
    <message>
        <source>Rights on a server table</source>
        <translation>Rechte an einer Servertabelle</translation>
    </message>
    <message>
        <source>rights, permissions, privileges, read only, may not change, grant, server, access</source>
        <translation>Rechte, Berechtigungen, Privilegien, schreibgeschützt, nur lesen, darf nicht ändern, gewähren, Server, Zugriff</translation>
    </message>
    <message>
        <source>On a database server, whoever runs the server decides what each user may do with each table: read its records, add records, change them or delete them. When you choose a table of a server database, Filemint asks the server for your rights on it.</source>
        <translation>Auf einem Datenbankserver entscheidet, wer den Server betreibt, was jeder Benutzer mit jeder Tabelle tun darf: ihre Datensätze lesen, Datensätze hinzufügen, sie ändern oder sie löschen. Wenn Sie eine Tabelle einer Serverdatenbank wählen, fragt Filemint den Server nach Ihren Rechten daran.</translation>
    </message>
    <message>
        <source>A command you may not use is refused at once, before its window opens, so you never type a record that cannot be stored: &quot;You may not change this table&quot; when you may only read the table, otherwise the right that is missing (&quot;You may not add records to this table&quot;, &quot;You may not change the records of this table&quot;, &quot;You may not delete records of this table&quot;). Browse Records shows the records either way; without the right to change them its boxes take no typing.</source>
        <translation>Ein Befehl, den Sie nicht benutzen dürfen, wird sofort abgelehnt, bevor sein Fenster öffnet, sodass Sie nie einen Datensatz eingeben, der nicht gespeichert werden kann: „Sie dürfen diese Tabelle nicht ändern“, wenn Sie die Tabelle nur lesen dürfen, sonst das fehlende Recht („Sie dürfen dieser Tabelle keine Datensätze hinzufügen“, „Sie dürfen die Datensätze dieser Tabelle nicht ändern“, „Sie dürfen keine Datensätze dieser Tabelle löschen“). „Durchblättern“ zeigt die Datensätze in jedem Fall; ohne das Recht, sie zu ändern, nehmen seine Eingabefelder keine Eingabe an.</translation>
    </message>
    <message>
        <source>When you may only read a table, the status bar says &quot;read only&quot; after its name. Ask whoever runs the server when you need more rights; choose the table again after they are granted.</source>
        <translation>Dürfen Sie eine Tabelle nur lesen, steht in der Statusleiste „schreibgeschützt“ nach ihrem Namen. Fragen Sie den, der den Server betreibt, wenn Sie mehr Rechte brauchen; wählen Sie die Tabelle erneut, nachdem sie gewährt wurden.</translation>
    </message>
    <message>
        <source>Look-up fields</source>
        <translation>Nachschlagefelder</translation>
    </message>
    <message>
        <source>look-up field, lookup field, drop-down, other table, reference, relation, customer, foreign key, type-ahead</source>
        <translation>Nachschlagefeld, Nachschlagen, Auswahlliste, andere Tabelle, Verweis, Beziehung, Kunde, Fremdschlüssel, Vorschlag beim Tippen</translation>
    </message>
    <message>
        <source>A look-up field takes its value from another table of the same database: an order names its customer by picking &quot;John&quot; from the Customers table instead of typing his number.</source>
        <translation>Ein Nachschlagefeld holt seinen Wert aus einer anderen Tabelle derselben Datenbank: Eine Bestellung nennt ihren Kunden, indem man „Hans“ aus der Tabelle Kunden auswählt, statt seine Nummer einzugeben.</translation>
    </message>
    <message>
        <source>In Define Table choose the type Look-up. In place of the length, the Look Up In list offers every field of the tables that have an ID field, as &quot;Customers: Name&quot;: choose the table and the field to show. The field keeps the other record&apos;s ID, and the file (or the server) declares it as a reference to that table, so other programs see the relation too.</source>
        <translation>Wählen Sie in „Tabelle definieren“ den Typ Nachschlagen. Anstelle der Länge bietet die Liste „Nachschlagen in“ jedes Feld der Tabellen an, die ein ID-Feld haben, als „Kunden: Name“: Wählen Sie die Tabelle und das Feld, das gezeigt werden soll. Das Feld speichert die ID des anderen Datensatzes, und die Datei (oder der Server) erklärt es als Verweis auf diese Tabelle, sodass auch andere Programme die Beziehung sehen.</translation>
    </message>
    <message>
        <source>In the record window the field shows the other record&apos;s text. Type its first letters and the list shows the matching entries; pick one with the arrow keys and Enter, or press F4 (or Alt+Down) for the whole list. Where two records show the same text, each entry shows its ID after it. A text that no record of the other table has is refused with a message when the record is saved, and the typing stays for you to mend; a record added to the other table meanwhile is found.</source>
        <translation>Im Datensatzfenster zeigt das Feld den Text des anderen Datensatzes. Tippen Sie seine ersten Buchstaben, und die Liste zeigt die passenden Einträge; wählen Sie einen mit den Pfeiltasten und der Eingabetaste, oder drücken Sie F4 (oder Alt+Nach-unten) für die ganze Liste. Wo zwei Datensätze denselben Text zeigen, zeigt jeder Eintrag seine ID dahinter. Ein Text, den kein Datensatz der anderen Tabelle hat, wird beim Speichern des Datensatzes mit einer Meldung abgelehnt, und die Eingabe bleibt stehen, damit Sie sie verbessern können; ein inzwischen der anderen Tabelle hinzugefügter Datensatz wird gefunden.</translation>
    </message>
    <message>
        <source>Deleting a record that other records name asks first and says how many name it; Yes deletes it and empties their look-up fields, so no record is left naming one that is gone.</source>
        <translation>Das Löschen eines Datensatzes, den andere Datensätze nennen, fragt zuerst und sagt, wie viele ihn nennen; „Ja“ löscht ihn und leert ihre Nachschlagefelder, sodass kein Datensatz übrig bleibt, der einen nicht mehr vorhandenen nennt.</translation>
    </message>
    <message>
        <source>The table list, the labels, the custom page and the CSV, xlsx and ods exports print the text the field shows, not the number.</source>
        <translation>Die Tabellenliste, die Etiketten, die eigene Seite und die Exporte nach CSV, xlsx und ods drucken den Text, den das Feld zeigt, nicht die Nummer.</translation>
    </message>
    <message>
        <source>When the server is slow or the connection is lost</source>
        <translation>Wenn der Server langsam ist oder die Verbindung abbricht</translation>
    </message>
    <message>
        <source>slow server, waiting, no answer, cancel, connection lost, reconnect, timeout, wait seconds, password again</source>
        <translation>langsamer Server, warten, keine Antwort, abbrechen, Verbindung abgebrochen, neu verbinden, Zeitüberschreitung, Wartesekunden, Passwort erneut</translation>
    </message>
    <message>
        <source>When the database server does not answer a read or a save within two seconds, a window &quot;Waiting for the server&quot; shows with Cancel, and the other windows keep answering. Cancel gives the work up: what you typed stays in the record window, so you can save it again later. The time before the window shows is the setting Server/WaitSeconds in Filemint&apos;s settings file (1 to 600 seconds).</source>
        <translation>Beantwortet der Datenbankserver ein Lesen oder Speichern nicht innerhalb von zwei Sekunden, erscheint ein Fenster „Warten auf den Server“ mit „Abbrechen“, und die anderen Fenster reagieren weiter. „Abbrechen“ gibt die Arbeit auf: Was Sie eingegeben haben, bleibt im Datensatzfenster, sodass Sie es später erneut speichern können. Die Zeit, bis das Fenster erscheint, ist die Einstellung Server/WaitSeconds in der Einstellungsdatei von Filemint (1 bis 600 Sekunden).</translation>
    </message>
    <message>
        <source>When the connection to the server is lost (the server was restarted, or the network went away), the command that met the loss says so; the next command connects again by itself, with the password typed for this database in this run, and the values you typed are kept.</source>
        <translation>Bricht die Verbindung zum Server ab (der Server wurde neu gestartet oder das Netzwerk ist weg), sagt es der Befehl, der auf den Abbruch gestoßen ist; der nächste Befehl verbindet sich von selbst neu, mit dem Passwort, das in diesem Programmlauf für diese Datenbank eingegeben wurde, und die eingegebenen Werte bleiben erhalten.</translation>
    </message>
    <message>
        <source>While a server database is open, Connect to Server for the same database asks for its password again and checks it: a wrong password is refused even though the database is already open.</source>
        <translation>Solange eine Serverdatenbank geöffnet ist, fragt „Mit Server verbinden“ für dieselbe Datenbank erneut nach ihrem Passwort und prüft es: Ein falsches Passwort wird abgelehnt, auch wenn die Datenbank schon geöffnet ist.</translation>
    </message>
    <message>
        <source>Filemint in your language</source>
        <translation>Filemint in Ihrer Sprache</translation>
    </message>
    <message>
        <source>language, translation, german, deutsch, french, français, spanish, español, english, locale</source>
        <translation>Sprache, Übersetzung, Deutsch, German, Französisch, français, Spanisch, español, Englisch, English, Gebietsschema</translation>
    </message>
    <message>
        <source>Filemint shows its windows and messages in German, French or Spanish when your desktop is set to one of these languages, and in English otherwise. The standard windows (choosing a file, setting up the printer) follow the same language.</source>
        <translation>Filemint zeigt seine Fenster und Meldungen auf Deutsch, Französisch oder Spanisch, wenn Ihr Desktop auf eine dieser Sprachen eingestellt ist, und sonst auf Englisch. Die Standardfenster (eine Datei wählen, den Drucker einrichten) folgen derselben Sprache.</translation>
    </message>
    <message>
        <source>To choose another language, set Language in Filemint&apos;s settings file (~/.config/Filemint/Filemint.conf, in the section [General]) to de, fr or es, or to en for English whatever your desktop&apos;s language, and start Filemint again. Without the setting Filemint follows your desktop.</source>
        <translation>Um eine andere Sprache zu wählen, setzen Sie Language in der Einstellungsdatei von Filemint (~/.config/Filemint/Filemint.conf, im Abschnitt [General]) auf de, fr oder es, oder auf en für Englisch, gleich welche Sprache Ihr Desktop hat, und starten Sie Filemint neu. Ohne die Einstellung folgt Filemint Ihrem Desktop.</translation>
    </message>
    <message>
        <source>The language changes only the words: CSV files and spreadsheets that Filemint writes keep the same form in every language.</source>
        <translation>Die Sprache ändert nur die Wörter: CSV-Dateien und Tabellendokumente, die Filemint schreibt, behalten in jeder Sprache dieselbe Form.</translation>
    </message>
    <message>
        <source>Other users&apos; changes, live</source>
        <translation>Änderungen anderer Benutzer, sofort sichtbar</translation>
    </message>
    <message>
        <source>live, other users, changes, refresh, update, notify, shared database, another user, concurrent, conflict, merge, merged</source>
        <translation>sofort, live, andere Benutzer, Änderungen, aktualisieren, auffrischen, benachrichtigen, gemeinsame Datenbank, anderer Benutzer, gleichzeitig, Konflikt, zusammenführen, zusammengeführt</translation>
    </message>
    <message>
        <source>While the record window shows a table of a server database, a record another user adds, changes or deletes shows without a refresh: the record you look at is read again within a moment of their save. When the record you look at was deleted, the window shows the one after it.</source>
        <translation>Solange das Datensatzfenster eine Tabelle einer Serverdatenbank zeigt, erscheint ein Datensatz, den ein anderer Benutzer hinzufügt, ändert oder löscht, ohne Aktualisieren: Der Datensatz, den Sie ansehen, wird kurz nach dessen Speichern neu gelesen. Wurde der Datensatz, den Sie ansehen, gelöscht, zeigt das Fenster den nach ihm.</translation>
    </message>
    <message>
        <source>To be told of changes, Filemint adds a small trigger to each table it shows (named filemint_notify, with a function of the same name), where your rights on the server allow it. Where they do not, the window reads the shown record again each time you come back to it.</source>
        <translation>Um von Änderungen zu erfahren, fügt Filemint jeder Tabelle, die es zeigt, einen kleinen Trigger hinzu (namens filemint_notify, mit einer gleichnamigen Funktion), wo Ihre Rechte auf dem Server es erlauben. Wo nicht, liest das Fenster den gezeigten Datensatz jedes Mal neu, wenn Sie zu ihm zurückkehren.</translation>
    </message>
    <message>
        <source>Choosing the language</source>
        <translation>Die Sprache wählen</translation>
    </message>
    <message>
        <source>language, choose language, translation, english, deutsch, français, español, next start</source>
        <translation>Sprache, Sprache wählen, Übersetzung, English, Deutsch, Français, Español, nächster Start</translation>
    </message>
    <message>
        <source>Edit, Language... lists the languages Filemint speaks, each named in its own words: English, Deutsch, Français and Español. Choose one and press OK: Filemint keeps the choice and shows its windows and messages in that language from its next start; the windows open now keep their words until then. Cancel leaves the language as it was.</source>
        <translation>Bearbeiten, Sprache... listet die Sprachen auf, die Filemint spricht, jede in ihren eigenen Worten: English, Deutsch, Français und Español. Wählen Sie eine und drücken Sie „OK“: Filemint merkt sich die Wahl und zeigt seine Fenster und Meldungen ab dem nächsten Start in dieser Sprache; die jetzt geöffneten Fenster behalten ihre Wörter bis dahin. „Abbrechen“ lässt die Sprache, wie sie war.</translation>
    </message>
    <message>
        <source>The choice is the setting Language in Filemint&apos;s settings file; once it is made, Filemint no longer follows your desktop&apos;s language.</source>
        <translation>Die Wahl ist die Einstellung Language in der Einstellungsdatei von Filemint; sobald sie getroffen ist, folgt Filemint nicht mehr der Sprache Ihres Desktops.</translation>
    </message>
    <message>
        <source>Filemint keeps the changes it stores in the database itself, in a table named filemint_history, which no table list shows. It is made at the first change Filemint stores, so opening a database never changes it. Only changes made with Filemint are kept; the newest 10000 changes of each database are kept (the setting History/KeepChanges changes the number, 0 keeps none). On a server, the table is made by the first user who may make tables there (usually the database&apos;s owner) and is theirs: other users&apos; changes are stored all the same, but kept for Undo only where the owner lets them write and read that table.</source>
        <translation>Filemint bewahrt die Änderungen, die es speichert, in der Datenbank selbst auf, in einer Tabelle namens filemint_history, die keine Tabellenliste zeigt. Sie wird bei der ersten Änderung angelegt, die Filemint speichert, sodass das Öffnen einer Datenbank sie nie verändert. Aufbewahrt werden nur Änderungen, die mit Filemint vorgenommen wurden, und zwar die neuesten 10000 Änderungen jeder Datenbank (die Einstellung History/KeepChanges ändert die Zahl, 0 bewahrt keine auf). Auf einem Server legt der erste Benutzer, der dort Tabellen anlegen darf (meist der Eigentümer der Datenbank), die Tabelle an, und sie gehört ihm: Die Änderungen anderer Benutzer werden trotzdem gespeichert, für „Rückgängig“ aber nur aufbewahrt, wo der Eigentümer sie diese Tabelle schreiben und lesen lässt.</translation>
    </message>
    <message>
        <source>The sheet is read once, when the window opens: its rows are kept in a temporary file (in the system&apos;s temporary folder; about 100 MB for a sheet of a million rows of eight columns) until the window closes, and Import stores them as they were then, even if the file has changed since. Where the temporary folder has no room for them, Import reads the file again.</source>
        <translation>Das Blatt wird einmal gelesen, wenn das Fenster öffnet: Seine Zeilen werden in einer temporären Datei aufbewahrt (im temporären Ordner des Systems; etwa 100 MB für ein Blatt mit einer Million Zeilen zu acht Spalten), bis das Fenster schließt, und „Importieren“ speichert sie so, wie sie damals waren, auch wenn sich die Datei seitdem geändert hat. Hat der temporäre Ordner keinen Platz für sie, liest „Importieren“ die Datei erneut.</translation>
    </message>
    <message>
        <source>Join Tables</source>
        <translation>Tabellen verknüpfen</translation>
    </message>
    <message>
        <source>join, join tables, two tables, combine, relation, customer, order, match, related records</source>
        <translation>verknüpfen, Tabellen verknüpfen, zwei Tabellen, verbinden, kombinieren, Beziehung, Kunde, Bestellung, Entsprechung, zugehörige Datensätze</translation>
    </message>
    <message>
        <source>Join Tables in the record window&apos;s DataBase menu shows each record of the current table together with the matching record of a second table: an order with its customer&apos;s name and address.</source>
        <translation>„Tabellen verknüpfen“ im Menü „Datenbank“ des Datensatzfensters zeigt jeden Datensatz der aktuellen Tabelle zusammen mit dem passenden Datensatz einer zweiten Tabelle: eine Bestellung mit Name und Adresse ihres Kunden.</translation>
    </message>
    <message>
        <source>Choose the second table, the field of the current table and the field of the second table whose values must be equal (for example Orders&apos; Cust and Customers&apos; ID). Numbers match numbers and texts match texts; two fields of different kinds are refused with a message. Choose &quot;Only records with a match&quot; to see only the records that have a partner, or &quot;All records&quot; to see every record of the current table, with the second table&apos;s fields empty where there is none. A record with two partners shows twice, once with each.</source>
        <translation>Wählen Sie die zweite Tabelle, das Feld der aktuellen Tabelle und das Feld der zweiten Tabelle, deren Werte gleich sein müssen (zum Beispiel Kunde von Bestellungen und ID von Kunden). Zahlen passen zu Zahlen und Texte zu Texten; zwei Felder verschiedener Art werden mit einer Meldung abgelehnt. Wählen Sie „Nur Datensätze mit Entsprechung“, um nur die Datensätze zu sehen, die einen Partner haben, oder „Alle Datensätze“, um jeden Datensatz der aktuellen Tabelle zu sehen, mit leeren Feldern der zweiten Tabelle, wo es keinen gibt. Ein Datensatz mit zwei Partnern erscheint zweimal, einmal mit jedem.</translation>
    </message>
    <message>
        <source>The record window then shows the current table&apos;s fields and after them the second table&apos;s, each labelled with its table&apos;s name, as &quot;Customers.Name&quot;. The second table&apos;s fields are shown only: typing into one says so in the status bar. The status bar says &quot;Joined with Customers&quot; while the join is in force.</source>
        <translation>Das Datensatzfenster zeigt dann die Felder der aktuellen Tabelle und danach die der zweiten, jedes mit dem Namen seiner Tabelle beschriftet, als „Kunden.Name“. Die Felder der zweiten Tabelle werden nur gezeigt: Tippen in eines meldet das in der Statusleiste. Die Statusleiste zeigt „Verknüpft mit Kunden“, solange die Verknüpfung aktiv ist.</translation>
    </message>
    <message>
        <source>Query looks up over the fields of both tables, and Sort Records orders by them; the join stays in force. The table list, the labels, the custom page and the CSV, xlsx and ods exports take the joined records, with the second table&apos;s fields named as in the record window (&quot;Customers.Name&quot;).</source>
        <translation>„Suchen“ sucht über die Felder beider Tabellen, und „Datensätze sortieren“ ordnet nach ihnen; die Verknüpfung bleibt aktiv. Die Tabellenliste, die Etiketten, die eigene Seite und die Exporte nach CSV, xlsx und ods nehmen die verknüpften Datensätze, mit den Feldern der zweiten Tabelle benannt wie im Datensatzfenster („Kunden.Name“).</translation>
    </message>
    <message>
        <source>The join stays until you choose another table or choose No Join in the same window.</source>
        <translation>Die Verknüpfung bleibt, bis Sie eine andere Tabelle wählen oder im selben Fenster „Keine Verknüpfung“ wählen.</translation>
    </message>
    <message>
        <source>What you are typing is never replaced: while you type into a record, the window leaves it as it is. When another user changed the record meanwhile, Save Change keeps their changes to the fields you did not type into and stores yours beside them; the status bar says which fields were merged. Where both of you changed the same field, Save Change shows your value, theirs and the value you both started from, and asks which to keep: Yes keeps yours, No keeps theirs, Cancel goes back to your typing and stores nothing. However often the other user saves, the merge is never given up: while it is stored, their next save waits for it, and if they change the field again while you decide, you are asked again with their newest value.</source>
        <translation>Was Sie gerade eingeben, wird nie ersetzt: Solange Sie in einen Datensatz tippen, lässt das Fenster ihn, wie er ist. Hat ein anderer Benutzer den Datensatz inzwischen geändert, behält „Änderung speichern“ dessen Änderungen an den Feldern, in die Sie nicht getippt haben, und speichert Ihre daneben; die Statusleiste sagt, welche Felder zusammengeführt wurden. Wo Sie beide dasselbe Feld geändert haben, zeigt „Änderung speichern“ Ihren Wert, den des anderen und den Wert, von dem Sie beide ausgingen, und fragt, welcher bleiben soll: „Ja“ behält Ihren, „Nein“ den des anderen, „Abbrechen“ kehrt zu Ihrer Eingabe zurück und speichert nichts. Wie oft der andere Benutzer auch speichert, die Zusammenführung wird nie aufgegeben: Während sie gespeichert wird, wartet sein nächstes Speichern auf sie, und ändert er das Feld erneut, während Sie entscheiden, werden Sie mit seinem neuesten Wert erneut gefragt.</translation>
    </message>
    <message>
        <source>To change a value, select its cell and type (or press F2), then press Enter or move to another cell: the value is checked and stored as Save Change in the record window stores it, with the same messages. Escape takes back what you typed into the cell. Enter in a cell you are typing into only stores the value and goes down to the next row, as in a spreadsheet (a value that is refused keeps you in its cell); Enter on a cell you are not typing into shows its record. Ctrl+C copies the selected cells as text with tabs between the columns, ready to paste into a spreadsheet. A screen reader says the field name with each cell&apos;s value.</source>
        <translation>Um einen Wert zu ändern, wählen Sie seine Zelle und tippen (oder drücken F2), dann drücken Sie die Eingabetaste oder gehen zu einer anderen Zelle: Der Wert wird geprüft und gespeichert, wie „Änderung speichern“ im Datensatzfenster ihn speichert, mit denselben Meldungen. Escape nimmt zurück, was Sie in die Zelle getippt haben. Die Eingabetaste in einer Zelle, in die Sie gerade tippen, speichert nur den Wert und geht eine Zeile nach unten, wie in einer Tabellenkalkulation (bei einem abgelehnten Wert bleiben Sie in seiner Zelle); die Eingabetaste auf einer Zelle, in die Sie nicht tippen, zeigt ihren Datensatz. Strg+C kopiert die gewählten Zellen als Text mit Tabulatoren zwischen den Spalten, bereit zum Einfügen in ein Tabellendokument. Ein Bildschirmleser nennt zu jedem Zellwert den Feldnamen.</translation>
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
    <message>
        <source>No topic contains &quot;%1&quot;.</source>
        <translation>Kein Thema enthält „%1“.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>record %1</source>
        <extracomment>%1 is the record&apos;s id, %2 its first values</extracomment>
        <translation>Datensatz %1</translation>
    </message>
    <message>
        <source>record %1 (%2)</source>
        <translation>Datensatz %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ImportCsvWindow</name>
    <message>
        <source>Not imported</source>
        <translation>Nicht importiert</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Long</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Ganzzahl</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>Byte</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Yes/No</source>
        <translation>Ja/Nein</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>UTF-8 with byte-order mark</source>
        <translation>UTF-8 mit Byte-Order-Mark</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Import Spreadsheet</source>
        <translation>Tabellendokument importieren</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>CSV importieren</translation>
    </message>
    <message>
        <source>S&amp;heet:</source>
        <translation>&amp;Blatt:</translation>
    </message>
    <message>
        <source>&amp;Add them to the current table (no table is chosen)</source>
        <translation>Der aktuellen Tabelle &amp;hinzufügen (keine Tabelle gewählt)</translation>
    </message>
    <message>
        <source>&amp;Add them to the table %1</source>
        <translation>Der Tabelle %1 &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Add them to the table %1 (you may not add records to it)</source>
        <translation>Der Tabelle %1 &amp;hinzufügen (Sie dürfen ihr keine Datensätze hinzufügen)</translation>
    </message>
    <message>
        <source>&amp;New table:</source>
        <translation>&amp;Neue Tabelle:</translation>
    </message>
    <message>
        <source>&amp;Store the good records and list the bad ones</source>
        <translation>Die guten Datensätze &amp;speichern und die fehlerhaften auflisten</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importiert</translation>
    </message>
    <message>
        <source>%1, sheet %2: %3</source>
        <translation>%1, Blatt %2: %3</translation>
    </message>
    <message>
        <source>%1: %2, %3, fields separated by %4</source>
        <translation>%1: %2, %3, Felder getrennt durch %4</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 wird gelesen...</translation>
    </message>
    <message>
        <source>Choose where the records go: into the table %1, or into a new table.</source>
        <translation>Wählen Sie, wohin die Datensätze kommen: in die Tabelle %1 oder in eine neue Tabelle.</translation>
    </message>
    <message>
        <source>Not imported (counter)</source>
        <translation>Nicht importiert (Zähler)</translation>
    </message>
    <message>
        <source>Columns that match no field and are not imported: %1</source>
        <translation>Spalten, die zu keinem Feld passen und nicht importiert werden: %1</translation>
    </message>
    <message>
        <source>Type a name for the new table.</source>
        <translation>Geben Sie einen Namen für die neue Tabelle ein.</translation>
    </message>
    <message>
        <source>A table named %1 already exists. Type another name for the new table.</source>
        <translation>Eine Tabelle namens %1 ist bereits vorhanden. Geben Sie einen anderen Namen für die neue Tabelle ein.</translation>
    </message>
    <message>
        <source>The length of the text field %1 must be 1 to 255.</source>
        <translation>Die Länge des Textfeldes %1 muss zwischen 1 und 255 liegen.</translation>
    </message>
    <message>
        <source>No column is chosen for import.</source>
        <translation>Es ist keine Spalte zum Importieren gewählt.</translation>
    </message>
    <message>
        <source>No column of the file matches a field of %1.</source>
        <translation>Keine Spalte der Datei passt zu einem Feld von %1.</translation>
    </message>
    <message>
        <source>These columns match no field of %1 and are not imported: %2.
Import the other columns?</source>
        <translation>Diese Spalten passen zu keinem Feld von %1 und werden nicht importiert: %2.
Die anderen Spalten importieren?</translation>
    </message>
    <message>
        <source>Comparing %1 with the records of %2...</source>
        <translation>%1 wird mit den Datensätzen von %2 verglichen...</translation>
    </message>
    <message>
        <source>1 record of %1 is equal to a record already in %2.
Store them too? Yes stores them, No leaves them out, Cancel stores nothing.</source>
        <translation>1 Datensatz von %1 gleicht einem Datensatz, der schon in %2 steht.
Auch ihn speichern? Ja speichert ihn, Nein lässt ihn weg, Abbrechen speichert nichts.</translation>
    </message>
    <message>
        <source>%3 records of %1 are equal to records already in %2.
Store them too? Yes stores them, No leaves them out, Cancel stores nothing.</source>
        <translation>%3 Datensätze von %1 gleichen Datensätzen, die schon in %2 stehen.
Auch sie speichern? Ja speichert sie, Nein lässt sie weg, Abbrechen speichert nichts.</translation>
    </message>
    <message>
        <source>Importing records into %1...</source>
        <translation>Datensätze werden in %1 importiert...</translation>
    </message>
    <message>
        <source>%1 imported from %2 into %3.</source>
        <translation>%1 aus %2 in %3 importiert.</translation>
    </message>
    <message>
        <source>1 record equal to one already there was left out.</source>
        <translation>1 Datensatz, der einem vorhandenen gleicht, wurde weggelassen.</translation>
    </message>
    <message>
        <source>%1 records equal to records already there were left out.</source>
        <translation>%1 Datensätze, die vorhandenen gleichen, wurden weggelassen.</translation>
    </message>
    <message>
        <source>1 record was not stored; the window lists it.</source>
        <translation>1 Datensatz wurde nicht gespeichert; das Fenster listet ihn auf.</translation>
    </message>
    <message>
        <source>%1 records were not stored; the window lists them.</source>
        <translation>%1 Datensätze wurden nicht gespeichert; das Fenster listet sie auf.</translation>
    </message>
    <message>
        <source>The import of %1 was cancelled; nothing was stored.</source>
        <translation>Der Import von %1 wurde abgebrochen; es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>
(and %1 more)</source>
        <translation>
(und %1 weitere)</translation>
    </message>
    <message>
        <source>The records of %1 listed above were not stored; the others were.</source>
        <translation>Die oben aufgeführten Datensätze von %1 wurden nicht gespeichert; die anderen schon.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>JoinTablesWindow</name>
    <message>
        <source>Join Tables</source>
        <translation>Tabellen verknüpfen</translation>
    </message>
    <message>
        <source>&amp;Join %1 with</source>
        <translation>%1 &amp;verknüpfen mit</translation>
    </message>
    <message>
        <source>&amp;Field of %1</source>
        <translation>&amp;Feld von %1</translation>
    </message>
    <message>
        <source>&amp;Only records with a match</source>
        <translation>&amp;Nur Datensätze mit Entsprechung</translation>
    </message>
    <message>
        <source>&amp;All records of %1</source>
        <translation>&amp;Alle Datensätze von %1</translation>
    </message>
    <message>
        <source>&amp;No Join</source>
        <translation>&amp;Keine Verknüpfung</translation>
    </message>
    <message>
        <source>Field of %1 &amp;equal to it</source>
        <translation>Feld von %1, das ihm &amp;gleich ist</translation>
    </message>
    <message>
        <source>%1 is a %2 field and %3.%4 a %5 field: a join matches numbers with numbers and texts with texts. Choose two fields of one kind.</source>
        <translation>%1 ist ein Feld vom Typ %2 und %3.%4 ein Feld vom Typ %5: Eine Verknüpfung ordnet Zahlen Zahlen und Texte Texten zu. Wählen Sie zwei Felder derselben Art.</translation>
    </message>
    <message>
        <source>No record of %1 has a match in %2.</source>
        <translation>Kein Datensatz von %1 hat eine Entsprechung in %2.</translation>
    </message>
    <message>
        <source>The database has no other table to join %1 with.</source>
        <translation>Die Datenbank hat keine andere Tabelle, mit der %1 verknüpft werden kann.</translation>
    </message>
</context>
<context>
    <name>LabelBarcode</name>
    <message>
        <source>Text</source>
        <extracomment>A label line printed as plain text, not as a barcode.</extracomment>
        <translation>Text</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>QR-Code</translation>
    </message>
    <message>
        <source>Record %1: the value &quot;%2&quot; of %3 cannot be printed as %4 (%5).</source>
        <translation>Datensatz %1: Der Wert „%2“ von %3 kann nicht als %4 gedruckt werden (%5).</translation>
    </message>
    <message>
        <source>a text line is no barcode</source>
        <translation>eine Textzeile ist kein Strichcode</translation>
    </message>
    <message>
        <source>the value is empty</source>
        <translation>der Wert ist leer</translation>
    </message>
    <message>
        <source>an EAN-13 has 12 or 13 digits</source>
        <translation>ein EAN-13 hat 12 oder 13 Ziffern</translation>
    </message>
    <message>
        <source>no memory for the barcode</source>
        <translation>kein Speicher für den Strichcode</translation>
    </message>
</context>
<context>
    <name>LabelReport</name>
    <message>
        <source>labels</source>
        <extracomment>What is printed, after the table&apos;s name: in the print question and the proposed file name (&quot;Customers labels.pdf&quot;).</extracomment>
        <translation>Etiketten</translation>
    </message>
    <message>
        <source>Printing the labels...</source>
        <translation>Die Etiketten werden gedruckt...</translation>
    </message>
    <message>
        <source>Label %1 starts at column %2; the page holds %3.
Its lines go on the next line.
Fewer labels across, less spacing or landscape in Printer SetUp make the labels fit.</source>
        <translation>Etikett %1 beginnt in Spalte %2; die Seite hat %3.
Seine Zeilen gehen in der nächsten Zeile weiter.
Weniger Etiketten nebeneinander, weniger Abstand oder Querformat in „Drucker einrichten“ lassen die Etiketten passen.</translation>
    </message>
</context>
<context>
    <name>LabelStock</name>
    <message>
        <source>%1 %2 (as %3)</source>
        <translation>%1 %2 (als %3)</translation>
    </message>
</context>
<context>
    <name>LabelStockChooser</name>
    <message>
        <source>Character cells (the Label Report settings)</source>
        <translation>Zeichenzellen (die Einstellungen des Etikettenberichts)</translation>
    </message>
    <message>
        <source>Label &amp;stock :</source>
        <translation>Etiketten&amp;bogen:</translation>
    </message>
    <message>
        <source>N&amp;umber :</source>
        <translation>&amp;Nummer:</translation>
    </message>
    <message>
        <source>S&amp;heet :</source>
        <translation>Bla&amp;tt:</translation>
    </message>
    <message>
        <source>S&amp;tart at label</source>
        <translation>Be&amp;i Etikett beginnen</translation>
    </message>
    <message>
        <source>Close up &amp;empty lines</source>
        <translation>&amp;Leere Zeilen schließen</translation>
    </message>
    <message>
        <source>&amp;Offset across</source>
        <translation>&amp;Versatz seitlich</translation>
    </message>
    <message>
        <source>do&amp;wn</source>
        <extracomment>After &quot;Offset across&quot;: the offset downwards.</extracomment>
        <translation>nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Alignment Page</source>
        <translation>&amp;Ausrichtungsseite</translation>
    </message>
    <message>
        <source>All makers</source>
        <translation>Alle Hersteller</translation>
    </message>
    <message>
        <source>No label stock is installed (the package glabels-data); labels print in character cells.</source>
        <translation>Es sind keine Etikettenbögen installiert (das Paket glabels-data); Etiketten werden in Zeichenzellen gedruckt.</translation>
    </message>
    <message>
        <source>mm for PDF files</source>
        <translation>mm für PDF-Dateien</translation>
    </message>
    <message>
        <source>mm for %1</source>
        <translation>mm für %1</translation>
    </message>
    <message>
        <source>Labels print in character cells, as the Label Report settings say.</source>
        <translation>Etiketten werden in Zeichenzellen gedruckt, wie es die Einstellungen des Etikettenberichts sagen.</translation>
    </message>
    <message>
        <source>%1 labels (%2) of %3 x %4 %5 on %6 paper</source>
        <translation>%1 Etiketten (%2) von %3 x %4 %5 auf Papier %6</translation>
    </message>
</context>
<context>
    <name>LanguageWindow</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The language of the windows:</source>
        <translation>Die Sprache der Fenster:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Filemint speaks %1 from its next start.</source>
        <translation>Filemint spricht ab dem nächsten Start %1.</translation>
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
    <message>
        <source>Joined with %1, look-up: %2 of %3</source>
        <translation>Verknüpft mit %1, Suche: %2 von %3</translation>
    </message>
    <message>
        <source>Joined with %1</source>
        <translation>Verknüpft mit %1</translation>
    </message>
</context>
<context>
    <name>MDIForm1</name>
    <message>
        <source>Minimize Active Form</source>
        <translation>Aktives Fenster minimieren</translation>
    </message>
    <message>
        <source>Open selected form</source>
        <translation>Gewähltes Fenster öffnen</translation>
    </message>
    <message>
        <source>Create a new DataBase</source>
        <translation>Eine neue Datenbank erstellen</translation>
    </message>
    <message>
        <source>Create a New Table</source>
        <translation>Eine neue Tabelle erstellen</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Bericht erstellen</translation>
    </message>
    <message>
        <source>Browse Records</source>
        <translation>Datensätze durchblättern</translation>
    </message>
    <message>
        <source>Add Record</source>
        <translation>Datensatz hinzufügen</translation>
    </message>
    <message>
        <source>Change Record</source>
        <translation>Datensatz ändern</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Drucker einrichten</translation>
    </message>
    <message>
        <source>Filemint Help</source>
        <translation>Filemint-Hilfe</translation>
    </message>
    <message>
        <source>&amp;DataBase</source>
        <translation>&amp;Datenbank</translation>
    </message>
    <message>
        <source>Create Data&amp;base</source>
        <translation>&amp;Datenbank erstellen</translation>
    </message>
    <message>
        <source>C&amp;hoose Table</source>
        <translation>Tabelle &amp;wählen</translation>
    </message>
    <message>
        <source>C&amp;reate Table</source>
        <translation>Tabelle e&amp;rstellen</translation>
    </message>
    <message>
        <source>&amp;Delete Table</source>
        <translation>Tabelle &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Add Record</source>
        <translation>Datensatz &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Change Record</source>
        <translation>Datensatz ä&amp;ndern</translation>
    </message>
    <message>
        <source>&amp;Query</source>
        <extracomment>a verb: look up records</extracomment>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>D&amp;urchblättern</translation>
    </message>
    <message>
        <source>D&amp;elete Record</source>
        <translation>Datensatz lös&amp;chen</translation>
    </message>
    <message>
        <source>&amp;SetUp</source>
        <translation>&amp;Einrichten</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>Be&amp;richte</translation>
    </message>
    <message>
        <source>&amp;Custom Page</source>
        <translation>Eigene &amp;Seite</translation>
    </message>
    <message>
        <source>&amp;Labels</source>
        <translation>&amp;Etiketten</translation>
    </message>
    <message>
        <source>&amp;Table List</source>
        <translation>&amp;Tabellenliste</translation>
    </message>
    <message>
        <source>&amp;Printer</source>
        <translation>Druc&amp;ker</translation>
    </message>
    <message>
        <source>Printer &amp;Setup</source>
        <translation>Drucker &amp;einrichten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Show &amp;All Records</source>
        <translation>&amp;Alle Datensätze zeigen</translation>
    </message>
    <message>
        <source>S&amp;ort Records...</source>
        <translation>Datensätze s&amp;ortieren...</translation>
    </message>
    <message>
        <source>&amp;Table View</source>
        <translation>&amp;Tabellenansicht</translation>
    </message>
    <message>
        <source>Sa&amp;ve Look-up...</source>
        <translation>Suche s&amp;peichern...</translation>
    </message>
    <message>
        <source>Saved &amp;Look-ups...</source>
        <translation>&amp;Gespeicherte Suchen...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>Hilfe &amp;durchsuchen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>In&amp;fo</translation>
    </message>
    <message>
        <source>E&amp;xchange</source>
        <translation>A&amp;ustausch</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>CSV &amp;importieren...</translation>
    </message>
    <message>
        <source>Import Sp&amp;readsheet...</source>
        <translation>Tabellendokument i&amp;mportieren...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>Export &amp;Spreadsheet...</source>
        <translation>Tabellendokument e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Connect to &amp;Server...</source>
        <translation>Mit &amp;Server verbinden...</translation>
    </message>
    <message>
        <source>Copy DataBase to Server...</source>
        <translation>Datenbank auf Server kopieren...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Restore a Safety Copy...</source>
        <translation>Sicherheitskopie &amp;wiederherstellen...</translation>
    </message>
    <message>
        <source>&amp;Deleted Records...</source>
        <translation>&amp;Gelöschte Datensätze...</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Sprache...</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabelle</translation>
    </message>
    <message>
        <source>Change &amp;Table...</source>
        <translation>&amp;Tabelle ändern...</translation>
    </message>
    <message>
        <source>Current Directory :</source>
        <translation>Aktuelles Verzeichnis:</translation>
    </message>
    <message>
        <source>DataBase :</source>
        <translation>Datenbank:</translation>
    </message>
</context>
<context>
    <name>MenuBuilder</name>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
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
    <name>NetworkShareWarning</name>
    <message>
        <source>%1 is on a network share (%2).

A database file used over a network can be damaged when the connection drops during a change, or when two computers change it at once, since the network does not always keep the file&apos;s locks.

To share a database safely, keep it on a database server: Exchange, Copy DataBase to Server... copies this file to one.</source>
        <translation>%1 liegt auf einer Netzwerkfreigabe (%2).

Eine Datenbankdatei, die über ein Netzwerk benutzt wird, kann beschädigt werden, wenn die Verbindung während einer Änderung abbricht oder zwei Computer sie gleichzeitig ändern, da das Netzwerk die Sperren der Datei nicht immer einhält.

Um eine Datenbank sicher gemeinsam zu nutzen, legen Sie sie auf einen Datenbankserver: Austausch, Datenbank auf Server kopieren... kopiert diese Datei dorthin.</translation>
    </message>
    <message>
        <source>Network Share</source>
        <translation>Netzwerkfreigabe</translation>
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
    <name>PasswordKeyring</name>
    <message>
        <source>The desktop keyring did not answer.</source>
        <translation>Der Schlüsselbund des Desktops hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>No desktop keyring answers.</source>
        <translation>Kein Schlüsselbund des Desktops antwortet.</translation>
    </message>
    <message>
        <source>The desktop keyring refused access.</source>
        <translation>Der Schlüsselbund des Desktops hat den Zugriff verweigert.</translation>
    </message>
    <message>
        <source>The desktop keyring failed: %1</source>
        <translation>Der Schlüsselbund des Desktops ist gescheitert: %1</translation>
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
    <name>PrintProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>PrinterDialog</name>
    <message>
        <source>Printer Setup</source>
        <translation>Drucker einrichten</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>%1 record</source>
        <translation>%1 Datensatz</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 Datensätze</translation>
    </message>
    <message>
        <source>%1 table</source>
        <translation>%1 Tabelle</translation>
    </message>
    <message>
        <source>%1 tables</source>
        <translation>%1 Tabellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
    <name>RecordUndo</name>
    <message>
        <source>Take back the addition of %1 in %2, made %3 by %4?</source>
        <translation>Das Hinzufügen von %1 in %2, vorgenommen am %3 von %4, zurücknehmen?</translation>
    </message>
    <message>
        <source>Take back the addition of %1 in %2, made %3?</source>
        <translation>Das Hinzufügen von %1 in %2, vorgenommen am %3, zurücknehmen?</translation>
    </message>
    <message>
        <source>Take back the change of %1 in %2, made %3 by %4?</source>
        <translation>Die Änderung von %1 in %2, vorgenommen am %3 von %4, zurücknehmen?</translation>
    </message>
    <message>
        <source>Take back the change of %1 in %2, made %3?</source>
        <translation>Die Änderung von %1 in %2, vorgenommen am %3, zurücknehmen?</translation>
    </message>
    <message>
        <source>Take back the deletion of %1 in %2, made %3 by %4?</source>
        <translation>Das Löschen von %1 in %2, vorgenommen am %3 von %4, zurücknehmen?</translation>
    </message>
    <message>
        <source>Take back the deletion of %1 in %2, made %3?</source>
        <translation>Das Löschen von %1 in %2, vorgenommen am %3, zurücknehmen?</translation>
    </message>
    <message>
        <source>%1 has been changed since, by another user or another program: taking back the addition of it would lose their change, so it is left as it is.</source>
        <translation>%1 wurde inzwischen von einem anderen Benutzer oder Programm geändert: Das Hinzufügen zurückzunehmen würde deren Änderung verlieren, daher bleibt er, wie er ist.</translation>
    </message>
    <message>
        <source>%1 has been changed since, by another user or another program: taking back the change of it would lose their change, so it is left as it is.</source>
        <translation>%1 wurde inzwischen von einem anderen Benutzer oder Programm geändert: Die Änderung zurückzunehmen würde deren Änderung verlieren, daher bleibt er, wie er ist.</translation>
    </message>
    <message>
        <source>%1 has been changed since, by another user or another program: taking back the deletion of it would lose their change, so it is left as it is.</source>
        <translation>%1 wurde inzwischen von einem anderen Benutzer oder Programm geändert: Das Löschen zurückzunehmen würde deren Änderung verlieren, daher bleibt er, wie er ist.</translation>
    </message>
    <message>
        <source>Taken back: the addition of %1</source>
        <translation>Zurückgenommen: das Hinzufügen von %1</translation>
    </message>
    <message>
        <source>Taken back: the change of %1</source>
        <translation>Zurückgenommen: die Änderung von %1</translation>
    </message>
    <message>
        <source>Taken back: the deletion of %1</source>
        <translation>Zurückgenommen: das Löschen von %1</translation>
    </message>
    <message>
        <source>No stored change of %1 is left to take back.</source>
        <translation>Es ist keine gespeicherte Änderung von %1 mehr zum Zurücknehmen übrig.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
</context>
<context>
    <name>ReportPrinted</name>
    <message>
        <source>1 page printed</source>
        <translation>1 Seite gedruckt</translation>
    </message>
    <message>
        <source>%1 pages printed</source>
        <translation>%1 Seiten gedruckt</translation>
    </message>
    <message>
        <source>1 page to %1</source>
        <translation>1 Seite nach %1</translation>
    </message>
    <message>
        <source>%1 pages to %2</source>
        <translation>%1 Seiten nach %2</translation>
    </message>
</context>
<context>
    <name>ReportRun</name>
    <message>
        <source>Barcode</source>
        <translation>Strichcode</translation>
    </message>
    <message>
        <source>Wider Than The Page</source>
        <translation>Breiter als die Seite</translation>
    </message>
    <message>
        <source>There are no records to print.</source>
        <translation>Es gibt keine Datensätze zum Drucken.</translation>
    </message>
    <message>
        <source>No Records</source>
        <translation>Keine Datensätze</translation>
    </message>
</context>
<context>
    <name>RestoreCopyWindow</name>
    <message>
        <source>Restore a Safety Copy</source>
        <translation>Sicherheitskopie wiederherstellen</translation>
    </message>
    <message>
        <source>Safety copies of %1, newest first:</source>
        <translation>Sicherheitskopien von %1, die neueste zuerst:</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>Tables and records</source>
        <translation>Tabellen und Datensätze</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>no tables</source>
        <translation>keine Tabellen</translation>
    </message>
    <message>
        <source>(cannot be read: damaged)</source>
        <translation>(nicht lesbar: beschädigt)</translation>
    </message>
    <message>
        <source>Put %1 back as it was on %2?
The file as it is now is kept as a safety copy first.</source>
        <translation>%1 so zurückholen, wie es am %2 war?
Die Datei, wie sie jetzt ist, wird zuerst als Sicherheitskopie aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>SafetyCommands</name>
    <message>
        <source>Restore a Safety Copy</source>
        <translation>Sicherheitskopie wiederherstellen</translation>
    </message>
    <message>
        <source>%1 is a database on a server: no safety copies exist there, as they are made of database files only.</source>
        <translation>%1 ist eine Datenbank auf einem Server: Dort gibt es keine Sicherheitskopien, da sie nur von Datenbankdateien erstellt werden.</translation>
    </message>
    <message>
        <source>No safety copies of %1 have been made yet.</source>
        <translation>Von %1 wurden noch keine Sicherheitskopien erstellt.</translation>
    </message>
</context>
<context>
    <name>SafetyCopies</name>
    <message>
        <source>First open of the day</source>
        <translation>Erstes Öffnen des Tages</translation>
    </message>
    <message>
        <source>Before Delete Table</source>
        <translation>Vor „Tabelle löschen“</translation>
    </message>
    <message>
        <source>Before an import into a table</source>
        <translation>Vor einem Import in eine Tabelle</translation>
    </message>
    <message>
        <source>Before a restore</source>
        <translation>Vor einer Wiederherstellung</translation>
    </message>
    <message>
        <source>Before Change Table</source>
        <translation>Vor „Tabelle ändern“</translation>
    </message>
</context>
<context>
    <name>SafetyCopy</name>
    <message>
        <source>there is not enough free space on the disk.</source>
        <translation>auf dem Datenträger ist nicht genug Platz frei.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made or written.</source>
        <translation>der Ordner %1 kann nicht angelegt oder beschrieben werden.</translation>
    </message>
    <message>
        <source>Making a safety copy of %1...</source>
        <translation>Sicherheitskopie von %1 wird erstellt...</translation>
    </message>
    <message>
        <source>The safety copy of %1 was cancelled.
Go on without one?</source>
        <translation>Die Sicherheitskopie von %1 wurde abgebrochen.
Ohne Kopie fortfahren?</translation>
    </message>
    <message>
        <source>No safety copy of %1 could be made: %2
Go on without one?</source>
        <translation>Es konnte keine Sicherheitskopie von %1 erstellt werden: %2
Ohne Kopie fortfahren?</translation>
    </message>
    <message>
        <source>No safety copy is made of a database on a server.</source>
        <translation>Von einer Datenbank auf einem Server wird keine Sicherheitskopie erstellt.</translation>
    </message>
    <message>
        <source>Safety Copy</source>
        <translation>Sicherheitskopie</translation>
    </message>
    <message>
        <source>No safety copy of %1 was made today: %2</source>
        <translation>Heute wurde keine Sicherheitskopie von %1 erstellt: %2</translation>
    </message>
    <message>
        <source>Restore a Safety Copy</source>
        <translation>Sicherheitskopie wiederherstellen</translation>
    </message>
    <message>
        <source>The safety copy %1 is damaged (%2). It was not restored and is left as it is; %3 is unchanged.</source>
        <translation>Die Sicherheitskopie %1 ist beschädigt (%2). Sie wurde nicht wiederhergestellt und bleibt, wie sie ist; %3 ist unverändert.</translation>
    </message>
    <message>
        <source>%1 is still open in Filemint.</source>
        <translation>%1 ist in Filemint noch geöffnet.</translation>
    </message>
    <message>
        <source>Restoring %1...</source>
        <translation>%1 wird wiederhergestellt...</translation>
    </message>
    <message>
        <source>another program is changing %1 now. Try again when it is done.</source>
        <translation>ein anderes Programm ändert %1 gerade. Versuchen Sie es erneut, wenn es fertig ist.</translation>
    </message>
    <message>
        <source>the safety copy %1 is damaged.</source>
        <translation>die Sicherheitskopie %1 ist beschädigt.</translation>
    </message>
    <message>
        <source>%1 was not restored: %2</source>
        <translation>%1 wurde nicht wiederhergestellt: %2</translation>
    </message>
    <message>
        <source>%1
Nothing was changed.</source>
        <translation>%1
Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1 restored; the file as it was is kept as a safety copy.</source>
        <translation>%1 wiederhergestellt; die Datei, wie sie war, wird als Sicherheitskopie aufbewahrt.</translation>
    </message>
    <message>
        <source>%1 restored; no safety copy of the file as it was is kept.</source>
        <translation>%1 wiederhergestellt; von der Datei, wie sie war, wird keine Sicherheitskopie aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>SavedConnections</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is the server and database, %2 the user</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1, encrypted</source>
        <translation>%1, verschlüsselt</translation>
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
        <translation>Es gibt keine Suche zum Speichern: Suchen Sie zuerst Datensätze mit „Suchen“, oder sortieren Sie sie.</translation>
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
    <message>
        <source>Save Look-up</source>
        <translation>Suche speichern</translation>
    </message>
    <message>
        <source>Saved Look-ups</source>
        <translation>Gespeicherte Suchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ServerAddress</name>
    <message>
        <source>Type the name of the server (localhost for this computer).</source>
        <translation>Geben Sie den Namen des Servers ein (localhost für diesen Computer).</translation>
    </message>
    <message>
        <source>The port is a number from 1 to 65535 (the server&apos;s usual one is 5432).</source>
        <translation>Der Port ist eine Zahl von 1 bis 65535 (der übliche des Servers ist 5432).</translation>
    </message>
    <message>
        <source>Type the name of the database on the server.</source>
        <translation>Geben Sie den Namen der Datenbank auf dem Server ein.</translation>
    </message>
    <message>
        <source>A name cannot hold control characters.</source>
        <translation>Ein Name darf keine Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>Choose the CA file: the certificate of the authority that signed the server&apos;s certificate.</source>
        <translation>Wählen Sie die CA-Datei: das Zertifikat der Stelle, die das Zertifikat des Servers signiert hat.</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 is a database, %2 the folder of the server&apos;s socket</extracomment>
        <translation>%1 in %2</translation>
    </message>
</context>
<context>
    <name>ServerCommands</name>
    <message>
        <source>Connect to Server</source>
        <translation>Mit Server verbinden</translation>
    </message>
    <message>
        <source>Copy DataBase to Server</source>
        <translation>Datenbank auf Server kopieren</translation>
    </message>
    <message>
        <source>%1 table with %2 record copied to %3.
Open the copied database now?</source>
        <translation>%1 Tabelle mit %2 Datensatz nach %3 kopiert.
Die kopierte Datenbank jetzt öffnen?</translation>
    </message>
    <message>
        <source>%1 table with %2 records copied to %3.
Open the copied database now?</source>
        <translation>%1 Tabelle mit %2 Datensätzen nach %3 kopiert.
Die kopierte Datenbank jetzt öffnen?</translation>
    </message>
    <message>
        <source>%1 tables with %2 record copied to %3.
Open the copied database now?</source>
        <translation>%1 Tabellen mit %2 Datensatz nach %3 kopiert.
Die kopierte Datenbank jetzt öffnen?</translation>
    </message>
    <message>
        <source>%1 tables with %2 records copied to %3.
Open the copied database now?</source>
        <translation>%1 Tabellen mit %2 Datensätzen nach %3 kopiert.
Die kopierte Datenbank jetzt öffnen?</translation>
    </message>
    <message>
        <source>Copying %1 to %2...</source>
        <translation>%1 wird nach %2 kopiert...</translation>
    </message>
    <message>
        <source>The copy of %1 to %2 was cancelled; nothing was left on the server.</source>
        <translation>Das Kopieren von %1 nach %2 wurde abgebrochen; auf dem Server ist nichts zurückgeblieben.</translation>
    </message>
    <message>
        <source>The current database is on a server already. Choose a database file to copy.</source>
        <translation>Die aktuelle Datenbank liegt bereits auf einem Server. Wählen Sie eine Datenbankdatei zum Kopieren.</translation>
    </message>
    <message>
        <source>The current database is on a server already. Copy the database file %1, the last one in use?</source>
        <translation>Die aktuelle Datenbank liegt bereits auf einem Server. Die Datenbankdatei %1 kopieren, die zuletzt benutzte?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: %2</source>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Open DataBase</source>
        <translation>Datenbank öffnen</translation>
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
    <name>ShellError</name>
    <message>
        <source>The folder cannot be opened</source>
        <translation>Der Ordner kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The data directory cannot be remembered: this file cannot be written</source>
        <translation>Das Datenverzeichnis kann nicht gespeichert werden: Diese Datei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>SortOrder</name>
    <message>
        <source>%1 descending</source>
        <translation>%1 absteigend</translation>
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
    <message>
        <source>Sort Records</source>
        <translation>Datensätze sortieren</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keines)</translation>
    </message>
    <message>
        <source>O.K.</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
    <name>SpreadsheetReader</name>
    <message>
        <source>too large</source>
        <translation>zu groß</translation>
    </message>
    <message>
        <source>it is not an xlsx or ods file, or it is damaged</source>
        <translation>es ist keine xlsx- oder ods-Datei, oder sie ist beschädigt</translation>
    </message>
    <message>
        <source>it is an OpenDocument file, but not a spreadsheet</source>
        <translation>es ist eine OpenDocument-Datei, aber kein Tabellendokument</translation>
    </message>
    <message>
        <source>it is protected by a password</source>
        <translation>es ist durch ein Passwort geschützt</translation>
    </message>
    <message>
        <source>it is not an xlsx or ods file</source>
        <translation>es ist keine xlsx- oder ods-Datei</translation>
    </message>
    <message>
        <source>it has no sheet</source>
        <translation>es hat kein Blatt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a spreadsheet: %2.</source>
        <translation>„%1“ kann nicht als Tabellendokument gelesen werden: %2.</translation>
    </message>
    <message>
        <source>its part %1 is damaged</source>
        <translation>sein Teil %1 ist beschädigt</translation>
    </message>
    <message>
        <source>it has no part %1</source>
        <translation>es hat keinen Teil %1</translation>
    </message>
    <message>
        <source>its part %1 unpacks to more than a spreadsheet holds (a zip bomb?)</source>
        <translation>sein Teil %1 entpackt sich zu mehr, als ein Tabellendokument fasst (eine Zip-Bombe?)</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>es ist beschädigt</translation>
    </message>
    <message>
        <source>its part %1 lies outside the archive</source>
        <translation>sein Teil %1 liegt außerhalb des Archivs</translation>
    </message>
    <message>
        <source>its part %1 declares entities, which a spreadsheet does not</source>
        <translation>sein Teil %1 deklariert Entitäten, was ein Tabellendokument nicht tut</translation>
    </message>
    <message>
        <source>its part %1 is damaged (%2)</source>
        <translation>sein Teil %1 ist beschädigt (%2)</translation>
    </message>
    <message>
        <source>its sheet %1 points outside the archive</source>
        <translation>sein Blatt %1 verweist aus dem Archiv hinaus</translation>
    </message>
    <message>
        <source>its sheet has more than %1 rows</source>
        <translation>sein Blatt hat mehr als %1 Zeilen</translation>
    </message>
    <message>
        <source>a row has more than %1 columns</source>
        <translation>eine Zeile hat mehr als %1 Spalten</translation>
    </message>
    <message>
        <source>it is protected by a password, or it is an old Excel file (.xls); save it as .xlsx without a password</source>
        <translation>es ist durch ein Passwort geschützt, oder es ist eine alte Excel-Datei (.xls); speichern Sie es als .xlsx ohne Passwort</translation>
    </message>
    <message>
        <source>it is protected by a password, or it is an old Excel file</source>
        <translation>es ist durch ein Passwort geschützt, oder es ist eine alte Excel-Datei</translation>
    </message>
    <message>
        <source>it has no sheet %1</source>
        <translation>es hat kein Blatt %1</translation>
    </message>
</context>
<context>
    <name>SpreadsheetSheet</name>
    <message>
        <source>The %1 records do not fit in a spreadsheet: a sheet holds %2 records below its header. Export to CSV instead, which has no such limit. Nothing was exported.</source>
        <translation>Die %1 Datensätze passen nicht in ein Tabellendokument: Ein Blatt fasst %2 Datensätze unter seiner Kopfzeile. Exportieren Sie stattdessen als CSV, das keine solche Grenze hat. Es wurde nichts exportiert.</translation>
    </message>
    <message>
        <source>Record %1, field %2 holds a text of %3 characters; a spreadsheet cell holds at most %4. Export to CSV instead, which has no such limit. Nothing was exported.</source>
        <translation>Datensatz %1, Feld %2 enthält einen Text von %3 Zeichen; eine Zelle eines Tabellendokuments fasst höchstens %4. Exportieren Sie stattdessen als CSV, das keine solche Grenze hat. Es wurde nichts exportiert.</translation>
    </message>
    <message>
        <source>Record %1, field %2 holds binary data, which a spreadsheet cannot hold. Nothing was exported.</source>
        <translation>Datensatz %1, Feld %2 enthält Binärdaten, die ein Tabellendokument nicht aufnehmen kann. Es wurde nichts exportiert.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written: %2.</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden: %2.</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>You must run SETUP before proceding !</source>
        <translation>Sie müssen zuerst „Einrichten“ ausführen!</translation>
    </message>
    <message>
        <source>Path Error</source>
        <translation>Pfadfehler</translation>
    </message>
    <message>
        <source>Open DataBase</source>
        <translation>Datenbank öffnen</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Die Datei „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a database that Filemint can open.</source>
        <translation>„%1“ ist keine Datenbank, die Filemint öffnen kann.</translation>
    </message>
</context>
<context>
    <name>StockLabels</name>
    <message>
        <source>alignment page</source>
        <extracomment>What is printed, after the sheet&apos;s name: in the print question and the proposed file name (&quot;Avery 5160 alignment page.pdf&quot;).</extracomment>
        <translation>Ausrichtungsseite</translation>
    </message>
</context>
<context>
    <name>TableDeletion</name>
    <message>
        <source>Must Choose Table !</source>
        <translation>Tabelle muss gewählt werden!</translation>
    </message>
    <message>
        <source>No Table</source>
        <translation>Keine Tabelle</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>Tabelle löschen</translation>
    </message>
    <message>
        <source>This will totally destroy %1.. Are you SURE ??</source>
        <translation>Damit wird %1 vollständig vernichtet.. Sind Sie SICHER ??</translation>
    </message>
    <message>
        <source>This will totally destroy %1. Are you SURE ??</source>
        <translation>Damit wird %1 vollständig vernichtet. Sind Sie SICHER ??</translation>
    </message>
    <message>
        <source>REALLY, REALLY, SURE ??</source>
        <translation>WIRKLICH, WIRKLICH SICHER ??</translation>
    </message>
    <message>
        <source>Deleting the table %1...</source>
        <translation>Die Tabelle %1 wird gelöscht...</translation>
    </message>
    <message>
        <source>Table is Deleted</source>
        <translation>Tabelle ist gelöscht</translation>
    </message>
</context>
<context>
    <name>TableListReport</name>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>table list</source>
        <extracomment>What is printed, after the table&apos;s name: in the print question and the proposed file name (&quot;Customers table list.pdf&quot;).</extracomment>
        <translation>Tabellenliste</translation>
    </message>
    <message>
        <source>Printing the table list...</source>
        <translation>Die Tabellenliste wird gedruckt...</translation>
    </message>
    <message>
        <source>The list is %1 columns wide; the page holds %2.
What passes the last column goes on the next line.
Landscape in Printer SetUp gives more columns.</source>
        <translation>Die Liste ist %1 Spalten breit; die Seite fasst %2.
Was über die letzte Spalte hinausgeht, kommt in die nächste Zeile.
Querformat in „Drucker einrichten“ gibt mehr Spalten.</translation>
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
    <name>XlsxExport</name>
    <message>
        <source>The file &quot;%1&quot; cannot be written: %2.</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written.</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>XlsxSheetScanner</name>
    <message>
        <source>a tag or text is longer than a sheet&apos;s can be</source>
        <translation>ein Tag oder Text ist länger, als er in einem Blatt sein kann</translation>
    </message>
    <message>
        <source>it is not in UTF-8</source>
        <translation>es ist nicht in UTF-8</translation>
    </message>
    <message>
        <source>the document ends early</source>
        <translation>das Dokument endet zu früh</translation>
    </message>
    <message>
        <source>it holds no element</source>
        <translation>es enthält kein Element</translation>
    </message>
    <message>
        <source>text outside the document</source>
        <translation>Text außerhalb des Dokuments</translation>
    </message>
    <message>
        <source>a declaration it cannot hold</source>
        <translation>eine Deklaration, die es nicht enthalten darf</translation>
    </message>
    <message>
        <source>it holds bytes that are not UTF-8</source>
        <translation>es enthält Bytes, die kein UTF-8 sind</translation>
    </message>
    <message>
        <source>an entity it does not know</source>
        <translation>eine Entität, die es nicht kennt</translation>
    </message>
    <message>
        <source>a character reference it cannot read</source>
        <translation>ein Zeichenverweis, der nicht lesbar ist</translation>
    </message>
    <message>
        <source>a tag it cannot read</source>
        <translation>ein Tag, der nicht lesbar ist</translation>
    </message>
    <message>
        <source>elements nested too deeply</source>
        <translation>zu tief verschachtelte Elemente</translation>
    </message>
    <message>
        <source>an element inside a value</source>
        <translation>ein Element in einem Wert</translation>
    </message>
    <message>
        <source>an end tag that does not match its start</source>
        <translation>ein End-Tag, das nicht zu seinem Start-Tag passt</translation>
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
