<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="es">
<context>
    <name>AddressRow</name>
    <message>
        <source>Recomendado</source>
        <translation>Recommended</translation>
    </message>
    <message>
        <source>Copiar esta dirección</source>
        <translation>Copy this address</translation>
    </message>
</context>
<context>
    <name>AppAppearance</name>
    <message>
        <source>Como este ordenador</source>
        <translation>Same as this computer</translation>
    </message>
    <message>
        <source>Claro</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Oscuro</source>
        <translation>Dark</translation>
    </message>
</context>
<context>
    <name>AppCommands</name>
    <message>
        <source>Punto para la izquierda  (%1)</source>
        <translation>Point for the left  (%1)</translation>
    </message>
    <message>
        <source>Quitar punto a la izquierda  (%1)</source>
        <translation>Remove point from the left  (%1)</translation>
    </message>
    <message>
        <source>Punto para la derecha  (%1)</source>
        <translation>Point for the right  (%1)</translation>
    </message>
    <message>
        <source>Quitar punto a la derecha  (%1)</source>
        <translation>Remove point from the right  (%1)</translation>
    </message>
    <message>
        <source>Cambiar saque  (%1)</source>
        <translation>Change server  (%1)</translation>
    </message>
    <message>
        <source>Intercambiar lados  (%1)</source>
        <translation>Swap sides  (%1)</translation>
    </message>
    <message>
        <source>Tiempo muerto izquierda  (%1)</source>
        <translation>Timeout left  (%1)</translation>
    </message>
    <message>
        <source>Tiempo muerto derecha  (%1)</source>
        <translation>Timeout right  (%1)</translation>
    </message>
    <message>
        <source>Archivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Partido</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Ajustes…</source>
        <translation>Settings…</translation>
    </message>
    <message>
        <source>Volver al inicio</source>
        <translation>Back to home</translation>
    </message>
    <message>
        <source>Base de datos de jugadores</source>
        <translation>Player database</translation>
    </message>
    <message>
        <source>Acta del encuentro</source>
        <translation>Match sheet</translation>
    </message>
    <message>
        <source>Conexiones y OBS</source>
        <translation>Connections and OBS</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Ocultar tanteos de los sets</source>
        <translation>Hide set scores</translation>
    </message>
    <message>
        <source>Mostrar tanteos de los sets</source>
        <translation>Show set scores</translation>
    </message>
    <message>
        <source>Ocultar pantalla de partido</source>
        <translation>Hide match screen</translation>
    </message>
    <message>
        <source>Mostrar pantalla de partido</source>
        <translation>Show match screen</translation>
    </message>
    <message>
        <source>Mostrar u ocultar marcador en pantalla</source>
        <translation>Show or hide the scoreboard on screen</translation>
    </message>
    <message>
        <source>Desactivar salida OBS</source>
        <translation>Turn off OBS output</translation>
    </message>
    <message>
        <source>Activar salida OBS</source>
        <translation>Turn on OBS output</translation>
    </message>
    <message>
        <source>Atajos de teclado</source>
        <translation>Keyboard shortcuts</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>Como este ordenador</source>
        <translation>Same as this computer</translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <source>Resetear</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Marcador</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Pone los puntos del set actual a cero</source>
        <translation>Sets the points of the current set to zero</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Sets</translation>
    </message>
    <message>
        <source>Borra los sets ganados y empieza el partido de nuevo</source>
        <translation>Clears the sets won and starts the match again</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Tarjetas</source>
        <translation>Cards</translation>
    </message>
    <message>
        <source>Quita las tarjetas amarillas y rojas de los dos jugadores</source>
        <translation>Removes the yellow and red cards of both players</translation>
    </message>
    <message>
        <source>Escudos</source>
        <translation>Shields</translation>
    </message>
    <message>
        <source>Equipos</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Cargar los escudos de los dos equipos (también arrastrándolos)</source>
        <translation>Load both teams&apos; shields (dragging them in works too)</translation>
    </message>
    <message>
        <source>Mando</source>
        <translation>Remote</translation>
    </message>
    <message>
        <source>En el navegador</source>
        <translation>In the browser</translation>
    </message>
    <message>
        <source>Partido</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>Muestra u oculta la pantalla de intermedio de partido</source>
        <translation>Shows or hides the match result screen</translation>
    </message>
    <message>
        <source>Mostrar u ocultar intermedio de partido</source>
        <translation>Show or hide the match result screen</translation>
    </message>
    <message>
        <source>Muestra u oculta los parciales de cada set en el marcador</source>
        <translation>Shows or hides each set&apos;s score on the scoreboard</translation>
    </message>
    <message>
        <source>Mostrar u ocultar sets en pantalla</source>
        <translation>Show or hide the sets on screen</translation>
    </message>
</context>
<context>
    <name>CardsRow</name>
    <message>
        <source>Sin tarjetas</source>
        <translation>No cards</translation>
    </message>
</context>
<context>
    <name>ConnectionsStyle</name>
    <message>
        <source>Listo</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Cerrar esta ventana</source>
        <translation>Close this window</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>Conexiones y OBS</source>
        <translation>Connections and OBS</translation>
    </message>
    <message>
        <source>Ajustes</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Base de datos de jugadores</source>
        <translation>Player database</translation>
    </message>
    <message>
        <source>Elegir jugadores</source>
        <translation>Choose players</translation>
    </message>
    <message>
        <source>Corregir set %1</source>
        <translation>Correct set %1</translation>
    </message>
    <message>
        <source>Acta del encuentro</source>
        <translation>Match sheet</translation>
    </message>
    <message>
        <source>Parejas del dobles</source>
        <translation>Doubles pairs</translation>
    </message>
    <message>
        <source>Escudos</source>
        <translation>Shields</translation>
    </message>
    <message>
        <source>Biblioteca multimedia</source>
        <translation>Media library</translation>
    </message>
</context>
<context>
    <name>DesignRowStandIn</name>
    <message>
        <source>Pantallas y diseño</source>
        <translation>Screens and design</translation>
    </message>
    <message>
        <source>La vista previa del marcador y los diseños se eligen aquí en una próxima versión.</source>
        <translation>The scoreboard preview and the designs will be chosen here in a coming version.</translation>
    </message>
