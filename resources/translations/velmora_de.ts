<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="es">
<context>
    <name>AddressRow</name>
    <message>
        <source>Recomendado</source>
        <translation>Empfohlen</translation>
    </message>
    <message>
        <source>Copiar esta dirección</source>
        <translation>Diese Adresse kopieren</translation>
    </message>
</context>
<context>
    <name>AppAppearance</name>
    <message>
        <source>Como este ordenador</source>
        <translation>Wie dieser Computer</translation>
    </message>
    <message>
        <source>Claro</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Oscuro</source>
        <translation>Dunkel</translation>
    </message>
</context>
<context>
    <name>AppCommands</name>
    <message>
        <source>Punto para la izquierda  (%1)</source>
        <translation>Punkt für links  (%1)</translation>
    </message>
    <message>
        <source>Quitar punto a la izquierda  (%1)</source>
        <translation>Punkt von links abziehen  (%1)</translation>
    </message>
    <message>
        <source>Punto para la derecha  (%1)</source>
        <translation>Punkt für rechts  (%1)</translation>
    </message>
    <message>
        <source>Quitar punto a la derecha  (%1)</source>
        <translation>Punkt von rechts abziehen  (%1)</translation>
    </message>
    <message>
        <source>Cambiar saque  (%1)</source>
        <translation>Aufschlag wechseln  (%1)</translation>
    </message>
    <message>
        <source>Intercambiar lados  (%1)</source>
        <translation>Seiten tauschen  (%1)</translation>
    </message>
    <message>
        <source>Tiempo muerto izquierda  (%1)</source>
        <translation>Auszeit links  (%1)</translation>
    </message>
    <message>
        <source>Tiempo muerto derecha  (%1)</source>
        <translation>Auszeit rechts  (%1)</translation>
    </message>
    <message>
        <source>Archivo</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Partido</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Ajustes…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Volver al inicio</source>
        <translation>Zurück zum Start</translation>
    </message>
    <message>
        <source>Base de datos de jugadores</source>
        <translation>Spielerdatenbank</translation>
    </message>
    <message>
        <source>Acta del encuentro</source>
        <translation>Spielbericht</translation>
    </message>
    <message>
        <source>Conexiones y OBS</source>
        <translation>Verbindungen und OBS</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Ocultar tanteos de los sets</source>
        <translation>Satzergebnisse ausblenden</translation>
    </message>
    <message>
        <source>Mostrar tanteos de los sets</source>
        <translation>Satzergebnisse einblenden</translation>
    </message>
    <message>
        <source>Ocultar pantalla de partido</source>
        <translation>Spielbildschirm ausblenden</translation>
    </message>
    <message>
        <source>Mostrar pantalla de partido</source>
        <translation>Spielbildschirm einblenden</translation>
    </message>
    <message>
        <source>Mostrar u ocultar marcador en pantalla</source>
        <translation>Anzeigetafel auf dem Bildschirm ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Desactivar salida OBS</source>
        <translation>OBS-Ausgabe deaktivieren</translation>
    </message>
    <message>
        <source>Activar salida OBS</source>
        <translation>OBS-Ausgabe aktivieren</translation>
    </message>
    <message>
        <source>Atajos de teclado</source>
        <translation>Tastaturkürzel</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>Como este ordenador</source>
        <translation>Wie dieser Computer</translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <source>Resetear</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Marcador</source>
        <translation>Spielstand</translation>
    </message>
    <message>
        <source>Pone los puntos del set actual a cero</source>
        <translation>Setzt die Punkte des laufenden Satzes auf null</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Sätze</translation>
    </message>
    <message>
        <source>Borra los sets ganados y empieza el partido de nuevo</source>
        <translation>Löscht die gewonnenen Sätze und beginnt das Spiel von vorn</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Tarjetas</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Quita las tarjetas amarillas y rojas de los dos jugadores</source>
        <translation>Entfernt die gelben und roten Karten beider Spieler</translation>
    </message>
    <message>
        <source>Escudos</source>
        <translation>Wappen</translation>
    </message>
    <message>
        <source>Equipos</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Cargar los escudos de los dos equipos (también arrastrándolos)</source>
        <translation>Die Wappen beider Teams laden (auch per Ziehen und Ablegen)</translation>
    </message>
    <message>
        <source>Mando</source>
        <translation>Fernbedienung</translation>
    </message>
    <message>
        <source>En el navegador</source>
        <translation>Im Browser</translation>
    </message>
    <message>
        <source>Partido</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Muestra u oculta la pantalla de intermedio de partido</source>
        <translation>Blendet den Spielergebnis-Bildschirm ein oder aus</translation>
    </message>
    <message>
        <source>Mostrar u ocultar intermedio de partido</source>
        <translation>Spielergebnis-Bildschirm ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Muestra u oculta los parciales de cada set en el marcador</source>
        <translation>Blendet die Ergebnisse der einzelnen Sätze auf der Anzeige ein oder aus</translation>
    </message>
    <message>
        <source>Mostrar u ocultar sets en pantalla</source>
        <translation>Sätze auf dem Bildschirm ein- oder ausblenden</translation>
    </message>
</context>
<context>
    <name>CardsRow</name>
    <message>
        <source>Sin tarjetas</source>
        <translation>Keine Karten</translation>
    </message>
</context>
<context>
    <name>ChooserDialog</name>
    <message>
        <source>No se encuentra «%1». Comprueba que el nombre está bien escrito.</source>
        <translation>„%1“ wurde nicht gefunden. Prüfen Sie, ob der Name richtig geschrieben ist.</translation>
    </message>
    <message>
        <source>«%1» ya existe. ¿Quieres reemplazarlo?</source>
        <translation>„%1“ ist bereits vorhanden. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ConnectionsStyle</name>
    <message>
        <source>Listo</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Cerrar esta ventana</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
</context>
<context>
    <name>DoublesPairSelectorView</name>
    <message>
        <source>Jugador %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Dobles de desempate</source>
        <translation>Entscheidungsdoppel</translation>
    </message>
    <message>
        <source>Selecciona dos jugadores de cada equipo para jugar el partido decisivo.</source>
        <translation>Wählen Sie zwei Spieler jeder Mannschaft für das entscheidende Spiel.</translation>
    </message>
    <message>
        <source>Equipo local</source>
        <translation>Heimmannschaft</translation>
    </message>
    <message>
        <source>Equipo visitante</source>
        <translation>Gastmannschaft</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Volver sin elegir las parejas</source>
        <translation>Zurück, ohne die Paare zu wählen</translation>
    </message>
    <message>
        <source>Continuar</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Empezar el partido de dobles con las parejas elegidas</source>
        <translation>Das Doppel mit den gewählten Paaren beginnen</translation>
    </message>
</context>
<context>
    <name>EditCapsuleButton</name>
    <message>
        <source>Editar</source>
        <translation>Bearbeiten</translation>
    </message>
</context>
<context>
    <name>EditSetSheet</name>
    <message>
        <source>Corregir set %1</source>
        <translation>Satz %1 korrigieren</translation>
    </message>
    <message>
        <source>Pon el tanteo final de este set. El marcador, OBS, la pantalla y el acta se actualizan solos.</source>
        <translation>Gib den Endstand dieses Satzes ein. Anzeigetafel, OBS, Bildschirm und Spielbericht aktualisieren sich von selbst.</translation>
    </message>
    <message>
        <source>Puntos de %1</source>
        <translation>Punkte von %1</translation>
    </message>
    <message>
        <source>Puntos de la izquierda</source>
        <translation>Punkte links</translation>
    </message>
    <message>
        <source>Puntos de la derecha</source>
        <translation>Punkte rechts</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cerrar sin cambiar nada</source>
        <translation>Schließen, ohne etwas zu ändern</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Guardar el nuevo tanteo de este set</source>
        <translation>Den neuen Stand dieses Satzes speichern</translation>
    </message>
</context>
<context>
    <name>EncounterFinishedPopup</name>
    <message>
        <source>Fin del encuentro</source>
        <translation>Ende der Begegnung</translation>
    </message>
    <message>
        <source>Ha ganado</source>
        <translation>Gewonnen hat</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>Annehmen</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Imágenes</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Vídeos</source>
        <translation>Videos</translation>
    </message>
</context>
<context>
    <name>FirstServiceSheet</name>
    <message>
        <source>Comenzar partido</source>
        <translation>Spiel beginnen</translation>
    </message>
    <message>
        <source>¿Quién tiene el primer servicio?</source>
        <translation>Wer hat den ersten Aufschlag?</translation>
    </message>
    <message>
        <source>Saca izquierda</source>
        <translation>Links schlägt auf</translation>
    </message>
    <message>
        <source>Saca derecha</source>
        <translation>Rechts schlägt auf</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Gender</name>
    <message>
        <source>Masculino</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>Femenino</source>
        <translation>Weiblich</translation>
    </message>
</context>
<context>
    <name>GeneralArenaScoreboard</name>
    <message>
        <source>PARTIDO</source>
        <translation>SPIEL</translation>
    </message>
    <message>
        <source>DE 7</source>
        <translation>VON 7</translation>
    </message>
</context>
<context>
    <name>GeneralBroadcastScoreboard</name>
    <message>
        <source>PARTIDOS</source>
        <translation>SPIELE</translation>
    </message>
</context>
<context>
    <name>GeneralCanvas</name>
    <message>
        <source>LOCAL</source>
        <translation>HEIM</translation>
    </message>
    <message>
        <source>VISITANTE</source>
        <translation>GAST</translation>
    </message>
</context>
<context>
    <name>GeneralLayoutMode</name>
    <message>
        <source>Estadio</source>
        <translation>Stadion</translation>
    </message>
    <message>
        <source>Pabellón</source>
        <translation>Halle</translation>
    </message>
    <message>
        <source>Videomarcador</source>
        <translation>Videowand</translation>
    </message>
</context>
<context>
    <name>GeneralScoreData</name>
    <message>
        <source>Local</source>
        <translation>Heim</translation>
    </message>
    <message>
        <source>Visitante</source>
        <translation>Gast</translation>
    </message>
</context>
<context>
    <name>GeneralScoreboardPage</name>
    <message>
        <source>Marcador General</source>
        <translation>Begegnungsanzeige</translation>
    </message>
    <message>
        <source>El resultado del encuentro por equipos, para la pantalla del pabellón entre partidos.</source>
        <translation>Das Ergebnis der Mannschaftsbegegnung, für die Hallenanzeige zwischen den Spielen.</translation>
    </message>
    <message>
        <source>Diseño</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Diseño del marcador General</source>
        <translation>Design der Begegnungsanzeige</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsPage</name>
    <message>
        <source>Reinicia la app para cambiar el idioma</source>
        <translation>Starte die App neu, um die Sprache zu wechseln</translation>
    </message>
    <message>
        <source>No se pierde nada: el partido y los ajustes están guardados.</source>
        <translation>Nichts geht verloren: Spiel und Einstellungen sind gespeichert.</translation>
    </message>
    <message>
        <source>Reiniciar ahora</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>Más tarde</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>Solo cambia las ventanas de la app. El marcador del proyector y el overlay de OBS mantienen sus colores.</source>
        <translation>Nur die Fenster der App ändern sich. Die Projektoranzeige und das OBS-Overlay behalten ihre Farben.</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>También cambia el acta, el proyector y OBS. El mando del móvil sale en el idioma de cada teléfono.</source>
        <translation>Ändert auch den Spielbericht, den Projektor und OBS. Die Handy-Fernbedienung folgt der Sprache des jeweiligen Telefons.</translation>
    </message>
    <message>
        <source>Idioma de la app, del acta, del proyector y de OBS</source>
        <translation>Sprache der App, des Spielberichts, des Projektors und von OBS</translation>
    </message>
    <message>
        <source>La app cambia sola cuando cambias el modo de este ordenador</source>
        <translation>Die App wechselt von selbst, wenn du den Modus dieses Computers änderst</translation>
    </message>
    <message>
        <source>La app se queda siempre en modo claro</source>
        <translation>Die App bleibt immer hell</translation>
    </message>
    <message>
        <source>La app se queda siempre en modo oscuro</source>
        <translation>Die App bleibt immer dunkel</translation>
    </message>
</context>
<context>
    <name>GeneralStadiumScoreboard</name>
    <message>
        <source>PARTIDOS GANADOS</source>
        <translation>GEWONNENE SPIELE</translation>
    </message>
