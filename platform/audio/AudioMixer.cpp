/*
 * Mixes the voices through an OpenAL Soft loopback context, whose sources advance when samples are
 * rendered from it. One static Mixer holds the device, context, sources and clip buffers; a voice
 * keeps a source id and the generation it was made in, which Live checks before a voice touches
 * OpenAL. RenderSeconds turns time into whole frames for RenderFrames, which mixes them into the
 * capture and the WAV file, or just counts them when neither runs. CatchUp later mixes the counted
 * frames and drops the result. Nothing here locks.
 */
#include "platform/audio/AudioMixer.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

struct ClipBuffer {
  std::weak_ptr<const AudioClip> clip;  // the pointer alone could be reused by a new clip
  ALuint buffer = 0;
};

// The state behind the static AudioMixer calls and the voices. A non-null context means the device
// is open.
struct Mixer {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  LPALCRENDERSAMPLESSOFT render = nullptr;
  bool failed = false;  // logged once; not retried
  float listenerGain = -1.0f;  // as last given to the context (none yet): a set mixes every source again
  // Raised when a device opens and again when it closes. A new device may hand out the same source
  // ids, so an id counts only together with this number.
  uint64_t generation = 0;
  // The part of a frame RenderSeconds could not render yet, below 1 between calls.
  double pendingFrames = 0;
  // Frames rendered while nobody heard the mix (no capture, no recording): mixed only when
  // someone starts to listen or asks a source's state, so that the sources stand where they
  // would, and thrown away. Mixing a frame costs far more than the frame's sources.
  int64_t unheardFrames = 0;
  std::vector<float> block;
  std::vector<ALuint> sources;  // every live source, so that Reset can stop them
  std::map<const AudioClip*, ClipBuffer> buffers;
  bool capturing = false;
  std::vector<float> captured;
  std::FILE* wav = nullptr;
  int64_t recordedFrames = 0;
};

Mixer& State() {
  static Mixer mixer;
  return mixer;
}

// Writes the low byte first whatever the host's byte order: 0x1234 in 2 bytes comes out as 34 12.
void WriteLe(std::FILE* file, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) std::fputc(static_cast<int>((value >> (8 * i)) & 0xFF), file);
}

// Writes 44 bytes whatever the frame count, so a second header covers the first exactly. Each
// sample takes 2 bytes: 44100 stereo frames give 176400 data bytes, and the RIFF size, which
// leaves out its own first 8 bytes, is 176436.
void WriteWavHeader(std::FILE* file, int channels, int sampleRate, int64_t frames) {
  const uint32_t dataBytes = static_cast<uint32_t>(std::min<int64_t>(frames * channels * 2, 0xFFFFFFF0LL));
  std::fputs("RIFF", file);
  WriteLe(file, 36 + dataBytes, 4);
  std::fputs("WAVEfmt ", file);
  WriteLe(file, 16, 4);
  WriteLe(file, 1, 2);  // PCM
  WriteLe(file, static_cast<uint32_t>(channels), 2);
  WriteLe(file, static_cast<uint32_t>(sampleRate), 4);
  WriteLe(file, static_cast<uint32_t>(sampleRate * channels * 2), 4);
  WriteLe(file, static_cast<uint32_t>(channels * 2), 2);
  WriteLe(file, 16, 2);
  std::fputs("data", file);
  WriteLe(file, dataBytes, 4);
}

// Several loud voices can add up to more than 1, which would not fit 16 bits, so samples are
// clamped before scaling: 1.5 and 1.0 both become 32767, and 0.5 becomes 16384.
void WritePcm(std::FILE* file, const float* samples, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const float clamped = std::clamp(samples[i], -1.0f, 1.0f);
    const auto value = static_cast<int16_t>(std::lround(clamped * 32767.0f));
    WriteLe(file, static_cast<uint16_t>(value), 2);
  }
}

