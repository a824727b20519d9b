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
    <name>ChooserDialog</name>
    <message>
        <source>No se encuentra «%1». Comprueba que el nombre está bien escrito.</source>
        <translation>“%1” cannot be found. Check that the name is spelt correctly.</translation>
    </message>
    <message>
        <source>«%1» ya existe. ¿Quieres reemplazarlo?</source>
        <translation>“%1” already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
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
        <translation>Done</translation>
    </message>
    <message>
        <source>Cerrar esta ventana</source>
        <translation>Close this window</translation>
    </message>
</context>
<context>
    <name>DoublesPairSelectorView</name>
    <message>
        <source>Jugador %1</source>
        <translation>Player %1</translation>
    </message>
    <message>
        <source>Dobles de desempate</source>
        <translation>Deciding doubles</translation>
    </message>
    <message>
        <source>Selecciona dos jugadores de cada equipo para jugar el partido decisivo.</source>
        <translation>Choose two players from each team to play the deciding match.</translation>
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
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Volver sin elegir las parejas</source>
        <translation>Go back without choosing the pairs</translation>
    </message>
    <message>
        <source>Continuar</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Empezar el partido de dobles con las parejas elegidas</source>
        <translation>Start the doubles match with the chosen pairs</translation>
    </message>
</context>
<context>
    <name>EditCapsuleButton</name>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
</context>
<context>
    <name>EditSetSheet</name>
    <message>
        <source>Corregir set %1</source>
        <translation>Correct set %1</translation>
    </message>
    <message>
        <source>Pon el tanteo final de este set. El marcador, OBS, la pantalla y el acta se actualizan solos.</source>
        <translation>Enter the final score of this set. The scoreboard, OBS, the screen and the match sheet update by themselves.</translation>
    </message>
    <message>
        <source>Puntos de %1</source>
        <translation>Points of %1</translation>
    </message>
    <message>
        <source>Puntos de la izquierda</source>
        <translation>Left points</translation>
    </message>
    <message>
        <source>Puntos de la derecha</source>
        <translation>Right points</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cerrar sin cambiar nada</source>
        <translation>Close without changing anything</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Guardar el nuevo tanteo de este set</source>
        <translation>Save the new score of this set</translation>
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
    <name>FileChooser</name>
    <message>
        <source>Imágenes</source>
        <translation>Images</translation>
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
    <name>GeneralArenaScoreboard</name>
    <message>
        <source>PARTIDO</source>
        <translation>MATCH</translation>
    </message>
    <message>
        <source>DE 7</source>
        <translation>OF 7</translation>
    </message>
</context>
<context>
    <name>GeneralBroadcastScoreboard</name>
    <message>
        <source>PARTIDOS</source>
        <translation>MATCHES</translation>
    </message>
</context>
<context>
    <name>GeneralCanvas</name>
    <message>
        <source>LOCAL</source>
        <translation>HOME</translation>
    </message>
    <message>
        <source>VISITANTE</source>
        <translation>AWAY</translation>
    </message>
</context>
<context>
    <name>GeneralLayoutMode</name>
    <message>
        <source>Estadio</source>
        <translation>Stadium</translation>
    </message>
    <message>
        <source>Pabellón</source>
        <translation>Arena</translation>
    </message>
    <message>
        <source>Videomarcador</source>
        <translation>Video board</translation>
    </message>
</context>
<context>
    <name>GeneralScoreData</name>
    <message>
        <source>Local</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Visitante</source>
        <translation>Away</translation>
    </message>
</context>
<context>
    <name>GeneralScoreboardPage</name>
    <message>
        <source>Marcador General</source>
        <translation>Team scoreboard</translation>
    </message>
    <message>
        <source>El resultado del encuentro por equipos, para la pantalla del pabellón entre partidos.</source>
        <translation>The team encounter&apos;s result, for the hall&apos;s screen between matches.</translation>
    </message>
    <message>
        <source>Diseño</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Diseño del marcador General</source>
        <translation>Design of the team scoreboard</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsPage</name>
    <message>
        <source>Reinicia la app para cambiar el idioma</source>
        <translation>Restart the app to change the language</translation>
    </message>
    <message>
        <source>No se pierde nada: el partido y los ajustes están guardados.</source>
        <translation>Nothing is lost: the match and the settings are saved.</translation>
    </message>
    <message>
        <source>Reiniciar ahora</source>
        <translation>Restart now</translation>
    </message>
    <message>
        <source>Más tarde</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Solo cambia las ventanas de la app. El marcador del proyector y el overlay de OBS mantienen sus colores.</source>
        <translation>Only the app&apos;s windows change. The projector scoreboard and the OBS overlay keep their colours.</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>También cambia el acta, el proyector y OBS. El mando del móvil sale en el idioma de cada teléfono.</source>
        <translation>It also changes the match sheet, the projector and OBS. The phone remote follows each phone&apos;s language.</translation>
    </message>
    <message>
        <source>Idioma de la app, del acta, del proyector y de OBS</source>
        <translation>Language of the app, the match sheet, the projector and OBS</translation>
    </message>
    <message>
        <source>La app cambia sola cuando cambias el modo de este ordenador</source>
        <translation>The app changes by itself when you change this computer&apos;s mode</translation>
    </message>
    <message>
        <source>La app se queda siempre en modo claro</source>
        <translation>The app always stays in light mode</translation>
    </message>
    <message>
        <source>La app se queda siempre en modo oscuro</source>
        <translation>The app always stays in dark mode</translation>
    </message>
</context>
<context>
    <name>GeneralStadiumScoreboard</name>
    <message>
        <source>PARTIDOS GANADOS</source>
        <translation>MATCHES WON</translation>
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
    <name>KeptAsideBanner</name>
    <message>
        <source>Entendido</source>
        <translation>Understood</translation>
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
    <name>LogoDropZone</name>
    <message>
        <source>Suelta aquí la imagen</source>
        <translation>Drop the image here</translation>
    </message>
    <message>
        <source>Elegir…</source>
        <translation>Choose…</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Elegir la imagen del escudo</source>
        <translation>Choose the crest image</translation>
    </message>
    <message>
        <source>Quitar este escudo</source>
        <translation>Remove this crest</translation>
    </message>
</context>
<context>
    <name>LogoFiles</name>
    <message>
        <source>La imagen es demasiado grande para abrirla.</source>
        <translation>The image is too large to open.</translation>
    </message>
    <message>
        <source>El archivo no es una imagen que se pueda abrir.</source>
        <translation>The file is not an image that can be opened.</translation>
    </message>
