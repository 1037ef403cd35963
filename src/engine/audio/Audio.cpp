/*
 * Loads sound clips by name and lends out the channels they play on, either through SDL_mixer on a
 * real device or silently on the null backend. A clip's length is parsed from its WAV or Ogg file,
 * so it is known with no device open. A channel goes through acquireChannel, startChannel and
 * releaseChannel in that order; its number indexes both taken_ and nullBusy_, which therefore have
 * to grow together. The backend is settled in the constructor and stays the same afterwards.
 * Looking up or listing clips needs a current World.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// Doubling from 16 gives 32, 64, 128 and 256, which lands exactly on kMaxChannels. acquireChannel
// tests the limit only before it doubles, so a first size of 24 would overshoot to 384.
constexpr int kFirstChannels = 16;
constexpr int kMaxChannels = 256;
constexpr int kMixVolumeMax = MIX_MAX_VOLUME;

// Built byte by byte, so the host's byte order does not matter. The top byte is widened to
// unsigned first, since 128 or more shifted by 24 does not fit an int.
uint32_t le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

bool readFile(const fs::path& path, std::vector<unsigned char>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// Walks the RIFF chunks until it meets the sound data. With 176400 data bytes, blocks of 4 bytes
// and 44100 Hz there are 44100 frames, so the length is 1 second. The format chunk has to come
// before the data chunk, as the length cannot be worked out without it.
bool wavInfo(const std::vector<unsigned char>& d, AudioFileInfo& info, std::string& error) {
  if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) || std::memcmp(d.data() + 8, "WAVE", 4)) {
    error = "not a RIFF/WAVE file";
    return false;
  }
  size_t pos = 12;
  int channels = 0, blockAlign = 0;
  uint32_t rate = 0;
  bool haveFmt = false;
  while (pos + 8 <= d.size()) {
    const unsigned char* c = d.data() + pos;
    uint64_t size = le32(c + 4);
    size_t body = pos + 8;
    if (!std::memcmp(c, "fmt ", 4)) {
      if (size < 16 || body + 16 > d.size()) break;
      channels = le16(d.data() + body + 2);
      rate = le32(d.data() + body + 4);
      blockAlign = le16(d.data() + body + 12);
      haveFmt = true;
    } else if (!std::memcmp(c, "data", 4)) {
      if (!haveFmt || channels <= 0 || rate == 0 || blockAlign <= 0) {
        error = "bad or missing format chunk";
        return false;
      }
      uint64_t avail = d.size() - body;  // a cut-off file plays what it has
      uint64_t bytes = std::min<uint64_t>(size, avail);
      info.frequency = static_cast<int>(rate);
      info.channels = channels;
      info.length = static_cast<float>(static_cast<double>(bytes / blockAlign) / rate);
      return true;
    }
    // Chunks are padded to an even size, and the size field leaves the padding out: a 5-byte chunk
    // whose body starts at 20 puts the next chunk at 26.
    pos = body + size + (size & 1);
  }
  error = "no sound data";
  return false;
}

bool oggInfo(const std::vector<unsigned char>& d, AudioFileInfo& info, std::string& error) {
  // First page: the Vorbis identification header.
  if (d.size() < 28 || std::memcmp(d.data(), "OggS", 4)) {
    error = "not an Ogg file";
    return false;
  }
  // The fixed part of a page header is 27 bytes, the last of which counts the segment table
  // entries after it. With one entry the packet starts at byte 28.
  size_t segments = d[26];
  size_t packet = 27 + segments;
  if (packet + 16 > d.size() || d[packet] != 1 || std::memcmp(d.data() + packet + 1, "vorbis", 6)) {
    error = "not an Ogg Vorbis stream";
    return false;
  }
  int channels = d[packet + 11];
  uint32_t rate = le32(d.data() + packet + 12);
  if (channels <= 0 || rate == 0) {
    error = "bad Vorbis header";
    return false;
  }
  // Last page: its granule position is the stream's length in samples.
  for (size_t i = d.size() - 27 + 1; i-- > 0;) {
    if (d[i] != 'O' || std::memcmp(d.data() + i, "OggS", 4)) continue;
    // The granule position is a little-endian 64-bit number at byte 6 of the page, hence the loop
    // from its highest byte down. A value of 88200 at 44100 Hz means 2 seconds.
    uint64_t granule = 0;
    for (int b = 7; b >= 0; --b) granule = (granule << 8) | d[i + 6 + static_cast<size_t>(b)];
    if (granule == ~uint64_t{0}) continue;  // a page where no packet ends
    info.frequency = static_cast<int>(rate);
    info.channels = channels;
    info.length = static_cast<float>(static_cast<double>(granule) / rate);
    return true;
  }
  error = "no final Ogg page";
  return false;
}

// A plain name below the audio folder: no climbing out, no absolute paths.
bool safeClipName(const std::string& name) {
  if (name.empty() || name.find('\0') != std::string::npos || name.front() == '/' || name.front() == '\\') return false;
  // Whole path parts are compared, so "a..b" is accepted while "ui/../x" is refused.
  for (const fs::path& part : fs::path(name))
    if (part == "..") return false;
  return !fs::path(name).has_root_name();
}

bool wantsNullBackend() {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  if (driver && !std::strcmp(driver, "dummy")) return true;
  World* w = World::currentOrNull();
  return w && w->config().headless;
}

}  // namespace

// The extension picks the parser, ignoring case; anything other than .ogg is read as WAV and fails
// there when the RIFF header is absent.
bool readAudioFileInfo(const fs::path& path, AudioFileInfo& info, std::string& error) {
  std::vector<unsigned char> data;
  if (!readFile(path, data)) {
    error = "cannot be read";
    return false;
  }
  std::string ext = path.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (ext == ".ogg") return oggInfo(data, info, error);
  return wavInfo(data, info, error);
}

// ---------------------------------------------------------------- system

AudioSystem::AudioSystem() : AudioSystem(wantsNullBackend() ? AudioBackend::Null : AudioBackend::Mixer) {}

// backend_ starts as Null and changes only once the mixer has opened, so a failed device needs no
// further handling. The channel tables are filled on both backends.
AudioSystem::AudioSystem(AudioBackend wanted) {
  if (wanted == AudioBackend::Mixer && openMixer()) backend_ = AudioBackend::Mixer;
  taken_.assign(kFirstChannels, false);
  nullBusy_.assign(kFirstChannels, false);
  if (backend_ == AudioBackend::Mixer) Mix_AllocateChannels(kFirstChannels);
}

AudioSystem::~AudioSystem() { closeMixer(); }

// sdlAudio_ and mixerOpen_ record how far opening got, which lets closeMixer undo just those
// steps, also after a failure halfway.
bool AudioSystem::openMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::warning("No sound device ({}); sounds keep time silently", SDL_GetError());
    return false;
  }
  sdlAudio_ = true;
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log::warning("The sound device could not be opened ({}); sounds keep time silently", Mix_GetError());
    closeMixer();
    return false;
  }
  mixerOpen_ = true;
  return true;
}

// The order matters: channels are halted before their chunks are freed, and chunks are freed
// before the device closes. chunk_ is cleared because a source may still hold the clip through its
// shared_ptr. A second call does nothing, as both flags are reset.
void AudioSystem::closeMixer() {
  if (mixerOpen_) {
    Mix_HaltChannel(-1);
    for (auto& [name, c] : clips_)
      if (c && c->chunk_) {
        Mix_FreeChunk(c->chunk_);
        c->chunk_ = nullptr;
      }
    Mix_CloseAudio();
    mixerOpen_ = false;
  }
  if (sdlAudio_) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    sdlAudio_ = false;
  }
}

std::shared_ptr<const AudioClip> AudioSystem::clip(std::string_view name) {
  std::string key(name);
  if (auto it = clips_.find(key); it != clips_.end()) return it->second;
  // The empty slot is made before anything can fail, so each early return below leaves a nullptr
  // behind and the next request for that name ends at the lookup above, without another log line.
  auto& slot = clips_[key];
  Assets& assets = World::current().assets();
  if (!safeClipName(key)) {
    log::error("Refused sound clip name \"{}\"", key);
    return nullptr;
  }
  fs::path path;
  for (const char* ext : {".wav", ".ogg"}) {
    std::string file = "audio/" + key + ext;
    if (assets.exists(file)) {
      path = assets.resolve(file);
      break;
    }
  }
  if (path.empty()) {
    log::error("No sound clip \"{}\" in {}", key, (assets.root() / "audio").string());
    return nullptr;
  }
  AudioFileInfo info;
  std::string error;
  if (!readAudioFileInfo(path, info, error)) {
    log::error("Sound clip {} is unusable: {}", path.string(), error);
    return nullptr;
  }
  auto c = std::make_shared<AudioClip>();
  c->name_ = key;
  c->length_ = info.length;
  c->frequency_ = info.frequency;
  c->channels_ = info.channels;
  if (backend_ == AudioBackend::Mixer) {
    c->chunk_ = Mix_LoadWAV(path.string().c_str());
    if (!c->chunk_) {
      log::error("Sound clip {} could not be decoded: {}", path.string(), Mix_GetError());
      return nullptr;
    }
  }
  slot = c;
  return c;
}

std::vector<std::string> AudioSystem::clipNames() const {
  std::vector<std::string> names;
  std::error_code ec;
  fs::path dir = World::current().assets().root() / "audio";
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::string ext = it->path().extension().string();
    if (ext == ".wav" || ext == ".ogg") names.push_back(it->path().stem().string());
  }
  std::sort(names.begin(), names.end());
  // A clip present as both .wav and .ogg yields the same stem twice; sorting has put the two side
  // by side, where unique can drop one.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

// Takes the lowest free channel. When none is free the tables double, and the first new index is
// used: with 16 taken, the caller gets channel 16.
int AudioSystem::acquireChannel() {
  auto it = std::find(taken_.begin(), taken_.end(), false);
  if (it == taken_.end()) {
    if (taken_.size() >= static_cast<size_t>(kMaxChannels)) {
      log::warning("All {} sound channels are playing; a sound is dropped", kMaxChannels);
      return -1;
    }
    size_t old = taken_.size();
    taken_.resize(old * 2, false);
    nullBusy_.resize(old * 2, false);
    if (backend_ == AudioBackend::Mixer) Mix_AllocateChannels(static_cast<int>(taken_.size()));
    it = taken_.begin() + static_cast<std::ptrdiff_t>(old);
  }
  *it = true;
  ++inUse_;
  return static_cast<int>(it - taken_.begin());
}

// A channel that is not taken is ignored, so releasing twice cannot count inUse_ down twice.
void AudioSystem::releaseChannel(int channel) {
  if (channel < 0 || channel >= static_cast<int>(taken_.size()) || !taken_[static_cast<size_t>(channel)]) return;
  stopChannel(channel);
  taken_[static_cast<size_t>(channel)] = false;
  --inUse_;
}

void AudioSystem::startChannel(int channel, const AudioClip& clip, bool loop, float volume) {
  if (channel < 0 || channel >= static_cast<int>(taken_.size())) return;
  // Set on both backends, though only the null one reads it in channelBusy.
  nullBusy_[static_cast<size_t>(channel)] = true;
  if (backend_ != AudioBackend::Mixer || !clip.chunk_) return;
  setChannelVolume(channel, volume);
  if (Mix_PlayChannel(channel, clip.chunk_, loop ? -1 : 0) < 0)
    log::warning("Sound \"{}\" could not start: {}", clip.name(), Mix_GetError());
}

// The range check also keeps -1 away from SDL_mixer, which takes it to mean every channel; the
// pause, resume and volume calls guard against it too.
void AudioSystem::stopChannel(int channel) {
  if (channel < 0 || channel >= static_cast<int>(taken_.size())) return;
  nullBusy_[static_cast<size_t>(channel)] = false;
  if (backend_ == AudioBackend::Mixer) Mix_HaltChannel(channel);
}

void AudioSystem::pauseChannel(int channel) {
  if (backend_ == AudioBackend::Mixer && channel >= 0) Mix_Pause(channel);
}

void AudioSystem::resumeChannel(int channel) {
  if (backend_ == AudioBackend::Mixer && channel >= 0) Mix_Resume(channel);
}

void AudioSystem::setChannelVolume(int channel, float volume) {
  if (backend_ != AudioBackend::Mixer || channel < 0) return;
  // Adding 0.5 rounds to the nearest step: with a maximum of 128, a volume of 0.7 gives 89.6 and
  // becomes 90.
  Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * kMixVolumeMax + 0.5f));
}

bool AudioSystem::channelBusy(int channel) const {
  if (channel < 0 || channel >= static_cast<int>(taken_.size())) return false;
  if (backend_ == AudioBackend::Mixer) return Mix_Playing(channel) != 0;
  return nullBusy_[static_cast<size_t>(channel)];
}

}  // namespace eng