</context>
<context>
    <name>EncounterFinishedPopup</name>
    <message>
        <source>Fin del encuentro</source>
        <translation>End of the encounter</translation>
    </message>
    <message>
        <source>Ha ganado</source>
        <translation>The winner is</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FirstServiceSheet</name>
    <message>
        <source>Comenzar partido</source>
        <translation>Start match</translation>
    </message>
    <message>
        <source>¿Quién tiene el primer servicio?</source>
        <translation>Who serves first?</translation>
    </message>
    <message>
        <source>Saca izquierda</source>
        <translation>Left serves</translation>
    </message>
    <message>
        <source>Saca derecha</source>
        <translation>Right serves</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Gender</name>
    <message>
        <source>Masculino</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>Femenino</source>
        <translation>Female</translation>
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
        <translation>Phone and tablet</translation>
    </message>
    <message>
        <source>Stream Deck</source>
        <translation>Stream Deck</translation>
    </message>
    <message>
        <source>Teclado</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>Diagnóstico</source>
        <translation>Diagnosis</translation>
    </message>
    <message>
        <source>Punto izquierda</source>
        <translation>Point left</translation>
    </message>
    <message>
        <source>Punto derecha</source>
        <translation>Point right</translation>
    </message>
    <message>
        <source>Quitar punto izquierda</source>
        <translation>Remove point left</translation>
    </message>
    <message>
        <source>Quitar punto derecha</source>
        <translation>Remove point right</translation>
    </message>
    <message>
        <source>Tiempo muerto izquierda</source>
        <translation>Timeout left</translation>
    </message>
    <message>
        <source>Tiempo muerto derecha</source>
        <translation>Timeout right</translation>
    </message>
    <message>
        <source>Cambiar saque</source>
        <translation>Change server</translation>
    </message>
    <message>
        <source>Cambiar lados</source>
        <translation>Change sides</translation>
    </message>
    <message>
        <source>Calentamiento / Comenzar partido (una tecla)</source>
        <translation>Warm-up / Start match (one key)</translation>
    </message>
    <message>
        <source>Confirmar set / Empezar set (una tecla)</source>
        <translation>Confirm set / Start set (one key)</translation>
    </message>
    <message>
        <source>Diapositivas en OBS</source>
        <translation>Slides in OBS</translation>
    </message>
    <message>
        <source>Mando de partido rápido</source>
        <translation>Quick match remote</translation>
    </message>
    <message>
        <source>Mando de encuentro</source>
        <translation>Team encounter remote</translation>
    </message>
    <message>
        <source>Partido rápido</source>
        <translation>Quick match</translation>
    </message>
    <message>
        <source>Encuentro por equipos</source>
        <translation>Team encounter</translation>
    </message>
    <message>
        <source>Punto para la izquierda</source>
        <translation>Point for the left</translation>
    </message>
    <message>
        <source>Quitar punto a la izquierda</source>
        <translation>Remove point from the left</translation>
    </message>
    <message>
        <source>Punto para la derecha</source>
        <translation>Point for the right</translation>
    </message>
    <message>
        <source>Quitar punto a la derecha</source>
        <translation>Remove point from the right</translation>
    </message>
    <message>
        <source>Intercambiar lados</source>
        <translation>Swap sides</translation>
    </message>
    <message>
        <source>Escuchando en el puerto %1</source>
        <translation>Listening on port %1</translation>
    </message>
    <message>
        <source>El puerto %1 lo tiene otro programa. ¿Hay otra copia de la app abierta?</source>
        <translation>Another program holds port %1. Is another copy of the app open?</translation>
    </message>
    <message>
        <source>No escucha en el puerto %1. Cierra la app y ábrela otra vez.</source>
        <translation>Not listening on port %1. Close the app and open it again.</translation>
    </message>
    <message>
        <source>Comprobando el puerto %1…</source>
        <translation>Checking port %1…</translation>
    </message>
    <message>
        <source>No se detecta la red</source>
        <translation>No network detected</translation>
    </message>
    <message>
        <source>La dirección %1 no responde en el puerto %2.</source>
        <translation>The address %1 does not answer on port %2.</translation>
    </message>
    <message>
        <source>Ordenador en %1</source>
        <translation>Computer at %1</translation>
    </message>
    <message>
        <source>Teclas globales activas: funcionan aunque la app esté detrás.</source>
        <translation>Global keys active: they work even with the app in the background.</translation>
    </message>
    <message>
        <source>Otro programa usa algunas de estas combinaciones.</source>
        <translation>Another program uses some of these combinations.</translation>
    </message>
    <message>
        <source>Teclas globales no disponibles en esta sesión: solo funcionan con la app delante.</source>
        <translation>Global keys unavailable in this session: they only work with the app in front.</translation>
    </message>
    <message>
        <source>Abre el QR con el enlace y el código de acceso</source>
        <translation>Opens the QR code with the link and the access code</translation>
    </message>
    <message>
        <source>Dirección copiada</source>
        <translation>Address copied</translation>
    </message>
    <message>
        <source>Conexiones y OBS</source>
        <translation>Connections and OBS</translation>
    </message>
    <message>
        <source>Página para OBS</source>
        <translation>Page for OBS</translation>
    </message>
    <message>
        <source>En OBS, añade una fuente Navegador en una sola escena.</source>
        <translation>In OBS, add a Browser source to a single scene.</translation>
    </message>
    <message>
        <source>Pega la dirección de arriba y pon 1920 × 1080.</source>
        <translation>Paste the address above and set 1920 × 1080.</translation>
    </message>
    <message>
        <source>Listo: la página cambia sola entre marcador, fin de set, fin de partido, tiempo muerto y presentación.</source>
        <translation>Done: the page switches by itself between scoreboard, end of set, end of match, timeout and presentation.</translation>
    </message>
    <message>
        <source>Con la salida OBS desactivada en el panel no se ve nada. Estas direcciones no necesitan código.</source>
        <translation>With the OBS output switched off in the panel nothing shows. These addresses need no code.</translation>
    </message>
    <message>
        <source>No se detecta la red WiFi de este ordenador. Conéctalo a la WiFi del pabellón para usar el móvil.</source>
        <translation>This computer&apos;s Wi-Fi network is not detected. Connect it to the hall&apos;s Wi-Fi to use the phone.</translation>
    </message>
    <message>
        <source>El móvil tiene que estar en la misma WiFi que este ordenador.</source>
        <translation>The phone must be on the same Wi-Fi as this computer.</translation>
    </message>
    <message>
        <source>Elige el mando y escanea el QR con la cámara.</source>
        <translation>Choose the remote and scan the QR code with the camera.</translation>
    </message>
    <message>
        <source>El enlace ya lleva el código: no hay que escribir nada.</source>
        <translation>The link already carries the code: nothing to type.</translation>
    </message>
    <message>
        <source>Dirección del ordenador</source>
        <translation>Computer&apos;s address</translation>
    </message>
    <message>
        <source>Código de acceso</source>
        <translation>Access code</translation>
    </message>
    <message>
        <source>El código cambia cada vez que abres la app: así nadie más de la WiFi puede tocar el marcador.</source>
        <translation>The code changes every time you open the app: that way nobody else on the Wi-Fi can touch the scoreboard.</translation>
    </message>
    <message>
        <source>En el Stream Deck, usa la acción «Sitio web» con «Solicitud GET en segundo plano» y pega cada dirección. Desde este ordenador no hace falta código.</source>
        <translation>On the Stream Deck, use the “Website” action with “GET request in background” and paste each address. From this computer no code is needed.</translation>
    </message>
    <message>
        <source>Volver a intentar</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Pide otra vez las combinaciones, por si el otro programa ya las soltó</source>
        <translation>Asks for the combinations again, in case the other program has let them go</translation>
    </message>
    <message>
        <source>Todos los atajos de la app:</source>
        <translation>All the app&apos;s shortcuts:</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Servidor de la app</source>
        <translation>App server</translation>
    </message>
    <message>
        <source>Red WiFi</source>
        <translation>Wi-Fi network</translation>
    </message>
    <message>
        <source>Teclas con la app detrás</source>
        <translation>Keys with the app in the background</translation>
    </message>
    <message>
        <source>Si OBS no enseña nada: comprueba que la fuente Navegador apunta a /obs y que la salida OBS está activada.</source>
        <translation>If OBS shows nothing: check that the Browser source points to /obs and that the OBS output is switched on.</translation>
    </message>
    <message>
        <source>Si el móvil no conecta: misma WiFi que este ordenador y vuelve a escanear el QR (el código cambia al abrir la app).</source>
        <translation>If the phone does not connect: same Wi-Fi as this computer, and scan the QR code again (the code changes when the app opens).</translation>
    </message>
    <message>
        <source>Si las teclas no responden: mira la página Teclado; si otro programa usa las combinaciones, ciérralo y pulsa «Volver a intentar».</source>
        <translation>If the keys do not respond: look at the Keyboard page; if another program uses the combinations, close it and press “Try again”.</translation>
    </message>
    <message>
        <source>Abrir la página de OBS en el navegador</source>
        <translation>Open the OBS page in the browser</translation>
    </message>
    <message>
        <source>Para comprobar que la página se ve bien antes de ir a OBS</source>
        <translation>To check that the page looks right before going to OBS</translation>
    </message>
