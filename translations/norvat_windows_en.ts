<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="id">
<context>
    <name>AddressOpener</name>
    <message>
        <source>Tidak ada program di komputer ini yang dapat membuka alamat ini. Salin alamat ini ke peramban web atau program surel Anda:</source>
        <translation>No program on this computer can open this address. Copy the address into your web browser or e-mail program:</translation>
    </message>
</context>
<context>
    <name>CalculatorKeys</name>
    <message>
        <source>nol</source>
        <translation>zero</translation>
    </message>
    <message>
        <source>satu</source>
        <translation>one</translation>
    </message>
    <message>
        <source>dua</source>
        <translation>two</translation>
    </message>
    <message>
        <source>tiga</source>
        <translation>three</translation>
    </message>
    <message>
        <source>empat</source>
        <translation>four</translation>
    </message>
    <message>
        <source>lima</source>
        <translation>five</translation>
    </message>
    <message>
        <source>enam</source>
        <translation>six</translation>
    </message>
    <message>
        <source>tujuh</source>
        <translation>seven</translation>
    </message>
    <message>
        <source>delapan</source>
        <translation>eight</translation>
    </message>
    <message>
        <source>sembilan</source>
        <translation>nine</translation>
    </message>
    <message>
        <source>hapus memori</source>
        <translation>memory clear</translation>
    </message>
    <message>
        <source>bagi</source>
        <translation>divide</translation>
    </message>
    <message>
        <source>akar kuadrat</source>
        <translation>square root</translation>
    </message>
    <message>
        <source>panggil memori</source>
        <translation>memory recall</translation>
    </message>
    <message>
        <source>kali</source>
        <translation>multiply</translation>
    </message>
    <message>
        <source>persen</source>
        <translation>percent</translation>
    </message>
    <message>
        <source>simpan ke memori</source>
        <translation>memory store</translation>
    </message>
    <message>
        <source>kurang</source>
        <translation>subtract</translation>
    </message>
    <message>
        <source>satu per x</source>
        <translation>one over x</translation>
    </message>
    <message>
        <source>tambah ke memori</source>
        <translation>memory add</translation>
    </message>
    <message>
        <source>ganti tanda</source>
        <translation>change sign</translation>
    </message>
    <message>
        <source>, atau .</source>
        <translation>, or .</translation>
    </message>
    <message>
        <source>tambah</source>
        <translation>add</translation>
    </message>
    <message>
        <source>sama dengan</source>
        <translation>equals</translation>
    </message>
    <message>
        <source>= atau Enter</source>
        <translation>= or Enter</translation>
    </message>
    <message>
        <source>hapus satu angka</source>
        <translation>delete one digit</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>hapus</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>koma</source>
        <translation>comma</translation>
    </message>
    <message>
        <source>titik desimal</source>
        <translation>decimal point</translation>
    </message>
</context>
<context>
    <name>ColourNames</name>
    <message>
        <source>Black</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Maroon</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Navy</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Teal</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lime</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>White</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Money Green</source>
        <translation>Money Green</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Sky Blue</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Cream</translation>
    </message>
    <message>
        <source>Med Gray</source>
        <translation>Medium Grey</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Active Border</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>Active Title</translation>
    </message>
    <message>
        <source>App Work Space</source>
        <translation>App Workspace</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Btn Face</source>
        <translation>Button Face</translation>
    </message>
    <message>
        <source>Btn Highlight</source>
        <translation>Button Highlight</translation>
    </message>
    <message>
        <source>Btn Shadow</source>
        <translation>Button Shadow</translation>
    </message>
    <message>
        <source>Btn Text</source>
        <translation>Button Text</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Title Text</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Gradient Active Caption</source>
        <translation>Gradient Active Title</translation>
    </message>
    <message>
        <source>Gradient Inactive Caption</source>
        <translation>Gradient Inactive Title</translation>
    </message>
    <message>
        <source>Gray Text</source>
        <translation>Grey Text</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Highlight</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>Highlight Text</translation>
    </message>
    <message>
        <source>Hot Light</source>
        <translation>Hot Track</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Inactive Border</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>Inactive Title</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>Inactive Title Text</translation>
    </message>
    <message>
        <source>Info Bk</source>
        <translation>Tooltip Background</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>Tooltip Text</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Menu Bar</translation>
    </message>
    <message>
        <source>Menu Highlight</source>
        <translation>Menu Highlight</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Menu Text</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Scroll Bar</translation>
    </message>
    <message>
        <source>3 D Dk Shadow</source>
        <translation>3D Dark Shadow</translation>
    </message>
    <message>
        <source>3 D Light</source>
        <translation>3D Light</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Window Frame</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Window Text</translation>
    </message>
