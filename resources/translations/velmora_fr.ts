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
    <name>ChooserDialog</name>
    <message>
        <source>No se encuentra «%1». Comprueba que el nombre está bien escrito.</source>
        <translation>« %1 » est introuvable. Vérifiez que le nom est bien écrit.</translation>
    </message>
    <message>
        <source>«%1» ya existe. ¿Quieres reemplazarlo?</source>
        <translation>« %1 » existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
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
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Cerrar esta ventana</source>
        <translation>Fermer cette fenêtre</translation>
    </message>
</context>
<context>
    <name>DoublesPairSelectorView</name>
    <message>
        <source>Jugador %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>Dobles de desempate</source>
        <translation>Double décisif</translation>
    </message>
    <message>
        <source>Selecciona dos jugadores de cada equipo para jugar el partido decisivo.</source>
        <translation>Choisissez deux joueurs de chaque équipe pour disputer le match décisif.</translation>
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
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Volver sin elegir las parejas</source>
        <translation>Revenir sans choisir les paires</translation>
    </message>
    <message>
        <source>Continuar</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Empezar el partido de dobles con las parejas elegidas</source>
        <translation>Commencer le double avec les paires choisies</translation>
    </message>
</context>
<context>
    <name>EditCapsuleButton</name>
    <message>
        <source>Editar</source>
        <translation>Modifier</translation>
    </message>
</context>
<context>
    <name>EditSetSheet</name>
    <message>
        <source>Corregir set %1</source>
        <translation>Corriger la manche %1</translation>
    </message>
    <message>
        <source>Pon el tanteo final de este set. El marcador, OBS, la pantalla y el acta se actualizan solos.</source>
        <translation>Saisissez le score final de cette manche. Le tableau de score, OBS, l’écran et la feuille de rencontre se mettent à jour tout seuls.</translation>
    </message>
    <message>
        <source>Puntos de %1</source>
        <translation>Points de %1</translation>
    </message>
    <message>
        <source>Puntos de la izquierda</source>
        <translation>Points à gauche</translation>
    </message>
    <message>
        <source>Puntos de la derecha</source>
        <translation>Points à droite</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cerrar sin cambiar nada</source>
        <translation>Fermer sans rien modifier</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Guardar el nuevo tanteo de este set</source>
        <translation>Enregistrer le nouveau score de cette manche</translation>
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
    <name>FileChooser</name>
    <message>
        <source>Imágenes</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Vídeos</source>
        <translation>Vidéos</translation>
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
    <name>GeneralArenaScoreboard</name>
    <message>
        <source>PARTIDO</source>
        <translation>MATCH</translation>
    </message>
    <message>
        <source>DE 7</source>
        <translation>SUR 7</translation>
    </message>
</context>
<context>
    <name>GeneralBroadcastScoreboard</name>
    <message>
        <source>PARTIDOS</source>
        <translation>MATCHS</translation>
    </message>
</context>
<context>
    <name>GeneralCanvas</name>
    <message>
        <source>LOCAL</source>
        <translation>DOMICILE</translation>
    </message>
    <message>
        <source>VISITANTE</source>
        <translation>VISITEUR</translation>
    </message>
</context>
<context>
    <name>GeneralLayoutMode</name>
    <message>
        <source>Estadio</source>
        <translation>Stade</translation>
    </message>
    <message>
        <source>Pabellón</source>
        <translation>Salle</translation>
    </message>
    <message>
        <source>Videomarcador</source>
        <translation>Écran géant</translation>
    </message>
</context>
<context>
    <name>GeneralScoreData</name>
    <message>
        <source>Local</source>
        <translation>Domicile</translation>
    </message>
    <message>
        <source>Visitante</source>
        <translation>Visiteur</translation>
    </message>
</context>
<context>
    <name>GeneralScoreboardPage</name>
    <message>
        <source>Marcador General</source>
        <translation>Tableau des rencontres</translation>
    </message>
    <message>
        <source>El resultado del encuentro por equipos, para la pantalla del pabellón entre partidos.</source>
        <translation>Le résultat de la rencontre par équipes, pour l&apos;écran de la salle entre les matchs.</translation>
    </message>
    <message>
        <source>Diseño</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Diseño del marcador General</source>
        <translation>Style du tableau des rencontres</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsPage</name>
    <message>
        <source>Reinicia la app para cambiar el idioma</source>
        <translation>Redémarrez l&apos;app pour changer de langue</translation>
    </message>
    <message>
        <source>No se pierde nada: el partido y los ajustes están guardados.</source>
        <translation>Rien n&apos;est perdu : le match et les réglages sont enregistrés.</translation>
    </message>
    <message>
        <source>Reiniciar ahora</source>
        <translation>Redémarrer maintenant</translation>
    </message>
    <message>
        <source>Más tarde</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Solo cambia las ventanas de la app. El marcador del proyector y el overlay de OBS mantienen sus colores.</source>
        <translation>Seules les fenêtres de l&apos;app changent. Le tableau du projecteur et l&apos;overlay OBS gardent leurs couleurs.</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>También cambia el acta, el proyector y OBS. El mando del móvil sale en el idioma de cada teléfono.</source>
        <translation>Change aussi la feuille de match, le projecteur et OBS. La télécommande du mobile suit la langue de chaque téléphone.</translation>
    </message>
    <message>
        <source>Idioma de la app, del acta, del proyector y de OBS</source>
        <translation>Langue de l&apos;app, de la feuille de match, du projecteur et d&apos;OBS</translation>
    </message>
    <message>
        <source>La app cambia sola cuando cambias el modo de este ordenador</source>
        <translation>L&apos;app change d&apos;elle-même quand vous changez le mode de cet ordinateur</translation>
    </message>
    <message>
        <source>La app se queda siempre en modo claro</source>
        <translation>L&apos;app reste toujours en mode clair</translation>
    </message>
    <message>
        <source>La app se queda siempre en modo oscuro</source>
        <translation>L&apos;app reste toujours en mode sombre</translation>
    </message>
</context>
<context>
    <name>GeneralStadiumScoreboard</name>
    <message>
        <source>PARTIDOS GANADOS</source>
        <translation>MATCHS GAGNÉS</translation>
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
    <name>KeptAsideBanner</name>
    <message>
        <source>Entendido</source>
        <translation>Compris</translation>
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
    <name>LogoDropZone</name>
    <message>
        <source>Suelta aquí la imagen</source>
        <translation>Déposez l’image ici</translation>
    </message>
    <message>
        <source>Elegir…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Elegir la imagen del escudo</source>
        <translation>Choisir l’image de l’écusson</translation>
    </message>
    <message>
        <source>Quitar este escudo</source>
        <translation>Retirer cet écusson</translation>
    </message>
</context>
<context>
    <name>LogoFiles</name>
    <message>
        <source>La imagen es demasiado grande para abrirla.</source>
        <translation>L’image est trop grande pour être ouverte.</translation>
    </message>
    <message>
        <source>El archivo no es una imagen que se pueda abrir.</source>
        <translation>Le fichier n’est pas une image lisible.</translation>
    </message>