</context>
<context>
    <name>HomeStandIn</name>
    <message>
        <source>Marcador de tenis de mesa</source>
        <translation>Table tennis scoreboard</translation>
    </message>
    <message>
        <source>Partido rápido</source>
        <translation>Quick match</translation>
    </message>
    <message>
        <source>Encuentro completo</source>
        <translation>Full encounter</translation>
    </message>
    <message>
        <source>Seguir donde lo dejé</source>
        <translation>Continue where I left off</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsView</name>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Marcador · funcionan aunque la app esté detrás</source>
        <translation>Scoreboard · work even with the app in the background</translation>
    </message>
    <message>
        <source>Punto para la izquierda</source>
        <translation>Point for the left</translation>
    </message>
    <message>
        <source>Quitar punto a la izquierda</source>
        <translation>Remove point from the left</translation>
    </message>
    <message>
        <source>Punto para la derecha</source>
        <translation>Point for the right</translation>
    </message>
    <message>
        <source>Quitar punto a la derecha</source>
        <translation>Remove point from the right</translation>
    </message>
    <message>
        <source>Partido ganado izquierda</source>
        <translation>Match won, left</translation>
    </message>
    <message>
        <source>Quitar partido izquierda</source>
        <translation>Remove match, left</translation>
    </message>
    <message>
        <source>Partido ganado derecha</source>
        <translation>Match won, right</translation>
    </message>
    <message>
        <source>Quitar partido derecha</source>
        <translation>Remove match, right</translation>
    </message>
    <message>
        <source>Cambiar saque</source>
        <translation>Change server</translation>
    </message>
    <message>
        <source>Intercambiar lados</source>
        <translation>Swap sides</translation>
    </message>
    <message>
        <source>Tiempo muerto izquierda</source>
        <translation>Timeout left</translation>
    </message>
    <message>
        <source>Tiempo muerto derecha</source>
        <translation>Timeout right</translation>
    </message>
    <message>
        <source>Pantallas</source>
        <translation>Screens</translation>
    </message>
    <message>
        <source>Marcador en el proyector o la tele</source>
        <translation>Scoreboard on the projector or TV</translation>
    </message>
    <message>
        <source>Activar o desactivar la salida OBS</source>
        <translation>Turn the OBS output on or off</translation>
    </message>
    <message>
        <source>Tanteos de los sets</source>
        <translation>Set scores</translation>
    </message>
    <message>
        <source>Pantalla de partido en OBS</source>
        <translation>Match screen in OBS</translation>
    </message>
    <message>
        <source>Ventanas</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>Volver al inicio</source>
        <translation>Back to home</translation>
    </message>
    <message>
        <source>Base de datos de jugadores</source>
        <translation>Player database</translation>
    </message>
    <message>
        <source>Acta del encuentro</source>
        <translation>Match sheet</translation>
    </message>
    <message>
        <source>Conexiones y OBS</source>
        <translation>Connections and OBS</translation>
    </message>
    <message>
        <source>Ajustes</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Esta ventana</source>
        <translation>This window</translation>
    </message>
    <message>
        <source>Atajos de teclado</source>
        <translation>Keyboard shortcuts</translation>
    </message>