</context>
<context>
    <name>LogoManagerView</name>
    <message>
        <source>No se ha podido cargar el escudo</source>
        <translation>The crest could not be loaded</translation>
    </message>
    <message>
        <source>Escudo local cargado</source>
        <translation>Home crest loaded</translation>
    </message>
    <message>
        <source>Escudo visitante cargado</source>
        <translation>Away crest loaded</translation>
    </message>
    <message>
        <source>Escudo quitado</source>
        <translation>Crest removed</translation>
    </message>
    <message>
        <source>Equipo local</source>
        <translation>Home team</translation>
    </message>
    <message>
        <source>Equipo visitante</source>
        <translation>Away team</translation>
    </message>
    <message>
        <source>Escudos</source>
        <translation>Crests</translation>
    </message>
    <message>
        <source>Arrastra la imagen de cada escudo desde el gestor de archivos o pulsa Elegir.</source>
        <translation>Drag each crest’s image from the file manager or press Choose.</translation>
    </message>
    <message>
        <source>PNG con fondo transparente queda mejor. Se ve en el proyector, en OBS y en el acta.</source>
        <translation>A PNG with a transparent background looks best. It shows on the projector, in OBS and on the match sheet.</translation>
    </message>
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
    <name>MainDashboardView</name>
    <message>
        <source>¿Qué vas a jugar hoy?</source>
        <translation>What are you playing today?</translation>
    </message>
    <message>
        <source>Elige cómo empezar. El marcador, OBS y el móvil se conectan solos.</source>
        <translation>Choose how to start. The scoreboard, OBS and the phone connect by themselves.</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Partido rápido</source>
        <translation>Quick match</translation>
    </message>
    <message>
        <source>Individual o dobles, un partido suelto</source>
        <translation>Singles or doubles, a single match</translation>
    </message>
    <message>
        <source>Empieza un partido suelto, individual o de dobles (Ctrl+N)</source>
        <translation>Starts a single match, singles or doubles (Ctrl+N)</translation>
    </message>
    <message>
        <source>Encuentro completo</source>
        <translation>Full team match</translation>
    </message>
    <message>
        <source>Por equipos: 6 partidos, acta y dobles</source>
        <translation>Teams: 6 matches, match sheet and doubles</translation>
    </message>
    <message>
        <source>Empieza un encuentro por equipos de 6 partidos (Ctrl+Mayús+N)</source>
        <translation>Starts a team match of 6 matches (Ctrl+Shift+N)</translation>
    </message>
    <message>
        <source>Seguir donde lo dejé</source>
        <translation>Continue where I left off</translation>
    </message>
    <message>
        <source>Recupera el último encuentro guardado</source>
        <translation>Brings back the last saved team match</translation>
    </message>
    <message>
        <source>Continúa el encuentro que quedó guardado la última vez (Ctrl+R)</source>
        <translation>Continues the team match saved last time (Ctrl+R)</translation>
    </message>
    <message>
        <source>Herramientas</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Marcador en pantalla</source>
        <translation>Scoreboard on screen</translation>
    </message>
    <message>
        <source>Abre la ventana del marcador en el proyector o la tele</source>
        <translation>Opens the scoreboard window on the projector or TV</translation>
    </message>
    <message>
        <source>Jugadores</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>Base de datos de jugadores: categorías, estatus e importación desde Excel</source>
        <translation>Player database: categories, status and import from Excel</translation>
    </message>
    <message>
        <source>Escudos</source>
        <translation>Crests</translation>
    </message>
    <message>
        <source>Cargar los escudos de los dos equipos</source>
        <translation>Load the crests of both teams</translation>
    </message>
    <message>
        <source>Conexiones y OBS</source>
        <translation>Connections and OBS</translation>
    </message>
    <message>
        <source>Enlaces para OBS, código del mando y QR del móvil</source>
        <translation>Links for OBS, remote code and phone QR</translation>
    </message>
    <message>
        <source>Diseño y colores</source>
        <translation>Design and colours</translation>
    </message>
    <message>
        <source>Modelos y colores del overlay de OBS y del marcador del proyector</source>
        <translation>Layouts and colours of the OBS overlay and the projector scoreboard</translation>
    </message>
    <message>
        <source>Todos los atajos:</source>
        <translation>All shortcuts:</translation>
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
    <message>
        <source>Elegir de la base de datos</source>
        <translation>Choose from the database</translation>
    </message>
    <message>
        <source>%1 del equipo %2</source>
        <translation>%1 of team %2</translation>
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
    <name>MediaFullScreenView</name>
    <message>
        <source>Elige una imagen con Editar</source>
        <translation>Choose an image with Edit</translation>
    </message>
    <message>
        <source>Añade imágenes al pase con Editar</source>
        <translation>Add images to the slideshow with Edit</translation>
    </message>
    <message>
        <source>Elige un vídeo con Editar</source>
        <translation>Choose a video with Edit</translation>
    </message>
    <message>
        <source>No se pudo cargar la imagen</source>
        <translation>The image could not be loaded</translation>
    </message>