</context>
<context>
    <name>LogoManagerView</name>
    <message>
        <source>No se ha podido cargar el escudo</source>
        <translation>Impossible de charger l’écusson</translation>
    </message>
    <message>
        <source>Escudo local cargado</source>
        <translation>Écusson local chargé</translation>
    </message>
    <message>
        <source>Escudo visitante cargado</source>
        <translation>Écusson visiteur chargé</translation>
    </message>
    <message>
        <source>Escudo quitado</source>
        <translation>Écusson retiré</translation>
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
        <source>Escudos</source>
        <translation>Écussons</translation>
    </message>
    <message>
        <source>Arrastra la imagen de cada escudo desde el gestor de archivos o pulsa Elegir.</source>
        <translation>Faites glisser l’image de chaque écusson depuis le gestionnaire de fichiers ou appuyez sur Choisir.</translation>
    </message>
    <message>
        <source>PNG con fondo transparente queda mejor. Se ve en el proyector, en OBS y en el acta.</source>
        <translation>Un PNG à fond transparent rend mieux. Il s’affiche sur le projecteur, dans OBS et sur la feuille de match.</translation>
    </message>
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
    <name>MainDashboardView</name>
    <message>
        <source>¿Qué vas a jugar hoy?</source>
        <translation>À quoi jouez-vous aujourd’hui ?</translation>
    </message>
    <message>
        <source>Elige cómo empezar. El marcador, OBS y el móvil se conectan solos.</source>
        <translation>Choisissez comment commencer. Le tableau de score, OBS et le téléphone se connectent tout seuls.</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Partido rápido</source>
        <translation>Match rapide</translation>
    </message>
    <message>
        <source>Individual o dobles, un partido suelto</source>
        <translation>Simple ou double, un match isolé</translation>
    </message>
    <message>
        <source>Empieza un partido suelto, individual o de dobles (Ctrl+N)</source>
        <translation>Commence un match isolé, en simple ou en double (Ctrl+N)</translation>
    </message>
    <message>
        <source>Encuentro completo</source>
        <translation>Rencontre complète</translation>
    </message>
    <message>
        <source>Por equipos: 6 partidos, acta y dobles</source>
        <translation>Par équipes : 6 matchs, feuille de rencontre et double</translation>
    </message>
    <message>
        <source>Empieza un encuentro por equipos de 6 partidos (Ctrl+Mayús+N)</source>
        <translation>Commence une rencontre par équipes de 6 matchs (Ctrl+Maj+N)</translation>
    </message>
    <message>
        <source>Seguir donde lo dejé</source>
        <translation>Reprendre où j’en étais</translation>
    </message>
    <message>
        <source>Recupera el último encuentro guardado</source>
        <translation>Récupère la dernière rencontre enregistrée</translation>
    </message>
    <message>
        <source>Continúa el encuentro que quedó guardado la última vez (Ctrl+R)</source>
        <translation>Reprend la rencontre enregistrée la dernière fois (Ctrl+R)</translation>
    </message>
    <message>
        <source>Herramientas</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Marcador en pantalla</source>
        <translation>Tableau de score à l’écran</translation>
    </message>
    <message>
        <source>Abre la ventana del marcador en el proyector o la tele</source>
        <translation>Ouvre la fenêtre du tableau de score sur le projecteur ou la télé</translation>
    </message>
    <message>
        <source>Jugadores</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Base de datos de jugadores: categorías, estatus e importación desde Excel</source>
        <translation>Base de joueurs : catégories, statut et import depuis Excel</translation>
    </message>
    <message>
        <source>Escudos</source>
        <translation>Écussons</translation>
    </message>
    <message>
        <source>Cargar los escudos de los dos equipos</source>
        <translation>Charger les écussons des deux équipes</translation>
    </message>
    <message>
        <source>Conexiones y OBS</source>
        <translation>Connexions et OBS</translation>
    </message>
    <message>
        <source>Enlaces para OBS, código del mando y QR del móvil</source>
        <translation>Liens pour OBS, code de la télécommande et QR du téléphone</translation>
    </message>
    <message>
        <source>Diseño y colores</source>
        <translation>Design et couleurs</translation>
    </message>
    <message>
        <source>Modelos y colores del overlay de OBS y del marcador del proyector</source>
        <translation>Modèles et couleurs de l’overlay OBS et du tableau de score du projecteur</translation>
    </message>
    <message>
        <source>Todos los atajos:</source>
        <translation>Tous les raccourcis :</translation>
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
    <message>
        <source>Elegir de la base de datos</source>
        <translation>Choisir dans la base de données</translation>
    </message>
    <message>
        <source>%1 del equipo %2</source>
        <translation>%1 de l&apos;équipe %2</translation>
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
    <name>MediaFullScreenView</name>
    <message>
        <source>Elige una imagen con Editar</source>
        <translation>Choisissez une image avec Modifier</translation>
    </message>
    <message>
        <source>Añade imágenes al pase con Editar</source>
        <translation>Ajoutez des images au diaporama avec Modifier</translation>
    </message>
    <message>
        <source>Elige un vídeo con Editar</source>
        <translation>Choisissez une vidéo avec Modifier</translation>
    </message>
    <message>
        <source>No se pudo cargar la imagen</source>
        <translation>Impossible de charger l&apos;image</translation>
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
        <translation>1 image ajoutée au diaporama</translation>
    </message>
    <message>
        <source>%1 imágenes añadidas al pase</source>
        <translation>%1 images ajoutées au diaporama</translation>
    </message>
    <message>
        <source>1 imagen añadida</source>
        <translation>1 image ajoutée</translation>
    </message>
    <message>
        <source>%1 imágenes añadidas</source>
        <translation>%1 images ajoutées</translation>
    </message>
    <message>
        <source>No se ha podido cargar la imagen</source>
        <translation>Impossible de charger l’image</translation>
    </message>
    <message>
        <source>La imagen es demasiado grande para abrirla.</source>
        <translation>L’image est trop grande pour être ouverte.</translation>
    </message>
    <message>
        <source>El archivo no es una imagen que se pueda abrir.</source>
        <translation>Le fichier n’est pas une image lisible.</translation>
    </message>
    <message>
        <source>Imagen cargada</source>
        <translation>Image chargée</translation>
    </message>
    <message>
        <source>No se ha podido cargar el vídeo</source>
        <translation>Impossible de charger la vidéo</translation>
    </message>
    <message>
        <source>El archivo no es un vídeo que se pueda reproducir.</source>
        <translation>Le fichier n’est pas une vidéo lisible.</translation>
    </message>
    <message>
        <source>Vídeo cargado</source>
        <translation>Vidéo chargée</translation>
    </message>
    <message>
        <source>No se han podido añadir estas imágenes</source>
        <translation>Impossible d’ajouter ces images</translation>
    </message>
    <message>
        <source>Se ve en el proyector cuando eliges la miniatura Multimedia.</source>
        <translation>S’affiche sur le projecteur quand vous choisissez la miniature Multimédia.</translation>
    </message>
    <message>
        <source>Estas imágenes son las del pase, tanto en el proyector como en OBS.</source>
        <translation>Ce sont les images du diaporama, sur le projecteur comme dans OBS.</translation>
    </message>
    <message>
        <source>El vídeo solo se ve en el proyector o la tele, no en OBS.</source>
        <translation>La vidéo ne s’affiche que sur le projecteur ou la télé, pas dans OBS.</translation>
    </message>
    <message>
        <source>Sin imagen</source>
        <translation>Aucune image</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>La tercera pantalla del proyector: una foto, un pase de fotos o un vídeo.</source>
        <translation>Le troisième écran du projecteur : une photo, un diaporama ou une vidéo.</translation>
    </message>
    <message>
        <source>Qué se ve</source>
        <translation>Ce qui s’affiche</translation>
    </message>
    <message>
        <source>Elige si en esa pantalla se ve una imagen, un pase de imágenes o un vídeo</source>
        <translation>Choisissez si cet écran affiche une image, un diaporama ou une vidéo</translation>
    </message>
    <message>
        <source>Un cartel, el horario de la jornada o la foto de los equipos.</source>
        <translation>Une affiche, le programme de la journée ou la photo des équipes.</translation>
    </message>
    <message>
        <source>Arrastra aquí tus imágenes, o pulsa Añadir.</source>
        <translation>Glissez vos images ici, ou appuyez sur Ajouter.</translation>
    </message>
    <message>
        <source>Imágenes del pase</source>
        <translation>Images du diaporama</translation>
    </message>
    <message>
        <source>Añadir…</source>
        <translation>Ajouter…</translation>
    </message>
    <message>
        <source>Elegir las imágenes del pase</source>
        <translation>Choisir les images du diaporama</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Quitar del pase las imágenes seleccionadas</source>
        <translation>Retirer les images sélectionnées du diaporama</translation>
    </message>
    <message>
        <source>Cada imagen: %1 segundos</source>
        <translation>Chaque image : %1 secondes</translation>
    </message>
    <message>
        <source>Cuánto tiempo se ve cada imagen antes de pasar a la siguiente</source>
        <translation>Durée d’affichage de chaque image avant la suivante</translation>
    </message>
    <message>
        <source>Orden aleatorio</source>
        <translation>Ordre aléatoire</translation>
    </message>
    <message>
        <source>Las imágenes salen desordenadas cada vez que empieza el pase</source>
        <translation>Les images sont mélangées à chaque début du diaporama</translation>
    </message>
    <message>
        <source>Arrastra las imágenes de la lista para cambiar el orden.</source>
        <translation>Faites glisser les images de la liste pour changer l’ordre.</translation>
    </message>
    <message>
        <source>Suelta aquí el vídeo</source>
        <translation>Déposez la vidéo ici</translation>
    </message>
    <message>
        <source>Elegir vídeo…</source>
        <translation>Choisir une vidéo…</translation>
    </message>
    <message>
        <source>Elegir el vídeo que se ve en el proyector</source>
        <translation>Choisir la vidéo affichée sur le projecteur</translation>
    </message>
    <message>
        <source>Quitar el vídeo</source>
        <translation>Retirer la vidéo</translation>
    </message>
    <message>
        <source>Con sonido</source>
        <translation>Avec le son</translation>
    </message>
    <message>
        <source>El sonido sale por donde lo tenga puesto este ordenador. Por defecto va en silencio</source>
        <translation>Le son sort là où cet ordinateur l’envoie. Muet par défaut</translation>
    </message>
    <message>
        <source>Se repite en bucle mientras esa pantalla esté a la vista. MP4 o MOV; con 1080p va de sobra.</source>
        <translation>Elle tourne en boucle tant que cet écran est affiché. MP4 ou MOV ; le 1080p suffit largement.</translation>
    </message>
    <message>
        <source>El vídeo se queda donde está: si lo mueves de carpeta, hay que volver a elegirlo.</source>
        <translation>La vidéo reste où elle est : si vous la déplacez, il faut la choisir à nouveau.</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Cerrar esta ventana</source>
        <translation>Fermer cette fenêtre</translation>
    </message>
    <message>
        <source>Este vídeo no se puede reproducir: en el proyector se vería en negro. Elige otro vídeo.</source>
        <translation>Cette vidéo ne peut pas être lue : le projecteur afficherait du noir. Choisissez une autre vidéo.</translation>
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
    <name>ObsOverlayPage</name>
    <message>
        <source>Local: sin escudo (cárgalo en Escudos)</source>
        <translation>Domicile : pas d&apos;écusson (chargez-le dans Écussons)</translation>
    </message>
    <message>
        <source>Visitante: sin escudo (cárgalo en Escudos)</source>
        <translation>Visiteur : pas d&apos;écusson (chargez-le dans Écussons)</translation>
    </message>
    <message>
        <source>Escudo local</source>
        <translation>Écusson domicile</translation>
    </message>
    <message>
        <source>Escudo visitante</source>
        <translation>Écusson visiteur</translation>
    </message>
    <message>
        <source>Overlay de OBS</source>
        <translation>Overlay OBS</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Cristal</source>
        <translation>Verre</translation>
    </message>
    <message>
        <source>Televisión</source>
        <translation>Télévision</translation>
    </message>
    <message>
        <source>En línea</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>Claro</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Torneo</source>
        <translation>Tournoi</translation>
    </message>
    <message>
        <source>Forma del marcador que sale en OBS durante el juego</source>
        <translation>Forme du tableau affiché dans OBS pendant le jeu</translation>
    </message>
    <message>
        <source>Colores</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Por defecto</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Personalizados</source>
        <translation>Personnalisées</translation>
    </message>
    <message>
        <source>Por defecto: cada modelo con sus colores. Personalizados: los eliges tú</source>
        <translation>Par défaut : chaque modèle avec ses couleurs. Personnalisées : vous les choisissez</translation>
    </message>
    <message>
        <source>Fondo del overlay</source>
        <translation>Fond de l&apos;overlay</translation>
    </message>
    <message>
        <source>Color de las cajas del marcador de OBS</source>
        <translation>Couleur des cases du tableau OBS</translation>
    </message>
    <message>
        <source>Nombres y números</source>
        <translation>Noms et chiffres</translation>
    </message>
    <message>
        <source>Color de los nombres, los puntos, los sets y los equipos. Elige uno que se lea bien sobre el fondo</source>
        <translation>Couleur des noms, des points, des sets et des équipes. Choisissez-en une bien lisible sur le fond</translation>
    </message>
    <message>
        <source>Cada modelo lleva sus propios colores, pensados para que se lea bien en cualquier vídeo.</source>
        <translation>Chaque modèle a ses propres couleurs, pensées pour rester lisibles sur n&apos;importe quelle vidéo.</translation>
    </message>
    <message>
        <source>Junto al nombre</source>
        <translation>À côté du nom</translation>
    </message>
    <message>
        <source>Escudo</source>
        <translation>Écusson</translation>
    </message>
    <message>
        <source>País</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Camiseta</source>
        <translation>Maillot</translation>
    </message>
    <message>
        <source>Marca lo que quieras al lado del nombre de cada jugador: una cosa, varias o ninguna</source>
        <translation>Cochez ce que vous voulez à côté du nom de chaque joueur : un élément, plusieurs ou aucun</translation>
    </message>
    <message>
        <source>País local</source>
        <translation>Pays domicile</translation>
    </message>
    <message>
        <source>País visitante</source>
        <translation>Pays visiteur</translation>
    </message>
    <message>
        <source>Bandera que sale junto al jugador local</source>
        <translation>Drapeau affiché à côté du joueur à domicile</translation>
    </message>
    <message>
        <source>Bandera que sale junto al jugador visitante</source>
        <translation>Drapeau affiché à côté du joueur visiteur</translation>
    </message>
    <message>
        <source>Camiseta local</source>
        <translation>Maillot domicile</translation>
    </message>
    <message>
        <source>Camiseta visitante</source>
        <translation>Maillot visiteur</translation>
    </message>
    <message>
        <source>Nada marcado: solo sale el nombre del jugador.</source>
        <translation>Rien de coché : seul le nom du joueur s&apos;affiche.</translation>
    </message>