</context>
<context>
    <name>InterfaceLocale</name>
    <message>
        <source>id_ID</source>
        <extracomment>The locale whose day and month names the calendar shows (e.g. en_US, ms_MY).</extracomment>
        <translation>en_US</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>title</source>
        <comment>the name of the title picture drawn in this language</comment>
        <translation>title-en</translation>
    </message>
</context>
<context>
    <name>ProgramLinks</name>
    <message>
        <source>Hak cipta © Tim Pengembang Norvat</source>
        <translation>Copyright © The Norvat Developers</translation>
    </message>
</context>
<context>
    <name>RecapColumns</name>
    <message>
        <source>Bulan</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Bulan pembayaran zakat</source>
        <translation>Month the zakat is paid</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>File kalkulasi zakat</source>
        <translation>Zakat calculation file</translation>
    </message>
    <message>
        <source>Pendapatan</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>Gaji bersih dan pendapatan bersih lainnya</source>
        <translation>Net salary and other net income</translation>
    </message>
    <message>
        <source>Pengeluaran</source>
        <translation>Expenses</translation>
    </message>
    <message>
        <source>Pengeluaran kebutuhan dasar</source>
        <translation>Basic needs expenses</translation>
    </message>
    <message>
        <source>Hutang</source>
        <translation>Debts</translation>
    </message>
    <message>
        <source>Sisa pendapatan</source>
        <translation>Remaining income</translation>
    </message>
    <message>
        <source>Sisa pendapatan bersih</source>
        <translation>Remaining net income</translation>
    </message>
    <message>
        <source>Nisab 1 bulan</source>
        <translation>Monthly nisab</translation>
    </message>
    <message>
        <source>Kewajiban</source>
        <translation>Zakat due</translation>
    </message>
    <message>
        <source>Kewajiban zakat</source>
        <translation>Zakat due</translation>
    </message>
    <message>
        <source>Besarnya zakat</source>
        <translation>Zakat amount</translation>
    </message>
    <message>
        <source>Kunci tidak terbaca</source>
        <translation>Values missing or unreadable</translation>
    </message>
    <message>
        <source>Kunci yang tidak ada atau tidak terbaca di file: nilainya dari kalkulasi baru</source>
        <translation>Values missing from the file or unreadable: those of a new calculation are used</translation>
    </message>
    <message>
        <source>Catatan</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Bulan dengan lebih dari satu file: file yang dihitung dalam jumlah</source>
        <translation>Month with more than one file: the file counted in the total</translation>
    </message>
    <message>
        <source>Tanggal</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Tanggal bayar</source>
        <translation>Date paid</translation>
    </message>
    <message>
        <source>Dibayar kepada</source>
        <translation>Paid to</translation>
    </message>
    <message>
        <source>Badan zakat atau penerima yang dibayar</source>
        <translation>The zakat body or recipient paid</translation>
    </message>
    <message>
        <source>Cara bayar</source>
        <translation>Paid by</translation>
    </message>
    <message>
        <source>Melalui gaji atau langsung</source>
        <translation>Through the payroll or directly</translation>
    </message>
    <message>
        <source>Nomor bukti setor</source>
        <translation>Receipt number</translation>
    </message>
    <message>
        <source>Nomor bukti setor zakat</source>
        <translation>Number of the zakat receipt</translation>
    </message>
    <message>
        <source>Jumlah</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Jumlah yang dibayar</source>
        <translation>Amount paid</translation>
    </message>
    <message>
        <source>File kalkulasi tempat pembayaran ini diambil</source>
        <translation>Calculation file the payment was taken from</translation>
    </message>
    <message>
        <source>Besarnya zakat bila wajib</source>
        <translation>Zakat amount where zakat is due</translation>
    </message>
    <message>
        <source>Zakat dibayar</source>
        <translation>Zakat paid</translation>
    </message>
    <message>
        <source>Zakat yang dibayar untuk kalkulasi bulan ini</source>
        <translation>Zakat paid against this month&apos;s calculation</translation>
    </message>
    <message>
        <source>Kelompok</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Kelompok jumlah tempat pembayaran ini dihitung</source>
        <translation>The total the payment is counted in</translation>
    </message>
    <message>
        <source>Pembayaran yang sama ada juga di file lain bulan itu: dihitung sekali</source>
        <translation>The same payment is also in another file of the month: it counts once</translation>
    </message>