</context>
<context>
    <name>MediaLibraryView</name>
    <message>
        <source>1 imagen</source>
        <translation>1 image</translation>
    </message>
    <message>
        <source>%1 imágenes</source>
        <translation>%1 images</translation>
    </message>
    <message>
        <source>Imagen %1</source>
        <translation>Image %1</translation>
    </message>
    <message>
        <source>1 imagen añadida al pase</source>
        <translation>1 image added to the slideshow</translation>
    </message>
    <message>
        <source>%1 imágenes añadidas al pase</source>
        <translation>%1 images added to the slideshow</translation>
    </message>
    <message>
        <source>1 imagen añadida</source>
        <translation>1 image added</translation>
    </message>
    <message>
        <source>%1 imágenes añadidas</source>
        <translation>%1 images added</translation>
    </message>
    <message>
        <source>No se ha podido cargar la imagen</source>
        <translation>The image could not be loaded</translation>
    </message>
    <message>
        <source>La imagen es demasiado grande para abrirla.</source>
        <translation>The image is too large to open.</translation>
    </message>
    <message>
        <source>El archivo no es una imagen que se pueda abrir.</source>
        <translation>The file is not an image that can be opened.</translation>
    </message>
    <message>
        <source>Imagen cargada</source>
        <translation>Image loaded</translation>
    </message>
    <message>
        <source>No se ha podido cargar el vídeo</source>
        <translation>The video could not be loaded</translation>
    </message>
    <message>
        <source>El archivo no es un vídeo que se pueda reproducir.</source>
        <translation>The file is not a video that can be played.</translation>
    </message>
    <message>
        <source>Vídeo cargado</source>
        <translation>Video loaded</translation>
    </message>
    <message>
        <source>No se han podido añadir estas imágenes</source>
        <translation>These images could not be added</translation>
    </message>
    <message>
        <source>Se ve en el proyector cuando eliges la miniatura Multimedia.</source>
        <translation>Shown on the projector when you pick the Media thumbnail.</translation>
    </message>
    <message>
        <source>Estas imágenes son las del pase, tanto en el proyector como en OBS.</source>
        <translation>These are the slideshow images, both on the projector and in OBS.</translation>
    </message>
    <message>
        <source>El vídeo solo se ve en el proyector o la tele, no en OBS.</source>
        <translation>The video only shows on the projector or TV, not in OBS.</translation>
    </message>
    <message>
        <source>Sin imagen</source>
        <translation>No image</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>La tercera pantalla del proyector: una foto, un pase de fotos o un vídeo.</source>
        <translation>The projector’s third screen: a photo, a slideshow or a video.</translation>
    </message>
    <message>
        <source>Qué se ve</source>
        <translation>What shows</translation>
    </message>
    <message>
        <source>Elige si en esa pantalla se ve una imagen, un pase de imágenes o un vídeo</source>
        <translation>Choose whether that screen shows an image, a slideshow or a video</translation>
    </message>
    <message>
        <source>Un cartel, el horario de la jornada o la foto de los equipos.</source>
        <translation>A poster, the day’s schedule or the teams’ photo.</translation>
    </message>
    <message>
        <source>Arrastra aquí tus imágenes, o pulsa Añadir.</source>
        <translation>Drag your images here, or press Add.</translation>
    </message>
    <message>
        <source>Imágenes del pase</source>
        <translation>Slideshow images</translation>
    </message>
    <message>
        <source>Añadir…</source>
        <translation>Add…</translation>
    </message>
    <message>
        <source>Elegir las imágenes del pase</source>
        <translation>Choose the slideshow images</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Quitar del pase las imágenes seleccionadas</source>
        <translation>Remove the selected images from the slideshow</translation>
    </message>
    <message>
        <source>Cada imagen: %1 segundos</source>
        <translation>Each image: %1 seconds</translation>
    </message>
    <message>
        <source>Cuánto tiempo se ve cada imagen antes de pasar a la siguiente</source>
        <translation>How long each image shows before the next one</translation>
    </message>
    <message>
        <source>Orden aleatorio</source>
        <translation>Shuffle</translation>
    </message>
    <message>
        <source>Las imágenes salen desordenadas cada vez que empieza el pase</source>
        <translation>The images come in a new random order each time the slideshow starts</translation>
    </message>
    <message>
        <source>Arrastra las imágenes de la lista para cambiar el orden.</source>
        <translation>Drag the images in the list to change the order.</translation>
    </message>
    <message>
        <source>Suelta aquí el vídeo</source>
        <translation>Drop the video here</translation>
    </message>
    <message>
        <source>Elegir vídeo…</source>
        <translation>Choose video…</translation>
    </message>
    <message>
        <source>Elegir el vídeo que se ve en el proyector</source>
        <translation>Choose the video the projector shows</translation>
    </message>
    <message>
        <source>Quitar el vídeo</source>
        <translation>Remove the video</translation>
    </message>
    <message>
        <source>Con sonido</source>
        <translation>With sound</translation>
    </message>
    <message>
        <source>El sonido sale por donde lo tenga puesto este ordenador. Por defecto va en silencio</source>
        <translation>The sound plays wherever this computer sends it. Muted by default</translation>
    </message>
    <message>
        <source>Se repite en bucle mientras esa pantalla esté a la vista. MP4 o MOV; con 1080p va de sobra.</source>
        <translation>It loops while that screen is on show. MP4 or MOV; 1080p is plenty.</translation>
    </message>
    <message>
        <source>El vídeo se queda donde está: si lo mueves de carpeta, hay que volver a elegirlo.</source>
        <translation>The video stays where it is: if you move it to another folder, choose it again.</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Cerrar esta ventana</source>
        <translation>Close this window</translation>
    </message>
    <message>
        <source>Este vídeo no se puede reproducir: en el proyector se vería en negro. Elige otro vídeo.</source>
        <translation>This video cannot be played: the projector would show black. Choose another video.</translation>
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
    <name>ObsOverlayPage</name>
    <message>
        <source>Local: sin escudo (cárgalo en Escudos)</source>
        <translation>Home: no shield (load it in Shields)</translation>
    </message>
    <message>
        <source>Visitante: sin escudo (cárgalo en Escudos)</source>
        <translation>Away: no shield (load it in Shields)</translation>
    </message>
    <message>
        <source>Escudo local</source>
        <translation>Home shield</translation>
    </message>
    <message>
        <source>Escudo visitante</source>
        <translation>Away shield</translation>
    </message>
    <message>
        <source>Overlay de OBS</source>
        <translation>OBS overlay</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Cristal</source>
        <translation>Glass</translation>
    </message>
    <message>
        <source>Televisión</source>
        <translation>Television</translation>
    </message>
    <message>
        <source>En línea</source>
        <translation>In line</translation>
    </message>
    <message>
        <source>Claro</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Torneo</source>
        <translation>Tournament</translation>
    </message>
    <message>
        <source>Forma del marcador que sale en OBS durante el juego</source>
        <translation>Shape of the scoreboard shown in OBS during play</translation>
    </message>
    <message>
        <source>Colores</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>Por defecto</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Personalizados</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Por defecto: cada modelo con sus colores. Personalizados: los eliges tú</source>
        <translation>Default: each style with its own colours. Custom: you choose them</translation>
    </message>
    <message>
        <source>Fondo del overlay</source>
        <translation>Overlay background</translation>
    </message>
    <message>
        <source>Color de las cajas del marcador de OBS</source>
        <translation>Colour of the boxes of the OBS scoreboard</translation>
    </message>
    <message>
        <source>Nombres y números</source>
        <translation>Names and numbers</translation>
    </message>
    <message>
        <source>Color de los nombres, los puntos, los sets y los equipos. Elige uno que se lea bien sobre el fondo</source>
        <translation>Colour of the names, points, sets and teams. Choose one that reads well on the background</translation>
    </message>
    <message>
        <source>Cada modelo lleva sus propios colores, pensados para que se lea bien en cualquier vídeo.</source>
        <translation>Each style has its own colours, made to read well on any video.</translation>
    </message>
    <message>
        <source>Junto al nombre</source>
        <translation>Next to the name</translation>
    </message>
    <message>
        <source>Escudo</source>
        <translation>Shield</translation>
    </message>
    <message>
        <source>País</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Camiseta</source>
        <translation>Shirt</translation>
    </message>
    <message>
        <source>Marca lo que quieras al lado del nombre de cada jugador: una cosa, varias o ninguna</source>
        <translation>Tick what you want next to each player&apos;s name: one thing, several or none</translation>
    </message>
    <message>
        <source>País local</source>
        <translation>Home country</translation>
    </message>
    <message>
        <source>País visitante</source>
        <translation>Away country</translation>
    </message>
    <message>
        <source>Bandera que sale junto al jugador local</source>
        <translation>Flag shown next to the home player</translation>
    </message>
    <message>
        <source>Bandera que sale junto al jugador visitante</source>
        <translation>Flag shown next to the away player</translation>
    </message>
    <message>
        <source>Camiseta local</source>
        <translation>Home shirt</translation>
    </message>
    <message>
        <source>Camiseta visitante</source>
        <translation>Away shirt</translation>
    </message>
    <message>
        <source>Nada marcado: solo sale el nombre del jugador.</source>
        <translation>Nothing ticked: only the player&apos;s name shows.</translation>
    </message>