</context>
<context>
    <name>HelpOBSView</name>
    <message>
        <source>OBS</source>
        <translation>OBS</translation>
    </message>
    <message>
        <source>Móvil y tablet</source>
        <translation>Handy und Tablet</translation>
    </message>
    <message>
        <source>Stream Deck</source>
        <translation>Stream Deck</translation>
    </message>
    <message>
        <source>Teclado</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Diagnóstico</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Punto izquierda</source>
        <translation>Punkt links</translation>
    </message>
    <message>
        <source>Punto derecha</source>
        <translation>Punkt rechts</translation>
    </message>
    <message>
        <source>Quitar punto izquierda</source>
        <translation>Punkt links abziehen</translation>
    </message>
    <message>
        <source>Quitar punto derecha</source>
        <translation>Punkt rechts abziehen</translation>
    </message>
    <message>
        <source>Tiempo muerto izquierda</source>
        <translation>Auszeit links</translation>
    </message>
    <message>
        <source>Tiempo muerto derecha</source>
        <translation>Auszeit rechts</translation>
    </message>
    <message>
        <source>Cambiar saque</source>
        <translation>Aufschlag wechseln</translation>
    </message>
    <message>
        <source>Cambiar lados</source>
        <translation>Seiten wechseln</translation>
    </message>
    <message>
        <source>Calentamiento / Comenzar partido (una tecla)</source>
        <translation>Einspielen / Spiel beginnen (eine Taste)</translation>
    </message>
    <message>
        <source>Confirmar set / Empezar set (una tecla)</source>
        <translation>Satz bestätigen / Satz beginnen (eine Taste)</translation>
    </message>
    <message>
        <source>Diapositivas en OBS</source>
        <translation>Folien in OBS</translation>
    </message>
    <message>
        <source>Mando de partido rápido</source>
        <translation>Fernbedienung schnelles Spiel</translation>
    </message>
    <message>
        <source>Mando de encuentro</source>
        <translation>Fernbedienung Mannschaftsbegegnung</translation>
    </message>
    <message>
        <source>Partido rápido</source>
        <translation>Schnelles Spiel</translation>
    </message>
    <message>
        <source>Encuentro por equipos</source>
        <translation>Mannschaftsbegegnung</translation>
    </message>
    <message>
        <source>Punto para la izquierda</source>
        <translation>Punkt für links</translation>
    </message>
    <message>
        <source>Quitar punto a la izquierda</source>
        <translation>Punkt von links abziehen</translation>
    </message>
    <message>
        <source>Punto para la derecha</source>
        <translation>Punkt für rechts</translation>
    </message>
    <message>
        <source>Quitar punto a la derecha</source>
        <translation>Punkt von rechts abziehen</translation>
    </message>
    <message>
        <source>Intercambiar lados</source>
        <translation>Seiten tauschen</translation>
    </message>
    <message>
        <source>Escuchando en el puerto %1</source>
        <translation>Lauscht auf Port %1</translation>
    </message>
    <message>
        <source>El puerto %1 lo tiene otro programa. ¿Hay otra copia de la app abierta?</source>
        <translation>Ein anderes Programm belegt Port %1. Ist eine weitere Kopie der App geöffnet?</translation>
    </message>
    <message>
        <source>No escucha en el puerto %1. Cierra la app y ábrela otra vez.</source>
        <translation>Lauscht nicht auf Port %1. Schließen Sie die App und öffnen Sie sie erneut.</translation>
    </message>
    <message>
        <source>Comprobando el puerto %1…</source>
        <translation>Port %1 wird geprüft…</translation>
    </message>
    <message>
        <source>No se detecta la red</source>
        <translation>Kein Netzwerk erkannt</translation>
    </message>
    <message>
        <source>La dirección %1 no responde en el puerto %2.</source>
        <translation>Die Adresse %1 antwortet nicht auf Port %2.</translation>
    </message>
    <message>
        <source>Ordenador en %1</source>
        <translation>Computer unter %1</translation>
    </message>
    <message>
        <source>Teclas globales activas: funcionan aunque la app esté detrás.</source>
        <translation>Globale Tasten aktiv: Sie funktionieren auch mit der App im Hintergrund.</translation>
    </message>
    <message>
        <source>Otro programa usa algunas de estas combinaciones.</source>
        <translation>Ein anderes Programm verwendet einige dieser Kombinationen.</translation>
    </message>
    <message>
        <source>Teclas globales no disponibles en esta sesión: solo funcionan con la app delante.</source>
        <translation>Globale Tasten in dieser Sitzung nicht verfügbar: Sie funktionieren nur mit der App im Vordergrund.</translation>
    </message>
    <message>
        <source>Abre el QR con el enlace y el código de acceso</source>
        <translation>Öffnet den QR-Code mit dem Link und dem Zugangscode</translation>
    </message>
    <message>
        <source>Dirección copiada</source>
        <translation>Adresse kopiert</translation>
    </message>
    <message>
        <source>Conexiones y OBS</source>
        <translation>Verbindungen und OBS</translation>
    </message>
    <message>
        <source>Página para OBS</source>
        <translation>Seite für OBS</translation>
    </message>
    <message>
        <source>En OBS, añade una fuente Navegador en una sola escena.</source>
        <translation>Fügen Sie in OBS einer einzigen Szene eine Browser-Quelle hinzu.</translation>
    </message>
    <message>
        <source>Pega la dirección de arriba y pon 1920 × 1080.</source>
        <translation>Fügen Sie die Adresse oben ein und stellen Sie 1920 × 1080 ein.</translation>
    </message>
    <message>
        <source>Listo: la página cambia sola entre marcador, fin de set, fin de partido, tiempo muerto y presentación.</source>
        <translation>Fertig: Die Seite wechselt von selbst zwischen Anzeigetafel, Satzende, Spielende, Auszeit und Präsentation.</translation>
    </message>
    <message>
        <source>Con la salida OBS desactivada en el panel no se ve nada. Estas direcciones no necesitan código.</source>
        <translation>Ist die OBS-Ausgabe im Bedienfeld ausgeschaltet, ist nichts zu sehen. Diese Adressen brauchen keinen Code.</translation>
    </message>
    <message>
        <source>No se detecta la red WiFi de este ordenador. Conéctalo a la WiFi del pabellón para usar el móvil.</source>
        <translation>Das WLAN dieses Computers wird nicht erkannt. Verbinden Sie ihn mit dem WLAN der Halle, um das Handy zu verwenden.</translation>
    </message>
    <message>
        <source>El móvil tiene que estar en la misma WiFi que este ordenador.</source>
        <translation>Das Handy muss im selben WLAN sein wie dieser Computer.</translation>
    </message>
    <message>
        <source>Elige el mando y escanea el QR con la cámara.</source>
        <translation>Wählen Sie die Fernbedienung und scannen Sie den QR-Code mit der Kamera.</translation>
    </message>
    <message>
        <source>El enlace ya lleva el código: no hay que escribir nada.</source>
        <translation>Der Link enthält den Code bereits: Sie müssen nichts eintippen.</translation>
    </message>
    <message>
        <source>Dirección del ordenador</source>
        <translation>Adresse des Computers</translation>
    </message>
    <message>
        <source>Código de acceso</source>
        <translation>Zugangscode</translation>
    </message>
    <message>
        <source>El código cambia cada vez que abres la app: así nadie más de la WiFi puede tocar el marcador.</source>
        <translation>Der Code ändert sich bei jedem Öffnen der App: So kann niemand sonst im WLAN die Anzeigetafel verändern.</translation>
    </message>
    <message>
        <source>En el Stream Deck, usa la acción «Sitio web» con «Solicitud GET en segundo plano» y pega cada dirección. Desde este ordenador no hace falta código.</source>
        <translation>Verwenden Sie am Stream Deck die Aktion „Website“ mit „GET-Anfrage im Hintergrund“ und fügen Sie jede Adresse ein. Von diesem Computer aus ist kein Code nötig.</translation>
    </message>
    <message>
        <source>Volver a intentar</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Pide otra vez las combinaciones, por si el otro programa ya las soltó</source>
        <translation>Fordert die Kombinationen erneut an, falls das andere Programm sie freigegeben hat</translation>
    </message>
    <message>
        <source>Todos los atajos de la app:</source>
        <translation>Alle Tastenkürzel der App:</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Servidor de la app</source>
        <translation>Server der App</translation>
    </message>
    <message>
        <source>Red WiFi</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <source>Teclas con la app detrás</source>
        <translation>Tasten mit der App im Hintergrund</translation>
    </message>
    <message>
        <source>Si OBS no enseña nada: comprueba que la fuente Navegador apunta a /obs y que la salida OBS está activada.</source>
        <translation>Wenn OBS nichts zeigt: Prüfen Sie, ob die Browser-Quelle auf /obs zeigt und die OBS-Ausgabe eingeschaltet ist.</translation>
    </message>
    <message>
        <source>Si el móvil no conecta: misma WiFi que este ordenador y vuelve a escanear el QR (el código cambia al abrir la app).</source>
        <translation>Wenn sich das Handy nicht verbindet: dasselbe WLAN wie dieser Computer, und scannen Sie den QR-Code erneut (der Code ändert sich beim Öffnen der App).</translation>
    </message>
    <message>
        <source>Si las teclas no responden: mira la página Teclado; si otro programa usa las combinaciones, ciérralo y pulsa «Volver a intentar».</source>
        <translation>Wenn die Tasten nicht reagieren: Sehen Sie auf der Seite Tastatur nach; verwendet ein anderes Programm die Kombinationen, schließen Sie es und klicken Sie auf „Erneut versuchen“.</translation>
    </message>
    <message>
        <source>Abrir la página de OBS en el navegador</source>
        <translation>OBS-Seite im Browser öffnen</translation>
    </message>
    <message>
        <source>Para comprobar que la página se ve bien antes de ir a OBS</source>
        <translation>Um zu prüfen, ob die Seite richtig aussieht, bevor Sie zu OBS gehen</translation>
    </message>
</context>
<context>
    <name>KeptAsideBanner</name>
    <message>
        <source>Entendido</source>
        <translation>Verstanden</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsView</name>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Marcador · funcionan aunque la app esté detrás</source>
        <translation>Anzeigetafel · funktionieren auch mit der App im Hintergrund</translation>
    </message>
    <message>
        <source>Punto para la izquierda</source>
        <translation>Punkt für links</translation>
    </message>
    <message>
        <source>Quitar punto a la izquierda</source>
        <translation>Punkt von links abziehen</translation>
    </message>
    <message>
        <source>Punto para la derecha</source>
        <translation>Punkt für rechts</translation>
    </message>
    <message>
        <source>Quitar punto a la derecha</source>
        <translation>Punkt von rechts abziehen</translation>
    </message>
    <message>
        <source>Partido ganado izquierda</source>
        <translation>Spielgewinn links</translation>
    </message>
    <message>
        <source>Quitar partido izquierda</source>
        <translation>Spielgewinn links abziehen</translation>
    </message>
    <message>
        <source>Partido ganado derecha</source>
        <translation>Spielgewinn rechts</translation>
    </message>
    <message>
        <source>Quitar partido derecha</source>
        <translation>Spielgewinn rechts abziehen</translation>
    </message>
    <message>
        <source>Cambiar saque</source>
        <translation>Aufschlag wechseln</translation>
    </message>
    <message>
        <source>Intercambiar lados</source>
        <translation>Seiten tauschen</translation>
    </message>
    <message>
        <source>Tiempo muerto izquierda</source>
        <translation>Auszeit links</translation>
    </message>
    <message>
        <source>Tiempo muerto derecha</source>
        <translation>Auszeit rechts</translation>
    </message>
    <message>
        <source>Pantallas</source>
        <translation>Bildschirme</translation>
    </message>
    <message>
        <source>Marcador en el proyector o la tele</source>
        <translation>Anzeigetafel auf Beamer oder Fernseher</translation>
    </message>
    <message>
        <source>Activar o desactivar la salida OBS</source>
        <translation>OBS-Ausgabe ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Tanteos de los sets</source>
        <translation>Satzergebnisse</translation>
    </message>
    <message>
        <source>Pantalla de partido en OBS</source>
        <translation>Spielbildschirm in OBS</translation>
    </message>
    <message>
        <source>Ventanas</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Volver al inicio</source>
        <translation>Zurück zum Start</translation>
    </message>
    <message>
        <source>Base de datos de jugadores</source>
        <translation>Spielerdatenbank</translation>
    </message>
    <message>
        <source>Acta del encuentro</source>
        <translation>Spielbericht</translation>
    </message>
    <message>
        <source>Conexiones y OBS</source>
        <translation>Verbindungen und OBS</translation>
    </message>
    <message>
        <source>Ajustes</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Esta ventana</source>
        <translation>Dieses Fenster</translation>
    </message>
    <message>
        <source>Atajos de teclado</source>
        <translation>Tastaturkürzel</translation>
    </message>
</context>
<context>
    <name>LogoDropZone</name>
    <message>
        <source>Suelta aquí la imagen</source>
        <translation>Bild hier ablegen</translation>
    </message>
    <message>
        <source>Elegir…</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Elegir la imagen del escudo</source>
        <translation>Wappenbild auswählen</translation>
    </message>
    <message>
        <source>Quitar este escudo</source>
        <translation>Dieses Wappen entfernen</translation>
    </message>
</context>
<context>
    <name>LogoFiles</name>
    <message>
        <source>La imagen es demasiado grande para abrirla.</source>
        <translation>Das Bild ist zu groß zum Öffnen.</translation>
    </message>
    <message>
        <source>El archivo no es una imagen que se pueda abrir.</source>
        <translation>Die Datei ist kein Bild, das sich öffnen lässt.</translation>
    </message>
</context>
<context>
    <name>LogoManagerView</name>
    <message>
        <source>No se ha podido cargar el escudo</source>
        <translation>Das Wappen konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Escudo local cargado</source>
        <translation>Heimwappen geladen</translation>
    </message>
    <message>
        <source>Escudo visitante cargado</source>
        <translation>Gastwappen geladen</translation>
    </message>
    <message>
        <source>Escudo quitado</source>
        <translation>Wappen entfernt</translation>
    </message>
    <message>
        <source>Equipo local</source>
        <translation>Heimmannschaft</translation>
    </message>
    <message>
        <source>Equipo visitante</source>
        <translation>Gastmannschaft</translation>
    </message>
    <message>
        <source>Escudos</source>
        <translation>Wappen</translation>
    </message>
    <message>
        <source>Arrastra la imagen de cada escudo desde el gestor de archivos o pulsa Elegir.</source>
        <translation>Ziehe das Bild jedes Wappens aus der Dateiverwaltung oder tippe auf Auswählen.</translation>
    </message>
    <message>
        <source>PNG con fondo transparente queda mejor. Se ve en el proyector, en OBS y en el acta.</source>
        <translation>Ein PNG mit transparentem Hintergrund wirkt am besten. Es erscheint auf dem Projektor, in OBS und im Spielbericht.</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Cerrar esta ventana</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
</context>
<context>
    <name>MainDashboardView</name>
    <message>
        <source>¿Qué vas a jugar hoy?</source>
        <translation>Was spielst du heute?</translation>
    </message>
    <message>
        <source>Elige cómo empezar. El marcador, OBS y el móvil se conectan solos.</source>
        <translation>Wähle, wie du anfängst. Anzeigetafel, OBS und Handy verbinden sich von selbst.</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Partido rápido</source>
        <translation>Schnelles Spiel</translation>
    </message>
    <message>
        <source>Individual o dobles, un partido suelto</source>
        <translation>Einzel oder Doppel, ein einzelnes Spiel</translation>
    </message>
    <message>
        <source>Empieza un partido suelto, individual o de dobles (Ctrl+N)</source>
        <translation>Startet ein einzelnes Spiel, Einzel oder Doppel (Strg+N)</translation>
    </message>
    <message>
        <source>Encuentro completo</source>
        <translation>Ganze Begegnung</translation>
    </message>
    <message>
        <source>Por equipos: 6 partidos, acta y dobles</source>
        <translation>Mannschaften: 6 Spiele, Spielbericht und Doppel</translation>
    </message>
    <message>
        <source>Empieza un encuentro por equipos de 6 partidos (Ctrl+Mayús+N)</source>
        <translation>Startet eine Mannschaftsbegegnung mit 6 Spielen (Strg+Umschalt+N)</translation>
    </message>
    <message>
        <source>Seguir donde lo dejé</source>
        <translation>Letzte Begegnung fortsetzen</translation>
    </message>
    <message>
        <source>Recupera el último encuentro guardado</source>
        <translation>Holt die zuletzt gespeicherte Begegnung zurück</translation>
    </message>
    <message>
        <source>Continúa el encuentro que quedó guardado la última vez (Ctrl+R)</source>
        <translation>Setzt die beim letzten Mal gespeicherte Begegnung fort (Strg+R)</translation>
    </message>
    <message>
        <source>Herramientas</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Marcador en pantalla</source>
        <translation>Anzeigetafel auf dem Bildschirm</translation>
    </message>
    <message>
        <source>Abre la ventana del marcador en el proyector o la tele</source>
        <translation>Öffnet das Fenster der Anzeigetafel auf dem Beamer oder Fernseher</translation>
    </message>
    <message>
        <source>Jugadores</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Base de datos de jugadores: categorías, estatus e importación desde Excel</source>
        <translation>Spielerdatenbank: Kategorien, Status und Import aus Excel</translation>
    </message>
    <message>
        <source>Escudos</source>
        <translation>Wappen</translation>
    </message>
    <message>
        <source>Cargar los escudos de los dos equipos</source>
        <translation>Die Wappen beider Mannschaften laden</translation>
    </message>
    <message>
        <source>Conexiones y OBS</source>
        <translation>Verbindungen und OBS</translation>
    </message>
    <message>
        <source>Enlaces para OBS, código del mando y QR del móvil</source>
        <translation>Links für OBS, Fernbedienungscode und Handy-QR</translation>
    </message>
    <message>
        <source>Diseño y colores</source>
        <translation>Design und Farben</translation>
    </message>
    <message>
        <source>Modelos y colores del overlay de OBS y del marcador del proyector</source>
        <translation>Vorlagen und Farben des OBS-Overlays und der Beamer-Anzeigetafel</translation>
    </message>
    <message>
        <source>Todos los atajos:</source>
        <translation>Alle Tastenkürzel:</translation>
    </message>