</context>
<context>
    <name>YearGlanceChart</name>
    <message>
        <source>Besarnya zakat</source>
        <translation>Zakat amount</translation>
    </message>
    <message>
        <source>Zakat dibayar</source>
        <translation>Zakat paid</translation>
    </message>
    <message>
        <source>Sisa pendapatan</source>
        <translation>Remaining income</translation>
    </message>
    <message>
        <source>Nisab 1 bulan</source>
        <translation>Monthly nisab</translation>
    </message>
    <message>
        <source>Besarnya zakat dan zakat dibayar</source>
        <translation>Zakat amount and zakat paid</translation>
    </message>
    <message>
        <source>Sisa pendapatan dan nisab 1 bulan</source>
        <translation>Remaining income and monthly nisab</translation>
    </message>
</context>
<context>
    <name>norvat::CalcEdit</name>
    <message>
        <source>Kalkulator untuk %1</source>
        <extracomment>The name of a field&apos;s calculator button; %1 is the field&apos;s caption.</extracomment>
        <translation>Calculator for %1</translation>
    </message>
    <message>
        <source>Alt+Panah Bawah membuka kalkulator.</source>
        <translation>Alt+Down Arrow opens the calculator.</translation>
    </message>
</context>
<context>
    <name>norvat::CalculatorDialog</name>
    <message>
        <source>Kalkulator</source>
        <translation>Calculator</translation>
    </message>
</context>
<context>
    <name>norvat::CalculatorPad</name>
    <message>
        <source>Tampilan kalkulator</source>
        <translation>Calculator display</translation>
    </message>
    <message>
        <source>Tombol %1</source>
        <translation>Key %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A key&apos;s hint: its name, then the keyboard key that presses it.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The face of the cancelling key where the desktop has no picture for it.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Batal</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Memori berisi angka</source>
        <translation>Memory holds a number</translation>
    </message>
    <message>
        <source>Memori kosong</source>
        <translation>Memory empty</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
</context>
<context>
    <name>norvat::ColourBox</name>
    <message>
        <source>Custom...</source>
        <translation>Custom...</translation>
    </message>
</context>
<context>
    <name>norvat::HelpViewer</name>
    <message>
        <source>Bantuan Norvat</source>
        <translation>Norvat Help</translation>
    </message>
    <message>
        <source>Isi</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Kembali</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Maju</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Bantuan tidak dapat dibuka&lt;/h3&gt;&lt;p&gt;Berkas bantuan &lt;b&gt;%1&lt;/b&gt; tidak ditemukan atau tidak dapat dibaca.&lt;/p&gt;&lt;p&gt;Berkas ini seharusnya terletak di folder yang sama dengan program Norvat. Pasang ulang Norvat untuk memulihkannya.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Help cannot be opened&lt;/h3&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; was not found or cannot be read.&lt;/p&gt;&lt;p&gt;It belongs in the same folder as the Norvat program. Reinstall Norvat to restore it.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>(tanpa nama)</source>
        <translation>(no name)</translation>
    </message>
