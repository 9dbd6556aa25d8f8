// The speed test's arithmetic and its readers of the service's documents:
// everything of a run that needs no network.

#include <QDomDocument>
#include <QDomElement>
#include <QDomNodeList>
#include <QJsonArray>
#include <QLocale>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "client/diagnostics/speedtest.h"
#include "client/log/log.h"

namespace corvane {

namespace {

// A coordinate of the service's XML; 0 for anything but a finite number
// ("nan" and "inf" read as numbers, and would make every distance NaN).
double readNumber(const QString& text) {
    // The C locale always reads a point as the decimal separator, whatever the user's settings. A
    // missing attribute arrives as an empty text, fails to convert and becomes 0 too.
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

// Averages what is left of a series after skipping its first values in time order, then cutting
// both ends in order of size. With 30 values, lowFraction 0.1 and dropHighest 5, k is 25 * 0.1 cut
// to 2, so sorted values 2 to 24 are averaged. A lowFraction of 0.8 averages only the highest
// fifth, which is how the latency windows use it.
template <typename T>
float trimmedMeanOf(const QList<T>& series, float lowFraction, int dropHighest, int skipFirst) {
    QList<float> copy;
    // The skip must happen before sorting, while positions still mean time. A series no longer
    // than skipFirst is kept whole: 10 values with a skip of 10 all count.
    const qsizetype skip = series.size() > skipFirst ? std::max(skipFirst, 0) : 0;
    copy.reserve(series.size() - skip);
    for (qsizetype i = skip; i < series.size(); ++i) {
        copy.append(static_cast<float>(series[i]));
    }
    std::sort(copy.begin(), copy.end());
    if (copy.isEmpty() || lowFraction >= 1.0f) {
        return 0.0f;
    }
    qsizetype first = 0;
    qsizetype last = copy.size();
    // With fewer than 8 values nothing is cut, and the result is the plain mean, highest values
    // included.
    if (copy.size() >= 8 && copy.size() > dropHighest && lowFraction > 0.0f) {
        auto k = static_cast<qsizetype>(static_cast<float>(copy.size() - dropHighest) * lowFraction);
        // At least two low values go, even when the fraction gives less: 10 values with 0.1 and
        // dropHighest 5 give k = 0, raised to 2, which leaves sorted values 2 to 4.
        k = std::max<qsizetype>(k, 2);
        first = k;
        last = copy.size() - dropHighest;
    }
    // A large dropHighest can leave nothing between the cuts: 8 values with 7 dropped give first 2
    // and last 1. Returning here avoids dividing by zero or less.
    if (first >= last) {
        return 0.0f;
    }
    float sum = 0.0f;
    for (qsizetype i = first; i < last; ++i) {
        sum += copy[i];
    }
    return sum / static_cast<float>(last - first);
}

QJsonArray floats(const QList<float>& values) {
    QJsonArray list;
    for (const float v : values) {
        list.append(static_cast<double>(v));
    }
    return list;
}

}  // namespace

// Fails only for an oversized body or a missing ip or isp; coordinates, ignored ids and thread
// count are optional.
std::optional<Speedtest::Config> Speedtest::parseConfig(const QByteArray& body, const QString& serverSettingsElement) {
    if (body.size() > kMaxXmlSize) {
        return std::nullopt;
    }
    QDomDocument document;
    // A document that does not parse stays empty and yields no client.
    document.setContent(body);
    Config config;
    const QDomNodeList clients = document.elementsByTagName(QStringLiteral("client"));
    // Exactly one client element is accepted. With none or several, ip and isp stay empty and the
    // check below rejects the document.
    if (clients.size() == 1) {
        const QDomElement client = clients.at(0).toElement();
        config.ip = client.attribute(QStringLiteral("ip"));
        config.isp = client.attribute(QStringLiteral("isp"));
        config.lat = readNumber(client.attribute(QStringLiteral("lat")));
        config.lon = readNumber(client.attribute(QStringLiteral("lon")));
    }
    if (config.ip.isEmpty() || config.isp.isEmpty()) {
        return std::nullopt;
    }
    const QDomNodeList settings = document.elementsByTagName(serverSettingsElement);
    if (settings.size() == 1) {
        const QString ids = settings.at(0).toElement().attribute(QStringLiteral("ignoreids"));
        for (const QString& id : ids.split(QLatin1Char(','), Qt::KeepEmptyParts)) {
            config.ignoreIds.insert(id);
        }
    }
    const QDomNodeList uploads = document.elementsByTagName(QStringLiteral("upload"));
    if (uploads.size() == 1) {
        bool ok = false;
        const int threads = uploads.at(0).toElement().attribute(QStringLiteral("threads")).toInt(&ok, 10);
        // An absent, unreadable or non-positive count leaves the Config default in place. The
        // count limits the number of upload streams, so a 0 let through could start none.
        if (ok && threads >= 1) {
            config.uploadThreads = threads;
        }
    }
    return config;
}

// Needs the Config of parseConfig first, for the ignored ids and the client's position. Servers
// keep the document's order; an oversized or unparsable body gives an empty list.
QList<Speedtest::Server> Speedtest::parseServers(const QByteArray& body, const Config& config) {
    QList<Server> servers;
    if (body.size() > kMaxXmlSize) {
        return servers;
    }
    QDomDocument document;
    document.setContent(body);
    const QDomNodeList elements = document.elementsByTagName(QStringLiteral("server"));
    for (int i = 0; i < elements.size(); ++i) {
        const QDomElement e = elements.at(i).toElement();
        Server server;
        server.url = e.attribute(QStringLiteral("url"));
        server.country = e.attribute(QStringLiteral("country"));
        server.lat = readNumber(e.attribute(QStringLiteral("lat")));
        server.lon = readNumber(e.attribute(QStringLiteral("lon")));
        server.id = e.attribute(QStringLiteral("id"));
        server.host = e.attribute(QStringLiteral("host"));
        server.name = e.attribute(QStringLiteral("name"));
        // A missing host does not exclude a server; a missing id, name or url does.
        if (server.id.isEmpty() || server.name.isEmpty() || server.url.isEmpty() ||
            config.ignoreIds.contains(server.id)) {
            continue;
        }
        server.distance = distanceKm(config.lat, config.lon, server.lat, server.lon);
        servers.append(server);
    }
    return servers;
}

// Haversine great-circle distance, rounded to four decimals of a kilometre. One degree of
// longitude on the equator gives 111.3195. Longitudes need no wrapping at the 180th meridian,
// since the squared sine is the same for a difference of 359 degrees as for 1.
double Speedtest::distanceKm(double lat1, double lon1, double lat2, double lon2) {
    constexpr double kRadians = std::numbers::pi / 180.0;
    constexpr double kEquatorialRadiusKm = 6378.137;
    const double phi1 = lat1 * kRadians;
    const double phi2 = lat2 * kRadians;
    const double dPhi = (lat1 - lat2) * kRadians;
    const double dLambda = (lon1 - lon2) * kRadians;
    const double h = std::pow(std::sin(dPhi / 2), 2) + std::cos(phi1) * std::cos(phi2) * std::pow(std::sin(dLambda / 2), 2);
    const double d = 2 * std::asin(std::sqrt(h)) * kEquatorialRadiusKm;
    return std::round(d * 10000) / 10000;
}

// Servers that answered come first, by latency, with distance breaking ties. The others follow by
// distance alone, their latency ignored because nothing was measured. Full ties keep their earlier
// order.
void Speedtest::sortByLatency(QList<Server>& servers) {
    std::stable_sort(servers.begin(), servers.end(), [](const Server& a, const Server& b) {
        const bool aMeasured = a.answers > 0;
        const bool bMeasured = b.answers > 0;
        if (aMeasured != bMeasured) {
            return aMeasured;
        }
        if (aMeasured && a.latency != b.latency) {
            return a.latency < b.latency;
        }
        return a.distance < b.distance;
    });
}

std::pair<QString, int> Speedtest::splitHostPort(const QString& host) {
    const QStringList parts = host.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    // Only a text with exactly one colon is split. Without a port, or with several colons as in a
    // bare IPv6 address, the whole text is the host and the port is 80; "name:" gives port 0.
    if (parts.size() == 2) {
        bool ok = false;
        const int port = parts[1].toInt(&ok, 10);
        // Outside 0 to 65535 a port would be cut to another one.
        return {parts[0], ok && port >= 0 && port <= 65535 ? port : 0};
    }
    return {host, 80};
}

float Speedtest::trimmedMean(const QList<int>& series, float lowFraction, int dropHighest, int skipFirst) {
    return trimmedMeanOf(series, lowFraction, dropHighest, skipFirst);
}

float Speedtest::trimmedMean(const QList<float>& series, float lowFraction, int dropHighest, int skipFirst) {
    return trimmedMeanOf(series, lowFraction, dropHighest, skipFirst);
}

// Bytes grow with the square of the size, scaled from 245388 at size 350; size 700 gives four
// times that, 981552.
float Speedtest::estimatedDownloadBytes(int size) {
    const float ratio = static_cast<float>(size) / 350.0f;
    return ratio * ratio * 245388.0f;
}

int Speedtest::pickDownloadSize(float speedMbps, int streams, int seconds) {
    // Without a measured speed the time below would divide by zero.
    if (speedMbps == 0.0f) {
        return 350;
    }
    // Sizes run from largest to smallest, so the first that fits is the largest that does. At 10
    // Mbps with 4 streams and 10 seconds, 2000 needs about 25.6 s and 1500 about 14.4 s, within
    // the 15 allowed, so 1500 is chosen.
    for (const int size : {4000, 3500, 3000, 2000, 1500, 1000, 750, 500, 350}) {
        const float time = estimatedDownloadBytes(size) * static_cast<float>(streams) * 8.0f / (speedMbps * 1000000.0f);
        if (time <= static_cast<float>(seconds + 5)) {
            return size;
        }
    }
    return 350;
}

int Speedtest::downloadStreams(float speedMbps) {
    return speedMbps >= 4 ? 4 : speedMbps >= 1 ? 2 : 1;
}

int Speedtest::uploadStreams(float speedMbps, int uploadThreads) {
    // The configured thread count matters only from 5 up to 100 Mbps; at 100 and above it is 4
    // streams regardless.
    return speedMbps >= 100 ? 4 : speedMbps >= 5 ? std::min(uploadThreads, 2) : 1;
}

// Turns a window's probes into latencies, deciding for each run of timeouts whether it shows a
// deep queue, and counts as timeoutMs per probe, or plain loss, and is left out.
QList<int> Speedtest::windowLatencies(const QList<std::optional<int>>& probes, int timeoutMs) {
    QList<int> rtts;
    const qsizetype count = probes.size();
    // Slow means over half the timeout. The bounds check lets the caller ask about the neighbours
    // of a run that touches either end of the window.
    const auto slow = [&](qsizetype i) { return i >= 0 && i < count && probes[i] && *probes[i] * 2 > timeoutMs; };
    for (qsizetype i = 0; i < count;) {
        if (probes[i]) {
            rtts.append(*probes[i]);
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < count && !probes[end]) {
            ++end;
        }
        // With a timeout of 1000, the probes 40, none, 600 become 40, 1000, 600, because 600 is
        // slow. Between fast neighbours a run counts only if it is at least a fifth of all probes:
        // two of ten, but not one of ten.
        if (slow(i - 1) || slow(end) || (end - i) * 5 >= count) {
            rtts.append(QList<int>(end - i, timeoutMs));
        }
        i = end;
    }
    return rtts;
}

QString Speedtest::bufferbloatGrade(int noloadRtt, int downloadRtt, int uploadRtt) {
    // finishUploadTest passes -1 for a window that measured nothing; 0 is a valid latency.
    if (noloadRtt < 0 || downloadRtt < 0 || uploadRtt < 0) {
        Log::debug("Invalid bufferbloat latencies");
        return {};
    }
    // A loaded latency of half the idle one or less is taken as a bad measurement: 40 idle rejects
    // 20 but accepts 21. The first comparison keeps 0 against 0 valid.
    if (uploadRtt < noloadRtt && noloadRtt >= 2 * uploadRtt) {
        Log::debug("Invalid bufferbloat upload latency");
        return {};
    }
    if (downloadRtt < noloadRtt && noloadRtt >= 2 * downloadRtt) {
        Log::debug("Invalid bufferbloat download latency");
        return {};
    }
    // The worse direction decides: 20 idle, 45 down and 90 up is an increase of 70, grade C. A
    // negative increase grades A+.
    const int increase = std::max(uploadRtt, downloadRtt) - noloadRtt;
    if (increase < 5) return QStringLiteral("A+");
    if (increase < 30) return QStringLiteral("A");
    if (increase < 60) return QStringLiteral("B");
    if (increase < 200) return QStringLiteral("C");
    if (increase < 400) return QStringLiteral("D");
    return QStringLiteral("F");
}

QString Speedtest::Server::describe() const {
    QString text;
    QTextStream out(&text);
    // The stream's default precision is six significant digits, so 1234.5678 km prints as 1234.57.
    out << "#" << id << " " << name << " (" << country << ") - " << latency << " ms (" << distance << " km)";
    out.flush();
    return text;
}

QJsonObject Speedtest::Result::toJson() const {
    // Volumes are converted from bytes to units of 1048576 bytes.
    QJsonObject json{
        {QStringLiteral("isp"), config.isp},
        {QStringLiteral("ip"), config.ip},
        {QStringLiteral("serverName"), bestServer.name},
        {QStringLiteral("serverCountry"), bestServer.country},
        {QStringLiteral("serverDistance"), bestServer.distance},
        {QStringLiteral("downloadSpeed"), static_cast<double>(downloadSpeed)},
        {QStringLiteral("downloadVolume"), static_cast<double>(downloadBytes) / 1048576.0},
        {QStringLiteral("downloadSamples"), floats(downloadSamples)},
        {QStringLiteral("uploadSpeed"), static_cast<double>(uploadSpeed)},
        {QStringLiteral("uploadVolume"), static_cast<double>(uploadBytes) / 1048576.0},
        {QStringLiteral("uploadSamples"), floats(uploadSamples)},
    };
    // Written only when true, so readers must take a missing key as false.
    if (uploadPartial) {
        json.insert(QStringLiteral("uploadPartial"), true);
    }
    // The grade may be empty here while the figures are still written; a window without latencies
    // shows as 0 ms.
    if (hasBufferbloat) {
        json.insert(QStringLiteral("bufferbloat"), QJsonObject{
            {QStringLiteral("grade"), grade},
            {QStringLiteral("noloadRtt"), latency.noloadRtt},
            {QStringLiteral("noloadJitter"), static_cast<double>(latency.noloadJitter)},
            {QStringLiteral("downloadRtt"), latency.downloadRtt},
            {QStringLiteral("downloadJitter"), static_cast<double>(latency.downloadJitter)},
            {QStringLiteral("uploadRtt"), latency.uploadRtt},
            {QStringLiteral("uploadJitter"), static_cast<double>(latency.uploadJitter)},
        });
    }
    return json;
}

}  // namespace corvane
