<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="es">
<context>
    <name>AddressRow</name>
    <message>
        <source>Recomendado</source>
        <translation>Recommandé</translation>
    </message>
    <message>
        <source>Copiar esta dirección</source>
        <translation>Copier cette adresse</translation>
    </message>
</context>
<context>
    <name>AppAppearance</name>
    <message>
        <source>Como este ordenador</source>
        <translation>Comme cet ordinateur</translation>
    </message>
    <message>
        <source>Claro</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Oscuro</source>
        <translation>Sombre</translation>
    </message>
</context>
<context>
    <name>AppCommands</name>
    <message>
        <source>Punto para la izquierda  (%1)</source>
        <translation>Point pour la gauche  (%1)</translation>
    </message>
    <message>
        <source>Quitar punto a la izquierda  (%1)</source>
        <translation>Retirer un point à la gauche  (%1)</translation>
    </message>
    <message>
        <source>Punto para la derecha  (%1)</source>
        <translation>Point pour la droite  (%1)</translation>
    </message>
    <message>
        <source>Quitar punto a la derecha  (%1)</source>
        <translation>Retirer un point à la droite  (%1)</translation>
    </message>
    <message>
        <source>Cambiar saque  (%1)</source>
        <translation>Changer le service  (%1)</translation>
    </message>
    <message>
        <source>Intercambiar lados  (%1)</source>
        <translation>Inverser les côtés  (%1)</translation>
    </message>
    <message>
        <source>Tiempo muerto izquierda  (%1)</source>
        <translation>Temps mort gauche  (%1)</translation>
    </message>
    <message>
        <source>Tiempo muerto derecha  (%1)</source>
        <translation>Temps mort droite  (%1)</translation>
    </message>
    <message>
        <source>Archivo</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Partido</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Ajustes…</source>
        <translation>Réglages…</translation>
    </message>
    <message>
        <source>Volver al inicio</source>
        <translation>Retour à l&apos;accueil</translation>
    </message>
    <message>
        <source>Base de datos de jugadores</source>
        <translation>Base de données des joueurs</translation>
    </message>
    <message>
        <source>Acta del encuentro</source>
        <translation>Feuille de rencontre</translation>
    </message>
    <message>
        <source>Conexiones y OBS</source>
        <translation>Connexions et OBS</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Ocultar tanteos de los sets</source>
        <translation>Masquer les scores des sets</translation>
    </message>
    <message>
        <source>Mostrar tanteos de los sets</source>
        <translation>Afficher les scores des sets</translation>
    </message>
    <message>
        <source>Ocultar pantalla de partido</source>
        <translation>Masquer l&apos;écran du match</translation>
    </message>
    <message>
        <source>Mostrar pantalla de partido</source>
        <translation>Afficher l&apos;écran du match</translation>
    </message>
    <message>
        <source>Mostrar u ocultar marcador en pantalla</source>
        <translation>Afficher ou masquer le tableau de score à l&apos;écran</translation>
    </message>
    <message>
        <source>Desactivar salida OBS</source>
        <translation>Désactiver la sortie OBS</translation>
    </message>
    <message>
        <source>Activar salida OBS</source>
        <translation>Activer la sortie OBS</translation>
    </message>
    <message>
        <source>Atajos de teclado</source>
        <translation>Raccourcis clavier</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>Como este ordenador</source>
        <translation>Comme cet ordinateur</translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <source>Resetear</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Marcador</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Pone los puntos del set actual a cero</source>
        <translation>Remet à zéro les points du set en cours</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Sets</translation>
    </message>
    <message>
        <source>Borra los sets ganados y empieza el partido de nuevo</source>
        <translation>Efface les sets gagnés et recommence le match</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Tarjetas</source>
        <translation>Cartons</translation>
    </message>
    <message>
        <source>Quita las tarjetas amarillas y rojas de los dos jugadores</source>
        <translation>Retire les cartons jaunes et rouges des deux joueurs</translation>
    </message>
    <message>
        <source>Escudos</source>
        <translation>Écussons</translation>
    </message>
    <message>
        <source>Equipos</source>
        <translation>Équipes</translation>
    </message>
    <message>
        <source>Cargar los escudos de los dos equipos (también arrastrándolos)</source>
        <translation>Charger les écussons des deux équipes (aussi par glisser-déposer)</translation>
    </message>
    <message>
        <source>Mando</source>
        <translation>Télécommande</translation>
    </message>
    <message>
        <source>En el navegador</source>
        <translation>Dans le navigateur</translation>
    </message>
    <message>
        <source>Partido</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>Muestra u oculta la pantalla de intermedio de partido</source>
        <translation>Affiche ou masque l’écran de résultat du match</translation>
    </message>
    <message>
        <source>Mostrar u ocultar intermedio de partido</source>
        <translation>Afficher ou masquer l’écran de résultat du match</translation>
    </message>
    <message>
        <source>Muestra u oculta los parciales de cada set en el marcador</source>
        <translation>Affiche ou masque le score de chaque set sur le tableau</translation>
    </message>
    <message>
        <source>Mostrar u ocultar sets en pantalla</source>
        <translation>Afficher ou masquer les sets à l’écran</translation>
    </message>
</context>
<context>
    <name>CardsRow</name>
    <message>
        <source>Sin tarjetas</source>
        <translation>Aucun carton</translation>
    </message>
</context>
<context>
    <name>ConnectionsStyle</name>
    <message>
        <source>Listo</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Cerrar esta ventana</source>
        <translation>Fermer cette fenêtre</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>Conexiones y OBS</source>
        <translation>Connexions et OBS</translation>
    </message>
    <message>
        <source>Ajustes</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Base de datos de jugadores</source>
        <translation>Base de données des joueurs</translation>
    </message>
    <message>
        <source>Elegir jugadores</source>
        <translation>Choisir les joueurs</translation>
    </message>
    <message>
        <source>Corregir set %1</source>
        <translation>Corriger le set %1</translation>
    </message>
    <message>
        <source>Acta del encuentro</source>
        <translation>Feuille de rencontre</translation>
    </message>
    <message>
        <source>Parejas del dobles</source>
        <translation>Paires du double</translation>
    </message>
    <message>
        <source>Escudos</source>
        <translation>Écussons</translation>
    </message>
    <message>
        <source>Biblioteca multimedia</source>
        <translation>Médiathèque</translation>
    </message>
</context>
<context>
    <name>DesignRowStandIn</name>
    <message>
        <source>Pantallas y diseño</source>
        <translation>Écrans et design</translation>
    </message>
    <message>
        <source>La vista previa del marcador y los diseños se eligen aquí en una próxima versión.</source>
        <translation>L’aperçu du tableau et les designs se choisiront ici dans une prochaine version.</translation>
    </message>
</context>
<context>
    <name>EncounterFinishedPopup</name>
    <message>
        <source>Fin del encuentro</source>
        <translation>Fin de la rencontre</translation>
    </message>
    <message>
        <source>Ha ganado</source>
        <translation>A gagné</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>Valider</translation>
    </message>