</context>
<context>
    <name>OverlayAdsSection</name>
    <message>
        <source>Publicidad en OBS</source>
        <translation>Publicité dans OBS</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuelle</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Manual: sale con el botón Publi del panel. Automática: sale sola en el fin de set, el fin de partido, el tiempo muerto y el calentamiento. Lo que dejes con el botón Publi (puesta o quitada) se mantiene en todas las pantallas hasta que lo cambies</source>
        <translation>Manuelle : elle apparaît avec le bouton Pub du panneau. Automatique : elle apparaît seule en fin de set, en fin de match, pendant le temps mort et l’échauffement. Ce que vous laissez avec le bouton Pub (affichée ou retirée) reste sur tous les écrans jusqu’à ce que vous le changiez</translation>
    </message>
    <message>
        <source>Aparece a los %1 segundos</source>
        <translation>Apparaît après %1 secondes</translation>
    </message>
    <message>
        <source>Lo que tarda en entrar la publi desde que sale la pantalla</source>
        <translation>Délai avant l’arrivée de la pub après l’apparition de l’écran</translation>
    </message>
    <message>
        <source>Durante el juego, en la esquina</source>
        <translation>Pendant le jeu, dans le coin</translation>
    </message>
    <message>
        <source>Esquina</source>
        <translation>Coin</translation>
    </message>
    <message>
        <source>Arriba izquierda</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>Arriba derecha</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>Abajo derecha</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>Dónde va el cuadro pequeño mientras se juega. Abajo a la izquierda no se puede: ahí está el marcador</source>
        <translation>Où va le petit cadre pendant le jeu. En bas à gauche n’est pas possible : le score y est</translation>
    </message>
    <message>
        <source>Tamaño del cuadro</source>
        <translation>Taille du cadre</translation>
    </message>
    <message>
        <source>Tamaño del cuadro pequeño de la esquina durante el juego. El tamaño de siempre es 100</source>
        <translation>Taille du petit cadre du coin pendant le jeu. La taille habituelle est 100</translation>
    </message>
    <message>
        <source>Opacidad del fondo</source>
        <translation>Opacité du fond</translation>
    </message>
    <message>
        <source>Cuánto se ve el fondo oscuro detrás de las imágenes de la publi. A cero no hay fondo; súbela si usas PNG transparentes u otras imágenes que se pierden en el directo</source>
        <translation>Visibilité du fond sombre derrière les images de la pub. À zéro, pas de fond ; augmentez-la si vous utilisez des PNG transparents ou d’autres images qui se perdent dans le direct</translation>
    </message>
    <message>
        <source>La publi sale siempre arriba: en el fin de set, el fin de partido y el tiempo muerto, con el cartel de los datos justo debajo; en el calentamiento, encima de los jugadores; y durante el juego, en un cuadro pequeño en la esquina que elijas.</source>
        <translation>La pub apparaît toujours en haut : en fin de set, en fin de match et pendant le temps mort, avec le bandeau d’informations juste en dessous ; pendant l’échauffement, au-dessus des joueurs ; et pendant le jeu, dans un petit cadre dans le coin choisi.</translation>
    </message>
