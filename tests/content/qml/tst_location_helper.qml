import QtQuick
import QtTest
import corvane 1.0

// Country and continent names; continent names follow the interface
// language on the next call.
HarnessTestCase {
    name: "LocationHelper"

    function cleanup() {
        AppController.applicationLanguage = "en_US"
    }

    function test_continents_data() {
        return [
            { tag: "NA is Namibia as a country", fn: "getContinent", code: "NA", text: "Africa" },
            { tag: "NA is North America as a continent", fn: "codeToContinentName", code: "NA", text: "North America" },
            { tag: "American Samoa", fn: "getContinent", code: "AS", text: "Oceania" },
            { tag: "Afghanistan", fn: "getContinent", code: "AF", text: "Asia" },
            { tag: "Tanzania has a name but no continent", fn: "getContinent", code: "TZ", text: "Unknown" },
            { tag: "Turkey", fn: "getContinent", code: "TR", text: "Asia" },
            { tag: "Russia", fn: "getContinent", code: "RU", text: "Europe" },
            { tag: "Cyprus", fn: "getContinent", code: "CY", text: "Asia" },
            { tag: "Kazakhstan", fn: "getContinent", code: "KZ", text: "Asia" },
            { tag: "Brazil", fn: "getContinent", code: "BR", text: "South America" },
            { tag: "lower case finds nothing", fn: "getContinent", code: "de", text: "Unknown" },
            { tag: "padded finds nothing", fn: "getContinent", code: " DE", text: "Unknown" },
            { tag: "inherited names are not countries", fn: "getContinent", code: "constructor", text: "Unknown" },
            { tag: "all regions", fn: "codeToContinentName", code: "WD", text: "All Regions" },
            { tag: "Antarctica", fn: "codeToContinentName", code: "AN", text: "Antarctica" },
            { tag: "empty code", fn: "codeToContinentName", code: "", text: "Unknown" },
            { tag: "no code", fn: "codeToContinentName", code: undefined, text: "Unknown" }
        ]
    }

    function test_continents(row) {
        compare(LocationHelper[row.fn](row.code), row.text)
    }

    function test_countryNames() {
        compare(LocationHelper.getCountryName("DE"), "Germany")
        compare(LocationHelper.getCountryName("CI"), "Cote D'Ivoire")
        compare(LocationHelper.getCountryName("AN"), "Netherlands Antilles")
        compare(LocationHelper.getCountryName("GS"), "South Georgia And Sandwich Isl.")
        compare(LocationHelper.getCountryName("KP"), "KP")
        compare(LocationHelper.getCountryName("de"), "de")
        compare(LocationHelper.getCountryName("toString"), "toString")
    }

    function test_continentsFollowTheLanguage_data() {
        return [
            { tag: "pt_BR", lang: "pt_BR", europe: "Europa", unknown: "Desconhecido" },
            { tag: "ru_RU", lang: "ru_RU", europe: "Европа", unknown: "Неизвестно" },
            { tag: "zh_CN", lang: "zh_CN", europe: "欧洲", unknown: "未知" },
            { tag: "back to en_US", lang: "en_US", europe: "Europe", unknown: "Unknown" }
        ]
    }

    function test_continentsFollowTheLanguage(row) {
        AppController.applicationLanguage = row.lang
        compare(LocationHelper.getContinent("FR"), row.europe)
        compare(LocationHelper.codeToContinentName("XX"), row.unknown)
    }
}