</context>
<context>
    <name>norvat::MonthCalendar</name>
    <message>
        <source>Kalender, minggu %1. Hari ini %2. Panah memindah hari, Page Up dan Page Down memindah bulan.</source>
        <translation>Calendar, week %1. Today %2. The arrows move by day, Page Up and Page Down by month.</translation>
    </message>
    <message>
        <source>Hari ini: %1  ·  %2</source>
        <translation>Today: %1  ·  %2</translation>
    </message>
</context>
<context>
    <name>norvat::PaymentEditor</name>
    <message>
        <source>Melalui gaji</source>
        <translation>Through payroll</translation>
    </message>
    <message>
        <source>Langsung</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Zakat</source>
        <translation>Zakat</translation>
    </message>
    <message>
        <source>Infak/sedekah</source>
        <translation>Infaq/sadaqah</translation>
    </message>
    <message>
        <source>Pembayaran</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>&amp;Tanggal bayar</source>
        <translation>&amp;Date paid</translation>
    </message>
    <message>
        <source>Hari zakat atau infak ini dibayarkan</source>
        <translation>The day this zakat or infaq was paid</translation>
    </message>
    <message>
        <source>&amp;Jumlah</source>
        <translation>&amp;Amount</translation>
    </message>
    <message>
        <source>Jumlah yang dibayarkan</source>
        <translation>The amount paid</translation>
    </message>
    <message>
        <source>Dibayar &amp;kepada</source>
        <translation>Paid &amp;to</translation>
    </message>
    <message>
        <source>Badan zakat, masjid atau orang yang menerima pembayaran ini</source>
        <translation>The zakat body, mosque or person who received this payment</translation>
    </message>
    <message>
        <source>Badan zakat &amp;resmi</source>
        <translation>O&amp;fficial zakat body</translation>
    </message>
    <message>
        <source>BAZNAS, LAZ yang diakui pemerintah, atau lembaga zakat resmi negeri</source>
        <translation>BAZNAS, a government-recognised LAZ, or a state&apos;s official zakat authority</translation>
    </message>
    <message>
        <source>Cara ba&amp;yar</source>
        <translation>&amp;Route</translation>
    </message>
    <message>
        <source>Dipotong dari gaji oleh pemberi kerja, atau dibayar sendiri</source>
        <translation>Deducted from the salary by the employer, or paid yourself</translation>
    </message>
    <message>
        <source>&amp;Nomor bukti setor</source>
        <translation>Receipt &amp;number</translation>
    </message>
    <message>
        <source>Nomor pada bukti setor zakat</source>
        <translation>The number on the zakat receipt</translation>
    </message>
    <message>
        <source>Tanggal bukti &amp;setor</source>
        <translation>Rece&amp;ipt date</translation>
    </message>
    <message>
        <source>Tanggal bukti setor</source>
        <translation>Receipt date</translation>
    </message>
    <message>
        <source>Tanggal yang tertulis pada bukti setor</source>
        <translation>The date written on the receipt</translation>
    </message>
    <message>
        <source>J&amp;enis</source>
        <translation>&amp;Kind</translation>
    </message>
    <message>
        <source>Zakat, atau pemberian lain seperti infak dan sedekah</source>
        <translation>Zakat, or other giving such as infaq and sadaqah</translation>
    </message>
    <message>
        <source>C&amp;atatan</source>
        <translation>Not&amp;e</translation>
    </message>
    <message>
        <source>Catatan anda sendiri tentang pembayaran ini</source>
        <translation>Your own note about this payment</translation>
    </message>