</context>
<context>
    <name>MatchSheetDocument</name>
    <message>
        <source>Acta del partido celebrado en</source>
        <translation>Match played in</translation>
    </message>
    <message>
        <source>el día</source>
        <translation>on</translation>
    </message>
    <message>
        <source>de</source>
        <translation>/</translation>
    </message>
    <message>
        <source>a las</source>
        <translation>at</translation>
    </message>
    <message>
        <source>horas.</source>
        <translation>h.</translation>
    </message>
    <message>
        <source>Local de juego</source>
        <translation>Venue</translation>
    </message>
    <message>
        <source>Competición</source>
        <translation>Competition</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>J.</source>
        <translation>Rd.</translation>
    </message>
    <message>
        <source>Equipo Local:</source>
        <translation>Home team:</translation>
    </message>
    <message>
        <source>Equipo Visitante:</source>
        <translation>Away team:</translation>
    </message>
    <message>
        <source>Delegado Visitante:</source>
        <translation>Away delegate:</translation>
    </message>
    <message>
        <source>Delegado Local:</source>
        <translation>Home delegate:</translation>
    </message>
    <message>
        <source>Entrenador Visitante:</source>
        <translation>Away coach:</translation>
    </message>
    <message>
        <source>Entrenador Local:</source>
        <translation>Home coach:</translation>
    </message>
    <message>
        <source>Reserva Vis. 1:</source>
        <translation>Away reserve 1:</translation>
    </message>
    <message>
        <source>Reserva Loc. 1:</source>
        <translation>Home reserve 1:</translation>
    </message>
    <message>
        <source>Reserva Vis. 2:</source>
        <translation>Away reserve 2:</translation>
    </message>
    <message>
        <source>Reserva Loc. 2:</source>
        <translation>Home reserve 2:</translation>
    </message>
    <message>
        <source>Árbitro Principal:</source>
        <translation>Main referee:</translation>
    </message>
    <message>
        <source>Árbitro Asistente:</source>
        <translation>Assistant referee:</translation>
    </message>
    <message>
        <source>GANADOR:</source>
        <translation>WINNER:</translation>
    </message>
    <message>
        <source>RESULTADO GENERAL (ABC/XYZ):</source>
        <translation>OVERALL RESULT (ABC/XYZ):</translation>
    </message>
    <message>
        <source>JUEGOS (ABC/XYZ):</source>
        <translation>GAMES (ABC/XYZ):</translation>
    </message>
    <message>
        <source>FIRMA DEL ÁRBITRO/S:</source>
        <translation>REFEREE SIGNATURE(S):</translation>
    </message>
    <message>
        <source>FIRMA EQUIPO GANADOR:</source>
        <translation>WINNING TEAM SIGNATURE:</translation>
    </message>
    <message>
        <source>FIRMA EQUIPO PERDEDOR:</source>
        <translation>LOSING TEAM SIGNATURE:</translation>
    </message>
    <message>
        <source>ACTA PROTESTADA POR:</source>
        <translation>SHEET PROTESTED BY:</translation>
    </message>
    <message>
        <source>ACTA DEL ENCUENTRO</source>
        <translation>MATCH SHEET</translation>
    </message>
    <message>
        <source>TEMPORADA %1</source>
        <extracomment>Acta: temporada; %1 es la temporada, p. ej. 2024/2025</extracomment>
        <translation>SEASON %1</translation>
    </message>
    <message>
        <source>Lic:</source>
        <translation>Lic.:</translation>
    </message>
    <message>
        <source>J%1</source>
        <extracomment>Acta: columna del juego (set) número N</extracomment>
        <translation>G%1</translation>
    </message>
    <message>
        <source>JUEG.</source>
        <extracomment>Acta: columna de juegos (sets) ganados</extracomment>
        <translation>GAMES</translation>
    </message>
    <message>
        <source>TOT.</source>
        <extracomment>Acta: columna del resultado acumulado</extracomment>
        <translation>TOTAL</translation>
    </message>
</context>
<context>
    <name>MatchSheetInfo</name>
    <message>
        <source>ciudad</source>
        <translation>city</translation>
    </message>
    <message>
        <source>local de juego</source>
        <translation>venue</translation>
    </message>
    <message>
        <source>competición</source>
        <translation>competition</translation>
    </message>
    <message>
        <source>temporada</source>
        <translation>season</translation>
    </message>
    <message>
        <source>entrenador ABC</source>
        <translation>ABC coach</translation>
    </message>
    <message>
        <source>entrenador XYZ</source>
        <translation>XYZ coach</translation>
    </message>
    <message>
        <source>árbitro principal</source>
        <translation>main referee</translation>
    </message>
</context>
<context>
    <name>MatchSheetInfoForm</name>
    <message>
        <source>Ciudad</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Tu ciudad</source>
        <translation>Your city</translation>
    </message>
    <message>
        <source>Local de juego</source>
        <translation>Venue</translation>
    </message>
    <message>
        <source>Pabellón Municipal</source>
        <translation>Municipal Sports Hall</translation>
    </message>
    <message>
        <source>Competición</source>
        <translation>Competition</translation>
    </message>
    <message>
        <source>Superdivisión Femenina</source>
        <translation>Women&apos;s Premier League</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Jornada</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>Temporada</source>
        <translation>Season</translation>
    </message>
    <message>
        <source>Acta protestada por</source>
        <translation>Sheet protested by</translation>
    </message>
    <message>
        <source>Vacío si no hay protesta</source>
        <translation>Empty if there is no protest</translation>
    </message>
    <message>
        <source>Enviar a</source>
        <translation>Send to</translation>
    </message>
    <message>
        <source>federacion@ejemplo.es, club@ejemplo.es</source>
        <translation>federation@example.com, club@example.com</translation>
    </message>
    <message>
        <source>Delegado</source>
        <translation>Delegate</translation>
    </message>
    <message>
        <source>Entrenador</source>
        <translation>Coach</translation>
    </message>
    <message>
        <source>Reserva 1</source>
        <translation>Reserve 1</translation>
    </message>
    <message>
        <source>Reserva 2</source>
        <translation>Reserve 2</translation>
    </message>
    <message>
        <source>Árbitro principal</source>
        <translation>Main referee</translation>
    </message>
    <message>
        <source>Árbitro asistente</source>
        <translation>Assistant referee</translation>
    </message>
    <message>
        <source>Sin club</source>
        <translation>No club</translation>
    </message>
    <message>
        <source>Partido</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>Equipos</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Árbitros</source>
        <translation>Referees</translation>
    </message>
    <message>
        <source>Protesta</source>
        <translation>Protest</translation>
    </message>
    <message>
        <source>Envío por correo</source>
        <translation>Sending by e-mail</translation>
    </message>
    <message>
        <source>Equipo ABC</source>
        <translation>Team ABC</translation>
    </message>
    <message>
        <source>Equipo XYZ</source>
        <translation>Team XYZ</translation>
    </message>
    <message>
        <source>Datos del acta</source>
        <translation>Match sheet details</translation>
    </message>
    <message>
        <source>Se guardan: lo que se repite ya vendrá puesto en el próximo encuentro.</source>
        <translation>Saved as you type: what repeats will already be filled in at the next encounter.</translation>
    </message>
    <message>
        <source>APELLIDOS, NOMBRE</source>
        <translation>SURNAME, NAME</translation>
    </message>
    <message>
        <source>Lic.</source>
        <translation>Lic. no.</translation>
    </message>
    <message>
        <source>Elegir de la base de datos (pone el nombre y la licencia)</source>
        <translation>Choose from the database (fills in the name and the licence)</translation>
    </message>
    <message>
        <source>Equipo local</source>
        <translation>Home team</translation>
    </message>
    <message>
        <source>Fecha y hora</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Se guardan para los próximos encuentros. Separa las direcciones con comas.</source>
        <translation>Kept for the next encounters. Separate the addresses with commas.</translation>
    </message>
    <message>
        <source>Vaciar datos de este partido</source>
        <translation>Clear this match’s details</translation>
    </message>
    <message>
        <source>Borra jornada, fecha, árbitros, reservas y protesta; deja ciudad, sala, competición, delegados y entrenadores</source>
        <translation>Clears round, date, referees, reserves and protest; keeps city, venue, competition, delegates and coaches</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Volver al acta</source>
        <translation>Back to the match sheet</translation>
    </message>
