<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Nombre de la empresa</translation>
    </message>
    <message>
        <source>Win Version</source>
        <translation>Versión de Windows</translation>
    </message>
    <message>
        <source>Dos Version</source>
        <translation>Versión de DOS</translation>
    </message>
    <message>
        <source>Win Mode</source>
        <translation>Modo de Windows</translation>
    </message>
    <message>
        <source>Memory:</source>
        <translation>Memoria:</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Math Co-processor:</source>
        <translation>Coprocesador matemático:</translation>
    </message>
    <message>
        <source>Math Coproc</source>
        <translation>Coproc. matemático</translation>
    </message>
    <message>
        <source>System Resources:</source>
        <translation>Recursos del sistema:</translation>
    </message>
    <message>
        <source>FSRs</source>
        <translation>Recursos</translation>
    </message>
    <message>
        <source>%1 KB Free</source>
        <translation>%1 KB libres</translation>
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
        <translation>Modo mejorado 386</translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation>Modo estándar</translation>
    </message>
    <message>
        <source>Real Mode</source>
        <translation>Modo real</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presente</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>%1% Free</source>
        <translation>%1% libre</translation>
    </message>
</context>
<context>
    <name>BoundTextBox</name>
    <message>
        <source>Shift+F2 or a double click shows the whole text</source>
        <translation>Mayús+F2 o un doble clic muestra el texto entero</translation>
    </message>
</context>
<context>
    <name>ChangeTable</name>
    <message>
        <source>Change Table</source>
        <translation>Cambiar tabla</translation>
    </message>
    <message>
        <source>Field Name</source>
        <translation>Nombre del campo</translation>
    </message>
    <message>
        <source>Field Type</source>
        <translation>Tipo de campo</translation>
    </message>
    <message>
        <source>Field Length</source>
        <translation>Longitud del campo</translation>
    </message>
    <message>
        <source>Indexed</source>
        <translation>Indexado</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Add Field</source>
        <translation>Añadir campo</translation>
    </message>
    <message>
        <source>Change Field</source>
        <translation>Cambiar campo</translation>
    </message>
    <message>
        <source>Remove Field</source>
        <translation>Quitar campo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>(type %1)</source>
        <translation>(tipo %1)</translation>
    </message>
    <message>
        <source>Must Name Field</source>
        <translation>Debe dar un nombre al campo</translation>
    </message>
    <message>
        <source>Unamed Field</source>
        <translation>Campo sin nombre</translation>
    </message>
    <message>
        <source>Must Choose DataType</source>
        <translation>Debe elegir el tipo de datos</translation>
    </message>
    <message>
        <source>No Data Type</source>
        <translation>Sin tipo de datos</translation>
    </message>
    <message>
        <source>Must Set Field Lenth</source>
        <translation>Debe indicar la longitud del campo</translation>
    </message>
    <message>
        <source>No Lenth Set</source>
        <translation>Sin longitud</translation>
    </message>
    <message>
        <source>The Length of field &apos;%1&apos; must be from 1 to 255</source>
        <translation>La longitud del campo «%1» debe estar entre 1 y 255</translation>
    </message>
    <message>
        <source>The table has a field named %1 already.</source>
        <translation>La tabla ya tiene un campo llamado %1.</translation>
    </message>
    <message>
        <source>Maximum Number of Fields Reached</source>
        <translation>Se ha alcanzado el número máximo de campos</translation>
    </message>
    <message>
        <source>Maxed Out !</source>
        <translation>¡No caben más!</translation>
    </message>
    <message>
        <source>Choose the field to change in the list first.</source>
        <translation>Elija primero en la lista el campo que desea cambiar.</translation>
    </message>
    <message>
        <source>Choose the field to remove in the list first.</source>
        <translation>Elija primero en la lista el campo que desea quitar.</translation>
    </message>
    <message>
        <source>No field has been changed: there is nothing to save.</source>
        <translation>No se ha cambiado ningún campo: no hay nada que guardar.</translation>
    </message>
    <message>
        <source>Save removes the fields %1 and every value in them.</source>
        <translation>Guardar quita los campos %1 y todos sus valores.</translation>
    </message>
    <message>
        <source>Save removes the field %1 and every value in it.</source>
        <translation>Guardar quita el campo %1 y todos sus valores.</translation>
    </message>
    <message>
        <source>%1 Go on?</source>
        <translation>%1 ¿Continuar?</translation>
    </message>
    <message>
        <source>%1
%2
Go on?</source>
        <translation>%1
%2
¿Continuar?</translation>
    </message>
    <message>
        <source>Changing the table %1...</source>
        <translation>Cambiando la tabla %1...</translation>
    </message>
    <message>
        <source>Record %1, %2: %3</source>
        <translation>Registro %1, %2: %3</translation>
    </message>
    <message>
        <source>These values do not fit the fields as changed, so nothing was changed:
%1</source>
        <translation>Estos valores no caben en los campos tal como quedan, así que no se ha cambiado nada:
%1</translation>
    </message>
    <message>
        <source>The saved look-up %1 named the field %2: it is %3 now.</source>
        <translation>La búsqueda guardada %1 nombraba el campo %2: ahora es %3.</translation>
    </message>
    <message>
        <source>Table is Changed</source>
        <translation>Tabla cambiada</translation>
    </message>
    <message>
        <source>The report&apos;s fields name the field %1: it will be left out.</source>
        <translation>Los campos del informe nombran el campo %1: se dejará fuera.</translation>
    </message>
    <message>
        <source>The look-up in force names the field %1: all records will be shown again.</source>
        <translation>La búsqueda en vigor nombra el campo %1: se volverán a mostrar todos los registros.</translation>
    </message>
    <message>
        <source>The sort order names the field %1: it will be left out of it.</source>
        <translation>El orden nombra el campo %1: se quitará del orden.</translation>
    </message>
    <message>
        <source>The saved look-up %1 names the field %2: it will not run until the field is back.</source>
        <translation>La búsqueda guardada %1 nombra el campo %2: no se ejecutará hasta que el campo vuelva.</translation>
    </message>
    <message>
        <source>The look-up in force named the field %1: it is %2 now.</source>
        <translation>La búsqueda en vigor nombraba el campo %1: ahora es %2.</translation>
    </message>
    <message>
        <source>The sort order named the field %1: it is %2 now.</source>
        <translation>El orden nombraba el campo %1: ahora es %2.</translation>
    </message>
    <message>
        <source>The report&apos;s fields named the field %1: it is %2 now.</source>
        <translation>Los campos del informe nombraban el campo %1: ahora es %2.</translation>
    </message>
    <message>
        <source>The changes are not saved. Close and lose them ?</source>
        <translation>Los cambios no están guardados. ¿Cerrar y perderlos?</translation>
    </message>
</context>
<context>
    <name>ChildMenu</name>
    <message>
        <source>&amp;Create DataBase</source>
        <translation>Crear base de &amp;datos</translation>
    </message>
    <message>
        <source>&amp;Choose Table</source>
        <translation>&amp;Elegir tabla</translation>
    </message>
    <message>
        <source>C&amp;reate Table</source>
        <translation>Crear &amp;tabla</translation>
    </message>
    <message>
        <source>D&amp;elete Table</source>
        <translation>Borrar tab&amp;la</translation>
    </message>
    <message>
        <source>&amp;Join Tables</source>
        <translation>&amp;Unir tablas</translation>
    </message>
    <message>
        <source>&amp;Add Record</source>
        <translation>&amp;Añadir registro</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <extracomment>a verb: change the records</extracomment>
        <translation>Ca&amp;mbiar</translation>
    </message>
    <message>
        <source>&amp;Query</source>
        <extracomment>a verb: look up records</extracomment>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>B&amp;orrar</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>E&amp;xaminar</translation>
    </message>
    <message>
        <source>&amp;Save Change</source>
        <translation>&amp;Guardar cambio</translation>
    </message>
    <message>
        <source>&amp;SetUp</source>
        <translation>&amp;Configurar</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>&amp;Custom Page</source>
        <translation>&amp;Página personalizada</translation>
    </message>
    <message>
        <source>&amp;Labels</source>
        <translation>&amp;Etiquetas</translation>
    </message>
    <message>
        <source>&amp;Table List</source>
        <translation>&amp;Lista de tabla</translation>
    </message>
    <message>
        <source>&amp;Print Report</source>
        <translation>&amp;Imprimir informe</translation>
    </message>
    <message>
        <source>Printer &amp;Setup</source>
        <translation>&amp;Configurar impresora</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>&amp;Importar CSV...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exportar CSV...</translation>
    </message>
    <message>
        <source>Export &amp;Spreadsheet...</source>
        <translation>Exportar h&amp;oja de cálculo...</translation>
    </message>
    <message>
        <source>Import Sp&amp;readsheet...</source>
        <translation>Importar &amp;hoja de cálculo...</translation>
    </message>
    <message>
        <source>Connect to &amp;Server...</source>
        <translation>Conectar con el &amp;servidor...</translation>
    </message>
    <message>
        <source>Copy DataBase to Server...</source>
        <translation>Copiar base de datos al servidor...</translation>
    </message>
    <message>
        <source>Show &amp;All Records</source>
        <translation>Mostrar &amp;todos los registros</translation>
    </message>
    <message>
        <source>&amp;Restore a Safety Copy...</source>
        <translation>&amp;Restaurar una copia de seguridad...</translation>
    </message>
    <message>
        <source>S&amp;ort Records...</source>
        <translation>&amp;Ordenar registros...</translation>
    </message>
    <message>
        <source>Change &amp;Table...</source>
        <translation>Cambiar &amp;tabla...</translation>
    </message>
    <message>
        <source>&amp;Table View</source>
        <translation>&amp;Vista de tabla</translation>
    </message>
    <message>
        <source>Sa&amp;ve Look-up...</source>
        <translation>&amp;Guardar búsqueda...</translation>
    </message>
    <message>
        <source>Saved &amp;Look-ups...</source>
        <translation>&amp;Búsquedas guardadas...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Deleted Records...</source>
        <translation>Registros &amp;borrados...</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Idioma...</translation>
    </message>
    <message>
        <source>&amp;DataBase</source>
        <translation>&amp;Base de datos</translation>
    </message>
    <message>
        <source>R&amp;eports</source>
        <translation>&amp;Informes</translation>
    </message>
    <message>
        <source>&amp;Printer</source>
        <translation>Im&amp;presora</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Ve&amp;ntana</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>E&amp;xchange</source>
        <translation>Interca&amp;mbio</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabla</translation>
    </message>
</context>
<context>
    <name>ChooseDB</name>
    <message>
        <source>Choose DataBase</source>
        <translation>Elegir base de datos</translation>
    </message>
    <message>
        <source>DataBases</source>
        <translation>Bases de datos</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tablas</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>No Forms are active</source>
        <translation>No hay ninguna ventana activa</translation>
    </message>
    <message>
        <source>No Active Form</source>
        <translation>Ninguna ventana activa</translation>
    </message>
    <message>
        <source>You may not change this table</source>
        <translation>No puede cambiar esta tabla</translation>
    </message>
    <message>
        <source>You may not add records to this table</source>
        <translation>No puede añadir registros a esta tabla</translation>
    </message>
    <message>
        <source>You may not change the records of this table</source>
        <translation>No puede cambiar los registros de esta tabla</translation>
    </message>
    <message>
        <source>You may not delete records of this table</source>
        <translation>No puede borrar registros de esta tabla</translation>
    </message>
    <message>
        <source>Add Record</source>
        <translation>Añadir registro</translation>
    </message>
    <message>
        <source>Change Record</source>
        <translation>Cambiar registro</translation>
    </message>
    <message>
        <source>Change Records</source>
        <translation>Cambiar registros</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>Borrar registro</translation>
    </message>
    <message>
        <source>No Current Record</source>
        <translation>No hay registro actual</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Ningún registro</translation>
    </message>
</context>
<context>
    <name>CommonProcedures</name>
    <message>
        <source>Must Choose DataBase !</source>
        <translation>¡Debe elegir una base de datos!</translation>
    </message>
    <message>
        <source>Must Choose DataBase</source>
        <translation>Debe elegir una base de datos</translation>
    </message>
    <message>
        <source>No DataBase</source>
        <translation>Ninguna base de datos</translation>
    </message>
    <message>
        <source>Must Choose Table !</source>
        <translation>¡Debe elegir una tabla!</translation>
    </message>
    <message>
        <source>Must Choose Table</source>
        <translation>Debe elegir una tabla</translation>
    </message>
    <message>
        <source>No Table</source>
        <translation>Ninguna tabla</translation>
    </message>
    <message>
        <source>The Data in field  &apos;%1&apos; Is of the wrong type</source>
        <translation>Los datos del campo «%1» son de un tipo incorrecto</translation>
    </message>
    <message>
        <source>Type MisMatch</source>
        <translation>Tipo incorrecto</translation>
    </message>
    <message>
        <source>Dates are typed as %1 (%2) or as 2026-12-31</source>
        <translation>Las fechas se escriben como %1 (%2) o como 2026-12-31</translation>
    </message>
</context>
<context>
    <name>ConnectServerWindow</name>
    <message>
        <source>Sa&amp;ved :</source>
        <translation>&amp;Guardadas:</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Server :</source>
        <translation>&amp;Servidor:</translation>
    </message>
    <message>
        <source>P&amp;ort :</source>
        <translation>&amp;Puerto:</translation>
    </message>
    <message>
        <source>&amp;DataBase :</source>
        <translation>&amp;Base de datos:</translation>
    </message>
    <message>
        <source>&amp;User :</source>
        <translation>&amp;Usuario:</translation>
    </message>
    <message>
        <source>&amp;Encryption :</source>
        <translation>&amp;Cifrado:</translation>
    </message>
    <message>
        <source>If the server offers it</source>
        <translation>Si el servidor lo ofrece</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obligatorio</translation>
    </message>
    <message>
        <source>Required, and check the server&apos;s identity</source>
        <translation>Obligatorio, y comprobar la identidad del servidor</translation>
    </message>
    <message>
        <source>&amp;CA file :</source>
        <translation>&amp;Archivo de CA:</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>&amp;Elegir...</translation>
    </message>
    <message>
        <source>Pass&amp;word :</source>
        <translation>C&amp;ontraseña:</translation>
    </message>
    <message>
        <source>Remember the password in the desktop &amp;keyring</source>
        <translation>Recordar la contraseña en el &amp;llavero del escritorio</translation>
    </message>
    <message>
        <source>O.K.</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 The password stays in memory only.</source>
        <extracomment>%1 is why the keyring cannot be used, a whole sentence</extracomment>
        <translation>%1 La contraseña solo se queda en la memoria.</translation>
    </message>
    <message>
        <source>The password was not kept: %1 It stays in memory until Filemint ends.</source>
        <translation>La contraseña no se ha guardado: %1 Se queda en la memoria hasta que Filemint termine.</translation>
    </message>
    <message>
        <source>The server asks for the password of %1.</source>
        <translation>El servidor pide la contraseña de %1.</translation>
    </message>
    <message>
        <source>CA file</source>
        <translation>Archivo de CA</translation>
    </message>
    <message>
        <source>Certificates (*.crt *.pem *.cer);;All files (*)</source>
        <translation>Certificados (*.crt *.pem *.cer);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Conectando con %1...</translation>
    </message>
    <message>
        <source>The server refused the password kept in the keyring; type it.</source>
        <translation>El servidor ha rechazado la contraseña guardada en el llavero; escríbala.</translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>The file &quot;%1&quot; cannot be opened: %2.</source>
        <translation>No se puede abrir el archivo «%1»: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read: %2.</source>
        <translation>No se puede leer el archivo «%1»: %2.</translation>
    </message>
    <message>
        <source>this is not a text file (it holds control characters), so it cannot be read as CSV.</source>
        <translation>no es un archivo de texto (contiene caracteres de control), así que no se puede leer como CSV.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>a quoted field is not closed.</source>
        <translation>un campo entre comillas no está cerrado.</translation>
    </message>
    <message>
        <source>text follows the closing quote of field %1.</source>
        <translation>hay texto después de las comillas de cierre del campo %1.</translation>
    </message>
</context>
<context>
    <name>CsvTransfer</name>
    <message>
        <source>is not a date</source>
        <translation>no es una fecha</translation>
    </message>
    <message>
        <source>is not Yes or No</source>
        <translation>no es Sí ni No</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>no es un número</translation>
    </message>
    <message>
        <source>is out of the field&apos;s range</source>
        <translation>está fuera del intervalo del campo</translation>
    </message>
    <message>
        <source>is not a whole number</source>
        <translation>no es un número entero</translation>
    </message>
    <message>
        <source>has more than four decimals</source>
        <translation>tiene más de cuatro decimales</translation>
    </message>
    <message>
        <source>is longer than the field&apos;s %1 characters</source>
        <translation>es más largo que los %1 caracteres del campo</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;. The error:</source>
        <translation>No se ha importado nada de «%1». El error:</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;. The first errors:</source>
        <translation>No se ha importado nada de «%1». Los primeros errores:</translation>
    </message>
    <message>
        <source>
(and more)</source>
        <translation>
(y más)</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>línea %1</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Línea %1</translation>
    </message>
    <message>
        <source>sheet %1, row %2</source>
        <translation>hoja %1, fila %2</translation>
    </message>
    <message>
        <source>Sheet %1, row %2</source>
        <translation>Hoja %1, fila %2</translation>
    </message>
    <message>
        <source>field %1: &quot;%2&quot; %3</source>
        <extracomment>%3 says what is wrong with the value, e.g. &quot;is not a date&quot;</extracomment>
        <translation>campo %1: «%2» %3</translation>
    </message>
    <message>
        <source>column %1, field %2: &quot;%3&quot; %4</source>
        <extracomment>%4 says what is wrong with the value, e.g. &quot;is not a date&quot;</extracomment>
        <translation>columna %1, campo %2: «%3» %4</translation>
    </message>
    <message>
        <source>%1: %2 fields where the header has %3.</source>
        <translation>%1: %2 campos donde el encabezado tiene %3.</translation>
    </message>
    <message>
        <source>Record %1, field %2 holds binary data, which a CSV file cannot hold. Nothing was exported to &quot;%3&quot;.</source>
        <translation>El registro %1, campo %2, contiene datos binarios, que un archivo CSV no puede contener. No se ha exportado nada a «%3».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is empty: it has no header line with the field names.</source>
        <translation>«%1» está vacío: no tiene ninguna línea de encabezado con los nombres de los campos.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the file has %2 columns; a table holds at most %3 fields.</source>
        <translation>«%1»: el archivo tiene %2 columnas; una tabla contiene como máximo %3 campos.</translation>
    </message>
    <message>
        <source>Field %1</source>
        <translation>Campo %1</translation>
    </message>
    <message>
        <source>The new table would have %1 fields with its ID counter; a table holds at most %2 fields. Nothing was imported.</source>
        <translation>La tabla nueva tendría %1 campos con su contador de ID; una tabla contiene como máximo %2 campos. No se ha importado nada.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Record %1, %2: %3 fields where the header has %4.</source>
        <translation>Registro %1, %2: %3 campos donde el encabezado tiene %4.</translation>
    </message>
    <message>
        <source>Record %1, %2, %3.</source>
        <translation>Registro %1, %2, %3.</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>Record %1, %2: %3</source>
        <translation>Registro %1, %2: %3</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written: %2.</source>
        <translation>No se puede escribir el archivo «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>CsvWriter</name>
    <message>
        <source>The file &quot;%1&quot; cannot be written: %2.</source>
        <translation>No se puede escribir el archivo «%1»: %2.</translation>
    </message>
    <message>
        <source>The file cannot be written: %1.</source>
        <translation>No se puede escribir el archivo: %1.</translation>
    </message>
</context>
<context>
    <name>CurrentPlace</name>
    <message>
        <source>%1 (encrypted)</source>
        <translation>%1 (cifrada)</translation>
    </message>
    <message>
        <source>%1 - read only</source>
        <translation>%1 - solo lectura</translation>
    </message>
</context>
<context>
    <name>CustomPageReport</name>
    <message>
        <source>custom page</source>
        <extracomment>What is printed, after the table&apos;s name: in the print question and the proposed file name (&quot;Customers custom page.pdf&quot;).</extracomment>
        <translation>página personalizada</translation>
    </message>
    <message>
        <source>Printing the custom page...</source>
        <translation>Imprimiendo la página personalizada...</translation>
    </message>
</context>
<context>
    <name>DataControl</name>
    <message>
        <source>First record</source>
        <translation>Primer registro</translation>
    </message>
    <message>
        <source>Previous record</source>
        <translation>Registro anterior</translation>
    </message>
    <message>
        <source>Next record</source>
        <translation>Registro siguiente</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>Último registro</translation>
    </message>
    <message>
        <source>Record position</source>
        <translation>Posición del registro</translation>
    </message>
    <message>
        <source>No database is named for &quot;%1&quot;.</source>
        <translation>No se ha indicado ninguna base de datos para «%1».</translation>
    </message>
    <message>
        <source>The data connection has no database open.</source>
        <translation>La conexión de datos no tiene ninguna base de datos abierta.</translation>
    </message>
    <message>
        <source>The data connection has no records open.</source>
        <translation>La conexión de datos no tiene ningún registro abierto.</translation>
    </message>
    <message>
        <source>Yes shows the stored record (your typing is dropped); No goes back to your typing.</source>
        <translation>Sí muestra el registro guardado (se descarta lo que ha escrito); No vuelve a lo que ha escrito.</translation>
    </message>
    <message>
        <source>New record</source>
        <translation>Registro nuevo</translation>
    </message>
    <message>
        <source>Record %1 of ...</source>
        <translation>Registro %1 de ...</translation>
    </message>
    <message>
        <source>No records</source>
        <translation>Ningún registro</translation>
    </message>
    <message>
        <source>Record %1 of %2</source>
        <translation>Registro %1 de %2</translation>
    </message>
    <message>
        <source>Error # %1
&quot;%2&quot;

%3</source>
        <translation>Error n.º %1
«%2»

%3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not in the table %3; choose one of the list.</source>
        <translation>%1: «%2» no está en la tabla %3; elija una entrada de la lista.</translation>
    </message>
    <message>
        <source>%1 was changed by another user while you typed.

Yours: %2
Theirs: %3
Both started from: %4

Yes keeps yours, No keeps theirs, Cancel goes back to your typing.</source>
        <translation>Otro usuario cambió %1 mientras usted escribía.

Su valor: %2
El suyo: %3
Valor de partida: %4

Sí conserva el suyo, No el del otro usuario, Cancelar vuelve a lo que escribió.</translation>
    </message>
    <message>
        <source>Merged with another user&apos;s change to %1</source>
        <translation>Combinado con el cambio de otro usuario en %1</translation>
    </message>
</context>
<context>
    <name>DatabaseCopy</name>
    <message>
        <source>The server database %1 is not empty: it holds the table %2. A database is copied only into an empty one, so that nothing there is mixed with it or overwritten.</source>
        <translation>La base de datos %1 del servidor no está vacía: contiene la tabla %2. Una base de datos solo se copia en una vacía, para que nada de lo que hay allí se mezcle con ella ni se sobrescriba.</translation>
    </message>
    <message>
        <source>The server database %1 is not empty: it holds the tables %2. A database is copied only into an empty one, so that nothing there is mixed with it or overwritten.</source>
        <translation>La base de datos %1 del servidor no está vacía: contiene las tablas %2. Una base de datos solo se copia en una vacía, para que nada de lo que hay allí se mezcle con ella ni se sobrescriba.</translation>
    </message>
    <message>
        <source>The field %1 of the table %2 holds binary data, which cannot be copied to a server. Nothing was copied.</source>
        <translation>El campo %1 de la tabla %2 contiene datos binarios, que no se pueden copiar a un servidor. No se ha copiado nada.</translation>
    </message>
    <message>
        <source>Table %1, record %2, field %3 holds binary data, which cannot be copied to a server. Nothing was copied.</source>
        <translation>La tabla %1, registro %2, campo %3, contiene datos binarios, que no se pueden copiar a un servidor. No se ha copiado nada.</translation>
    </message>
    <message>
        <source>Table %1, record %2, field %3: &quot;%4&quot; cannot be stored on the server (%5) Nothing was copied.</source>
        <translation>Tabla %1, registro %2, campo %3: «%4» no se puede guardar en el servidor (%5) No se ha copiado nada.</translation>
    </message>
</context>
<context>
    <name>DeletedRecordsWindow</name>
    <message>
        <source>Deleted Records</source>
        <translation>Registros borrados</translation>
    </message>
    <message>
        <source>(binary data)</source>
        <translation>(datos binarios)</translation>
    </message>
    <message>
        <source>Records deleted from %1, the last deleted first:</source>
        <translation>Registros borrados de %1, el último borrado primero:</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Empty the Bin</source>
        <translation>&amp;Vaciar la papelera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Deleted</source>
        <extracomment>Column heading: when the record was deleted.</extracomment>
        <translation>Borrado</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Record %1 is back.</source>
        <translation>El registro %1 ha vuelto.</translation>
    </message>
    <message>
        <source>Record %1 is back as record %2: another record has its old ID now.</source>
        <translation>El registro %1 ha vuelto como registro %2: otro registro tiene ahora su ID anterior.</translation>
    </message>
    <message numerus="yes">
        <source>%n deleted record(s) of %1 restored</source>
        <translation>
            <numerusform>%n registro borrado de %1 restaurado</numerusform>
            <numerusform>%n registros borrados de %1 restaurados</numerusform>
        </translation>
    </message>
    <message>
        <source>Forget the %1 deleted records of %2? They can then no longer be restored or taken back with Undo.</source>
        <translation>¿Olvidar los %1 registros borrados de %2? Después ya no se podrán restaurar ni recuperar con Deshacer.</translation>
    </message>