</context>
<context>
    <name>OverlayModeControlView</name>
    <message>
        <source>Desactivar salida OBS</source>
        <translation>Couper la sortie OBS</translation>
    </message>
    <message>
        <source>Activar salida OBS</source>
        <translation>Activer la sortie OBS</translation>
    </message>
    <message>
        <source>Cerrar presentación</source>
        <translation>Fermer la présentation</translation>
    </message>
    <message>
        <source>Pantalla de presentación</source>
        <translation>Écran de présentation</translation>
    </message>
    <message>
        <source>Quitar publi</source>
        <translation>Retirer la pub</translation>
    </message>
    <message>
        <source>Publi</source>
        <translation>Pub</translation>
    </message>
    <message>
        <source>Salida OBS activa</source>
        <translation>Sortie OBS active</translation>
    </message>
    <message>
        <source>Salida OBS desactivada</source>
        <translation>Sortie OBS désactivée</translation>
    </message>
    <message>
        <source>SALIDA OBS / OVERLAY</source>
        <translation>SORTIE OBS / OVERLAY</translation>
    </message>
    <message>
        <source>Activa o corta lo que se envía al overlay de OBS</source>
        <translation>Active ou coupe ce qui est envoyé à l’overlay OBS</translation>
    </message>
    <message>
        <source>Muestra en OBS la pantalla de presentación (se edita con Editar…)</source>
        <translation>Affiche l’écran de présentation dans OBS (à modifier avec Modifier…)</translation>
    </message>
    <message>
        <source>Nombre del evento</source>
        <translation>Nom de l’événement</translation>
    </message>
    <message>
        <source>Nombre del evento en la pantalla de presentación</source>
        <translation>Nom de l’événement sur l’écran de présentation</translation>
    </message>
    <message>
        <source>Editar…</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>Logo, fecha y lugar, hora, ronda, color y diseño de la presentación</source>
        <translation>Logo, date et lieu, heure, tour, couleur et design de la présentation</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>OverlayOutputSwitches</name>
    <message>
        <source>Añade imágenes al pase con Editar, en la miniatura Multimedia</source>
        <translation>Ajoutez des images au diaporama avec Modifier, dans la miniature Multimédia</translation>
    </message>
    <message>
        <source>Con la pantalla de presentación puesta no se pone la publi, para que no se monten</source>
        <translation>Pas de pub pendant l’écran de présentation, pour qu’ils ne se chevauchent pas</translation>
    </message>
    <message>
        <source>Pone tus imágenes en OBS, junto a los datos que haya en pantalla</source>
        <translation>Affiche vos images dans OBS, à côté de ce qui est à l’écran</translation>
    </message>