</context>
<context>
    <name>MatchSheetDocument</name>
    <message>
        <source>Acta del partido celebrado en</source>
        <translation>Begegnung ausgetragen in</translation>
    </message>
    <message>
        <source>el día</source>
        <translation>am</translation>
    </message>
    <message>
        <source>de</source>
        <translation>/</translation>
    </message>
    <message>
        <source>a las</source>
        <translation>um</translation>
    </message>
    <message>
        <source>horas.</source>
        <translation>Uhr.</translation>
    </message>
    <message>
        <source>Local de juego</source>
        <translation>Spielort</translation>
    </message>
    <message>
        <source>Competición</source>
        <translation>Wettbewerb</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>J.</source>
        <translation>Sp.</translation>
    </message>
    <message>
        <source>Equipo Local:</source>
        <translation>Heimmannschaft:</translation>
    </message>
    <message>
        <source>Equipo Visitante:</source>
        <translation>Gastmannschaft:</translation>
    </message>
    <message>
        <source>Delegado Visitante:</source>
        <translation>Delegierter Gast:</translation>
    </message>
    <message>
        <source>Delegado Local:</source>
        <translation>Delegierter Heim:</translation>
    </message>
    <message>
        <source>Entrenador Visitante:</source>
        <translation>Trainer Gast:</translation>
    </message>
    <message>
        <source>Entrenador Local:</source>
        <translation>Trainer Heim:</translation>
    </message>
    <message>
        <source>Reserva Vis. 1:</source>
        <translation>Ersatz Gast 1:</translation>
    </message>
    <message>
        <source>Reserva Loc. 1:</source>
        <translation>Ersatz Heim 1:</translation>
    </message>
    <message>
        <source>Reserva Vis. 2:</source>
        <translation>Ersatz Gast 2:</translation>
    </message>
    <message>
        <source>Reserva Loc. 2:</source>
        <translation>Ersatz Heim 2:</translation>
    </message>
    <message>
        <source>Árbitro Principal:</source>
        <translation>Hauptschiedsrichter:</translation>
    </message>
    <message>
        <source>Árbitro Asistente:</source>
        <translation>Schiedsrichterassistent:</translation>
    </message>
    <message>
        <source>GANADOR:</source>
        <translation>SIEGER:</translation>
    </message>
    <message>
        <source>RESULTADO GENERAL (ABC/XYZ):</source>
        <translation>GESAMTERGEBNIS (ABC/XYZ):</translation>
    </message>
    <message>
        <source>JUEGOS (ABC/XYZ):</source>
        <translation>SÄTZE (ABC/XYZ):</translation>
    </message>
    <message>
        <source>FIRMA DEL ÁRBITRO/S:</source>
        <translation>UNTERSCHRIFT SCHIEDSRICHTER:</translation>
    </message>
    <message>
        <source>FIRMA EQUIPO GANADOR:</source>
        <translation>UNTERSCHRIFT SIEGERMANNSCHAFT:</translation>
    </message>
    <message>
        <source>FIRMA EQUIPO PERDEDOR:</source>
        <translation>UNTERSCHRIFT VERLIERERMANNSCHAFT:</translation>
    </message>
    <message>
        <source>ACTA PROTESTADA POR:</source>
        <translation>BERICHT ANGEFOCHTEN VON:</translation>
    </message>
    <message>
        <source>ACTA DEL ENCUENTRO</source>
        <translation>SPIELBERICHT</translation>
    </message>
    <message>
        <source>TEMPORADA %1</source>
        <extracomment>Acta: temporada; %1 es la temporada, p. ej. 2024/2025</extracomment>
        <translation>SAISON %1</translation>
    </message>
    <message>
        <source>Lic:</source>
        <translation>Liz.:</translation>
    </message>
    <message>
        <source>J%1</source>
        <extracomment>Acta: columna del juego (set) número N</extracomment>
        <translation>S%1</translation>
    </message>
    <message>
        <source>JUEG.</source>
        <extracomment>Acta: columna de juegos (sets) ganados</extracomment>
        <translation>SÄTZE</translation>
    </message>
    <message>
        <source>TOT.</source>
        <extracomment>Acta: columna del resultado acumulado</extracomment>
        <translation>GES.</translation>
    </message>
</context>
<context>
    <name>MatchSheetInfo</name>
    <message>
        <source>ciudad</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <source>local de juego</source>
        <translation>Spielort</translation>
    </message>
    <message>
        <source>competición</source>
        <translation>Wettbewerb</translation>
    </message>
    <message>
        <source>temporada</source>
        <translation>Saison</translation>
    </message>
    <message>
        <source>entrenador ABC</source>
        <translation>Trainer ABC</translation>
    </message>
    <message>
        <source>entrenador XYZ</source>
        <translation>Trainer XYZ</translation>
    </message>
    <message>
        <source>árbitro principal</source>
        <translation>Hauptschiedsrichter</translation>
    </message>
</context>
<context>
    <name>MatchSheetInfoForm</name>
    <message>
        <source>Ciudad</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Tu ciudad</source>
        <translation>Dein Ort</translation>
    </message>
    <message>
        <source>Local de juego</source>
        <translation>Spielort</translation>
    </message>
    <message>
        <source>Pabellón Municipal</source>
        <translation>Städtische Sporthalle</translation>
    </message>
    <message>
        <source>Competición</source>
        <translation>Wettbewerb</translation>
    </message>
    <message>
        <source>Superdivisión Femenina</source>
        <translation>Damen-Bundesliga</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Jornada</source>
        <translation>Spieltag</translation>
    </message>
    <message>
        <source>Temporada</source>
        <translation>Saison</translation>
    </message>
    <message>
        <source>Acta protestada por</source>
        <translation>Bericht angefochten von</translation>
    </message>
    <message>
        <source>Vacío si no hay protesta</source>
        <translation>Leer, wenn kein Einspruch vorliegt</translation>
    </message>
    <message>
        <source>Enviar a</source>
        <translation>Senden an</translation>
    </message>
    <message>
        <source>federacion@ejemplo.es, club@ejemplo.es</source>
        <translation>verband@beispiel.de, verein@beispiel.de</translation>
    </message>
    <message>
        <source>Delegado</source>
        <translation>Delegierter</translation>
    </message>
    <message>
        <source>Entrenador</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>Reserva 1</source>
        <translation>Ersatz 1</translation>
    </message>
    <message>
        <source>Reserva 2</source>
        <translation>Ersatz 2</translation>
    </message>
    <message>
        <source>Árbitro principal</source>
        <translation>Hauptschiedsrichter</translation>
    </message>
    <message>
        <source>Árbitro asistente</source>
        <translation>Schiedsrichterassistent</translation>
    </message>
    <message>
        <source>Sin club</source>
        <translation>Ohne Verein</translation>
    </message>
    <message>
        <source>Partido</source>
        <translation>Begegnung</translation>
    </message>
    <message>
        <source>Equipos</source>
        <translation>Mannschaften</translation>
    </message>
    <message>
        <source>Árbitros</source>
        <translation>Schiedsrichter</translation>
    </message>
    <message>
        <source>Protesta</source>
        <translation>Einspruch</translation>
    </message>
    <message>
        <source>Envío por correo</source>
        <translation>Versand per E-Mail</translation>
    </message>
    <message>
        <source>Equipo ABC</source>
        <translation>Mannschaft ABC</translation>
    </message>
    <message>
        <source>Equipo XYZ</source>
        <translation>Mannschaft XYZ</translation>
    </message>
    <message>
        <source>Datos del acta</source>
        <translation>Angaben zum Spielbericht</translation>
    </message>
    <message>
        <source>Se guardan: lo que se repite ya vendrá puesto en el próximo encuentro.</source>
        <translation>Alles wird gespeichert: Was sich wiederholt, ist bei der nächsten Begegnung schon ausgefüllt.</translation>
    </message>
    <message>
        <source>APELLIDOS, NOMBRE</source>
        <translation>NACHNAME, VORNAME</translation>
    </message>
    <message>
        <source>Lic.</source>
        <translation>Liz.</translation>
    </message>
    <message>
        <source>Elegir de la base de datos (pone el nombre y la licencia)</source>
        <translation>Aus der Datenbank wählen (setzt Name und Lizenz ein)</translation>
    </message>
    <message>
        <source>Equipo local</source>
        <translation>Heimmannschaft</translation>
    </message>
    <message>
        <source>Fecha y hora</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Se guardan para los próximos encuentros. Separa las direcciones con comas.</source>
        <translation>Bleiben für die nächsten Begegnungen gespeichert. Adressen durch Kommas trennen.</translation>
    </message>
    <message>
        <source>Vaciar datos de este partido</source>
        <translation>Angaben dieser Begegnung leeren</translation>
    </message>
    <message>
        <source>Borra jornada, fecha, árbitros, reservas y protesta; deja ciudad, sala, competición, delegados y entrenadores</source>
        <translation>Löscht Spieltag, Datum, Schiedsrichter, Ersatzspieler und Einspruch; behält Ort, Halle, Wettbewerb, Delegierte und Trainer</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Volver al acta</source>
        <translation>Zurück zum Spielbericht</translation>
    </message>
    <message>
        <source>Elegir de la base de datos</source>
        <translation>Aus der Datenbank wählen</translation>
    </message>
    <message>
        <source>%1 del equipo %2</source>
        <translation>%1 von Team %2</translation>
    </message>
</context>
<context>
    <name>MatchSheetMail</name>
    <message>
        <source>Acta %1 - %2</source>
        <translation>Spielbericht %1 - %2</translation>
    </message>
    <message>
        <source> · Jornada %1</source>
        <translation> · Spieltag %1</translation>
    </message>
    <message>
        <source>Hola:</source>
        <translation>Hallo,</translation>
    </message>
    <message>
        <source>Adjunto el acta del encuentro %1 - %2</source>
        <translation>Anbei der Spielbericht der Begegnung %1 - %2</translation>
    </message>
    <message>
        <source>, jornada %1)</source>
        <translation>, Spieltag %1)</translation>
    </message>
    <message>
        <source>, jugado el %1</source>
        <translation>, gespielt am %1</translation>
    </message>
    <message>
        <source> en %1.</source>
        <translation> in %1.</translation>
    </message>
    <message>
        <source>Resultado: %1 %2 - %3 %4. Gana %5.</source>
        <translation>Ergebnis: %1 %2 - %3 %4. Sieger: %5.</translation>
    </message>
    <message>
        <source>Un saludo.</source>
        <translation>Viele Grüße.</translation>
    </message>
</context>
<context>
    <name>MatchSheetView</name>
    <message>
        <source>No se ha podido guardar el acta</source>
        <translation>Der Spielbericht konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Guardada en Actas: %1</source>
        <translation>In Actas gespeichert: %1</translation>
    </message>
    <message>
        <source>No se ha podido crear el PDF del acta</source>
        <translation>Das PDF des Spielberichts konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>No hay app de correo configurada: el PDF está en Actas</source>
        <translation>Keine Mail-App eingerichtet: Das PDF liegt in Actas</translation>
    </message>
    <message>
        <source>No se ha guardado el acta</source>
        <translation>Der Spielbericht wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>¿Quieres guardar el acta antes de cerrar la ventana?</source>
        <translation>Möchtest du den Spielbericht speichern, bevor du das Fenster schließt?</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Salir sin guardar</source>
        <translation>Ohne Speichern schließen</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Falta: %1</source>
        <translation>Fehlt: %1</translation>
    </message>
    <message>
        <source>Acta del encuentro</source>
        <translation>Spielbericht</translation>
    </message>
    <message>
        <source>Completar datos</source>
        <translation>Angaben ergänzen</translation>
    </message>
    <message>
        <source>Ciudad, sala, competición, delegados, entrenadores, reservas, árbitros y protesta</source>
        <translation>Ort, Halle, Wettbewerb, Delegierte, Trainer, Ersatzspieler, Schiedsrichter und Einspruch</translation>
    </message>
    <message>
        <source>Guardar PDF</source>
        <translation>PDF speichern</translation>
    </message>
    <message>
        <source>Guardar el acta en PDF en Documentos › Velmora › Actas</source>
        <translation>Den Spielbericht als PDF in Dokumente › Velmora › Actas speichern</translation>
    </message>
    <message>
        <source>Enviar</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Guardar el PDF y abrir un correo nuevo con el acta adjunta</source>
        <translation>Das PDF speichern und eine neue E-Mail mit dem Spielbericht im Anhang öffnen</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Abrir el acta en PDF para imprimirla</source>
        <translation>Den Spielbericht als PDF zum Drucken öffnen</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cerrar el acta (avisa si aún no la has guardado)</source>
        <translation>Den Spielbericht schließen (warnt, wenn er noch nicht gespeichert ist)</translation>
    </message>
    <message>
        <source>Completar ahora</source>
        <translation>Jetzt ergänzen</translation>
    </message>