</context>
<context>
    <name>EngineError</name>
    <message>
        <source>Table %1 (tables of this database cannot be changed)</source>
        <translation>Tabla %1 (las tablas de esta base de datos no se pueden cambiar)</translation>
    </message>
    <message>
        <source>Field: %1 (%2)</source>
        <translation>Campo: %1 (%2)</translation>
    </message>
    <message>
        <source>a look-up holds a record ID</source>
        <translation>un campo de búsqueda contiene un ID de registro</translation>
    </message>
    <message>
        <source>no table %1 to look up</source>
        <translation>no hay ninguna tabla %1 en la que buscar</translation>
    </message>
    <message>
        <source>the table %1 has no counter field</source>
        <translation>la tabla %1 no tiene ningún campo contador</translation>
    </message>
    <message>
        <source>the table %1 has no field %2</source>
        <translation>la tabla %1 no tiene ningún campo %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <extracomment>%1 is what the name belongs to (Table, Field or Index), %2 the name, %3 the reason</extracomment>
        <translation>%1 «%2»: %3</translation>
    </message>
    <message>
        <source>the name is empty.</source>
        <translation>el nombre está vacío.</translation>
    </message>
    <message>
        <source>the name begins with a blank.</source>
        <translation>el nombre empieza por un espacio en blanco.</translation>
    </message>
    <message>
        <source>the name is longer than 64 characters.</source>
        <translation>el nombre tiene más de 64 caracteres.</translation>
    </message>
    <message>
        <source>the name holds a control character.</source>
        <translation>el nombre contiene un carácter de control.</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Field: %1</source>
        <translation>Campo: %1</translation>
    </message>
    <message>
        <source>Field: %1 (a table has one counter field)</source>
        <translation>Campo: %1 (una tabla tiene un solo campo contador)</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>The database file was not found.</source>
        <translation>No se ha encontrado el archivo de la base de datos.</translation>
    </message>
    <message>
        <source>The path names a folder, not a database file.</source>
        <translation>La ruta indica una carpeta, no un archivo de base de datos.</translation>
    </message>
    <message>
        <source>The file is not a database.</source>
        <translation>El archivo no es una base de datos.</translation>
    </message>
    <message>
        <source>The database file is damaged.</source>
        <translation>El archivo de la base de datos está dañado.</translation>
    </message>
    <message>
        <source>A file of that name already exists.</source>
        <translation>Ya existe un archivo con ese nombre.</translation>
    </message>
    <message>
        <source>The database file cannot be created.</source>
        <translation>No se puede crear el archivo de la base de datos.</translation>
    </message>
    <message>
        <source>The database is read-only; it cannot be changed.</source>
        <translation>La base de datos es de solo lectura; no se puede cambiar.</translation>
    </message>
    <message>
        <source>The database is in use by another program. Try again in a moment.</source>
        <translation>Otro programa está usando la base de datos. Vuelva a intentarlo dentro de un momento.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>The database file cannot be read or written.</source>
        <translation>No se puede leer ni escribir el archivo de la base de datos.</translation>
    </message>
    <message>
        <source>The path is not valid.</source>
        <translation>La ruta no es válida.</translation>
    </message>
    <message>
        <source>No database is open.</source>
        <translation>No hay ninguna base de datos abierta.</translation>
    </message>
    <message>
        <source>The path leads round a loop of symbolic links.</source>
        <translation>La ruta da vueltas en un bucle de enlaces simbólicos.</translation>
    </message>
    <message>
        <source>The folder that holds the database is read-only, so the database cannot be changed.</source>
        <translation>La carpeta que contiene la base de datos es de solo lectura, así que la base de datos no se puede cambiar.</translation>
    </message>
    <message>
        <source>The database server cannot be reached: it is not running, or the host or port is wrong.</source>
        <translation>No se puede llegar al servidor de base de datos: no está en marcha, o el host o el puerto son incorrectos.</translation>
    </message>
    <message>
        <source>The database server refused the login: check the user name and the password.</source>
        <translation>El servidor de base de datos ha rechazado el inicio de sesión: compruebe el nombre de usuario y la contraseña.</translation>
    </message>
    <message>
        <source>The database server asks for a password.</source>
        <translation>El servidor de base de datos pide una contraseña.</translation>
    </message>
    <message>
        <source>The connection to the database server was lost. Try again when the server is back; move to the record again to see whether the last change was stored.</source>
        <translation>Se ha perdido la conexión con el servidor de base de datos. Vuelva a intentarlo cuando el servidor esté de nuevo disponible; vaya otra vez al registro para ver si el último cambio se guardó.</translation>
    </message>
    <message>
        <source>The database was not found on the server.</source>
        <translation>No se ha encontrado la base de datos en el servidor.</translation>
    </message>
    <message>
        <source>The database file was replaced, moved or deleted by another program; open it again.</source>
        <translation>Otro programa ha reemplazado, movido o borrado el archivo de la base de datos; vuelva a abrirlo.</translation>
    </message>
    <message>
        <source>The connection to the database server cannot be encrypted as chosen, so nothing was sent to it:</source>
        <translation>La conexión con el servidor de base de datos no se puede cifrar como se ha elegido, así que no se le ha enviado nada:</translation>
    </message>
    <message>
        <source>The table does not exist.</source>
        <translation>La tabla no existe.</translation>
    </message>
    <message>
        <source>A table of that name already exists.</source>
        <translation>Ya existe una tabla con ese nombre.</translation>
    </message>
    <message>
        <source>The name is not valid.</source>
        <translation>El nombre no es válido.</translation>
    </message>
    <message>
        <source>The field does not exist.</source>
        <translation>El campo no existe.</translation>
    </message>
    <message>
        <source>Two fields have the same name.</source>
        <translation>Dos campos tienen el mismo nombre.</translation>
    </message>
    <message>
        <source>The field type is not valid.</source>
        <translation>El tipo de campo no es válido.</translation>
    </message>
    <message>
        <source>The field size is not valid.</source>
        <translation>El tamaño del campo no es válido.</translation>
    </message>
    <message>
        <source>An index of that name already exists.</source>
        <translation>Ya existe un índice con ese nombre.</translation>
    </message>
    <message>
        <source>The index names a field the table lacks.</source>
        <translation>El índice nombra un campo que la tabla no tiene.</translation>
    </message>
    <message>
        <source>The table has no fields.</source>
        <translation>La tabla no tiene campos.</translation>
    </message>
    <message>
        <source>The table has been changed by another program; choose the table again.</source>
        <translation>Otro programa ha cambiado la tabla; vuelva a elegirla.</translation>
    </message>
    <message>
        <source>No current record.</source>
        <translation>No hay registro actual.</translation>
    </message>
    <message>
        <source>The records cannot be changed.</source>
        <translation>Los registros no se pueden cambiar.</translation>
    </message>
    <message>
        <source>No record is being changed or added.</source>
        <translation>No se está cambiando ni añadiendo ningún registro.</translation>
    </message>
    <message>
        <source>The record has been deleted.</source>
        <translation>El registro ha sido borrado.</translation>
    </message>
    <message>
        <source>Data type mismatch.</source>
        <translation>Los tipos de datos no coinciden.</translation>
    </message>
    <message>
        <source>The value is too large or too small for the field.</source>
        <translation>El valor es demasiado grande o demasiado pequeño para el campo.</translation>
    </message>
    <message>
        <source>The text is longer than the field allows.</source>
        <translation>El texto es más largo de lo que permite el campo.</translation>
    </message>
    <message>
        <source>The field holds whole numbers only.</source>
        <translation>El campo solo contiene números enteros.</translation>
    </message>
    <message>
        <source>The field holds at most four decimal places.</source>
        <translation>El campo contiene como máximo cuatro decimales.</translation>
    </message>
    <message>
        <source>The record breaks a rule of the table.</source>
        <translation>El registro incumple una regla de la tabla.</translation>
    </message>
    <message>
        <source>The record has been changed by another program; nothing was written. Move to the record again to see it.</source>
        <translation>Otro programa ha cambiado el registro; no se ha escrito nada. Vaya otra vez al registro para verlo.</translation>
    </message>
    <message>
        <source>The record has been changed by another user; nothing was written. Move to the record again to see it.</source>
        <translation>Otro usuario ha cambiado el registro; no se ha escrito nada. Vaya otra vez al registro para verlo.</translation>
    </message>
    <message>
        <source>The record has been changed since, by another user or another program; the change is not taken back, so theirs is not lost.</source>
        <translation>El registro ha cambiado desde entonces, por otro usuario u otro programa; el cambio no se deshace, para que no se pierda el suyo.</translation>
    </message>
    <message>
        <source>The table of changes (filemint_history) has been altered by another program; nothing can be taken back from it.</source>
        <translation>Otro programa ha alterado la tabla de cambios (filemint_history); no se puede deshacer nada a partir de ella.</translation>
    </message>
    <message>
        <source>Reading the records was cancelled.</source>
        <translation>Se ha cancelado la lectura de los registros.</translation>
    </message>
    <message>
        <source>Syntax error in the statement.</source>
        <translation>Error de sintaxis en la instrucción.</translation>
    </message>
    <message>
        <source>The statement names a table that does not exist.</source>
        <translation>La instrucción nombra una tabla que no existe.</translation>
    </message>
    <message>
        <source>The statement names a field that does not exist.</source>
        <translation>La instrucción nombra un campo que no existe.</translation>
    </message>
    <message>
        <source>The database engine met an unexpected error.</source>
        <translation>El motor de base de datos ha encontrado un error inesperado.</translation>
    </message>
    <message>
        <source>Unknown database error.</source>
        <translation>Error de base de datos desconocido.</translation>
    </message>
    <message>
        <source>At position %1: %2</source>
        <translation>En la posición %1: %2</translation>
    </message>
    <message>
        <source>the text that starts here has no closing apostrophe.</source>
        <translation>al texto que empieza aquí le falta el apóstrofo de cierre.</translation>
    </message>
    <message>
        <source>the name that starts here has no closing &quot;]&quot;.</source>
        <translation>al nombre que empieza aquí le falta el «]» de cierre.</translation>
    </message>
    <message>
        <source>the brackets hold no name.</source>
        <translation>los corchetes no contienen ningún nombre.</translation>
    </message>
    <message>
        <source>the statement ends</source>
        <translation>la instrucción termina</translation>
    </message>
    <message>
        <source>the text &apos;%1&apos;</source>
        <translation>el texto &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 where %2 was expected.</source>
        <translation>%1 donde se esperaba %2.</translation>
    </message>
    <message>
        <source>The field %1 cannot be compared with &apos;%2&apos;.</source>
        <translation>El campo %1 no se puede comparar con &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>a table name</source>
        <translation>un nombre de tabla</translation>
    </message>
    <message>
        <source>a field name</source>
        <translation>un nombre de campo</translation>
    </message>
    <message>
        <source>&quot;,&quot;, &quot;ASC&quot;, &quot;DESC&quot; or the end of the statement</source>
        <translation>«,», «ASC», «DESC» o el final de la instrucción</translation>
    </message>
    <message>
        <source>a comparison (=, &lt;&gt;, &gt;, &lt;, LIKE or NOT LIKE)</source>
        <translation>una comparación (=, &lt;&gt;, &gt;, &lt;, LIKE o NOT LIKE)</translation>
    </message>
    <message>
        <source>a value in apostrophes</source>
        <translation>un valor entre apóstrofos</translation>
    </message>
    <message>
        <source>the statement has more than %1 criteria.</source>
        <translation>la instrucción tiene más de %1 criterios.</translation>
    </message>
    <message>
        <source>&quot;And&quot;, &quot;Or&quot; or the end of the statement</source>
        <translation>«And», «Or» o el final de la instrucción</translation>
    </message>
    <message>
        <source>(no server address)</source>
        <translation>(sin dirección de servidor)</translation>
    </message>
    <message>
        <source>Index %1: field %2</source>
        <translation>Índice %1: campo %2</translation>
    </message>
    <message>
        <source>A saved look-up is called &quot;%1&quot; already.</source>
        <translation>Ya hay una búsqueda guardada llamada «%1».</translation>
    </message>
    <message>
        <source>Table %1 (on a server the fields keep their order; a new one goes last)</source>
        <translation>Tabla %1 (en un servidor los campos conservan su orden; uno nuevo va al final)</translation>
    </message>
    <message>
        <source>Table %1 (no key to convert its records by)</source>
        <translation>Tabla %1 (no tiene ninguna clave por la que convertir sus registros)</translation>
    </message>
    <message>
        <source>The table %1 has no record ids to sort by.</source>
        <translation>La tabla %1 no tiene identificadores de registro por los que ordenar.</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; has no integer primary key: its records can be browsed here but not changed.</source>
        <translation>La tabla «%1» no tiene clave primaria entera: sus registros se pueden examinar aquí, pero no cambiar.</translation>
    </message>
    <message>
        <source>the name is longer than the server takes (63 bytes in UTF-8).</source>
        <translation>el nombre es más largo de lo que admite el servidor (63 bytes en UTF-8).</translation>
    </message>
    <message>
        <source>the name is reserved for the engine.</source>
        <translation>el nombre está reservado para el motor.</translation>
    </message>
    <message>
        <source>Field: %1 (a counter field is a long integer)</source>
        <translation>Campo: %1 (un campo contador es un entero largo)</translation>
    </message>
    <message>
        <source>Field: %1 (text holds 1 to 255 characters)</source>
        <translation>Campo: %1 (un texto contiene de 1 a 255 caracteres)</translation>
    </message>
    <message>
        <source>Field: %1 (type %2)</source>
        <translation>Campo: %1 (tipo %2)</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is made out to &quot;%1&quot;, not to &quot;%2&quot; as typed. Type the server&apos;s name as its certificate has it.</source>
        <translation>el certificado del servidor está extendido a nombre de «%1», no de «%2» como se ha escrito. Escriba el nombre del servidor tal como figura en su certificado.</translation>
    </message>
    <message>
        <source>the server does not offer encryption.</source>
        <translation>el servidor no ofrece cifrado.</translation>
    </message>
    <message>
        <source>the CA file &quot;%1&quot; cannot be read.</source>
        <translation>no se puede leer el archivo de CA «%1».</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not signed by the CA file chosen, so the server may not be the one it claims to be.</source>
        <translation>el certificado del servidor no está firmado por el archivo de CA elegido, así que puede que el servidor no sea el que dice ser.</translation>
    </message>
    <message>
        <source>(the server is still answering another request)</source>
        <translation>(el servidor todavía está respondiendo a otra petición)</translation>
    </message>
    <message>
        <source>(out of memory)</source>
        <translation>(memoria agotada)</translation>
    </message>
    <message>
        <source>(the server did not answer)</source>
        <translation>(el servidor no ha respondido)</translation>
    </message>
    <message>
        <source>Field: %1 (the server cannot store the character NUL)</source>
        <translation>Campo: %1 (el servidor no puede guardar el carácter NUL)</translation>
    </message>
    <message>
        <source>(no record set is open)</source>
        <translation>(no hay ningún conjunto de registros abierto)</translation>
    </message>
    <message>
        <source>Field: #%1</source>
        <translation>Campo: n.º %1</translation>
    </message>
    <message>
        <source>the file is missing</source>
        <translation>falta el archivo</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>no se puede leer el archivo</translation>
    </message>
    <message>
        <source>(position %1; the set has %2 records)</source>
        <translation>(posición %1; el conjunto tiene %2 registros)</translation>
    </message>
    <message>
        <source>(table %1)</source>
        <translation>(tabla %1)</translation>
    </message>
    <message>
        <source>(no file name)</source>
        <translation>(sin nombre de archivo)</translation>
    </message>
    <message>
        <source>(file %1)</source>
        <translation>(archivo %1)</translation>
    </message>
    <message>
        <source>Index: %1, field: %2</source>
        <translation>Índice: %1, campo: %2</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot;: the engine&apos;s own tables cannot be deleted.</source>
        <translation>Tabla «%1»: las tablas propias del motor no se pueden borrar.</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot;: the engine&apos;s own tables cannot be changed.</source>
        <translation>Tabla «%1»: las tablas propias del motor no se pueden cambiar.</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; has no record ids the engine can use.</source>
        <translation>La tabla «%1» no tiene identificadores de registro que el motor pueda usar.</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; is stored without record ids (WITHOUT ROWID): its records can be browsed here but not changed.</source>
        <translation>La tabla «%1» está guardada sin identificadores de registro (WITHOUT ROWID): sus registros se pueden examinar aquí, pero no cambiar.</translation>
    </message>
    <message>
        <source>Field: %1 (it holds binary data)</source>
        <translation>Campo: %1 (contiene datos binarios)</translation>
    </message>
    <message>
        <source>%1 was not created.</source>
        <translation>No se ha creado %1.</translation>
    </message>
    <message>
        <source>(folder %1)</source>
        <translation>(carpeta %1)</translation>
    </message>
    <message>
        <source>Table %1 (its definition cannot be rewritten)</source>
        <translation>Tabla %1 (su definición no se puede reescribir)</translation>
    </message>
    <message>
        <source>Trigger %1 names the field %2</source>
        <translation>El desencadenador %1 nombra el campo %2</translation>
    </message>
    <message>
        <source>View %1 would no longer work</source>
        <translation>La vista %1 dejaría de funcionar</translation>
    </message>
    <message>
        <source>Foreign key of %1</source>
        <translation>Clave externa de %1</translation>
    </message>
    <message>
        <source>Field: %1 (the counter field keeps its type)</source>
        <translation>Campo: %1 (el campo contador conserva su tipo)</translation>
    </message>
    <message>
        <source>Field: %1 (the counter field stays)</source>
        <translation>Campo: %1 (el campo contador se queda)</translation>
    </message>
</context>
<context>
    <name>ErrorHandling</name>
    <message>
        <source>Error # %1
&quot;%2&quot;</source>
        <translation>Error n.º %1
«%2»</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message>
        <source>Import CSV</source>
        <translation>Importar CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt)</source>
        <translation>Archivos CSV (*.csv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Leyendo %1...</translation>
    </message>
    <message>
        <source>Import Spreadsheet</source>
        <translation>Importar hoja de cálculo</translation>
    </message>
    <message>
        <source>Spreadsheets (*.xlsx *.ods)</source>
        <translation>Hojas de cálculo (*.xlsx *.ods)</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>Escribiendo %1...</translation>
    </message>
    <message>
        <source>%1 record exported to %2.</source>
        <translation>%1 registro exportado a %2.</translation>
    </message>
    <message>
        <source>%1 records exported to %2.</source>
        <translation>%1 registros exportados a %2.</translation>
    </message>
    <message>
        <source>The export was cancelled; %1 was not written.</source>
        <translation>Se ha cancelado la exportación; no se ha escrito %1.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Export Spreadsheet</source>
        <translation>Exportar hoja de cálculo</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx)</source>
        <translation>Libros de Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>OpenDocument spreadsheets (*.ods)</source>
        <translation>Hojas de cálculo OpenDocument (*.ods)</translation>
    </message>
</context>
<context>
    <name>FAB</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>%1, Version %2</source>
        <translation>%1, versión %2</translation>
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
        <translation>Texto</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Entero</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Largo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Yes/No</source>
        <translation>Sí/No</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doble</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>Byte</translation>
    </message>
    <message>
        <source>Look-up</source>
        <translation>Búsqueda</translation>
    </message>
</context>
<context>
    <name>Form10</name>
    <message>
        <source>The table to look up and the field shown from it</source>
        <translation>La tabla en la que buscar y el campo que se muestra de ella</translation>
    </message>
    <message>
        <source>Look Up In</source>
        <translation>Buscar en</translation>
    </message>
    <message>
        <source>Must Choose the Table and Field to Look Up</source>
        <translation>Debe elegir la tabla y el campo que buscar</translation>
    </message>
    <message>
        <source>No Look-up Set</source>
        <translation>No hay búsqueda definida</translation>
    </message>
    <message>
        <source>Define Table</source>
        <translation>Definir tabla</translation>
    </message>
    <message>
        <source>Table Definition</source>
        <translation>Definición de la tabla</translation>
    </message>
    <message>
        <source>Field Name</source>
        <translation>Nombre del campo</translation>
    </message>
    <message>
        <source>Field Type</source>
        <translation>Tipo de campo</translation>
    </message>
    <message>
        <source>Field Length</source>
        <translation>Longitud del campo</translation>
    </message>
    <message>
        <source>Indexed</source>
        <translation>Indexado</translation>
    </message>
    <message>
        <source>Add Fields</source>
        <translation>Añadir campos</translation>
    </message>
    <message>
        <source>Save Fields</source>
        <translation>Guardar campos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Delete Table</source>
        <translation>Borrar tab&amp;la</translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <translation>Ca&amp;mbiar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>&amp;Informes</translation>
    </message>
    <message>
        <source>Lenth</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Must Name Field</source>
        <translation>Debe dar un nombre al campo</translation>
    </message>
    <message>
        <source>Unamed Field</source>
        <translation>Campo sin nombre</translation>
    </message>
    <message>
        <source>Must Choose DataType</source>
        <translation>Debe elegir el tipo de datos</translation>
    </message>
    <message>
        <source>No Data Type</source>
        <translation>Sin tipo de datos</translation>
    </message>
    <message>
        <source>Must Set Field Lenth</source>
        <translation>Debe indicar la longitud del campo</translation>
    </message>
    <message>
        <source>No Lenth Set</source>
        <translation>Sin longitud</translation>
    </message>
    <message>
        <source>Maximum Number of Fields Reached</source>
        <translation>Se ha alcanzado el número máximo de campos</translation>
    </message>
    <message>
        <source>Maxed Out !</source>
        <translation>¡No caben más!</translation>
    </message>
    <message>
        <source>The Length of field &apos;%1&apos; must be from -32768 to 32767</source>
        <translation>La longitud del campo «%1» debe estar entre -32768 y 32767</translation>
    </message>
    <message>
        <source>The Length of field &apos;%1&apos; must be from 1 to 255</source>
        <translation>La longitud del campo «%1» debe estar entre 1 y 255</translation>
    </message>
    <message>
        <source>   %1  Has been created !</source>
        <translation>   ¡%1 se ha creado!</translation>
    </message>
    <message>
        <source>The fields are not saved. Close and lose them ?</source>
        <translation>Los campos no están guardados. ¿Cerrar y perderlos?</translation>
    </message>
</context>
<context>
    <name>Form11</name>
    <message>
        <source>Reports</source>
        <translation>Informes</translation>
    </message>
    <message>
        <source>Filemint !</source>
        <translation>¡Filemint!</translation>
    </message>
    <message>
        <source>Table List Report</source>
        <translation>Informe de lista de tabla</translation>
    </message>
    <message>
        <source>Field Names</source>
        <translation>Nombres de campo</translation>
    </message>
    <message>
        <source>Choose Fields</source>
        <translation>Elegir campos</translation>
    </message>
    <message>
        <source>Run Report</source>
        <translation>Ejecutar informe</translation>
    </message>
    <message>
        <source>Run Query</source>
        <translation>Ejecutar búsqueda</translation>
    </message>
    <message>
        <source>Help!</source>
        <translation>¡Ayuda!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Print Order</source>
        <translation>Orden de impresión</translation>
    </message>
    <message>
        <source>Fields Selected</source>
        <translation>Campos elegidos</translation>
    </message>
    <message>
        <source>Custom Page Report</source>
        <translation>Informe de página personalizada</translation>
    </message>
    <message>
        <source>Label Report</source>
        <translation>Informe de etiquetas</translation>
    </message>
    <message>
        <source>No more than %1 fields can be picked; this one is left out.</source>
        <translation>No se pueden elegir más de %1 campos; este se deja fuera.</translation>
    </message>
    <message>
        <source>Too Many Fields</source>
        <translation>Demasiados campos</translation>
    </message>
    <message>
        <source>Must Choose Fields</source>
        <translation>Debe elegir campos</translation>
    </message>
    <message>
        <source>No Fields</source>
        <translation>Ningún campo</translation>
    </message>
    <message>
        <source>Must Choose Report Type !</source>
        <translation>¡Debe elegir el tipo de informe!</translation>
    </message>
    <message>
        <source>No Type Choosen</source>
        <translation>Ningún tipo elegido</translation>
    </message>
</context>
<context>
    <name>Form12</name>
    <message>
        <source>Report Set-Up</source>
        <translation>Configurar informe</translation>
    </message>
    <message>
        <source>Report Type :</source>
        <translation>Tipo de informe:</translation>
    </message>
    <message>
        <source> Table List</source>
        <translation> Lista de tabla</translation>
    </message>
    <message>
        <source> Custom Page</source>
        <translation> Página personalizada</translation>
    </message>
    <message>
        <source>  Labels</source>
        <translation>  Etiquetas</translation>
    </message>
    <message>
        <source>Include :</source>
        <translation>Incluir:</translation>
    </message>
    <message>
        <source>  Report Date</source>
        <translation>  Fecha del informe</translation>
    </message>
    <message>
        <source>  Report Title</source>
        <translation>  Título del informe</translation>
    </message>
    <message>
        <source>Date :</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Title :</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>Must Choose Report Type !</source>
        <translation>¡Debe elegir el tipo de informe!</translation>
    </message>
    <message>
        <source>No Type Choosen</source>
        <translation>Ningún tipo elegido</translation>
    </message>
</context>
<context>
    <name>Form13</name>
    <message>
        <source>Report Printing</source>
        <translation>Impresión del informe</translation>
    </message>
    <message>
        <source>Filemint !</source>
        <translation>¡Filemint!</translation>
    </message>
    <message>
        <source>Print Table List</source>
        <translation>Imprimir lista de tabla</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Printer SetUp</source>
        <translation>Configurar impresora</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>There are no records to show.</source>
        <translation>No hay ningún registro que mostrar.</translation>
    </message>
    <message>
        <source>No Records</source>
        <translation>Ningún registro</translation>
    </message>