</context>
<context>
    <name>OverlaySettingsView</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Overlay de OBS</source>
        <translation>Overlay OBS</translation>
    </message>
    <message>
        <source>Presentación</source>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>Proyector o tele</source>
        <translation>Projecteur ou télé</translation>
    </message>
    <message>
        <source>Marcador General</source>
        <translation>Tableau des rencontres</translation>
    </message>
    <message>
        <source>Ajustes</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Los cambios se ven al momento en OBS y en la pantalla.</source>
        <translation>Les changements s&apos;affichent aussitôt dans OBS et à l&apos;écran.</translation>
    </message>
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
        <source>el disco está lleno</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>no hay permiso para escribir en esa carpeta</source>
        <translation>pas d’autorisation d’écrire dans ce dossier</translation>
    </message>
    <message>
        <source>la carpeta no existe</source>
        <translation>le dossier n’existe pas</translation>
    </message>
    <message>
        <source>una parte de la ruta no es una carpeta</source>
        <translation>une partie du chemin n’est pas un dossier</translation>
    </message>
    <message>
        <source>el disco es de solo lectura</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>No se ha podido leer «%1»: se ha guardado aparte como %2 y el programa ha empezado sin su contenido.</source>
        <translation>Impossible de lire « %1 » : il a été mis de côté sous %2 et le programme a démarré sans son contenu.</translation>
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
    <message>
        <source>El archivo es demasiado grande para importarlo. Como máximo: %1 MB, %2 filas y %3 columnas por fila.</source>
        <translation>Le fichier est trop volumineux pour être importé. Au maximum : %1 Mo, %2 lignes et %3 colonnes par ligne.</translation>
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
    <name>PlayerDatabaseSelectionView</name>
    <message>
        <source>Lic. </source>
        <translation>Licence </translation>
    </message>
    <message>
        <source>Vacío</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>No hay jugadores en la base de datos</source>
        <translation>Aucun joueur dans la base de données</translation>
    </message>
    <message>
        <source>Ningún jugador coincide con los filtros</source>
        <translation>Aucun joueur ne correspond aux filtres</translation>
    </message>
    <message>
        <source>Alineación A · B · C</source>
        <translation>Composition A · B · C</translation>
    </message>
    <message>
        <source>Alineación X · Y · Z</source>
        <translation>Composition X · Y · Z</translation>
    </message>
    <message>
        <source>Toca un jugador para añadirlo. Se colocan en el orden en que los eliges.</source>
        <translation>Touchez un joueur pour l’ajouter. Les joueurs sont placés dans l’ordre où vous les choisissez.</translation>
    </message>
    <message>
        <source>Quitar de la alineación</source>
        <translation>Retirer de la composition</translation>
    </message>
    <message>
        <source>Jugadores</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Quitar filtros</source>
        <translation>Effacer les filtres</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cerrar sin cambiar la alineación</source>
        <translation>Fermer sans modifier la composition</translation>
    </message>
    <message>
        <source>Vaciar</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Quitar los jugadores elegidos y empezar de nuevo</source>
        <translation>Retirer les joueurs choisis et recommencer</translation>
    </message>
    <message>
        <source>Confirmar alineación</source>
        <translation>Confirmer la composition</translation>
    </message>
    <message>
        <source>Pasar los 3 jugadores elegidos a la alineación</source>
        <translation>Placer les 3 joueurs choisis dans la composition</translation>
    </message>
</context>
<context>
    <name>PlayerFilterBar</name>
    <message>
        <source>Todas las categorías</source>
        <translation>Toutes les catégories</translation>
    </message>
    <message>
        <source>Todos los estatus</source>
        <translation>Tous les statuts</translation>
    </message>
    <message>
        <source>Todos los clubes</source>
        <translation>Tous les clubs</translation>
    </message>
    <message>
        <source>Buscar por nombre, licencia o club</source>
        <translation>Rechercher par nom, licence ou club</translation>
    </message>
    <message>
        <source>Borrar la búsqueda</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>Ver solo jugadores masculinos o femeninos</source>
        <translation>Afficher uniquement les joueurs masculins ou féminins</translation>
    </message>
    <message>
        <source>Categoría</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Filtrar por categoría de edad</source>
        <translation>Filtrer par catégorie d’âge</translation>
    </message>
    <message>
        <source>Estatus</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Filtrar por la división en la que juega</source>
        <translation>Filtrer par la division dans laquelle joue le joueur</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Quitar filtros</source>
        <translation>Effacer les filtres</translation>
    </message>
    <message>
        <source>Ver otra vez todos los jugadores</source>
        <translation>Afficher de nouveau tous les joueurs</translation>
    </message>
    <message>
        <source>Filtrar por club</source>
        <translation>Filtrer par club</translation>
    </message>
    <message>
        <source>Añade el club a los jugadores para poder filtrar por club</source>
        <translation>Ajoutez le club aux joueurs pour pouvoir filtrer par club</translation>
    </message>
</context>
<context>
    <name>PlayerFormView</name>
    <message>
        <source>Usar &quot;%1&quot;</source>
        <translation>Utiliser « %1 »</translation>
    </message>
    <message>
        <source>Añadir jugador</source>
        <translation>Ajouter un joueur</translation>
    </message>
    <message>
        <source>Editar jugador</source>
        <translation>Modifier le joueur</translation>
    </message>
    <message>
        <source>Datos</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Categoría</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Nombre completo</source>
        <translation>Nom complet</translation>
    </message>
    <message>
        <source>Ana García López</source>
        <translation>Marie Claire Dupont</translation>
    </message>
    <message>
        <source>Nombre en el marcador</source>
        <translation>Nom au tableau</translation>
    </message>
    <message>
        <source>A. García</source>
        <translation>M. Claire</translation>
    </message>
    <message>
        <source>Licencia</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Opcional</source>
        <translation>Facultatif</translation>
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
        <source>División en la que juega: SU Superdivisión, DH División de Honor, PD Primera, SD Segunda (M masculina, F femenina)</source>
        <translation>Division dans laquelle joue le joueur : SU Superdivision, DH Division d’honneur, PD Première, SD Deuxième (M masculine, F féminine)</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Elegir un club que ya está en la base de datos</source>
        <translation>Choisir un club déjà présent dans la base de données</translation>
    </message>
    <message>
        <source>Rellenar con la inicial y el primer apellido</source>
        <translation>Remplir avec l’initiale et le premier nom de famille</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cerrar sin guardar los cambios</source>
        <translation>Fermer sans enregistrer les modifications</translation>
    </message>
    <message>
        <source>Guardar cambios</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <source>Guardar el jugador en la base de datos</source>
        <translation>Enregistrer le joueur dans la base de données</translation>
    </message>
</context>
<context>
    <name>PlayerImportView</name>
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
        <source>Estatus</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>Licencia</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Actualiza</source>
        <translation>Met à jour</translation>
    </message>
    <message>
        <source>leídos</source>
        <translation>lus</translation>
    </message>
    <message>
        <source>nuevos</source>
        <translation>nouveaux</translation>
    </message>
    <message>
        <source>ya estaban (se actualizan)</source>
        <translation>déjà présents (mis à jour)</translation>
    </message>
    <message>
        <source>filas saltadas</source>
        <translation>lignes ignorées</translation>
    </message>
    <message>
        <source>Importar jugadores</source>
        <translation>Importer des joueurs</translation>
    </message>
    <message>
        <source>Columnas reconocidas: </source>
        <translation>Colonnes reconnues : </translation>
    </message>
    <message>
        <source>Club para los que no lo traen</source>
        <translation>Club pour ceux qui n’en ont pas</translation>
    </message>
    <message>
        <source>Opcional, por ejemplo CTM Villaverde</source>
        <translation>Facultatif, par exemple TT Villeneuve</translation>
    </message>
    <message>
        <source>Los listados de la federación son de un solo club y no llevan columna de club</source>
        <translation>Les listes de la fédération portent sur un seul club et n’ont pas de colonne de club</translation>
    </message>
    <message>
        <source>Elegir un club que ya está en la base de datos</source>
        <translation>Choisir un club déjà présent dans la base de données</translation>
    </message>
    <message>
        <source>Mantener el nombre de marcador de los jugadores que ya estaban</source>
        <translation>Conserver le nom au tableau des joueurs déjà présents</translation>
    </message>
    <message>
        <source>Si lo quitas, se usa el nombre de marcador que sale del archivo</source>
        <translation>Si vous le décochez, le nom au tableau du fichier est utilisé</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cerrar sin importar nada</source>
        <translation>Fermer sans rien importer</translation>
    </message>
    <message>
        <source>Importar %1 jugadores</source>
        <translation>Importer %1 joueurs</translation>
    </message>
    <message>
        <source>Añadir los nuevos y actualizar los que ya estaban</source>
        <translation>Ajouter les nouveaux et mettre à jour ceux déjà présents</translation>
    </message>
    <message>
        <source>Jugadores del archivo</source>
        <translation>Joueurs du fichier</translation>
    </message>
    <message>
        <source>línea %1 (%2)</source>
        <translation>ligne %1 (%2)</translation>
    </message>
    <message>
        <source>Filas saltadas: </source>
        <translation>Lignes ignorées : </translation>
    </message>