// Uploads a clip's samples once and hands the same buffer to later plays. Returns 0, which OpenAL
// takes as no buffer, for a clip without samples, with other than one or two channels, or whose
// upload fails.
ALuint BufferOf(const std::shared_ptr<const AudioClip>& clip) {
  Mixer& mixer = State();
  auto found = mixer.buffers.find(clip.get());
  if (found != mixer.buffers.end()) {
    // An entry whose clip has died locks to null and so differs from the clip in hand, even at the
    // same address; its samples are another clip's, so the entry is replaced.
    if (found->second.clip.lock() == clip) return found->second.buffer;
    alDeleteBuffers(1, &found->second.buffer);
    mixer.buffers.erase(found);
  }
  const std::vector<float>& samples = clip->Samples();
  const int channels = clip->Channels();
  if (samples.empty() || (channels != 1 && channels != 2)) return 0;
  std::vector<int16_t> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    pcm[i] = static_cast<int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
  }
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.data(),
               static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), clip->Frequency());
  if (alGetError() != AL_NO_ERROR) {
    Log::Warning("AudioMixer: clip {} could not be loaded", clip->Name());
    alDeleteBuffers(1, &buffer);
    return 0;
  }
  // Stored only after the error check, so a failed upload is tried again at the next play.
  mixer.buffers[clip.get()] = ClipBuffer{clip, buffer};
  return buffer;
}

bool Heard(const Mixer& mixer) { return mixer.capturing || mixer.wav != nullptr; }

// In blocks, so that a long frame (a stall) does not ask for one huge buffer.
constexpr int kBlock = 4096;

// Mixes the counted frames to move the sources on, leaving the result in the scratch block:
// neither the capture nor the WAV file receives it. 10000 frames go as 4096, 4096 and 1808.
void CatchUp() {
  Mixer& mixer = State();
  while (mixer.context && mixer.unheardFrames > 0) {
    const int count = static_cast<int>(std::min<int64_t>(mixer.unheardFrames, kBlock));
    mixer.block.resize(static_cast<size_t>(count) * AudioMixer::Channels);
    mixer.render(mixer.device, mixer.block.data(), count);
    mixer.unheardFrames -= count;
  }
  mixer.unheardFrames = 0;
}

// True when the id still names a source of the open device. Id 0 marks a voice that never got one.
bool Live(uint32_t source, uint64_t generation) {
  const Mixer& mixer = State();
  return source != 0 && mixer.context != nullptr && generation == mixer.generation;
}

}  // namespace

// --- AudioVoice

AudioVoice::AudioVoice() {
  // The first voice opens the device. When that fails, source_ stays 0, and the other methods then
  // return without doing anything.
  if (!AudioMixer::Open()) return;
  Mixer& mixer = State();
  ALuint source = 0;
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) {
    Log::Warning("AudioMixer: no more sources; a sound plays silently");
    return;
  }
  // The source sits at the listener's own position with no falloff, so loudness depends on the
  // gains alone.
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
  alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
  // Set after the error check, so a voice that got no source never passes Live.
  source_ = source;
  generation_ = mixer.generation;
  mixer.sources.push_back(source);
}

AudioVoice::~AudioVoice() {
  // Close has already deleted the sources of its device, so a voice that outlives it must leave
  // the id alone.
  if (!Live(source_, generation_)) return;
  Mixer& mixer = State();
  alSourceStop(source_);
  // OpenAL refuses to delete a buffer that a source still holds, so the source lets go of it
  // first.
  alSourcei(source_, AL_BUFFER, 0);
  ALuint source = source_;
  alDeleteSources(1, &source);
  std::erase(mixer.sources, source_);
}