</context>
<context>
    <name>FirstServiceSheet</name>
    <message>
        <source>Comenzar partido</source>
        <translation>Commencer le match</translation>
    </message>
    <message>
        <source>¿Quién tiene el primer servicio?</source>
        <translation>Qui sert en premier ?</translation>
    </message>
    <message>
        <source>Saca izquierda</source>
        <translation>Service à gauche</translation>
    </message>
    <message>
        <source>Saca derecha</source>
        <translation>Service à droite</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Gender</name>
    <message>
        <source>Masculino</source>
        <translation>Masculin</translation>
    </message>
    <message>
        <source>Femenino</source>
        <translation>Féminin</translation>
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
        <translation>Téléphone et tablette</translation>
    </message>
    <message>
        <source>Stream Deck</source>
        <translation>Stream Deck</translation>
    </message>
    <message>
        <source>Teclado</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Diagnóstico</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Punto izquierda</source>
        <translation>Point gauche</translation>
    </message>
    <message>
        <source>Punto derecha</source>
        <translation>Point droite</translation>
    </message>
    <message>
        <source>Quitar punto izquierda</source>
        <translation>Retirer un point à gauche</translation>
    </message>
    <message>
        <source>Quitar punto derecha</source>
        <translation>Retirer un point à droite</translation>
    </message>
    <message>
        <source>Tiempo muerto izquierda</source>
        <translation>Temps mort gauche</translation>
    </message>
    <message>
        <source>Tiempo muerto derecha</source>
        <translation>Temps mort droite</translation>
    </message>
    <message>
        <source>Cambiar saque</source>
        <translation>Changer le service</translation>
    </message>
    <message>
        <source>Cambiar lados</source>
        <translation>Changer de côté</translation>
    </message>
    <message>
        <source>Calentamiento / Comenzar partido (una tecla)</source>
        <translation>Échauffement / Commencer le match (une touche)</translation>
    </message>
    <message>
        <source>Confirmar set / Empezar set (una tecla)</source>
        <translation>Confirmer le set / Commencer le set (une touche)</translation>
    </message>
    <message>
        <source>Diapositivas en OBS</source>
        <translation>Diapositives dans OBS</translation>
    </message>
    <message>
        <source>Mando de partido rápido</source>
        <translation>Télécommande match rapide</translation>
    </message>
    <message>
        <source>Mando de encuentro</source>
        <translation>Télécommande rencontre</translation>
    </message>
    <message>
        <source>Partido rápido</source>
        <translation>Match rapide</translation>
    </message>
    <message>
        <source>Encuentro por equipos</source>
        <translation>Rencontre par équipes</translation>
    </message>
    <message>
        <source>Punto para la izquierda</source>
        <translation>Point pour la gauche</translation>
    </message>
    <message>
        <source>Quitar punto a la izquierda</source>
        <translation>Retirer un point à la gauche</translation>
    </message>
    <message>
        <source>Punto para la derecha</source>
        <translation>Point pour la droite</translation>
    </message>
    <message>
        <source>Quitar punto a la derecha</source>
        <translation>Retirer un point à la droite</translation>
    </message>
    <message>
        <source>Intercambiar lados</source>
        <translation>Inverser les côtés</translation>
    </message>
    <message>
        <source>Escuchando en el puerto %1</source>
        <translation>À l&apos;écoute sur le port %1</translation>
    </message>
    <message>
        <source>El puerto %1 lo tiene otro programa. ¿Hay otra copia de la app abierta?</source>
        <translation>Un autre programme occupe le port %1. Une autre copie de l&apos;app est-elle ouverte ?</translation>
    </message>
    <message>
        <source>No escucha en el puerto %1. Cierra la app y ábrela otra vez.</source>
        <translation>Pas à l&apos;écoute sur le port %1. Fermez l&apos;app et rouvrez-la.</translation>
    </message>
    <message>
        <source>Comprobando el puerto %1…</source>
        <translation>Vérification du port %1…</translation>
    </message>
    <message>
        <source>No se detecta la red</source>
        <translation>Aucun réseau détecté</translation>
    </message>
    <message>
        <source>La dirección %1 no responde en el puerto %2.</source>
        <translation>L&apos;adresse %1 ne répond pas sur le port %2.</translation>
    </message>
    <message>
        <source>Ordenador en %1</source>
        <translation>Ordinateur sur %1</translation>
    </message>
    <message>
        <source>Teclas globales activas: funcionan aunque la app esté detrás.</source>
        <translation>Touches globales actives : elles fonctionnent même avec l&apos;app en arrière-plan.</translation>
    </message>
    <message>
        <source>Otro programa usa algunas de estas combinaciones.</source>
        <translation>Un autre programme utilise certaines de ces combinaisons.</translation>
    </message>
    <message>
        <source>Teclas globales no disponibles en esta sesión: solo funcionan con la app delante.</source>
        <translation>Touches globales indisponibles dans cette session : elles ne fonctionnent qu&apos;avec l&apos;app au premier plan.</translation>
    </message>
    <message>
        <source>Abre el QR con el enlace y el código de acceso</source>
        <translation>Ouvre le QR code avec le lien et le code d&apos;accès</translation>
    </message>
    <message>
        <source>Dirección copiada</source>
        <translation>Adresse copiée</translation>
    </message>
    <message>
        <source>Conexiones y OBS</source>
        <translation>Connexions et OBS</translation>
    </message>
    <message>
        <source>Página para OBS</source>
        <translation>Page pour OBS</translation>
    </message>
    <message>
        <source>En OBS, añade una fuente Navegador en una sola escena.</source>
        <translation>Dans OBS, ajoutez une source Navigateur dans une seule scène.</translation>
    </message>
    <message>
        <source>Pega la dirección de arriba y pon 1920 × 1080.</source>
        <translation>Collez l&apos;adresse ci-dessus et réglez 1920 × 1080.</translation>
    </message>
    <message>
        <source>Listo: la página cambia sola entre marcador, fin de set, fin de partido, tiempo muerto y presentación.</source>
        <translation>C&apos;est prêt : la page passe d&apos;elle-même entre tableau de score, fin de set, fin de match, temps mort et présentation.</translation>
    </message>
    <message>
        <source>Con la salida OBS desactivada en el panel no se ve nada. Estas direcciones no necesitan código.</source>
        <translation>Avec la sortie OBS désactivée dans le panneau, rien ne s&apos;affiche. Ces adresses n&apos;ont pas besoin de code.</translation>
    </message>
    <message>
        <source>No se detecta la red WiFi de este ordenador. Conéctalo a la WiFi del pabellón para usar el móvil.</source>
        <translation>Le réseau Wi-Fi de cet ordinateur n&apos;est pas détecté. Connectez-le au Wi-Fi de la salle pour utiliser le téléphone.</translation>
    </message>
    <message>
        <source>El móvil tiene que estar en la misma WiFi que este ordenador.</source>
        <translation>Le téléphone doit être sur le même Wi-Fi que cet ordinateur.</translation>
    </message>
    <message>
        <source>Elige el mando y escanea el QR con la cámara.</source>
        <translation>Choisissez la télécommande et scannez le QR code avec l&apos;appareil photo.</translation>
    </message>
    <message>
        <source>El enlace ya lleva el código: no hay que escribir nada.</source>
        <translation>Le lien contient déjà le code : rien à saisir.</translation>
    </message>
    <message>
        <source>Dirección del ordenador</source>
        <translation>Adresse de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Código de acceso</source>
        <translation>Code d&apos;accès</translation>
    </message>
    <message>
        <source>El código cambia cada vez que abres la app: así nadie más de la WiFi puede tocar el marcador.</source>
        <translation>Le code change à chaque ouverture de l&apos;app : ainsi personne d&apos;autre sur le Wi-Fi ne peut toucher au tableau de score.</translation>
    </message>
    <message>
        <source>En el Stream Deck, usa la acción «Sitio web» con «Solicitud GET en segundo plano» y pega cada dirección. Desde este ordenador no hace falta código.</source>
        <translation>Sur le Stream Deck, utilisez l&apos;action « Site web » avec « Requête GET en arrière-plan » et collez chaque adresse. Depuis cet ordinateur, aucun code n&apos;est nécessaire.</translation>
    </message>
    <message>
        <source>Volver a intentar</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Pide otra vez las combinaciones, por si el otro programa ya las soltó</source>
        <translation>Redemande les combinaisons, au cas où l&apos;autre programme les aurait libérées</translation>
    </message>
    <message>
        <source>Todos los atajos de la app:</source>
        <translation>Tous les raccourcis de l&apos;app :</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Servidor de la app</source>
        <translation>Serveur de l&apos;app</translation>
    </message>
    <message>
        <source>Red WiFi</source>
        <translation>Réseau Wi-Fi</translation>
    </message>
    <message>
        <source>Teclas con la app detrás</source>
        <translation>Touches avec l&apos;app en arrière-plan</translation>
    </message>
    <message>
        <source>Si OBS no enseña nada: comprueba que la fuente Navegador apunta a /obs y que la salida OBS está activada.</source>
        <translation>Si OBS n&apos;affiche rien : vérifiez que la source Navigateur pointe vers /obs et que la sortie OBS est activée.</translation>
    </message>
    <message>
        <source>Si el móvil no conecta: misma WiFi que este ordenador y vuelve a escanear el QR (el código cambia al abrir la app).</source>
        <translation>Si le téléphone ne se connecte pas : même Wi-Fi que cet ordinateur, puis scannez à nouveau le QR code (le code change à l&apos;ouverture de l&apos;app).</translation>
    </message>
    <message>
        <source>Si las teclas no responden: mira la página Teclado; si otro programa usa las combinaciones, ciérralo y pulsa «Volver a intentar».</source>
        <translation>Si les touches ne répondent pas : consultez la page Clavier ; si un autre programme utilise les combinaisons, fermez-le et appuyez sur « Réessayer ».</translation>
    </message>
    <message>
        <source>Abrir la página de OBS en el navegador</source>
        <translation>Ouvrir la page OBS dans le navigateur</translation>
    </message>
    <message>
        <source>Para comprobar que la página se ve bien antes de ir a OBS</source>
        <translation>Pour vérifier que la page s&apos;affiche bien avant de passer à OBS</translation>
    </message>
