/*
 * Production implementation of the transport environment: TCP connects go straight to QTcpSocket,
 * the serial list comes from QSerialPortInfo, serial ports are opened through termios, and HID
 * goes through hidapi. MakeSystemTransportEnvironment is the only way out of this file to the
 * environment class; OpenRawSerialPort is also exported on its own. The HID backend calls hid_init
 * once, lazily, before its first enumerate or open. Each opened HID device reads its output report
 * length from sysfs when it opens and keeps the path, so a later failure can be told apart from an
 * unplug.
 */
#include "link/transport/HidReportDescriptor.h"
#include "link/transport/TransportEnvironment.h"

#include <QCollator>
#include <QFile>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <QTcpSocket>

#include <hidapi/hidapi.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace marlo {

namespace {

// Only the eight listed rates are supported; any other rate (14400, for example) maps to B0, and
// OpenRawSerialPort treats B0 as a failure and returns -1 before opening anything.
speed_t SpeedFor(int baudRate) {
  switch (baudRate) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return B0;
  }
}

// hidraw needs 64 bytes when the descriptor cannot be read; the processor's reports are that size.
constexpr int DefaultOutputReportLength = 64;

// Found once per opened device. For "/dev/hidraw3" the node is "hidraw3", and the descriptor is
// read from /sys/class/hidraw/hidraw3/device/report_descriptor.
int OutputLengthOf(const QString& devicePath) {
  // hidapi 0.13 cannot read the descriptor; sysfs has it for /dev/hidrawN.
  const QString node = QFileInfo(devicePath).fileName();
  QFile f(QStringLiteral("/sys/class/hidraw/%1/device/report_descriptor").arg(node));
  // An unreadable descriptor file, and a parsed length of 1 or less, both fall back to 64.
  if (!f.open(QIODevice::ReadOnly)) return DefaultOutputReportLength;
  const int length = OutputReportLengthFromDescriptor(f.readAll());
  return length > 1 ? length : DefaultOutputReportLength;
}

// Owns the hidapi handle and closes it on destruction; FLastError holds the errno-style code of
// the most recent failed write or read.
class HidapiDevice : public HidDevice {
public:
  HidapiDevice(hid_device* handle, QString path) : FHandle(handle), FPath(std::move(path)), FOutputLength(OutputLengthOf(FPath)) {}
  ~HidapiDevice() override { hid_close(FHandle); }

  int WriteReport(const QByteArray& report) override {
    // Returns hidapi's count of bytes written, or a negative value; only a failure updates
    // FLastError.
    const int n = hid_write(FHandle, reinterpret_cast<const unsigned char*>(report.constData()), static_cast<size_t>(report.size()));
    if (n < 0) FLastError = ErrorNow();
    return n;
  }

  int ReadReport(QByteArray& data, int timeoutMs) override {
    unsigned char buf[256];
    // A return of 0 means the time-out ran out without a report: data becomes empty and 0 is
    // returned, which is different from the -1 of a failure.
    const int n = hid_read_timeout(FHandle, buf, sizeof buf, timeoutMs);
    if (n < 0) {
      FLastError = ErrorNow();
      return -1;
    }
    // data is replaced only on success; after a failure the caller's buffer is left as it was.
    data = QByteArray(reinterpret_cast<const char*>(buf), n);
    return n;
  }

  int LastError() const override { return FLastError; }
  int OutputReportLength() const override { return FOutputLength; }

private:
  // hidapi reports failures as -1 only; a device node that vanished means an unplug.
  int ErrorNow() const {
    // errno is captured before QFile::exists, because the file check can overwrite it.
    const int e = errno;
    // A missing device node wins over errno: it reports ENODEV, so an unplug reads the same
    // whatever errno hidapi left behind.
    if (!QFile::exists(FPath)) return ENODEV;
    // errno 0 becomes EIO, so a failure never reports the no-error value 0.
    return e != 0 ? e : EIO;
  }

  hid_device* FHandle;
  QString FPath;
  int FOutputLength;
  int FLastError = 0;
};