void AudioVoice::Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float gain, float pitch,
                      float offsetSeconds) {
  if (!Live(source_, generation_) || !clip) return;
  // OpenAL does not let a playing or paused source change its buffer, so the source is stopped
  // before the new one is attached.
  alSourceStop(source_);
  const ALuint buffer = BufferOf(clip);
  // Done for buffer 0 as well: it takes the previous clip off the source, so that clip cannot be
  // heard in place of one without samples.
  alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
  if (buffer == 0) return;
  // Set before the start, so the first samples mixed already have the right loop, gain and pitch.
  SetLooping(loop);
  SetGain(gain);
  SetPitch(pitch);
  alSourcePlay(source_);
  if (offsetSeconds > 0) SetOffset(offsetSeconds);
}

void AudioVoice::Stop() {
  if (Live(source_, generation_)) alSourceStop(source_);
}

void AudioVoice::Pause() {
  if (Live(source_, generation_)) alSourcePause(source_);
}

void AudioVoice::Resume() {
  if (!Live(source_, generation_)) return;
  ALint state = 0;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  // Playing a source that is already playing would start it over, and a stopped one would begin
  // again, so only a paused one is resumed.
  if (state == AL_PAUSED) alSourcePlay(source_);
}

void AudioVoice::SetGain(float gain) {
  if (!Live(source_, generation_) || !std::isfinite(gain)) return;
  gain = std::max(gain, 0.0f);
  // The gain is at least 0 here and sent_ starts at -1, so the first value always goes through.
  if (gain == sent_.gain) return;
  sent_.gain = gain;
  alSourcef(source_, AL_GAIN, gain);
}

// A pitch of -2 is sent as 2, and 0 as 0.01, which is almost a standstill.
void AudioVoice::SetPitch(float pitch) {
  if (!Live(source_, generation_) || !std::isfinite(pitch)) return;
  // OpenAL takes only a positive pitch; time runs at |pitch| as the sources count it.
  pitch = std::max(std::fabs(pitch), 0.01f);
  if (pitch == sent_.pitch) return;
  sent_.pitch = pitch;
  alSourcef(source_, AL_PITCH, pitch);
}