</context>
<context>
    <name>OverlayAdsSection</name>
    <message>
        <source>Publicidad en OBS</source>
        <translation>Ads in OBS</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>By hand</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Manual: sale con el botón Publi del panel. Automática: sale sola en el fin de set, el fin de partido, el tiempo muerto y el calentamiento. Lo que dejes con el botón Publi (puesta o quitada) se mantiene en todas las pantallas hasta que lo cambies</source>
        <translation>Manual: it appears with the panel’s Ads button. Automatic: it appears by itself at the end of a set, the end of a match, during a timeout and the warm-up. Whatever you leave with the Ads button (shown or hidden) stays on every screen until you change it</translation>
    </message>
    <message>
        <source>Aparece a los %1 segundos</source>
        <translation>Appears after %1 seconds</translation>
    </message>
    <message>
        <source>Lo que tarda en entrar la publi desde que sale la pantalla</source>
        <translation>How long the ad takes to come in after the screen appears</translation>
    </message>
    <message>
        <source>Durante el juego, en la esquina</source>
        <translation>During play, in the corner</translation>
    </message>
    <message>
        <source>Esquina</source>
        <translation>Corner</translation>
    </message>
    <message>
        <source>Arriba izquierda</source>
        <translation>Top left</translation>
    </message>
    <message>
        <source>Arriba derecha</source>
        <translation>Top right</translation>
    </message>
    <message>
        <source>Abajo derecha</source>
        <translation>Bottom right</translation>
    </message>
    <message>
        <source>Dónde va el cuadro pequeño mientras se juega. Abajo a la izquierda no se puede: ahí está el marcador</source>
        <translation>Where the small box goes during play. Bottom left is not possible: the scoreboard is there</translation>
    </message>
    <message>
        <source>Tamaño del cuadro</source>
        <translation>Box size</translation>
    </message>
    <message>
        <source>Tamaño del cuadro pequeño de la esquina durante el juego. El tamaño de siempre es 100</source>
        <translation>Size of the small corner box during play. The usual size is 100</translation>
    </message>
    <message>
        <source>Opacidad del fondo</source>
        <translation>Backdrop opacity</translation>
    </message>
    <message>
        <source>Cuánto se ve el fondo oscuro detrás de las imágenes de la publi. A cero no hay fondo; súbela si usas PNG transparentes u otras imágenes que se pierden en el directo</source>
        <translation>How visible the dark backdrop behind the ad images is. At zero there is none; raise it if you use transparent PNGs or other images that get lost on the stream</translation>
    </message>
    <message>
        <source>La publi sale siempre arriba: en el fin de set, el fin de partido y el tiempo muerto, con el cartel de los datos justo debajo; en el calentamiento, encima de los jugadores; y durante el juego, en un cuadro pequeño en la esquina que elijas.</source>
        <translation>The ad always appears at the top: at the end of a set, the end of a match and during a timeout, with the information card just below; during the warm-up, above the players; and during play, in a small box in the corner you choose.</translation>
    </message>
</context>
<context>
    <name>OverlayModeControlView</name>
    <message>
        <source>Desactivar salida OBS</source>
        <translation>Turn off OBS output</translation>
    </message>
    <message>
        <source>Activar salida OBS</source>
        <translation>Turn on OBS output</translation>
    </message>
    <message>
        <source>Cerrar presentación</source>
        <translation>Close presentation</translation>
    </message>
    <message>
        <source>Pantalla de presentación</source>
        <translation>Presentation screen</translation>
    </message>
    <message>
        <source>Quitar publi</source>
        <translation>Hide ads</translation>
    </message>
    <message>
        <source>Publi</source>
        <translation>Ads</translation>
    </message>
    <message>
        <source>Salida OBS activa</source>
        <translation>OBS output on</translation>
    </message>
    <message>
        <source>Salida OBS desactivada</source>
        <translation>OBS output off</translation>
    </message>
    <message>
        <source>SALIDA OBS / OVERLAY</source>
        <translation>OBS OUTPUT / OVERLAY</translation>
    </message>
    <message>
        <source>Activa o corta lo que se envía al overlay de OBS</source>
        <translation>Turns on or cuts what is sent to the OBS overlay</translation>
    </message>
    <message>
        <source>Muestra en OBS la pantalla de presentación (se edita con Editar…)</source>
        <translation>Shows the presentation screen in OBS (edit it with Edit…)</translation>
    </message>
    <message>
        <source>Nombre del evento</source>
        <translation>Event name</translation>
    </message>
    <message>
        <source>Nombre del evento en la pantalla de presentación</source>
        <translation>Event name on the presentation screen</translation>
    </message>
    <message>
        <source>Editar…</source>
        <translation>Edit…</translation>
    </message>
    <message>
        <source>Logo, fecha y lugar, hora, ronda, color y diseño de la presentación</source>
        <translation>Logo, date and venue, time, round, colour and design of the presentation</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>OverlayOutputSwitches</name>
    <message>
        <source>Añade imágenes al pase con Editar, en la miniatura Multimedia</source>
        <translation>Add images to the slideshow with Edit, in the Media thumbnail</translation>
    </message>
    <message>
        <source>Con la pantalla de presentación puesta no se pone la publi, para que no se monten</source>
        <translation>Ads are not shown over the presentation screen, so they do not overlap</translation>
    </message>
    <message>
        <source>Pone tus imágenes en OBS, junto a los datos que haya en pantalla</source>
        <translation>Puts your images in OBS, next to whatever is on screen</translation>
    </message>