</context>
<context>
    <name>Form14</name>
    <message>
        <source>Filemint Label Print</source>
        <translation>Impresión de etiquetas de Filemint</translation>
    </message>
    <message>
        <source>Print On Line %1 :</source>
        <translation>Imprimir en la línea %1:</translation>
    </message>
    <message>
        <source>Line %1 prints as</source>
        <translation>La línea %1 se imprime como</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Line %1 is a barcode, and barcodes print on a sheet of label stock only.
Choose a sheet, or print line %1 as text.</source>
        <translation>La línea %1 es un código de barras, y los códigos de barras solo se imprimen en una hoja de etiquetas.
Elija una hoja, o imprima la línea %1 como texto.</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
</context>
<context>
    <name>Form15</name>
    <message>
        <source>Label Report</source>
        <translation>Informe de etiquetas</translation>
    </message>
    <message>
        <source>Number of Labels across :</source>
        <translation>Número de etiquetas a lo ancho:</translation>
    </message>
    <message>
        <source>Tab - Spaces Across:</source>
        <translation>Tab - espacios a lo ancho:</translation>
    </message>
    <message>
        <source>Number of Lines Between</source>
        <translation>Número de líneas entre etiquetas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Must Enter # Across !</source>
        <translation>¡Debe indicar el número a lo ancho!</translation>
    </message>
    <message>
        <source>Must Enter # Spaces !</source>
        <translation>¡Debe indicar el número de espacios!</translation>
    </message>
    <message>
        <source>Must Enter # Lines !</source>
        <translation>¡Debe indicar el número de líneas!</translation>
    </message>
    <message>
        <source>Missing Number</source>
        <translation>Falta un número</translation>
    </message>
</context>
<context>
    <name>Form18</name>
    <message>
        <source>Create DataBase</source>
        <translation>Crear base de datos</translation>
    </message>
    <message>
        <source>Current Data Directory :</source>
        <translation>Directorio de datos actual:</translation>
    </message>
    <message>
        <source>Name for New DataBase:</source>
        <translation>Nombre de la base de datos nueva:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Define Table ?</source>
        <translation>¿Definir una tabla?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Do you wish to change this ?</source>
        <translation>¿Desea cambiar esto?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>&amp;Create DataBase</source>
        <translation>Crear base de &amp;datos</translation>
    </message>
    <message>
        <source>C&amp;hoose Table</source>
        <translation>&amp;Elegir tabla</translation>
    </message>
    <message>
        <source>Delete &amp;Table</source>
        <translation>Borrar tab&amp;la</translation>
    </message>
    <message>
        <source>Cha&amp;nge</source>
        <translation>Ca&amp;mbiar</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>Nombre no válido</translation>
    </message>
    <message>
        <source>Cannot use &apos;.&apos; in file name</source>
        <translation>No se puede usar &apos;.&apos; en el nombre del archivo</translation>
    </message>
    <message>
        <source>Cannot use &apos;%1&apos; in file name</source>
        <translation>No se puede usar &apos;%1&apos; en el nombre del archivo</translation>
    </message>
    <message>
        <source>Must Enter a Name</source>
        <translation>Debe escribir un nombre</translation>
    </message>
    <message>
        <source>Create New DataBase (cut to %1) - </source>
        <translation>Crear base de datos nueva (recortado a %1 caracteres) - </translation>
    </message>
    <message>
        <source>Create New DataBase - </source>
        <translation>Crear base de datos nueva - </translation>
    </message>
    <message>
        <source>DataBase Created !</source>
        <translation>¡Base de datos creada!</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>DataBase Management System</source>
        <translation>Sistema de gestión de bases de datos</translation>
    </message>
    <message>
        <source>Version 1.6</source>
        <translation>Versión 1.6</translation>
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
        <translation>Empieza por</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Coincide con</translation>
    </message>
    <message>
        <source>Greater than</source>
        <translation>Mayor que</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>Menor que</translation>
    </message>
    <message>
        <source>Not equal</source>
        <translation>Distinto de</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>And</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Look Up Criteria</source>
        <translation>Criterios de búsqueda</translation>
    </message>
    <message>
        <source>Define</source>
        <extracomment>Button: begins a new criterion.</extracomment>
        <translation>Definir</translation>
    </message>
    <message>
        <source>O.K.</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Search Field :</source>
        <translation>Campo:</translation>
    </message>
    <message>
        <source>Search For :</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Add more criteria ?</source>
        <translation>¿Añadir más criterios?</translation>
    </message>
    <message>
        <source>Operator :</source>
        <translation>Operador:</translation>
    </message>
    <message>
        <source>Search field :</source>
        <translation>Campo:</translation>
    </message>
    <message>
        <source>Type :</source>
        <extracomment>Heading of the column of comparisons (&quot;Begins with&quot;, &quot;Contains&quot;, ...).</extracomment>
        <translation>Comparación:</translation>
    </message>
    <message>
        <source>Search for :</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>No records match the look-up criteria.</source>
        <translation>Ningún registro cumple los criterios de búsqueda.</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Custom Page</source>
        <translation>Página personalizada</translation>
    </message>
    <message>
        <source>Print as %1</source>
        <translation>Imprimir como %1</translation>
    </message>
    <message>
        <source>Prints as %1</source>
        <translation>Se imprime como %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Printer SetUp</source>
        <translation>Configurar impresora</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Directory Set-Up</source>
        <translation>Configurar directorio</translation>
    </message>
    <message>
        <source>Current Data Directory :</source>
        <translation>Directorio de datos actual:</translation>
    </message>
    <message>
        <source>New Data Drive :</source>
        <translation>Unidad de datos nueva:</translation>
    </message>
    <message>
        <source>New Data Directory :</source>
        <translation>Directorio de datos nuevo:</translation>
    </message>
    <message>
        <source>O.K.</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Change</source>
        <extracomment>a button: choose the folder from the lists</extracomment>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Type the folder of the data, or choose it with Change.</source>
        <translation>Escriba la carpeta de los datos, o elíjala con Cambiar.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>La carpeta «%1» no existe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file, not a folder.</source>
        <translation>«%1» es un archivo, no una carpeta.</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Record %1 saved</source>
        <translation>Registro %1 guardado</translation>
    </message>
    <message>
        <source>New record saved</source>
        <translation>Registro nuevo guardado</translation>
    </message>
    <message>
        <source>Record saved</source>
        <translation>Registro guardado</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) of other tables refer to this record. Deleted, their look-up fields are emptied. Delete it ?</source>
        <translation>
            <numerusform>%n registro de otras tablas remite a este registro. Si se borra, sus campos de búsqueda se vacían. ¿Borrarlo?</numerusform>
            <numerusform>%n registros de otras tablas remiten a este registro. Si se borra, sus campos de búsqueda se vacían. ¿Borrarlo?</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the table %2: choose one of the list (F4 shows it).</source>
        <translation>«%1» no está en la tabla %2: elija una entrada de la lista (F4 la muestra).</translation>
    </message>
    <message>
        <source>What was typed into the record could not be stored. Discard it and close the window?</source>
        <translation>Lo que se ha escrito en el registro no se ha podido guardar. ¿Descartarlo y cerrar la ventana?</translation>
    </message>
    <message>
        <source>Page 1</source>
        <extracomment>A page of the window&apos;s entry boxes.</extracomment>
        <translation>Página 1</translation>
    </message>
    <message>
        <source>Page 2</source>
        <translation>Página 2</translation>
    </message>
    <message>
        <source>Page 3</source>
        <translation>Página 3</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>What was typed into the record could not be stored. Discard it and change the table?</source>
        <translation>Lo que se ha escrito en el registro no se ha podido guardar. ¿Descartarlo y cambiar de tabla?</translation>
    </message>
    <message>
        <source>&amp;Join Tables</source>
        <translation>&amp;Unir tablas</translation>
    </message>
    <message>
        <source>&amp;Save Change</source>
        <translation>&amp;Guardar cambio</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Browse Records</source>
        <translation>Examinar registros</translation>
    </message>
    <message>
        <source>Change Records</source>
        <translation>Cambiar registros</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>Borrar registro</translation>
    </message>
    <message>
        <source>Must Choose a Record </source>
        <translation>Debe elegir un registro </translation>
    </message>
    <message>
        <source>ARE You SURE ?</source>
        <translation>¿ESTÁ SEGURO?</translation>
    </message>
    <message>
        <source>No Current Record</source>
        <translation>No hay registro actual</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Ningún registro</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>What was typed into the record could not be stored. Discard it and exit?</source>
        <translation>Lo que se ha escrito en el registro no se ha podido guardar. ¿Descartarlo y salir?</translation>
    </message>
    <message>
        <source>Change Record</source>
        <translation>Cambiar registro</translation>
    </message>
    <message>
        <source>%1 is read-only here</source>
        <translation>%1 es de solo lectura aquí</translation>
    </message>