void AudioVoice::SetLooping(bool loop) {
  // The stored value starts at -1, which equals neither 0 nor 1, so the first set is always sent.
  if (!Live(source_, generation_) || static_cast<int>(loop) == sent_.looping) return;
  sent_.looping = loop ? 1 : 0;
  alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

// Not remembered in sent_ like the other settings: the position moves on as the source plays, so
// the same value can be a real change.
void AudioVoice::SetOffset(float seconds) {
  if (Live(source_, generation_) && std::isfinite(seconds)) alSourcef(source_, AL_SEC_OFFSET, std::max(seconds, 0.0f));
}

// A source reaches its end only by being mixed, so the frames counted so far are mixed before its
// state is read. The call is therefore not a cheap query after a long unheard stretch.
bool AudioVoice::IsSounding() const {
  if (!Live(source_, generation_)) return false;
  CatchUp();
  ALint state = 0;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

// --- AudioMixer

bool AudioMixer::Open() {
  Mixer& mixer = State();
  // An open device is reused, and a failure is remembered, so the voices made later neither try
  // again nor repeat the error.
  if (mixer.context) return true;
  if (mixer.failed) return false;
  // Loopback is an OpenAL extension, so its functions are looked up at run time and may be absent.
  auto openLoopback =
      reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  if (!openLoopback) {
    mixer.failed = true;
    Log::Error("AudioMixer: OpenAL has no loopback device; sound is silent");
    return false;
  }
  mixer.device = openLoopback(nullptr);
  if (!mixer.device) {
    mixer.failed = true;
    Log::Error("AudioMixer: the loopback device did not open; sound is silent");
    return false;
  }
  mixer.render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(mixer.device, "alcRenderSamplesSOFT"));
  // Pairs of key and value ended by 0. They must agree with how the mix is read: blocks of
  // interleaved stereo floats at SampleRate.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                               ALC_FREQUENCY, SampleRate, ALC_HRTF_SOFT, ALC_FALSE, 0};
  mixer.context = mixer.render ? alcCreateContext(mixer.device, attributes) : nullptr;
  if (!mixer.context || !alcMakeContextCurrent(mixer.context)) {
    Log::Error("AudioMixer: no float stereo context on the loopback device; sound is silent");
    // Undoes what was opened so far, context before device, so that a null context keeps meaning
    // closed.
    if (mixer.context) alcDestroyContext(mixer.context);
    alcCloseDevice(mixer.device);
    mixer.context = nullptr;
    mixer.device = nullptr;
    mixer.failed = true;
    return false;
  }
  ++mixer.generation;
  // A new context has its own default gain, so the next render must send the listener's again.
  mixer.listenerGain = -1.0f;
  alDistanceModel(AL_NONE);
  // A static, so the handler is registered once even if the device is closed and opened again.
  // State() was called above, so its Mixer was built earlier and is destroyed after this handler
  // has run.
  static const bool closesAtExit = [] { return std::atexit([] { AudioMixer::Close(); }) == 0; }();
  (void)closesAtExit;
  return true;
}

bool AudioMixer::IsOpen() { return State().context != nullptr; }

void AudioMixer::RenderSeconds(double seconds) {
  Mixer& mixer = State();
  if (!mixer.context || !std::isfinite(seconds) || seconds <= 0) return;
  // At 0.016 s a call asks for 705.6 frames: the first renders 705 and keeps 0.6, the next has
  // 706.2, renders 706 and keeps 0.2. Without the carry the mix would fall behind real time.
  mixer.pendingFrames += seconds * SampleRate;
  const auto frames = static_cast<int>(std::floor(mixer.pendingFrames));
  mixer.pendingFrames -= frames;
  RenderFrames(frames);
}

// Brings the master volume to the context first, then either counts the frames or mixes them in
// blocks of at most kBlock.
void AudioMixer::RenderFrames(int frames) {
  Mixer& mixer = State();
  if (!mixer.context || frames <= 0) return;
  if (const float gain = AudioListener::Volume(); gain != mixer.listenerGain) {
    mixer.listenerGain = gain;
    alListenerf(AL_GAIN, gain);
  }
  if (!Heard(mixer)) {
    mixer.unheardFrames += frames;
    return;
  }
  while (frames > 0) {
    const int count = std::min(frames, kBlock);
    mixer.block.resize(static_cast<size_t>(count) * Channels);
    mixer.render(mixer.device, mixer.block.data(), count);
    if (mixer.capturing) mixer.captured.insert(mixer.captured.end(), mixer.block.begin(), mixer.block.end());
    if (mixer.wav) {
      WritePcm(mixer.wav, mixer.block.data(), mixer.block.size());
      // Counted in frames, not samples, as the WAV header's size is worked out from frames.
      mixer.recordedFrames += count;
    }
    frames -= count;
  }
}

// Frames counted earlier are mixed away first, so the capture's frame 0 is the first one rendered
// after this call. An earlier capture is dropped.
void AudioMixer::StartCapture() {
  CatchUp();
  State().capturing = true;
  State().captured.clear();
}

// The samples stay readable until the next StartCapture or Reset.
void AudioMixer::StopCapture() { State().capturing = false; }

// The mixer's own vector: a later render during a capture makes it grow and may move its samples.
const std::vector<float>& AudioMixer::Captured() { return State().captured; }

bool AudioMixer::StartRecording(const std::filesystem::path& file) {
  // A recording still running is finished first, so that its header gets the real sizes.
  StopRecording();
  Mixer& mixer = State();
  mixer.wav = std::fopen(file.string().c_str(), "wb");
  if (!mixer.wav) {
    Log::Error("AudioMixer: cannot write {}", file.string());
    return false;
  }
  mixer.recordedFrames = 0;
  // Holds the place at the start of the file; StopRecording writes the real sizes there.
  WriteWavHeader(mixer.wav, Channels, SampleRate, 0);
  if (!Open()) return false;
  CatchUp();
  return true;
}

void AudioMixer::StopRecording() {
  Mixer& mixer = State();
  // Returns at once when nothing is recorded, so Reset and StartRecording can call it without
  // asking.
  if (!mixer.wav) return;
  // The sizes are known only now: write the header again over the first one.
  std::fseek(mixer.wav, 0, SEEK_SET);
  WriteWavHeader(mixer.wav, Channels, SampleRate, mixer.recordedFrames);
  std::fclose(mixer.wav);
  mixer.wav = nullptr;
}

// Keeps its value after StopRecording, until the next recording starts.
int64_t AudioMixer::RecordedFrames() { return State().recordedFrames; }

bool AudioMixer::WriteWav(const std::filesystem::path& file, const std::vector<float>& interleaved, int channels,
                          int sampleRate) {
  if (channels <= 0 || sampleRate <= 0) return false;
  std::FILE* out = std::fopen(file.string().c_str(), "wb");
  if (!out) {
    Log::Error("AudioMixer: cannot write {}", file.string());
    return false;
  }
  WriteWavHeader(out, channels, sampleRate, static_cast<int64_t>(interleaved.size()) / channels);
  // Leaves out samples that do not fill a last frame, to agree with the header: 5 stereo samples
  // are written as 2 frames, 4 samples.
  WritePcm(out, interleaved.data(), interleaved.size() - interleaved.size() % static_cast<size_t>(channels));
  // Closing flushes what is still buffered, so a failure at that point also gives false.
  return std::fclose(out) == 0;
}

// Takes stereo samples, as Captured returns them. The range is cut to what exists: in 100 frames,
// 20 from frame 90 become [90, 100), and 10 from frame -5 become [0, 5). An empty range or an
// unknown channel gives 0, which also avoids dividing by zero.
float AudioMixer::Rms(const std::vector<float>& interleaved, int64_t firstFrame, int64_t frameCount, int channel) {
  const int64_t total = static_cast<int64_t>(interleaved.size()) / Channels;
  const int64_t begin = std::clamp<int64_t>(firstFrame, 0, total);
  const int64_t end = std::clamp<int64_t>(firstFrame + frameCount, begin, total);
  if (end == begin || channel < 0 || channel >= Channels) return 0.0f;
  double sum = 0;
  for (int64_t frame = begin; frame < end; ++frame) {
    const double sample = interleaved[static_cast<size_t>(frame * Channels + channel)];
    sum += sample * sample;
  }
  return static_cast<float>(std::sqrt(sum / static_cast<double>(end - begin)));
}

void AudioMixer::Reset() {
  StopRecording();
  Mixer& mixer = State();
  mixer.capturing = false;
  mixer.captured.clear();
  // clear alone would keep the memory, and a capture takes 88200 floats a second.
  mixer.captured.shrink_to_fit();
  mixer.pendingFrames = 0;
  mixer.unheardFrames = 0;  // every source stops: where they stood no longer matters
  // The sources are stopped but not deleted, so their voices can play again. After Close the list
  // is empty and this does nothing.
  for (ALuint source : mixer.sources) alSourceStop(source);
}

// Takes things down in the order OpenAL needs: sources, then the buffers they held, then the
// context, then the device. Voices may outlive this call; a later Open makes a fresh device for
// new ones.
void AudioMixer::Close() {
  Reset();
  Mixer& mixer = State();
  if (!mixer.context) return;
  for (ALuint source : mixer.sources) {
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
  }
  if (!mixer.sources.empty()) alDeleteSources(static_cast<ALsizei>(mixer.sources.size()), mixer.sources.data());
  mixer.sources.clear();
  for (auto& [clip, entry] : mixer.buffers) alDeleteBuffers(1, &entry.buffer);
  mixer.buffers.clear();
  mixer.unheardFrames = 0;
  // A context must not be current when it is destroyed.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(mixer.context);
  alcCloseDevice(mixer.device);
  mixer.context = nullptr;
  mixer.device = nullptr;
  ++mixer.generation;  // sources of the closed device are silent from now on
}

}  // namespace platform