</context>
<context>
    <name>HomeStandIn</name>
    <message>
        <source>Marcador de tenis de mesa</source>
        <translation>Tableau de score de tennis de table</translation>
    </message>
    <message>
        <source>Partido rápido</source>
        <translation>Match rapide</translation>
    </message>
    <message>
        <source>Encuentro completo</source>
        <translation>Rencontre complète</translation>
    </message>
    <message>
        <source>Seguir donde lo dejé</source>
        <translation>Reprendre là où j’en étais</translation>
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
        <translation>Tableau de score · fonctionnent même avec l&apos;app en arrière-plan</translation>
    </message>
    <message>
        <source>Punto para la izquierda</source>
        <translation>Point pour la gauche</translation>
    </message>
    <message>
        <source>Quitar punto a la izquierda</source>
        <translation>Retirer un point à la gauche</translation>
    </message>
    <message>
        <source>Punto para la derecha</source>
        <translation>Point pour la droite</translation>
    </message>
    <message>
        <source>Quitar punto a la derecha</source>
        <translation>Retirer un point à la droite</translation>
    </message>
    <message>
        <source>Partido ganado izquierda</source>
        <translation>Match gagné, gauche</translation>
    </message>
    <message>
        <source>Quitar partido izquierda</source>
        <translation>Retirer un match, gauche</translation>
    </message>
    <message>
        <source>Partido ganado derecha</source>
        <translation>Match gagné, droite</translation>
    </message>
    <message>
        <source>Quitar partido derecha</source>
        <translation>Retirer un match, droite</translation>
    </message>
    <message>
        <source>Cambiar saque</source>
        <translation>Changer le service</translation>
    </message>
    <message>
        <source>Intercambiar lados</source>
        <translation>Inverser les côtés</translation>
    </message>
    <message>
        <source>Tiempo muerto izquierda</source>
        <translation>Temps mort gauche</translation>
    </message>
    <message>
        <source>Tiempo muerto derecha</source>
        <translation>Temps mort droite</translation>
    </message>
    <message>
        <source>Pantallas</source>
        <translation>Écrans</translation>
    </message>
    <message>
        <source>Marcador en el proyector o la tele</source>
        <translation>Tableau de score sur le projecteur ou la télé</translation>
    </message>
    <message>
        <source>Activar o desactivar la salida OBS</source>
        <translation>Activer ou désactiver la sortie OBS</translation>
    </message>
    <message>
        <source>Tanteos de los sets</source>
        <translation>Scores des sets</translation>
    </message>
    <message>
        <source>Pantalla de partido en OBS</source>
        <translation>Écran du match dans OBS</translation>
    </message>
    <message>
        <source>Ventanas</source>
        <translation>Fenêtres</translation>
    </message>
    <message>
        <source>Volver al inicio</source>
        <translation>Retour à l&apos;accueil</translation>
    </message>
    <message>
        <source>Base de datos de jugadores</source>
        <translation>Base de données des joueurs</translation>
    </message>
    <message>
        <source>Acta del encuentro</source>
        <translation>Feuille de rencontre</translation>
    </message>
    <message>
        <source>Conexiones y OBS</source>
        <translation>Connexions et OBS</translation>
    </message>
    <message>
        <source>Ajustes</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Esta ventana</source>
        <translation>Cette fenêtre</translation>
    </message>
    <message>
        <source>Atajos de teclado</source>
        <translation>Raccourcis clavier</translation>
    </message>