</context>
<context>
    <name>Form9</name>
    <message>
        <source>Create Table</source>
        <translation>Crear tabla</translation>
    </message>
    <message>
        <source>Current Directory :</source>
        <translation>Directorio actual:</translation>
    </message>
    <message>
        <source>Current DataBase :</source>
        <translation>Base de datos actual:</translation>
    </message>
    <message>
        <source>New Table Name :</source>
        <translation>Nombre de la tabla nueva:</translation>
    </message>
    <message>
        <source>Change Directory</source>
        <translation>Cambiar directorio</translation>
    </message>
    <message>
        <source>Change DataBase</source>
        <translation>Cambiar base de datos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Crea&amp;te DataBase</source>
        <translation>Crear base de &amp;datos</translation>
    </message>
    <message>
        <source>C&amp;hoose Table</source>
        <translation>&amp;Elegir tabla</translation>
    </message>
    <message>
        <source>&amp;Create Table</source>
        <translation>Crear &amp;tabla</translation>
    </message>
    <message>
        <source>Cha&amp;nge </source>
        <translation>Ca&amp;mbiar </translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>&amp;Informes</translation>
    </message>
    <message>
        <source>No DataBase Exists</source>
        <translation>No existe ninguna base de datos</translation>
    </message>
    <message>
        <source>Non-Existant</source>
        <translation>Inexistente</translation>
    </message>
    <message>
        <source>Must Name !</source>
        <translation>¡Debe dar un nombre!</translation>
    </message>
    <message>
        <source>Name Table</source>
        <translation>Nombre de la tabla</translation>
    </message>
    <message>
        <source>Must Choose Another Name !</source>
        <translation>¡Debe elegir otro nombre!</translation>
    </message>
    <message>
        <source>Duplicate Name</source>
        <translation>Nombre repetido</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>Filemint Help Contents</source>
        <translation>Contenido de la ayuda de Filemint</translation>
    </message>
    <message>
        <source>contents, index, overview, help</source>
        <translation>contenido, índice, resumen, ayuda</translation>
    </message>
    <message>
        <source>Filemint keeps your information in database files (with the extension .Mdb) in one data directory. Each database holds tables; each table holds records made of fields.</source>
        <translation>Filemint guarda su información en archivos de base de datos (con la extensión .Mdb) en un directorio de datos. Cada base de datos contiene tablas; cada tabla contiene registros formados por campos.</translation>
    </message>
    <message>
        <source>A typical session: choose the data directory once with SetUp, choose a database and a table with Choose Table, then add, change, browse or look up records, and print a report. These commands are on the DataBase, Reports and Printer menus; the most used ones also have a tool button. The Exchange menu reads and writes CSV files and works with databases on a server.</source>
        <translation>Una sesión típica: elija una vez el directorio de datos con Configurar, elija una base de datos y una tabla con Elegir tabla, luego añada, cambie, examine o busque registros, e imprima un informe. Estas órdenes están en los menús Base de datos, Informes e Impresora; las más usadas también tienen un botón en la barra de herramientas. El menú Intercambio lee y escribe archivos CSV y trabaja con bases de datos de un servidor.</translation>
    </message>
    <message>
        <source>Press F1 while a menu item is highlighted, or while a window is active, to read about that task. Use Search to find a topic by a word.</source>
        <translation>Pulse F1 mientras un elemento de menú está resaltado, o mientras una ventana está activa, para leer sobre esa tarea. Use Buscar, en el menú Ayuda, para encontrar un tema por una palabra.</translation>
    </message>
    <message>
        <source>SetUp: choosing the data directory</source>
        <translation>Configurar: elegir el directorio de datos</translation>
    </message>
    <message>
        <source>setup, set-up, data directory, directory, drive, folder</source>
        <translation>configurar, configuración, directorio de datos, directorio, unidad, carpeta</translation>
    </message>
    <message>
        <source>Filemint looks for database files in the data directory and remembers it between runs.</source>
        <translation>Filemint busca los archivos de base de datos en el directorio de datos y lo recuerda de una vez para otra.</translation>
    </message>
    <message>
        <source>Choose SetUp on the DataBase menu. The Directory Set-Up window shows the current data directory. Click Change, pick the drive and then the directory in the lists, or type the folder into the box, and click O.K. (or press Enter) to make it the data directory. A typed folder that does not exist is refused with a message. Exit leaves everything as it was.</source>
        <translation>Elija Configurar en el menú Base de datos. La ventana Configurar directorio muestra el directorio de datos actual. Haga clic en Cambiar, elija la unidad y luego el directorio en las listas, o escriba la carpeta en el cuadro, y haga clic en Aceptar (o pulse Intro) para convertirlo en el directorio de datos. Una carpeta escrita que no existe se rechaza con un mensaje. Salir lo deja todo como estaba.</translation>
    </message>
    <message>
        <source>Choose Table</source>
        <translation>Elegir tabla</translation>
    </message>
    <message>
        <source>choose, open, database, table, select, pick</source>
        <translation>elegir, abrir, base de datos, tabla, seleccionar, escoger</translation>
    </message>
    <message>
        <source>Choose Table opens the Choose DataBase window. The left list shows the database files of the data directory; click one to make it the current database, and its tables appear in the right list. Click a table to make it the current table.</source>
        <translation>Elegir tabla abre la ventana Elegir base de datos. La lista de la izquierda muestra los archivos de base de datos del directorio de datos; haga clic en uno para convertirlo en la base de datos actual, y sus tablas aparecen en la lista de la derecha. Haga clic en una tabla para convertirla en la tabla actual.</translation>
    </message>
    <message>
        <source>The status bar at the bottom of the main window shows the database and the table you chose. Most record and report commands need a table chosen first.</source>
        <translation>La barra de estado, en la parte inferior de la ventana principal, muestra la base de datos y la tabla que ha elegido. La mayoría de las órdenes de registros y de informes necesitan que antes se haya elegido una tabla.</translation>
    </message>
    <message>
        <source>Query window: looking up records</source>
        <translation>Ventana Buscar: buscar registros</translation>
    </message>
    <message>
        <source>look up, lookup, criteria, search, filter, find records, query</source>
        <translation>buscar, búsqueda, criterios, filtro, filtrar, encontrar registros, consulta</translation>
    </message>
    <message>
        <source>The Query window narrows the records down to those that match your criteria.</source>
        <translation>La ventana Buscar reduce los registros a los que cumplen sus criterios.</translation>
    </message>
    <message>
        <source>Click Define. Click a field in the list, then a comparison: Begins with, Contains, Matches, Greater than, Less than or Not equal. Type the value to look for and click in the box. Answer Yes to add another criterion and choose And or Or to join it, or No to finish. Then click O.K.: the record window shows only the matching records.</source>
        <translation>Haga clic en Definir. Haga clic en un campo de la lista y luego en una comparación: Empieza por, Contiene, Coincide con, Mayor que, Menor que o Distinto de. Escriba el valor que busca y haga clic en el cuadro. Responda Sí para añadir otro criterio y elija Y u O para unirlo, o No para terminar. Luego haga clic en Aceptar: la ventana de registros muestra solo los registros que coinciden.</translation>
    </message>
    <message>
        <source>Cancel, or a double click on the window&apos;s background, clears the criteria and starts again.</source>
        <translation>Cancelar, o un doble clic en el fondo de la ventana, borra los criterios y vuelve a empezar.</translation>
    </message>
    <message>
        <source>With the keyboard: the arrow keys pick an entry of a list and Enter chooses it; Enter in the value box takes the value; after the last answer Enter is O.K. Enter never cancels a look-up; Escape does.</source>
        <translation>Con el teclado: las teclas de flecha eligen una entrada de una lista e Intro la acepta; Intro en el cuadro del valor toma el valor; después de la última respuesta Intro equivale a Aceptar. Intro nunca cancela una búsqueda; Esc sí.</translation>
    </message>
    <message>
        <source>While a look-up is in force, Browse, Change, the reports and the CSV export take its records only, and the status bar says so with the count (&quot;Look-up: 3 of 4&quot;). Show All Records on the View menu makes the whole table the source again.</source>
        <translation>Mientras una búsqueda está en vigor, Examinar, Cambiar, los informes y la exportación CSV toman solo sus registros, y la barra de estado lo indica con el recuento («Búsqueda: 3 de 4»). Mostrar todos los registros, en el menú Ver, vuelve a tomar como origen la tabla entera.</translation>
    </message>
    <message>
        <source>Create Database</source>
        <translation>Crear base de datos</translation>
    </message>
    <message>
        <source>create, new database, mdb, file</source>
        <translation>crear, base de datos nueva, mdb, archivo</translation>
    </message>
    <message>
        <source>Create Database makes a new, empty database file in the current data directory.</source>
        <translation>Crear base de datos crea un archivo de base de datos nuevo y vacío en el directorio de datos actual.</translation>
    </message>
    <message>
        <source>Type a name of up to 64 characters for the new database (a longer one is cut, and the window says so); it cannot hold a &quot;.&quot; or a &quot;/&quot;. Filemint adds the extension .Mdb. You may move to another directory of the drive first. When the file has been made it becomes the current database, and Filemint offers to define a first table in it.</source>
        <translation>Escriba un nombre de hasta 64 caracteres para la base de datos nueva (uno más largo se recorta, y la ventana lo indica); no puede contener «.» ni «/». Filemint añade la extensión .Mdb. Antes puede ir a otro directorio de la unidad. Cuando el archivo se ha creado, pasa a ser la base de datos actual, y Filemint le ofrece definir en ella una primera tabla.</translation>
    </message>
    <message>
        <source>Create Table and Define Table</source>
        <translation>Crear tabla y Definir tabla</translation>
    </message>
    <message>
        <source>create table, new table, define, fields, field type, length, index, yes/no, memo, double, byte</source>
        <translation>crear tabla, tabla nueva, definir, campos, tipo de campo, longitud, índice, sí/no, memo, doble, byte</translation>
    </message>
    <message>
        <source>Create Table adds a new table to the current database. Type the table&apos;s name and click Create Table; you may first change the directory or the database with the check boxes.</source>
        <translation>Crear tabla añade una tabla nueva a la base de datos actual. Escriba el nombre de la tabla y haga clic en Crear tabla; antes puede cambiar el directorio o la base de datos con las casillas.</translation>
    </message>
    <message>
        <source>The Define Table window follows. Click Add Fields, then for each field type its name, choose its type, type its length if it is a Text field and choose whether it is indexed. Each accepted field appears as a row of the grid. Click Save Fields to create the table. Filemint adds a numbered ID field of its own as the first field.</source>
        <translation>A continuación aparece la ventana Definir tabla. Haga clic en Añadir campos y, para cada campo, escriba su nombre, elija su tipo, escriba su longitud si es un campo de texto y elija si está indexado. Cada campo aceptado aparece como una fila de la cuadrícula. Haga clic en Guardar campos para crear la tabla. Filemint añade como primer campo un campo ID numerado propio.</translation>
    </message>
    <message>
        <source>The types: Text (up to the length you give, 1 to 255 characters), Integer (whole numbers from -32768 to 32767), Currency (amounts with up to four decimals), Single and Double (numbers with a fraction; Double keeps about 15 digits, Single about 7), Long (whole numbers of about nine digits), Date, Yes/No (a flag such as &quot;Paid&quot;), Memo (text of any length, for notes) and Byte (whole numbers from 0 to 255). Only a Text field takes a length; for every other type the Length box shows the field&apos;s fixed size. The last type, Look-up, takes its value from another table: see &quot;Look-up fields&quot;.</source>
        <translation>Los tipos: Texto (hasta la longitud que indique, de 1 a 255 caracteres), Entero (números enteros de -32768 a 32767), Moneda (importes con hasta cuatro decimales), Simple y Doble (números con decimales; Doble conserva unas 15 cifras, Simple unas 7), Largo (números enteros de unas nueve cifras), Fecha, Sí/No (una marca como «Pagado»), Memo (texto de cualquier longitud, para notas) y Byte (números enteros de 0 a 255). Solo un campo de texto admite una longitud; para cualquier otro tipo el cuadro Longitud muestra el tamaño fijo del campo. El último tipo, Búsqueda, toma su valor de otra tabla: vea «Campos de búsqueda».</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>Borrar registro</translation>
    </message>
    <message>
        <source>delete, remove, erase, record</source>
        <translation>borrar, quitar, eliminar, registro</translation>
    </message>
    <message>
        <source>Delete Record removes the record that the record window shows.</source>
        <translation>Borrar registro quita el registro que muestra la ventana de registros.</translation>
    </message>
    <message>
        <source>Move to the record with the arrows of the Records bar, then choose Delete on the DataBase menu and answer OK to &quot;ARE You SURE ?&quot;. Cancel keeps the record. A table must be chosen and its fields shown first.</source>
        <translation>Vaya al registro con las flechas de la barra Registros, luego elija Borrar en el menú Base de datos y responda Aceptar a «¿ESTÁ SEGURO?». Cancelar conserva el registro. Antes hay que haber elegido una tabla y mostrado sus campos.</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Informes</translation>
    </message>
    <message>
        <source>report, print, report set-up, title, date, fields, pdf, page numbers</source>
        <translation>informe, imprimir, configurar informe, título, fecha, campos, pdf, números de página</translation>
    </message>
    <message>
        <source>Filemint prints three kinds of report: a table list, mailing labels and a custom page.</source>
        <translation>Filemint imprime tres clases de informe: una lista de tabla, etiquetas postales y una página personalizada.</translation>
    </message>
    <message>
        <source>To reach Report Set-Up, choose Choose Table, click the database and then the table to report on, and choose Print Report on the Choose DataBase window&apos;s Reports menu.</source>
        <translation>Para llegar a Configurar informe, elija Elegir tabla, haga clic en la base de datos y luego en la tabla del informe, y elija Imprimir informe en el menú Informes de la ventana Elegir base de datos.</translation>
    </message>
    <message>
        <source>In Report Set-Up choose the report type, and type a title and a date if the report should carry them; then choose Print Report on its Reports menu. In the Reports window click the fields to print in the order you want them, optionally click Run Query to print only some records, and click Run Report. A table list carries the title and the date (without them, the table&apos;s name and today&apos;s date) over its first page, the field names over every page, and the page number at each page&apos;s foot.</source>
        <translation>En Configurar informe elija el tipo de informe, y escriba un título y una fecha si el informe debe llevarlos; luego elija Imprimir informe en su menú Informes. En la ventana Informes haga clic en los campos que desea imprimir en el orden en que los quiere; si lo desea, haga clic en Ejecutar búsqueda para imprimir solo algunos registros, y haga clic en Ejecutar informe. Una lista de tabla lleva el título y la fecha (sin ellos, el nombre de la tabla y la fecha de hoy) encima de su primera página, los nombres de los campos encima de cada página y el número de página al pie de cada página.</translation>
    </message>
    <message>
        <source>Before anything prints you see where it goes: the printer chosen in Printer SetUp, or, without one, a file dialog for a PDF file named after the table and the report (an existing file is replaced only when you say so). Afterwards the status bar tells how many pages went where.</source>
        <translation>Antes de que se imprima nada, usted ve adónde va: a la impresora elegida en Configurar impresora o, si no hay ninguna, a un diálogo de archivo para un archivo PDF con el nombre de la tabla y del informe (un archivo que ya existe solo se reemplaza si usted lo indica). Después, la barra de estado dice cuántas páginas fueron y adónde.</translation>
    </message>
    <message>
        <source>Add Record</source>
        <translation>Añadir registro</translation>
    </message>
    <message>
        <source>add, new record, enter, type, save</source>
        <translation>añadir, registro nuevo, introducir, escribir, guardar</translation>
    </message>
    <message>
        <source>Add Record opens the record window with a new, empty record of the current table.</source>
        <translation>Añadir registro abre la ventana de registros con un registro nuevo y vacío de la tabla actual.</translation>
    </message>
    <message>
        <source>Type a value into each field&apos;s box; use Next Page and Previous Page when the table has more than sixteen fields. Choose Save Change to store the record; Filemint checks numbers and dates first and tells you which value is wrong. A new empty record follows, ready for the next one, and the status bar says which record was saved.</source>
        <translation>Escriba un valor en el cuadro de cada campo; use Página siguiente y Página anterior cuando la tabla tenga más de dieciséis campos. Elija Guardar cambio para guardar el registro; Filemint comprueba antes los números y las fechas y le dice qué valor es incorrecto. A continuación aparece un registro nuevo vacío, listo para el siguiente, y la barra de estado dice qué registro se ha guardado.</translation>
    </message>
    <message>
        <source>Enter moves to the next box and Ctrl+S saves; the topic &quot;Keys of the record window&quot; lists every key.</source>
        <translation>Intro pasa al cuadro siguiente y Ctrl+S guarda; el tema «Teclas de la ventana de registros» lista todas las teclas.</translation>
    </message>
    <message>
        <source>Keys of the record window</source>
        <translation>Teclas de la ventana de registros</translation>
    </message>
    <message>
        <source>keys, keyboard, shortcuts, record window, enter, page down, page up, escape, ctrl+s</source>
        <translation>teclas, teclado, atajos, ventana de registros, intro, av pág, re pág, esc, ctrl+s</translation>
    </message>
    <message>
        <source>These keys work while the cursor is in a box of the record window:</source>
        <translation>Estas teclas funcionan mientras el cursor está en un cuadro de la ventana de registros:</translation>
    </message>
    <message>
        <source>Enter: go to the next field&apos;s box (on to the next page after the last box of a page, and from the last field back to the first).</source>
        <translation>Intro: ir al cuadro del campo siguiente (a la página siguiente después del último cuadro de una página, y del último campo de vuelta al primero).</translation>
    </message>
    <message>
        <source>Tab and Shift+Tab: the next and the previous box, in the order of the fields.</source>
        <translation>Tab y Mayús+Tab: el cuadro siguiente y el anterior, en el orden de los campos.</translation>
    </message>
    <message>
        <source>Ctrl+S: Save Change (store the record and start a new, empty one).</source>
        <translation>Ctrl+S: Guardar cambio (guardar el registro y empezar uno nuevo y vacío).</translation>
    </message>
    <message>
        <source>Page Down and Page Up: the next and the previous record; Ctrl+Page Down and Ctrl+Page Up do the same.</source>
        <translation>Av Pág y Re Pág: el registro siguiente y el anterior; Ctrl+Av Pág y Ctrl+Re Pág hacen lo mismo.</translation>
    </message>
    <message>
        <source>Ctrl+Home and Ctrl+End: the first and the last record.</source>
        <translation>Ctrl+Inicio y Ctrl+Fin: el primer y el último registro.</translation>
    </message>
    <message>
        <source>Escape: take back what you typed into this box; pressed again, everything typed into the record.</source>
        <translation>Esc: deshacer lo que ha escrito en este cuadro; pulsada otra vez, todo lo escrito en el registro.</translation>
    </message>
    <message>
        <source>Shift+F2: show the whole text of the box in a larger window (a double click does the same in a memo field&apos;s box).</source>
        <translation>Mayús+F2: mostrar el texto entero del cuadro en una ventana más grande (un doble clic hace lo mismo en el cuadro de un campo memo).</translation>
    </message>
    <message>
        <source>F1: this help, for what the window shows.</source>
        <translation>F1: esta ayuda, sobre lo que muestra la ventana.</translation>
    </message>
    <message>
        <source>Moving to another record stores what you typed first. When another program or user changed the record meanwhile, Filemint asks: Yes shows the stored record (your typing is dropped), No goes back to your typing.</source>
        <translation>Al ir a otro registro, primero se guarda lo que ha escrito. Si mientras tanto otro programa u otro usuario ha cambiado el registro, Filemint pregunta: Sí muestra el registro guardado (se descarta lo que ha escrito), No vuelve a lo que ha escrito.</translation>
    </message>
    <message>
        <source>Change Records</source>
        <translation>Cambiar registros</translation>
    </message>
    <message>
        <source>change, edit, update, modify, record</source>
        <translation>cambiar, editar, actualizar, modificar, registro</translation>
    </message>
    <message>
        <source>Change Record shows the records of the current table, or those your last look-up found, one at a time.</source>
        <translation>Cambiar registro muestra los registros de la tabla actual, o los que encontró su última búsqueda, de uno en uno.</translation>
    </message>
    <message>
        <source>Move between records with the arrows of the Records bar and type over the values you want to change. The change is stored when you move to another record or choose Save Change. If a value cannot be stored you are told, and what you typed stays in the box.</source>
        <translation>Pase de un registro a otro con las flechas de la barra Registros y escriba encima de los valores que desea cambiar. El cambio se guarda cuando va a otro registro o elige Guardar cambio. Si un valor no se puede guardar, se le avisa, y lo que ha escrito se queda en el cuadro.</translation>
    </message>
    <message>
        <source>Table List report</source>
        <translation>Informe de lista de tabla</translation>
    </message>
    <message>
        <source>table list, list, print, preview, columns</source>
        <translation>lista de tabla, lista, imprimir, vista previa, columnas</translation>
    </message>
    <message>
        <source>The table list prints the fields you picked in the Reports window in columns, one record per line.</source>
        <translation>La lista de tabla imprime en columnas los campos que eligió en la ventana Informes, un registro por línea.</translation>
    </message>
    <message>
        <source>Print Preview shows the records on the screen first. Print sends the list to the current printer. Printer SetUp chooses the printer. Exit goes back to the Reports window.</source>
        <translation>Vista previa muestra primero los registros en la pantalla. Imprimir envía la lista a la impresora actual. Configurar impresora elige la impresora. Salir vuelve a la ventana Informes.</translation>
    </message>
    <message>
        <source>Custom Page report</source>
        <translation>Informe de página personalizada</translation>
    </message>
    <message>
        <source>custom page, layout, drag, labels, page, print</source>
        <translation>página personalizada, diseño, arrastrar, etiquetas, página, imprimir</translation>
    </message>
    <message>
        <source>The custom page prints one page per record, laid out as you like.</source>
        <translation>La página personalizada imprime una página por registro, con la disposición que usted quiera.</translation>
    </message>
    <message>
        <source>The window shows a label for each field you picked, and the title and date if you typed them. Drag the labels to where the values should appear on the page, then click Print. Printer SetUp chooses the printer; Exit goes back.</source>
        <translation>La ventana muestra una etiqueta por cada campo que eligió, y el título y la fecha si los escribió. Arrastre las etiquetas hasta donde deben aparecer los valores en la página y luego haga clic en Imprimir. Configurar impresora elige la impresora; Salir vuelve atrás.</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>labels, mailing labels, across, spacing, lines</source>
        <translation>etiquetas, etiquetas postales, a lo ancho, espaciado, líneas</translation>
    </message>
    <message>
        <source>Labels prints one label per record, several side by side.</source>
        <translation>Etiquetas imprime una etiqueta por registro, varias una junto a otra.</translation>
    </message>
    <message>
        <source>In the Label Report window type how many labels stand across the sheet, how many print columns lie from one label column to the next, and how many blank lines separate the rows, then click OK. In the print window click a line box, then click field names in the list to put them on that line, separated by &quot;;&quot; (up to four per line, five lines). Click Print.</source>
        <translation>En la ventana Informe de etiquetas escriba cuántas etiquetas caben a lo ancho de la hoja, cuántas columnas de impresión hay de una columna de etiquetas a la siguiente y cuántas líneas en blanco separan las filas, y luego haga clic en Aceptar. En la ventana de impresión haga clic en un cuadro de línea y luego en nombres de campo de la lista para ponerlos en esa línea, separados por «;» (hasta cuatro por línea, cinco líneas). Haga clic en Imprimir.</translation>
    </message>
    <message>
        <source>Every row of labels is as high as the last line box that holds names, then the blank lines between. A label&apos;s line is cut where the next label begins; a row that does not fit on the rest of the page starts the next page. The printer writes 12 characters to the inch and 6 lines to the inch.</source>
        <translation>Cada fila de etiquetas es tan alta como el último cuadro de línea que contiene nombres, más las líneas en blanco de separación. La línea de una etiqueta se corta donde empieza la etiqueta siguiente; una fila que no cabe en lo que queda de página empieza la página siguiente. La impresora escribe 12 caracteres por pulgada y 6 líneas por pulgada.</translation>
    </message>
    <message>
        <source>Common label sheets, with the half-inch margins Printer SetUp starts with and lines of up to 25 characters:</source>
        <translation>Hojas de etiquetas habituales, con los márgenes de media pulgada con los que empieza Configurar impresora y líneas de hasta 25 caracteres:</translation>
    </message>
    <message>
        <source>Letter, 3 across and 10 down (2 5/8 x 1 inch labels): 3 labels across, 33 spaces across, 1 line between; use line boxes 1 to 5.</source>
        <translation>Carta, 3 a lo ancho y 10 a lo alto (etiquetas de 2 5/8 x 1 pulgadas): 3 etiquetas a lo ancho, 33 espacios a lo ancho, 1 línea entre etiquetas; use los cuadros de línea 1 a 5.</translation>
    </message>
    <message>
        <source>A4, 3 across and 7 down (63.5 x 38.1 mm labels): 3 labels across, 31 spaces across, 4 lines between; leave line box 1 empty and use line boxes 2 to 5.</source>
        <translation>A4, 3 a lo ancho y 7 a lo alto (etiquetas de 63,5 x 38,1 mm): 3 etiquetas a lo ancho, 31 espacios a lo ancho, 4 líneas entre etiquetas; deje vacío el cuadro de línea 1 y use los cuadros de línea 2 a 5.</translation>
    </message>
    <message>
        <source>To print on a sheet of label stock by its maker and product number instead, choose the sheet under the buttons of the print window (see the topic &quot;Label stock&quot;).</source>
        <translation>Para imprimir en cambio en una hoja de etiquetas por su fabricante y número de producto, elija la hoja debajo de los botones de la ventana de impresión (vea el tema «Hojas de etiquetas»).</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>query, look up, criteria, search</source>
        <translation>buscar, búsqueda, criterios, consulta</translation>
    </message>
    <message>
        <source>Query opens the Query window, where you look up the records that match criteria of your own. A database and a table must be chosen first. See the topic &quot;Query window: looking up records&quot; for the steps.</source>
        <translation>Buscar abre la ventana Buscar, donde se buscan los registros que cumplen criterios que usted mismo define. Antes hay que haber elegido una base de datos y una tabla. Vea el tema «Ventana Buscar: buscar registros» para los pasos.</translation>
    </message>
    <message>
        <source>Browse Records</source>
        <translation>Examinar registros</translation>
    </message>
    <message>
        <source>browse, view, look at, records, next, previous</source>
        <translation>examinar, ver, mirar, registros, siguiente, anterior</translation>
    </message>
    <message>
        <source>Browse shows the records of the current table, or those of your last look-up, in the record window. Move between them with the first, previous, next and last arrows of the Records bar.</source>
        <translation>Examinar muestra en la ventana de registros los registros de la tabla actual, o los de su última búsqueda. Pase de uno a otro con las flechas primero, anterior, siguiente y último de la barra Registros.</translation>
    </message>
    <message>
        <source>The DataBase menu</source>
        <translation>El menú Base de datos</translation>
    </message>
    <message>
        <source>database menu, menu, commands</source>
        <translation>menú base de datos, menú, órdenes</translation>
    </message>
    <message>
        <source>The DataBase menu holds the commands for databases, tables and records: Create Database, Choose Table, Create Table, Delete Table, Add Record, Change Record, Query, Browse, Delete Record, SetUp and Exit (or Close on the task windows). Press F1 on an item to read about it.</source>
        <translation>El menú Base de datos contiene las órdenes para bases de datos, tablas y registros: Crear base de datos, Elegir tabla, Crear tabla, Borrar tabla, Añadir registro, Cambiar registro, Buscar, Examinar, Borrar registro, Configurar y Salir (o Cerrar en las ventanas de tareas). Pulse F1 sobre un elemento para leer sobre él.</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>Borrar tabla</translation>
    </message>
    <message>
        <source>delete table, remove table, drop</source>
        <translation>borrar tabla, quitar tabla, eliminar tabla</translation>
    </message>
    <message>
        <source>Delete Table removes a whole table and all its records from the current database.</source>
        <translation>Borrar tabla quita una tabla entera y todos sus registros de la base de datos actual.</translation>
    </message>
    <message>
        <source>Choose the database and click the table, then choose Delete Table. Filemint asks twice before it deletes; answer No to keep the table. Before the table goes, Filemint keeps a safety copy of the database file (see Safety Copies). Afterwards no table is current (the status bar shows the database alone) until you choose one.</source>
        <translation>Elija la base de datos y haga clic en la tabla; luego elija Borrar tabla. Filemint pregunta dos veces antes de borrar; responda No para conservar la tabla. Antes de que la tabla desaparezca, Filemint guarda una copia de seguridad del archivo de la base de datos (vea Copias de seguridad). Después no hay ninguna tabla actual (la barra de estado muestra solo la base de datos) hasta que elija una.</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Configurar impresora</translation>
    </message>
    <message>
        <source>printer, printer setup, print setup, paper</source>
        <translation>impresora, configurar impresora, configuración de impresión, papel</translation>
    </message>
    <message>
        <source>Printer Setup opens the system&apos;s print dialog. The printer and the settings you choose there are used by every report you print afterwards. Cancel leaves the printer as it was.</source>
        <translation>Configurar impresora abre el diálogo de impresión del sistema. La impresora y las opciones que elija allí se usan en todos los informes que imprima después. Cancelar deja la impresora como estaba.</translation>
    </message>
    <message>
        <source>Show All Records</source>
        <translation>Mostrar todos los registros</translation>
    </message>
    <message>
        <source>show all records, all records, whole table, look-up, lookup, view</source>
        <translation>mostrar todos los registros, todos los registros, tabla entera, búsqueda, ver</translation>
    </message>
    <message>
        <source>After a look-up the record window, the reports and the CSV export take only the records that matched; the record window&apos;s bar and the status bar say so with the count, for example &quot;Look-up: 3 of 4&quot;.</source>
        <translation>Después de una búsqueda, la ventana de registros, los informes y la exportación CSV toman solo los registros que coincidieron; la barra de la ventana de registros y la barra de estado lo indican con el recuento, por ejemplo «Búsqueda: 3 de 4».</translation>
    </message>
    <message>
        <source>Choose Show All Records on the View menu to make the whole table the source again. The look-up&apos;s criteria are dropped; use Query to look up again.</source>
        <translation>Elija Mostrar todos los registros en el menú Ver para volver a tomar como origen la tabla entera. Los criterios de la búsqueda se descartan; use Buscar para volver a buscar.</translation>
    </message>
    <message>
        <source>Sort Records</source>
        <translation>Ordenar registros</translation>
    </message>
    <message>
        <source>sort, sort records, order, sorted, ascending, descending, view</source>
        <translation>ordenar, ordenar registros, orden, ordenado, ascendente, descendente, ver</translation>
    </message>
    <message>
        <source>Sort Records on the View menu puts the records of the table, or of the last look-up, in the order you choose: up to three fields, each ascending or descending. The second field orders the records that are equal in the first, the third those equal in both.</source>
        <translation>Ordenar registros, en el menú Ver, pone los registros de la tabla, o de la última búsqueda, en el orden que usted elija: hasta tres campos, cada uno ascendente o descendente. El segundo campo ordena los registros que son iguales en el primero, y el tercero los que son iguales en ambos.</translation>
    </message>
    <message>
        <source>Texts are sorted alphabetically without regard to case or accents (Ärger sorts with the A&apos;s), numbers and amounts by value (negative ones first), dates by date, and No before Yes. Empty values come last in either direction; records that are equal in every chosen field stay in the order they were entered.</source>
        <translation>Los textos se ordenan alfabéticamente sin tener en cuenta mayúsculas ni acentos (Ärger va con las aes), los números y los importes por su valor (los negativos primero), las fechas por fecha, y No antes que Sí. Los valores vacíos van al final en cualquier sentido; los registros que son iguales en todos los campos elegidos se quedan en el orden en que se introdujeron.</translation>
    </message>
    <message>
        <source>The record window, the table list, labels, the custom page and the exports then follow that order, and the status bar says it, for example &quot;Sorted by Name, Born descending&quot;. A new look-up keeps the order. Choose &quot;(none)&quot; as the first field to go back to the order of entry, or Show All Records to drop the look-up and the order.</source>
        <translation>La ventana de registros, la lista de tabla, las etiquetas, la página personalizada y las exportaciones siguen entonces ese orden, y la barra de estado lo indica, por ejemplo «Ordenado por Nombre, Nacido descendente». Una búsqueda nueva conserva el orden. Elija «(ninguno)» como primer campo para volver al orden de introducción, o Mostrar todos los registros para descartar la búsqueda y el orden.</translation>
    </message>
    <message>
        <source>On a big table a sort by a number, amount, date or Yes/No field with an index shows its first record at once; other sorts take a moment, with a progress bar and Cancel when they take longer. While a table is sorted, records others add appear after the next sort or look-up; records others delete are skipped.</source>
        <translation>En una tabla grande, ordenar por un campo numérico, de importe, de fecha o Sí/No que tenga índice muestra su primer registro enseguida; otras ordenaciones tardan un momento, con una barra de progreso y Cancelar cuando tardan más. Mientras una tabla está ordenada, los registros que añaden otros aparecen después de la siguiente ordenación o búsqueda; los registros que borran otros se saltan.</translation>
    </message>
    <message>
        <source>Table View</source>
        <translation>Vista de tabla</translation>
    </message>
    <message>
        <source>table view, grid, rows, columns, spreadsheet view, many records, copy, view</source>
        <translation>vista de tabla, cuadrícula, filas, columnas, vista de hoja de cálculo, muchos registros, copiar, ver</translation>
    </message>
    <message>
        <source>Table View on the View menu shows the records of the table, or of the last look-up, as rows and columns, in the order Sort Records set. The column headers are the field names; the columns are as wide as the fields. Big tables show at once: rows are read as they come into view.</source>
        <translation>Vista de tabla, en el menú Ver, muestra los registros de la tabla, o de la última búsqueda, en filas y columnas, en el orden que fijó Ordenar registros. Los encabezados de columna son los nombres de los campos; las columnas son tan anchas como los campos. Las tablas grandes se muestran enseguida: las filas se leen a medida que aparecen en pantalla.</translation>
    </message>
    <message>
        <source>Click a column&apos;s header to sort the records by that field; click it again to sort them the other way round. Press Enter, or double-click a row, to show that record in the record window.</source>
        <translation>Haga clic en el encabezado de una columna para ordenar los registros por ese campo; vuelva a hacer clic para ordenarlos al revés. Pulse Intro, o haga doble clic en una fila, para mostrar ese registro en la ventana de registros.</translation>
    </message>
    <message>
        <source>The table view and the record window keep in step: a record saved, added, deleted or taken back in the record window shows so in the table view at once, and a value stored in the table view shows in the record window when that record is shown there.</source>
        <translation>La vista de tabla y la ventana de registros van al mismo paso: un registro guardado, añadido, borrado o deshecho en la ventana de registros se refleja enseguida en la vista de tabla, y un valor guardado en la vista de tabla se ve en la ventana de registros cuando allí se muestra ese registro.</translation>
    </message>
    <message>
        <source>Saved Look-ups</source>
        <translation>Búsquedas guardadas</translation>
    </message>
    <message>
        <source>save look-up, saved look-ups, saved query, keep look-up, run look-up, rename, delete, view</source>
        <translation>guardar búsqueda, búsquedas guardadas, consulta guardada, conservar búsqueda, ejecutar búsqueda, cambiar nombre, borrar, ver</translation>
    </message>
    <message>
        <source>Save Look-up on the View menu keeps the look-up in force, its criteria and its order, under a name you type, in the database itself. Saving under a name that is taken asks before it replaces that look-up.</source>
        <translation>Guardar búsqueda, en el menú Ver, guarda la búsqueda en vigor, sus criterios y su orden, con el nombre que usted escriba, en la propia base de datos. Al guardar con un nombre que ya existe, se pregunta antes de reemplazar esa búsqueda.</translation>
    </message>
    <message>
        <source>Saved Look-ups on the View menu lists the database&apos;s saved look-ups with their tables. Select one and click Run (or press Enter) to make it the look-up in force: the record window shows its records, and the reports and the exports take them. Type a new name and click Rename to rename the selected one; Delete removes it after a question.</source>
        <translation>Búsquedas guardadas, en el menú Ver, lista las búsquedas guardadas de la base de datos con sus tablas. Seleccione una y haga clic en Ejecutar (o pulse Intro) para convertirla en la búsqueda en vigor: la ventana de registros muestra sus registros, y los informes y las exportaciones los toman. Escriba un nombre nuevo y haga clic en Cambiar nombre para cambiar el nombre de la seleccionada; Borrar la quita después de una pregunta.</translation>
    </message>
    <message>
        <source>A saved look-up whose table has lost a field it uses is not run: the message names the field. Make the look-up again with Query and save it under the same name.</source>
        <translation>Una búsqueda guardada cuya tabla ha perdido un campo que usa no se ejecuta: el mensaje nombra el campo. Vuelva a hacer la búsqueda con Buscar y guárdela con el mismo nombre.</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importar CSV</translation>
    </message>
    <message>
        <source>import, import csv, csv, comma separated, spreadsheet, text file, exchange</source>
        <translation>importar, importar csv, csv, separado por comas, hoja de cálculo, archivo de texto, intercambio</translation>
    </message>
    <message>
        <source>Import CSV reads a CSV file (values separated by commas, semicolons or tabs, with the field names in the first line) into a table of the current database. Choose it on the Exchange menu and pick the file.</source>
        <translation>Importar CSV lee un archivo CSV (valores separados por comas, puntos y coma o tabuladores, con los nombres de los campos en la primera línea) en una tabla de la base de datos actual. Elíjalo en el menú Intercambio y elija el archivo.</translation>
    </message>
    <message>
        <source>The Import CSV window shows the file&apos;s columns with the field and the type each one goes to. Import into a new table (type its name; Filemint proposes a type and a length for each column and adds its numbered ID field first) or into an existing table (columns go to the fields of the same name). Click Import.</source>
        <translation>La ventana Importar CSV muestra las columnas del archivo con el campo y el tipo al que va cada una. Importe a una tabla nueva (escriba su nombre; Filemint propone un tipo y una longitud para cada columna y añade primero su campo ID numerado) o a una tabla existente (las columnas van a los campos del mismo nombre). Haga clic en Importar.</translation>
    </message>
    <message>
        <source>Nothing is stored when a value does not fit its field: the message names the line, the field and the value, and the table stays as it was. Cancel during the import stores nothing either.</source>
        <translation>No se guarda nada cuando un valor no cabe en su campo: el mensaje nombra la línea, el campo y el valor, y la tabla se queda como estaba. Cancelar durante la importación tampoco guarda nada.</translation>
    </message>
    <message>
        <source>On a server database, when you may not add records to the current table, the import window says so beside that choice and offers a new table only.</source>
        <translation>En una base de datos de un servidor, cuando usted no puede añadir registros a la tabla actual, la ventana de importación lo indica junto a esa opción y solo ofrece una tabla nueva.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>export, export csv, csv, comma separated, spreadsheet, save as, exchange</source>
        <translation>exportar, exportar csv, csv, separado por comas, hoja de cálculo, guardar como, intercambio</translation>
    </message>
    <message>
        <source>Export CSV writes the records of the current table to a CSV file: the field names in the first line, then one line per record, values separated by commas. After a look-up only the matching records are written. Choose it on the Exchange menu and give the file&apos;s name.</source>
        <translation>Exportar CSV escribe los registros de la tabla actual en un archivo CSV: los nombres de los campos en la primera línea y después una línea por registro, con los valores separados por comas. Después de una búsqueda solo se escriben los registros que coinciden. Elíjalo en el menú Intercambio y dé el nombre del archivo.</translation>
    </message>
    <message>
        <source>Spreadsheets and other programs read the file. An existing file is replaced only when the export has finished; Cancel leaves no file and an older file as it was.</source>
        <translation>Las hojas de cálculo y otros programas leen el archivo. Un archivo existente solo se reemplaza cuando la exportación ha terminado; Cancelar no deja ningún archivo y deja como estaba un archivo anterior.</translation>
    </message>
    <message>
        <source>Connect to Server</source>
        <translation>Conectar con el servidor</translation>
    </message>
    <message>
        <source>connect, server, postgresql, shared database, network, password, exchange</source>
        <translation>conectar, servidor, postgresql, base de datos compartida, red, contraseña, intercambio</translation>
    </message>
    <message>
        <source>Connect to Server opens a database on a PostgreSQL server, so that several people can work on the same tables. Choose it on the Exchange menu, type the server&apos;s name, its port, the database and your user name, and click O.K. A password is asked for only when the server wants one; it is kept while the program runs and never written down.</source>
        <translation>Conectar con el servidor abre una base de datos de un servidor PostgreSQL, para que varias personas puedan trabajar con las mismas tablas. Elíjalo en el menú Intercambio, escriba el nombre del servidor, su puerto, la base de datos y su nombre de usuario, y haga clic en Aceptar. Solo se pide una contraseña cuando el servidor la quiere; se conserva mientras el programa está en marcha y nunca se escribe en ninguna parte.</translation>
    </message>
    <message>
        <source>The server database then is the current database: its tables are chosen, created, deleted, browsed, looked up and printed as a file&apos;s. A record that another user changed after you moved to it is not overwritten unseen: Save Change keeps their changes and asks about a field you both changed (see Other users&apos; changes, live). Choose a database file in Choose Table to work on files again.</source>
        <translation>La base de datos del servidor pasa entonces a ser la base de datos actual: sus tablas se eligen, crean, borran, examinan, buscan e imprimen como las de un archivo. Un registro que otro usuario cambió después de que usted fuera a él no se sobrescribe sin que se vea: Guardar cambio conserva sus cambios y pregunta por un campo que ambos cambiaron (vea Cambios de otros usuarios, en directo). Elija un archivo de base de datos en Elegir tabla para volver a trabajar con archivos.</translation>
    </message>
    <message>
        <source>Copy DataBase to Server</source>
        <translation>Copiar base de datos al servidor</translation>
    </message>
    <message>
        <source>copy, copy database, server, upload, postgresql, exchange</source>
        <translation>copiar, copiar base de datos, servidor, subir, postgresql, intercambio</translation>
    </message>
    <message>
        <source>Copy DataBase to Server copies the current database file, with its tables, indexes and records, into an empty database on a PostgreSQL server. Choose a database file first, then Copy DataBase to Server on the Exchange menu, and type the server and the name of the server database to copy into.</source>
        <translation>Copiar base de datos al servidor copia el archivo de base de datos actual, con sus tablas, índices y registros, en una base de datos vacía de un servidor PostgreSQL. Elija primero un archivo de base de datos, luego Copiar base de datos al servidor en el menú Intercambio, y escriba el servidor y el nombre de la base de datos del servidor en la que copiar.</translation>
    </message>
    <message>
        <source>The copy is made all at once: when a value cannot be stored on the server, or you click Cancel, nothing is left on the server. The file itself is not changed.</source>
        <translation>La copia se hace de una sola vez: cuando un valor no se puede guardar en el servidor, o usted hace clic en Cancelar, no queda nada en el servidor. El propio archivo no cambia.</translation>
    </message>
    <message>
        <source>Safety Copies</source>
        <translation>Copias de seguridad</translation>
    </message>
    <message>
        <source>safety copy, safety copies, backup, copy of the database, undo a deletion, keep, retention</source>
        <translation>copia de seguridad, copias de seguridad, respaldo, copia de la base de datos, deshacer un borrado, conservar, retención</translation>
    </message>
    <message>
        <source>Filemint keeps copies of a database file for you, so that work done by mistake can be undone. A copy is made before Delete Table, before an import of a CSV file into a table that already exists, and at the first open of each file on each day.</source>
        <translation>Filemint guarda por usted copias de un archivo de base de datos, para que el trabajo hecho por error se pueda deshacer. Se hace una copia antes de Borrar tabla, antes de importar un archivo CSV en una tabla que ya existe, y en la primera apertura de cada archivo cada día.</translation>
    </message>
    <message>
        <source>The copies are kept in a hidden folder beside the database file, named after it (for BOOKS.MDB the folder is .BOOKS.MDB.copies). Choose Table and the file dialogs never list it. A copy is a whole SQLite database; it is written under a hidden name and gets its real name only once it is complete, so a copy that was interrupted (a crash, a power cut) is never taken for a whole one. The other copies stay as they were.</source>
        <translation>Las copias se guardan en una carpeta oculta junto al archivo de la base de datos, con el nombre de este (para BOOKS.MDB la carpeta es .BOOKS.MDB.copies). Elegir tabla y los diálogos de archivo nunca la listan. Una copia es una base de datos SQLite completa; se escribe con un nombre oculto y solo recibe su nombre real cuando está completa, así que una copia que se interrumpió (un fallo, un corte de luz) nunca se toma por una completa. Las demás copias se quedan como estaban.</translation>
    </message>
    <message>
        <source>Filemint keeps the last ten copies, and besides them the first copy of each of the last seven days; older ones are removed. The settings SafetyCopies/KeepLast and SafetyCopies/KeepDays in Filemint&apos;s settings file change these numbers.</source>
        <translation>Filemint conserva las diez últimas copias y, además, la primera copia de cada uno de los últimos siete días; las más antiguas se quitan. Las opciones SafetyCopies/KeepLast y SafetyCopies/KeepDays del archivo de configuración de Filemint cambian estos números.</translation>
    </message>
    <message>
        <source>A big file shows a progress bar while it is copied; Cancel skips the copy. When a copy cannot be made (the disk has not enough free space, or the folder cannot be written), or was cancelled, Filemint says so and asks whether to go on without one: answer No to leave the database as it is. A copy that cannot be made at the day&apos;s first open is named in the status bar.</source>
        <translation>Un archivo grande muestra una barra de progreso mientras se copia; Cancelar omite la copia. Cuando no se puede hacer una copia (el disco no tiene espacio libre suficiente, o no se puede escribir en la carpeta), o se canceló, Filemint lo indica y pregunta si continuar sin ella: responda No para dejar la base de datos como está. Una copia que no se puede hacer en la primera apertura del día se indica en la barra de estado.</translation>
    </message>
    <message>
        <source>A database on a server is not a file, so no copies of it are made; the status bar says so when a command would have made one.</source>
        <translation>Una base de datos de un servidor no es un archivo, así que no se hacen copias de ella; la barra de estado lo indica cuando una orden habría hecho una.</translation>
    </message>
    <message>
        <source>Restore a Safety Copy</source>
        <translation>Restaurar una copia de seguridad</translation>
    </message>
    <message>
        <source>restore, restore a safety copy, safety copy, go back, undo, earlier copy, deleted table, recover, damaged copy</source>
        <translation>restaurar, restaurar una copia de seguridad, copia de seguridad, volver atrás, deshacer, copia anterior, tabla borrada, recuperar, copia dañada</translation>
    </message>
    <message>
        <source>Restore a Safety Copy, on the Edit menu, puts an earlier safety copy of the current database file in the file&apos;s place: use it to take back a table deleted by mistake, an import into the wrong table, or any other work since the copy was made.</source>
        <translation>Restaurar una copia de seguridad, en el menú Edición, pone una copia de seguridad anterior de la base de datos actual en lugar del archivo: úsela para recuperar una tabla borrada por error, una importación en la tabla equivocada o cualquier otro trabajo hecho desde que se hizo la copia.</translation>
    </message>
    <message>
        <source>The Restore a Safety Copy window lists the copies of the current database, newest first: when each was made, why (before Delete Table, before an import, at the day&apos;s first open, before a restore), and the tables it holds with their numbers of records. Choose one and click Restore (or double-click it), then answer Yes.</source>
        <translation>La ventana Restaurar una copia de seguridad lista las copias de la base de datos actual, la más reciente primero: cuándo se hizo cada una, por qué (antes de Borrar tabla, antes de una importación, en la primera apertura del día, antes de una restauración) y las tablas que contiene con su número de registros. Elija una y haga clic en Restaurar (o haga doble clic en ella); luego responda Sí.</translation>
    </message>
    <message>
        <source>Before anything changes, Filemint checks the copy. A copy that is damaged is named in a message and left as it is; the database stays unchanged. Otherwise Filemint stores what you typed in the record window, keeps the file as it is now as a safety copy of its own (so a restore can be taken back by restoring that copy; if that copy cannot be made, or you cancel it, Filemint asks whether to go on without one), lets go of the file in every window, and puts the copy in its place in one step: if the computer stops in the middle, the file is either the old one or the restored one, never a mix. Afterwards every window shows the restored records; a table the copy does not have is no longer the current table.</source>
        <translation>Antes de cambiar nada, Filemint comprueba la copia. Una copia dañada se nombra en un mensaje y se deja como está; la base de datos no cambia. Si no, Filemint guarda lo que ha escrito en la ventana de registros, guarda el archivo tal como está ahora como copia de seguridad propia (así una restauración se puede deshacer restaurando esa copia; si esa copia no se puede hacer, o usted la cancela, Filemint pregunta si continuar sin ella), suelta el archivo en todas las ventanas y pone la copia en su lugar en un solo paso: si el ordenador se detiene a mitad, el archivo es o el antiguo o el restaurado, nunca una mezcla. Después todas las ventanas muestran los registros restaurados; una tabla que la copia no tiene deja de ser la tabla actual.</translation>
    </message>
    <message>
        <source>When another program is changing the file at that moment, the restore is refused and nothing changes: try again when it is done. A database on a server has no safety copies; the command says so.</source>
        <translation>Cuando otro programa está cambiando el archivo en ese momento, la restauración se rechaza y nada cambia: vuelva a intentarlo cuando termine. Una base de datos de un servidor no tiene copias de seguridad; la orden lo indica.</translation>
    </message>
    <message>
        <source>Deleted Records</source>
        <translation>Registros borrados</translation>
    </message>
    <message>
        <source>deleted records, deleted, bin, recycle, restore a record, bring back, recover, empty the bin</source>
        <translation>registros borrados, borrado, papelera, reciclar, restaurar un registro, recuperar, vaciar la papelera</translation>
    </message>
    <message>
        <source>Deleted Records, on the Edit menu, lists the records deleted from the current table, the last deleted first: when each was deleted, its ID and its first fields. Choose one or several (Shift and Ctrl with a click) and click Restore to put them back. A record gets its old ID back when no other record has it now; otherwise it gets a new ID, and Filemint says which. The windows showing the table then show the records again.</source>
        <translation>Registros borrados, en el menú Edición, lista los registros borrados de la tabla actual, el último borrado primero: cuándo se borró cada uno, su ID y sus primeros campos. Elija uno o varios (Mayús y Ctrl con un clic) y haga clic en Restaurar para devolverlos. Un registro recupera su ID anterior cuando ningún otro registro lo tiene ahora; si no, recibe un ID nuevo, y Filemint dice cuál. Las ventanas que muestran la tabla vuelven entonces a mostrar los registros.</translation>
    </message>
    <message>
        <source>Empty the Bin forgets the deleted records of the table, after a question: they can then no longer be restored, nor taken back with Undo.</source>
        <translation>Vaciar la papelera olvida los registros borrados de la tabla, después de una pregunta: después ya no se pueden restaurar ni recuperar con Deshacer.</translation>
    </message>
    <message>
        <source>Only records deleted with Filemint are listed, as far back as Filemint keeps its changes (the newest 10000 changes of each database; see Undo). It works the same for a database on a server.</source>
        <translation>Solo se listan los registros borrados con Filemint, hasta donde Filemint conserva sus cambios (los 10000 cambios más recientes de cada base de datos; vea Deshacer). Funciona igual para una base de datos de un servidor.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>undo, take back, ctrl+z, mistake, history, changed record, deleted record, filemint_history</source>
        <translation>deshacer, volver atrás, ctrl+z, error, historial, registro cambiado, registro borrado, filemint_history</translation>
    </message>
    <message>
        <source>Undo, on the record window&apos;s Edit menu, or Ctrl+Z, takes back what you did, one step at a time. First it takes back what you typed into the box you are in; pressed again, what you typed into the rest of the record (as Escape does). Once nothing typed is left, it takes back the last stored change of the table the window shows: a record added, changed or deleted. Filemint names the record and when the change was made (on a server, also who made it) and asks first. Press Ctrl+Z again to go further back, one change after another. This works after Filemint was closed and opened again too.</source>
        <translation>Deshacer, en el menú Edición de la ventana de registros, o Ctrl+Z, deshace lo que ha hecho, paso a paso. Primero deshace lo que ha escrito en el cuadro en el que está; pulsado otra vez, lo que ha escrito en el resto del registro (como hace Esc). Cuando no queda nada escrito, deshace el último cambio guardado de la tabla que muestra la ventana: un registro añadido, cambiado o borrado. Filemint nombra el registro y cuándo se hizo el cambio (en un servidor, también quién lo hizo) y pregunta antes. Pulse Ctrl+Z otra vez para ir más atrás, un cambio tras otro. Esto también funciona después de cerrar Filemint y volver a abrirlo.</translation>
    </message>
    <message>
        <source>A change is not taken back when the record has been changed since, by another user on a server or by another program: taking it back would lose their work, so Filemint says so and leaves the record alone. If another program has altered the table filemint_history, Filemint says so and takes nothing back from it; your records are not affected.</source>
        <translation>Un cambio no se deshace cuando el registro ha cambiado desde entonces, por otro usuario en un servidor o por otro programa: deshacerlo perdería su trabajo, así que Filemint lo indica y deja el registro como está. Si otro programa ha alterado la tabla filemint_history, Filemint lo indica y no deshace nada a partir de ella; sus registros no se ven afectados.</translation>
    </message>
    <message>
        <source>Database files on a network share</source>
        <translation>Archivos de base de datos en una carpeta compartida de red</translation>
    </message>
    <message>
        <source>network, network share, shared folder, NFS, SMB, CIFS, Samba, server, damaged file</source>
        <translation>red, carpeta compartida de red, carpeta compartida, NFS, SMB, CIFS, Samba, servidor, archivo dañado</translation>
    </message>
    <message>
        <source>A database file kept on a network share (a folder of another computer, reached over NFS, SMB/CIFS or another network file system) can be damaged: the network may drop the connection in the middle of a change, or fail to keep two computers from changing the file at once. Filemint warns you the first time it opens each such file, and does not ask again for that file.</source>
        <translation>Un archivo de base de datos guardado en una carpeta compartida de red (una carpeta de otro ordenador, a la que se llega a través de NFS, SMB/CIFS u otro sistema de archivos en red) puede dañarse: la red puede cortar la conexión en mitad de un cambio, o no impedir que dos ordenadores cambien el archivo a la vez. Filemint le avisa la primera vez que abre cada uno de esos archivos, y no vuelve a preguntar por ese archivo.</translation>
    </message>
    <message>
        <source>To share a database safely among several people, keep it on a database server instead: Exchange, Copy DataBase to Server... copies the file&apos;s tables and records into a server database, and Exchange, Connect to Server... opens it. Working alone, copy the file to a folder of your own computer.</source>
        <translation>Para compartir una base de datos de forma segura entre varias personas, guárdela en cambio en un servidor de base de datos: Intercambio, Copiar base de datos al servidor... copia las tablas y los registros del archivo en una base de datos del servidor, e Intercambio, Conectar con el servidor... la abre. Si trabaja solo, copie el archivo a una carpeta de su propio ordenador.</translation>
    </message>
    <message>
        <source>Export Spreadsheet</source>
        <translation>Exportar hoja de cálculo</translation>
    </message>
    <message>
        <source>export, export spreadsheet, spreadsheet, excel, xlsx, workbook, ods, opendocument, libreoffice, calc, save as, exchange</source>
        <translation>exportar, exportar hoja de cálculo, hoja de cálculo, excel, xlsx, libro, ods, opendocument, libreoffice, calc, guardar como, intercambio</translation>
    </message>
    <message>
        <source>Export Spreadsheet writes the records of the current table to an Excel workbook (.xlsx) or an OpenDocument spreadsheet (.ods), which Excel, LibreOffice Calc and other spreadsheet programs open. After a look-up only the matching records are written, in the look-up&apos;s order. Choose it on the Exchange menu and give the file&apos;s name; a name ending in .ods, or the type &quot;OpenDocument spreadsheets&quot; chosen in the dialog, writes an OpenDocument file, any other name a workbook (.xlsx is added when the name has no ending).</source>
        <translation>Exportar hoja de cálculo escribe los registros de la tabla actual en un libro de Excel (.xlsx) o en una hoja de cálculo OpenDocument (.ods), que abren Excel, LibreOffice Calc y otros programas de hojas de cálculo. Después de una búsqueda solo se escriben los registros que coinciden, en el orden de la búsqueda. Elíjalo en el menú Intercambio y dé el nombre del archivo; un nombre que termina en .ods, o el tipo «Hojas de cálculo OpenDocument» elegido en el diálogo, escribe un archivo OpenDocument; cualquier otro nombre, un libro (se añade .xlsx cuando el nombre no tiene terminación).</translation>
    </message>
    <message>
        <source>The first row holds the field names and stays in view while you scroll; the columns are as wide as the fields. Numbers are numbers, amounts have a currency format, dates are dates, Yes/No fields are TRUE and FALSE, empty fields are empty cells, and text stays text: a text beginning with = is never taken as a formula. In a workbook a date before 1900, which it cannot count, is written as its text; an OpenDocument file keeps it as a date. An OpenDocument file cannot hold control characters (other than tabs and line ends) in a text: they are left out.</source>
        <translation>La primera fila contiene los nombres de los campos y sigue a la vista mientras se desplaza; las columnas son tan anchas como los campos. Los números son números, los importes tienen formato de moneda, las fechas son fechas, los campos Sí/No son VERDADERO y FALSO, los campos vacíos son celdas vacías, y el texto sigue siendo texto: un texto que empieza por = nunca se toma como fórmula. En un libro, una fecha anterior a 1900, que no puede contar, se escribe como texto; un archivo OpenDocument la conserva como fecha. Un archivo OpenDocument no puede contener caracteres de control (salvo tabuladores y finales de línea) en un texto: se dejan fuera.</translation>
    </message>
    <message>
        <source>A sheet holds at most 1,048,575 records below its header, and a cell at most 32,767 characters. A table beyond either limit is refused with the record and field named, and nothing is written: export it to CSV instead. An existing file is replaced only when the export has finished; Cancel leaves no file and an older file as it was.</source>
        <translation>Una hoja contiene como máximo 1.048.575 registros debajo de su encabezado, y una celda como máximo 32.767 caracteres. Una tabla que pasa de cualquiera de los dos límites se rechaza nombrando el registro y el campo, y no se escribe nada: expórtela a CSV en su lugar. Un archivo existente solo se reemplaza cuando la exportación ha terminado; Cancelar no deja ningún archivo y deja como estaba un archivo anterior.</translation>
    </message>
    <message>
        <source>Label stock</source>
        <translation>Hojas de etiquetas</translation>
    </message>
    <message>
        <source>label stock, sheet, avery, zweckform, herma, product number, start at label, close up empty lines, labels</source>
        <translation>hojas de etiquetas, hoja, avery, zweckform, herma, número de producto, empezar en la etiqueta, suprimir líneas vacías, etiquetas</translation>
    </message>
    <message>
        <source>The label print window can print on a sheet of label stock as its maker sells it. Under the buttons, choose the maker (or All makers) and type the product number printed on the box, for example 5160; equivalent products are found too, so 5960 finds the sheet laid out like 5160. The Sheet list shows what was found; the line under it gives the labels per sheet, their size and the paper.</source>
        <translation>La ventana de impresión de etiquetas puede imprimir en una hoja de etiquetas tal como la vende su fabricante. Debajo de los botones, elija el fabricante (o Todos los fabricantes) y escriba el número de producto impreso en la caja, por ejemplo 5160; también se encuentran los productos equivalentes, así que 5960 encuentra la hoja con la misma disposición que 5160. La lista Hoja muestra lo que se ha encontrado; la línea de debajo indica las etiquetas por hoja, su tamaño y el papel.</translation>
    </message>
    <message>
        <source>With a sheet chosen every label is placed exactly where the maker put it, row after row, without creeping down the page. The lines of the line boxes are printed in the largest type (up to 12 points) at which they fit the label&apos;s height, and a line too long for the label is cut at its edge, never into the next label. The page is the sheet&apos;s own paper: a printer set up for another paper is named before the job starts, so you can put the sheets in.</source>
        <translation>Con una hoja elegida, cada etiqueta se coloca exactamente donde la puso el fabricante, fila tras fila, sin desplazarse página abajo. Las líneas de los cuadros de línea se imprimen con la letra más grande (hasta 12 puntos) con la que caben en la altura de la etiqueta, y una línea demasiado larga para la etiqueta se corta en su borde, nunca dentro de la etiqueta siguiente. La página es el propio papel de la hoja: una impresora configurada para otro papel se indica antes de que empiece el trabajo, para que pueda poner las hojas.</translation>
    </message>
    <message>
        <source>Start at label uses a partly used sheet: 5 puts the first record on the fifth label, counted across the rows. Close up empty lines, on at first and kept for the next time, moves a label&apos;s lines up over a line whose fields are all empty; turned off, the empty line keeps its room.</source>
        <translation>Empezar en la etiqueta aprovecha una hoja usada en parte: 5 pone el primer registro en la quinta etiqueta, contando a lo ancho de las filas. Suprimir líneas vacías, activada al principio y conservada para la vez siguiente, sube las líneas de una etiqueta por encima de una línea cuyos campos están todos vacíos; desactivada, la línea vacía conserva su espacio.</translation>
    </message>
    <message>
        <source>The first entry of the Sheet list, Character cells, prints as the Label Report settings say (labels across, spacing, lines between). The sheets come from the label templates of the glabels-data package; when it is not installed the window says so and labels print in character cells.</source>
        <translation>La primera entrada de la lista Hoja, Celdas de caracteres, imprime según la configuración del Informe de etiquetas (etiquetas a lo ancho, espaciado, líneas entre etiquetas). Las hojas proceden de las plantillas de etiquetas del paquete glabels-data; cuando no está instalado, la ventana lo indica y las etiquetas se imprimen en celdas de caracteres.</translation>
    </message>
    <message>
        <source>Alignment page and printer offset</source>
        <translation>Página de alineación y desplazamiento de la impresora</translation>
    </message>
    <message>
        <source>alignment, alignment page, offset, labels, label stock, shift, printer, sheet</source>
        <translation>alineación, página de alineación, desplazamiento, etiquetas, hojas de etiquetas, mover, impresora, hoja</translation>
    </message>
    <message>
        <source>Printers do not all put the page exactly where it should be. With a sheet of label stock chosen in the label print window, Alignment Page prints the outline of every label of the sheet, with a small cross at each label&apos;s centre, on the sheet&apos;s paper. Print it on plain paper, lay it on a sheet of labels and hold both against the light.</source>
        <translation>No todas las impresoras ponen la página exactamente donde debe estar. Con una hoja de etiquetas elegida en la ventana de impresión de etiquetas, Página de alineación imprime el contorno de cada etiqueta de la hoja, con una pequeña cruz en el centro de cada etiqueta, en el papel de la hoja. Imprímala en papel normal, póngala sobre una hoja de etiquetas y mire las dos a contraluz.</translation>
    </message>
    <message>
        <source>If the outlines lie beside the labels, type the difference in millimetres into Offset across (to the right is positive) and down (downwards is positive), and print the alignment page again to check. The offset is kept for the printer chosen in Printer SetUp (PDF files have one of their own) and moves every label printed on a sheet of label stock, and the alignment page, by the same amount. Character-cell labels are not moved.</source>
        <translation>Si los contornos quedan desplazados de las etiquetas, escriba la diferencia en milímetros en Desplazamiento horizontal (hacia la derecha es positivo) y vertical (hacia abajo es positivo), y vuelva a imprimir la página de alineación para comprobarlo. El desplazamiento se guarda para la impresora elegida en Configurar impresora (los archivos PDF tienen uno propio) y mueve en la misma medida todas las etiquetas impresas en una hoja de etiquetas, y la página de alineación. Las etiquetas en celdas de caracteres no se mueven.</translation>
    </message>
    <message>
        <source>Encrypted connections to a server</source>
        <translation>Conexiones cifradas con un servidor</translation>
    </message>
    <message>
        <source>encryption, encrypted, ssl, tls, certificate, ca file, security, server identity, connect</source>
        <translation>cifrado, cifrada, ssl, tls, certificado, archivo de ca, seguridad, identidad del servidor, conectar</translation>
    </message>
    <message>
        <source>The Connect to Server window&apos;s Encryption box says how the connection to the server is protected:</source>
        <translation>El cuadro Cifrado de la ventana Conectar con el servidor indica cómo se protege la conexión con el servidor:</translation>
    </message>
    <message>
        <source>If the server offers it: the connection is encrypted when the server can, and plain otherwise. This is the usual choice on a network you trust.</source>
        <translation>Si el servidor lo ofrece: la conexión se cifra cuando el servidor puede, y va sin cifrar en caso contrario. Es la opción habitual en una red de confianza.</translation>
    </message>
    <message>
        <source>Required: the connection is made only when it can be encrypted; a server that offers no encryption is refused.</source>
        <translation>Obligatorio: la conexión solo se establece cuando se puede cifrar; un servidor que no ofrece cifrado se rechaza.</translation>
    </message>
    <message>
        <source>Required, and check the server&apos;s identity: as Required, and the server must also show a certificate signed by the authority whose certificate is in the CA file you choose (type its path or click Choose...), made out to the server&apos;s name exactly as you typed it. This stops another computer from posing as your server. Ask whoever runs the server for the CA file. When the certificate is signed by another authority, or is made out to another name (for example you typed the server&apos;s address and the certificate names it by its name), Filemint says so and sends nothing, not even your password.</source>
        <translation>Obligatorio, y comprobar la identidad del servidor: como Obligatorio, y además el servidor debe mostrar un certificado firmado por la autoridad cuyo certificado está en el archivo de CA que elija (escriba su ruta o haga clic en Elegir...), extendido a nombre del servidor exactamente como usted lo escribió. Esto impide que otro ordenador se haga pasar por su servidor. Pida el archivo de CA a quien administre el servidor. Cuando el certificado está firmado por otra autoridad, o extendido a otro nombre (por ejemplo, usted escribió la dirección del servidor y el certificado lo nombra por su nombre), Filemint lo indica y no envía nada, ni siquiera su contraseña.</translation>
    </message>
    <message>
        <source>While the connection is encrypted, the status bar says &quot;(encrypted)&quot; after the database&apos;s name. A server on this computer reached through its socket folder is not encrypted: nothing leaves the computer.</source>
        <translation>Mientras la conexión está cifrada, la barra de estado dice «(cifrada)» después del nombre de la base de datos. Un servidor de este ordenador al que se llega a través de su carpeta de sockets no se cifra: nada sale del ordenador.</translation>
    </message>
    <message>
        <source>Change Table</source>
        <translation>Cambiar tabla</translation>
    </message>
    <message>
        <source>change table, alter, add field, rename field, remove field, field length, field type, index, table menu</source>
        <translation>cambiar tabla, modificar, añadir campo, cambiar nombre de campo, quitar campo, longitud del campo, tipo de campo, índice, menú tabla</translation>
    </message>
    <message>
        <source>Change Table, on the Table menu, changes the fields of the current table while it keeps its records. The window lists the table&apos;s fields (the ID field stays as it is). Click a field in the list and its name, type, length and index show in the boxes above.</source>
        <translation>Cambiar tabla, en el menú Tabla, cambia los campos de la tabla actual conservando sus registros. La ventana lista los campos de la tabla (el campo ID se queda como está). Haga clic en un campo de la lista y su nombre, tipo, longitud e índice aparecen en los cuadros de arriba.</translation>
    </message>
    <message>
        <source>To add a field, type its name, choose a type, a length for Text (1 to 255; the other types show their fixed size), Yes or No for an index, and click Add Field. To change a field, click it in the list, change the boxes and click Change Field: a new name, a longer or shorter Text, another type, an index added or taken away. Remove Field takes the field out of the list.</source>
        <translation>Para añadir un campo, escriba su nombre, elija un tipo, una longitud para Texto (de 1 a 255; los demás tipos muestran su tamaño fijo), Sí o No para un índice, y haga clic en Añadir campo. Para cambiar un campo, haga clic en él en la lista, cambie los cuadros y haga clic en Cambiar campo: un nombre nuevo, un Texto más largo o más corto, otro tipo, un índice añadido o quitado. Quitar campo saca el campo de la lista.</translation>
    </message>
    <message>
        <source>Nothing is written until you click Save. Save first keeps a safety copy of the file, then changes the table in one step: either the whole change is made or nothing. A field added on its own is quick even on a large table; other changes copy the records into the changed table, with a progress bar and Cancel, and Cancel leaves the table exactly as it was. When a value does not fit its field as changed (a word in a field made Integer, a text longer than the new length), nothing is changed and the first ten such records are listed by ID, field and value: correct them, or choose another type or length. A name the table has already is refused. While another program holds the file, Save reports Error # 1008 and changes nothing.</source>
        <translation>No se escribe nada hasta que haga clic en Guardar. Guardar guarda primero una copia de seguridad del archivo y luego cambia la tabla en un solo paso: o se hace el cambio entero o nada. Un campo añadido por sí solo es rápido incluso en una tabla grande; los demás cambios copian los registros en la tabla cambiada, con una barra de progreso y Cancelar, y Cancelar deja la tabla exactamente como estaba. Cuando un valor no cabe en su campo tal como queda (una palabra en un campo convertido en Entero, un texto más largo que la longitud nueva), no se cambia nada y se listan los diez primeros de esos registros por ID, campo y valor: corríjalos, o elija otro tipo u otra longitud. Un nombre que la tabla ya tiene se rechaza. Mientras otro programa tiene ocupado el archivo, Guardar informa del error n.º 1008 y no cambia nada.</translation>
    </message>
    <message>
        <source>The window whose menu ran Change Table is minimised while you change the table; after Save it comes back as it was and shows the changed fields at once (after Exit it stays minimised). Before a field is removed, the question that asks whether to go on names whatever uses it: the report&apos;s fields, the look-up in force, the sort order (Sort Records) and each saved look-up of the table that names it. Going on, the look-up in force gives way to all records, the field leaves the sort order and the report&apos;s fields, and a saved look-up that names it no longer runs until the field is back. A renamed field is renamed in the look-up in force, the sort order, the report&apos;s fields and, in the same step as the change, in every saved look-up of the table; a message names each of them. Triggers, views and foreign keys that other programs made on the table stay.</source>
        <translation>La ventana cuyo menú ejecutó Cambiar tabla se minimiza mientras usted cambia la tabla; después de Guardar vuelve como estaba y muestra enseguida los campos cambiados (después de Salir se queda minimizada). Antes de quitar un campo, la pregunta de si continuar nombra todo lo que lo usa: los campos del informe, la búsqueda en vigor, el orden (Ordenar registros) y cada búsqueda guardada de la tabla que lo nombra. Si continúa, la búsqueda en vigor da paso a todos los registros, el campo sale del orden y de los campos del informe, y una búsqueda guardada que lo nombra deja de ejecutarse hasta que el campo vuelva. Un campo con nombre nuevo se renombra en la búsqueda en vigor, en el orden, en los campos del informe y, en el mismo paso que el cambio, en todas las búsquedas guardadas de la tabla; un mensaje nombra cada una de ellas. Los desencadenadores, vistas y claves externas que otros programas crearon en la tabla se quedan.</translation>
    </message>
    <message>
        <source>On a database on a server the same changes are made, in one step too; no safety copy is kept there, since the server&apos;s data are not a file.</source>
        <translation>En una base de datos de un servidor se hacen los mismos cambios, también en un solo paso; allí no se guarda ninguna copia de seguridad, ya que los datos del servidor no son un archivo.</translation>
    </message>
    <message>
        <source>Barcodes on labels</source>
        <translation>Códigos de barras en etiquetas</translation>
    </message>
    <message>
        <source>barcode, barcodes, code 128, ean, ean-13, qr, qr code, article number, labels, label stock</source>
        <translation>código de barras, códigos de barras, code 128, ean, ean-13, qr, código qr, número de artículo, etiquetas, hojas de etiquetas</translation>
    </message>
    <message>
        <source>A label line can print as a barcode of its field instead of text. In the label print window, the list beside each line box says how that line prints: Text, Code 128, EAN-13 or QR Code. Barcodes print on a sheet of label stock only (see the topic &quot;Label stock&quot;); with character cells the window says so and prints nothing.</source>
        <translation>Una línea de etiqueta puede imprimirse como código de barras de su campo en lugar de como texto. En la ventana de impresión de etiquetas, la lista junto a cada cuadro de línea indica cómo se imprime esa línea: Texto, Code 128, EAN-13 o Código QR. Los códigos de barras solo se imprimen en una hoja de etiquetas (vea el tema «Hojas de etiquetas»); con celdas de caracteres, la ventana lo indica y no imprime nada.</translation>
    </message>
    <message>
        <source>The barcode is drawn as sharp lines, with the margins a scanner needs, as wide as the label allows (a QR Code as a square). A barcode line takes at least the height of three text lines and all the height the text lines leave. A record whose field is empty gets no barcode on that label; with Close up empty lines the lines below move up.</source>
        <translation>El código de barras se dibuja con líneas nítidas, con los márgenes que necesita un lector, tan ancho como permite la etiqueta (un código QR, como un cuadrado). Una línea de código de barras ocupa como mínimo la altura de tres líneas de texto y toda la altura que dejan las líneas de texto. Un registro cuyo campo está vacío no lleva código de barras en esa etiqueta; con Suprimir líneas vacías, las líneas de debajo suben.</translation>
    </message>
    <message>
        <source>Code 128 holds letters, digits and signs (no characters beyond Western European ones). EAN-13 holds 13 digits, the last one the check digit; give all 13, or the first 12 and the check digit is added. QR Code holds any text up to a few thousand characters.</source>
        <translation>Code 128 contiene letras, cifras y signos (ningún carácter que no sea de Europa occidental). EAN-13 contiene 13 cifras, la última de ellas el dígito de control; indique las 13, o las 12 primeras y se añade el dígito de control. Código QR contiene cualquier texto de hasta unos pocos miles de caracteres.</translation>
    </message>
    <message>
        <source>Before anything is printed every value is tried: a value the barcode cannot hold (letters in an EAN-13, a wrong check digit) is named with its record, counted from the first, and its field, and nothing is printed. Correct the record, or print that line as text.</source>
        <translation>Antes de imprimir nada se prueba cada valor: un valor que el código de barras no puede contener (letras en un EAN-13, un dígito de control incorrecto) se nombra con su registro, contado desde el primero, y su campo, y no se imprime nada. Corrija el registro, o imprima esa línea como texto.</translation>
    </message>
    <message>
        <source>On the custom page, click a field&apos;s label with the right mouse button (or press the menu key) and choose Print as Code 128, Print as EAN-13 or Print as QR Code: the field&apos;s value prints as that barcode with its top-left corner where the label stands, a linear code half an inch high, a QR Code about half an inch square. Print as Text makes it text again; each new custom page starts with text.</source>
        <translation>En la página personalizada, haga clic en la etiqueta de un campo con el botón derecho del ratón (o pulse la tecla de menú) y elija Imprimir como Code 128, Imprimir como EAN-13 o Imprimir como Código QR: el valor del campo se imprime como ese código de barras con su esquina superior izquierda donde está la etiqueta; un código lineal de media pulgada de alto, un código QR de aproximadamente media pulgada de lado. Imprimir como Texto lo vuelve a convertir en texto; cada página personalizada nueva empieza con texto.</translation>
    </message>
    <message>
        <source>Import Spreadsheet</source>
        <translation>Importar hoja de cálculo</translation>
    </message>
    <message>
        <source>import, import spreadsheet, spreadsheet, excel, xlsx, workbook, ods, opendocument, libreoffice, calc, sheet, exchange</source>
        <translation>importar, importar hoja de cálculo, hoja de cálculo, excel, xlsx, libro, ods, opendocument, libreoffice, calc, hoja, intercambio</translation>
    </message>
    <message>
        <source>Import Spreadsheet reads a sheet of an Excel workbook (.xlsx) or an OpenDocument spreadsheet (.ods) into a table of the current database, with the field names in the sheet&apos;s first row. Choose it on the Exchange menu and pick the file.</source>
        <translation>Importar hoja de cálculo lee una hoja de un libro de Excel (.xlsx) o de una hoja de cálculo OpenDocument (.ods) en una tabla de la base de datos actual, con los nombres de los campos en la primera fila de la hoja. Elíjalo en el menú Intercambio y elija el archivo.</translation>
    </message>
    <message>
        <source>The Import Spreadsheet window works as the Import CSV window does: into a new table, whose field types Filemint proposes from the cells (numbers, amounts, dates, Yes/No and texts; you may change them), or into the current table. A file with several sheets shows them in the Sheet box: the first is read, choose another there. A formula gives the value the file last computed; empty rows are left out, and merged cells give their value to the first of them.</source>
        <translation>La ventana Importar hoja de cálculo funciona como la ventana Importar CSV: a una tabla nueva, cuyos tipos de campo propone Filemint a partir de las celdas (números, importes, fechas, Sí/No y textos; puede cambiarlos), o a la tabla actual. Un archivo con varias hojas las muestra en el cuadro Hoja: se lee la primera; elija otra allí. Una fórmula da el valor que el archivo calculó por última vez; las filas vacías se dejan fuera, y las celdas combinadas dan su valor a la primera de ellas.</translation>
    </message>
    <message>
        <source>Nothing is stored when a value does not fit its field: the message names the sheet, the row, the column, the field and the value, and the table stays as it was. Cancel during the import stores nothing either.</source>
        <translation>No se guarda nada cuando un valor no cabe en su campo: el mensaje nombra la hoja, la fila, la columna, el campo y el valor, y la tabla se queda como estaba. Cancelar durante la importación tampoco guarda nada.</translation>
    </message>
    <message>
        <source>Saved server connections and the keyring</source>
        <translation>Conexiones guardadas con servidores y el llavero</translation>
    </message>
    <message>
        <source>saved connections, remember, recent, connection list, keyring, password, remove, forget, connect</source>
        <translation>conexiones guardadas, recordar, recientes, lista de conexiones, llavero, contraseña, quitar, olvidar, conectar</translation>
    </message>
    <message>
        <source>The Connect to Server window remembers every connection it opened: the server, the port, the database, the user and the encryption. They are listed under Saved, the most recent first, and the window starts with the last one filled in. Click an entry to fill in the boxes from it, then O.K. To forget an entry, click it and then Remove.</source>
        <translation>La ventana Conectar con el servidor recuerda todas las conexiones que abrió: el servidor, el puerto, la base de datos, el usuario y el cifrado. Se listan en Guardadas, la más reciente primero, y la ventana empieza con la última ya rellenada. Haga clic en una entrada para rellenar los cuadros a partir de ella y luego en Aceptar. Para olvidar una entrada, haga clic en ella y luego en Quitar.</translation>
    </message>
    <message>
        <source>The password is not part of a saved connection. When the server asks for one, you may tick &quot;Remember the password in the desktop keyring&quot;: the password is then kept in your desktop&apos;s keyring (GNOME Keyring or KWallet), locked with your login, and the next connection through that entry takes it from there without asking. Untick the box when you type the password again, or remove the entry, and the keyring forgets it. Filemint never writes a password into a file.</source>
        <translation>La contraseña no forma parte de una conexión guardada. Cuando el servidor pide una, puede marcar «Recordar la contraseña en el llavero del escritorio»: la contraseña se guarda entonces en el llavero de su escritorio (GNOME Keyring o KWallet), protegido con su inicio de sesión, y la siguiente conexión a través de esa entrada la toma de allí sin preguntar. Desmarque la casilla cuando vuelva a escribir la contraseña, o quite la entrada, y el llavero la olvida. Filemint nunca escribe una contraseña en un archivo.</translation>
    </message>
    <message>
        <source>Where no keyring answers (no desktop session, or none is installed), the box says so and cannot be ticked: the password is then kept only while Filemint runs, and asked for again at the next start.</source>
        <translation>Donde no responde ningún llavero (no hay sesión de escritorio, o no hay ninguno instalado), la casilla lo indica y no se puede marcar: la contraseña se conserva entonces solo mientras Filemint está en marcha, y se vuelve a pedir en el siguiente inicio.</translation>
    </message>
    <message>
        <source>Rights on a server table</source>
        <translation>Permisos sobre una tabla de un servidor</translation>
    </message>
    <message>
        <source>rights, permissions, privileges, read only, may not change, grant, server, access</source>
        <translation>permisos, derechos, privilegios, solo lectura, no puede cambiar, conceder, servidor, acceso</translation>
    </message>
    <message>
        <source>On a database server, whoever runs the server decides what each user may do with each table: read its records, add records, change them or delete them. When you choose a table of a server database, Filemint asks the server for your rights on it.</source>
        <translation>En un servidor de base de datos, quien administra el servidor decide qué puede hacer cada usuario con cada tabla: leer sus registros, añadir registros, cambiarlos o borrarlos. Cuando usted elige una tabla de una base de datos de un servidor, Filemint pregunta al servidor por sus permisos sobre ella.</translation>
    </message>
    <message>
        <source>A command you may not use is refused at once, before its window opens, so you never type a record that cannot be stored: &quot;You may not change this table&quot; when you may only read the table, otherwise the right that is missing (&quot;You may not add records to this table&quot;, &quot;You may not change the records of this table&quot;, &quot;You may not delete records of this table&quot;). Browse Records shows the records either way; without the right to change them its boxes take no typing.</source>
        <translation>Una orden que usted no puede usar se rechaza enseguida, antes de que se abra su ventana, para que nunca escriba un registro que no se pueda guardar: «No puede cambiar esta tabla» cuando solo puede leer la tabla; si no, el permiso que falta («No puede añadir registros a esta tabla», «No puede cambiar los registros de esta tabla», «No puede borrar registros de esta tabla»). Examinar registros muestra los registros en cualquier caso; sin permiso para cambiarlos, sus cuadros no admiten escritura.</translation>
    </message>
    <message>
        <source>When you may only read a table, the status bar says &quot;read only&quot; after its name. Ask whoever runs the server when you need more rights; choose the table again after they are granted.</source>
        <translation>Cuando solo puede leer una tabla, la barra de estado dice «solo lectura» después de su nombre. Pida más permisos a quien administre el servidor cuando los necesite; vuelva a elegir la tabla después de que se los concedan.</translation>
    </message>
    <message>
        <source>Look-up fields</source>
        <translation>Campos de búsqueda</translation>
    </message>
    <message>
        <source>look-up field, lookup field, drop-down, other table, reference, relation, customer, foreign key, type-ahead</source>
        <translation>campo de búsqueda, lista desplegable, otra tabla, referencia, relación, cliente, clave externa, autocompletar</translation>
    </message>
    <message>
        <source>A look-up field takes its value from another table of the same database: an order names its customer by picking &quot;John&quot; from the Customers table instead of typing his number.</source>
        <translation>Un campo de búsqueda toma su valor de otra tabla de la misma base de datos: un pedido nombra a su cliente eligiendo «Juan» de la tabla Clientes en lugar de escribir su número.</translation>
    </message>
    <message>
        <source>In Define Table choose the type Look-up. In place of the length, the Look Up In list offers every field of the tables that have an ID field, as &quot;Customers: Name&quot;: choose the table and the field to show. The field keeps the other record&apos;s ID, and the file (or the server) declares it as a reference to that table, so other programs see the relation too.</source>
        <translation>En Definir tabla elija el tipo Búsqueda. En lugar de la longitud, la lista Buscar en ofrece todos los campos de las tablas que tienen un campo ID, como «Clientes: Nombre»: elija la tabla y el campo que se mostrará. El campo guarda el ID del otro registro, y el archivo (o el servidor) lo declara como referencia a esa tabla, así que otros programas también ven la relación.</translation>
    </message>
    <message>
        <source>In the record window the field shows the other record&apos;s text. Type its first letters and the list shows the matching entries; pick one with the arrow keys and Enter, or press F4 (or Alt+Down) for the whole list. Where two records show the same text, each entry shows its ID after it. A text that no record of the other table has is refused with a message when the record is saved, and the typing stays for you to mend; a record added to the other table meanwhile is found.</source>
        <translation>En la ventana de registros el campo muestra el texto del otro registro. Escriba sus primeras letras y la lista muestra las entradas que coinciden; elija una con las teclas de flecha e Intro, o pulse F4 (o Alt+Flecha abajo) para ver la lista entera. Donde dos registros muestran el mismo texto, cada entrada muestra su ID detrás. Un texto que no tiene ningún registro de la otra tabla se rechaza con un mensaje al guardar el registro, y lo escrito se queda para que lo corrija; un registro añadido mientras tanto a la otra tabla sí se encuentra.</translation>
    </message>
    <message>
        <source>Deleting a record that other records name asks first and says how many name it; Yes deletes it and empties their look-up fields, so no record is left naming one that is gone.</source>
        <translation>Al borrar un registro que otros registros nombran, se pregunta antes y se dice cuántos lo nombran; Sí lo borra y vacía sus campos de búsqueda, para que no quede ningún registro que nombre a uno que ya no existe.</translation>
    </message>
    <message>
        <source>The table list, the labels, the custom page and the CSV, xlsx and ods exports print the text the field shows, not the number.</source>
        <translation>La lista de tabla, las etiquetas, la página personalizada y las exportaciones CSV, xlsx y ods imprimen el texto que muestra el campo, no el número.</translation>
    </message>
    <message>
        <source>When the server is slow or the connection is lost</source>
        <translation>Cuando el servidor va lento o se pierde la conexión</translation>
    </message>
    <message>
        <source>slow server, waiting, no answer, cancel, connection lost, reconnect, timeout, wait seconds, password again</source>
        <translation>servidor lento, esperar, sin respuesta, cancelar, conexión perdida, volver a conectar, tiempo de espera, segundos de espera, contraseña otra vez</translation>
    </message>
    <message>
        <source>When the database server does not answer a read or a save within two seconds, a window &quot;Waiting for the server&quot; shows with Cancel, and the other windows keep answering. Cancel gives the work up: what you typed stays in the record window, so you can save it again later. The time before the window shows is the setting Server/WaitSeconds in Filemint&apos;s settings file (1 to 600 seconds).</source>
        <translation>Cuando el servidor de base de datos no responde a una lectura o a un guardado en dos segundos, aparece una ventana «Esperando al servidor» con Cancelar, y las demás ventanas siguen respondiendo. Cancelar abandona el trabajo: lo que ha escrito se queda en la ventana de registros, así que puede volver a guardarlo más tarde. El tiempo antes de que aparezca la ventana es la opción Server/WaitSeconds del archivo de configuración de Filemint (de 1 a 600 segundos).</translation>
    </message>
    <message>
        <source>When the connection to the server is lost (the server was restarted, or the network went away), the command that met the loss says so; the next command connects again by itself, with the password typed for this database in this run, and the values you typed are kept.</source>
        <translation>Cuando se pierde la conexión con el servidor (el servidor se reinició, o la red desapareció), la orden que se encontró con la pérdida lo indica; la orden siguiente vuelve a conectarse por sí sola, con la contraseña escrita para esta base de datos en esta sesión, y los valores que ha escrito se conservan.</translation>
    </message>
    <message>
        <source>While a server database is open, Connect to Server for the same database asks for its password again and checks it: a wrong password is refused even though the database is already open.</source>
        <translation>Mientras una base de datos de un servidor está abierta, Conectar con el servidor para la misma base de datos vuelve a pedir su contraseña y la comprueba: una contraseña incorrecta se rechaza aunque la base de datos ya esté abierta.</translation>
    </message>
    <message>
        <source>Filemint in your language</source>
        <translation>Filemint en su idioma</translation>
    </message>
    <message>
        <source>language, translation, german, deutsch, french, français, spanish, español, english, locale</source>
        <translation>idioma, traducción, alemán, deutsch, francés, français, español, spanish, inglés, english, configuración regional</translation>
    </message>
    <message>
        <source>Filemint shows its windows and messages in German, French or Spanish when your desktop is set to one of these languages, and in English otherwise. The standard windows (choosing a file, setting up the printer) follow the same language.</source>
        <translation>Filemint muestra sus ventanas y mensajes en alemán, francés o español cuando su escritorio está configurado en uno de estos idiomas, y en inglés en caso contrario. Las ventanas estándar (elegir un archivo, configurar la impresora) siguen el mismo idioma.</translation>
    </message>
    <message>
        <source>To choose another language, set Language in Filemint&apos;s settings file (~/.config/Filemint/Filemint.conf, in the section [General]) to de, fr or es, or to en for English whatever your desktop&apos;s language, and start Filemint again. Without the setting Filemint follows your desktop.</source>
        <translation>Para elegir otro idioma, ponga Language en el archivo de configuración de Filemint (~/.config/Filemint/Filemint.conf, en la sección [General]) en de, fr o es, o en en para inglés sea cual sea el idioma de su escritorio, y vuelva a iniciar Filemint. Sin esa opción, Filemint sigue a su escritorio.</translation>
    </message>
    <message>
        <source>The language changes only the words: CSV files and spreadsheets that Filemint writes keep the same form in every language.</source>
        <translation>El idioma solo cambia las palabras: los archivos CSV y las hojas de cálculo que escribe Filemint conservan la misma forma en todos los idiomas.</translation>
    </message>
    <message>
        <source>Other users&apos; changes, live</source>
        <translation>Cambios de otros usuarios, en directo</translation>
    </message>
    <message>
        <source>live, other users, changes, refresh, update, notify, shared database, another user, concurrent, conflict, merge, merged</source>
        <translation>en directo, otros usuarios, cambios, actualizar, refrescar, avisar, base de datos compartida, otro usuario, simultáneo, conflicto, combinar, combinado</translation>
    </message>
    <message>
        <source>While the record window shows a table of a server database, a record another user adds, changes or deletes shows without a refresh: the record you look at is read again within a moment of their save. When the record you look at was deleted, the window shows the one after it.</source>
        <translation>Mientras la ventana de registros muestra una tabla de una base de datos de un servidor, un registro que otro usuario añade, cambia o borra aparece sin necesidad de actualizar: el registro que usted mira se vuelve a leer un momento después de que el otro lo guarde. Cuando el registro que mira ha sido borrado, la ventana muestra el que le sigue.</translation>
    </message>
    <message>
        <source>To be told of changes, Filemint adds a small trigger to each table it shows (named filemint_notify, with a function of the same name), where your rights on the server allow it. Where they do not, the window reads the shown record again each time you come back to it.</source>
        <translation>Para enterarse de los cambios, Filemint añade un pequeño desencadenador a cada tabla que muestra (llamado filemint_notify, con una función del mismo nombre), donde sus permisos en el servidor lo permiten. Donde no lo permiten, la ventana vuelve a leer el registro mostrado cada vez que usted vuelve a ella.</translation>
    </message>
    <message>
        <source>Choosing the language</source>
        <translation>Elegir el idioma</translation>
    </message>
    <message>
        <source>language, choose language, translation, english, deutsch, français, español, next start</source>
        <translation>idioma, elegir idioma, traducción, english, deutsch, français, español, próximo inicio</translation>
    </message>
    <message>
        <source>Edit, Language... lists the languages Filemint speaks, each named in its own words: English, Deutsch, Français and Español. Choose one and press OK: Filemint keeps the choice and shows its windows and messages in that language from its next start; the windows open now keep their words until then. Cancel leaves the language as it was.</source>
        <translation>Edición, Idioma... lista los idiomas que habla Filemint, cada uno con su propio nombre: English, Deutsch, Français y Español. Elija uno y pulse Aceptar: Filemint guarda la elección y muestra sus ventanas y mensajes en ese idioma a partir del próximo inicio; las ventanas abiertas ahora conservan sus palabras hasta entonces. Cancelar deja el idioma como estaba.</translation>
    </message>
    <message>
        <source>The choice is the setting Language in Filemint&apos;s settings file; once it is made, Filemint no longer follows your desktop&apos;s language.</source>
        <translation>La elección es la opción Language del archivo de configuración de Filemint; una vez hecha, Filemint deja de seguir el idioma de su escritorio.</translation>
    </message>
    <message>
        <source>Filemint keeps the changes it stores in the database itself, in a table named filemint_history, which no table list shows. It is made at the first change Filemint stores, so opening a database never changes it. Only changes made with Filemint are kept; the newest 10000 changes of each database are kept (the setting History/KeepChanges changes the number, 0 keeps none). On a server, the table is made by the first user who may make tables there (usually the database&apos;s owner) and is theirs: other users&apos; changes are stored all the same, but kept for Undo only where the owner lets them write and read that table.</source>
        <translation>Filemint guarda los cambios que hace en la propia base de datos, en una tabla llamada filemint_history, que ninguna lista de tablas muestra. Se crea con el primer cambio que guarda Filemint, así que abrir una base de datos nunca la cambia. Solo se guardan los cambios hechos con Filemint; se conservan los 10000 cambios más recientes de cada base de datos (la opción History/KeepChanges cambia el número; 0 no conserva ninguno). En un servidor, la tabla la crea el primer usuario que puede crear tablas allí (normalmente el propietario de la base de datos) y es suya: los cambios de los demás usuarios se guardan igualmente, pero solo se conservan para Deshacer donde el propietario les deja escribir y leer esa tabla.</translation>
    </message>
    <message>
        <source>The sheet is read once, when the window opens: its rows are kept in a temporary file (in the system&apos;s temporary folder; about 100 MB for a sheet of a million rows of eight columns) until the window closes, and Import stores them as they were then, even if the file has changed since. Where the temporary folder has no room for them, Import reads the file again.</source>
        <translation>La hoja se lee una vez, al abrirse la ventana: sus filas se guardan en un archivo temporal (en la carpeta temporal del sistema; unos 100 MB para una hoja de un millón de filas de ocho columnas) hasta que se cierra la ventana, e Importar las guarda tal como estaban entonces, aunque el archivo haya cambiado desde entonces. Donde la carpeta temporal no tiene sitio para ellas, Importar vuelve a leer el archivo.</translation>
    </message>
    <message>
        <source>Join Tables</source>
        <translation>Unir tablas</translation>
    </message>
    <message>
        <source>join, join tables, two tables, combine, relation, customer, order, match, related records</source>
        <translation>unir, unir tablas, dos tablas, combinar, relación, cliente, pedido, emparejar, registros relacionados</translation>
    </message>
    <message>
        <source>Join Tables in the record window&apos;s DataBase menu shows each record of the current table together with the matching record of a second table: an order with its customer&apos;s name and address.</source>
        <translation>Unir tablas, en el menú Base de datos de la ventana de registros, muestra cada registro de la tabla actual junto con el registro correspondiente de una segunda tabla: un pedido con el nombre y la dirección de su cliente.</translation>
    </message>
    <message>
        <source>Choose the second table, the field of the current table and the field of the second table whose values must be equal (for example Orders&apos; Cust and Customers&apos; ID). Numbers match numbers and texts match texts; two fields of different kinds are refused with a message. Choose &quot;Only records with a match&quot; to see only the records that have a partner, or &quot;All records&quot; to see every record of the current table, with the second table&apos;s fields empty where there is none. A record with two partners shows twice, once with each.</source>
        <translation>Elija la segunda tabla, el campo de la tabla actual y el campo de la segunda tabla cuyos valores deben ser iguales (por ejemplo, Cliente de Pedidos e ID de Clientes). Los números se emparejan con números y los textos con textos; dos campos de clases distintas se rechazan con un mensaje. Elija «Solo los registros con pareja» para ver solo los registros que tienen pareja, o «Todos los registros» para ver todos los registros de la tabla actual, con los campos de la segunda tabla vacíos donde no la hay. Un registro con dos parejas aparece dos veces, una con cada una.</translation>
    </message>
    <message>
        <source>The record window then shows the current table&apos;s fields and after them the second table&apos;s, each labelled with its table&apos;s name, as &quot;Customers.Name&quot;. The second table&apos;s fields are shown only: typing into one says so in the status bar. The status bar says &quot;Joined with Customers&quot; while the join is in force.</source>
        <translation>La ventana de registros muestra entonces los campos de la tabla actual y, después, los de la segunda tabla, cada uno rotulado con el nombre de su tabla, como «Clientes.Nombre». Los campos de la segunda tabla solo se muestran: escribir en uno lo indica en la barra de estado. La barra de estado dice «Unida con Clientes» mientras la unión está en vigor.</translation>
    </message>
    <message>
        <source>Query looks up over the fields of both tables, and Sort Records orders by them; the join stays in force. The table list, the labels, the custom page and the CSV, xlsx and ods exports take the joined records, with the second table&apos;s fields named as in the record window (&quot;Customers.Name&quot;).</source>
        <translation>Buscar busca en los campos de ambas tablas, y Ordenar registros ordena por ellos; la unión sigue en vigor. La lista de tabla, las etiquetas, la página personalizada y las exportaciones CSV, xlsx y ods toman los registros unidos, con los campos de la segunda tabla nombrados como en la ventana de registros («Clientes.Nombre»).</translation>
    </message>
    <message>
        <source>The join stays until you choose another table or choose No Join in the same window.</source>
        <translation>La unión sigue hasta que elija otra tabla o elija Sin unión en la misma ventana.</translation>
    </message>
    <message>
        <source>What you are typing is never replaced: while you type into a record, the window leaves it as it is. When another user changed the record meanwhile, Save Change keeps their changes to the fields you did not type into and stores yours beside them; the status bar says which fields were merged. Where both of you changed the same field, Save Change shows your value, theirs and the value you both started from, and asks which to keep: Yes keeps yours, No keeps theirs, Cancel goes back to your typing and stores nothing. However often the other user saves, the merge is never given up: while it is stored, their next save waits for it, and if they change the field again while you decide, you are asked again with their newest value.</source>
        <translation>Lo que está escribiendo nunca se reemplaza: mientras usted escribe en un registro, la ventana lo deja como está. Si otro usuario cambió el registro mientras tanto, Guardar cambio conserva sus cambios en los campos en los que usted no escribió y guarda los suyos junto a ellos; la barra de estado dice qué campos se combinaron. Donde los dos cambiaron el mismo campo, Guardar cambio muestra su valor, el del otro usuario y el valor del que ambos partieron, y pregunta cuál conservar: Sí conserva el suyo, No el del otro usuario, Cancelar vuelve a lo que escribió y no guarda nada. Por mucho que el otro usuario guarde, la combinación nunca se abandona: mientras se guarda, el siguiente guardado del otro la espera, y si vuelve a cambiar el campo mientras usted decide, se le vuelve a preguntar con el valor más reciente del otro.</translation>
    </message>
    <message>
        <source>To change a value, select its cell and type (or press F2), then press Enter or move to another cell: the value is checked and stored as Save Change in the record window stores it, with the same messages. Escape takes back what you typed into the cell. Enter in a cell you are typing into only stores the value and goes down to the next row, as in a spreadsheet (a value that is refused keeps you in its cell); Enter on a cell you are not typing into shows its record. Ctrl+C copies the selected cells as text with tabs between the columns, ready to paste into a spreadsheet. A screen reader says the field name with each cell&apos;s value.</source>
        <translation>Para cambiar un valor, seleccione su celda y escriba (o pulse F2); luego pulse Intro o vaya a otra celda: el valor se comprueba y se guarda como lo guarda Guardar cambio en la ventana de registros, con los mismos mensajes. Esc deshace lo que ha escrito en la celda. Intro en una celda en la que está escribiendo solo guarda el valor y baja a la fila siguiente, como en una hoja de cálculo (si el valor se rechaza, usted se queda en su celda); Intro en una celda en la que no está escribiendo muestra su registro. Ctrl+C copia las celdas seleccionadas como texto, con tabuladores entre las columnas, listo para pegarlo en una hoja de cálculo. Un lector de pantalla dice el nombre del campo con el valor de cada celda.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Filemint Help</source>
        <translation>Ayuda de Filemint</translation>
    </message>
    <message>
        <source>Type a word and press Enter</source>
        <translation>Escriba una palabra y pulse Intro</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Temas de ayuda</translation>
    </message>
    <message>
        <source>Topic text</source>
        <translation>Texto del tema</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>No topic contains &quot;%1&quot;.</source>
        <translation>Ningún tema contiene «%1».</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>record %1</source>
        <extracomment>%1 is the record&apos;s id, %2 its first values</extracomment>
        <translation>el registro %1</translation>
    </message>
    <message>
        <source>record %1 (%2)</source>
        <translation>el registro %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ImportCsvWindow</name>
    <message>
        <source>Not imported</source>
        <translation>No importada</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Largo</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Entero</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>Byte</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doble</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Yes/No</source>
        <translation>Sí/No</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>UTF-8 with byte-order mark</source>
        <translation>UTF-8 con marca de orden de bytes</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulador</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>punto y coma</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>coma</translation>
    </message>
    <message>
        <source>Import Spreadsheet</source>
        <translation>Importar hoja de cálculo</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importar CSV</translation>
    </message>
    <message>
        <source>S&amp;heet:</source>
        <translation>&amp;Hoja:</translation>
    </message>
    <message>
        <source>&amp;Add them to the current table (no table is chosen)</source>
        <translation>&amp;Añadirlos a la tabla actual (no se ha elegido ninguna tabla)</translation>
    </message>
    <message>
        <source>&amp;Add them to the table %1</source>
        <translation>&amp;Añadirlos a la tabla %1</translation>
    </message>
    <message>
        <source>&amp;Add them to the table %1 (you may not add records to it)</source>
        <translation>&amp;Añadirlos a la tabla %1 (no puede añadirle registros)</translation>
    </message>
    <message>
        <source>&amp;New table:</source>
        <translation>&amp;Tabla nueva:</translation>
    </message>
    <message>
        <source>&amp;Store the good records and list the bad ones</source>
        <translation>&amp;Guardar los registros correctos y listar los erróneos</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Columna</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importada</translation>
    </message>
    <message>
        <source>%1, sheet %2: %3</source>
        <translation>%1, hoja %2: %3</translation>
    </message>
    <message>
        <source>%1: %2, %3, fields separated by %4</source>
        <translation>%1: %2, %3, campos separados por %4</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Leyendo %1...</translation>
    </message>
    <message>
        <source>Choose where the records go: into the table %1, or into a new table.</source>
        <translation>Elija adónde van los registros: a la tabla %1 o a una tabla nueva.</translation>
    </message>
    <message>
        <source>Not imported (counter)</source>
        <translation>No importada (contador)</translation>
    </message>
    <message>
        <source>Columns that match no field and are not imported: %1</source>
        <translation>Columnas que no corresponden a ningún campo y no se importan: %1</translation>
    </message>
    <message>
        <source>Type a name for the new table.</source>
        <translation>Escriba un nombre para la tabla nueva.</translation>
    </message>
    <message>
        <source>A table named %1 already exists. Type another name for the new table.</source>
        <translation>Ya existe una tabla llamada %1. Escriba otro nombre para la tabla nueva.</translation>
    </message>
    <message>
        <source>The length of the text field %1 must be 1 to 255.</source>
        <translation>La longitud del campo de texto %1 debe estar entre 1 y 255.</translation>
    </message>
    <message>
        <source>No column is chosen for import.</source>
        <translation>No se ha elegido ninguna columna para importar.</translation>
    </message>
    <message>
        <source>No column of the file matches a field of %1.</source>
        <translation>Ninguna columna del archivo corresponde a un campo de %1.</translation>
    </message>
    <message>
        <source>These columns match no field of %1 and are not imported: %2.