</context>
<context>
    <name>OverlaySettingsView</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Overlay de OBS</source>
        <translation>OBS overlay</translation>
    </message>
    <message>
        <source>Presentación</source>
        <translation>Presentation</translation>
    </message>
    <message>
        <source>Proyector o tele</source>
        <translation>Projector or TV</translation>
    </message>
    <message>
        <source>Marcador General</source>
        <translation>Team scoreboard</translation>
    </message>
    <message>
        <source>Ajustes</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Los cambios se ven al momento en OBS y en la pantalla.</source>
        <translation>Changes show at once in OBS and on the screen.</translation>
    </message>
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
        <source>el disco está lleno</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>no hay permiso para escribir en esa carpeta</source>
        <translation>no permission to write to that folder</translation>
    </message>
    <message>
        <source>la carpeta no existe</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>una parte de la ruta no es una carpeta</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <source>el disco es de solo lectura</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>No se ha podido leer «%1»: se ha guardado aparte como %2 y el programa ha empezado sin su contenido.</source>
        <translation>Could not read “%1”: it has been kept aside as %2 and the program started without its contents.</translation>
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
    <message>
        <source>El archivo es demasiado grande para importarlo. Como máximo: %1 MB, %2 filas y %3 columnas por fila.</source>
        <translation>The file is too large to import. At most: %1 MB, %2 rows and %3 columns per row.</translation>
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
    <name>PlayerDatabaseSelectionView</name>
    <message>
        <source>Lic. </source>
        <translation>License </translation>
    </message>
    <message>
        <source>Vacío</source>
        <translation>Empty</translation>
    </message>
    <message>
        <source>No hay jugadores en la base de datos</source>
        <translation>There are no players in the database</translation>
    </message>
    <message>
        <source>Ningún jugador coincide con los filtros</source>
        <translation>No player matches the filters</translation>
    </message>
    <message>
        <source>Alineación A · B · C</source>
        <translation>Lineup A · B · C</translation>
    </message>
    <message>
        <source>Alineación X · Y · Z</source>
        <translation>Lineup X · Y · Z</translation>
    </message>
    <message>
        <source>Toca un jugador para añadirlo. Se colocan en el orden en que los eliges.</source>
        <translation>Tap a player to add them. They are placed in the order you choose them.</translation>
    </message>
    <message>
        <source>Quitar de la alineación</source>
        <translation>Remove from the lineup</translation>
    </message>
    <message>
        <source>Jugadores</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>Quitar filtros</source>
        <translation>Clear filters</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cerrar sin cambiar la alineación</source>
        <translation>Close without changing the lineup</translation>
    </message>
    <message>
        <source>Vaciar</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Quitar los jugadores elegidos y empezar de nuevo</source>
        <translation>Remove the chosen players and start again</translation>
    </message>
    <message>
        <source>Confirmar alineación</source>
        <translation>Confirm lineup</translation>
    </message>
    <message>
        <source>Pasar los 3 jugadores elegidos a la alineación</source>
        <translation>Put the 3 chosen players into the lineup</translation>
    </message>
</context>
<context>
    <name>PlayerFilterBar</name>
    <message>
        <source>Todas las categorías</source>
        <translation>All categories</translation>
    </message>
    <message>
        <source>Todos los estatus</source>
        <translation>All statuses</translation>
    </message>
    <message>
        <source>Todos los clubes</source>
        <translation>All clubs</translation>
    </message>
    <message>
        <source>Buscar por nombre, licencia o club</source>
        <translation>Search by name, license or club</translation>
    </message>
    <message>
        <source>Borrar la búsqueda</source>
        <translation>Clear the search</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Gender</translation>
    </message>
    <message>
        <source>Ver solo jugadores masculinos o femeninos</source>
        <translation>Show only male or female players</translation>
    </message>
    <message>
        <source>Categoría</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Filtrar por categoría de edad</source>
        <translation>Filter by age category</translation>
    </message>
    <message>
        <source>Estatus</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Filtrar por la división en la que juega</source>
        <translation>Filter by the division the player plays in</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Quitar filtros</source>
        <translation>Clear filters</translation>
    </message>
    <message>
        <source>Ver otra vez todos los jugadores</source>
        <translation>Show all players again</translation>
    </message>
    <message>
        <source>Filtrar por club</source>
        <translation>Filter by club</translation>
    </message>
    <message>
        <source>Añade el club a los jugadores para poder filtrar por club</source>
        <translation>Add the club to the players to filter by club</translation>
    </message>
</context>
<context>
    <name>PlayerFormView</name>
    <message>
        <source>Usar &quot;%1&quot;</source>
        <translation>Use &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Añadir jugador</source>
        <translation>Add player</translation>
    </message>
    <message>
        <source>Editar jugador</source>
        <translation>Edit player</translation>
    </message>
    <message>
        <source>Datos</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Categoría</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Nombre completo</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>Ana García López</source>
        <translation>Anna Grace Miller</translation>
    </message>
    <message>
        <source>Nombre en el marcador</source>
        <translation>Scoreboard name</translation>
    </message>
    <message>
        <source>A. García</source>
        <translation>A. Grace</translation>
    </message>
    <message>
        <source>Licencia</source>
        <translation>License</translation>
    </message>
    <message>
        <source>Opcional</source>
        <translation>Optional</translation>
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
        <source>División en la que juega: SU Superdivisión, DH División de Honor, PD Primera, SD Segunda (M masculina, F femenina)</source>
        <translation>Division the player plays in: SU Superdivision, DH Honour Division, PD First, SD Second (M men, F women)</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Elegir un club que ya está en la base de datos</source>
        <translation>Choose a club already in the database</translation>
    </message>
    <message>
        <source>Rellenar con la inicial y el primer apellido</source>
        <translation>Fill in with the initial and the first surname</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cerrar sin guardar los cambios</source>
        <translation>Close without saving the changes</translation>
    </message>
    <message>
        <source>Guardar cambios</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <source>Guardar el jugador en la base de datos</source>
        <translation>Save the player in the database</translation>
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
        <translation>Scoreboard name</translation>
    </message>
    <message>
        <source>Categoría</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Estatus</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Gender</translation>
    </message>
    <message>
        <source>Licencia</source>
        <translation>License</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Actualiza</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>leídos</source>
        <translation>read</translation>
    </message>
    <message>
        <source>nuevos</source>
        <translation>new</translation>
    </message>
    <message>
        <source>ya estaban (se actualizan)</source>
        <translation>already there (updated)</translation>
    </message>
    <message>
        <source>filas saltadas</source>
        <translation>rows skipped</translation>
    </message>
    <message>
        <source>Importar jugadores</source>
        <translation>Import players</translation>
    </message>
    <message>
        <source>Columnas reconocidas: </source>
        <translation>Recognised columns: </translation>
    </message>
    <message>
        <source>Club para los que no lo traen</source>
        <translation>Club for those without one</translation>
    </message>
    <message>
        <source>Opcional, por ejemplo CTM Villaverde</source>
        <translation>Optional, for example Riverside TTC</translation>
    </message>
    <message>
        <source>Los listados de la federación son de un solo club y no llevan columna de club</source>
        <translation>Federation lists are for a single club and have no club column</translation>
    </message>
    <message>
        <source>Elegir un club que ya está en la base de datos</source>
        <translation>Choose a club already in the database</translation>
    </message>
    <message>
        <source>Mantener el nombre de marcador de los jugadores que ya estaban</source>
        <translation>Keep the scoreboard name of the players already there</translation>
    </message>
    <message>
        <source>Si lo quitas, se usa el nombre de marcador que sale del archivo</source>
        <translation>When off, the scoreboard name from the file is used</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cerrar sin importar nada</source>
        <translation>Close without importing anything</translation>
    </message>
    <message>
        <source>Importar %1 jugadores</source>
        <translation>Import %1 players</translation>
    </message>
    <message>
        <source>Añadir los nuevos y actualizar los que ya estaban</source>
        <translation>Add the new ones and update those already there</translation>
    </message>
    <message>
        <source>Jugadores del archivo</source>
        <translation>Players in the file</translation>
    </message>
    <message>
        <source>línea %1 (%2)</source>
        <translation>line %1 (%2)</translation>
    </message>
    <message>
        <source>Filas saltadas: </source>
        <translation>Rows skipped: </translation>
    </message>
