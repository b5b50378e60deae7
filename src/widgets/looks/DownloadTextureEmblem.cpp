/*
 * Loads a picture from a web address onto a sprite, within limits of size and time. SetTexture
 * puts back the layout's picture before it starts the routine, and the routine replaces it only
 * after both the request and the decoding have succeeded.
 */
#include "widgets/looks/DownloadTextureEmblem.hpp"

#include "platform/device/HttpClient.hpp"

namespace ozm {
namespace {

// Another player typed the address, so what comes from it is held to limits.
constexpr std::size_t kMaxBytes = 2 * 1024 * 1024;
constexpr int kMaxSide = 2048;
constexpr double kMaxSeconds = 15;

constexpr std::string_view kDownload = "download";

bool isWebAddress(std::string_view url) {
    const auto goesBeyond = [url](std::string_view scheme) {
        return url.starts_with(scheme) && url != scheme;
    };
    return goesBeyond("http://") || goesBeyond("https://");
}

}  // namespace

void DownloadTextureEmblem::SetTexture(const std::string& strURL) {
    // A slow earlier download could otherwise finish later and cover the newer picture.
    stopRoutine(kDownload);
    m_sprite.setPicture(mDefaultTex);
    if (isWebAddress(strURL)) startRoutine(kDownload, download(strURL));
}

Routine DownloadTextureEmblem::download(std::string url) {
    const HttpRequestPtr request = scene().service<HttpClient>().get(url, kMaxBytes);
    const double deadline = scene().clock().time + kMaxSeconds;
    while (!request->isDone() && scene().clock().time < deadline) co_await nextFrame();
    if (!request->succeeded()) co_return;

    if (PicturePtr picture = scene().service<Pictures>().decode(request->body, kMaxSide))
        m_sprite.setPicture(picture);
}

}  // namespace ozm