</context>
<context>
    <name>MediaFullScreenView</name>
    <message>
        <source>Elige una imagen con Editar</source>
        <translation>Wählen Sie mit Bearbeiten ein Bild aus</translation>
    </message>
    <message>
        <source>Añade imágenes al pase con Editar</source>
        <translation>Fügen Sie mit Bearbeiten Bilder zur Diashow hinzu</translation>
    </message>
    <message>
        <source>Elige un vídeo con Editar</source>
        <translation>Wählen Sie mit Bearbeiten ein Video aus</translation>
    </message>
    <message>
        <source>No se pudo cargar la imagen</source>
        <translation>Das Bild konnte nicht geladen werden</translation>
    </message>
</context>
<context>
    <name>MediaLibraryView</name>
    <message>
        <source>1 imagen</source>
        <translation>1 Bild</translation>
    </message>
    <message>
        <source>%1 imágenes</source>
        <translation>%1 Bilder</translation>
    </message>
    <message>
        <source>Imagen %1</source>
        <translation>Bild %1</translation>
    </message>
    <message>
        <source>1 imagen añadida al pase</source>
        <translation>1 Bild zur Diashow hinzugefügt</translation>
    </message>
    <message>
        <source>%1 imágenes añadidas al pase</source>
        <translation>%1 Bilder zur Diashow hinzugefügt</translation>
    </message>
    <message>
        <source>1 imagen añadida</source>
        <translation>1 Bild hinzugefügt</translation>
    </message>
    <message>
        <source>%1 imágenes añadidas</source>
        <translation>%1 Bilder hinzugefügt</translation>
    </message>
    <message>
        <source>No se ha podido cargar la imagen</source>
        <translation>Das Bild konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>La imagen es demasiado grande para abrirla.</source>
        <translation>Das Bild ist zu groß zum Öffnen.</translation>
    </message>
    <message>
        <source>El archivo no es una imagen que se pueda abrir.</source>
        <translation>Die Datei ist kein Bild, das sich öffnen lässt.</translation>
    </message>
    <message>
        <source>Imagen cargada</source>
        <translation>Bild geladen</translation>
    </message>
    <message>
        <source>No se ha podido cargar el vídeo</source>
        <translation>Das Video konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>El archivo no es un vídeo que se pueda reproducir.</source>
        <translation>Die Datei ist kein abspielbares Video.</translation>
    </message>
    <message>
        <source>Vídeo cargado</source>
        <translation>Video geladen</translation>
    </message>
    <message>
        <source>No se han podido añadir estas imágenes</source>
        <translation>Diese Bilder konnten nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>Se ve en el proyector cuando eliges la miniatura Multimedia.</source>
        <translation>Erscheint auf dem Projektor, wenn du die Vorschau Multimedia wählst.</translation>
    </message>
    <message>
        <source>Estas imágenes son las del pase, tanto en el proyector como en OBS.</source>
        <translation>Das sind die Bilder der Diashow, auf dem Projektor wie in OBS.</translation>
    </message>
    <message>
        <source>El vídeo solo se ve en el proyector o la tele, no en OBS.</source>
        <translation>Das Video erscheint nur auf dem Projektor oder Fernseher, nicht in OBS.</translation>
    </message>
    <message>
        <source>Sin imagen</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Medien</translation>
    </message>
    <message>
        <source>La tercera pantalla del proyector: una foto, un pase de fotos o un vídeo.</source>
        <translation>Der dritte Bildschirm des Projektors: ein Foto, eine Diashow oder ein Video.</translation>
    </message>
    <message>
        <source>Qué se ve</source>
        <translation>Was zu sehen ist</translation>
    </message>
    <message>
        <source>Elige si en esa pantalla se ve una imagen, un pase de imágenes o un vídeo</source>
        <translation>Wähle, ob dieser Bildschirm ein Bild, eine Diashow oder ein Video zeigt</translation>
    </message>
    <message>
        <source>Un cartel, el horario de la jornada o la foto de los equipos.</source>
        <translation>Ein Plakat, der Spielplan des Tages oder das Mannschaftsfoto.</translation>
    </message>
    <message>
        <source>Arrastra aquí tus imágenes, o pulsa Añadir.</source>
        <translation>Ziehe deine Bilder hierher oder tippe auf Hinzufügen.</translation>
    </message>
    <message>
        <source>Imágenes del pase</source>
        <translation>Bilder der Diashow</translation>
    </message>
    <message>
        <source>Añadir…</source>
        <translation>Hinzufügen…</translation>
    </message>
    <message>
        <source>Elegir las imágenes del pase</source>
        <translation>Bilder der Diashow auswählen</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Quitar del pase las imágenes seleccionadas</source>
        <translation>Ausgewählte Bilder aus der Diashow entfernen</translation>
    </message>
    <message>
        <source>Cada imagen: %1 segundos</source>
        <translation>Jedes Bild: %1 Sekunden</translation>
    </message>
    <message>
        <source>Cuánto tiempo se ve cada imagen antes de pasar a la siguiente</source>
        <translation>Wie lange jedes Bild vor dem nächsten zu sehen ist</translation>
    </message>
    <message>
        <source>Orden aleatorio</source>
        <translation>Zufällige Reihenfolge</translation>
    </message>
    <message>
        <source>Las imágenes salen desordenadas cada vez que empieza el pase</source>
        <translation>Die Bilder kommen bei jedem Start der Diashow in neuer Reihenfolge</translation>
    </message>
    <message>
        <source>Arrastra las imágenes de la lista para cambiar el orden.</source>
        <translation>Ziehe die Bilder in der Liste, um die Reihenfolge zu ändern.</translation>
    </message>
    <message>
        <source>Suelta aquí el vídeo</source>
        <translation>Video hier ablegen</translation>
    </message>
    <message>
        <source>Elegir vídeo…</source>
        <translation>Video auswählen…</translation>
    </message>
    <message>
        <source>Elegir el vídeo que se ve en el proyector</source>
        <translation>Video für den Projektor auswählen</translation>
    </message>
    <message>
        <source>Quitar el vídeo</source>
        <translation>Video entfernen</translation>
    </message>
    <message>
        <source>Con sonido</source>
        <translation>Mit Ton</translation>
    </message>
    <message>
        <source>El sonido sale por donde lo tenga puesto este ordenador. Por defecto va en silencio</source>
        <translation>Der Ton kommt dort heraus, wo dieser Computer ihn ausgibt. Standardmäßig stumm</translation>
    </message>
    <message>
        <source>Se repite en bucle mientras esa pantalla esté a la vista. MP4 o MOV; con 1080p va de sobra.</source>
        <translation>Es läuft in Schleife, solange dieser Bildschirm zu sehen ist. MP4 oder MOV; 1080p reicht völlig.</translation>
    </message>
    <message>
        <source>El vídeo se queda donde está: si lo mueves de carpeta, hay que volver a elegirlo.</source>
        <translation>Das Video bleibt, wo es ist: Verschiebst du es in einen anderen Ordner, musst du es neu auswählen.</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Cerrar esta ventana</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
    <message>
        <source>Este vídeo no se puede reproducir: en el proyector se vería en negro. Elige otro vídeo.</source>
        <translation>Dieses Video lässt sich nicht abspielen: Der Projektor würde Schwarz zeigen. Wählen Sie ein anderes Video.</translation>
    </message>
</context>
<context>
    <name>MediaMode</name>
    <message>
        <source>Imagen fija</source>
        <translation>Standbild</translation>
    </message>
    <message>
        <source>Pase de diapositivas</source>
        <translation>Diashow</translation>
    </message>
    <message>
        <source>Vídeo</source>
        <translation>Video</translation>
    </message>
</context>
<context>
    <name>MobileConnectionView</name>
    <message>
        <source>Este ordenador</source>
        <translation>Dieser Computer</translation>
    </message>
    <message>
        <source>Enlace copiado</source>
        <translation>Link kopiert</translation>
    </message>
    <message>
        <source>Conectar móvil</source>
        <translation>Handy verbinden</translation>
    </message>
    <message>
        <source>Este ordenador no está conectado a ninguna red: el móvil no podrá abrir el enlace. Conéctalo a la WiFi del pabellón y vuelve a abrir esta ventana.</source>
        <translation>Dieser Computer ist mit keinem Netzwerk verbunden: Das Handy kann den Link nicht öffnen. Verbinden Sie ihn mit dem WLAN der Halle und öffnen Sie dieses Fenster erneut.</translation>
    </message>
    <message>
        <source>Conecta el móvil a la misma WiFi que este ordenador.</source>
        <translation>Verbinden Sie das Handy mit demselben WLAN wie diesen Computer.</translation>
    </message>
    <message>
        <source>Abre la cámara y apunta al código.</source>
        <translation>Öffnen Sie die Kamera und richten Sie sie auf den Code.</translation>
    </message>
    <message>
        <source>Toca el enlace: el mando se abre ya conectado.</source>
        <translation>Tippen Sie auf den Link: Die Fernbedienung öffnet sich bereits verbunden.</translation>
    </message>
    <message>
        <source>Dirección de este ordenador</source>
        <translation>Adresse dieses Computers</translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Si el móvil no se conecta, prueba con la otra: este ordenador está en dos redes a la vez</source>
        <translation>Wenn sich das Handy nicht verbindet, versuchen Sie die andere: Dieser Computer ist in zwei Netzwerken zugleich</translation>
    </message>
    <message>
        <source>Si el móvil no conecta, prueba con la otra.</source>
        <translation>Wenn sich das Handy nicht verbindet, versuchen Sie die andere.</translation>
    </message>
    <message>
        <source>Código de acceso</source>
        <translation>Zugangscode</translation>
    </message>
    <message>
        <source>Va dentro del enlace. Cambia cada vez que abres la app.</source>
        <translation>Er steckt im Link. Er ändert sich bei jedem Öffnen der App.</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copiar el enlace con el código para pegarlo en el móvil (Ctrl+Shift+C)</source>
        <translation>Den Link mit dem Code kopieren, um ihn auf dem Handy einzufügen (Strg+Umschalt+C)</translation>
    </message>
    <message>
        <source>Abrir en este ordenador</source>
        <translation>Auf diesem Computer öffnen</translation>
    </message>
    <message>
        <source>Abrir el mando en el navegador de este ordenador, para probarlo</source>
        <translation>Die Fernbedienung im Browser dieses Computers öffnen, um sie auszuprobieren</translation>
    </message>
</context>
<context>
    <name>ObsOverlayPage</name>
    <message>
        <source>Local: sin escudo (cárgalo en Escudos)</source>
        <translation>Heim: kein Wappen (unter Wappen laden)</translation>
    </message>
    <message>
        <source>Visitante: sin escudo (cárgalo en Escudos)</source>
        <translation>Gast: kein Wappen (unter Wappen laden)</translation>
    </message>
    <message>
        <source>Escudo local</source>
        <translation>Heimwappen</translation>
    </message>
    <message>
        <source>Escudo visitante</source>
        <translation>Gastwappen</translation>
    </message>
    <message>
        <source>Overlay de OBS</source>
        <translation>OBS-Overlay</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Cristal</source>
        <translation>Glas</translation>
    </message>
    <message>
        <source>Televisión</source>
        <translation>Fernsehen</translation>
    </message>
    <message>
        <source>En línea</source>
        <translation>In einer Zeile</translation>
    </message>
    <message>
        <source>Claro</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Torneo</source>
        <translation>Turnier</translation>
    </message>
    <message>
        <source>Forma del marcador que sale en OBS durante el juego</source>
        <translation>Form der Anzeige, die während des Spiels in OBS erscheint</translation>
    </message>
    <message>
        <source>Colores</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Por defecto</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Personalizados</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Por defecto: cada modelo con sus colores. Personalizados: los eliges tú</source>
        <translation>Standard: jeder Stil mit seinen Farben. Eigene: du wählst sie</translation>
    </message>
    <message>
        <source>Fondo del overlay</source>
        <translation>Overlay-Hintergrund</translation>
    </message>
    <message>
        <source>Color de las cajas del marcador de OBS</source>
        <translation>Farbe der Kästen der OBS-Anzeige</translation>
    </message>
    <message>
        <source>Nombres y números</source>
        <translation>Namen und Zahlen</translation>
    </message>
    <message>
        <source>Color de los nombres, los puntos, los sets y los equipos. Elige uno que se lea bien sobre el fondo</source>
        <translation>Farbe der Namen, Punkte, Sätze und Mannschaften. Wähle eine, die sich auf dem Hintergrund gut liest</translation>
    </message>
    <message>
        <source>Cada modelo lleva sus propios colores, pensados para que se lea bien en cualquier vídeo.</source>
        <translation>Jeder Stil hat eigene Farben, die auf jedem Video gut lesbar sind.</translation>
    </message>
    <message>
        <source>Junto al nombre</source>
        <translation>Neben dem Namen</translation>
    </message>
    <message>
        <source>Escudo</source>
        <translation>Wappen</translation>
    </message>
    <message>
        <source>País</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Camiseta</source>
        <translation>Trikot</translation>
    </message>
    <message>
        <source>Marca lo que quieras al lado del nombre de cada jugador: una cosa, varias o ninguna</source>
        <translation>Wähle, was neben dem Namen jedes Spielers stehen soll: eines, mehreres oder nichts</translation>
    </message>
    <message>
        <source>País local</source>
        <translation>Land Heim</translation>
    </message>
    <message>
        <source>País visitante</source>
        <translation>Land Gast</translation>
    </message>
    <message>
        <source>Bandera que sale junto al jugador local</source>
        <translation>Flagge neben dem Heimspieler</translation>
    </message>
    <message>
        <source>Bandera que sale junto al jugador visitante</source>
        <translation>Flagge neben dem Gastspieler</translation>
    </message>
    <message>
        <source>Camiseta local</source>
        <translation>Heimtrikot</translation>
    </message>
    <message>
        <source>Camiseta visitante</source>
        <translation>Gasttrikot</translation>
    </message>
    <message>
        <source>Nada marcado: solo sale el nombre del jugador.</source>
        <translation>Nichts gewählt: Nur der Name des Spielers erscheint.</translation>
    </message>