</context>
<context>
    <name>MatchSheetDocument</name>
    <message>
        <source>Acta del partido celebrado en</source>
        <translation>Rencontre disputée à</translation>
    </message>
    <message>
        <source>el día</source>
        <translation>le</translation>
    </message>
    <message>
        <source>de</source>
        <translation>/</translation>
    </message>
    <message>
        <source>a las</source>
        <translation>à</translation>
    </message>
    <message>
        <source>horas.</source>
        <translation>h.</translation>
    </message>
    <message>
        <source>Local de juego</source>
        <translation>Salle</translation>
    </message>
    <message>
        <source>Competición</source>
        <translation>Compétition</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>J.</source>
        <translation>Jour.</translation>
    </message>
    <message>
        <source>Equipo Local:</source>
        <translation>Équipe locale :</translation>
    </message>
    <message>
        <source>Equipo Visitante:</source>
        <translation>Équipe visiteuse :</translation>
    </message>
    <message>
        <source>Delegado Visitante:</source>
        <translation>Délégué visiteur :</translation>
    </message>
    <message>
        <source>Delegado Local:</source>
        <translation>Délégué local :</translation>
    </message>
    <message>
        <source>Entrenador Visitante:</source>
        <translation>Entraîneur visiteur :</translation>
    </message>
    <message>
        <source>Entrenador Local:</source>
        <translation>Entraîneur local :</translation>
    </message>
    <message>
        <source>Reserva Vis. 1:</source>
        <translation>Remplaçant vis. 1 :</translation>
    </message>
    <message>
        <source>Reserva Loc. 1:</source>
        <translation>Remplaçant loc. 1 :</translation>
    </message>
    <message>
        <source>Reserva Vis. 2:</source>
        <translation>Remplaçant vis. 2 :</translation>
    </message>
    <message>
        <source>Reserva Loc. 2:</source>
        <translation>Remplaçant loc. 2 :</translation>
    </message>
    <message>
        <source>Árbitro Principal:</source>
        <translation>Arbitre principal :</translation>
    </message>
    <message>
        <source>Árbitro Asistente:</source>
        <translation>Arbitre assistant :</translation>
    </message>
    <message>
        <source>GANADOR:</source>
        <translation>VAINQUEUR :</translation>
    </message>
    <message>
        <source>RESULTADO GENERAL (ABC/XYZ):</source>
        <translation>RÉSULTAT GÉNÉRAL (ABC/XYZ) :</translation>
    </message>
    <message>
        <source>JUEGOS (ABC/XYZ):</source>
        <translation>MANCHES (ABC/XYZ) :</translation>
    </message>
    <message>
        <source>FIRMA DEL ÁRBITRO/S:</source>
        <translation>SIGNATURE DU OU DES ARBITRES :</translation>
    </message>
    <message>
        <source>FIRMA EQUIPO GANADOR:</source>
        <translation>SIGNATURE ÉQUIPE GAGNANTE :</translation>
    </message>
    <message>
        <source>FIRMA EQUIPO PERDEDOR:</source>
        <translation>SIGNATURE ÉQUIPE PERDANTE :</translation>
    </message>
    <message>
        <source>ACTA PROTESTADA POR:</source>
        <translation>FEUILLE CONTESTÉE PAR :</translation>
    </message>
    <message>
        <source>ACTA DEL ENCUENTRO</source>
        <translation>FEUILLE DE RENCONTRE</translation>
    </message>
    <message>
        <source>TEMPORADA %1</source>
        <extracomment>Acta: temporada; %1 es la temporada, p. ej. 2024/2025</extracomment>
        <translation>SAISON %1</translation>
    </message>
    <message>
        <source>Lic:</source>
        <translation>Lic. :</translation>
    </message>
    <message>
        <source>J%1</source>
        <extracomment>Acta: columna del juego (set) número N</extracomment>
        <translation>M%1</translation>
    </message>
    <message>
        <source>JUEG.</source>
        <extracomment>Acta: columna de juegos (sets) ganados</extracomment>
        <translation>MANCHES</translation>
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
        <translation>ville</translation>
    </message>
    <message>
        <source>local de juego</source>
        <translation>salle</translation>
    </message>
    <message>
        <source>competición</source>
        <translation>compétition</translation>
    </message>
    <message>
        <source>temporada</source>
        <translation>saison</translation>
    </message>
    <message>
        <source>entrenador ABC</source>
        <translation>entraîneur ABC</translation>
    </message>
    <message>
        <source>entrenador XYZ</source>
        <translation>entraîneur XYZ</translation>
    </message>
    <message>
        <source>árbitro principal</source>
        <translation>arbitre principal</translation>
    </message>
</context>
<context>
    <name>MatchSheetInfoForm</name>
    <message>
        <source>Ciudad</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Tu ciudad</source>
        <translation>Votre ville</translation>
    </message>
    <message>
        <source>Local de juego</source>
        <translation>Salle</translation>
    </message>
    <message>
        <source>Pabellón Municipal</source>
        <translation>Gymnase municipal</translation>
    </message>
    <message>
        <source>Competición</source>
        <translation>Compétition</translation>
    </message>
    <message>
        <source>Superdivisión Femenina</source>
        <translation>Pro A Dames</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Poule</translation>
    </message>
    <message>
        <source>Jornada</source>
        <translation>Journée</translation>
    </message>
    <message>
        <source>Temporada</source>
        <translation>Saison</translation>
    </message>
    <message>
        <source>Acta protestada por</source>
        <translation>Feuille contestée par</translation>
    </message>
    <message>
        <source>Vacío si no hay protesta</source>
        <translation>Vide s’il n’y a pas de réclamation</translation>
    </message>
    <message>
        <source>Enviar a</source>
        <translation>Envoyer à</translation>
    </message>
    <message>
        <source>federacion@ejemplo.es, club@ejemplo.es</source>
        <translation>federation@exemple.fr, club@exemple.fr</translation>
    </message>
    <message>
        <source>Delegado</source>
        <translation>Délégué</translation>
    </message>
    <message>
        <source>Entrenador</source>
        <translation>Entraîneur</translation>
    </message>
    <message>
        <source>Reserva 1</source>
        <translation>Remplaçant 1</translation>
    </message>
    <message>
        <source>Reserva 2</source>
        <translation>Remplaçant 2</translation>
    </message>
    <message>
        <source>Árbitro principal</source>
        <translation>Arbitre principal</translation>
    </message>
    <message>
        <source>Árbitro asistente</source>
        <translation>Arbitre assistant</translation>
    </message>
    <message>
        <source>Sin club</source>
        <translation>Sans club</translation>
    </message>
    <message>
        <source>Partido</source>
        <translation>Rencontre</translation>
    </message>
    <message>
        <source>Equipos</source>
        <translation>Équipes</translation>
    </message>
    <message>
        <source>Árbitros</source>
        <translation>Arbitres</translation>
    </message>
    <message>
        <source>Protesta</source>
        <translation>Réclamation</translation>
    </message>
    <message>
        <source>Envío por correo</source>
        <translation>Envoi par e-mail</translation>
    </message>
    <message>
        <source>Equipo ABC</source>
        <translation>Équipe ABC</translation>
    </message>
    <message>
        <source>Equipo XYZ</source>
        <translation>Équipe XYZ</translation>
    </message>
    <message>
        <source>Datos del acta</source>
        <translation>Données de la feuille</translation>
    </message>
    <message>
        <source>Se guardan: lo que se repite ya vendrá puesto en el próximo encuentro.</source>
        <translation>Tout est enregistré : ce qui se répète sera déjà rempli à la prochaine rencontre.</translation>
    </message>
    <message>
        <source>APELLIDOS, NOMBRE</source>
        <translation>NOM, PRÉNOM</translation>
    </message>
    <message>
        <source>Lic.</source>
        <translation>N° lic.</translation>
    </message>
    <message>
        <source>Elegir de la base de datos (pone el nombre y la licencia)</source>
        <translation>Choisir dans la base de données (remplit le nom et la licence)</translation>
    </message>
    <message>
        <source>Equipo local</source>
        <translation>Équipe locale</translation>
    </message>
    <message>
        <source>Fecha y hora</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Se guardan para los próximos encuentros. Separa las direcciones con comas.</source>
        <translation>Conservées pour les prochaines rencontres. Séparez les adresses par des virgules.</translation>
    </message>
    <message>
        <source>Vaciar datos de este partido</source>
        <translation>Vider les données de cette rencontre</translation>
    </message>
    <message>
        <source>Borra jornada, fecha, árbitros, reservas y protesta; deja ciudad, sala, competición, delegados y entrenadores</source>
        <translation>Efface journée, date, arbitres, remplaçants et réclamation ; garde ville, salle, compétition, délégués et entraîneurs</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Volver al acta</source>
        <translation>Retour à la feuille de rencontre</translation>
    </message>