</context>
<context>
    <name>norvat::PaymentsDialog</name>
    <message>
        <source>Pembayaran Zakat</source>
        <translation>Zakat Payments</translation>
    </message>
    <message>
        <source>Daftar pembayaran</source>
        <translation>Payments list</translation>
    </message>
    <message>
        <source>Tanggal bayar</source>
        <translation>Date paid</translation>
    </message>
    <message>
        <source>Jumlah</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Dibayar kepada</source>
        <translation>Paid to</translation>
    </message>
    <message>
        <source>Cara bayar</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>Jenis</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Nomor bukti setor</source>
        <translation>Receipt number</translation>
    </message>
    <message>
        <source>&amp;Tambah...</source>
        <translation>&amp;Add...</translation>
    </message>
    <message>
        <source>&amp;Ubah...</source>
        <translation>&amp;Change...</translation>
    </message>
    <message>
        <source>&amp;Hapus</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>%1 is the date paid, %2 the amount, %3 to whom.</extracomment>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Hapus pembayaran tanggal %1 sebesar %2 kepada %3?</source>
        <translation>Remove the payment of %2 to %3 made on %1?</translation>
    </message>
</context>
<context>
    <name>norvat::PocketCalculator</name>
    <message>
        <source>Kalkulator</source>
        <translation>Calculator</translation>
    </message>
</context>
<context>
    <name>norvat::TfrmAbout</name>
    <message>
        <source>Tentang Norvat</source>
        <translation>About Norvat</translation>
    </message>
    <message>
        <source>&quot;...maka bacalah apa yang mudah (bagimu) dari Al-Qur&apos;an dan dirikanlah salat, tunaikanlah zakat,</source>
        <translation>&quot;...so recite what is easy (for you) of the Qur&apos;an, and establish prayer and give zakat,</translation>
    </message>
    <message>
        <source>dan berikanlah pinjaman kepada Allah pinjaman yang baik. Dan kebaikan apa saja yang kamu perbuat untuk dirimu niscaya kamu memperoleh (balasan)nya di sisi Allah</source>
        <translation>and lend to Allah a goodly loan. And whatever good you send ahead for yourselves, you will find (its reward) with Allah</translation>
    </message>
    <message>
        <source>sebagai balasan yang paling baik dan yang paling besar pahalanya.</source>
        <translation>as a reward that is better and greater.</translation>
    </message>
    <message>
        <source>Dan mohonlah ampunan kepada Allah; sesungguhnya Allah Maha Pengampun lagi Maha Penyayang.&quot;</source>
        <translation>And seek the forgiveness of Allah; indeed, Allah is Forgiving and Merciful.&quot;</translation>
    </message>
    <message>
        <source>(Al-Qur&apos;an - Surah Al-Muzzammil (73) Ayat 20).</source>
        <translation>(The Qur&apos;an - Surah Al-Muzzammil (73) Verse 20).</translation>
    </message>
    <message>
        <source>Maha Benar Allah dengan segala Firman-Nya.</source>
        <translation>Allah the Almighty has spoken the truth.</translation>
    </message>
    <message>
        <source>Kalkulator Zakat Gaji</source>
        <translation>Zakat on Salary Calculator</translation>
    </message>
    <message>
        <source>Versi %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Home page</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Yahoo Messenger</source>
        <translation>Yahoo Messenger</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>norvat::TfrmCalendar</name>
    <message>
        <source>Kalender</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Hari ini</source>
        <translation>&amp;Today</translation>
    </message>
