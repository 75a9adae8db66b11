#include "PythonCodecs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace {

// Runs the script over the JSON `in` and gives its JSON answer, an empty array when it fails.
QJsonArray RunPython(const QString& script, const QJsonArray& in)
{
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), script});
    if (!python.waitForStarted(30000))
        return {};
    python.write(QJsonDocument(in).toJson(QJsonDocument::Compact));
    python.closeWriteChannel();
    if (!python.waitForFinished(60000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

// A script that reads [[codec, data], ...] and answers [result or null, ...], `call` turning
// one `data` under its `codec` into the result and raising `error` when the codec refuses it.
QString CodecScript(const char* call, const char* error)
{
    return QStringLiteral("import codecs, json, sys\n"
                          "out = []\n"
                          "for codec, data in json.load(sys.stdin):\n"
                          "    try:\n"
                          "        out.append(%1)\n"
                          "    except %2:\n"
                          "        out.append(None)\n"
                          "sys.stdout.write(json.dumps(out))\n")
        .arg(QLatin1String(call), QLatin1String(error));
}

}  // namespace

QList<std::optional<QString>> PythonDecoded(const QList<std::pair<QByteArray, QString>>& buffers)
{
    // The bytes go as hexadecimal and the texts come back as JSON, so that any text passes.
    static const QString Script =
        CodecScript("codecs.decode(bytes.fromhex(data), codec, 'strict')", "UnicodeDecodeError");
    QList<std::optional<QString>> texts(buffers.size());
    QJsonArray in;
    for (const auto& [bytes, codec] : buffers)
        in.append(QJsonArray{codec, QString::fromLatin1(bytes.toHex())});
    const QJsonArray out = RunPython(Script, in);
    for (qsizetype i = 0; i < texts.size() && i < out.size(); ++i) {
        if (out[i].isString())
            texts[i] = out[i].toString();
    }
    return texts;
}

QList<std::optional<QByteArray>> PythonEncoded(const QList<std::pair<QString, QString>>& texts)
{
    static const QString Script = CodecScript("codecs.encode(data, codec, 'strict').hex()", "UnicodeEncodeError");
    QList<std::optional<QByteArray>> bytes(texts.size());
    QJsonArray in;
    for (const auto& [text, codec] : texts)
        in.append(QJsonArray{codec, text});
    const QJsonArray out = RunPython(Script, in);
    for (qsizetype i = 0; i < bytes.size() && i < out.size(); ++i) {
        if (out[i].isString())
            bytes[i] = QByteArray::fromHex(out[i].toString().toLatin1());
    }
    return bytes;
}
