<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BoundTextBox</name>
    <message>
        <source>Shift+F2 or a double click shows the whole text</source>
        <translation>Mayús+F2 o un doble clic muestra el texto entero</translation>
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
    <name>PrinterDialog</name>
    <message>
        <source>Printer Setup</source>
        <translation>Configurar impresora</translation>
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
        <translation>No hay ninguna búsqueda que guardar: busque primero registros con Query, u ordénelos.</translation>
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
        <translation>Registros en el orden de los registros</translation>
    </message>
    <message>
        <source>Records sorted by %1</source>
        <translation>Registros ordenados por %1</translation>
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
    <name>TableViewWindow</name>
    <message>
        <source>Records</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Table View - %1</source>
        <translation>Vista de la tabla - %1</translation>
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
