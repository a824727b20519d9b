// Translations of the pages' own texts.