</context>
<context>
    <name>OverlayAdsSection</name>
    <message>
        <source>Publicidad en OBS</source>
        <translation>Werbung in OBS</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual: sale con el botón Publi del panel. Automática: sale sola en el fin de set, el fin de partido, el tiempo muerto y el calentamiento. Lo que dejes con el botón Publi (puesta o quitada) se mantiene en todas las pantallas hasta que lo cambies</source>
        <translation>Manuell: Sie erscheint mit der Werbung-Taste des Panels. Automatisch: Sie erscheint von selbst am Satzende, am Spielende, in der Auszeit und beim Einspielen. Was du mit der Werbung-Taste einstellst (an oder aus), bleibt auf allen Bildschirmen, bis du es änderst</translation>
    </message>
    <message>
        <source>Aparece a los %1 segundos</source>
        <translation>Erscheint nach %1 Sekunden</translation>
    </message>
    <message>
        <source>Lo que tarda en entrar la publi desde que sale la pantalla</source>
        <translation>Wie lange die Werbung nach dem Erscheinen des Bildschirms braucht</translation>
    </message>
    <message>
        <source>Durante el juego, en la esquina</source>
        <translation>Während des Spiels, in der Ecke</translation>
    </message>
    <message>
        <source>Esquina</source>
        <translation>Ecke</translation>
    </message>
    <message>
        <source>Arriba izquierda</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Arriba derecha</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Abajo derecha</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Dónde va el cuadro pequeño mientras se juega. Abajo a la izquierda no se puede: ahí está el marcador</source>
        <translation>Wo das kleine Feld während des Spiels sitzt. Unten links geht nicht: Dort ist die Anzeigetafel</translation>
    </message>
    <message>
        <source>Tamaño del cuadro</source>
        <translation>Feldgröße</translation>
    </message>
    <message>
        <source>Tamaño del cuadro pequeño de la esquina durante el juego. El tamaño de siempre es 100</source>
        <translation>Größe des kleinen Eckfelds während des Spiels. Die übliche Größe ist 100</translation>
    </message>
    <message>
        <source>Opacidad del fondo</source>
        <translation>Deckkraft des Hintergrunds</translation>
    </message>
    <message>
        <source>Cuánto se ve el fondo oscuro detrás de las imágenes de la publi. A cero no hay fondo; súbela si usas PNG transparentes u otras imágenes que se pierden en el directo</source>
        <translation>Wie stark der dunkle Hintergrund hinter den Werbebildern ist. Bei null gibt es keinen; erhöhe ihn bei transparenten PNGs oder anderen Bildern, die im Stream untergehen</translation>
    </message>
    <message>
        <source>La publi sale siempre arriba: en el fin de set, el fin de partido y el tiempo muerto, con el cartel de los datos justo debajo; en el calentamiento, encima de los jugadores; y durante el juego, en un cuadro pequeño en la esquina que elijas.</source>
        <translation>Die Werbung erscheint immer oben: am Satzende, am Spielende und in der Auszeit, mit der Infotafel direkt darunter; beim Einspielen über den Spielern; und während des Spiels in einem kleinen Feld in der gewählten Ecke.</translation>
    </message>
</context>
<context>
    <name>OverlayModeControlView</name>
    <message>
        <source>Desactivar salida OBS</source>
        <translation>OBS-Ausgabe ausschalten</translation>
    </message>
    <message>
        <source>Activar salida OBS</source>
        <translation>OBS-Ausgabe einschalten</translation>
    </message>
    <message>
        <source>Cerrar presentación</source>
        <translation>Präsentation schließen</translation>
    </message>
    <message>
        <source>Pantalla de presentación</source>
        <translation>Präsentation</translation>
    </message>
    <message>
        <source>Quitar publi</source>
        <translation>Werbung ausblenden</translation>
    </message>
    <message>
        <source>Publi</source>
        <translation>Werbung</translation>
    </message>
    <message>
        <source>Salida OBS activa</source>
        <translation>OBS-Ausgabe aktiv</translation>
    </message>
    <message>
        <source>Salida OBS desactivada</source>
        <translation>OBS-Ausgabe aus</translation>
    </message>
    <message>
        <source>SALIDA OBS / OVERLAY</source>
        <translation>OBS-AUSGABE / OVERLAY</translation>
    </message>
    <message>
        <source>Activa o corta lo que se envía al overlay de OBS</source>
        <translation>Schaltet ein oder unterbricht, was an das OBS-Overlay geht</translation>
    </message>
    <message>
        <source>Muestra en OBS la pantalla de presentación (se edita con Editar…)</source>
        <translation>Zeigt den Präsentationsbildschirm in OBS (bearbeiten mit Bearbeiten…)</translation>
    </message>
    <message>
        <source>Nombre del evento</source>
        <translation>Name der Veranstaltung</translation>
    </message>
    <message>
        <source>Nombre del evento en la pantalla de presentación</source>
        <translation>Name der Veranstaltung auf dem Präsentationsbildschirm</translation>
    </message>
    <message>
        <source>Editar…</source>
        <translation>Bearbeiten…</translation>
    </message>
    <message>
        <source>Logo, fecha y lugar, hora, ronda, color y diseño de la presentación</source>
        <translation>Logo, Datum und Ort, Uhrzeit, Runde, Farbe und Design der Präsentation</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>OverlayOutputSwitches</name>
    <message>
        <source>Añade imágenes al pase con Editar, en la miniatura Multimedia</source>
        <translation>Füge der Diashow mit Bearbeiten in der Vorschau Medien Bilder hinzu</translation>
    </message>
    <message>
        <source>Con la pantalla de presentación puesta no se pone la publi, para que no se monten</source>
        <translation>Während des Präsentationsbildschirms keine Werbung, damit sich nichts überlagert</translation>
    </message>
    <message>
        <source>Pone tus imágenes en OBS, junto a los datos que haya en pantalla</source>
        <translation>Zeigt deine Bilder in OBS, neben dem, was gerade zu sehen ist</translation>
    </message>
</context>
<context>
    <name>OverlaySettingsView</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Overlay de OBS</source>
        <translation>OBS-Overlay</translation>
    </message>
    <message>
        <source>Presentación</source>
        <translation>Präsentation</translation>
    </message>
    <message>
        <source>Proyector o tele</source>
        <translation>Projektor oder TV</translation>
    </message>
    <message>
        <source>Marcador General</source>
        <translation>Begegnungsanzeige</translation>
    </message>
    <message>
        <source>Ajustes</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Los cambios se ven al momento en OBS y en la pantalla.</source>
        <translation>Änderungen erscheinen sofort in OBS und auf der Anzeige.</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Cerrar esta ventana</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
</context>
<context>
    <name>PanelFlow</name>
    <message>
        <source>Quitar publi</source>
        <translation>Werbung aus</translation>
    </message>
    <message>
        <source>Publi</source>
        <translation>Werbung</translation>
    </message>
    <message>
        <source>Cambia qué equipo juega con las letras ABC y cuál con XYZ</source>
        <translation>Legt fest, welches Team mit den Buchstaben ABC und welches mit XYZ spielt</translation>
    </message>
    <message>
        <source>Insertar</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>jugadores</source>
        <translation>einsetzen</translation>
    </message>
    <message>
        <source>Pone en el marcador los jugadores que tocan según el orden oficial. El partido se empieza con Calentamiento</source>
        <translation>Setzt die laut offizieller Reihenfolge anstehenden Spieler auf die Anzeige. Das Spiel beginnt mit Einspielen</translation>
    </message>
    <message>
        <source>Partido iniciado</source>
        <translation>Spiel gestartet</translation>
    </message>
    <message>
        <source>Iniciar partido</source>
        <translation>Spiel starten</translation>
    </message>
    <message>
        <source>Empieza el partido rápido con los nombres introducidos</source>
        <translation>Startet das schnelle Spiel mit den eingegebenen Namen</translation>
    </message>
    <message>
        <source>Nuevo encuentro</source>
        <translation>Neue Begegnung</translation>
    </message>
    <message>
        <source>Borra los jugadores y prepara un encuentro nuevo</source>
        <translation>Löscht die Spieler und bereitet eine neue Begegnung vor</translation>
    </message>
    <message>
        <source>Cambia a mano qué jugador tiene el servicio</source>
        <translation>Ändert von Hand, welcher Spieler Aufschlag hat</translation>
    </message>
    <message>
        <source>Cambiar lados</source>
        <translation>Seiten wechseln</translation>
    </message>
    <message>
        <source>Intercambia el lado de los jugadores en el marcador (%1)</source>
        <translation>Tauscht die Seiten der Spieler auf der Anzeige (%1)</translation>
    </message>
    <message>
        <source>Empezar set  %1</source>
        <translation>Satz starten  %1</translation>
    </message>
    <message>
        <source>Empezar set</source>
        <translation>Satz starten</translation>
    </message>
    <message>
        <source>Empieza ya el siguiente set y corta el minuto de descanso</source>
        <translation>Startet den nächsten Satz sofort und beendet die Minute Pause</translation>
    </message>
    <message>
        <source>Se activa cuando se confirma un set</source>
        <translation>Wird aktiv, wenn ein Satz bestätigt ist</translation>
    </message>
    <message>
        <source>Comenzar partido</source>
        <translation>Spiel beginnen</translation>
    </message>
    <message>
        <source>Calentamiento</source>
        <translation>Einspielen</translation>
    </message>
    <message>
        <source>Quita la presentación y empieza el partido: preguntará quién saca</source>
        <translation>Blendet die Vorstellung aus und beginnt das Spiel: Es wird gefragt, wer aufschlägt</translation>
    </message>
    <message>
        <source>Presenta en OBS a los jugadores del siguiente partido mientras calientan</source>
        <translation>Stellt in OBS die Spieler des nächsten Spiels vor, während sie sich einspielen</translation>
    </message>
    <message>
        <source>Se activa cuando hay un partido preparado o acaba de terminar uno</source>
        <translation>Wird aktiv, wenn ein Spiel bereitsteht oder gerade eines zu Ende ist</translation>
    </message>
    <message>
        <source>Fin de partido</source>
        <translation>Spielende</translation>
    </message>
    <message>
        <source>Fin de set</source>
        <translation>Satzende</translation>
    </message>
    <message>
        <source>Pulsa confirmar partido para guardar el resultado o cancelar para deshacer el último punto.</source>
        <translation>Drücke „Spiel bestätigen“, um das Ergebnis zu speichern, oder „Abbrechen“, um den letzten Punkt rückgängig zu machen.</translation>
    </message>
    <message>
        <source>Pulsa continuar para empezar el siguiente set o cancelar para deshacer el último punto.</source>
        <translation>Drücke „Weiter“, um den nächsten Satz zu beginnen, oder „Abbrechen“, um den letzten Punkt rückgängig zu machen.</translation>
    </message>
    <message>
        <source>Confirmar partido</source>
        <translation>Spiel bestätigen</translation>
    </message>
    <message>
        <source>Continuar</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Jugador izquierda</source>
        <translation>Linker Spieler</translation>
    </message>
    <message>
        <source>Jugador derecha</source>
        <translation>Rechter Spieler</translation>
    </message>
    <message>
        <source>Gana %1</source>
        <translation>%1 gewinnt</translation>
    </message>
    <message>
        <source>Partido finalizado. ¿Qué quieres hacer ahora?</source>
        <translation>Spiel beendet. Was möchtest du jetzt tun?</translation>
    </message>
    <message>
        <source>Mantener nombres y jugar otro</source>
        <translation>Namen behalten und noch eins spielen</translation>
    </message>
    <message>
        <source>Borrar todo</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Empate 3-3</source>
        <translation>Unentschieden 3:3</translation>
    </message>
    <message>
        <source>El encuentro ha terminado 3-3. ¿Quieres jugar un partido de dobles de desempate?</source>
        <translation>Die Begegnung endete 3:3. Möchtest du ein entscheidendes Doppel spielen?</translation>
    </message>
    <message>
        <source>Jugar dobles</source>
        <translation>Doppel spielen</translation>
    </message>
    <message>
        <source>Cerrar encuentro así</source>
        <translation>Begegnung so beenden</translation>
    </message>
    <message>
        <source>el encuentro</source>
        <translation>die Begegnung</translation>
    </message>
    <message>
        <source>Equipo local</source>
        <translation>Heimmannschaft</translation>
    </message>
    <message>
        <source>Equipo visitante</source>
        <translation>Gastmannschaft</translation>
    </message>
    <message>
        <source>No se ha podido guardar: %1</source>
        <translation>Speichern nicht möglich: %1</translation>
    </message>
    <message>
        <source>Hay una sesión guardada</source>
        <translation>Es gibt eine gespeicherte Sitzung</translation>
    </message>
    <message>
        <source>Si continúas, se borrará el encuentro guardado. Para recuperarlo, pulsa Cancelar y después «Seguir donde lo dejé».</source>
        <translation>Wenn du fortfährst, wird die gespeicherte Begegnung gelöscht. Um sie wiederherzustellen, klicke auf Abbrechen und dann auf „Dort weitermachen, wo ich aufgehört habe“.</translation>
    </message>
    <message>
        <source>Eliminar y continuar</source>
        <translation>Löschen und fortfahren</translation>
    </message>
    <message>
        <source>Pulsa Calentamiento y luego Comenzar partido</source>
        <translation>Drücke Einspielen und dann Spiel beginnen</translation>
    </message>
    <message>
        <source>Pulsa Iniciar partido</source>
        <translation>Drücke Spiel starten</translation>
    </message>
    <message>
        <source>Partido rápido</source>
        <translation>Schnelles Spiel</translation>
    </message>
    <message>
        <source>Encuentro</source>
        <translation>Begegnung</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Heim</translation>
    </message>
    <message>
        <source>Visitante</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>¿Seguro que quieres resetear el marcador?</source>
        <translation>Möchtest du den Spielstand wirklich zurücksetzen?</translation>
    </message>
    <message>
        <source>Los puntos del set en juego vuelven a 0-0. Los sets ganados se mantienen.</source>
        <translation>Die Punkte des laufenden Satzes gehen auf 0:0 zurück. Gewonnene Sätze bleiben erhalten.</translation>
    </message>
    <message>
        <source>Resetear</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>¿Seguro que quieres resetear los sets?</source>
        <translation>Möchtest du die Sätze wirklich zurücksetzen?</translation>
    </message>
    <message>
        <source>Se borrarán los sets y los puntos y el partido empezará de nuevo con los mismos jugadores. No se puede deshacer.</source>
        <translation>Sätze und Punkte werden gelöscht und das Spiel beginnt mit denselben Spielern von vorn. Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>¿Seguro que quieres borrar tarjetas y tiempos muertos?</source>
        <translation>Möchtest du Karten und Auszeiten wirklich löschen?</translation>
    </message>
    <message>
        <source>Se quitarán las tarjetas y los tiempos muertos de los dos jugadores.</source>
        <translation>Die Karten und Auszeiten beider Spieler werden entfernt.</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Ocultar</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Mostrar</source>
        <translation>Einblenden</translation>
    </message>
    <message>
        <source>Abrir el mando del partido rápido en el navegador de este ordenador</source>
        <translation>Die Fernbedienung des schnellen Spiels im Browser dieses Computers öffnen</translation>
    </message>
    <message>
        <source>Abrir el mando del encuentro en el navegador de este ordenador</source>
        <translation>Die Fernbedienung der Begegnung im Browser dieses Computers öffnen</translation>
    </message>
    <message>
        <source>¿Seguro que quieres reiniciar el encuentro?</source>
        <translation>Möchtest du die Begegnung wirklich neu beginnen?</translation>
    </message>
    <message>
        <source>Se borrarán todos los jugadores y se volverá a preparar el encuentro.</source>
        <translation>Alle Spieler werden gelöscht und die Begegnung wird neu vorbereitet.</translation>
    </message>
    <message>
        <source>Sí, reiniciar</source>
        <translation>Ja, neu beginnen</translation>
    </message>
    <message>
        <source>Faltan jugadores</source>
        <translation>Spieler fehlen</translation>
    </message>
    <message>
        <source>Debes rellenar los jugadores del partido antes de comenzar.</source>
        <translation>Trage die Spieler des Spiels ein, bevor du beginnst.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Encuentro completo</source>
        <translation>Ganze Begegnung</translation>
    </message>
    <message>
        <source>el disco está lleno</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>no hay permiso para escribir en esa carpeta</source>
        <translation>keine Berechtigung, in diesen Ordner zu schreiben</translation>
    </message>
    <message>
        <source>la carpeta no existe</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>una parte de la ruta no es una carpeta</source>
        <translation>ein Teil des Pfads ist kein Ordner</translation>
    </message>
    <message>
        <source>el disco es de solo lectura</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>No se ha podido leer «%1»: se ha guardado aparte como %2 y el programa ha empezado sin su contenido.</source>
        <translation>„%1“ konnte nicht gelesen werden: Die Datei wurde als %2 beiseitegelegt, und das Programm ist ohne ihren Inhalt gestartet.</translation>
    </message>
