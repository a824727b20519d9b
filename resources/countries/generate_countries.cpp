// Writes countries_es.tsv: every two-letter ISO region with its Spanish (Spain) name, one
// "CODE<TAB>Name" line each, sorted by name with the es_ES collation. The program reads the
// finished table, so it needs no ICU at run time. Made with ICU 72 from Debian 12:
//   g++ -std=c++20 generate_countries.cpp $(pkg-config --cflags --libs icu-i18n icu-uc) \
//       -o /tmp/generate_countries && /tmp/generate_countries > countries_es.tsv

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

int main()
{
    const icu::Locale spanish("es", "ES");
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(spanish, status));
    if (U_FAILURE(status))
        return 1;

    struct Entry
    {
        std::string code;
        icu::UnicodeString name;
    };
    std::vector<Entry> entries;
    for (const char *const *code = uloc_getISOCountries(); *code; ++code) {
        const std::string text(*code);
        if (text.size() != 2 || !std::isalpha(static_cast<unsigned char>(text[0]))
            || !std::isalpha(static_cast<unsigned char>(text[1]))) {
            continue;
        }
        UChar buffer[256];
        UErrorCode nameStatus = U_ZERO_ERROR;
        const int32_t length = uloc_getDisplayCountry(("und_" + text).c_str(), "es_ES", buffer,
                                                      256, &nameStatus);
        // ICU falls back to the code itself when it has no name.
        if (U_FAILURE(nameStatus) || nameStatus == U_USING_DEFAULT_WARNING || length <= 0)
            continue;
        entries.push_back({text, icu::UnicodeString(buffer, length)});
    }
    std::stable_sort(entries.begin(), entries.end(), [&](const Entry &a, const Entry &b) {
        UErrorCode compareStatus = U_ZERO_ERROR;
        return collator->compare(a.name, b.name, compareStatus) == UCOL_LESS;
    });
    for (const Entry &entry : entries) {
        std::string name;
        entry.name.toUTF8String(name);
        std::cout << entry.code << '\t' << name << '\n';
    }
    return 0;
}