</context>
<context>
    <name>PlayerManagerView</name>
    <message>
        <source>No se ha podido importar</source>
        <translation>Could not import</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No se han podido guardar los cambios</source>
        <translation>The changes could not be saved</translation>
    </message>
    <message>
        <source>¿Borrar jugador?</source>
        <translation>Delete player?</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Todavía no hay jugadores</source>
        <translation>No players yet</translation>
    </message>
    <message>
        <source>Ningún jugador coincide con los filtros</source>
        <translation>No player matches the filters</translation>
    </message>
    <message>
        <source>Añade los jugadores del club para elegirlos rápido en cada encuentro.</source>
        <translation>Add the club’s players to pick them quickly at every encounter.</translation>
    </message>
    <message>
        <source>Prueba con otra categoría, otro sexo u otra búsqueda.</source>
        <translation>Try another category, gender or search.</translation>
    </message>
    <message>
        <source>Editar…</source>
        <translation>Edit…</translation>
    </message>
    <message>
        <source>Elige el CSV guardado desde Excel (Archivo → Guardar como → CSV)</source>
        <translation>Choose the CSV saved from Excel (File → Save As → CSV)</translation>
    </message>
    <message>
        <source>Base de datos de jugadores</source>
        <translation>Player database</translation>
    </message>
    <message>
        <source>Cerrar ventana</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>Jugadores</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>Añadir el primero</source>
        <translation>Add the first one</translation>
    </message>
    <message>
        <source>Quitar filtros</source>
        <translation>Clear filters</translation>
    </message>
    <message>
        <source>Añadir</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Añadir un jugador nuevo a la base de datos</source>
        <translation>Add a new player to the database</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Editar los datos del jugador seleccionado (también con doble clic)</source>
        <translation>Edit the selected player’s details (also with a double click)</translation>
    </message>
    <message>
        <source>Borrar de la base de datos el jugador seleccionado</source>
        <translation>Delete the selected player from the database</translation>
    </message>
    <message>
        <source>Doble clic para editar · arrastra aquí un CSV de Excel para importar</source>
        <translation>Double-click to edit · drag an Excel CSV here to import</translation>
    </message>
    <message>
        <source>Cargar jugadores desde un CSV de Excel, exportarlos o bajar una plantilla</source>
        <translation>Load players from an Excel CSV, export them or get a template</translation>
    </message>
    <message>
        <source>Importar desde CSV…</source>
        <translation>Import from CSV…</translation>
    </message>
    <message>
        <source>Exportar a CSV…</source>
        <translation>Export to CSV…</translation>
    </message>
    <message>
        <source>Guardar plantilla para Excel…</source>
        <translation>Save template for Excel…</translation>
    </message>
    <message>
        <source>Nombre completo</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>Marcador</source>
        <translation>Scoreboard name</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Categoría</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Estatus</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Gender</translation>
    </message>
    <message>
        <source>Licencia</source>
        <translation>License</translation>
    </message>
    <message>
        <source>%1 de %2 jugadores · %3 masculinos · %4 femeninos</source>
        <translation>%1 of %2 players · %3 male · %4 female</translation>
    </message>
    <message>
        <source>%1 jugadores · %2 masculinos · %3 femeninos</source>
        <translation>%1 players · %2 male · %3 female</translation>
    </message>
    <message>
        <source>No hay ningún jugador seleccionado.</source>
        <translation>No player is selected.</translation>
    </message>
    <message>
        <source>Se eliminará %1 de la base de datos.</source>
        <translation>%1 will be removed from the database.</translation>
    </message>
    <message>
        <source>Suelta un archivo CSV (en Excel: Archivo → Guardar como → CSV UTF-8).</source>
        <translation>Drop a CSV file (in Excel: File → Save As → CSV UTF-8).</translation>
    </message>
    <message>
        <source>El archivo no tiene jugadores debajo de la fila de títulos.</source>
        <translation>The file has no players below the title row.</translation>
    </message>
    <message>
        <source>Importados: %1 nuevos y %2 actualizados</source>
        <translation>Imported: %1 new and %2 updated</translation>
    </message>
    <message>
        <source>jugadores</source>
        <translation>players</translation>
    </message>
    <message>
        <source>plantilla-jugadores</source>
        <translation>players-template</translation>
    </message>
    <message>
        <source>Guardado %1</source>
        <translation>Saved %1</translation>
    </message>
    <message>
        <source>Cargando jugadores…</source>
        <translation>Loading players…</translation>
    </message>
    <message>
        <source>Leyendo %1…</source>
        <translation>Reading %1…</translation>
    </message>
    <message>
        <source>Progreso de la importación</source>
        <translation>Import progress</translation>
    </message>
    <message>
        <source>No se ha podido exportar</source>
        <translation>Could not export</translation>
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
    <name>PlayerStore</name>
    <message>
        <source>El archivo de jugadores existente no se puede leer ni apartar.</source>
        <translation>The existing player file can neither be read nor set aside.</translation>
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
        <translation>F</translation>
    </message>
</context>
<context>
    <name>PresentationPage</name>
    <message>
        <source>Pantalla de presentación</source>
        <translation>Presentation screen</translation>
    </message>
    <message>
        <source>Sale en OBS antes del partido, con el botón Pantalla de presentación del panel.</source>
        <translation>It shows in OBS before the match, with the panel&apos;s Presentation screen button.</translation>
    </message>
</context>
<context>
    <name>PreviewCard</name>
    <message>
        <source>General</source>
        <comment>Miniatura del marcador del encuentro (resultado por equipos), no la sección General de Ajustes</comment>
        <translation>Team score</translation>
    </message>
    <message>
        <source>Partido</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Elegir el diseño &quot;%1&quot; para la ventana del marcador</source>
        <translation>Show &quot;%1&quot; in the scoreboard window</translation>
    </message>
    <message>
        <source>Elegir el diseño del marcador General</source>
        <translation>Choose the design of the team score</translation>
    </message>
    <message>
        <source>Elegir el diseño del marcador del partido</source>
        <translation>Choose the design of the match scoreboard</translation>
    </message>
    <message>
        <source>Elegir imagen, pase de diapositivas o vídeo</source>
        <translation>Choose an image, a slideshow or a video</translation>
    </message>
    <message>
        <source>Diseño</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Colores y fondo…</source>
        <translation>Colours and background…</translation>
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
        <translation>SET POINT</translation>
    </message>
    <message>
        <source>PUNTO DE PARTIDO</source>
        <translation>MATCH POINT</translation>
    </message>
    <message>
        <source>PUNTO DE ENCUENTRO</source>
        <translation>TIE POINT</translation>
    </message>