</context>
<context>
    <name>PlayerManagerView</name>
    <message>
        <source>No se ha podido importar</source>
        <translation>Importation impossible</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No se han podido guardar los cambios</source>
        <translation>Impossible d’enregistrer les modifications</translation>
    </message>
    <message>
        <source>¿Borrar jugador?</source>
        <translation>Supprimer le joueur ?</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Todavía no hay jugadores</source>
        <translation>Pas encore de joueurs</translation>
    </message>
    <message>
        <source>Ningún jugador coincide con los filtros</source>
        <translation>Aucun joueur ne correspond aux filtres</translation>
    </message>
    <message>
        <source>Añade los jugadores del club para elegirlos rápido en cada encuentro.</source>
        <translation>Ajoutez les joueurs du club pour les choisir rapidement à chaque rencontre.</translation>
    </message>
    <message>
        <source>Prueba con otra categoría, otro sexo u otra búsqueda.</source>
        <translation>Essayez une autre catégorie, un autre sexe ou une autre recherche.</translation>
    </message>
    <message>
        <source>Editar…</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>Elige el CSV guardado desde Excel (Archivo → Guardar como → CSV)</source>
        <translation>Choisissez le CSV enregistré depuis Excel (Fichier → Enregistrer sous → CSV)</translation>
    </message>
    <message>
        <source>Base de datos de jugadores</source>
        <translation>Base de données des joueurs</translation>
    </message>
    <message>
        <source>Cerrar ventana</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Jugadores</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Añadir el primero</source>
        <translation>Ajouter le premier</translation>
    </message>
    <message>
        <source>Quitar filtros</source>
        <translation>Effacer les filtres</translation>
    </message>
    <message>
        <source>Añadir</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Añadir un jugador nuevo a la base de datos</source>
        <translation>Ajouter un nouveau joueur à la base de données</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Editar los datos del jugador seleccionado (también con doble clic)</source>
        <translation>Modifier les données du joueur sélectionné (aussi par double-clic)</translation>
    </message>
    <message>
        <source>Borrar de la base de datos el jugador seleccionado</source>
        <translation>Supprimer de la base de données le joueur sélectionné</translation>
    </message>
    <message>
        <source>Doble clic para editar · arrastra aquí un CSV de Excel para importar</source>
        <translation>Double-clic pour modifier · glissez ici un CSV d’Excel pour l’importer</translation>
    </message>
    <message>
        <source>Cargar jugadores desde un CSV de Excel, exportarlos o bajar una plantilla</source>
        <translation>Charger des joueurs depuis un CSV d’Excel, les exporter ou obtenir un modèle</translation>
    </message>
    <message>
        <source>Importar desde CSV…</source>
        <translation>Importer depuis un CSV…</translation>
    </message>
    <message>
        <source>Exportar a CSV…</source>
        <translation>Exporter en CSV…</translation>
    </message>
    <message>
        <source>Guardar plantilla para Excel…</source>
        <translation>Enregistrer un modèle pour Excel…</translation>
    </message>
    <message>
        <source>Nombre completo</source>
        <translation>Nom complet</translation>
    </message>
    <message>
        <source>Marcador</source>
        <translation>Nom au tableau</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Categoría</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Estatus</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>Licencia</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>%1 de %2 jugadores · %3 masculinos · %4 femeninos</source>
        <translation>%1 sur %2 joueurs · %3 masculins · %4 féminins</translation>
    </message>
    <message>
        <source>%1 jugadores · %2 masculinos · %3 femeninos</source>
        <translation>%1 joueurs · %2 masculins · %3 féminins</translation>
    </message>
    <message>
        <source>No hay ningún jugador seleccionado.</source>
        <translation>Aucun joueur n’est sélectionné.</translation>
    </message>
    <message>
        <source>Se eliminará %1 de la base de datos.</source>
        <translation>%1 sera supprimé de la base de données.</translation>
    </message>
    <message>
        <source>Suelta un archivo CSV (en Excel: Archivo → Guardar como → CSV UTF-8).</source>
        <translation>Déposez un fichier CSV (dans Excel : Fichier → Enregistrer sous → CSV UTF-8).</translation>
    </message>
    <message>
        <source>El archivo no tiene jugadores debajo de la fila de títulos.</source>
        <translation>Le fichier ne contient aucun joueur sous la ligne de titres.</translation>
    </message>
    <message>
        <source>Importados: %1 nuevos y %2 actualizados</source>
        <translation>Importés : %1 nouveaux et %2 mis à jour</translation>
    </message>
    <message>
        <source>jugadores</source>
        <translation>joueurs</translation>
    </message>
    <message>
        <source>plantilla-jugadores</source>
        <translation>modele-joueurs</translation>
    </message>
    <message>
        <source>Guardado %1</source>
        <translation>Enregistré %1</translation>
    </message>
    <message>
        <source>Cargando jugadores…</source>
        <translation>Chargement des joueurs…</translation>
    </message>
    <message>
        <source>Leyendo %1…</source>
        <translation>Lecture de %1…</translation>
    </message>
    <message>
        <source>Progreso de la importación</source>
        <translation>Progression de l’importation</translation>
    </message>
    <message>
        <source>No se ha podido exportar</source>
        <translation>Exportation impossible</translation>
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
    <name>PlayerStore</name>
    <message>
        <source>El archivo de jugadores existente no se puede leer ni apartar.</source>
        <translation>Le fichier de joueurs existant ne peut être ni lu ni mis de côté.</translation>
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
        <translation>Écran de présentation</translation>
    </message>
    <message>
        <source>Sale en OBS antes del partido, con el botón Pantalla de presentación del panel.</source>
        <translation>S&apos;affiche dans OBS avant le match, avec le bouton Écran de présentation du panneau.</translation>
    </message>
</context>
<context>
    <name>PreviewCard</name>
    <message>
        <source>General</source>
        <comment>Miniatura del marcador del encuentro (resultado por equipos), no la sección General de Ajustes</comment>
        <translation>Score des équipes</translation>
    </message>
    <message>
        <source>Partido</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Médias</translation>
    </message>
    <message>
        <source>Elegir el diseño &quot;%1&quot; para la ventana del marcador</source>
        <translation>Afficher « %1 » dans la fenêtre du tableau d&apos;affichage</translation>
    </message>
    <message>
        <source>Elegir el diseño del marcador General</source>
        <translation>Choisir le design du score des équipes</translation>
    </message>
    <message>
        <source>Elegir el diseño del marcador del partido</source>
        <translation>Choisir le design du tableau du match</translation>
    </message>
    <message>
        <source>Elegir imagen, pase de diapositivas o vídeo</source>
        <translation>Choisir une image, un diaporama ou une vidéo</translation>
    </message>
    <message>
        <source>Diseño</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Colores y fondo…</source>
        <translation>Couleurs et fond…</translation>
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
        <translation>BALLE DE SET</translation>
    </message>
    <message>
        <source>PUNTO DE PARTIDO</source>
        <translation>BALLE DE MATCH</translation>
    </message>
    <message>
        <source>PUNTO DE ENCUENTRO</source>
        <translation>BALLE DE RENCONTRE</translation>
    </message>