class HidapiBackend : public HidBackend {
public:
  std::vector<HidDeviceInfo> Enumerate(quint16 vendorId, quint16 productId) override {
    Init();
    std::vector<HidDeviceInfo> out;
    // In hidapi, a vendor or product id of 0 matches any value; the list hidapi allocates is freed
    // below, after the paths have been copied out.
    hid_device_info* list = hid_enumerate(vendorId, productId);
    for (hid_device_info* d = list; d; d = d->next) {
      out.push_back({QString::fromLocal8Bit(d->path), d->vendor_id, d->product_id});
    }
    hid_free_enumeration(list);
    return out;
  }

  std::shared_ptr<HidDevice> Open(const QString& path) override {
    Init();
    // The path goes back through toLocal8Bit, the reverse of the fromLocal8Bit used in Enumerate,
    // so an enumerated path opens unchanged. A failed open gives nullptr.
    hid_device* handle = hid_open_path(path.toLocal8Bit().constData());
    if (!handle) return nullptr;
    return std::make_shared<HidapiDevice>(handle, path);
  }

private:
  static void Init() {
    static std::once_flag once;
    // call_once makes concurrent first calls from several threads run hid_init a single time; its
    // return value is not checked.
    std::call_once(once, [] { hid_init(); });
  }
};

class SystemTransportEnvironment : public TransportEnvironment {
public:
  void ConnectTcp(QTcpSocket& socket, const QString& address, quint16 port) override {
    socket.connectToHost(address, port);
  }

  QList<SerialPortEntry> SerialPorts() override {
    QList<SerialPortEntry> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
      ports.append({info.portName(), info.systemLocation()});
    }
    // Numeric mode sorts digit runs by value, so ttyUSB2 comes before ttyUSB10; this list order is
    // the order the connect scan tries the ports.
    QCollator natural;
    natural.setNumericMode(true);
    std::sort(ports.begin(), ports.end(),
              [&](const SerialPortEntry& a, const SerialPortEntry& b) { return natural.compare(a.portName, b.portName) < 0; });
    return ports;
  }

  int OpenSerialPort(const QString& systemLocation, int baudRate) override {
    return OpenRawSerialPort(systemLocation, baudRate);
  }

  HidBackend& Hid() override { return FHid; }

private:
  HidapiBackend FHid;
};

}  // namespace

int OpenRawSerialPort(const QString& path, int baudRate) {
  const speed_t speed = SpeedFor(baudRate);
  if (speed == B0) return -1;
  // O_NONBLOCK keeps open from waiting on modem lines and makes reads return at once; O_NOCTTY
  // stops the port becoming the controlling terminal.
  const int fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  termios tio{};
  // TIOCEXCL makes further opens of the same tty fail while this fd is held. Every failure path
  // after a successful open closes the fd, so a -1 never leaks a descriptor.
  if (::ioctl(fd, TIOCEXCL) != 0 || ::tcgetattr(fd, &tio) != 0) {
    ::close(fd);
    return -1;
  }
  // Raw: 0x11 and 0x13 are command codes, not XON/XOFF, and 0x0D must pass untranslated.
  ::cfmakeraw(&tio);
  // Clearing CSTOPB, PARENB and CRTSCTS gives one stop bit, no parity and no hardware flow
  // control; CSIZE is cleared so CS8 can be set on the next line.
  tio.c_cflag &= ~static_cast<tcflag_t>(CSTOPB | PARENB | CSIZE | CRTSCTS);
  // CLOCAL ignores modem control lines; CREAD turns the receiver on.
  tio.c_cflag |= CS8 | CLOCAL | CREAD;
  // cfmakeraw clears IXON but not IXOFF or IXANY, so all three are cleared here to keep software
  // flow control fully off.
  tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
  // With VMIN and VTIME both 0, a read returns at once with whatever bytes are waiting, possibly
  // none.
  tio.c_cc[VMIN] = 0;
  tio.c_cc[VTIME] = 0;
  if (::cfsetispeed(&tio, speed) != 0 || ::cfsetospeed(&tio, speed) != 0 || ::tcsetattr(fd, TCSANOW, &tio) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

std::unique_ptr<TransportEnvironment> MakeSystemTransportEnvironment() {
  return std::make_unique<SystemTransportEnvironment>();
}

}  // namespace marlo