</context>
<context>
    <name>MatchSheetMail</name>
    <message>
        <source>Acta %1 - %2</source>
        <translation>Feuille de rencontre %1 - %2</translation>
    </message>
    <message>
        <source> · Jornada %1</source>
        <translation> · Journée %1</translation>
    </message>
    <message>
        <source>Hola:</source>
        <translation>Bonjour,</translation>
    </message>
    <message>
        <source>Adjunto el acta del encuentro %1 - %2</source>
        <translation>Veuillez trouver ci-joint la feuille de la rencontre %1 - %2</translation>
    </message>
    <message>
        <source>, jornada %1)</source>
        <translation>, journée %1)</translation>
    </message>
    <message>
        <source>, jugado el %1</source>
        <translation>, disputée le %1</translation>
    </message>
    <message>
        <source> en %1.</source>
        <translation> à %1.</translation>
    </message>
    <message>
        <source>Resultado: %1 %2 - %3 %4. Gana %5.</source>
        <translation>Résultat : %1 %2 - %3 %4. Victoire de %5.</translation>
    </message>
    <message>
        <source>Un saludo.</source>
        <translation>Cordialement.</translation>
    </message>
</context>
<context>
    <name>MatchSheetView</name>
    <message>
        <source>No se ha podido guardar el acta</source>
        <translation>Impossible d’enregistrer la feuille de rencontre</translation>
    </message>
    <message>
        <source>Guardada en Actas: %1</source>
        <translation>Enregistrée dans Actas : %1</translation>
    </message>
    <message>
        <source>No se ha podido crear el PDF del acta</source>
        <translation>Impossible de créer le PDF de la feuille de rencontre</translation>
    </message>
    <message>
        <source>No hay app de correo configurada: el PDF está en Actas</source>
        <translation>Aucune application de messagerie configurée : le PDF est dans Actas</translation>
    </message>
    <message>
        <source>No se ha guardado el acta</source>
        <translation>La feuille de rencontre n’a pas été enregistrée</translation>
    </message>
    <message>
        <source>¿Quieres guardar el acta antes de cerrar la ventana?</source>
        <translation>Voulez-vous enregistrer la feuille de rencontre avant de fermer la fenêtre ?</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Salir sin guardar</source>
        <translation>Quitter sans enregistrer</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Falta: %1</source>
        <translation>Manque : %1</translation>
    </message>
    <message>
        <source>Acta del encuentro</source>
        <translation>Feuille de rencontre</translation>
    </message>
    <message>
        <source>Completar datos</source>
        <translation>Compléter les données</translation>
    </message>
    <message>
        <source>Ciudad, sala, competición, delegados, entrenadores, reservas, árbitros y protesta</source>
        <translation>Ville, salle, compétition, délégués, entraîneurs, remplaçants, arbitres et réclamation</translation>
    </message>
    <message>
        <source>Guardar PDF</source>
        <translation>Enregistrer le PDF</translation>
    </message>
    <message>
        <source>Guardar el acta en PDF en Documentos › Velmora › Actas</source>
        <translation>Enregistrer la feuille en PDF dans Documents › Velmora › Actas</translation>
    </message>
    <message>
        <source>Enviar</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Guardar el PDF y abrir un correo nuevo con el acta adjunta</source>
        <translation>Enregistrer le PDF et ouvrir un nouvel e-mail avec la feuille en pièce jointe</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Abrir el acta en PDF para imprimirla</source>
        <translation>Ouvrir la feuille en PDF pour l’imprimer</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cerrar el acta (avisa si aún no la has guardado)</source>
        <translation>Fermer la feuille (prévient si elle n’est pas encore enregistrée)</translation>
    </message>
    <message>
        <source>Completar ahora</source>
        <translation>Compléter maintenant</translation>
    </message>
</context>
<context>
    <name>MediaMode</name>
    <message>
        <source>Imagen fija</source>
        <translation>Image fixe</translation>
    </message>
    <message>
        <source>Pase de diapositivas</source>
        <translation>Diaporama</translation>
    </message>
    <message>
        <source>Vídeo</source>
        <translation>Vidéo</translation>
    </message>
</context>
<context>
    <name>MobileConnectionView</name>
    <message>
        <source>Este ordenador</source>
        <translation>Cet ordinateur</translation>
    </message>
    <message>
        <source>Enlace copiado</source>
        <translation>Lien copié</translation>
    </message>
    <message>
        <source>Conectar móvil</source>
        <translation>Connecter un téléphone</translation>
    </message>
    <message>
        <source>Este ordenador no está conectado a ninguna red: el móvil no podrá abrir el enlace. Conéctalo a la WiFi del pabellón y vuelve a abrir esta ventana.</source>
        <translation>Cet ordinateur n&apos;est connecté à aucun réseau : le téléphone ne pourra pas ouvrir le lien. Connectez-le au Wi-Fi de la salle et rouvrez cette fenêtre.</translation>
    </message>
    <message>
        <source>Conecta el móvil a la misma WiFi que este ordenador.</source>
        <translation>Connectez le téléphone au même Wi-Fi que cet ordinateur.</translation>
    </message>
    <message>
        <source>Abre la cámara y apunta al código.</source>
        <translation>Ouvrez l&apos;appareil photo et visez le code.</translation>
    </message>
    <message>
        <source>Toca el enlace: el mando se abre ya conectado.</source>
        <translation>Touchez le lien : la télécommande s&apos;ouvre déjà connectée.</translation>
    </message>
    <message>
        <source>Dirección de este ordenador</source>
        <translation>Adresse de cet ordinateur</translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Si el móvil no se conecta, prueba con la otra: este ordenador está en dos redes a la vez</source>
        <translation>Si le téléphone ne se connecte pas, essayez l&apos;autre : cet ordinateur est sur deux réseaux à la fois</translation>
    </message>
    <message>
        <source>Si el móvil no conecta, prueba con la otra.</source>
        <translation>Si le téléphone ne se connecte pas, essayez l&apos;autre.</translation>
    </message>
    <message>
        <source>Código de acceso</source>
        <translation>Code d&apos;accès</translation>
    </message>
    <message>
        <source>Va dentro del enlace. Cambia cada vez que abres la app.</source>
        <translation>Il est inclus dans le lien. Il change à chaque ouverture de l&apos;app.</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copiar el enlace con el código para pegarlo en el móvil (Ctrl+Shift+C)</source>
        <translation>Copier le lien avec le code pour le coller sur le téléphone (Ctrl+Maj+C)</translation>
    </message>
    <message>
        <source>Abrir en este ordenador</source>
        <translation>Ouvrir sur cet ordinateur</translation>
    </message>
    <message>
        <source>Abrir el mando en el navegador de este ordenador, para probarlo</source>
        <translation>Ouvrir la télécommande dans le navigateur de cet ordinateur, pour l&apos;essayer</translation>
    </message>