</context>
<context>
    <name>ProjectorSettingsPage</name>
    <message>
        <source>No se ha podido cargar el fondo</source>
        <translation>The background could not be loaded</translation>
    </message>
    <message>
        <source>El archivo no es una imagen que se pueda abrir.</source>
        <translation>The file is not an image that can be opened.</translation>
    </message>
    <message>
        <source>Colores de %1</source>
        <translation>%1 colours</translation>
    </message>
    <message>
        <source>El fondo propio del diseño %1.</source>
        <translation>The %1 design&apos;s own background.</translation>
    </message>
    <message>
        <source>Imagen cargada</source>
        <translation>Image loaded</translation>
    </message>
    <message>
        <source>Sin imagen: se ve el fondo original</source>
        <translation>No image: the original background shows</translation>
    </message>
    <message>
        <source>Deja los colores y el fondo de %1 como venían</source>
        <translation>Puts %1&apos;s colours and background back as they came</translation>
    </message>
    <message>
        <source>Marcador del proyector o la tele</source>
        <translation>Projector or TV scoreboard</translation>
    </message>
    <message>
        <source>Diseño</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Elige el diseño que se ve en el proyector o la tele</source>
        <translation>Choose the design shown on the projector or TV</translation>
    </message>
    <message>
        <source>Qué se enseña</source>
        <translation>What shows</translation>
    </message>
    <message>
        <source>Escudos de los equipos</source>
        <translation>Team shields</translation>
    </message>
    <message>
        <source>Los escudos se cargan en Logos</source>
        <translation>Shields are loaded in Shields</translation>
    </message>
    <message>
        <source>Partidos ganados por cada equipo</source>
        <translation>Matches won by each team</translation>
    </message>
    <message>
        <source>Solo aparecen en los encuentros por equipos</source>
        <translation>They only show in team encounters</translation>
    </message>
    <message>
        <source>Tanteos de los sets ya jugados</source>
        <translation>Scores of the sets already played</translation>
    </message>
    <message>
        <source>Es lo mismo que el botón Mostrar sets del panel</source>
        <translation>The same as the panel&apos;s Show sets button</translation>
    </message>
    <message>
        <source>Nombres</source>
        <translation>Names</translation>
    </message>
    <message>
        <source>Puntos</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Sets ganados</source>
        <translation>Sets won</translation>
    </message>
    <message>
        <source>Partidos ganados</source>
        <translation>Matches won</translation>
    </message>
    <message>
        <source>Color de fondo</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Fondo</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Imagen</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Elegir imagen…</source>
        <translation>Choose image…</translation>
    </message>
    <message>
        <source>Elegir la imagen de fondo de este diseño (mejor 1920 × 1080)</source>
        <translation>Choose this design&apos;s background image (best 1920 × 1080)</translation>
    </message>
    <message>
        <source>Volver al diseño original</source>
        <translation>Back to the original design</translation>
    </message>
    <message>
        <source>La imagen es demasiado grande para abrirla.</source>
        <translation>The image is too large to open.</translation>
    </message>
</context>
<context>
    <name>ProjectorTheme</name>
    <message>
        <source>Color de las bandas</source>
        <translation>Band colour</translation>
    </message>
    <message>
        <source>Marco izquierdo</source>
        <translation>Left frame</translation>
    </message>
    <message>
        <source>Neón izquierdo</source>
        <translation>Left neon</translation>
    </message>
    <message>
        <source>Marco y franja</source>
        <translation>Frame and stripe</translation>
    </message>
    <message>
        <source>Inicio de las bandas</source>
        <translation>Band start</translation>
    </message>
    <message>
        <source>Marco derecho</source>
        <translation>Right frame</translation>
    </message>
    <message>
        <source>Neón derecho</source>
        <translation>Right neon</translation>
    </message>
    <message>
        <source>Degradado del fondo</source>
        <translation>Background gradient</translation>
    </message>
</context>
<context>
    <name>ProjectorTimeoutOverlay</name>
    <message>
        <source>TIEMPO MUERTO</source>
        <translation>TIMEOUT</translation>
    </message>
</context>
<context>
    <name>QuickMatchSettings</name>
    <message>
        <source>Dobles · %1 puntos · al mejor de %2</source>
        <translation>Doubles · %1 points · best of %2</translation>
    </message>
    <message>
        <source>Individual · %1 puntos · al mejor de %2</source>
        <translation>Singles · %1 points · best of %2</translation>
    </message>
</context>
<context>
    <name>QuickMatchSetupView</name>
    <message>
        <source>Partido rápido</source>
        <translation>Quick match</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Puntos por set</source>
        <translation>Points per set</translation>
    </message>
    <message>
        <source>Al mejor de</source>
        <translation>Best of</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Singles</translation>
    </message>
    <message>
        <source>Dobles</source>
        <translation>Doubles</translation>
    </message>
    <message>
        <source>1 set</source>
        <translation>1 set</translation>
    </message>
    <message>
        <source>%1 sets</source>
        <translation>%1 sets</translation>
    </message>
    <message>
        <source>Lo de siempre</source>
        <translation>The usual</translation>
    </message>
    <message>
        <source>Individual, 11 puntos y al mejor de 5 sets</source>
        <translation>Singles, 11 points, best of 5 sets</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cerrar sin empezar ningún partido</source>
        <translation>Close without starting a match</translation>
    </message>
    <message>
        <source>Empezar</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Empezar el partido con esta configuración (Intro)</source>
        <translation>Start the match with these settings (Return)</translation>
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
    <name>ScoreboardWindow</name>
    <message>
        <source>Pantalla completa en %1</source>
        <translation>Full screen on %1</translation>
    </message>
    <message>
        <source>Pantalla %1 (%2 × %3)</source>
        <translation>Screen %1 (%2 × %3)</translation>
    </message>
    <message>
        <source>Marcador</source>
        <translation>Scoreboard</translation>
    </message>