</context>
<context>
    <name>MatchSheetMail</name>
    <message>
        <source>Acta %1 - %2</source>
        <translation>Match sheet %1 - %2</translation>
    </message>
    <message>
        <source> · Jornada %1</source>
        <translation> · Round %1</translation>
    </message>
    <message>
        <source>Hola:</source>
        <translation>Hello,</translation>
    </message>
    <message>
        <source>Adjunto el acta del encuentro %1 - %2</source>
        <translation>Please find attached the match sheet of the encounter %1 - %2</translation>
    </message>
    <message>
        <source>, jornada %1)</source>
        <translation>, round %1)</translation>
    </message>
    <message>
        <source>, jugado el %1</source>
        <translation>, played on %1</translation>
    </message>
    <message>
        <source> en %1.</source>
        <translation> in %1.</translation>
    </message>
    <message>
        <source>Resultado: %1 %2 - %3 %4. Gana %5.</source>
        <translation>Result: %1 %2 - %3 %4. %5 wins.</translation>
    </message>
    <message>
        <source>Un saludo.</source>
        <translation>Best regards.</translation>
    </message>
</context>
<context>
    <name>MatchSheetView</name>
    <message>
        <source>No se ha podido guardar el acta</source>
        <translation>The match sheet could not be saved</translation>
    </message>
    <message>
        <source>Guardada en Actas: %1</source>
        <translation>Saved in Actas: %1</translation>
    </message>
    <message>
        <source>No se ha podido crear el PDF del acta</source>
        <translation>The PDF of the match sheet could not be created</translation>
    </message>
    <message>
        <source>No hay app de correo configurada: el PDF está en Actas</source>
        <translation>No mail app is set up: the PDF is in Actas</translation>
    </message>
    <message>
        <source>No se ha guardado el acta</source>
        <translation>The match sheet has not been saved</translation>
    </message>
    <message>
        <source>¿Quieres guardar el acta antes de cerrar la ventana?</source>
        <translation>Do you want to save the match sheet before closing the window?</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Salir sin guardar</source>
        <translation>Leave without saving</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Falta: %1</source>
        <translation>Missing: %1</translation>
    </message>
    <message>
        <source>Acta del encuentro</source>
        <translation>Match sheet</translation>
    </message>
    <message>
        <source>Completar datos</source>
        <translation>Complete details</translation>
    </message>
    <message>
        <source>Ciudad, sala, competición, delegados, entrenadores, reservas, árbitros y protesta</source>
        <translation>City, venue, competition, delegates, coaches, reserves, referees and protest</translation>
    </message>
    <message>
        <source>Guardar PDF</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>Guardar el acta en PDF en Documentos › Velmora › Actas</source>
        <translation>Save the match sheet as a PDF in Documents › Velmora › Actas</translation>
    </message>
    <message>
        <source>Enviar</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Guardar el PDF y abrir un correo nuevo con el acta adjunta</source>
        <translation>Save the PDF and open a new e-mail with the match sheet attached</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Abrir el acta en PDF para imprimirla</source>
        <translation>Open the match sheet as a PDF to print it</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Cerrar el acta (avisa si aún no la has guardado)</source>
        <translation>Close the match sheet (warns if you have not saved it yet)</translation>
    </message>
    <message>
        <source>Completar ahora</source>
        <translation>Complete now</translation>
    </message>
</context>
<context>
    <name>MediaMode</name>
    <message>
        <source>Imagen fija</source>
        <translation>Still image</translation>
    </message>
    <message>
        <source>Pase de diapositivas</source>
        <translation>Slideshow</translation>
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
        <translation>This computer</translation>
    </message>
    <message>
        <source>Enlace copiado</source>
        <translation>Link copied</translation>
    </message>
    <message>
        <source>Conectar móvil</source>
        <translation>Connect phone</translation>
    </message>
    <message>
        <source>Este ordenador no está conectado a ninguna red: el móvil no podrá abrir el enlace. Conéctalo a la WiFi del pabellón y vuelve a abrir esta ventana.</source>
        <translation>This computer is not connected to any network: the phone will not be able to open the link. Connect it to the hall&apos;s Wi-Fi and open this window again.</translation>
    </message>
    <message>
        <source>Conecta el móvil a la misma WiFi que este ordenador.</source>
        <translation>Connect the phone to the same Wi-Fi as this computer.</translation>
    </message>
    <message>
        <source>Abre la cámara y apunta al código.</source>
        <translation>Open the camera and point it at the code.</translation>
    </message>
    <message>
        <source>Toca el enlace: el mando se abre ya conectado.</source>
        <translation>Tap the link: the remote opens already connected.</translation>
    </message>
    <message>
        <source>Dirección de este ordenador</source>
        <translation>This computer&apos;s address</translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Si el móvil no se conecta, prueba con la otra: este ordenador está en dos redes a la vez</source>
        <translation>If the phone does not connect, try the other one: this computer is on two networks at once</translation>
    </message>
    <message>
        <source>Si el móvil no conecta, prueba con la otra.</source>
        <translation>If the phone does not connect, try the other one.</translation>
    </message>
    <message>
        <source>Código de acceso</source>
        <translation>Access code</translation>
    </message>
    <message>
        <source>Va dentro del enlace. Cambia cada vez que abres la app.</source>
        <translation>It is inside the link. It changes every time you open the app.</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copiar el enlace con el código para pegarlo en el móvil (Ctrl+Shift+C)</source>
        <translation>Copy the link with the code to paste it on the phone (Ctrl+Shift+C)</translation>
    </message>
    <message>
        <source>Abrir en este ordenador</source>
        <translation>Open on this computer</translation>
    </message>
    <message>
        <source>Abrir el mando en el navegador de este ordenador, para probarlo</source>
        <translation>Open the remote in this computer&apos;s browser, to try it</translation>
    </message>