Import the other columns?</source>
        <translation>Estas columnas no corresponden a ningún campo de %1 y no se importan: %2.
¿Importar las demás columnas?</translation>
    </message>
    <message>
        <source>Comparing %1 with the records of %2...</source>
        <translation>Comparando %1 con los registros de %2...</translation>
    </message>
    <message>
        <source>1 record of %1 is equal to a record already in %2.
Store them too? Yes stores them, No leaves them out, Cancel stores nothing.</source>
        <translation>1 registro de %1 es igual a un registro que ya está en %2.
¿Guardarlo también? Sí lo guarda, No lo deja fuera, Cancelar no guarda nada.</translation>
    </message>
    <message>
        <source>%3 records of %1 are equal to records already in %2.
Store them too? Yes stores them, No leaves them out, Cancel stores nothing.</source>
        <translation>%3 registros de %1 son iguales a registros que ya están en %2.
¿Guardarlos también? Sí los guarda, No los deja fuera, Cancelar no guarda nada.</translation>
    </message>
    <message>
        <source>Importing records into %1...</source>
        <translation>Importando registros en %1...</translation>
    </message>
    <message>
        <source>%1 imported from %2 into %3.</source>
        <translation>Importado de %2 en %3: %1.</translation>
    </message>
    <message>
        <source>1 record equal to one already there was left out.</source>
        <translation>Se ha dejado fuera 1 registro igual a uno que ya estaba.</translation>
    </message>
    <message>
        <source>%1 records equal to records already there were left out.</source>
        <translation>Se han dejado fuera %1 registros iguales a registros que ya estaban.</translation>
    </message>
    <message>
        <source>1 record was not stored; the window lists it.</source>
        <translation>1 registro no se ha guardado; la ventana lo lista.</translation>
    </message>
    <message>
        <source>%1 records were not stored; the window lists them.</source>
        <translation>%1 registros no se han guardado; la ventana los lista.</translation>
    </message>
    <message>
        <source>The import of %1 was cancelled; nothing was stored.</source>
        <translation>Se ha cancelado la importación de %1; no se ha guardado nada.</translation>
    </message>
    <message>
        <source>