</context>
<context>
    <name>norvat::TfrmOptions</name>
    <message>
        <source>Pilihan...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>Kembali ke seting standar</source>
        <translation>Back to the standard settings</translation>
    </message>
    <message>
        <source>Nisab</source>
        <translation>Nisab</translation>
    </message>
    <message>
        <source>Harga emas murni</source>
        <translation>Price of pure gold</translation>
    </message>
    <message>
        <source>Harga emas murni di hari pembayaran zakat</source>
        <translation>Price of pure gold on the day the zakat is paid</translation>
    </message>
    <message>
        <source>per gram</source>
        <translation>per gram</translation>
    </message>
    <message>
        <source>Berat minimum emas murni</source>
        <translation>Minimum gold weight</translation>
    </message>
    <message>
        <source>Berat minimum emas murni untuk menentukan nisab</source>
        <translation>Minimum weight of pure gold that sets the nisab</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>grams</translation>
    </message>
    <message>
        <source>Awal</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>Awal nisab</source>
        <translation>Nisab defaults</translation>
    </message>
    <message>
        <source>Warna Judul</source>
        <translation>Header Colours</translation>
    </message>
    <message>
        <source>Latar belakang</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Warna latar belakang judul</source>
        <translation>Background colour of the headers</translation>
    </message>
    <message>
        <source>Huruf</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Warna huruf judul</source>
        <translation>Text colour of the headers</translation>
    </message>
    <message>
        <source>Awal warna judul</source>
        <translation>Header colour defaults</translation>
    </message>
    <message>
        <source>Kalender Hijriah</source>
        <translation>Hijri Calendar</translation>
    </message>
    <message>
        <source>Hisab kriteria MABIMS (pemerintah)</source>
        <translation>MABIMS criterion (government)</translation>
    </message>
    <message>
        <source>Aritmetika (tabular)</source>
        <translation>Arithmetic (tabular)</translation>
    </message>
    <message>
        <source>Cara kalender menghitung tanggal Hijriah</source>
        <translation>How the calendar reckons Hijri dates</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Terapkan</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bahasa</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Otomatis</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Berlaku setelah Norvat dibuka kembali</source>
        <translation>Takes effect when Norvat is started again</translation>
    </message>
    <message>
        <source>Bahasa tampilan Norvat; Otomatis mengikuti bahasa desktop</source>
        <translation>Norvat&apos;s display language; Automatic follows the desktop&apos;s</translation>
    </message>
    <message>
        <source>harga emas murni menjadi %1</source>
        <translation>price of pure gold is now %1</translation>
    </message>
    <message>
        <source>berat minimum emas murni menjadi %1 gram</source>
        <translation>minimum gold weight is now %1 grams</translation>
    </message>
    <message>
        <source>Pilihan mengubah kalkulasi ini: %1.</source>
        <extracomment>%1 lists the changed values: &quot;the gold price becomes ..., the weight becomes ...&quot;.</extracomment>
        <translation>Options changed this calculation: %1.</translation>
    </message>