</context>
<context>
    <name>PanelFlow</name>
    <message>
        <source>Quitar publi</source>
        <translation>Hide ads</translation>
    </message>
    <message>
        <source>Publi</source>
        <translation>Ads</translation>
    </message>
    <message>
        <source>Cambia qué equipo juega con las letras ABC y cuál con XYZ</source>
        <translation>Switches which team plays with the letters ABC and which with XYZ</translation>
    </message>
    <message>
        <source>Insertar</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>jugadores</source>
        <translation>players</translation>
    </message>
    <message>
        <source>Pone en el marcador los jugadores que tocan según el orden oficial. El partido se empieza con Calentamiento</source>
        <translation>Puts the players due by the official order on the scoreboard. The match is started with Warm-up</translation>
    </message>
    <message>
        <source>Partido iniciado</source>
        <translation>Match started</translation>
    </message>
    <message>
        <source>Iniciar partido</source>
        <translation>Start match</translation>
    </message>
    <message>
        <source>Empieza el partido rápido con los nombres introducidos</source>
        <translation>Starts the quick match with the names entered</translation>
    </message>
    <message>
        <source>Nuevo encuentro</source>
        <translation>New encounter</translation>
    </message>
    <message>
        <source>Borra los jugadores y prepara un encuentro nuevo</source>
        <translation>Clears the players and prepares a new encounter</translation>
    </message>
    <message>
        <source>Cambia a mano qué jugador tiene el servicio</source>
        <translation>Changes by hand which player serves</translation>
    </message>
    <message>
        <source>Cambiar lados</source>
        <translation>Change ends</translation>
    </message>
    <message>
        <source>Intercambia el lado de los jugadores en el marcador (%1)</source>
        <translation>Swaps the players&apos; sides on the scoreboard (%1)</translation>
    </message>
    <message>
        <source>Empezar set  %1</source>
        <translation>Start set  %1</translation>
    </message>
    <message>
        <source>Empezar set</source>
        <translation>Start set</translation>
    </message>
    <message>
        <source>Empieza ya el siguiente set y corta el minuto de descanso</source>
        <translation>Starts the next set now and cuts the one-minute break short</translation>
    </message>
    <message>
        <source>Se activa cuando se confirma un set</source>
        <translation>Turns on when a set is confirmed</translation>
    </message>
    <message>
        <source>Comenzar partido</source>
        <translation>Start match</translation>
    </message>
    <message>
        <source>Calentamiento</source>
        <translation>Warm-up</translation>
    </message>
    <message>
        <source>Quita la presentación y empieza el partido: preguntará quién saca</source>
        <translation>Removes the introduction and starts the match: it will ask who serves</translation>
    </message>
    <message>
        <source>Presenta en OBS a los jugadores del siguiente partido mientras calientan</source>
        <translation>Introduces the next match&apos;s players in OBS while they warm up</translation>
    </message>
    <message>
        <source>Se activa cuando hay un partido preparado o acaba de terminar uno</source>
        <translation>Turns on when a match is ready or one has just finished</translation>
    </message>
    <message>
        <source>Fin de partido</source>
        <translation>End of match</translation>
    </message>
    <message>
        <source>Fin de set</source>
        <translation>End of set</translation>
    </message>
    <message>
        <source>Pulsa confirmar partido para guardar el resultado o cancelar para deshacer el último punto.</source>
        <translation>Press confirm match to save the result or cancel to undo the last point.</translation>
    </message>
    <message>
        <source>Pulsa continuar para empezar el siguiente set o cancelar para deshacer el último punto.</source>
        <translation>Press continue to start the next set or cancel to undo the last point.</translation>
    </message>
    <message>
        <source>Confirmar partido</source>
        <translation>Confirm match</translation>
    </message>
    <message>
        <source>Continuar</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Jugador izquierda</source>
        <translation>Left player</translation>
    </message>
    <message>
        <source>Jugador derecha</source>
        <translation>Right player</translation>
    </message>
    <message>
        <source>Gana %1</source>
        <translation>%1 wins</translation>
    </message>
    <message>
        <source>Partido finalizado. ¿Qué quieres hacer ahora?</source>
        <translation>Match finished. What do you want to do now?</translation>
    </message>
    <message>
        <source>Mantener nombres y jugar otro</source>
        <translation>Keep names and play another</translation>
    </message>
    <message>
        <source>Borrar todo</source>
        <translation>Clear everything</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Empate 3-3</source>
        <translation>3-3 draw</translation>
    </message>
    <message>
        <source>El encuentro ha terminado 3-3. ¿Quieres jugar un partido de dobles de desempate?</source>
        <translation>The encounter has ended 3-3. Do you want to play a deciding doubles match?</translation>
    </message>
    <message>
        <source>Jugar dobles</source>
        <translation>Play doubles</translation>
    </message>
    <message>
        <source>Cerrar encuentro así</source>
        <translation>Close encounter as it is</translation>
    </message>
    <message>
        <source>el encuentro</source>
        <translation>the encounter</translation>
    </message>
    <message>
        <source>Equipo local</source>
        <translation>Home team</translation>
    </message>
    <message>
        <source>Equipo visitante</source>
        <translation>Visiting team</translation>
    </message>
    <message>
        <source>No se ha podido guardar: %1</source>
        <translation>Could not save: %1</translation>
    </message>
    <message>
        <source>Pulsa Calentamiento y luego Comenzar partido</source>
        <translation>Press Warm-up, then Start match</translation>
    </message>
    <message>
        <source>Pulsa Iniciar partido</source>
        <translation>Press Start match</translation>
    </message>
    <message>
        <source>Partido rápido</source>
        <translation>Quick match</translation>
    </message>
    <message>
        <source>Encuentro</source>
        <translation>Encounter</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Visitante</source>
        <translation>Away</translation>
    </message>
    <message>
        <source>¿Seguro que quieres resetear el marcador?</source>
        <translation>Are you sure you want to reset the score?</translation>
    </message>
    <message>
        <source>Los puntos del set en juego vuelven a 0-0. Los sets ganados se mantienen.</source>
        <translation>The points of the current set go back to 0-0. Sets already won are kept.</translation>
    </message>
    <message>
        <source>Resetear</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>¿Seguro que quieres resetear los sets?</source>
        <translation>Are you sure you want to reset the sets?</translation>
    </message>
    <message>
        <source>Se borrarán los sets y los puntos y el partido empezará de nuevo con los mismos jugadores. No se puede deshacer.</source>
        <translation>The sets and points will be cleared and the match will start again with the same players. This cannot be undone.</translation>
    </message>
    <message>
        <source>¿Seguro que quieres borrar tarjetas y tiempos muertos?</source>
        <translation>Are you sure you want to clear cards and timeouts?</translation>
    </message>
    <message>
        <source>Se quitarán las tarjetas y los tiempos muertos de los dos jugadores.</source>
        <translation>The cards and timeouts of both players will be removed.</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Ocultar</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Mostrar</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Abrir el mando del partido rápido en el navegador de este ordenador</source>
        <translation>Open the quick-match remote in this computer&apos;s browser</translation>
    </message>
    <message>
        <source>Abrir el mando del encuentro en el navegador de este ordenador</source>
        <translation>Open the encounter remote in this computer&apos;s browser</translation>
    </message>
    <message>
        <source>¿Seguro que quieres reiniciar el encuentro?</source>
        <translation>Are you sure you want to restart the encounter?</translation>
    </message>
    <message>
        <source>Se borrarán todos los jugadores y se volverá a preparar el encuentro.</source>
        <translation>All players will be cleared and the encounter will be set up again.</translation>
    </message>
    <message>
        <source>Sí, reiniciar</source>
        <translation>Yes, restart</translation>
    </message>
    <message>
        <source>Faltan jugadores</source>
        <translation>Players missing</translation>
    </message>
    <message>
        <source>Debes rellenar los jugadores del partido antes de comenzar.</source>
        <translation>Fill in the players of the match before starting.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Encuentro completo</source>
        <translation>Full encounter</translation>
    </message>
    <message>
        <source>Hay una sesión guardada</source>
        <translation>There is a saved session</translation>
    </message>
    <message>
        <source>Si continúas, se borrará el encuentro guardado. Para recuperarlo, pulsa Cancelar y después «Seguir donde lo dejé».</source>
        <translation>If you continue, the saved encounter will be deleted. To get it back, press Cancel and then “Continue where I left off”.</translation>
    </message>
    <message>
        <source>Eliminar y continuar</source>
        <translation>Delete and continue</translation>
    </message>
