<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutRows</name>
    <message>
        <source>Extra 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dos Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Math Co-processor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Math Coproc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Resources:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FSRs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 KB Free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows %1.%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOS %1.%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>386 Enhanced Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% Free</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indexed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(type %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must Name Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unamed Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must Choose DataType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Data Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must Set Field Lenth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Lenth Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Length of field &apos;%1&apos; must be from 1 to 255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table has a field named %1 already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Number of Fields Reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxed Out !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the field to change in the list first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the field to remove in the list first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No field has been changed: there is nothing to save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save removes the fields %1 and every value in them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save removes the field %1 and every value in it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Go on?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
%2
Go on?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing the table %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record %1, %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These values do not fit the fields as changed, so nothing was changed:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved look-up %1 named the field %2: it is %3 now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table is Changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report&apos;s fields name the field %1: it will be left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The look-up in force names the field %1: all records will be shown again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sort order names the field %1: it will be left out of it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved look-up %1 names the field %2: it will not run until the field is back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The look-up in force named the field %1: it is %2 now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sort order named the field %1: it is %2 now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report&apos;s fields named the field %1: it is %2 now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The changes are not saved. Close and lose them ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChildMenu</name>
    <message>
        <source>&amp;Create DataBase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Choose Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;reate Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;elete Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Join Tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <extracomment>a verb: change the records</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Query</source>
        <extracomment>a verb: look up records</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished">&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;SetUp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Custom Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Table List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer &amp;Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished">&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;Spreadsheet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Sp&amp;readsheet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect to &amp;Server...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy DataBase to Server...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;All Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore a Safety Copy...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ort Records...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change &amp;Table...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Table View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sa&amp;ve Look-up...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved &amp;Look-ups...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Deleted Records...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;DataBase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;eports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xchange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChooseDB</name>
    <message>
        <source>Choose DataBase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DataBases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tables</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>No Forms are active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Active Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may not change this table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may not add records to this table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may not change the records of this table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may not delete records of this table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Current Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Record</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommonProcedures</name>
    <message>
        <source>Must Choose DataBase !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must Choose DataBase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No DataBase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must Choose Table !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must Choose Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Data in field  &apos;%1&apos; Is of the wrong type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type MisMatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dates are typed as %1 (%2) or as 2026-12-31</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectServerWindow</name>
    <message>
        <source>Sa&amp;ved :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Server :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;ort :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;DataBase :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;User :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Encryption :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the server offers it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required, and check the server&apos;s identity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;CA file :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass&amp;word :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember the password in the desktop &amp;keyring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O.K.</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Abbrechen</translation>
    </message>
    <message>
        <source>%1 The password stays in memory only.</source>
        <extracomment>%1 is why the keyring cannot be used, a whole sentence</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password was not kept: %1 It stays in memory until Filemint ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server asks for the password of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CA file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificates (*.crt *.pem *.cer);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server refused the password kept in the keyring; type it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>The file &quot;%1&quot; cannot be opened: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this is not a text file (it holds control characters), so it cannot be read as CSV.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a quoted field is not closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text follows the closing quote of field %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CsvTransfer</name>
    <message>
        <source>is not a date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not Yes or No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is out of the field&apos;s range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has more than four decimals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is longer than the field&apos;s %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;. The error:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;. The first errors:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
(and more)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sheet %1, row %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet %1, row %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>field %1: &quot;%2&quot; %3</source>
        <extracomment>%3 says what is wrong with the value, e.g. &quot;is not a date&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column %1, field %2: &quot;%3&quot; %4</source>
        <extracomment>%4 says what is wrong with the value, e.g. &quot;is not a date&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 fields where the header has %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record %1, field %2 holds binary data, which a CSV file cannot hold. Nothing was exported to &quot;%3&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is empty: it has no header line with the field names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the file has %2 columns; a table holds at most %3 fields.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new table would have %1 fields with its ID counter; a table holds at most %2 fields. Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished">%1: %2</translation>
    </message>
    <message>
        <source>Record %1, %2: %3 fields where the header has %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record %1, %2, %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation type="unfinished">%1: %2. {1,?}</translation>
    </message>
    <message>
        <source>Record %1, %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CsvWriter</name>
    <message>
        <source>The file &quot;%1&quot; cannot be written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be written: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CurrentPlace</name>
    <message>
        <source>%1 (encrypted)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - read only</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomPageReport</name>
    <message>
        <source>custom page</source>
        <extracomment>What is printed, after the table&apos;s name: in the print question and the proposed file name (&quot;Customers custom page.pdf&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing the custom page...</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server database %1 is not empty: it holds the tables %2. A database is copied only into an empty one, so that nothing there is mixed with it or overwritten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The field %1 of the table %2 holds binary data, which cannot be copied to a server. Nothing was copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table %1, record %2, field %3 holds binary data, which cannot be copied to a server. Nothing was copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table %1, record %2, field %3: &quot;%4&quot; cannot be stored on the server (%5) Nothing was copied.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeletedRecordsWindow</name>
    <message>
        <source>Deleted Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(binary data)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records deleted from %1, the last deleted first:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Empty the Bin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted</source>
        <extracomment>Column heading: when the record was deleted.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record %1 is back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record %1 is back as record %2: another record has its old ID now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n deleted record(s) of %1 restored</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Forget the %1 deleted records of %2? They can then no longer be restored or taken back with Undo.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EngineError</name>
    <message>
        <source>Table %1 (tables of this database cannot be changed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a look-up holds a record ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no table %1 to look up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the table %1 has no counter field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the table %1 has no field %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <extracomment>%1 is what the name belongs to (Table, Field or Index), %2 the name, %3 the reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name begins with a blank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name is longer than 64 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name holds a control character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field: %1 (a table has one counter field)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path names a folder, not a database file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file of that name already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file cannot be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database is read-only; it cannot be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database is in use by another program. Try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file cannot be read or written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No database is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path leads round a loop of symbolic links.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder that holds the database is read-only, so the database cannot be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database server cannot be reached: it is not running, or the host or port is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database server refused the login: check the user name and the password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database server asks for a password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the database server was lost. Try again when the server is back; move to the record again to see whether the last change was stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database was not found on the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file was replaced, moved or deleted by another program; open it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the database server cannot be encrypted as chosen, so nothing was sent to it:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A table of that name already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The field does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two fields have the same name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The field type is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The field size is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An index of that name already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The index names a field the table lacks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table has no fields.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table has been changed by another program; choose the table again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No current record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records cannot be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No record is being changed or added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record has been deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data type mismatch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value is too large or too small for the field.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text is longer than the field allows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The field holds whole numbers only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The field holds at most four decimal places.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record breaks a rule of the table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record has been changed by another program; nothing was written. Move to the record again to see it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record has been changed by another user; nothing was written. Move to the record again to see it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record has been changed since, by another user or another program; the change is not taken back, so theirs is not lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table of changes (filemint_history) has been altered by another program; nothing can be taken back from it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the records was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syntax error in the statement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The statement names a table that does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The statement names a field that does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database engine met an unexpected error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown database error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At position %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text that starts here has no closing apostrophe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name that starts here has no closing &quot;]&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the brackets hold no name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the statement ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 where %2 was expected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The field %1 cannot be compared with &apos;%2&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a table name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a field name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;,&quot;, &quot;ASC&quot;, &quot;DESC&quot; or the end of the statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a comparison (=, &lt;&gt;, &gt;, &lt;, LIKE or NOT LIKE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a value in apostrophes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the statement has more than %1 criteria.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;And&quot;, &quot;Or&quot; or the end of the statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no server address)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index %1: field %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A saved look-up is called &quot;%1&quot; already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table %1 (on a server the fields keep their order; a new one goes last)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table %1 (no key to convert its records by)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table %1 has no record ids to sort by.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; has no integer primary key: its records can be browsed here but not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name is longer than the server takes (63 bytes in UTF-8).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name is reserved for the engine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field: %1 (a counter field is a long integer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field: %1 (text holds 1 to 255 characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field: %1 (type %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server&apos;s certificate is made out to &quot;%1&quot;, not to &quot;%2&quot; as typed. Type the server&apos;s name as its certificate has it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server does not offer encryption.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the CA file &quot;%1&quot; cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not signed by the CA file chosen, so the server may not be the one it claims to be.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(the server is still answering another request)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(out of memory)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(the server did not answer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field: %1 (the server cannot store the character NUL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no record set is open)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field: #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(position %1; the set has %2 records)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(table %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no file name)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(file %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index: %1, field: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table &quot;%1&quot;: the engine&apos;s own tables cannot be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table &quot;%1&quot;: the engine&apos;s own tables cannot be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; has no record ids the engine can use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; is stored without record ids (WITHOUT ROWID): its records can be browsed here but not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field: %1 (it holds binary data)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(folder %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table %1 (its definition cannot be rewritten)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger %1 names the field %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View %1 would no longer work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreign key of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field: %1 (the counter field keeps its type)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field: %1 (the counter field stays)</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Spreadsheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spreadsheets (*.xlsx *.ods)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 record exported to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 records exported to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The export was cancelled; %1 was not written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Spreadsheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenDocument spreadsheets (*.ods)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FAB</name>
    <message>
        <source>OK</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, Version %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FieldTypeNames</name>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes/No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look-up</source>
        <translation type="unfinished">Suche</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table Definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indexed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished">S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lenth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must Name Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unamed Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must Choose DataType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Data Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must Set Field Lenth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Lenth Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Number of Fields Reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxed Out !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Length of field &apos;%1&apos; must be from -32768 to 32767</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Length of field &apos;%1&apos; must be from 1 to 255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   %1  Has been created !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fields are not saved. Close and lose them ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form11</name>
    <message>
        <source>Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filemint !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table List Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fields Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Page Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more than %1 fields can be picked; this one is left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too Many Fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must Choose Fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must Choose Report Type !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Type Choosen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form12</name>
    <message>
        <source>Report Set-Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Type :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Table List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Custom Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Report Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Report Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must Choose Report Type !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Type Choosen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form13</name>
    <message>
        <source>Report Printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filemint !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Table List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer SetUp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished">Drucken</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no records to show.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Records</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form14</name>
    <message>
        <source>Filemint Label Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print On Line %1 :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 prints as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished">Drucken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Abbrechen</translation>
    </message>
    <message>
        <source>Line %1 is a barcode, and barcodes print on a sheet of label stock only.
Choose a sheet, or print line %1 as text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form15</name>
    <message>
        <source>Label Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Labels across :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab - Spaces Across:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Lines Between</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Abbrechen</translation>
    </message>
    <message>
        <source>Must Enter # Across !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must Enter # Spaces !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must Enter # Lines !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing Number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form18</name>
    <message>
        <source>Create DataBase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Data Directory :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name for New DataBase:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Define Table ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to change this ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Create DataBase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hoose Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete &amp;Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cha&amp;nge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot use &apos;.&apos; in file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot use &apos;%1&apos; in file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must Enter a Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create New DataBase (cut to %1) - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create New DataBase - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DataBase Created !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>DataBase Management System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 1.6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright 1994</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form27</name>
    <message>
        <source>Begins with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greater than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Less than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not equal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>And</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look Up Criteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Define</source>
        <extracomment>Button: begins a new criterion.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O.K.</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Abbrechen</translation>
    </message>
    <message>
        <source>Search Field :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search For :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add more criteria ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search field :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type :</source>
        <extracomment>Heading of the column of comparisons (&quot;Begins with&quot;, &quot;Contains&quot;, ...).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No records match the look-up criteria.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Custom Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished">Drucken</translation>
    </message>
    <message>
        <source>Printer SetUp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Directory Set-Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Data Directory :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Data Drive :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Data Directory :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O.K.</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Change</source>
        <extracomment>a button: choose the folder from the lists</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the folder of the data, or choose it with Change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file, not a folder.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page 1</source>
        <extracomment>A page of the window&apos;s entry boxes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records</source>
        <translation type="unfinished">Datensätze</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What was typed into the record could not be stored. Discard it and change the table?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Join Tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must Choose a Record </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ARE You SURE ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Current Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation type="unfinished">%1: %2 {1;?}</translation>
    </message>
    <message>
        <source>What was typed into the record could not be stored. Discard it and exit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is read-only here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form9</name>
    <message>
        <source>Create Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Directory :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current DataBase :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Table Name :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change DataBase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crea&amp;te DataBase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hoose Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Create Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cha&amp;nge </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No DataBase Exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-Existant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must Name !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must Choose Another Name !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>Filemint Help Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>contents, index, overview, help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filemint keeps your information in database files (with the extension .Mdb) in one data directory. Each database holds tables; each table holds records made of fields.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A typical session: choose the data directory once with SetUp, choose a database and a table with Choose Table, then add, change, browse or look up records, and print a report. These commands are on the DataBase, Reports and Printer menus; the most used ones also have a tool button. The Exchange menu reads and writes CSV files and works with databases on a server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press F1 while a menu item is highlighted, or while a window is active, to read about that task. Use Search to find a topic by a word.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetUp: choosing the data directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setup, set-up, data directory, directory, drive, folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filemint looks for database files in the data directory and remembers it between runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose SetUp on the DataBase menu. The Directory Set-Up window shows the current data directory. Click Change, pick the drive and then the directory in the lists, or type the folder into the box, and click O.K. (or press Enter) to make it the data directory. A typed folder that does not exist is refused with a message. Exit leaves everything as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choose, open, database, table, select, pick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Table opens the Choose DataBase window. The left list shows the database files of the data directory; click one to make it the current database, and its tables appear in the right list. Click a table to make it the current table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The status bar at the bottom of the main window shows the database and the table you chose. Most record and report commands need a table chosen first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query window: looking up records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>look up, lookup, criteria, search, filter, find records, query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Query window narrows the records down to those that match your criteria.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Define. Click a field in the list, then a comparison: Begins with, Contains, Matches, Greater than, Less than or Not equal. Type the value to look for and click in the box. Answer Yes to add another criterion and choose And or Or to join it, or No to finish. Then click O.K.: the record window shows only the matching records.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel, or a double click on the window&apos;s background, clears the criteria and starts again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With the keyboard: the arrow keys pick an entry of a list and Enter chooses it; Enter in the value box takes the value; after the last answer Enter is O.K. Enter never cancels a look-up; Escape does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While a look-up is in force, Browse, Change, the reports and the CSV export take its records only, and the status bar says so with the count (&quot;Look-up: 3 of 4&quot;). Show All Records on the View menu makes the whole table the source again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>create, new database, mdb, file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Database makes a new, empty database file in the current data directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a name of up to 64 characters for the new database (a longer one is cut, and the window says so); it cannot hold a &quot;.&quot; or a &quot;/&quot;. Filemint adds the extension .Mdb. You may move to another directory of the drive first. When the file has been made it becomes the current database, and Filemint offers to define a first table in it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Table and Define Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>create table, new table, define, fields, field type, length, index, yes/no, memo, double, byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Table adds a new table to the current database. Type the table&apos;s name and click Create Table; you may first change the directory or the database with the check boxes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Define Table window follows. Click Add Fields, then for each field type its name, choose its type, type its length if it is a Text field and choose whether it is indexed. Each accepted field appears as a row of the grid. Click Save Fields to create the table. Filemint adds a numbered ID field of its own as the first field.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The types: Text (up to the length you give, 1 to 255 characters), Integer (whole numbers from -32768 to 32767), Currency (amounts with up to four decimals), Single and Double (numbers with a fraction; Double keeps about 15 digits, Single about 7), Long (whole numbers of about nine digits), Date, Yes/No (a flag such as &quot;Paid&quot;), Memo (text of any length, for notes) and Byte (whole numbers from 0 to 255). Only a Text field takes a length; for every other type the Length box shows the field&apos;s fixed size. The last type, Look-up, takes its value from another table: see &quot;Look-up fields&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete, remove, erase, record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Record removes the record that the record window shows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to the record with the arrows of the Records bar, then choose Delete on the DataBase menu and answer OK to &quot;ARE You SURE ?&quot;. Cancel keeps the record. A table must be chosen and its fields shown first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>report, print, report set-up, title, date, fields, pdf, page numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filemint prints three kinds of report: a table list, mailing labels and a custom page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To reach Report Set-Up, choose Choose Table, click the database and then the table to report on, and choose Print Report on the Choose DataBase window&apos;s Reports menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Report Set-Up choose the report type, and type a title and a date if the report should carry them; then choose Print Report on its Reports menu. In the Reports window click the fields to print in the order you want them, optionally click Run Query to print only some records, and click Run Report. A table list carries the title and the date (without them, the table&apos;s name and today&apos;s date) over its first page, the field names over every page, and the page number at each page&apos;s foot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before anything prints you see where it goes: the printer chosen in Printer SetUp, or, without one, a file dialog for a PDF file named after the table and the report (an existing file is replaced only when you say so). Afterwards the status bar tells how many pages went where.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add, new record, enter, type, save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Record opens the record window with a new, empty record of the current table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a value into each field&apos;s box; use Next Page and Previous Page when the table has more than sixteen fields. Choose Save Change to store the record; Filemint checks numbers and dates first and tells you which value is wrong. A new empty record follows, ready for the next one, and the status bar says which record was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter moves to the next box and Ctrl+S saves; the topic &quot;Keys of the record window&quot; lists every key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys of the record window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keys, keyboard, shortcuts, record window, enter, page down, page up, escape, ctrl+s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These keys work while the cursor is in a box of the record window:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter: go to the next field&apos;s box (on to the next page after the last box of a page, and from the last field back to the first).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab and Shift+Tab: the next and the previous box, in the order of the fields.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S: Save Change (store the record and start a new, empty one).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Down and Page Up: the next and the previous record; Ctrl+Page Down and Ctrl+Page Up do the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Home and Ctrl+End: the first and the last record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escape: take back what you typed into this box; pressed again, everything typed into the record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+F2: show the whole text of the box in a larger window (a double click does the same in a memo field&apos;s box).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1: this help, for what the window shows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving to another record stores what you typed first. When another program or user changed the record meanwhile, Filemint asks: Yes shows the stored record (your typing is dropped), No goes back to your typing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>change, edit, update, modify, record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Record shows the records of the current table, or those your last look-up found, one at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move between records with the arrows of the Records bar and type over the values you want to change. The change is stored when you move to another record or choose Save Change. If a value cannot be stored you are told, and what you typed stays in the box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table List report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>table list, list, print, preview, columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table list prints the fields you picked in the Reports window in columns, one record per line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview shows the records on the screen first. Print sends the list to the current printer. Printer SetUp chooses the printer. Exit goes back to the Reports window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Page report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>custom page, layout, drag, labels, page, print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The custom page prints one page per record, laid out as you like.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window shows a label for each field you picked, and the title and date if you typed them. Drag the labels to where the values should appear on the page, then click Print. Printer SetUp chooses the printer; Exit goes back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>labels, mailing labels, across, spacing, lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labels prints one label per record, several side by side.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the Label Report window type how many labels stand across the sheet, how many print columns lie from one label column to the next, and how many blank lines separate the rows, then click OK. In the print window click a line box, then click field names in the list to put them on that line, separated by &quot;;&quot; (up to four per line, five lines). Click Print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every row of labels is as high as the last line box that holds names, then the blank lines between. A label&apos;s line is cut where the next label begins; a row that does not fit on the rest of the page starts the next page. The printer writes 12 characters to the inch and 6 lines to the inch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common label sheets, with the half-inch margins Printer SetUp starts with and lines of up to 25 characters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter, 3 across and 10 down (2 5/8 x 1 inch labels): 3 labels across, 33 spaces across, 1 line between; use line boxes 1 to 5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A4, 3 across and 7 down (63.5 x 38.1 mm labels): 3 labels across, 31 spaces across, 4 lines between; leave line box 1 empty and use line boxes 2 to 5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To print on a sheet of label stock by its maker and product number instead, choose the sheet under the buttons of the print window (see the topic &quot;Label stock&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>query, look up, criteria, search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query opens the Query window, where you look up the records that match criteria of your own. A database and a table must be chosen first. See the topic &quot;Query window: looking up records&quot; for the steps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>browse, view, look at, records, next, previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse shows the records of the current table, or those of your last look-up, in the record window. Move between them with the first, previous, next and last arrows of the Records bar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DataBase menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>database menu, menu, commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DataBase menu holds the commands for databases, tables and records: Create Database, Choose Table, Create Table, Delete Table, Add Record, Change Record, Query, Browse, Delete Record, SetUp and Exit (or Close on the task windows). Press F1 on an item to read about it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete table, remove table, drop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Table removes a whole table and all its records from the current database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the database and click the table, then choose Delete Table. Filemint asks twice before it deletes; answer No to keep the table. Before the table goes, Filemint keeps a safety copy of the database file (see Safety Copies). Afterwards no table is current (the status bar shows the database alone) until you choose one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation type="unfinished">Druckereinrichtung</translation>
    </message>
    <message>
        <source>printer, printer setup, print setup, paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Setup opens the system&apos;s print dialog. The printer and the settings you choose there are used by every report you print afterwards. Cancel leaves the printer as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show All Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show all records, all records, whole table, look-up, lookup, view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After a look-up the record window, the reports and the CSV export take only the records that matched; the record window&apos;s bar and the status bar say so with the count, for example &quot;Look-up: 3 of 4&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Show All Records on the View menu to make the whole table the source again. The look-up&apos;s criteria are dropped; use Query to look up again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sort, sort records, order, sorted, ascending, descending, view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Records on the View menu puts the records of the table, or of the last look-up, in the order you choose: up to three fields, each ascending or descending. The second field orders the records that are equal in the first, the third those equal in both.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texts are sorted alphabetically without regard to case or accents (Ärger sorts with the A&apos;s), numbers and amounts by value (negative ones first), dates by date, and No before Yes. Empty values come last in either direction; records that are equal in every chosen field stay in the order they were entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record window, the table list, labels, the custom page and the exports then follow that order, and the status bar says it, for example &quot;Sorted by Name, Born descending&quot;. A new look-up keeps the order. Choose &quot;(none)&quot; as the first field to go back to the order of entry, or Show All Records to drop the look-up and the order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On a big table a sort by a number, amount, date or Yes/No field with an index shows its first record at once; other sorts take a moment, with a progress bar and Cancel when they take longer. While a table is sorted, records others add appear after the next sort or look-up; records others delete are skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>table view, grid, rows, columns, spreadsheet view, many records, copy, view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table View on the View menu shows the records of the table, or of the last look-up, as rows and columns, in the order Sort Records set. The column headers are the field names; the columns are as wide as the fields. Big tables show at once: rows are read as they come into view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a column&apos;s header to sort the records by that field; click it again to sort them the other way round. Press Enter, or double-click a row, to show that record in the record window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table view and the record window keep in step: a record saved, added, deleted or taken back in the record window shows so in the table view at once, and a value stored in the table view shows in the record window when that record is shown there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved Look-ups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save look-up, saved look-ups, saved query, keep look-up, run look-up, rename, delete, view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Look-up on the View menu keeps the look-up in force, its criteria and its order, under a name you type, in the database itself. Saving under a name that is taken asks before it replaces that look-up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved Look-ups on the View menu lists the database&apos;s saved look-ups with their tables. Select one and click Run (or press Enter) to make it the look-up in force: the record window shows its records, and the reports and the exports take them. Type a new name and click Rename to rename the selected one; Delete removes it after a question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A saved look-up whose table has lost a field it uses is not run: the message names the field. Make the look-up again with Query and save it under the same name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>import, import csv, csv, comma separated, spreadsheet, text file, exchange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CSV reads a CSV file (values separated by commas, semicolons or tabs, with the field names in the first line) into a table of the current database. Choose it on the Exchange menu and pick the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Import CSV window shows the file&apos;s columns with the field and the type each one goes to. Import into a new table (type its name; Filemint proposes a type and a length for each column and adds its numbered ID field first) or into an existing table (columns go to the fields of the same name). Click Import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is stored when a value does not fit its field: the message names the line, the field and the value, and the table stays as it was. Cancel during the import stores nothing either.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On a server database, when you may not add records to the current table, the import window says so beside that choice and offers a new table only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>export, export csv, csv, comma separated, spreadsheet, save as, exchange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV writes the records of the current table to a CSV file: the field names in the first line, then one line per record, values separated by commas. After a look-up only the matching records are written. Choose it on the Exchange menu and give the file&apos;s name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spreadsheets and other programs read the file. An existing file is replaced only when the export has finished; Cancel leaves no file and an older file as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect to Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connect, server, postgresql, shared database, network, password, exchange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect to Server opens a database on a PostgreSQL server, so that several people can work on the same tables. Choose it on the Exchange menu, type the server&apos;s name, its port, the database and your user name, and click O.K. A password is asked for only when the server wants one; it is kept while the program runs and never written down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server database then is the current database: its tables are chosen, created, deleted, browsed, looked up and printed as a file&apos;s. A record that another user changed after you moved to it is not overwritten unseen: Save Change keeps their changes and asks about a field you both changed (see Other users&apos; changes, live). Choose a database file in Choose Table to work on files again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy DataBase to Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copy, copy database, server, upload, postgresql, exchange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy DataBase to Server copies the current database file, with its tables, indexes and records, into an empty database on a PostgreSQL server. Choose a database file first, then Copy DataBase to Server on the Exchange menu, and type the server and the name of the server database to copy into.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copy is made all at once: when a value cannot be stored on the server, or you click Cancel, nothing is left on the server. The file itself is not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safety Copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>safety copy, safety copies, backup, copy of the database, undo a deletion, keep, retention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filemint keeps copies of a database file for you, so that work done by mistake can be undone. A copy is made before Delete Table, before an import of a CSV file into a table that already exists, and at the first open of each file on each day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copies are kept in a hidden folder beside the database file, named after it (for BOOKS.MDB the folder is .BOOKS.MDB.copies). Choose Table and the file dialogs never list it. A copy is a whole SQLite database; it is written under a hidden name and gets its real name only once it is complete, so a copy that was interrupted (a crash, a power cut) is never taken for a whole one. The other copies stay as they were.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filemint keeps the last ten copies, and besides them the first copy of each of the last seven days; older ones are removed. The settings SafetyCopies/KeepLast and SafetyCopies/KeepDays in Filemint&apos;s settings file change these numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A big file shows a progress bar while it is copied; Cancel skips the copy. When a copy cannot be made (the disk has not enough free space, or the folder cannot be written), or was cancelled, Filemint says so and asks whether to go on without one: answer No to leave the database as it is. A copy that cannot be made at the day&apos;s first open is named in the status bar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A database on a server is not a file, so no copies of it are made; the status bar says so when a command would have made one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore a Safety Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>restore, restore a safety copy, safety copy, go back, undo, earlier copy, deleted table, recover, damaged copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore a Safety Copy, on the Edit menu, puts an earlier safety copy of the current database file in the file&apos;s place: use it to take back a table deleted by mistake, an import into the wrong table, or any other work since the copy was made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Restore a Safety Copy window lists the copies of the current database, newest first: when each was made, why (before Delete Table, before an import, at the day&apos;s first open, before a restore), and the tables it holds with their numbers of records. Choose one and click Restore (or double-click it), then answer Yes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before anything changes, Filemint checks the copy. A copy that is damaged is named in a message and left as it is; the database stays unchanged. Otherwise Filemint stores what you typed in the record window, keeps the file as it is now as a safety copy of its own (so a restore can be taken back by restoring that copy; if that copy cannot be made, or you cancel it, Filemint asks whether to go on without one), lets go of the file in every window, and puts the copy in its place in one step: if the computer stops in the middle, the file is either the old one or the restored one, never a mix. Afterwards every window shows the restored records; a table the copy does not have is no longer the current table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When another program is changing the file at that moment, the restore is refused and nothing changes: try again when it is done. A database on a server has no safety copies; the command says so.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deleted records, deleted, bin, recycle, restore a record, bring back, recover, empty the bin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted Records, on the Edit menu, lists the records deleted from the current table, the last deleted first: when each was deleted, its ID and its first fields. Choose one or several (Shift and Ctrl with a click) and click Restore to put them back. A record gets its old ID back when no other record has it now; otherwise it gets a new ID, and Filemint says which. The windows showing the table then show the records again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty the Bin forgets the deleted records of the table, after a question: they can then no longer be restored, nor taken back with Undo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only records deleted with Filemint are listed, as far back as Filemint keeps its changes (the newest 10000 changes of each database; see Undo). It works the same for a database on a server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>undo, take back, ctrl+z, mistake, history, changed record, deleted record, filemint_history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo, on the record window&apos;s Edit menu, or Ctrl+Z, takes back what you did, one step at a time. First it takes back what you typed into the box you are in; pressed again, what you typed into the rest of the record (as Escape does). Once nothing typed is left, it takes back the last stored change of the table the window shows: a record added, changed or deleted. Filemint names the record and when the change was made (on a server, also who made it) and asks first. Press Ctrl+Z again to go further back, one change after another. This works after Filemint was closed and opened again too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A change is not taken back when the record has been changed since, by another user on a server or by another program: taking it back would lose their work, so Filemint says so and leaves the record alone. If another program has altered the table filemint_history, Filemint says so and takes nothing back from it; your records are not affected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database files on a network share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>network, network share, shared folder, NFS, SMB, CIFS, Samba, server, damaged file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A database file kept on a network share (a folder of another computer, reached over NFS, SMB/CIFS or another network file system) can be damaged: the network may drop the connection in the middle of a change, or fail to keep two computers from changing the file at once. Filemint warns you the first time it opens each such file, and does not ask again for that file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To share a database safely among several people, keep it on a database server instead: Exchange, Copy DataBase to Server... copies the file&apos;s tables and records into a server database, and Exchange, Connect to Server... opens it. Working alone, copy the file to a folder of your own computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Spreadsheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>export, export spreadsheet, spreadsheet, excel, xlsx, workbook, ods, opendocument, libreoffice, calc, save as, exchange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Spreadsheet writes the records of the current table to an Excel workbook (.xlsx) or an OpenDocument spreadsheet (.ods), which Excel, LibreOffice Calc and other spreadsheet programs open. After a look-up only the matching records are written, in the look-up&apos;s order. Choose it on the Exchange menu and give the file&apos;s name; a name ending in .ods, or the type &quot;OpenDocument spreadsheets&quot; chosen in the dialog, writes an OpenDocument file, any other name a workbook (.xlsx is added when the name has no ending).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first row holds the field names and stays in view while you scroll; the columns are as wide as the fields. Numbers are numbers, amounts have a currency format, dates are dates, Yes/No fields are TRUE and FALSE, empty fields are empty cells, and text stays text: a text beginning with = is never taken as a formula. In a workbook a date before 1900, which it cannot count, is written as its text; an OpenDocument file keeps it as a date. An OpenDocument file cannot hold control characters (other than tabs and line ends) in a text: they are left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A sheet holds at most 1,048,575 records below its header, and a cell at most 32,767 characters. A table beyond either limit is refused with the record and field named, and nothing is written: export it to CSV instead. An existing file is replaced only when the export has finished; Cancel leaves no file and an older file as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label stock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>label stock, sheet, avery, zweckform, herma, product number, start at label, close up empty lines, labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The label print window can print on a sheet of label stock as its maker sells it. Under the buttons, choose the maker (or All makers) and type the product number printed on the box, for example 5160; equivalent products are found too, so 5960 finds the sheet laid out like 5160. The Sheet list shows what was found; the line under it gives the labels per sheet, their size and the paper.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With a sheet chosen every label is placed exactly where the maker put it, row after row, without creeping down the page. The lines of the line boxes are printed in the largest type (up to 12 points) at which they fit the label&apos;s height, and a line too long for the label is cut at its edge, never into the next label. The page is the sheet&apos;s own paper: a printer set up for another paper is named before the job starts, so you can put the sheets in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start at label uses a partly used sheet: 5 puts the first record on the fifth label, counted across the rows. Close up empty lines, on at first and kept for the next time, moves a label&apos;s lines up over a line whose fields are all empty; turned off, the empty line keeps its room.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first entry of the Sheet list, Character cells, prints as the Label Report settings say (labels across, spacing, lines between). The sheets come from the label templates of the glabels-data package; when it is not installed the window says so and labels print in character cells.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alignment page and printer offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alignment, alignment page, offset, labels, label stock, shift, printer, sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printers do not all put the page exactly where it should be. With a sheet of label stock chosen in the label print window, Alignment Page prints the outline of every label of the sheet, with a small cross at each label&apos;s centre, on the sheet&apos;s paper. Print it on plain paper, lay it on a sheet of labels and hold both against the light.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the outlines lie beside the labels, type the difference in millimetres into Offset across (to the right is positive) and down (downwards is positive), and print the alignment page again to check. The offset is kept for the printer chosen in Printer SetUp (PDF files have one of their own) and moves every label printed on a sheet of label stock, and the alignment page, by the same amount. Character-cell labels are not moved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encrypted connections to a server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>encryption, encrypted, ssl, tls, certificate, ca file, security, server identity, connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Connect to Server window&apos;s Encryption box says how the connection to the server is protected:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the server offers it: the connection is encrypted when the server can, and plain otherwise. This is the usual choice on a network you trust.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required: the connection is made only when it can be encrypted; a server that offers no encryption is refused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required, and check the server&apos;s identity: as Required, and the server must also show a certificate signed by the authority whose certificate is in the CA file you choose (type its path or click Choose...), made out to the server&apos;s name exactly as you typed it. This stops another computer from posing as your server. Ask whoever runs the server for the CA file. When the certificate is signed by another authority, or is made out to another name (for example you typed the server&apos;s address and the certificate names it by its name), Filemint says so and sends nothing, not even your password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While the connection is encrypted, the status bar says &quot;(encrypted)&quot; after the database&apos;s name. A server on this computer reached through its socket folder is not encrypted: nothing leaves the computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>change table, alter, add field, rename field, remove field, field length, field type, index, table menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Table, on the Table menu, changes the fields of the current table while it keeps its records. The window lists the table&apos;s fields (the ID field stays as it is). Click a field in the list and its name, type, length and index show in the boxes above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To add a field, type its name, choose a type, a length for Text (1 to 255; the other types show their fixed size), Yes or No for an index, and click Add Field. To change a field, click it in the list, change the boxes and click Change Field: a new name, a longer or shorter Text, another type, an index added or taken away. Remove Field takes the field out of the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is written until you click Save. Save first keeps a safety copy of the file, then changes the table in one step: either the whole change is made or nothing. A field added on its own is quick even on a large table; other changes copy the records into the changed table, with a progress bar and Cancel, and Cancel leaves the table exactly as it was. When a value does not fit its field as changed (a word in a field made Integer, a text longer than the new length), nothing is changed and the first ten such records are listed by ID, field and value: correct them, or choose another type or length. A name the table has already is refused. While another program holds the file, Save reports Error # 1008 and changes nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window whose menu ran Change Table is minimised while you change the table; after Save it comes back as it was and shows the changed fields at once (after Exit it stays minimised). Before a field is removed, the question that asks whether to go on names whatever uses it: the report&apos;s fields, the look-up in force, the sort order (Sort Records) and each saved look-up of the table that names it. Going on, the look-up in force gives way to all records, the field leaves the sort order and the report&apos;s fields, and a saved look-up that names it no longer runs until the field is back. A renamed field is renamed in the look-up in force, the sort order, the report&apos;s fields and, in the same step as the change, in every saved look-up of the table; a message names each of them. Triggers, views and foreign keys that other programs made on the table stay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On a database on a server the same changes are made, in one step too; no safety copy is kept there, since the server&apos;s data are not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcodes on labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>barcode, barcodes, code 128, ean, ean-13, qr, qr code, article number, labels, label stock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A label line can print as a barcode of its field instead of text. In the label print window, the list beside each line box says how that line prints: Text, Code 128, EAN-13 or QR Code. Barcodes print on a sheet of label stock only (see the topic &quot;Label stock&quot;); with character cells the window says so and prints nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The barcode is drawn as sharp lines, with the margins a scanner needs, as wide as the label allows (a QR Code as a square). A barcode line takes at least the height of three text lines and all the height the text lines leave. A record whose field is empty gets no barcode on that label; with Close up empty lines the lines below move up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code 128 holds letters, digits and signs (no characters beyond Western European ones). EAN-13 holds 13 digits, the last one the check digit; give all 13, or the first 12 and the check digit is added. QR Code holds any text up to a few thousand characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before anything is printed every value is tried: a value the barcode cannot hold (letters in an EAN-13, a wrong check digit) is named with its record, counted from the first, and its field, and nothing is printed. Correct the record, or print that line as text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the custom page, click a field&apos;s label with the right mouse button (or press the menu key) and choose Print as Code 128, Print as EAN-13 or Print as QR Code: the field&apos;s value prints as that barcode with its top-left corner where the label stands, a linear code half an inch high, a QR Code about half an inch square. Print as Text makes it text again; each new custom page starts with text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Spreadsheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>import, import spreadsheet, spreadsheet, excel, xlsx, workbook, ods, opendocument, libreoffice, calc, sheet, exchange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Spreadsheet reads a sheet of an Excel workbook (.xlsx) or an OpenDocument spreadsheet (.ods) into a table of the current database, with the field names in the sheet&apos;s first row. Choose it on the Exchange menu and pick the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Import Spreadsheet window works as the Import CSV window does: into a new table, whose field types Filemint proposes from the cells (numbers, amounts, dates, Yes/No and texts; you may change them), or into the current table. A file with several sheets shows them in the Sheet box: the first is read, choose another there. A formula gives the value the file last computed; empty rows are left out, and merged cells give their value to the first of them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is stored when a value does not fit its field: the message names the sheet, the row, the column, the field and the value, and the table stays as it was. Cancel during the import stores nothing either.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved server connections and the keyring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>saved connections, remember, recent, connection list, keyring, password, remove, forget, connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Connect to Server window remembers every connection it opened: the server, the port, the database, the user and the encryption. They are listed under Saved, the most recent first, and the window starts with the last one filled in. Click an entry to fill in the boxes from it, then O.K. To forget an entry, click it and then Remove.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password is not part of a saved connection. When the server asks for one, you may tick &quot;Remember the password in the desktop keyring&quot;: the password is then kept in your desktop&apos;s keyring (GNOME Keyring or KWallet), locked with your login, and the next connection through that entry takes it from there without asking. Untick the box when you type the password again, or remove the entry, and the keyring forgets it. Filemint never writes a password into a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where no keyring answers (no desktop session, or none is installed), the box says so and cannot be ticked: the password is then kept only while Filemint runs, and asked for again at the next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rights on a server table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rights, permissions, privileges, read only, may not change, grant, server, access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On a database server, whoever runs the server decides what each user may do with each table: read its records, add records, change them or delete them. When you choose a table of a server database, Filemint asks the server for your rights on it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A command you may not use is refused at once, before its window opens, so you never type a record that cannot be stored: &quot;You may not change this table&quot; when you may only read the table, otherwise the right that is missing (&quot;You may not add records to this table&quot;, &quot;You may not change the records of this table&quot;, &quot;You may not delete records of this table&quot;). Browse Records shows the records either way; without the right to change them its boxes take no typing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you may only read a table, the status bar says &quot;read only&quot; after its name. Ask whoever runs the server when you need more rights; choose the table again after they are granted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look-up fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>look-up field, lookup field, drop-down, other table, reference, relation, customer, foreign key, type-ahead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A look-up field takes its value from another table of the same database: an order names its customer by picking &quot;John&quot; from the Customers table instead of typing his number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Define Table choose the type Look-up. In place of the length, the Look Up In list offers every field of the tables that have an ID field, as &quot;Customers: Name&quot;: choose the table and the field to show. The field keeps the other record&apos;s ID, and the file (or the server) declares it as a reference to that table, so other programs see the relation too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the record window the field shows the other record&apos;s text. Type its first letters and the list shows the matching entries; pick one with the arrow keys and Enter, or press F4 (or Alt+Down) for the whole list. Where two records show the same text, each entry shows its ID after it. A text that no record of the other table has is refused with a message when the record is saved, and the typing stays for you to mend; a record added to the other table meanwhile is found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting a record that other records name asks first and says how many name it; Yes deletes it and empties their look-up fields, so no record is left naming one that is gone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table list, the labels, the custom page and the CSV, xlsx and ods exports print the text the field shows, not the number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the server is slow or the connection is lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slow server, waiting, no answer, cancel, connection lost, reconnect, timeout, wait seconds, password again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the database server does not answer a read or a save within two seconds, a window &quot;Waiting for the server&quot; shows with Cancel, and the other windows keep answering. Cancel gives the work up: what you typed stays in the record window, so you can save it again later. The time before the window shows is the setting Server/WaitSeconds in Filemint&apos;s settings file (1 to 600 seconds).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the connection to the server is lost (the server was restarted, or the network went away), the command that met the loss says so; the next command connects again by itself, with the password typed for this database in this run, and the values you typed are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While a server database is open, Connect to Server for the same database asks for its password again and checks it: a wrong password is refused even though the database is already open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filemint in your language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>language, translation, german, deutsch, french, français, spanish, español, english, locale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filemint shows its windows and messages in German, French or Spanish when your desktop is set to one of these languages, and in English otherwise. The standard windows (choosing a file, setting up the printer) follow the same language.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To choose another language, set Language in Filemint&apos;s settings file (~/.config/Filemint/Filemint.conf, in the section [General]) to de, fr or es, or to en for English whatever your desktop&apos;s language, and start Filemint again. Without the setting Filemint follows your desktop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language changes only the words: CSV files and spreadsheets that Filemint writes keep the same form in every language.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other users&apos; changes, live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>live, other users, changes, refresh, update, notify, shared database, another user, concurrent, conflict, merge, merged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While the record window shows a table of a server database, a record another user adds, changes or deletes shows without a refresh: the record you look at is read again within a moment of their save. When the record you look at was deleted, the window shows the one after it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To be told of changes, Filemint adds a small trigger to each table it shows (named filemint_notify, with a function of the same name), where your rights on the server allow it. Where they do not, the window reads the shown record again each time you come back to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choosing the language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>language, choose language, translation, english, deutsch, français, español, next start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit, Language... lists the languages Filemint speaks, each named in its own words: English, Deutsch, Français and Español. Choose one and press OK: Filemint keeps the choice and shows its windows and messages in that language from its next start; the windows open now keep their words until then. Cancel leaves the language as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The choice is the setting Language in Filemint&apos;s settings file; once it is made, Filemint no longer follows your desktop&apos;s language.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filemint keeps the changes it stores in the database itself, in a table named filemint_history, which no table list shows. It is made at the first change Filemint stores, so opening a database never changes it. Only changes made with Filemint are kept; the newest 10000 changes of each database are kept (the setting History/KeepChanges changes the number, 0 keeps none). On a server, the table is made by the first user who may make tables there (usually the database&apos;s owner) and is theirs: other users&apos; changes are stored all the same, but kept for Undo only where the owner lets them write and read that table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet is read once, when the window opens: its rows are kept in a temporary file (in the system&apos;s temporary folder; about 100 MB for a sheet of a million rows of eight columns) until the window closes, and Import stores them as they were then, even if the file has changed since. Where the temporary folder has no room for them, Import reads the file again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join Tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>join, join tables, two tables, combine, relation, customer, order, match, related records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join Tables in the record window&apos;s DataBase menu shows each record of the current table together with the matching record of a second table: an order with its customer&apos;s name and address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the second table, the field of the current table and the field of the second table whose values must be equal (for example Orders&apos; Cust and Customers&apos; ID). Numbers match numbers and texts match texts; two fields of different kinds are refused with a message. Choose &quot;Only records with a match&quot; to see only the records that have a partner, or &quot;All records&quot; to see every record of the current table, with the second table&apos;s fields empty where there is none. A record with two partners shows twice, once with each.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record window then shows the current table&apos;s fields and after them the second table&apos;s, each labelled with its table&apos;s name, as &quot;Customers.Name&quot;. The second table&apos;s fields are shown only: typing into one says so in the status bar. The status bar says &quot;Joined with Customers&quot; while the join is in force.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query looks up over the fields of both tables, and Sort Records orders by them; the join stays in force. The table list, the labels, the custom page and the CSV, xlsx and ods exports take the joined records, with the second table&apos;s fields named as in the record window (&quot;Customers.Name&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The join stays until you choose another table or choose No Join in the same window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What you are typing is never replaced: while you type into a record, the window leaves it as it is. When another user changed the record meanwhile, Save Change keeps their changes to the fields you did not type into and stores yours beside them; the status bar says which fields were merged. Where both of you changed the same field, Save Change shows your value, theirs and the value you both started from, and asks which to keep: Yes keeps yours, No keeps theirs, Cancel goes back to your typing and stores nothing. However often the other user saves, the merge is never given up: while it is stored, their next save waits for it, and if they change the field again while you decide, you are asked again with their newest value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To change a value, select its cell and type (or press F2), then press Enter or move to another cell: the value is checked and stored as Save Change in the record window stores it, with the same messages. Escape takes back what you typed into the cell. Enter in a cell you are typing into only stores the value and goes down to the next row, as in a spreadsheet (a value that is refused keeps you in its cell); Enter on a cell you are not typing into shows its record. Ctrl+C copies the selected cells as text with tabs between the columns, ready to paste into a spreadsheet. A screen reader says the field name with each cell&apos;s value.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>record %1</source>
        <extracomment>%1 is the record&apos;s id, %2 its first values</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportCsvWindow</name>
    <message>
        <source>Not imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes/No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-8 with byte-order mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>comma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Spreadsheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;heet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add them to the current table (no table is chosen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add them to the table %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add them to the table %1 (you may not add records to it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New table:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Store the good records and list the bad ones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Abbrechen</translation>
    </message>
    <message>
        <source>Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, sheet %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, %3, fields separated by %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose where the records go: into the table %1, or into a new table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not imported (counter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns that match no field and are not imported: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a name for the new table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A table named %1 already exists. Type another name for the new table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The length of the text field %1 must be 1 to 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No column is chosen for import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No column of the file matches a field of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These columns match no field of %1 and are not imported: %2.
Import the other columns?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparing %1 with the records of %2...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 record of %1 is equal to a record already in %2.
Store them too? Yes stores them, No leaves them out, Cancel stores nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%3 records of %1 are equal to records already in %2.
Store them too? Yes stores them, No leaves them out, Cancel stores nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing records into %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 imported from %2 into %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 record equal to one already there was left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 records equal to records already there were left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 record was not stored; the window lists it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 records were not stored; the window lists them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The import of %1 was cancelled; nothing was stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
(and %1 more)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records of %1 listed above were not stored; the others were.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JoinTablesWindow</name>
    <message>
        <source>Join Tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Join %1 with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Field of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Only records with a match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;All records of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No Join</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field of %1 &amp;equal to it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a %2 field and %3.%4 a %5 field: a join matches numbers with numbers and texts with texts. Choose two fields of one kind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No record of %1 has a match in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database has no other table to join %1 with.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabelBarcode</name>
    <message>
        <source>Text</source>
        <extracomment>A label line printed as plain text, not as a barcode.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record %1: the value &quot;%2&quot; of %3 cannot be printed as %4 (%5).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a text line is no barcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the value is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an EAN-13 has 12 or 13 digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no memory for the barcode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabelReport</name>
    <message>
        <source>labels</source>
        <extracomment>What is printed, after the table&apos;s name: in the print question and the proposed file name (&quot;Customers labels.pdf&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing the labels...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label %1 starts at column %2; the page holds %3.
Its lines go on the next line.
Fewer labels across, less spacing or landscape in Printer SetUp make the labels fit.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabelStock</name>
    <message>
        <source>%1 %2 (as %3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabelStockChooser</name>
    <message>
        <source>Character cells (the Label Report settings)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label &amp;stock :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;umber :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;heet :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;tart at label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close up &amp;empty lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Offset across</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>do&amp;wn</source>
        <extracomment>After &quot;Offset across&quot;: the offset downwards.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alignment Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All makers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No label stock is installed (the package glabels-data); labels print in character cells.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm for PDF files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labels print in character cells, as the Label Report settings say.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 labels (%2) of %3 x %4 %5 on %6 paper</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageWindow</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language of the windows:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Abbrechen</translation>
    </message>
    <message>
        <source>Filemint speaks %1 from its next start.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joined with %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MDIForm1</name>
    <message>
        <source>Minimize Active Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open selected form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new DataBase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a New Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation type="unfinished">Druckereinrichtung</translation>
    </message>
    <message>
        <source>Filemint Help</source>
        <translation type="unfinished">Filemint-Hilfe</translation>
    </message>
    <message>
        <source>&amp;DataBase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Data&amp;base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hoose Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;reate Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Query</source>
        <extracomment>a verb: look up records</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;elete Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;SetUp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Custom Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Table List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer &amp;Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;All Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ort Records...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Table View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sa&amp;ve Look-up...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved &amp;Look-ups...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished">&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xchange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Sp&amp;readsheet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;Spreadsheet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect to &amp;Server...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy DataBase to Server...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore a Safety Copy...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Deleted Records...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change &amp;Table...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Directory :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DataBase :</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuBuilder</name>
    <message>
        <source>&amp;Window</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Share</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No desktop keyring answers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop keyring refused access.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop keyring failed: %1</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished">Abbrechen</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation type="unfinished"></translation>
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
    <name>ProgressWindow</name>
    <message>
        <source>%1 record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Abbrechen</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take back the addition of %1 in %2, made %3?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take back the change of %1 in %2, made %3 by %4?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take back the change of %1 in %2, made %3?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take back the deletion of %1 in %2, made %3 by %4?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take back the deletion of %1 in %2, made %3?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has been changed since, by another user or another program: taking back the addition of it would lose their change, so it is left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has been changed since, by another user or another program: taking back the change of it would lose their change, so it is left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has been changed since, by another user or another program: taking back the deletion of it would lose their change, so it is left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taken back: the addition of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taken back: the change of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taken back: the deletion of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No stored change of %1 is left to take back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportPrinted</name>
    <message>
        <source>1 page printed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pages printed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 page to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pages to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportRun</name>
    <message>
        <source>Barcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wider Than The Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no records to print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Records</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RestoreCopyWindow</name>
    <message>
        <source>Restore a Safety Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safety copies of %1, newest first:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Why</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tables and records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(cannot be read: damaged)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put %1 back as it was on %2?
The file as it is now is kept as a safety copy first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SafetyCommands</name>
    <message>
        <source>Restore a Safety Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a database on a server: no safety copies exist there, as they are made of database files only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No safety copies of %1 have been made yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SafetyCopies</name>
    <message>
        <source>First open of the day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before Delete Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before an import into a table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before a restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before Change Table</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SafetyCopy</name>
    <message>
        <source>there is not enough free space on the disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 cannot be made or written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making a safety copy of %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The safety copy of %1 was cancelled.
Go on without one?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No safety copy of %1 could be made: %2
Go on without one?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No safety copy is made of a database on a server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safety Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No safety copy of %1 was made today: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore a Safety Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The safety copy %1 is damaged (%2). It was not restored and is left as it is; %3 is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is still open in Filemint.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restoring %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another program is changing %1 now. Try again when it is done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the safety copy %1 is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not restored: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 restored; the file as it was is kept as a safety copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 restored; no safety copy of the file as it was is kept.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavedConnections</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is the server and database, %2 the user</extracomment>
        <translation type="unfinished">%1 (%2)</translation>
    </message>
    <message>
        <source>%1, encrypted</source>
        <translation type="unfinished"></translation>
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
    <message>
        <source>Save Look-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved Look-ups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Abbrechen</translation>
    </message>
</context>
<context>
    <name>ServerAddress</name>
    <message>
        <source>Type the name of the server (localhost for this computer).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port is a number from 1 to 65535 (the server&apos;s usual one is 5432).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the name of the database on the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A name cannot hold control characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the CA file: the certificate of the authority that signed the server&apos;s certificate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 is a database, %2 the folder of the server&apos;s socket</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerCommands</name>
    <message>
        <source>Connect to Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy DataBase to Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 table with %2 record copied to %3.
Open the copied database now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 table with %2 records copied to %3.
Open the copied database now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 tables with %2 record copied to %3.
Open the copied database now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 tables with %2 records copied to %3.
Open the copied database now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying %1 to %2...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copy of %1 to %2 was cancelled; nothing was left on the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current database is on a server already. Choose a database file to copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current database is on a server already. Copy the database file %1, the last one in use?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open DataBase</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data directory cannot be remembered: this file cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished">%1: %2</translation>
    </message>
</context>
<context>
    <name>SortOrder</name>
    <message>
        <source>%1 descending</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O.K.</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Abbrechen</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not an xlsx or ods file, or it is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is an OpenDocument file, but not a spreadsheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is protected by a password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not an xlsx or ods file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a spreadsheet: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its part %1 is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no part %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its part %1 unpacks to more than a spreadsheet holds (a zip bomb?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its part %1 lies outside the archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its part %1 declares entities, which a spreadsheet does not</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its part %1 is damaged (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its sheet %1 points outside the archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its sheet has more than %1 rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a row has more than %1 columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is protected by a password, or it is an old Excel file (.xls); save it as .xlsx without a password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is protected by a password, or it is an old Excel file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no sheet %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpreadsheetSheet</name>
    <message>
        <source>The %1 records do not fit in a spreadsheet: a sheet holds %2 records below its header. Export to CSV instead, which has no such limit. Nothing was exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record %1, field %2 holds a text of %3 characters; a spreadsheet cell holds at most %4. Export to CSV instead, which has no such limit. Nothing was exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record %1, field %2 holds binary data, which a spreadsheet cannot hold. Nothing was exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>You must run SETUP before proceding !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open DataBase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a database that Filemint can open.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StockLabels</name>
    <message>
        <source>alignment page</source>
        <extracomment>What is printed, after the sheet&apos;s name: in the print question and the proposed file name (&quot;Avery 5160 alignment page.pdf&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableDeletion</name>
    <message>
        <source>Must Choose Table !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will totally destroy %1.. Are you SURE ??</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will totally destroy %1. Are you SURE ??</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REALLY, REALLY, SURE ??</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting the table %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table is Deleted</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableListReport</name>
    <message>
        <source>Page %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>table list</source>
        <extracomment>What is printed, after the table&apos;s name: in the print question and the proposed file name (&quot;Customers table list.pdf&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing the table list...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list is %1 columns wide; the page holds %2.
What passes the last column goes on the next line.
Landscape in Printer SetUp gives more columns.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XlsxSheetScanner</name>
    <message>
        <source>a tag or text is longer than a sheet&apos;s can be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not in UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the document ends early</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text outside the document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a declaration it cannot hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds bytes that are not UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an entity it does not know</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a character reference it cannot read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a tag it cannot read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>elements nested too deeply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an element inside a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an end tag that does not match its start</source>
        <translation type="unfinished"></translation>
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