</context>
<context>
    <name>PanelToolbar</name>
    <message>
        <source>Inicio</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Guarda la sesión y vuelve a la pantalla de inicio (Ctrl+[)</source>
        <translation>Speichert die Sitzung und kehrt zum Startbildschirm zurück (Strg+[)</translation>
    </message>
    <message>
        <source>Conectar móvil</source>
        <translation>Handy verbinden</translation>
    </message>
    <message>
        <source>QR para llevar el marcador desde el móvil o la tablet</source>
        <translation>QR-Code, um den Spielstand vom Handy oder Tablet aus zu führen</translation>
    </message>
    <message>
        <source>Jugadores</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Base de datos de jugadores (Ctrl+J)</source>
        <translation>Spielerdatenbank (Strg+J)</translation>
    </message>
    <message>
        <source>Acta</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Acta del encuentro: completar, PDF, enviar e imprimir (Ctrl+P)</source>
        <translation>Spielbericht: ausfüllen, PDF, senden und drucken (Strg+P)</translation>
    </message>
    <message>
        <source>Ajustes</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Ajustes del overlay de OBS y del proyector (Ctrl+,)</source>
        <translation>Einstellungen des OBS-Overlays und des Beamers (Strg+,)</translation>
    </message>
</context>
<context>
    <name>PlayerCSV</name>
    <message>
        <source>LIC.</source>
        <extracomment>Título de columna del Excel de jugadores: número de licencia</extracomment>
        <translation>LIZENZ</translation>
    </message>
    <message>
        <source>NOMBRE</source>
        <extracomment>Título de columna del Excel de jugadores</extracomment>
        <translation>NAME</translation>
    </message>
    <message>
        <source>MARCADOR</source>
        <extracomment>Título de columna del Excel de jugadores: nombre corto en el marcador</extracomment>
        <translation>ANZEIGENAME</translation>
    </message>
    <message>
        <source>CATEGORÍA</source>
        <extracomment>Título de columna del Excel de jugadores</extracomment>
        <translation>KATEGORIE</translation>
    </message>
    <message>
        <source>SEXO</source>
        <extracomment>Título de columna del Excel de jugadores</extracomment>
        <translation>GESCHLECHT</translation>
    </message>
    <message>
        <source>ESTATUS</source>
        <extracomment>Título de columna del Excel de jugadores</extracomment>
        <translation>STATUS</translation>
    </message>
    <message>
        <source>CLUB</source>
        <extracomment>Título de columna del Excel de jugadores</extracomment>
        <translation>VEREIN</translation>
    </message>
    <message>
        <source>Mi club</source>
        <translation>Mein Verein</translation>
    </message>
    <message>
        <source>No se ha podido leer el archivo. Guárdalo desde Excel como &quot;CSV UTF-8&quot; o &quot;CSV (delimitado por comas)&quot;.</source>
        <translation>Die Datei konnte nicht gelesen werden. Speichern Sie sie in Excel als „CSV UTF-8“ oder „CSV (Trennzeichen-getrennt)“.</translation>
    </message>
    <message>
        <source>No se encuentra la columna del nombre. La primera fila tiene que llevar los títulos (por ejemplo LIC., NOMBRE, CATEGORÍA, ESTATUS).</source>
        <translation>Die Namensspalte wurde nicht gefunden. Die erste Zeile muss die Spaltentitel enthalten (zum Beispiel LIZENZ, NAME, KATEGORIE, STATUS).</translation>
    </message>
    <message>
        <source>sin nombre</source>
        <translation>ohne Namen</translation>
    </message>
    <message>
        <source>Licencia</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Marcador</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>Categoría</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Estatus</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Verein</translation>
    </message>
    <message>
        <source>El archivo es demasiado grande para importarlo. Como máximo: %1 MB, %2 filas y %3 columnas por fila.</source>
        <translation>Die Datei ist zu groß zum Importieren. Höchstens: %1 MB, %2 Zeilen und %3 Spalten pro Zeile.</translation>
    </message>
</context>
<context>
    <name>PlayerCategory</name>
    <message>
        <source>Benjamín</source>
        <translation>U11</translation>
    </message>
    <message>
        <source>Alevín</source>
        <translation>U13</translation>
    </message>
    <message>
        <source>Infantil</source>
        <translation>U15</translation>
    </message>
    <message>
        <source>Juvenil</source>
        <translation>U19</translation>
    </message>
    <message>
        <source>Sub-21</source>
        <translation>U21</translation>
    </message>
    <message>
        <source>Sénior</source>
        <translation>Erwachsene</translation>
    </message>
    <message>
        <source>Veterano +40</source>
        <translation>Senioren Ü40</translation>
    </message>
    <message>
        <source>Veterano +50</source>
        <translation>Senioren Ü50</translation>
    </message>
    <message>
        <source>Veterano +60</source>
        <translation>Senioren Ü60</translation>
    </message>
    <message>
        <source>Veterano +65</source>
        <translation>Senioren Ü65</translation>
    </message>
    <message>
        <source>Veterano +70</source>
        <translation>Senioren Ü70</translation>
    </message>
    <message>
        <source>Veterano +75</source>
        <translation>Senioren Ü75</translation>
    </message>
    <message>
        <source>Sin categoría</source>
        <translation>Ohne Kategorie</translation>
    </message>
</context>
<context>
    <name>PlayerDatabaseSelectionView</name>
    <message>
        <source>Lic. </source>
        <translation>Liz. </translation>
    </message>
    <message>
        <source>Vacío</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>No hay jugadores en la base de datos</source>
        <translation>Keine Spieler in der Datenbank</translation>
    </message>
    <message>
        <source>Ningún jugador coincide con los filtros</source>
        <translation>Kein Spieler entspricht den Filtern</translation>
    </message>
    <message>
        <source>Alineación A · B · C</source>
        <translation>Aufstellung A · B · C</translation>
    </message>
    <message>
        <source>Alineación X · Y · Z</source>
        <translation>Aufstellung X · Y · Z</translation>
    </message>
    <message>
        <source>Toca un jugador para añadirlo. Se colocan en el orden en que los eliges.</source>
        <translation>Tippen Sie auf einen Spieler, um ihn hinzuzufügen. Die Spieler werden in der gewählten Reihenfolge eingesetzt.</translation>
    </message>
    <message>
        <source>Quitar de la alineación</source>
        <translation>Aus der Aufstellung nehmen</translation>
    </message>
    <message>
        <source>Jugadores</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Quitar filtros</source>
        <translation>Filter löschen</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cerrar sin cambiar la alineación</source>
        <translation>Schließen, ohne die Aufstellung zu ändern</translation>
    </message>
    <message>
        <source>Vaciar</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Quitar los jugadores elegidos y empezar de nuevo</source>
        <translation>Die gewählten Spieler entfernen und neu beginnen</translation>
    </message>
    <message>
        <source>Confirmar alineación</source>
        <translation>Aufstellung bestätigen</translation>
    </message>
    <message>
        <source>Pasar los 3 jugadores elegidos a la alineación</source>
        <translation>Die 3 gewählten Spieler in die Aufstellung übernehmen</translation>
    </message>
</context>
<context>
    <name>PlayerFilterBar</name>
    <message>
        <source>Todas las categorías</source>
        <translation>Alle Kategorien</translation>
    </message>
    <message>
        <source>Todos los estatus</source>
        <translation>Alle Status</translation>
    </message>
    <message>
        <source>Todos los clubes</source>
        <translation>Alle Vereine</translation>
    </message>
    <message>
        <source>Buscar por nombre, licencia o club</source>
        <translation>Nach Name, Lizenz oder Verein suchen</translation>
    </message>
    <message>
        <source>Borrar la búsqueda</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Ver solo jugadores masculinos o femeninos</source>
        <translation>Nur männliche oder weibliche Spieler zeigen</translation>
    </message>
    <message>
        <source>Categoría</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Filtrar por categoría de edad</source>
        <translation>Nach Altersklasse filtern</translation>
    </message>
    <message>
        <source>Estatus</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Filtrar por la división en la que juega</source>
        <translation>Nach der Spielklasse filtern</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Verein</translation>
    </message>
    <message>
        <source>Quitar filtros</source>
        <translation>Filter löschen</translation>
    </message>
    <message>
        <source>Ver otra vez todos los jugadores</source>
        <translation>Wieder alle Spieler zeigen</translation>
    </message>
    <message>
        <source>Filtrar por club</source>
        <translation>Nach Verein filtern</translation>
    </message>
    <message>
        <source>Añade el club a los jugadores para poder filtrar por club</source>
        <translation>Tragen Sie bei den Spielern den Verein ein, um nach Verein zu filtern</translation>
    </message>
</context>
<context>
    <name>PlayerFormView</name>
    <message>
        <source>Usar &quot;%1&quot;</source>
        <translation>„%1“ verwenden</translation>
    </message>
    <message>
        <source>Añadir jugador</source>
        <translation>Spieler hinzufügen</translation>
    </message>
    <message>
        <source>Editar jugador</source>
        <translation>Spieler bearbeiten</translation>
    </message>
    <message>
        <source>Datos</source>
        <translation>Angaben</translation>
    </message>
    <message>
        <source>Categoría</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Nombre completo</source>
        <translation>Vollständiger Name</translation>
    </message>
    <message>
        <source>Ana García López</source>
        <translation>Anna Maria Schmidt</translation>
    </message>
    <message>
        <source>Nombre en el marcador</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>A. García</source>
        <translation>A. Maria</translation>
    </message>
    <message>
        <source>Licencia</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Opcional</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Estatus</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>División en la que juega: SU Superdivisión, DH División de Honor, PD Primera, SD Segunda (M masculina, F femenina)</source>
        <translation>Spielklasse: SU Superliga, DH Ehrendivision, PD Erste, SD Zweite (M Herren, F Damen)</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Verein</translation>
    </message>
    <message>
        <source>Elegir un club que ya está en la base de datos</source>
        <translation>Einen Verein aus der Datenbank wählen</translation>
    </message>
    <message>
        <source>Rellenar con la inicial y el primer apellido</source>
        <translation>Mit Initiale und erstem Nachnamen ausfüllen</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cerrar sin guardar los cambios</source>
        <translation>Schließen, ohne die Änderungen zu speichern</translation>
    </message>
    <message>
        <source>Guardar cambios</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Guardar el jugador en la base de datos</source>
        <translation>Den Spieler in der Datenbank speichern</translation>
    </message>
</context>
<context>
    <name>PlayerImportView</name>
    <message>
        <source>Nombre</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Marcador</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>Categoría</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Estatus</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Licencia</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Verein</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Actualiza</source>
        <translation>Aktualisiert</translation>
    </message>
    <message>
        <source>leídos</source>
        <translation>gelesen</translation>
    </message>
    <message>
        <source>nuevos</source>
        <translation>neu</translation>
    </message>
    <message>
        <source>ya estaban (se actualizan)</source>
        <translation>schon vorhanden (werden aktualisiert)</translation>
    </message>
    <message>
        <source>filas saltadas</source>
        <translation>übersprungene Zeilen</translation>
    </message>
    <message>
        <source>Importar jugadores</source>
        <translation>Spieler importieren</translation>
    </message>
    <message>
        <source>Columnas reconocidas: </source>
        <translation>Erkannte Spalten: </translation>
    </message>
    <message>
        <source>Club para los que no lo traen</source>
        <translation>Verein für Spieler ohne Verein</translation>
    </message>
    <message>
        <source>Opcional, por ejemplo CTM Villaverde</source>
        <translation>Optional, zum Beispiel TTC Neustadt</translation>
    </message>
    <message>
        <source>Los listados de la federación son de un solo club y no llevan columna de club</source>
        <translation>Verbandslisten gelten für einen einzigen Verein und haben keine Vereinsspalte</translation>
    </message>
    <message>
        <source>Elegir un club que ya está en la base de datos</source>
        <translation>Einen Verein aus der Datenbank wählen</translation>
    </message>
    <message>
        <source>Mantener el nombre de marcador de los jugadores que ya estaban</source>
        <translation>Den Anzeigenamen der schon vorhandenen Spieler behalten</translation>
    </message>
    <message>
        <source>Si lo quitas, se usa el nombre de marcador que sale del archivo</source>
        <translation>Ohne Haken wird der Anzeigename aus der Datei verwendet</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cerrar sin importar nada</source>
        <translation>Schließen, ohne etwas zu importieren</translation>
    </message>
    <message>
        <source>Importar %1 jugadores</source>
        <translation>%1 Spieler importieren</translation>
    </message>
    <message>
        <source>Añadir los nuevos y actualizar los que ya estaban</source>
        <translation>Neue hinzufügen und vorhandene aktualisieren</translation>
    </message>
    <message>
        <source>Jugadores del archivo</source>
        <translation>Spieler der Datei</translation>
    </message>
    <message>
        <source>línea %1 (%2)</source>
        <translation>Zeile %1 (%2)</translation>
    </message>
    <message>
        <source>Filas saltadas: </source>
        <translation>Übersprungene Zeilen: </translation>
    </message>
</context>
<context>
    <name>PlayerManagerView</name>
    <message>
        <source>No se ha podido importar</source>
        <translation>Import nicht möglich</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No se han podido guardar los cambios</source>
        <translation>Die Änderungen konnten nicht gespeichert werden</translation>
    </message>
    <message>
        <source>¿Borrar jugador?</source>
        <translation>Spieler löschen?</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Todavía no hay jugadores</source>
        <translation>Noch keine Spieler</translation>
    </message>
    <message>
        <source>Ningún jugador coincide con los filtros</source>
        <translation>Kein Spieler entspricht den Filtern</translation>
    </message>
    <message>
        <source>Añade los jugadores del club para elegirlos rápido en cada encuentro.</source>
        <translation>Fügen Sie die Spieler des Vereins hinzu, um sie bei jeder Begegnung schnell auszuwählen.</translation>
    </message>
    <message>
        <source>Prueba con otra categoría, otro sexo u otra búsqueda.</source>
        <translation>Versuchen Sie eine andere Kategorie, ein anderes Geschlecht oder eine andere Suche.</translation>
    </message>
    <message>
        <source>Editar…</source>
        <translation>Bearbeiten…</translation>
    </message>
    <message>
        <source>Elige el CSV guardado desde Excel (Archivo → Guardar como → CSV)</source>
        <translation>Wählen Sie die aus Excel gespeicherte CSV-Datei (Datei → Speichern unter → CSV)</translation>
    </message>
    <message>
        <source>Base de datos de jugadores</source>
        <translation>Spielerdatenbank</translation>
    </message>
    <message>
        <source>Cerrar ventana</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Jugadores</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Añadir el primero</source>
        <translation>Den ersten hinzufügen</translation>
    </message>
    <message>
        <source>Quitar filtros</source>
        <translation>Filter löschen</translation>
    </message>
    <message>
        <source>Añadir</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Añadir un jugador nuevo a la base de datos</source>
        <translation>Einen neuen Spieler zur Datenbank hinzufügen</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Editar los datos del jugador seleccionado (también con doble clic)</source>
        <translation>Die Angaben des gewählten Spielers bearbeiten (auch per Doppelklick)</translation>
    </message>
    <message>
        <source>Borrar de la base de datos el jugador seleccionado</source>
        <translation>Den gewählten Spieler aus der Datenbank löschen</translation>
    </message>
    <message>
        <source>Doble clic para editar · arrastra aquí un CSV de Excel para importar</source>
        <translation>Doppelklick zum Bearbeiten · Excel-CSV zum Importieren hierher ziehen</translation>
    </message>
    <message>
        <source>Cargar jugadores desde un CSV de Excel, exportarlos o bajar una plantilla</source>
        <translation>Spieler aus einer Excel-CSV laden, exportieren oder eine Vorlage holen</translation>
    </message>
    <message>
        <source>Importar desde CSV…</source>
        <translation>Aus CSV importieren…</translation>
    </message>
    <message>
        <source>Exportar a CSV…</source>
        <translation>Als CSV exportieren…</translation>
    </message>
    <message>
        <source>Guardar plantilla para Excel…</source>
        <translation>Vorlage für Excel speichern…</translation>
    </message>
    <message>
        <source>Nombre completo</source>
        <translation>Vollständiger Name</translation>
    </message>
    <message>
        <source>Marcador</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Verein</translation>
    </message>
    <message>
        <source>Categoría</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Estatus</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Licencia</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>%1 de %2 jugadores · %3 masculinos · %4 femeninos</source>
        <translation>%1 von %2 Spielern · %3 männlich · %4 weiblich</translation>
    </message>
    <message>
        <source>%1 jugadores · %2 masculinos · %3 femeninos</source>
        <translation>%1 Spieler · %2 männlich · %3 weiblich</translation>
    </message>
    <message>
        <source>No hay ningún jugador seleccionado.</source>
        <translation>Es ist kein Spieler ausgewählt.</translation>
    </message>
    <message>
        <source>Se eliminará %1 de la base de datos.</source>
        <translation>%1 wird aus der Datenbank gelöscht.</translation>
    </message>
    <message>
        <source>Suelta un archivo CSV (en Excel: Archivo → Guardar como → CSV UTF-8).</source>
        <translation>Legen Sie eine CSV-Datei ab (in Excel: Datei → Speichern unter → CSV UTF-8).</translation>
    </message>
    <message>
        <source>El archivo no tiene jugadores debajo de la fila de títulos.</source>
        <translation>Die Datei enthält unter der Titelzeile keine Spieler.</translation>
    </message>
    <message>
        <source>Importados: %1 nuevos y %2 actualizados</source>
        <translation>Importiert: %1 neu und %2 aktualisiert</translation>
    </message>
    <message>
        <source>jugadores</source>
        <translation>spieler</translation>
    </message>
    <message>
        <source>plantilla-jugadores</source>
        <translation>spieler-vorlage</translation>
    </message>
    <message>
        <source>Guardado %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
    <message>
        <source>Cargando jugadores…</source>
        <translation>Spieler werden geladen…</translation>
    </message>
    <message>
        <source>Leyendo %1…</source>
        <translation>%1 wird gelesen…</translation>
    </message>
    <message>
        <source>Progreso de la importación</source>
        <translation>Importfortschritt</translation>
    </message>
    <message>
        <source>No se ha podido exportar</source>
        <translation>Export nicht möglich</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Jugadores locales</source>
        <translation>Heimspieler</translation>
    </message>
    <message>
        <source>Jugador local</source>
        <translation>Heimspieler</translation>
    </message>
    <message>
        <source>Jugadores visitantes</source>
        <translation>Gastspieler</translation>
    </message>
    <message>
        <source>Jugador visitante</source>
        <translation>Gastspieler</translation>
    </message>
    <message>
        <source>Base de datos</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Elegir los jugadores locales desde la base de datos</source>
        <translation>Die Heimspieler aus der Datenbank wählen</translation>
    </message>
    <message>
        <source>Elegir los jugadores visitantes desde la base de datos</source>
        <translation>Die Gastspieler aus der Datenbank wählen</translation>
    </message>
    <message>
        <source>Jugador %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Nombre izquierda</source>
        <translation>Name links</translation>
    </message>
    <message>
        <source>Nombre derecha</source>
        <translation>Name rechts</translation>
    </message>
    <message>
        <source>Jugador 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Jugador 2</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>Jugador 3</source>
        <translation>Spieler 3</translation>
    </message>
    <message>
        <source>Jugador 4</source>
        <translation>Spieler 4</translation>
    </message>
    <message>
        <source>Suma un punto a este jugador</source>
        <translation>Gibt diesem Spieler einen Punkt</translation>
    </message>
    <message>
        <source>Quita un punto a este jugador</source>
        <translation>Nimmt diesem Spieler einen Punkt</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Auszeit</translation>
    </message>
    <message>
        <source>Pide el tiempo muerto de este jugador (uno por partido)</source>
        <translation>Nimmt die Auszeit dieses Spielers (eine pro Spiel)</translation>
    </message>
    <message>
        <source>Amarilla</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Muestra tarjeta amarilla a este jugador</source>
        <translation>Zeigt diesem Spieler die gelbe Karte</translation>
    </message>
    <message>
        <source>Roja</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Muestra tarjeta roja a este jugador</source>
        <translation>Zeigt diesem Spieler die rote Karte</translation>
    </message>
</context>
<context>
    <name>PlayerStatus</name>
    <message>
        <source>Superdivisión masculina</source>
        <translation>Superliga Herren</translation>
    </message>
    <message>
        <source>Superdivisión femenina</source>
        <translation>Superliga Damen</translation>
    </message>
    <message>
        <source>División de Honor masculina</source>
        <translation>Ehrendivision Herren</translation>
    </message>
    <message>
        <source>División de Honor femenina</source>
        <translation>Ehrendivision Damen</translation>
    </message>
    <message>
        <source>Primera División masculina</source>
        <translation>Erste Division Herren</translation>
    </message>
    <message>
        <source>Primera División femenina</source>
        <translation>Erste Division Damen</translation>
    </message>
    <message>
        <source>Segunda División masculina</source>
        <translation>Zweite Division Herren</translation>
    </message>
    <message>
        <source>Segunda División femenina</source>
        <translation>Zweite Division Damen</translation>
    </message>
    <message>
        <source>OTROS</source>
        <translation>ANDERE</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>Andere</translation>
    </message>
</context>
<context>
    <name>PlayerStore</name>
    <message>
        <source>El archivo de jugadores existente no se puede leer ni apartar.</source>
        <translation>Die vorhandene Spielerdatei kann weder gelesen noch beiseitegelegt werden.</translation>
    </message>
</context>
<context>
    <name>PlayerTags</name>
    <message>
        <source>Masc.</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Fem.</source>
        <translation>W</translation>
    </message>
</context>
<context>
    <name>PresentationPage</name>
    <message>
        <source>Pantalla de presentación</source>
        <translation>Präsentation</translation>
    </message>
    <message>
        <source>Sale en OBS antes del partido, con el botón Pantalla de presentación del panel.</source>
        <translation>Erscheint vor dem Spiel in OBS, mit der Schaltfläche Präsentation im Bedienfeld.</translation>
    </message>
</context>
<context>
    <name>PreviewCard</name>
    <message>
        <source>General</source>
        <comment>Miniatura del marcador del encuentro (resultado por equipos), no la sección General de Ajustes</comment>
        <translation>Mannschaftsstand</translation>
    </message>
    <message>
        <source>Partido</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Medien</translation>
    </message>
    <message>
        <source>Elegir el diseño &quot;%1&quot; para la ventana del marcador</source>
        <translation>„%1“ im Anzeigetafel-Fenster zeigen</translation>
    </message>
    <message>
        <source>Elegir el diseño del marcador General</source>
        <translation>Design des Mannschaftsstands wählen</translation>
    </message>
    <message>
        <source>Elegir el diseño del marcador del partido</source>
        <translation>Design der Spielanzeige wählen</translation>
    </message>
    <message>
        <source>Elegir imagen, pase de diapositivas o vídeo</source>
        <translation>Bild, Diashow oder Video wählen</translation>
    </message>
    <message>
        <source>Diseño</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Colores y fondo…</source>
        <translation>Farben und Hintergrund…</translation>
    </message>
</context>
<context>
    <name>ProjectorCardsView</name>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
</context>
<context>
    <name>ProjectorPointAlertBadge</name>
    <message>
        <source>PUNTO DE SET</source>
        <translation>SATZBALL</translation>
    </message>
    <message>
        <source>PUNTO DE PARTIDO</source>
        <translation>MATCHBALL</translation>
    </message>
    <message>
        <source>PUNTO DE ENCUENTRO</source>
        <translation>BEGEGNUNGSBALL</translation>
    </message>
</context>
<context>
    <name>ProjectorSettingsPage</name>
    <message>
        <source>No se ha podido cargar el fondo</source>
        <translation>Der Hintergrund konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>El archivo no es una imagen que se pueda abrir.</source>
        <translation>Die Datei ist kein Bild, das sich öffnen lässt.</translation>
    </message>
    <message>
        <source>Colores de %1</source>
        <translation>Farben von %1</translation>
    </message>
    <message>
        <source>El fondo propio del diseño %1.</source>
        <translation>Der eigene Hintergrund des Designs %1.</translation>
    </message>
    <message>
        <source>Imagen cargada</source>
        <translation>Bild geladen</translation>
    </message>
    <message>
        <source>Sin imagen: se ve el fondo original</source>
        <translation>Kein Bild: Der ursprüngliche Hintergrund erscheint</translation>
    </message>
    <message>
        <source>Deja los colores y el fondo de %1 como venían</source>
        <translation>Setzt Farben und Hintergrund von %1 auf den Ausgangszustand zurück</translation>
    </message>
    <message>
        <source>Marcador del proyector o la tele</source>
        <translation>Anzeige für Projektor oder TV</translation>
    </message>
    <message>
        <source>Diseño</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Elige el diseño que se ve en el proyector o la tele</source>
        <translation>Wähle das Design für Projektor oder TV</translation>
    </message>
    <message>
        <source>Qué se enseña</source>
        <translation>Was angezeigt wird</translation>
    </message>
    <message>
        <source>Escudos de los equipos</source>
        <translation>Mannschaftswappen</translation>
    </message>
    <message>
        <source>Los escudos se cargan en Logos</source>
        <translation>Wappen werden unter Wappen geladen</translation>
    </message>
    <message>
        <source>Partidos ganados por cada equipo</source>
        <translation>Gewonnene Spiele jeder Mannschaft</translation>
    </message>
    <message>
        <source>Solo aparecen en los encuentros por equipos</source>
        <translation>Erscheinen nur bei Mannschaftsbegegnungen</translation>
    </message>
    <message>
        <source>Tanteos de los sets ya jugados</source>
        <translation>Ergebnisse der bereits gespielten Sätze</translation>
    </message>
    <message>
        <source>Es lo mismo que el botón Mostrar sets del panel</source>
        <translation>Dasselbe wie die Schaltfläche Sätze einblenden im Bedienfeld</translation>
    </message>
    <message>
        <source>Nombres</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>Puntos</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Sets ganados</source>
        <translation>Gewonnene Sätze</translation>
    </message>
    <message>
        <source>Partidos ganados</source>
        <translation>Gewonnene Spiele</translation>
    </message>
    <message>
        <source>Color de fondo</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Fondo</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Imagen</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Elegir imagen…</source>
        <translation>Bild wählen…</translation>
    </message>
    <message>
        <source>Elegir la imagen de fondo de este diseño (mejor 1920 × 1080)</source>
        <translation>Hintergrundbild dieses Designs wählen (am besten 1920 × 1080)</translation>
    </message>
    <message>
        <source>Volver al diseño original</source>
        <translation>Zurück zum ursprünglichen Design</translation>
    </message>
    <message>
        <source>La imagen es demasiado grande para abrirla.</source>
        <translation>Das Bild ist zu groß zum Öffnen.</translation>
    </message>
</context>
<context>
    <name>ProjectorTheme</name>
    <message>
        <source>Color de las bandas</source>
        <translation>Farbe der Bänder</translation>
    </message>
    <message>
        <source>Marco izquierdo</source>
        <translation>Rahmen links</translation>
    </message>
    <message>
        <source>Neón izquierdo</source>
        <translation>Neon links</translation>
    </message>
    <message>
        <source>Marco y franja</source>
        <translation>Rahmen und Streifen</translation>
    </message>
    <message>
        <source>Inicio de las bandas</source>
        <translation>Anfang der Bänder</translation>
    </message>
    <message>
        <source>Marco derecho</source>
        <translation>Rahmen rechts</translation>
    </message>
    <message>
        <source>Neón derecho</source>
        <translation>Neon rechts</translation>
    </message>
    <message>
        <source>Degradado del fondo</source>
        <translation>Hintergrundverlauf</translation>
    </message>
</context>
<context>
    <name>ProjectorTimeoutOverlay</name>
    <message>
        <source>TIEMPO MUERTO</source>
        <translation>AUSZEIT</translation>
    </message>
</context>
<context>
    <name>QuickMatchSettings</name>
    <message>
        <source>Dobles · %1 puntos · al mejor de %2</source>
        <translation>Doppel · %1 Punkte · Best of %2</translation>
    </message>
    <message>
        <source>Individual · %1 puntos · al mejor de %2</source>
        <translation>Einzel · %1 Punkte · Best of %2</translation>
    </message>
</context>
<context>
    <name>QuickMatchSetupView</name>
    <message>
        <source>Partido rápido</source>
        <translation>Schnelles Spiel</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Puntos por set</source>
        <translation>Punkte pro Satz</translation>
    </message>
    <message>
        <source>Al mejor de</source>
        <translation>Best of</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Einzel</translation>
    </message>
    <message>
        <source>Dobles</source>
        <translation>Doppel</translation>
    </message>
    <message>
        <source>1 set</source>
        <translation>1 Satz</translation>
    </message>
    <message>
        <source>%1 sets</source>
        <translation>%1 Sätze</translation>
    </message>
    <message>
        <source>Lo de siempre</source>
        <translation>Wie immer</translation>
    </message>
    <message>
        <source>Individual, 11 puntos y al mejor de 5 sets</source>
        <translation>Einzel, 11 Punkte, Best of 5 Sätze</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cerrar sin empezar ningún partido</source>
        <translation>Schließen, ohne ein Spiel zu starten</translation>
    </message>
    <message>
        <source>Empezar</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Empezar el partido con esta configuración (Intro)</source>
        <translation>Das Spiel mit diesen Einstellungen starten (Eingabe)</translation>
    </message>
</context>
<context>
    <name>RedLocal</name>
    <message>
        <source>Cable</source>
        <translation>Kabel</translation>
    </message>
</context>
<context>
    <name>SaveErrorBanner</name>
    <message>
        <source>Ocultar aviso</source>
        <translation>Hinweis ausblenden</translation>
    </message>
</context>
<context>
    <name>ScoreboardModel</name>
    <message>
        <source>Local</source>
        <translation>Heim</translation>
    </message>
    <message>
        <source>Visitante</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>Jugador Local</source>
        <translation>Heimspieler</translation>
    </message>
    <message>
        <source>Jugador Visitante</source>
        <translation>Gastspieler</translation>
    </message>
</context>
<context>
    <name>ScoreboardWindow</name>
    <message>
        <source>Pantalla completa en %1</source>
        <translation>Vollbild auf %1</translation>
    </message>
    <message>
        <source>Pantalla %1 (%2 × %3)</source>
        <translation>Bildschirm %1 (%2 × %3)</translation>
    </message>
    <message>
        <source>Marcador</source>
        <translation>Anzeigetafel</translation>
    </message>
</context>
<context>
    <name>ScreenOutputControlView</name>
    <message>
        <source>Cerrar pantalla</source>
        <translation>Bildschirm schließen</translation>
    </message>
    <message>
        <source>Mostrar en pantalla</source>
        <translation>Auf dem Bildschirm zeigen</translation>
    </message>
    <message>
        <source>Ocultar miniaturas</source>
        <translation>Vorschauen ausblenden</translation>
    </message>
    <message>
        <source>Mostrar miniaturas</source>
        <translation>Vorschauen einblenden</translation>
    </message>
    <message>
        <source>Salida en pantalla activa</source>
        <translation>Bildschirmausgabe aktiv</translation>
    </message>
    <message>
        <source>Salida en pantalla desactivada</source>
        <translation>Bildschirmausgabe aus</translation>
    </message>
    <message>
        <source>SALIDA EN PANTALLA</source>
        <translation>BILDSCHIRMAUSGABE</translation>
    </message>
    <message>
        <source>Abre o cierra la ventana del marcador en la pantalla o proyector</source>
        <translation>Öffnet oder schließt das Fenster der Anzeigetafel auf dem Bildschirm oder Beamer</translation>
    </message>
    <message>
        <source>Muestra u oculta las vistas previas de los marcadores</source>
        <translation>Zeigt oder verbirgt die Vorschauen der Anzeigetafeln</translation>
    </message>
    <message>
        <source>Mostrar ayuda de los botones</source>
        <translation>Hilfe zu den Schaltflächen zeigen</translation>
    </message>
    <message>
        <source>Enseña u oculta el texto que sale al dejar el ratón sobre un botón</source>
        <translation>Zeigt oder verbirgt den Text, der erscheint, wenn die Maus auf einer Schaltfläche verweilt</translation>
    </message>
    <message>
        <source>Mostrar avisos de punto de set y de partido</source>
        <translation>Satzball- und Matchball-Hinweise zeigen</translation>
    </message>
    <message>
        <source>Enseña u oculta en la pantalla el aviso de punto de set, de partido o de encuentro</source>
        <translation>Zeigt oder verbirgt auf dem Bildschirm den Hinweis auf Satz-, Match- oder Begegnungsball</translation>
    </message>
</context>
<context>
    <name>ServiceRow</name>
    <message>
        <source>Sirve:</source>
        <translation>Aufschlag:</translation>
    </message>
    <message>
        <source>Cambiar el servicio</source>
        <translation>Aufschlag wechseln</translation>
    </message>
    <message>
        <source>Cambia a mano qué jugador tiene el servicio</source>
        <translation>Ändert von Hand, welcher Spieler Aufschlag hat</translation>
    </message>
</context>
<context>
    <name>SetEditCheck</name>
    <message>
        <source>Ese set ya no existe.</source>
        <translation>Diesen Satz gibt es nicht mehr.</translation>
    </message>
    <message>
        <source>Confirma o cancela el set que acaba de terminar antes de corregir otro.</source>
        <translation>Bestätige oder verwirf den gerade beendeten Satz, bevor du einen anderen korrigierst.</translation>
    </message>
    <message>
        <source>Con ese resultado el partido habría terminado antes del último set.</source>
        <translation>Mit diesem Ergebnis wäre das Spiel vor dem letzten Satz zu Ende gewesen.</translation>
    </message>
    <message>
        <source>Ese cambio modificaría quién gana el partido. De momento no se puede hacer desde aquí.</source>
        <translation>Diese Änderung würde den Sieger des Spiels ändern. Das geht hier vorerst nicht.</translation>
    </message>
    <message>
        <source>Resultado no válido: un set se gana al llegar a %1 puntos con 2 de ventaja.</source>
        <translation>Ungültiges Ergebnis: Ein Satz ist gewonnen, wenn %1 Punkte mit 2 Punkten Vorsprung erreicht sind.</translation>
    </message>
</context>
<context>
    <name>SetScoreRow</name>
    <message>
        <source>Set %1</source>
        <translation>Satz %1</translation>
    </message>
    <message>
        <source>Toca para corregir el resultado de este set</source>
        <translation>Klicken, um das Ergebnis dieses Satzes zu korrigieren</translation>
    </message>
</context>
<context>
    <name>SettingsStyle</name>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>StartScreenForm</name>
    <message>
        <source>No se ha podido cargar el logo</source>
        <translation>Das Logo konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Diseño</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Torneo</source>
        <translation>Turnier</translation>
    </message>
    <message>
        <source>Clásica</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Torneo: cartel del evento arriba y rótulo del partido abajo. Clásica: tarjeta con los dos escudos</source>
        <translation>Turnier: Veranstaltungsplakat oben und Spielbanner unten. Klassisch: Karte mit beiden Wappen</translation>
    </message>
    <message>
        <source>Textos</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Evento</source>
        <translation>Veranstaltung</translation>
    </message>
    <message>
        <source>TORNEO DE PRIMAVERA</source>
        <translation>FRÜHJAHRSTURNIER</translation>
    </message>
    <message>
        <source>Nombre del evento o de la competición, en la banda de color</source>
        <translation>Name der Veranstaltung oder des Wettbewerbs, auf dem farbigen Band</translation>
    </message>
    <message>
        <source>Fecha y lugar</source>
        <translation>Datum und Ort</translation>
    </message>
    <message>
        <source>19 DE OCTUBRE, PABELLÓN MUNICIPAL</source>
        <translation>19. OKTOBER, STÄDTISCHE SPORTHALLE</translation>
    </message>
    <message>
        <source>Debajo del nombre del evento</source>
        <translation>Unter dem Namen der Veranstaltung</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>13:00 · vacío: VS</source>
        <translation>13:00 · leer: VS</translation>
    </message>
    <message>
        <source>Entre los dos equipos. Si lo dejas vacío pone VS</source>
        <translation>Zwischen den beiden Mannschaften. Leer steht dort VS</translation>
    </message>
    <message>
        <source>Competición y ronda</source>
        <translation>Wettbewerb und Runde</translation>
    </message>
    <message>
        <source>SUPERDIVISIÓN MASCULINA, JORNADA 5</source>
        <translation>HERREN-SUPERLIGA, SPIELTAG 5</translation>
    </message>
    <message>
        <source>Franja blanca de debajo de los equipos</source>
        <translation>Weißer Streifen unter den Mannschaften</translation>
    </message>
    <message>
        <source>Los equipos salen de los nombres del partido. Si no hay equipos, salen los jugadores.</source>
        <translation>Die Mannschaften kommen aus den Namen des Spiels. Ohne Mannschaften erscheinen die Spieler.</translation>
    </message>
    <message>
        <source>Logo del evento</source>
        <translation>Veranstaltungslogo</translation>
    </message>
    <message>
        <source>Enseñarlo en el cartel</source>
        <translation>Auf dem Plakat zeigen</translation>
    </message>
    <message>
        <source>Quita el logo del cartel sin borrarlo</source>
        <translation>Nimmt das Logo vom Plakat, ohne es zu löschen</translation>
    </message>
    <message>
        <source>También sale a la izquierda del marcador Torneo durante el partido. Mejor PNG con fondo transparente o blanco.</source>
        <translation>Es erscheint während des Spiels auch links neben der Turnier-Anzeige. Am besten ein PNG mit transparentem oder weißem Hintergrund.</translation>
    </message>
    <message>
        <source>Color y códigos</source>
        <translation>Farbe und Kürzel</translation>
    </message>
    <message>
        <source>Color del cartel y del rótulo</source>
        <translation>Farbe von Plakat und Banner</translation>
    </message>
    <message>
        <source>Color de la banda del evento y de la barra de los equipos</source>
        <translation>Farbe des Veranstaltungsbands und der Mannschaftsleiste</translation>
    </message>
    <message>
        <source>Códigos del marcador Torneo</source>
        <translation>Kürzel der Turnier-Anzeige</translation>
    </message>
    <message>
        <source>Código de tres letras del equipo local (ROU). Vacío: sale del nombre</source>
        <translation>Dreibuchstabiges Kürzel der Heimmannschaft (ROU). Leer: aus dem Namen</translation>
    </message>
    <message>
        <source>Código de tres letras del equipo visitante (GER). Vacío: sale del nombre</source>
        <translation>Dreibuchstabiges Kürzel der Gastmannschaft (GER). Leer: aus dem Namen</translation>
    </message>
</context>
<context>
    <name>StartScreenPreview</name>
    <message>
        <source>Inicio de partido</source>
        <translation>Spielbeginn</translation>
    </message>
</context>
<context>
    <name>Stepper</name>
    <message>
        <source>Más</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Menos</source>
        <translation>Weniger</translation>
    </message>
</context>
<context>
    <name>TeamRow</name>
    <message>
        <source>Equipo local</source>
        <translation>Heimmannschaft</translation>
    </message>
    <message>
        <source>Equipo visitante</source>
        <translation>Gastmannschaft</translation>
    </message>
    <message>
        <source>Nombre equipo</source>
        <translation>Teamname</translation>
    </message>
    <message>
        <source>- Partido</source>
        <translation>- Spiel</translation>
    </message>
    <message>
        <source>Quita un partido ganado a este equipo</source>
        <translation>Nimmt diesem Team ein gewonnenes Spiel</translation>
    </message>
    <message>
        <source>+ Partido</source>
        <translation>+ Spiel</translation>
    </message>
    <message>
        <source>Suma un partido ganado a este equipo</source>
        <translation>Gibt diesem Team ein gewonnenes Spiel</translation>
    </message>
</context>
<context>
    <name>TimeoutPopup</name>
    <message>
        <source>TIEMPO MUERTO</source>
        <translation>AUSZEIT</translation>
    </message>
    <message>
        <source>Cancelar tiempo muerto</source>
        <translation>Auszeit abbrechen</translation>
    </message>
    <message>
        <source>Pone tus imágenes debajo del reloj mientras dura el tiempo muerto</source>
        <translation>Zeigt deine Bilder unter der Uhr, solange die Auszeit dauert</translation>
    </message>
    <message>
        <source>Tiempo restante</source>
        <translation>Verbleibende Zeit</translation>
    </message>
    <message>
        <source>Quedan %1 s</source>
        <translation>Noch %1 s</translation>
    </message>
</context>
<context>
    <name>WaitingQuestionNotice</name>
    <message>
        <source>Hay una pregunta pendiente. Se abrirá cuando cierres esta ventana.</source>
        <translation>Eine Frage wartet auf Antwort. Sie öffnet sich, wenn Sie dieses Fenster schließen.</translation>
    </message>
    <message>
        <source>Pregunta pendiente: «%1». Se abrirá cuando cierres esta ventana.</source>
        <translation>Offene Frage: „%1“. Sie öffnet sich, wenn Sie dieses Fenster schließen.</translation>
    </message>
</context>
<context>
    <name>WorldCupScoreboard</name>
    <message>
        <source>VS</source>
        <translation>VS</translation>
    </message>
</context>
</TS>