</context>
<context>
    <name>PanelFlow</name>
    <message>
        <source>Quitar publi</source>
        <translation>Retirer la pub</translation>
    </message>
    <message>
        <source>Publi</source>
        <translation>Pub</translation>
    </message>
    <message>
        <source>Cambia qué equipo juega con las letras ABC y cuál con XYZ</source>
        <translation>Change l’équipe qui joue avec les lettres ABC et celle qui joue avec XYZ</translation>
    </message>
    <message>
        <source>Insertar</source>
        <translation>Placer les</translation>
    </message>
    <message>
        <source>jugadores</source>
        <translation>joueurs</translation>
    </message>
    <message>
        <source>Pone en el marcador los jugadores que tocan según el orden oficial. El partido se empieza con Calentamiento</source>
        <translation>Affiche au tableau les joueurs suivants selon l’ordre officiel. Le match commence par Échauffement</translation>
    </message>
    <message>
        <source>Partido iniciado</source>
        <translation>Match commencé</translation>
    </message>
    <message>
        <source>Iniciar partido</source>
        <translation>Lancer le match</translation>
    </message>
    <message>
        <source>Empieza el partido rápido con los nombres introducidos</source>
        <translation>Lance le match rapide avec les noms saisis</translation>
    </message>
    <message>
        <source>Nuevo encuentro</source>
        <translation>Nouvelle rencontre</translation>
    </message>
    <message>
        <source>Borra los jugadores y prepara un encuentro nuevo</source>
        <translation>Efface les joueurs et prépare une nouvelle rencontre</translation>
    </message>
    <message>
        <source>Cambia a mano qué jugador tiene el servicio</source>
        <translation>Change à la main le joueur au service</translation>
    </message>
    <message>
        <source>Cambiar lados</source>
        <translation>Changer de côté</translation>
    </message>
    <message>
        <source>Intercambia el lado de los jugadores en el marcador (%1)</source>
        <translation>Échange les côtés des joueurs au tableau (%1)</translation>
    </message>
    <message>
        <source>Empezar set  %1</source>
        <translation>Commencer le set  %1</translation>
    </message>
    <message>
        <source>Empezar set</source>
        <translation>Commencer le set</translation>
    </message>
    <message>
        <source>Empieza ya el siguiente set y corta el minuto de descanso</source>
        <translation>Commence le set suivant tout de suite et écourte la minute de pause</translation>
    </message>
    <message>
        <source>Se activa cuando se confirma un set</source>
        <translation>S’active quand un set est confirmé</translation>
    </message>
    <message>
        <source>Comenzar partido</source>
        <translation>Commencer le match</translation>
    </message>
    <message>
        <source>Calentamiento</source>
        <translation>Échauffement</translation>
    </message>
    <message>
        <source>Quita la presentación y empieza el partido: preguntará quién saca</source>
        <translation>Retire la présentation et commence le match : il demandera qui sert</translation>
    </message>
    <message>
        <source>Presenta en OBS a los jugadores del siguiente partido mientras calientan</source>
        <translation>Présente dans OBS les joueurs du match suivant pendant l’échauffement</translation>
    </message>
    <message>
        <source>Se activa cuando hay un partido preparado o acaba de terminar uno</source>
        <translation>S’active quand un match est prêt ou vient de se terminer</translation>
    </message>
    <message>
        <source>Fin de partido</source>
        <translation>Fin du match</translation>
    </message>
    <message>
        <source>Fin de set</source>
        <translation>Fin du set</translation>
    </message>
    <message>
        <source>Pulsa confirmar partido para guardar el resultado o cancelar para deshacer el último punto.</source>
        <translation>Appuyez sur confirmer le match pour enregistrer le résultat ou sur annuler pour défaire le dernier point.</translation>
    </message>
    <message>
        <source>Pulsa continuar para empezar el siguiente set o cancelar para deshacer el último punto.</source>
        <translation>Appuyez sur continuer pour commencer le set suivant ou sur annuler pour défaire le dernier point.</translation>
    </message>
    <message>
        <source>Confirmar partido</source>
        <translation>Confirmer le match</translation>
    </message>
    <message>
        <source>Continuar</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Jugador izquierda</source>
        <translation>Joueur de gauche</translation>
    </message>
    <message>
        <source>Jugador derecha</source>
        <translation>Joueur de droite</translation>
    </message>
    <message>
        <source>Gana %1</source>
        <translation>%1 gagne</translation>
    </message>
    <message>
        <source>Partido finalizado. ¿Qué quieres hacer ahora?</source>
        <translation>Match terminé. Que voulez-vous faire maintenant ?</translation>
    </message>
    <message>
        <source>Mantener nombres y jugar otro</source>
        <translation>Garder les noms et rejouer</translation>
    </message>
    <message>
        <source>Borrar todo</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Empate 3-3</source>
        <translation>Égalité 3-3</translation>
    </message>
    <message>
        <source>El encuentro ha terminado 3-3. ¿Quieres jugar un partido de dobles de desempate?</source>
        <translation>La rencontre s’est terminée 3-3. Voulez-vous jouer un double décisif ?</translation>
    </message>
    <message>
        <source>Jugar dobles</source>
        <translation>Jouer le double</translation>
    </message>
    <message>
        <source>Cerrar encuentro así</source>
        <translation>Clore la rencontre ainsi</translation>
    </message>
    <message>
        <source>el encuentro</source>
        <translation>la rencontre</translation>
    </message>
    <message>
        <source>Equipo local</source>
        <translation>Équipe locale</translation>
    </message>
    <message>
        <source>Equipo visitante</source>
        <translation>Équipe visiteuse</translation>
    </message>
    <message>
        <source>No se ha podido guardar: %1</source>
        <translation>Impossible d&apos;enregistrer : %1</translation>
    </message>
    <message>
        <source>Pulsa Calentamiento y luego Comenzar partido</source>
        <translation>Appuyez sur Échauffement puis sur Commencer le match</translation>
    </message>
    <message>
        <source>Pulsa Iniciar partido</source>
        <translation>Appuyez sur Lancer le match</translation>
    </message>
    <message>
        <source>Partido rápido</source>
        <translation>Match rapide</translation>
    </message>
    <message>
        <source>Encuentro</source>
        <translation>Rencontre</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Domicile</translation>
    </message>
    <message>
        <source>Visitante</source>
        <translation>Visiteur</translation>
    </message>
    <message>
        <source>¿Seguro que quieres resetear el marcador?</source>
        <translation>Voulez-vous vraiment remettre le score à zéro ?</translation>
    </message>
    <message>
        <source>Los puntos del set en juego vuelven a 0-0. Los sets ganados se mantienen.</source>
        <translation>Les points du set en cours repartent à 0-0. Les sets gagnés sont conservés.</translation>
    </message>
    <message>
        <source>Resetear</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>¿Seguro que quieres resetear los sets?</source>
        <translation>Voulez-vous vraiment réinitialiser les sets ?</translation>
    </message>
    <message>
        <source>Se borrarán los sets y los puntos y el partido empezará de nuevo con los mismos jugadores. No se puede deshacer.</source>
        <translation>Les sets et les points seront effacés et le match reprendra depuis le début avec les mêmes joueurs. Action irréversible.</translation>
    </message>
    <message>
        <source>¿Seguro que quieres borrar tarjetas y tiempos muertos?</source>
        <translation>Voulez-vous vraiment effacer les cartons et les temps morts ?</translation>
    </message>
    <message>
        <source>Se quitarán las tarjetas y los tiempos muertos de los dos jugadores.</source>
        <translation>Les cartons et les temps morts des deux joueurs seront retirés.</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Ocultar</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Mostrar</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Abrir el mando del partido rápido en el navegador de este ordenador</source>
        <translation>Ouvrir la télécommande du match rapide dans le navigateur de cet ordinateur</translation>
    </message>
    <message>
        <source>Abrir el mando del encuentro en el navegador de este ordenador</source>
        <translation>Ouvrir la télécommande de la rencontre dans le navigateur de cet ordinateur</translation>
    </message>
    <message>
        <source>¿Seguro que quieres reiniciar el encuentro?</source>
        <translation>Voulez-vous vraiment recommencer la rencontre ?</translation>
    </message>
    <message>
        <source>Se borrarán todos los jugadores y se volverá a preparar el encuentro.</source>
        <translation>Tous les joueurs seront effacés et la rencontre sera préparée à nouveau.</translation>
    </message>
    <message>
        <source>Sí, reiniciar</source>
        <translation>Oui, recommencer</translation>
    </message>
    <message>
        <source>Faltan jugadores</source>
        <translation>Joueurs manquants</translation>
    </message>
    <message>
        <source>Debes rellenar los jugadores del partido antes de comenzar.</source>
        <translation>Renseignez les joueurs du match avant de commencer.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Encuentro completo</source>
        <translation>Rencontre complète</translation>
    </message>
    <message>
        <source>Hay una sesión guardada</source>
        <translation>Une session est enregistrée</translation>
    </message>
    <message>
        <source>Si continúas, se borrará el encuentro guardado. Para recuperarlo, pulsa Cancelar y después «Seguir donde lo dejé».</source>
        <translation>Si vous continuez, la rencontre enregistrée sera supprimée. Pour la récupérer, appuyez sur Annuler puis sur « Reprendre là où j’en étais ».</translation>
    </message>
    <message>
        <source>Eliminar y continuar</source>
        <translation>Supprimer et continuer</translation>
    </message>
