#include "platform/qt/mpv/MpvHandle.h"

#include <QMetaObject>
#include <cstdio>
#include <vector>

#include "platform/MediaAddress.h"

namespace sylvor {

namespace {

// The players show only their picture and leave keys, mouse and cursor to the program; nothing
// from the user's own mpv set-up applies. Volume is applied in floating point so that it is
// exact, and an address that does not answer is given up after a bounded time. Sound goes to
// the sound servers or the sound card; where none works, to no output, so that the player goes
// on in silence (other outputs, through libraries of their own, have crashed on machines
// without sound).
const MpvOptions kProgramOptions = {
    {"config", "no"},
    {"terminal", "no"},
    {"load-scripts", "no"},
    {"ytdl", "no"},
    {"osc", "no"},
    {"input-default-bindings", "no"},
    {"input-vo-keyboard", "no"},
    {"input-cursor", "no"},
    {"cursor-autohide", "no"},
    {"idle", "yes"},
    {"keep-open", "no"},
    {"audio-display", "no"},
    {"audio-format", "float"},
    {"network-timeout", "10"},
    {"vo", "null"},
    {"ao", "pipewire,pulse,alsa,null"},
    // Files and the web only: what a ritual names opens no device, socket or other protocol of
    // FFmpeg's (the rule the program applies first, told to the player as well), follows no
    // reference out of a file and takes no unsafe entry from a playlist.
    {"stream-lavf-o", "protocol_whitelist=[file,http,https,tcp,tls,crypto]"},
    {"demuxer-lavf-o", "protocol_whitelist=[file,http,https,tcp,tls,crypto]"},
    {"access-references", "no"},
    {"load-unsafe-playlists", "no"},
};

}  // namespace

MpvHandle::MpvHandle(const MpvOptions& options) : handle_(mpv_create()) {
  if (handle_ == nullptr) return;
  for (const auto& option : options) {
    if (option.first == "ao") ownAudioOutput_ = false;
  }
  for (const MpvOptions* list : {&kProgramOptions, &options}) {
    for (const auto& [name, value] : *list) {
      mpv_set_option_string(handle_, name.c_str(), value.c_str());
    }
  }
  if (mpv_initialize(handle_) < 0) {
    mpv_terminate_destroy(handle_);
    handle_ = nullptr;
    return;
  }
  mpv_request_log_messages(handle_, "error");
  mpv_set_wakeup_callback(handle_, &MpvHandle::Wakeup, this);
}

MpvHandle::~MpvHandle() {
  if (handle_ == nullptr) return;
  mpv_set_wakeup_callback(handle_, nullptr, nullptr);
  StopNow();
  mpv_terminate_destroy(handle_);
}

void MpvHandle::StopNow() {
  const char* stop[] = {"stop", nullptr};
  if (handle_ != nullptr) mpv_command(handle_, stop);
}

void MpvHandle::Wakeup(void* self) {
  auto* handle = static_cast<MpvHandle*>(self);
  if (handle->drainPosted_.exchange(true)) return;
  QMetaObject::invokeMethod(
      &handle->context_, [handle] { handle->DrainEvents(); }, Qt::QueuedConnection);
}

void MpvHandle::DrainEvents() {
  drainPosted_ = false;
  while (handle_ != nullptr) {
    const mpv_event* event = mpv_wait_event(handle_, 0);
    if (event->event_id == MPV_EVENT_NONE) break;
    if (event->event_id == MPV_EVENT_LOG_MESSAGE) {
      const auto* message = static_cast<const mpv_event_log_message*>(event->data);
      std::fprintf(stderr, "sylvor: mpv %s: %s", message->prefix,
                   LoggableText(message->text).c_str());
      continue;
    }
    if (event->event_id == MPV_EVENT_SET_PROPERTY_REPLY && event->error < 0) {
      std::fprintf(stderr, "sylvor: mpv refused a setting: %s\n", mpv_error_string(event->error));
    }
    if (handler_) handler_(*event);
  }
}

bool MpvHandle::Command(std::initializer_list<const char*> args, uint64_t reply) {
  if (handle_ == nullptr) return false;
  std::vector<const char*> list(args);
  list.push_back(nullptr);
  return mpv_command_async(handle_, reply, list.data()) >= 0;
}

// mpv copies the values before these return.
void MpvHandle::SetString(const char* name, const std::string& value) {
  const char* text = value.c_str();
  if (handle_ != nullptr) mpv_set_property_async(handle_, 0, name, MPV_FORMAT_STRING, &text);
}

void MpvHandle::SetDouble(const char* name, double value) {
  if (handle_ != nullptr) mpv_set_property_async(handle_, 0, name, MPV_FORMAT_DOUBLE, &value);
}

void MpvHandle::SetFlag(const char* name, bool value) {
  int flag = value ? 1 : 0;
  if (handle_ != nullptr) mpv_set_property_async(handle_, 0, name, MPV_FORMAT_FLAG, &flag);
}

void MpvHandle::Observe(const char* name, mpv_format format) {
  if (handle_ != nullptr) mpv_observe_property(handle_, 0, name, format);
}

}  // namespace sylvor