</context>
<context>
    <name>PanelToolbar</name>
    <message>
        <source>Inicio</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Guarda la sesión y vuelve a la pantalla de inicio (Ctrl+[)</source>
        <translation>Saves the session and goes back to the home screen (Ctrl+[)</translation>
    </message>
    <message>
        <source>Conectar móvil</source>
        <translation>Connect phone</translation>
    </message>
    <message>
        <source>QR para llevar el marcador desde el móvil o la tablet</source>
        <translation>QR code to keep the score from a phone or tablet</translation>
    </message>
    <message>
        <source>Jugadores</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>Base de datos de jugadores (Ctrl+J)</source>
        <translation>Player database (Ctrl+J)</translation>
    </message>
    <message>
        <source>Acta</source>
        <translation>Match sheet</translation>
    </message>
    <message>
        <source>Acta del encuentro: completar, PDF, enviar e imprimir (Ctrl+P)</source>
        <translation>Match sheet: fill in, PDF, send and print (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ajustes</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Ajustes del overlay de OBS y del proyector (Ctrl+,)</source>
        <translation>Settings of the OBS overlay and the projector (Ctrl+,)</translation>
    </message>
</context>
<context>
    <name>PlayerCSV</name>
    <message>
        <source>LIC.</source>
        <extracomment>Título de columna del Excel de jugadores: número de licencia</extracomment>
        <translation>LICENSE</translation>
    </message>
    <message>
        <source>NOMBRE</source>
        <extracomment>Título de columna del Excel de jugadores</extracomment>
        <translation>NAME</translation>
    </message>
    <message>
        <source>MARCADOR</source>
        <extracomment>Título de columna del Excel de jugadores: nombre corto en el marcador</extracomment>
        <translation>SCOREBOARD NAME</translation>
    </message>
    <message>
        <source>CATEGORÍA</source>
        <extracomment>Título de columna del Excel de jugadores</extracomment>
        <translation>CATEGORY</translation>
    </message>
    <message>
        <source>SEXO</source>
        <extracomment>Título de columna del Excel de jugadores</extracomment>
        <translation>GENDER</translation>
    </message>
    <message>
        <source>ESTATUS</source>
        <extracomment>Título de columna del Excel de jugadores</extracomment>
        <translation>STATUS</translation>
    </message>
    <message>
        <source>CLUB</source>
        <extracomment>Título de columna del Excel de jugadores</extracomment>
        <translation>CLUB</translation>
    </message>
    <message>
        <source>Mi club</source>
        <translation>My club</translation>
    </message>
    <message>
        <source>No se ha podido leer el archivo. Guárdalo desde Excel como &quot;CSV UTF-8&quot; o &quot;CSV (delimitado por comas)&quot;.</source>
        <translation>The file could not be read. Save it from Excel as &quot;CSV UTF-8&quot; or &quot;CSV (Comma delimited)&quot;.</translation>
    </message>
    <message>
        <source>No se encuentra la columna del nombre. La primera fila tiene que llevar los títulos (por ejemplo LIC., NOMBRE, CATEGORÍA, ESTATUS).</source>
        <translation>The name column cannot be found. The first row must hold the column titles (for example LICENSE, NAME, CATEGORY, STATUS).</translation>
    </message>
    <message>
        <source>sin nombre</source>
        <translation>no name</translation>
    </message>
    <message>
        <source>Licencia</source>
        <translation>License</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Marcador</source>
        <translation>Scoreboard name</translation>
    </message>
    <message>
        <source>Categoría</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Gender</translation>
    </message>
    <message>
        <source>Estatus</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Club</translation>
    </message>
</context>
<context>
    <name>PlayerCategory</name>
    <message>
        <source>Benjamín</source>
        <translation>Under-11</translation>
    </message>
    <message>
        <source>Alevín</source>
        <translation>Under-13</translation>
    </message>
    <message>
        <source>Infantil</source>
        <translation>Under-15</translation>
    </message>
    <message>
        <source>Juvenil</source>
        <translation>Under-19</translation>
    </message>
    <message>
        <source>Sub-21</source>
        <translation>Under-21</translation>
    </message>
    <message>
        <source>Sénior</source>
        <translation>Senior</translation>
    </message>
    <message>
        <source>Veterano +40</source>
        <translation>Veteran 40+</translation>
    </message>
    <message>
        <source>Veterano +50</source>
        <translation>Veteran 50+</translation>
    </message>
    <message>
        <source>Veterano +60</source>
        <translation>Veteran 60+</translation>
    </message>
    <message>
        <source>Veterano +65</source>
        <translation>Veteran 65+</translation>
    </message>
    <message>
        <source>Veterano +70</source>
        <translation>Veteran 70+</translation>
    </message>
    <message>
        <source>Veterano +75</source>
        <translation>Veteran 75+</translation>
    </message>
    <message>
        <source>Sin categoría</source>
        <translation>No category</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Jugadores locales</source>
        <translation>Home players</translation>
    </message>
    <message>
        <source>Jugador local</source>
        <translation>Home player</translation>
    </message>
    <message>
        <source>Jugadores visitantes</source>
        <translation>Away players</translation>
    </message>
    <message>
        <source>Jugador visitante</source>
        <translation>Away player</translation>
    </message>
    <message>
        <source>Base de datos</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Elegir los jugadores locales desde la base de datos</source>
        <translation>Choose the home players from the database</translation>
    </message>
    <message>
        <source>Elegir los jugadores visitantes desde la base de datos</source>
        <translation>Choose the away players from the database</translation>
    </message>
    <message>
        <source>Jugador %1</source>
        <translation>Player %1</translation>
    </message>
    <message>
        <source>Nombre izquierda</source>
        <translation>Left name</translation>
    </message>
    <message>
        <source>Nombre derecha</source>
        <translation>Right name</translation>
    </message>
    <message>
        <source>Jugador 1</source>
        <translation>Player 1</translation>
    </message>
    <message>
        <source>Jugador 2</source>
        <translation>Player 2</translation>
    </message>
    <message>
        <source>Jugador 3</source>
        <translation>Player 3</translation>
    </message>
    <message>
        <source>Jugador 4</source>
        <translation>Player 4</translation>
    </message>
    <message>
        <source>Suma un punto a este jugador</source>
        <translation>Adds a point to this player</translation>
    </message>
    <message>
        <source>Quita un punto a este jugador</source>
        <translation>Takes a point from this player</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>Pide el tiempo muerto de este jugador (uno por partido)</source>
        <translation>Calls this player&apos;s timeout (one per match)</translation>
    </message>
    <message>
        <source>Amarilla</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Muestra tarjeta amarilla a este jugador</source>
        <translation>Shows this player a yellow card</translation>
    </message>
    <message>
        <source>Roja</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Muestra tarjeta roja a este jugador</source>
        <translation>Shows this player a red card</translation>
    </message>
</context>
<context>
    <name>PlayerStatus</name>
    <message>
        <source>Superdivisión masculina</source>
        <translation>Men&apos;s Superdivision</translation>
    </message>
    <message>
        <source>Superdivisión femenina</source>
        <translation>Women&apos;s Superdivision</translation>
    </message>
    <message>
        <source>División de Honor masculina</source>
        <translation>Men&apos;s Honour Division</translation>
    </message>
    <message>
        <source>División de Honor femenina</source>
        <translation>Women&apos;s Honour Division</translation>
    </message>
    <message>
        <source>Primera División masculina</source>
        <translation>Men&apos;s First Division</translation>
    </message>
    <message>
        <source>Primera División femenina</source>
        <translation>Women&apos;s First Division</translation>
    </message>
    <message>
        <source>Segunda División masculina</source>
        <translation>Men&apos;s Second Division</translation>
    </message>
    <message>
        <source>Segunda División femenina</source>
        <translation>Women&apos;s Second Division</translation>
    </message>
    <message>
        <source>OTROS</source>
        <translation>OTHERS</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>Others</translation>
    </message>
</context>
<context>
    <name>RedLocal</name>
    <message>
        <source>Cable</source>
        <translation>Wired</translation>
    </message>
</context>
<context>
    <name>SaveErrorBanner</name>
    <message>
        <source>Ocultar aviso</source>
        <translation>Hide warning</translation>
    </message>
</context>
<context>
    <name>ScoreboardModel</name>
    <message>
        <source>Local</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Visitante</source>
        <translation>Away</translation>
    </message>
    <message>
        <source>Jugador Local</source>
        <translation>Home player</translation>
    </message>
    <message>
        <source>Jugador Visitante</source>
        <translation>Away player</translation>
    </message>
</context>
<context>
    <name>ServiceRow</name>
    <message>
        <source>Sirve:</source>
        <translation>Serving:</translation>
    </message>
    <message>
        <source>Cambiar el servicio</source>
        <translation>Change the service</translation>
    </message>
    <message>
        <source>Cambia a mano qué jugador tiene el servicio</source>
        <translation>Changes by hand which player serves</translation>
    </message>
</context>
<context>
    <name>SetScoreRow</name>
    <message>
        <source>Set %1</source>
        <translation>Set %1</translation>
    </message>
    <message>
        <source>Toca para corregir el resultado de este set</source>
        <translation>Click to correct this set&apos;s score</translation>
    </message>
</context>
<context>
    <name>StandInSheet</name>
    <message>
        <source>Esta ventana llegará en una próxima versión.</source>
        <translation>This window comes in a coming version.</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TeamRow</name>
    <message>
        <source>Equipo local</source>
        <translation>Home team</translation>
    </message>
    <message>
        <source>Equipo visitante</source>
        <translation>Away team</translation>
    </message>
    <message>
        <source>Nombre equipo</source>
        <translation>Team name</translation>
    </message>
    <message>
        <source>- Partido</source>
        <translation>- Match</translation>
    </message>
    <message>
        <source>Quita un partido ganado a este equipo</source>
        <translation>Takes a match won from this team</translation>
    </message>
    <message>
        <source>+ Partido</source>
        <translation>+ Match</translation>
    </message>
    <message>
        <source>Suma un partido ganado a este equipo</source>
        <translation>Adds a match won to this team</translation>
    </message>
</context>
<context>
    <name>TimeoutPopup</name>
    <message>
        <source>TIEMPO MUERTO</source>
        <translation>TIMEOUT</translation>
    </message>
    <message>
        <source>Cancelar tiempo muerto</source>
        <translation>Cancel timeout</translation>
    </message>
    <message>
        <source>Pone tus imágenes debajo del reloj mientras dura el tiempo muerto</source>
        <translation>Shows your images under the clock while the timeout lasts</translation>
    </message>
</context>
</TS>