(and %1 more)</source>
        <translation>
(y %1 más)</translation>
    </message>
    <message>
        <source>The records of %1 listed above were not stored; the others were.</source>
        <translation>Los registros de %1 listados arriba no se han guardado; los demás, sí.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>JoinTablesWindow</name>
    <message>
        <source>Join Tables</source>
        <translation>Unir tablas</translation>
    </message>
    <message>
        <source>&amp;Join %1 with</source>
        <translation>&amp;Unir %1 con</translation>
    </message>
    <message>
        <source>&amp;Field of %1</source>
        <translation>&amp;Campo de %1</translation>
    </message>
    <message>
        <source>&amp;Only records with a match</source>
        <translation>&amp;Solo los registros con pareja</translation>
    </message>
    <message>
        <source>&amp;All records of %1</source>
        <translation>&amp;Todos los registros de %1</translation>
    </message>
    <message>
        <source>&amp;No Join</source>
        <translation>Si&amp;n unión</translation>
    </message>
    <message>
        <source>Field of %1 &amp;equal to it</source>
        <translation>Campo de %1 &amp;igual a él</translation>
    </message>
    <message>
        <source>%1 is a %2 field and %3.%4 a %5 field: a join matches numbers with numbers and texts with texts. Choose two fields of one kind.</source>
        <translation>%1 es un campo de tipo %2 y %3.%4 un campo de tipo %5: una unión empareja números con números y textos con textos. Elija dos campos de la misma clase.</translation>
    </message>
    <message>
        <source>No record of %1 has a match in %2.</source>
        <translation>Ningún registro de %1 tiene pareja en %2.</translation>
    </message>
    <message>
        <source>The database has no other table to join %1 with.</source>
        <translation>La base de datos no tiene ninguna otra tabla con la que unir %1.</translation>
    </message>