</context>
<context>
    <name>ScreenOutputControlView</name>
    <message>
        <source>Cerrar pantalla</source>
        <translation>Close screen</translation>
    </message>
    <message>
        <source>Mostrar en pantalla</source>
        <translation>Show on screen</translation>
    </message>
    <message>
        <source>Ocultar miniaturas</source>
        <translation>Hide previews</translation>
    </message>
    <message>
        <source>Mostrar miniaturas</source>
        <translation>Show previews</translation>
    </message>
    <message>
        <source>Salida en pantalla activa</source>
        <translation>Screen output on</translation>
    </message>
    <message>
        <source>Salida en pantalla desactivada</source>
        <translation>Screen output off</translation>
    </message>
    <message>
        <source>SALIDA EN PANTALLA</source>
        <translation>SCREEN OUTPUT</translation>
    </message>
    <message>
        <source>Abre o cierra la ventana del marcador en la pantalla o proyector</source>
        <translation>Opens or closes the scoreboard window on the screen or projector</translation>
    </message>
    <message>
        <source>Muestra u oculta las vistas previas de los marcadores</source>
        <translation>Shows or hides the scoreboard previews</translation>
    </message>
    <message>
        <source>Mostrar ayuda de los botones</source>
        <translation>Show button help</translation>
    </message>
    <message>
        <source>Enseña u oculta el texto que sale al dejar el ratón sobre un botón</source>
        <translation>Shows or hides the text that appears when the pointer rests on a button</translation>
    </message>
    <message>
        <source>Mostrar avisos de punto de set y de partido</source>
        <translation>Show set point and match point alerts</translation>
    </message>
    <message>
        <source>Enseña u oculta en la pantalla el aviso de punto de set, de partido o de encuentro</source>
        <translation>Shows or hides the set, match or team-match point alert on the screen</translation>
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
    <name>SetEditCheck</name>
    <message>
        <source>Ese set ya no existe.</source>
        <translation>That set no longer exists.</translation>
    </message>
    <message>
        <source>Confirma o cancela el set que acaba de terminar antes de corregir otro.</source>
        <translation>Confirm or cancel the set that has just ended before correcting another one.</translation>
    </message>
    <message>
        <source>Con ese resultado el partido habría terminado antes del último set.</source>
        <translation>With that score the match would have ended before the last set.</translation>
    </message>
    <message>
        <source>Ese cambio modificaría quién gana el partido. De momento no se puede hacer desde aquí.</source>
        <translation>That change would alter who wins the match. For now it cannot be done from here.</translation>
    </message>
    <message>
        <source>Resultado no válido: un set se gana al llegar a %1 puntos con 2 de ventaja.</source>
        <translation>Invalid score: a set is won on reaching %1 points with a 2-point lead.</translation>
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
        <translation>The logo could not be loaded</translation>
    </message>
    <message>
        <source>Diseño</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Torneo</source>
        <translation>Tournament</translation>
    </message>
    <message>
        <source>Clásica</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>Torneo: cartel del evento arriba y rótulo del partido abajo. Clásica: tarjeta con los dos escudos</source>
        <translation>Tournament: event poster above and match caption below. Classic: a card with both crests</translation>
    </message>
    <message>
        <source>Textos</source>
        <translation>Texts</translation>
    </message>
    <message>
        <source>Evento</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>TORNEO DE PRIMAVERA</source>
        <translation>SPRING TOURNAMENT</translation>
    </message>
    <message>
        <source>Nombre del evento o de la competición, en la banda de color</source>
        <translation>Name of the event or competition, on the coloured band</translation>
    </message>
    <message>
        <source>Fecha y lugar</source>
        <translation>Date and venue</translation>
    </message>
    <message>
        <source>19 DE OCTUBRE, PABELLÓN MUNICIPAL</source>
        <translation>19 OCTOBER, MUNICIPAL SPORTS HALL</translation>
    </message>
    <message>
        <source>Debajo del nombre del evento</source>
        <translation>Below the event name</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>13:00 · vacío: VS</source>
        <translation>13:00 · empty: VS</translation>
    </message>
    <message>
        <source>Entre los dos equipos. Si lo dejas vacío pone VS</source>
        <translation>Between the two teams. Left empty, it shows VS</translation>
    </message>
    <message>
        <source>Competición y ronda</source>
        <translation>Competition and round</translation>
    </message>
    <message>
        <source>SUPERDIVISIÓN MASCULINA, JORNADA 5</source>
        <translation>MEN’S SUPER DIVISION, ROUND 5</translation>
    </message>
    <message>
        <source>Franja blanca de debajo de los equipos</source>
        <translation>White strip below the teams</translation>
    </message>
    <message>
        <source>Los equipos salen de los nombres del partido. Si no hay equipos, salen los jugadores.</source>
        <translation>The teams come from the match names. Without teams, the players show.</translation>
    </message>
    <message>
        <source>Logo del evento</source>
        <translation>Event logo</translation>
    </message>
    <message>
        <source>Enseñarlo en el cartel</source>
        <translation>Show it on the poster</translation>
    </message>
    <message>
        <source>Quita el logo del cartel sin borrarlo</source>
        <translation>Takes the logo off the poster without deleting it</translation>
    </message>
    <message>
        <source>También sale a la izquierda del marcador Torneo durante el partido. Mejor PNG con fondo transparente o blanco.</source>
        <translation>It also shows left of the Tournament scoreboard during the match. Best as a PNG with a transparent or white background.</translation>
    </message>
    <message>
        <source>Color y códigos</source>
        <translation>Colour and codes</translation>
    </message>
    <message>
        <source>Color del cartel y del rótulo</source>
        <translation>Poster and caption colour</translation>
    </message>
    <message>
        <source>Color de la banda del evento y de la barra de los equipos</source>
        <translation>Colour of the event band and the teams’ bar</translation>
    </message>
    <message>
        <source>Códigos del marcador Torneo</source>
        <translation>Tournament scoreboard codes</translation>
    </message>
    <message>
        <source>Código de tres letras del equipo local (ROU). Vacío: sale del nombre</source>
        <translation>Three-letter code of the home team (ROU). Empty: taken from the name</translation>
    </message>
    <message>
        <source>Código de tres letras del equipo visitante (GER). Vacío: sale del nombre</source>
        <translation>Three-letter code of the away team (GER). Empty: taken from the name</translation>
    </message>
</context>
<context>
    <name>StartScreenPreview</name>
    <message>
        <source>Inicio de partido</source>
        <translation>Match start</translation>
    </message>
</context>
<context>
    <name>Stepper</name>
    <message>
        <source>Más</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Menos</source>
        <translation>Less</translation>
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
    <message>
        <source>Tiempo restante</source>
        <translation>Time left</translation>
    </message>
    <message>
        <source>Quedan %1 s</source>
        <translation>%1 s left</translation>
    </message>
</context>
<context>
    <name>WaitingQuestionNotice</name>
    <message>
        <source>Hay una pregunta pendiente. Se abrirá cuando cierres esta ventana.</source>
        <translation>There is a question waiting. It will open when you close this window.</translation>
    </message>
    <message>
        <source>Pregunta pendiente: «%1». Se abrirá cuando cierres esta ventana.</source>
        <translation>Question waiting: “%1”. It will open when you close this window.</translation>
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
