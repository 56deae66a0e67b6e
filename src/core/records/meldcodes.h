#pragma once

#include <cstdint>

namespace kzo {

// The message codes, named once (their texts: core/file/meldingen.h). The numbers stay: the
// user sees a code without a text of its own as "Fout nr.".
namespace meld {
inline constexpr std::uint32_t VersieOnjuist = 2;        // file version not 2..5
inline constexpr std::uint32_t NietTeOpenen = 3;         // reading a competition file failed
inline constexpr std::uint32_t BestandOntbreekt = 4;     // a file named on the command line
inline constexpr std::uint32_t StartnrTeLang = 20;       // quick entry: more than 5 characters
inline constexpr std::uint32_t GeenStartnrs = 21;        // quick entry: no lines
inline constexpr std::uint32_t DubbeleStartnrs = 22;     // quick entry: a start number twice
inline constexpr std::uint32_t GeenNummers = 23;         // quick entry: under half are numbers
inline constexpr std::uint32_t OngeldigUitslagnr = 24;   // quick entry: no such result
inline constexpr std::uint32_t PuntenBuitenBereik = 50;  // points table: not 0..500
inline constexpr std::uint32_t OngeldigeWaarde = 51;     // not a number
inline constexpr std::uint32_t LagerMeerPunten = 52;     // points table: a lower place more
inline constexpr std::uint32_t HogerMinderPunten = 53;   // points table: a higher place fewer
inline constexpr std::uint32_t MaxUitslagen = 60;        // a class holds 99 results
inline constexpr std::uint32_t GeenTellende = 70;        // standings without counting results
inline constexpr std::uint32_t GeenBestand = 80;         // the file to add from is missing
inline constexpr std::uint32_t GeenFinishvolgorde = 99;  // adding needs finishing places
inline constexpr std::uint32_t NaamBestaat = 250;        // with the other row's position
inline constexpr std::uint32_t StartnrBestaat = 251;     // with the other row or line
inline constexpr std::uint32_t GeenFouten = 510;         // the result check found nothing
inline constexpr std::uint32_t TeWeinigStartnrs = 525;   // quick entry needs start numbers
}  // namespace meld

}  // namespace kzo