</context>
<context>
    <name>LabelBarcode</name>
    <message>
        <source>Text</source>
        <extracomment>A label line printed as plain text, not as a barcode.</extracomment>
        <translation>Texto</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <source>Record %1: the value &quot;%2&quot; of %3 cannot be printed as %4 (%5).</source>
        <translation>Registro %1: el valor «%2» de %3 no se puede imprimir como %4 (%5).</translation>
    </message>
    <message>
        <source>a text line is no barcode</source>
        <translation>una línea de texto no es un código de barras</translation>
    </message>
    <message>
        <source>the value is empty</source>
        <translation>el valor está vacío</translation>
    </message>
    <message>
        <source>an EAN-13 has 12 or 13 digits</source>
        <translation>un EAN-13 tiene 12 o 13 dígitos</translation>
    </message>
    <message>
        <source>no memory for the barcode</source>
        <translation>no hay memoria para el código de barras</translation>
    </message>
</context>
<context>
    <name>LabelReport</name>
    <message>
        <source>labels</source>
        <extracomment>What is printed, after the table&apos;s name: in the print question and the proposed file name (&quot;Customers labels.pdf&quot;).</extracomment>
        <translation>etiquetas</translation>
    </message>
    <message>
        <source>Printing the labels...</source>
        <translation>Imprimiendo las etiquetas...</translation>
    </message>
    <message>
        <source>Label %1 starts at column %2; the page holds %3.
Its lines go on the next line.
Fewer labels across, less spacing or landscape in Printer SetUp make the labels fit.</source>
        <translation>La etiqueta %1 empieza en la columna %2; la página tiene %3.
Sus líneas siguen en la línea siguiente.
Menos etiquetas a lo ancho, menos espacio o la orientación horizontal en Configurar impresora hacen que las etiquetas quepan.</translation>
    </message>
</context>
<context>
    <name>LabelStock</name>
    <message>
        <source>%1 %2 (as %3)</source>
        <translation>%1 %2 (como %3)</translation>
    </message>
</context>
<context>
    <name>LabelStockChooser</name>
    <message>
        <source>Character cells (the Label Report settings)</source>
        <translation>Celdas de caracteres (la configuración del Informe de etiquetas)</translation>
    </message>
    <message>
        <source>Label &amp;stock :</source>
        <translation>&amp;Hojas de etiquetas:</translation>
    </message>
    <message>
        <source>N&amp;umber :</source>
        <translation>&amp;Número:</translation>
    </message>
    <message>
        <source>S&amp;heet :</source>
        <translation>H&amp;oja:</translation>
    </message>
    <message>
        <source>S&amp;tart at label</source>
        <translation>&amp;Empezar en la etiqueta</translation>
    </message>
    <message>
        <source>Close up &amp;empty lines</source>
        <translation>&amp;Suprimir líneas vacías</translation>
    </message>
    <message>
        <source>&amp;Offset across</source>
        <translation>&amp;Desplazamiento horizontal</translation>
    </message>
    <message>
        <source>do&amp;wn</source>
        <extracomment>After &quot;Offset across&quot;: the offset downwards.</extracomment>
        <translation>&amp;vertical</translation>
    </message>
    <message>
        <source>&amp;Alignment Page</source>
        <translation>&amp;Página de alineación</translation>
    </message>
    <message>
        <source>All makers</source>
        <translation>Todos los fabricantes</translation>
    </message>
    <message>
        <source>No label stock is installed (the package glabels-data); labels print in character cells.</source>
        <translation>No hay hojas de etiquetas instaladas (el paquete glabels-data); las etiquetas se imprimen en celdas de caracteres.</translation>
    </message>
    <message>
        <source>mm for PDF files</source>
        <translation>mm para archivos PDF</translation>
    </message>
    <message>
        <source>mm for %1</source>
        <translation>mm para %1</translation>
    </message>
    <message>
        <source>Labels print in character cells, as the Label Report settings say.</source>
        <translation>Las etiquetas se imprimen en celdas de caracteres, según la configuración del Informe de etiquetas.</translation>
    </message>
    <message>
        <source>%1 labels (%2) of %3 x %4 %5 on %6 paper</source>
        <translation>%1 etiquetas (%2) de %3 x %4 %5 en papel %6</translation>
    </message>
</context>
<context>
    <name>LanguageWindow</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The language of the windows:</source>
        <translation>El idioma de las ventanas:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Filemint speaks %1 from its next start.</source>
        <translation>Filemint hablará %1 a partir del próximo inicio.</translation>
    </message>
</context>
<context>
    <name>LookupCount</name>
    <message>
        <source>Look-up</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Look-up: %1 of %2</source>
        <translation>Búsqueda: %1 de %2</translation>
    </message>
    <message>
        <source>Sorted by %1</source>
        <translation>Ordenado por %1</translation>
    </message>
    <message>
        <source>%1, sorted by %2</source>
        <translation>%1, ordenado por %2</translation>
    </message>
    <message>
        <source>Joined with %1, look-up: %2 of %3</source>
        <translation>Unida con %1, búsqueda: %2 de %3</translation>
    </message>
    <message>
        <source>Joined with %1</source>
        <translation>Unida con %1</translation>
    </message>
</context>
<context>
    <name>MDIForm1</name>
    <message>
        <source>Minimize Active Form</source>
        <translation>Minimizar la ventana activa</translation>
    </message>
    <message>
        <source>Open selected form</source>
        <translation>Abrir la ventana elegida</translation>
    </message>
    <message>
        <source>Create a new DataBase</source>
        <translation>Crear una base de datos nueva</translation>
    </message>
    <message>
        <source>Create a New Table</source>
        <translation>Crear una tabla nueva</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Crear un informe</translation>
    </message>
    <message>
        <source>Browse Records</source>
        <translation>Examinar registros</translation>
    </message>
    <message>
        <source>Add Record</source>
        <translation>Añadir registro</translation>
    </message>
    <message>
        <source>Change Record</source>
        <translation>Cambiar registro</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Configurar impresora</translation>
    </message>
    <message>
        <source>Filemint Help</source>
        <translation>Ayuda de Filemint</translation>
    </message>
    <message>
        <source>&amp;DataBase</source>
        <translation>&amp;Base de datos</translation>
    </message>
    <message>
        <source>Create Data&amp;base</source>
        <translation>Crear base de &amp;datos</translation>
    </message>
    <message>
        <source>C&amp;hoose Table</source>
        <translation>&amp;Elegir tabla</translation>
    </message>
    <message>
        <source>C&amp;reate Table</source>
        <translation>Crear &amp;tabla</translation>
    </message>
    <message>
        <source>&amp;Delete Table</source>
        <translation>Borrar tab&amp;la</translation>
    </message>
    <message>
        <source>&amp;Add Record</source>
        <translation>&amp;Añadir registro</translation>
    </message>
    <message>
        <source>&amp;Change Record</source>
        <translation>Ca&amp;mbiar registro</translation>
    </message>
    <message>
        <source>&amp;Query</source>
        <extracomment>a verb: look up records</extracomment>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>E&amp;xaminar</translation>
    </message>
    <message>
        <source>D&amp;elete Record</source>
        <translation>Borrar re&amp;gistro</translation>
    </message>
    <message>
        <source>&amp;SetUp</source>
        <translation>&amp;Configurar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>&amp;Informes</translation>
    </message>
    <message>
        <source>&amp;Custom Page</source>
        <translation>&amp;Página personalizada</translation>
    </message>
    <message>
        <source>&amp;Labels</source>
        <translation>&amp;Etiquetas</translation>
    </message>
    <message>
        <source>&amp;Table List</source>
        <translation>&amp;Lista de tabla</translation>
    </message>
    <message>
        <source>&amp;Printer</source>
        <translation>Im&amp;presora</translation>
    </message>
    <message>
        <source>Printer &amp;Setup</source>
        <translation>&amp;Configurar impresora</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Show &amp;All Records</source>
        <translation>Mostrar &amp;todos los registros</translation>
    </message>
    <message>
        <source>S&amp;ort Records...</source>
        <translation>&amp;Ordenar registros...</translation>
    </message>
    <message>
        <source>&amp;Table View</source>
        <translation>&amp;Vista de tabla</translation>
    </message>
    <message>
        <source>Sa&amp;ve Look-up...</source>
        <translation>&amp;Guardar búsqueda...</translation>
    </message>
    <message>
        <source>Saved &amp;Look-ups...</source>
        <translation>&amp;Búsquedas guardadas...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>E&amp;xchange</source>
        <translation>Interca&amp;mbio</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>&amp;Importar CSV...</translation>
    </message>
    <message>
        <source>Import Sp&amp;readsheet...</source>
        <translation>Importar &amp;hoja de cálculo...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exportar CSV...</translation>
    </message>
    <message>
        <source>Export &amp;Spreadsheet...</source>
        <translation>Exportar h&amp;oja de cálculo...</translation>
    </message>
    <message>
        <source>Connect to &amp;Server...</source>
        <translation>Conectar con el &amp;servidor...</translation>
    </message>
    <message>
        <source>Copy DataBase to Server...</source>
        <translation>Copiar base de datos al servidor...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Restore a Safety Copy...</source>
        <translation>&amp;Restaurar una copia de seguridad...</translation>
    </message>
    <message>
        <source>&amp;Deleted Records...</source>
        <translation>Registros &amp;borrados...</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Idioma...</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <source>Change &amp;Table...</source>
        <translation>Cambiar &amp;tabla...</translation>
    </message>
    <message>
        <source>Current Directory :</source>
        <translation>Directorio actual:</translation>
    </message>
    <message>
        <source>DataBase :</source>
        <translation>Base de datos:</translation>
    </message>
</context>
<context>
    <name>MenuBuilder</name>
    <message>
        <source>&amp;Window</source>
        <translation>Ve&amp;ntana</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>NetworkShareWarning</name>
    <message>
        <source>%1 is on a network share (%2).

A database file used over a network can be damaged when the connection drops during a change, or when two computers change it at once, since the network does not always keep the file&apos;s locks.

To share a database safely, keep it on a database server: Exchange, Copy DataBase to Server... copies this file to one.</source>
        <translation>%1 está en una carpeta compartida de red (%2).

Un archivo de base de datos usado a través de una red puede dañarse cuando la conexión se corta durante un cambio, o cuando dos ordenadores lo cambian a la vez, ya que la red no siempre mantiene los bloqueos del archivo.

Para compartir una base de datos de forma segura, guárdela en un servidor de base de datos: Intercambio, Copiar base de datos al servidor... copia este archivo a uno.</translation>
    </message>
    <message>
        <source>Network Share</source>
        <translation>Carpeta compartida de red</translation>
    </message>
</context>
<context>
    <name>PaperPageDevice</name>
    <message>
        <source>no file name</source>
        <translation>ningún nombre de archivo</translation>
    </message>
    <message>
        <source>the pages could not be started</source>
        <translation>no se pudieron empezar las páginas</translation>
    </message>
    <message>
        <source>a new page could not be started</source>
        <translation>no se pudo empezar una página nueva</translation>
    </message>
    <message>
        <source>the pages could not be ended</source>
        <translation>no se pudieron terminar las páginas</translation>
    </message>
    <message>
        <source>printer %1</source>
        <translation>impresora %1</translation>
    </message>
    <message>
        <source>lp cannot be run</source>
        <translation>no se puede ejecutar lp</translation>
    </message>
    <message>
        <source>lp gave no reason</source>
        <translation>lp no dio ningún motivo</translation>
    </message>