</context>
<context>
    <name>ProjectorSettingsPage</name>
    <message>
        <source>No se ha podido cargar el fondo</source>
        <translation>Impossible de charger le fond</translation>
    </message>
    <message>
        <source>El archivo no es una imagen que se pueda abrir.</source>
        <translation>Le fichier n&apos;est pas une image lisible.</translation>
    </message>
    <message>
        <source>Colores de %1</source>
        <translation>Couleurs de %1</translation>
    </message>
    <message>
        <source>El fondo propio del diseño %1.</source>
        <translation>Le fond propre au style %1.</translation>
    </message>
    <message>
        <source>Imagen cargada</source>
        <translation>Image chargée</translation>
    </message>
    <message>
        <source>Sin imagen: se ve el fondo original</source>
        <translation>Pas d&apos;image : le fond d&apos;origine s&apos;affiche</translation>
    </message>
    <message>
        <source>Deja los colores y el fondo de %1 como venían</source>
        <translation>Remet les couleurs et le fond de %1 comme à l&apos;origine</translation>
    </message>
    <message>
        <source>Marcador del proyector o la tele</source>
        <translation>Tableau du projecteur ou de la télé</translation>
    </message>
    <message>
        <source>Diseño</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Elige el diseño que se ve en el proyector o la tele</source>
        <translation>Choisissez le style affiché sur le projecteur ou la télé</translation>
    </message>
    <message>
        <source>Qué se enseña</source>
        <translation>Ce qui s&apos;affiche</translation>
    </message>
    <message>
        <source>Escudos de los equipos</source>
        <translation>Écussons des équipes</translation>
    </message>
    <message>
        <source>Los escudos se cargan en Logos</source>
        <translation>Les écussons se chargent dans Écussons</translation>
    </message>
    <message>
        <source>Partidos ganados por cada equipo</source>
        <translation>Matchs gagnés par chaque équipe</translation>
    </message>
    <message>
        <source>Solo aparecen en los encuentros por equipos</source>
        <translation>N&apos;apparaissent que dans les rencontres par équipes</translation>
    </message>
    <message>
        <source>Tanteos de los sets ya jugados</source>
        <translation>Scores des sets déjà joués</translation>
    </message>
    <message>
        <source>Es lo mismo que el botón Mostrar sets del panel</source>
        <translation>Comme le bouton Afficher les sets du panneau</translation>
    </message>
    <message>
        <source>Nombres</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>Puntos</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Sets ganados</source>
        <translation>Sets gagnés</translation>
    </message>
    <message>
        <source>Partidos ganados</source>
        <translation>Matchs gagnés</translation>
    </message>
    <message>
        <source>Color de fondo</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Fondo</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>D&apos;origine</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Imagen</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Elegir imagen…</source>
        <translation>Choisir une image…</translation>
    </message>
    <message>
        <source>Elegir la imagen de fondo de este diseño (mejor 1920 × 1080)</source>
        <translation>Choisir l&apos;image de fond de ce style (idéalement 1920 × 1080)</translation>
    </message>
    <message>
        <source>Volver al diseño original</source>
        <translation>Revenir au style d&apos;origine</translation>
    </message>
    <message>
        <source>La imagen es demasiado grande para abrirla.</source>
        <translation>L’image est trop grande pour être ouverte.</translation>
    </message>
</context>
<context>
    <name>ProjectorTheme</name>
    <message>
        <source>Color de las bandas</source>
        <translation>Couleur des bandeaux</translation>
    </message>
    <message>
        <source>Marco izquierdo</source>
        <translation>Cadre gauche</translation>
    </message>
    <message>
        <source>Neón izquierdo</source>
        <translation>Néon gauche</translation>
    </message>
    <message>
        <source>Marco y franja</source>
        <translation>Cadre et bande</translation>
    </message>
    <message>
        <source>Inicio de las bandas</source>
        <translation>Début des bandeaux</translation>
    </message>
    <message>
        <source>Marco derecho</source>
        <translation>Cadre droit</translation>
    </message>
    <message>
        <source>Neón derecho</source>
        <translation>Néon droit</translation>
    </message>
    <message>
        <source>Degradado del fondo</source>
        <translation>Dégradé du fond</translation>
    </message>
</context>
<context>
    <name>ProjectorTimeoutOverlay</name>
    <message>
        <source>TIEMPO MUERTO</source>
        <translation>TEMPS MORT</translation>
    </message>
</context>
<context>
    <name>QuickMatchSettings</name>
    <message>
        <source>Dobles · %1 puntos · al mejor de %2</source>
        <translation>Double · %1 points · au meilleur des %2</translation>
    </message>
    <message>
        <source>Individual · %1 puntos · al mejor de %2</source>
        <translation>Simple · %1 points · au meilleur des %2</translation>
    </message>
</context>
<context>
    <name>QuickMatchSetupView</name>
    <message>
        <source>Partido rápido</source>
        <translation>Match rapide</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Puntos por set</source>
        <translation>Points par manche</translation>
    </message>
    <message>
        <source>Al mejor de</source>
        <translation>Au meilleur des</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Dobles</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>1 set</source>
        <translation>1 manche</translation>
    </message>
    <message>
        <source>%1 sets</source>
        <translation>%1 manches</translation>
    </message>
    <message>
        <source>Lo de siempre</source>
        <translation>Comme d’habitude</translation>
    </message>
    <message>
        <source>Individual, 11 puntos y al mejor de 5 sets</source>
        <translation>Simple, 11 points, au meilleur des 5 manches</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cerrar sin empezar ningún partido</source>
        <translation>Fermer sans commencer de match</translation>
    </message>
    <message>
        <source>Empezar</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Empezar el partido con esta configuración (Intro)</source>
        <translation>Commencer le match avec ces réglages (Entrée)</translation>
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
    <name>ScoreboardWindow</name>
    <message>
        <source>Pantalla completa en %1</source>
        <translation>Plein écran sur %1</translation>
    </message>
    <message>
        <source>Pantalla %1 (%2 × %3)</source>
        <translation>Écran %1 (%2 × %3)</translation>
    </message>
    <message>
        <source>Marcador</source>
        <translation>Tableau de score</translation>
    </message>