</context>
<context>
    <name>norvat::TfrmRecap</name>
    <message>
        <source>Rekap Tahunan</source>
        <translation>Yearly Summary</translation>
    </message>
    <message>
        <source>&amp;Folder</source>
        <translation>&amp;Folder</translation>
    </message>
    <message>
        <source>Folder tempat file kalkulasi zakat disimpan</source>
        <translation>Folder where the zakat calculation files are kept</translation>
    </message>
    <message>
        <source>Pilih folder</source>
        <translation>Choose folder</translation>
    </message>
    <message>
        <source>T&amp;ahun</source>
        <translation>Ye&amp;ar</translation>
    </message>
    <message>
        <source>Tahun pembayaran zakat</source>
        <translation>Year the zakat is paid</translation>
    </message>
    <message>
        <source>Klik dua kali untuk membuka file</source>
        <translation>Double-click to open the file</translation>
    </message>
    <message>
        <source>Rekap tahunan</source>
        <translation>Yearly summary</translation>
    </message>
    <message>
        <source>Satu baris untuk tiap file kalkulasi zakat tahun ini. Enter atau klik dua kali membuka file baris itu.</source>
        <translation>One row for each zakat calculation file of the year. Enter or a double-click opens the row&apos;s file.</translation>
    </message>
    <message>
        <source>File yang tidak dapat dipakai:</source>
        <translation>Files that cannot be used:</translation>
    </message>
    <message>
        <source>&amp;Ekspor CSV...</source>
        <translation>&amp;Export CSV...</translation>
    </message>
    <message>
        <source>&amp;Cetak...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>Tutup</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Pilih Folder</source>
        <translation>Choose Folder</translation>
    </message>
    <message>
        <source>Ekspor Rekap Zakat</source>
        <translation>Export Zakat Summary</translation>
    </message>
    <message>
        <source>File CSV (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Semua File (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Jumlah zakat tahun %1: %2</source>
        <translation>Total zakat for %1: %2</translation>
    </message>
    <message>
        <source>Bulan dengan file: %1 dari 12
Bulan tanpa file: %2
Bulan dengan lebih dari satu file: %3</source>
        <translation>Months with a file: %1 of 12
Months without a file: %2
Months with more than one file: %3</translation>
    </message>
    <message>
        <source>Rekap Zakat %1.csv</source>
        <translation>Zakat Summary %1.csv</translation>
    </message>
    <message>
        <source>Norvat %1 - Rekap Zakat Tahun %2</source>
        <extracomment>%1 is the release (the major and minor version), %2 the year.</extracomment>
        <translation>Norvat %1 - Zakat Summary %2</translation>
    </message>
    <message>
        <source>Membaca folder %1...</source>
        <translation>Reading the folder %1...</translation>
    </message>
    <message>
        <source>Rekap</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Laporan Pembayaran</source>
        <translation>Payment Statement</translation>
    </message>
    <message>
        <source>Sekilas Setahun</source>
        <translation>Year at a Glance</translation>
    </message>
    <message>
        <source>Ekspor Grafik PNG</source>
        <translation>Export Chart as PNG</translation>
    </message>
    <message>
        <source>Gambar PNG (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>Ekspor Grafik SVG</source>
        <translation>Export Chart as SVG</translation>
    </message>
    <message>
        <source>Gambar SVG (*.svg)</source>
        <translation>SVG pictures (*.svg)</translation>
    </message>
    <message>
        <source>Laporan pembayaran</source>
        <translation>Payment statement</translation>
    </message>
    <message>
        <source>Satu baris untuk tiap pembayaran bertanggal tahun ini, dari semua file kalkulasi di folder, urut menurut tanggal.</source>
        <translation>One row for each payment dated in the year, from every calculation file in the folder, by date.</translation>
    </message>
    <message>
        <source>Yang tidak dapat dibaca:</source>
        <translation>What could not be read:</translation>
    </message>
    <message>
        <source>Yang tidak dapat dibaca</source>
        <translation>What could not be read</translation>
    </message>
    <message>
        <source>Grafik sekilas setahun</source>
        <translation>Year at a glance chart</translation>
    </message>
    <message>
        <source>Tiap bulan: besarnya zakat dan zakat dibayar, sisa pendapatan dan nisab 1 bulan. Angka yang sama ada di tabel di bawah grafik.</source>
        <translation>Each month: the zakat amount and the zakat paid, the remaining income and the monthly nisab. The table under the chart has the same figures.</translation>
    </message>
    <message>
        <source>Sekilas setahun</source>
        <translation>Year at a glance</translation>
    </message>
    <message>
        <source>Angka grafik: satu baris untuk tiap bulan, dari file yang dihitung bulan itu.</source>
        <translation>The chart&apos;s figures: one row for each month, from the file counted for the month.</translation>
    </message>
    <message>
        <source>Ekspor &amp;PNG...</source>
        <translation>Export &amp;PNG...</translation>
    </message>
    <message>
        <source>Laporan Pembayaran Zakat %1.csv</source>
        <translation>Zakat Payment Statement %1.csv</translation>
    </message>
    <message>
        <source>Ekspor Laporan Pembayaran Zakat</source>
        <translation>Export Zakat Payment Statement</translation>
    </message>
    <message>
        <source>Sekilas Zakat %1.png</source>
        <translation>Zakat at a Glance %1.png</translation>
    </message>
    <message>
        <source>Sekilas Zakat %1.svg</source>
        <translation>Zakat at a Glance %1.svg</translation>
    </message>
    <message>
        <source>Sekilas Zakat %1</source>
        <translation>Zakat at a Glance %1</translation>
    </message>
    <message>
        <source>Ekspor &amp;SVG...</source>
        <translation>Export &amp;SVG...</translation>
    </message>
</context>
</TS>