</context>
<context>
    <name>PasswordKeyring</name>
    <message>
        <source>The desktop keyring did not answer.</source>
        <translation>El llavero del escritorio no ha respondido.</translation>
    </message>
    <message>
        <source>No desktop keyring answers.</source>
        <translation>No responde ningún llavero del escritorio.</translation>
    </message>
    <message>
        <source>The desktop keyring refused access.</source>
        <translation>El llavero del escritorio ha denegado el acceso.</translation>
    </message>
    <message>
        <source>The desktop keyring failed: %1</source>
        <translation>El llavero del escritorio ha fallado: %1</translation>
    </message>
</context>
<context>
    <name>PrintDestination</name>
    <message>
        <source>Print to File</source>
        <translation>Imprimir en un archivo</translation>
    </message>
    <message>
        <source>Filemint report</source>
        <translation>Informe de Filemint</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Print %1 on the printer %2?</source>
        <translation>¿Imprimir %1 en la impresora %2?</translation>
    </message>
    <message>
        <source>
The printer %1 is set up for %2 paper; these sheets are %3. Put %3 sheets in first.</source>
        <translation>
La impresora %1 está configurada para papel %2; estas hojas son %3. Ponga primero hojas %3.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>PrintError</name>
    <message>
        <source>The PDF file cannot be created</source>
        <translation>No se puede crear el archivo PDF</translation>
    </message>
    <message>
        <source>The PDF file cannot be written</source>
        <translation>No se puede escribir el archivo PDF</translation>
    </message>
    <message>
        <source>The printer did not take the job</source>
        <translation>La impresora no aceptó el trabajo</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Imprimiendo</translation>
    </message>
</context>
<context>
    <name>PrinterDialog</name>
    <message>
        <source>Printer Setup</source>
        <translation>Configurar impresora</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>%1 record</source>
        <translation>%1 registro</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 registros</translation>
    </message>
    <message>
        <source>%1 table</source>
        <translation>%1 tabla</translation>
    </message>
    <message>
        <source>%1 tables</source>
        <translation>%1 tablas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ReadProgress</name>
    <message>
        <source>Reading records...</source>
        <translation>Leyendo registros...</translation>
    </message>
    <message>
        <source>Reading records</source>
        <translation>Leyendo registros</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>%4 añadió %1 a %2 el %3. ¿Deshacer la adición?</translation>
    </message>
    <message>
        <source>Take back the addition of %1 in %2, made %3?</source>
        <translation>Se añadió %1 a %2 el %3. ¿Deshacer la adición?</translation>
    </message>
    <message>
        <source>Take back the change of %1 in %2, made %3 by %4?</source>
        <translation>%4 cambió %1 en %2 el %3. ¿Deshacer el cambio?</translation>
    </message>
    <message>
        <source>Take back the change of %1 in %2, made %3?</source>
        <translation>Se cambió %1 en %2 el %3. ¿Deshacer el cambio?</translation>
    </message>
    <message>
        <source>Take back the deletion of %1 in %2, made %3 by %4?</source>
        <translation>%4 borró %1 de %2 el %3. ¿Deshacer el borrado?</translation>
    </message>
    <message>
        <source>Take back the deletion of %1 in %2, made %3?</source>
        <translation>Se borró %1 de %2 el %3. ¿Deshacer el borrado?</translation>
    </message>
    <message>
        <source>%1 has been changed since, by another user or another program: taking back the addition of it would lose their change, so it is left as it is.</source>
        <translation>Desde entonces, otro usuario u otro programa ha cambiado %1: deshacer su adición perdería ese cambio, así que se deja como está.</translation>
    </message>
    <message>
        <source>%1 has been changed since, by another user or another program: taking back the change of it would lose their change, so it is left as it is.</source>
        <translation>Desde entonces, otro usuario u otro programa ha cambiado %1: deshacer el cambio perdería el cambio posterior, así que se deja como está.</translation>
    </message>
    <message>
        <source>%1 has been changed since, by another user or another program: taking back the deletion of it would lose their change, so it is left as it is.</source>
        <translation>Desde entonces, otro usuario u otro programa ha cambiado %1: deshacer su borrado perdería ese cambio, así que se deja como está.</translation>
    </message>
    <message>
        <source>Taken back: the addition of %1</source>
        <translation>Adición deshecha: %1</translation>
    </message>
    <message>
        <source>Taken back: the change of %1</source>
        <translation>Cambio deshecho: %1</translation>
    </message>
    <message>
        <source>Taken back: the deletion of %1</source>
        <translation>Borrado deshecho: %1</translation>
    </message>
    <message>
        <source>No stored change of %1 is left to take back.</source>
        <translation>No queda ningún cambio guardado de %1 que deshacer.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
</context>
<context>
    <name>ReportPrinted</name>
    <message>
        <source>1 page printed</source>
        <translation>1 página impresa</translation>
    </message>
    <message>
        <source>%1 pages printed</source>
        <translation>%1 páginas impresas</translation>
    </message>
    <message>
        <source>1 page to %1</source>
        <translation>1 página en %1</translation>
    </message>
    <message>
        <source>%1 pages to %2</source>
        <translation>%1 páginas en %2</translation>
    </message>
</context>
<context>
    <name>ReportRun</name>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Wider Than The Page</source>
        <translation>Más ancho que la página</translation>
    </message>
    <message>
        <source>There are no records to print.</source>
        <translation>No hay ningún registro que imprimir.</translation>
    </message>
    <message>
        <source>No Records</source>
        <translation>Ningún registro</translation>
    </message>
</context>
<context>
    <name>RestoreCopyWindow</name>
    <message>
        <source>Restore a Safety Copy</source>
        <translation>Restaurar una copia de seguridad</translation>
    </message>
    <message>
        <source>Safety copies of %1, newest first:</source>
        <translation>Copias de seguridad de %1, la más reciente primero:</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Hecha</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Tables and records</source>
        <translation>Tablas y registros</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>no tables</source>
        <translation>ninguna tabla</translation>
    </message>
    <message>
        <source>(cannot be read: damaged)</source>
        <translation>(no se puede leer: dañada)</translation>
    </message>
    <message>
        <source>Put %1 back as it was on %2?
The file as it is now is kept as a safety copy first.</source>
        <translation>¿Devolver %1 a como estaba el %2?
Antes se guarda el archivo tal como está ahora como copia de seguridad.</translation>
    </message>
</context>
<context>
    <name>SafetyCommands</name>
    <message>
        <source>Restore a Safety Copy</source>
        <translation>Restaurar una copia de seguridad</translation>
    </message>
    <message>
        <source>%1 is a database on a server: no safety copies exist there, as they are made of database files only.</source>
        <translation>%1 es una base de datos de un servidor: allí no existen copias de seguridad, ya que solo se hacen de archivos de base de datos.</translation>
    </message>
    <message>
        <source>No safety copies of %1 have been made yet.</source>
        <translation>Todavía no se ha hecho ninguna copia de seguridad de %1.</translation>
    </message>
</context>
<context>
    <name>SafetyCopies</name>
    <message>
        <source>First open of the day</source>
        <translation>Primera apertura del día</translation>
    </message>
    <message>
        <source>Before Delete Table</source>
        <translation>Antes de Borrar tabla</translation>
    </message>
    <message>
        <source>Before an import into a table</source>
        <translation>Antes de una importación en una tabla</translation>
    </message>
    <message>
        <source>Before a restore</source>
        <translation>Antes de una restauración</translation>
    </message>
    <message>
        <source>Before Change Table</source>
        <translation>Antes de Cambiar tabla</translation>
    </message>
</context>
<context>
    <name>SafetyCopy</name>
    <message>
        <source>there is not enough free space on the disk.</source>
        <translation>no hay suficiente espacio libre en el disco.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made or written.</source>
        <translation>la carpeta %1 no se puede crear ni escribir.</translation>
    </message>
    <message>
        <source>Making a safety copy of %1...</source>
        <translation>Haciendo una copia de seguridad de %1...</translation>
    </message>
    <message>
        <source>The safety copy of %1 was cancelled.
Go on without one?</source>
        <translation>Se ha cancelado la copia de seguridad de %1.
¿Continuar sin ella?</translation>
    </message>
    <message>
        <source>No safety copy of %1 could be made: %2
Go on without one?</source>
        <translation>No se ha podido hacer ninguna copia de seguridad de %1: %2
¿Continuar sin ella?</translation>
    </message>
    <message>
        <source>No safety copy is made of a database on a server.</source>
        <translation>No se hacen copias de seguridad de una base de datos de un servidor.</translation>
    </message>
    <message>
        <source>Safety Copy</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>No safety copy of %1 was made today: %2</source>
        <translation>Hoy no se ha hecho ninguna copia de seguridad de %1: %2</translation>
    </message>
    <message>
        <source>Restore a Safety Copy</source>
        <translation>Restaurar una copia de seguridad</translation>
    </message>
    <message>
        <source>The safety copy %1 is damaged (%2). It was not restored and is left as it is; %3 is unchanged.</source>
        <translation>La copia de seguridad %1 está dañada (%2). No se ha restaurado y se deja como está; %3 no ha cambiado.</translation>
    </message>
    <message>
        <source>%1 is still open in Filemint.</source>
        <translation>%1 sigue abierta en Filemint.</translation>
    </message>
    <message>
        <source>Restoring %1...</source>
        <translation>Restaurando %1...</translation>
    </message>
    <message>
        <source>another program is changing %1 now. Try again when it is done.</source>
        <translation>otro programa está cambiando %1 ahora. Vuelva a intentarlo cuando termine.</translation>
    </message>
    <message>
        <source>the safety copy %1 is damaged.</source>
        <translation>la copia de seguridad %1 está dañada.</translation>
    </message>
    <message>
        <source>%1 was not restored: %2</source>
        <translation>No se ha restaurado %1: %2</translation>
    </message>
    <message>
        <source>%1
Nothing was changed.</source>
        <translation>%1
No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>%1 restored; the file as it was is kept as a safety copy.</source>
        <translation>%1 restaurada; el archivo tal como estaba se guarda como copia de seguridad.</translation>
    </message>
    <message>
        <source>%1 restored; no safety copy of the file as it was is kept.</source>
        <translation>%1 restaurada; no se guarda ninguna copia de seguridad del archivo tal como estaba.</translation>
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
        <translation>%1, cifrada</translation>
    </message>
</context>
<context>
    <name>SavedLookupsWindow</name>
    <message>
        <source>Saved look-ups</source>
        <translation>Búsquedas guardadas</translation>
    </message>
    <message>
        <source>&amp;Saved look-ups:</source>
        <translation>Búsquedas &amp;guardadas:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;New name:</source>
        <translation>Nombre n&amp;uevo:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Guar&amp;dar</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Ejecutar</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>&amp;Cambiar nombre</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>There is no look-up to save: look up records with Query, or sort them, first.</source>
        <translation>No hay ninguna búsqueda que guardar: busque primero registros con Buscar, u ordénelos.</translation>
    </message>
    <message>
        <source>Type a name for the look-up.</source>
        <translation>Escriba un nombre para la búsqueda.</translation>
    </message>
    <message>
        <source>A look-up called &quot;%1&quot; is saved already. Replace it?</source>
        <translation>Ya hay una búsqueda guardada llamada «%1». ¿Reemplazarla?</translation>
    </message>
    <message>
        <source>Look-up &quot;%1&quot; saved</source>
        <translation>Búsqueda «%1» guardada</translation>
    </message>
    <message>
        <source>The look-up &quot;%1&quot; uses the field &quot;%2&quot;, which the table %3 no longer has.</source>
        <translation>La búsqueda «%1» usa el campo «%2», que la tabla %3 ya no tiene.</translation>
    </message>
    <message>
        <source>Type the new name into the box.</source>
        <translation>Escriba el nombre nuevo en el cuadro.</translation>
    </message>
    <message>
        <source>Delete the saved look-up &quot;%1&quot;?</source>
        <translation>¿Borrar la búsqueda guardada «%1»?</translation>
    </message>
    <message>
        <source>Save Look-up</source>
        <translation>Guardar búsqueda</translation>
    </message>
    <message>
        <source>Saved Look-ups</source>
        <translation>Búsquedas guardadas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ServerAddress</name>
    <message>
        <source>Type the name of the server (localhost for this computer).</source>
        <translation>Escriba el nombre del servidor (localhost para este ordenador).</translation>
    </message>
    <message>
        <source>The port is a number from 1 to 65535 (the server&apos;s usual one is 5432).</source>
        <translation>El puerto es un número de 1 a 65535 (el habitual del servidor es 5432).</translation>
    </message>
    <message>
        <source>Type the name of the database on the server.</source>
        <translation>Escriba el nombre de la base de datos en el servidor.</translation>
    </message>
    <message>
        <source>A name cannot hold control characters.</source>
        <translation>Un nombre no puede contener caracteres de control.</translation>
    </message>
    <message>
        <source>Choose the CA file: the certificate of the authority that signed the server&apos;s certificate.</source>
        <translation>Elija el archivo de CA: el certificado de la autoridad que firmó el certificado del servidor.</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 is a database, %2 the folder of the server&apos;s socket</extracomment>
        <translation>%1 en %2</translation>
    </message>
</context>
<context>
    <name>ServerCommands</name>
    <message>
        <source>Connect to Server</source>
        <translation>Conectar con el servidor</translation>
    </message>
    <message>
        <source>Copy DataBase to Server</source>
        <translation>Copiar base de datos al servidor</translation>
    </message>
    <message>
        <source>%1 table with %2 record copied to %3.
Open the copied database now?</source>
        <translation>%1 tabla con %2 registro copiada a %3.
¿Abrir ahora la base de datos copiada?</translation>
    </message>
    <message>
        <source>%1 table with %2 records copied to %3.
Open the copied database now?</source>
        <translation>%1 tabla con %2 registros copiada a %3.
¿Abrir ahora la base de datos copiada?</translation>
    </message>
    <message>
        <source>%1 tables with %2 record copied to %3.
Open the copied database now?</source>
        <translation>%1 tablas con %2 registro copiadas a %3.
¿Abrir ahora la base de datos copiada?</translation>
    </message>
    <message>
        <source>%1 tables with %2 records copied to %3.
Open the copied database now?</source>
        <translation>%1 tablas con %2 registros copiadas a %3.
¿Abrir ahora la base de datos copiada?</translation>
    </message>
    <message>
        <source>Copying %1 to %2...</source>
        <translation>Copiando %1 a %2...</translation>
    </message>
    <message>
        <source>The copy of %1 to %2 was cancelled; nothing was left on the server.</source>
        <translation>Se ha cancelado la copia de %1 a %2; no ha quedado nada en el servidor.</translation>
    </message>
    <message>
        <source>The current database is on a server already. Choose a database file to copy.</source>
        <translation>La base de datos actual ya está en un servidor. Elija un archivo de base de datos para copiarlo.</translation>
    </message>
    <message>
        <source>The current database is on a server already. Copy the database file %1, the last one in use?</source>
        <translation>La base de datos actual ya está en un servidor. ¿Copiar el archivo de base de datos %1, el último que se usó?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: %2</source>
        <translation>No se puede abrir «%1»: %2</translation>
    </message>
    <message>
        <source>Open DataBase</source>
        <translation>Abrir base de datos</translation>
    </message>
</context>
<context>
    <name>ServerWaitWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Waiting for the server</source>
        <translation>Esperando al servidor</translation>
    </message>
    <message numerus="yes">
        <source>The database server has not answered for %n seconds.
Cancel gives the work up; what you typed stays in the window.</source>
        <translation>
            <numerusform>El servidor de base de datos no ha respondido en %n segundo.
Cancelar abandona el trabajo; lo que ha escrito se queda en la ventana.</numerusform>
            <numerusform>El servidor de base de datos no ha respondido en %n segundos.
Cancelar abandona el trabajo; lo que ha escrito se queda en la ventana.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShellError</name>
    <message>
        <source>The folder cannot be opened</source>
        <translation>No se puede abrir la carpeta</translation>
    </message>
    <message>
        <source>The data directory cannot be remembered: this file cannot be written</source>
        <translation>No se puede recordar el directorio de datos: no se puede escribir este archivo</translation>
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
        <translation>%1 descendente</translation>
    </message>
</context>
<context>
    <name>SortRecordsWindow</name>
    <message>
        <source>&amp;Sort by</source>
        <translation>&amp;Ordenar por</translation>
    </message>
    <message>
        <source>&amp;Then by</source>
        <translation>&amp;Luego por</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>%1, direction</source>
        <translation>%1, sentido</translation>
    </message>
    <message>
        <source>Records in record order</source>
        <translation>Registros en el orden de introducción</translation>
    </message>
    <message>
        <source>Records sorted by %1</source>
        <translation>Registros ordenados por %1</translation>
    </message>
    <message>
        <source>Sort Records</source>
        <translation>Ordenar registros</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>O.K.</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SpoolFile</name>
    <message>
        <source>it could not be written whole</source>
        <translation>no se pudo escribir entero</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
</context>
<context>
    <name>SpreadsheetReader</name>
    <message>
        <source>too large</source>
        <translation>demasiado grande</translation>
    </message>
    <message>
        <source>it is not an xlsx or ods file, or it is damaged</source>
        <translation>no es un archivo xlsx ni ods, o está dañado</translation>
    </message>
    <message>
        <source>it is an OpenDocument file, but not a spreadsheet</source>
        <translation>es un archivo OpenDocument, pero no una hoja de cálculo</translation>
    </message>
    <message>
        <source>it is protected by a password</source>
        <translation>está protegido con contraseña</translation>
    </message>
    <message>
        <source>it is not an xlsx or ods file</source>
        <translation>no es un archivo xlsx ni ods</translation>
    </message>
    <message>
        <source>it has no sheet</source>
        <translation>no tiene ninguna hoja</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a spreadsheet: %2.</source>
        <translation>«%1» no se puede leer como hoja de cálculo: %2.</translation>
    </message>
    <message>
        <source>its part %1 is damaged</source>
        <translation>su parte %1 está dañada</translation>
    </message>
    <message>
        <source>it has no part %1</source>
        <translation>no tiene ninguna parte %1</translation>
    </message>
    <message>
        <source>its part %1 unpacks to more than a spreadsheet holds (a zip bomb?)</source>
        <translation>su parte %1 se descomprime en más de lo que contiene una hoja de cálculo (¿una bomba zip?)</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>está dañado</translation>
    </message>
    <message>
        <source>its part %1 lies outside the archive</source>
        <translation>su parte %1 está fuera del archivo comprimido</translation>
    </message>
    <message>
        <source>its part %1 declares entities, which a spreadsheet does not</source>
        <translation>su parte %1 declara entidades, lo que una hoja de cálculo no hace</translation>
    </message>
    <message>
        <source>its part %1 is damaged (%2)</source>
        <translation>su parte %1 está dañada (%2)</translation>
    </message>
    <message>
        <source>its sheet %1 points outside the archive</source>
        <translation>su hoja %1 apunta fuera del archivo comprimido</translation>
    </message>
    <message>
        <source>its sheet has more than %1 rows</source>
        <translation>su hoja tiene más de %1 filas</translation>
    </message>
    <message>
        <source>a row has more than %1 columns</source>
        <translation>una fila tiene más de %1 columnas</translation>
    </message>
    <message>
        <source>it is protected by a password, or it is an old Excel file (.xls); save it as .xlsx without a password</source>
        <translation>está protegido con contraseña, o es un archivo antiguo de Excel (.xls); guárdelo como .xlsx sin contraseña</translation>
    </message>
    <message>
        <source>it is protected by a password, or it is an old Excel file</source>
        <translation>está protegido con contraseña, o es un archivo antiguo de Excel</translation>
    </message>
    <message>
        <source>it has no sheet %1</source>
        <translation>no tiene ninguna hoja %1</translation>
    </message>
</context>
<context>
    <name>SpreadsheetSheet</name>
    <message>
        <source>The %1 records do not fit in a spreadsheet: a sheet holds %2 records below its header. Export to CSV instead, which has no such limit. Nothing was exported.</source>
        <translation>Los %1 registros no caben en una hoja de cálculo: una hoja contiene %2 registros debajo de su encabezado. Exporte a CSV, que no tiene ese límite. No se ha exportado nada.</translation>
    </message>
    <message>
        <source>Record %1, field %2 holds a text of %3 characters; a spreadsheet cell holds at most %4. Export to CSV instead, which has no such limit. Nothing was exported.</source>
        <translation>El registro %1, campo %2, contiene un texto de %3 caracteres; una celda de hoja de cálculo contiene como máximo %4. Exporte a CSV, que no tiene ese límite. No se ha exportado nada.</translation>
    </message>
    <message>
        <source>Record %1, field %2 holds binary data, which a spreadsheet cannot hold. Nothing was exported.</source>
        <translation>El registro %1, campo %2, contiene datos binarios, que una hoja de cálculo no puede contener. No se ha exportado nada.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written: %2.</source>
        <translation>No se puede escribir el archivo «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>You must run SETUP before proceding !</source>
        <translation>¡Debe ejecutar Configurar antes de continuar!</translation>
    </message>
    <message>
        <source>Path Error</source>
        <translation>Error de ruta</translation>
    </message>
    <message>
        <source>Open DataBase</source>
        <translation>Abrir base de datos</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>El archivo «%1» no existe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a database that Filemint can open.</source>
        <translation>«%1» no es una base de datos que Filemint pueda abrir.</translation>
    </message>
</context>
<context>
    <name>StockLabels</name>
    <message>
        <source>alignment page</source>
        <extracomment>What is printed, after the sheet&apos;s name: in the print question and the proposed file name (&quot;Avery 5160 alignment page.pdf&quot;).</extracomment>
        <translation>página de alineación</translation>
    </message>
</context>
<context>
    <name>TableDeletion</name>
    <message>
        <source>Must Choose Table !</source>
        <translation>¡Debe elegir una tabla!</translation>
    </message>
    <message>
        <source>No Table</source>
        <translation>Ninguna tabla</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>Borrar tabla</translation>
    </message>
    <message>
        <source>This will totally destroy %1.. Are you SURE ??</source>
        <translation>Esto destruirá por completo %1.. ¿ESTÁ SEGURO?</translation>
    </message>
    <message>
        <source>This will totally destroy %1. Are you SURE ??</source>
        <translation>Esto destruirá por completo %1. ¿ESTÁ SEGURO?</translation>
    </message>
    <message>
        <source>REALLY, REALLY, SURE ??</source>
        <translation>¿DE VERDAD, DE VERDAD ESTÁ SEGURO?</translation>
    </message>
    <message>
        <source>Deleting the table %1...</source>
        <translation>Borrando la tabla %1...</translation>
    </message>
    <message>
        <source>Table is Deleted</source>
        <translation>Tabla borrada</translation>
    </message>
</context>
<context>
    <name>TableListReport</name>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>table list</source>
        <extracomment>What is printed, after the table&apos;s name: in the print question and the proposed file name (&quot;Customers table list.pdf&quot;).</extracomment>
        <translation>lista de tabla</translation>
    </message>
    <message>
        <source>Printing the table list...</source>
        <translation>Imprimiendo la lista de tabla...</translation>
    </message>
    <message>
        <source>The list is %1 columns wide; the page holds %2.
What passes the last column goes on the next line.
Landscape in Printer SetUp gives more columns.</source>
        <translation>La lista tiene %1 columnas de ancho; la página tiene %2.
Lo que pasa de la última columna sigue en la línea siguiente.
La orientación horizontal en Configurar impresora da más columnas.</translation>
    </message>
</context>
<context>
    <name>TableViewWindow</name>
    <message>
        <source>Records</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Table View - %1</source>
        <translation>Vista de tabla - %1</translation>
    </message>
</context>
<context>
    <name>XlsxExport</name>
    <message>
        <source>The file &quot;%1&quot; cannot be written: %2.</source>
        <translation>No se puede escribir el archivo «%1»: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written.</source>
        <translation>No se puede escribir el archivo «%1».</translation>
    </message>
</context>
<context>
    <name>XlsxSheetScanner</name>
    <message>
        <source>a tag or text is longer than a sheet&apos;s can be</source>
        <translation>una etiqueta o un texto es más largo de lo que puede ser en una hoja</translation>
    </message>
    <message>
        <source>it is not in UTF-8</source>
        <translation>no está en UTF-8</translation>
    </message>
    <message>
        <source>the document ends early</source>
        <translation>el documento termina antes de tiempo</translation>
    </message>
    <message>
        <source>it holds no element</source>
        <translation>no contiene ningún elemento</translation>
    </message>
    <message>
        <source>text outside the document</source>
        <translation>texto fuera del documento</translation>
    </message>
    <message>
        <source>a declaration it cannot hold</source>
        <translation>una declaración que no puede contener</translation>
    </message>
    <message>
        <source>it holds bytes that are not UTF-8</source>
        <translation>contiene bytes que no son UTF-8</translation>
    </message>
    <message>
        <source>an entity it does not know</source>
        <translation>una entidad que no conoce</translation>
    </message>
    <message>
        <source>a character reference it cannot read</source>
        <translation>una referencia de carácter que no puede leer</translation>
    </message>
    <message>
        <source>a tag it cannot read</source>
        <translation>una etiqueta que no puede leer</translation>
    </message>
    <message>
        <source>elements nested too deeply</source>
        <translation>elementos anidados a demasiada profundidad</translation>
    </message>
    <message>
        <source>an element inside a value</source>
        <translation>un elemento dentro de un valor</translation>
    </message>
    <message>
        <source>an end tag that does not match its start</source>
        <translation>una etiqueta de cierre que no corresponde a su apertura</translation>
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
        <translation>Aceptar</translation>
    </message>
</context>
</TS>