</context>
<context>
    <name>PanelToolbar</name>
    <message>
        <source>Inicio</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Guarda la sesión y vuelve a la pantalla de inicio (Ctrl+[)</source>
        <translation>Enregistre la session et revient à l’écran d’accueil (Ctrl+[)</translation>
    </message>
    <message>
        <source>Conectar móvil</source>
        <translation>Connecter un mobile</translation>
    </message>
    <message>
        <source>QR para llevar el marcador desde el móvil o la tablet</source>
        <translation>QR pour tenir le score depuis un mobile ou une tablette</translation>
    </message>
    <message>
        <source>Jugadores</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Base de datos de jugadores (Ctrl+J)</source>
        <translation>Base de données des joueurs (Ctrl+J)</translation>
    </message>
    <message>
        <source>Acta</source>
        <translation>Feuille</translation>
    </message>
    <message>
        <source>Acta del encuentro: completar, PDF, enviar e imprimir (Ctrl+P)</source>
        <translation>Feuille de rencontre : compléter, PDF, envoyer et imprimer (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ajustes</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Ajustes del overlay de OBS y del proyector (Ctrl+,)</source>
        <translation>Réglages de l’overlay OBS et du projecteur (Ctrl+,)</translation>
    </message>
</context>
<context>
    <name>PlayerCSV</name>
    <message>
        <source>LIC.</source>
        <extracomment>Título de columna del Excel de jugadores: número de licencia</extracomment>
        <translation>LICENCE</translation>
    </message>
    <message>
        <source>NOMBRE</source>
        <extracomment>Título de columna del Excel de jugadores</extracomment>
        <translation>NOM</translation>
    </message>
    <message>
        <source>MARCADOR</source>
        <extracomment>Título de columna del Excel de jugadores: nombre corto en el marcador</extracomment>
        <translation>NOM TABLEAU</translation>
    </message>
    <message>
        <source>CATEGORÍA</source>
        <extracomment>Título de columna del Excel de jugadores</extracomment>
        <translation>CATÉGORIE</translation>
    </message>
    <message>
        <source>SEXO</source>
        <extracomment>Título de columna del Excel de jugadores</extracomment>
        <translation>SEXE</translation>
    </message>
    <message>
        <source>ESTATUS</source>
        <extracomment>Título de columna del Excel de jugadores</extracomment>
        <translation>STATUT</translation>
    </message>
    <message>
        <source>CLUB</source>
        <extracomment>Título de columna del Excel de jugadores</extracomment>
        <translation>CLUB</translation>
    </message>
    <message>
        <source>Mi club</source>
        <translation>Mon club</translation>
    </message>
    <message>
        <source>No se ha podido leer el archivo. Guárdalo desde Excel como &quot;CSV UTF-8&quot; o &quot;CSV (delimitado por comas)&quot;.</source>
        <translation>Impossible de lire le fichier. Enregistrez-le depuis Excel au format « CSV UTF-8 » ou « CSV (délimité par des virgules) ».</translation>
    </message>
    <message>
        <source>No se encuentra la columna del nombre. La primera fila tiene que llevar los títulos (por ejemplo LIC., NOMBRE, CATEGORÍA, ESTATUS).</source>
        <translation>La colonne du nom est introuvable. La première ligne doit contenir les titres des colonnes (par exemple LICENCE, NOM, CATÉGORIE, STATUT).</translation>
    </message>
    <message>
        <source>sin nombre</source>
        <translation>sans nom</translation>
    </message>
    <message>
        <source>Licencia</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Marcador</source>
        <translation>Nom au tableau</translation>
    </message>
    <message>
        <source>Categoría</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>Estatus</source>
        <translation>Statut</translation>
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
        <translation>Benjamin</translation>
    </message>
    <message>
        <source>Alevín</source>
        <translation>Minime</translation>
    </message>
    <message>
        <source>Infantil</source>
        <translation>Cadet</translation>
    </message>
    <message>
        <source>Juvenil</source>
        <translation>Junior</translation>
    </message>
    <message>
        <source>Sub-21</source>
        <translation>Moins de 21 ans</translation>
    </message>
    <message>
        <source>Sénior</source>
        <translation>Senior</translation>
    </message>
    <message>
        <source>Veterano +40</source>
        <translation>Vétéran +40</translation>
    </message>
    <message>
        <source>Veterano +50</source>
        <translation>Vétéran +50</translation>
    </message>
    <message>
        <source>Veterano +60</source>
        <translation>Vétéran +60</translation>
    </message>
    <message>
        <source>Veterano +65</source>
        <translation>Vétéran +65</translation>
    </message>
    <message>
        <source>Veterano +70</source>
        <translation>Vétéran +70</translation>
    </message>
    <message>
        <source>Veterano +75</source>
        <translation>Vétéran +75</translation>
    </message>
    <message>
        <source>Sin categoría</source>
        <translation>Sans catégorie</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Jugadores locales</source>
        <translation>Joueurs locaux</translation>
    </message>
    <message>
        <source>Jugador local</source>
        <translation>Joueur local</translation>
    </message>
    <message>
        <source>Jugadores visitantes</source>
        <translation>Joueurs visiteurs</translation>
    </message>
    <message>
        <source>Jugador visitante</source>
        <translation>Joueur visiteur</translation>
    </message>
    <message>
        <source>Base de datos</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Elegir los jugadores locales desde la base de datos</source>
        <translation>Choisir les joueurs locaux dans la base de données</translation>
    </message>
    <message>
        <source>Elegir los jugadores visitantes desde la base de datos</source>
        <translation>Choisir les joueurs visiteurs dans la base de données</translation>
    </message>
    <message>
        <source>Jugador %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>Nombre izquierda</source>
        <translation>Nom à gauche</translation>
    </message>
    <message>
        <source>Nombre derecha</source>
        <translation>Nom à droite</translation>
    </message>
    <message>
        <source>Jugador 1</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Jugador 2</source>
        <translation>Joueur 2</translation>
    </message>
    <message>
        <source>Jugador 3</source>
        <translation>Joueur 3</translation>
    </message>
    <message>
        <source>Jugador 4</source>
        <translation>Joueur 4</translation>
    </message>
    <message>
        <source>Suma un punto a este jugador</source>
        <translation>Ajoute un point à ce joueur</translation>
    </message>
    <message>
        <source>Quita un punto a este jugador</source>
        <translation>Retire un point à ce joueur</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Temps mort</translation>
    </message>
    <message>
        <source>Pide el tiempo muerto de este jugador (uno por partido)</source>
        <translation>Demande le temps mort de ce joueur (un par match)</translation>
    </message>
    <message>
        <source>Amarilla</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Muestra tarjeta amarilla a este jugador</source>
        <translation>Donne un carton jaune à ce joueur</translation>
    </message>
    <message>
        <source>Roja</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Muestra tarjeta roja a este jugador</source>
        <translation>Donne un carton rouge à ce joueur</translation>
    </message>
</context>
<context>
    <name>PlayerStatus</name>
    <message>
        <source>Superdivisión masculina</source>
        <translation>Superdivision masculine</translation>
    </message>
    <message>
        <source>Superdivisión femenina</source>
        <translation>Superdivision féminine</translation>
    </message>
    <message>
        <source>División de Honor masculina</source>
        <translation>Division d&apos;honneur masculine</translation>
    </message>
    <message>
        <source>División de Honor femenina</source>
        <translation>Division d&apos;honneur féminine</translation>
    </message>
    <message>
        <source>Primera División masculina</source>
        <translation>Première division masculine</translation>
    </message>
    <message>
        <source>Primera División femenina</source>
        <translation>Première division féminine</translation>
    </message>
    <message>
        <source>Segunda División masculina</source>
        <translation>Deuxième division masculine</translation>
    </message>
    <message>
        <source>Segunda División femenina</source>
        <translation>Deuxième division féminine</translation>
    </message>
    <message>
        <source>OTROS</source>
        <translation>AUTRES</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>Autres</translation>
    </message>
</context>
<context>
    <name>RedLocal</name>
    <message>
        <source>Cable</source>
        <translation>Câble</translation>
    </message>
</context>
<context>
    <name>SaveErrorBanner</name>
    <message>
        <source>Ocultar aviso</source>
        <translation>Masquer l’alerte</translation>
    </message>
</context>
<context>
    <name>ScoreboardModel</name>
    <message>
        <source>Local</source>
        <translation>Domicile</translation>
    </message>
    <message>
        <source>Visitante</source>
        <translation>Visiteur</translation>
    </message>
    <message>
        <source>Jugador Local</source>
        <translation>Joueur domicile</translation>
    </message>
    <message>
        <source>Jugador Visitante</source>
        <translation>Joueur visiteur</translation>
    </message>
</context>
<context>
    <name>ServiceRow</name>
    <message>
        <source>Sirve:</source>
        <translation>Au service :</translation>
    </message>
    <message>
        <source>Cambiar el servicio</source>
        <translation>Changer le service</translation>
    </message>
    <message>
        <source>Cambia a mano qué jugador tiene el servicio</source>
        <translation>Change à la main le joueur au service</translation>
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
        <translation>Cliquez pour corriger le score de ce set</translation>
    </message>
</context>
<context>
    <name>StandInSheet</name>
    <message>
        <source>Esta ventana llegará en una próxima versión.</source>
        <translation>Cette fenêtre arrivera dans une prochaine version.</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TeamRow</name>
    <message>
        <source>Equipo local</source>
        <translation>Équipe locale</translation>
    </message>
    <message>
        <source>Equipo visitante</source>
        <translation>Équipe visiteuse</translation>
    </message>
    <message>
        <source>Nombre equipo</source>
        <translation>Nom de l’équipe</translation>
    </message>
    <message>
        <source>- Partido</source>
        <translation>- Match</translation>
    </message>
    <message>
        <source>Quita un partido ganado a este equipo</source>
        <translation>Retire un match gagné à cette équipe</translation>
    </message>
    <message>
        <source>+ Partido</source>
        <translation>+ Match</translation>
    </message>
    <message>
        <source>Suma un partido ganado a este equipo</source>
        <translation>Ajoute un match gagné à cette équipe</translation>
    </message>
</context>
<context>
    <name>TimeoutPopup</name>
    <message>
        <source>TIEMPO MUERTO</source>
        <translation>TEMPS MORT</translation>
    </message>
    <message>
        <source>Cancelar tiempo muerto</source>
        <translation>Annuler le temps mort</translation>
    </message>
    <message>
        <source>Pone tus imágenes debajo del reloj mientras dura el tiempo muerto</source>
        <translation>Affiche vos images sous l’horloge pendant le temps mort</translation>
    </message>
</context>
</TS>