</context>
<context>
    <name>ScreenOutputControlView</name>
    <message>
        <source>Cerrar pantalla</source>
        <translation>Fermer l’écran</translation>
    </message>
    <message>
        <source>Mostrar en pantalla</source>
        <translation>Afficher à l’écran</translation>
    </message>
    <message>
        <source>Ocultar miniaturas</source>
        <translation>Masquer les miniatures</translation>
    </message>
    <message>
        <source>Mostrar miniaturas</source>
        <translation>Afficher les miniatures</translation>
    </message>
    <message>
        <source>Salida en pantalla activa</source>
        <translation>Sortie écran active</translation>
    </message>
    <message>
        <source>Salida en pantalla desactivada</source>
        <translation>Sortie écran désactivée</translation>
    </message>
    <message>
        <source>SALIDA EN PANTALLA</source>
        <translation>SORTIE ÉCRAN</translation>
    </message>
    <message>
        <source>Abre o cierra la ventana del marcador en la pantalla o proyector</source>
        <translation>Ouvre ou ferme la fenêtre du tableau de score sur l’écran ou le projecteur</translation>
    </message>
    <message>
        <source>Muestra u oculta las vistas previas de los marcadores</source>
        <translation>Affiche ou masque les aperçus des tableaux de score</translation>
    </message>
    <message>
        <source>Mostrar ayuda de los botones</source>
        <translation>Afficher l’aide des boutons</translation>
    </message>
    <message>
        <source>Enseña u oculta el texto que sale al dejar el ratón sobre un botón</source>
        <translation>Affiche ou masque le texte qui apparaît quand la souris reste sur un bouton</translation>
    </message>
    <message>
        <source>Mostrar avisos de punto de set y de partido</source>
        <translation>Afficher les alertes de balle de manche et de match</translation>
    </message>
    <message>
        <source>Enseña u oculta en la pantalla el aviso de punto de set, de partido o de encuentro</source>
        <translation>Affiche ou masque à l’écran l’alerte de balle de manche, de match ou de rencontre</translation>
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
    <name>SetEditCheck</name>
    <message>
        <source>Ese set ya no existe.</source>
        <translation>Cette manche n’existe plus.</translation>
    </message>
    <message>
        <source>Confirma o cancela el set que acaba de terminar antes de corregir otro.</source>
        <translation>Confirmez ou annulez la manche qui vient de se terminer avant d’en corriger une autre.</translation>
    </message>
    <message>
        <source>Con ese resultado el partido habría terminado antes del último set.</source>
        <translation>Avec ce score, le match se serait terminé avant la dernière manche.</translation>
    </message>
    <message>
        <source>Ese cambio modificaría quién gana el partido. De momento no se puede hacer desde aquí.</source>
        <translation>Ce changement modifierait le vainqueur du match. Pour l’instant, ce n’est pas possible ici.</translation>
    </message>
    <message>
        <source>Resultado no válido: un set se gana al llegar a %1 puntos con 2 de ventaja.</source>
        <translation>Score non valide : une manche se gagne en atteignant %1 points avec 2 points d’écart.</translation>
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
        <translation>Impossible de charger le logo</translation>
    </message>
    <message>
        <source>Diseño</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Torneo</source>
        <translation>Tournoi</translation>
    </message>
    <message>
        <source>Clásica</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Torneo: cartel del evento arriba y rótulo del partido abajo. Clásica: tarjeta con los dos escudos</source>
        <translation>Tournoi : affiche de l’événement en haut et bandeau du match en bas. Classique : carte avec les deux écussons</translation>
    </message>
    <message>
        <source>Textos</source>
        <translation>Textes</translation>
    </message>
    <message>
        <source>Evento</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>TORNEO DE PRIMAVERA</source>
        <translation>TOURNOI DE PRINTEMPS</translation>
    </message>
    <message>
        <source>Nombre del evento o de la competición, en la banda de color</source>
        <translation>Nom de l’événement ou de la compétition, sur la bande de couleur</translation>
    </message>
    <message>
        <source>Fecha y lugar</source>
        <translation>Date et lieu</translation>
    </message>
    <message>
        <source>19 DE OCTUBRE, PABELLÓN MUNICIPAL</source>
        <translation>19 OCTOBRE, GYMNASE MUNICIPAL</translation>
    </message>
    <message>
        <source>Debajo del nombre del evento</source>
        <translation>Sous le nom de l’événement</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>13:00 · vacío: VS</source>
        <translation>13:00 · vide : VS</translation>
    </message>
    <message>
        <source>Entre los dos equipos. Si lo dejas vacío pone VS</source>
        <translation>Entre les deux équipes. Vide, il affiche VS</translation>
    </message>
    <message>
        <source>Competición y ronda</source>
        <translation>Compétition et tour</translation>
    </message>
    <message>
        <source>SUPERDIVISIÓN MASCULINA, JORNADA 5</source>
        <translation>SUPERDIVISION MASCULINE, JOURNÉE 5</translation>
    </message>
    <message>
        <source>Franja blanca de debajo de los equipos</source>
        <translation>Bande blanche sous les équipes</translation>
    </message>
    <message>
        <source>Los equipos salen de los nombres del partido. Si no hay equipos, salen los jugadores.</source>
        <translation>Les équipes viennent des noms du match. Sans équipes, ce sont les joueurs.</translation>
    </message>
    <message>
        <source>Logo del evento</source>
        <translation>Logo de l’événement</translation>
    </message>
    <message>
        <source>Enseñarlo en el cartel</source>
        <translation>L’afficher sur l’affiche</translation>
    </message>
    <message>
        <source>Quita el logo del cartel sin borrarlo</source>
        <translation>Retire le logo de l’affiche sans le supprimer</translation>
    </message>
    <message>
        <source>También sale a la izquierda del marcador Torneo durante el partido. Mejor PNG con fondo transparente o blanco.</source>
        <translation>Il s’affiche aussi à gauche du score Tournoi pendant le match. De préférence un PNG à fond transparent ou blanc.</translation>
    </message>
    <message>
        <source>Color y códigos</source>
        <translation>Couleur et codes</translation>
    </message>
    <message>
        <source>Color del cartel y del rótulo</source>
        <translation>Couleur de l’affiche et du bandeau</translation>
    </message>
    <message>
        <source>Color de la banda del evento y de la barra de los equipos</source>
        <translation>Couleur de la bande de l’événement et de la barre des équipes</translation>
    </message>
    <message>
        <source>Códigos del marcador Torneo</source>
        <translation>Codes du score Tournoi</translation>
    </message>
    <message>
        <source>Código de tres letras del equipo local (ROU). Vacío: sale del nombre</source>
        <translation>Code à trois lettres de l’équipe locale (ROU). Vide : tiré du nom</translation>
    </message>
    <message>
        <source>Código de tres letras del equipo visitante (GER). Vacío: sale del nombre</source>
        <translation>Code à trois lettres de l’équipe visiteuse (GER). Vide : tiré du nom</translation>
    </message>
</context>
<context>
    <name>StartScreenPreview</name>
    <message>
        <source>Inicio de partido</source>
        <translation>Début du match</translation>
    </message>
</context>
<context>
    <name>Stepper</name>
    <message>
        <source>Más</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Menos</source>
        <translation>Moins</translation>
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
    <message>
        <source>Tiempo restante</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Quedan %1 s</source>
        <translation>Encore %1 s</translation>
    </message>
</context>
<context>
    <name>WaitingQuestionNotice</name>
    <message>
        <source>Hay una pregunta pendiente. Se abrirá cuando cierres esta ventana.</source>
        <translation>Une question est en attente. Elle s’ouvrira quand vous fermerez cette fenêtre.</translation>
    </message>
    <message>
        <source>Pregunta pendiente: «%1». Se abrirá cuando cierres esta ventana.</source>
        <translation>Question en attente : « %1 ». Elle s’ouvrira quand vous fermerez cette fenêtre.</translation>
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
