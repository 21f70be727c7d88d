<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="id">
<context>
    <name>AppError</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Floating point overflow</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Invalid floating point operation</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Unable to write to %1</translation>
    </message>
    <message>
        <source>Unable to write to standard output</source>
        <translation>Unable to write to standard output</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>File %1 tidak disimpan: isinya akan melebihi 16 MB, batas file yang dapat dibuka Norvat</source>
        <translation>File %1 not saved: its content would exceed 16 MB, the largest file Norvat can open</translation>
    </message>
</context>
<context>
    <name>ApplicationTitle</name>
    <message>
        <source>Norvat %1 - Kalkulator Zakat Gaji</source>
        <extracomment>%1 is the release: the major and minor version.</extracomment>
        <translation>Norvat %1 - Zakat on Salary Calculator</translation>
    </message>
</context>
<context>
    <name>CalculationField</name>
    <message>
        <source>Bulan</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Bulan di mana zakat akan dibayarkan</source>
        <translation>Month in which the zakat is to be paid</translation>
    </message>
    <message>
        <source>Tahun</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Tahun di mana zakat akan dibayarkan</source>
        <translation>Year in which the zakat is to be paid</translation>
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
        <source>Berat minimum emas murni</source>
        <translation>Minimum gold weight</translation>
    </message>
    <message>
        <source>Berat minimum emas murni untuk menentukan nisab</source>
        <translation>Minimum weight of pure gold that sets the nisab</translation>
    </message>
    <message>
        <source>Pangan</source>
        <translation>Food</translation>
    </message>
    <message>
        <source>Pengeluaran untuk pangan di bulan pembayaran zakat</source>
        <translation>Spending on food in the month the zakat is paid</translation>
    </message>
    <message>
        <source>Pakaian</source>
        <translation>Clothing</translation>
    </message>
    <message>
        <source>Pengeluaran untuk pakaian di bulan pembayaran zakat</source>
        <translation>Spending on clothing in the month the zakat is paid</translation>
    </message>
    <message>
        <source>Tempat tinggal</source>
        <translation>Housing</translation>
    </message>
    <message>
        <source>Pengeluaran untuk tempat tinggal di bulan pembayaran zakat</source>
        <translation>Spending on housing in the month the zakat is paid</translation>
    </message>
    <message>
        <source>Tunjangan</source>
        <translation>Dependants</translation>
    </message>
    <message>
        <source>Pengeluaran untuk tanggungan di bulan pembayaran zakat</source>
        <translation>Spending on dependants in the month the zakat is paid</translation>
    </message>
    <message>
        <source>Pendidikan</source>
        <translation>Education</translation>
    </message>
    <message>
        <source>Pengeluaran untuk pendidikan di bulan pembayaran zakat</source>
        <translation>Spending on education in the month the zakat is paid</translation>
    </message>
    <message>
        <source>Transportasi</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>Pengeluaran untuk transportasi di bulan pembayaran zakat</source>
        <translation>Spending on transport in the month the zakat is paid</translation>
    </message>
    <message>
        <source>Pengobatan</source>
        <translation>Medical care</translation>
    </message>
    <message>
        <source>Pengeluaran untuk pengobatan di bulan pembayaran zakat</source>
        <translation>Spending on medical care in the month the zakat is paid</translation>
    </message>
    <message>
        <source>Telepon</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Pengeluaran untuk telepon di bulan pembayaran zakat</source>
        <translation>Spending on telephone in the month the zakat is paid</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>Pengeluaran untuk air di bulan pembayaran zakat</source>
        <translation>Spending on water in the month the zakat is paid</translation>
    </message>
    <message>
        <source>Gas dan minyak tanah</source>
        <translation>Gas and kerosene</translation>
    </message>
    <message>
        <source>Pengeluaran untuk gas dan minyak tanah di bulan pembayaran zakat</source>
        <translation>Spending on gas and kerosene in the month the zakat is paid</translation>
    </message>
    <message>
        <source>Listrik</source>
        <translation>Electricity</translation>
    </message>
    <message>
        <source>Pengeluaran untuk listrik di bulan pembayaran zakat</source>
        <translation>Spending on electricity in the month the zakat is paid</translation>
    </message>
    <message>
        <source>Jasa komunitas</source>
        <translation>Community services</translation>
    </message>
    <message>
        <source>Pengeluaran untuk jasa komunitas di bulan pembayaran zakat</source>
        <translation>Spending on community services in the month the zakat is paid</translation>
    </message>
    <message>
        <source>Lain-lain</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>Pengeluaran lainnya di bulan pembayaran zakat</source>
        <translation>Other spending in the month the zakat is paid</translation>
    </message>
    <message>
        <source>Jumlah hutang</source>
        <translation>Total debts</translation>
    </message>
    <message>
        <source>Jumlah hutang yang harus dibayarkan di bulan pembayaran zakat</source>
        <translation>Total debts to be paid in the month the zakat is paid</translation>
    </message>
    <message>
        <source>Gaji bersih</source>
        <translation>Net salary</translation>
    </message>
    <message>
        <source>Jumlah gaji bersih di bulan pembayaran zakat</source>
        <translation>Net salary in the month the zakat is paid</translation>
    </message>
    <message>
        <source>Pendapatan bersih lainnya</source>
        <translation>Other net income</translation>
    </message>
    <message>
        <source>Jumlah pendapatan bersih lainnya di bulan pembayaran zakat</source>
        <translation>Other net income in the month the zakat is paid</translation>
    </message>
    <message>
        <source>Persentase zakat</source>
        <translation>Zakat rate</translation>
    </message>
    <message>
        <source>Persentase zakat untuk menentukan besarnya bagian zakat</source>
        <translation>Zakat rate that sets the amount of zakat due</translation>
    </message>
</context>
<context>
    <name>CalculatorEngine</name>
    <message>
        <source>Error</source>
        <extracomment>What the calculator&apos;s display reads after a division by zero and the like.</extracomment>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>HijriDate</name>
    <message>
        <source>%1 %2 %3 H</source>
        <extracomment>A Hijri date: %1 the day, %2 the month&apos;s name, %3 the year.</extracomment>
        <translation>%1 %2 %3 AH</translation>
    </message>
    <message>
        <source>aritmetika</source>
        <translation>arithmetic</translation>
    </message>
    <message>
        <source>hisab kriteria MABIMS</source>
        <translation>MABIMS criterion</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Januari</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Februari</source>
        <translation>February</translation>
    </message>
    <message>
        <source>Maret</source>
        <translation>March</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Mei</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Juni</source>
        <translation>June</translation>
    </message>
    <message>
        <source>Juli</source>
        <translation>July</translation>
    </message>
    <message>
        <source>Augustus</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Oktober</source>
        <translation>October</translation>
    </message>
    <message>
        <source>Nopember</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Desember</source>
        <translation>December</translation>
    </message>
    <message>
        <source>Muharam</source>
        <translation>Muharram</translation>
    </message>
    <message>
        <source>Safar</source>
        <translation>Safar</translation>
    </message>
    <message>
        <source>Rabiulawal</source>
        <translation>Rabi&apos; al-Awwal</translation>
    </message>
    <message>
        <source>Rabiulakhir</source>
        <translation>Rabi&apos; al-Thani</translation>
    </message>
    <message>
        <source>Jumadilawal</source>
        <translation>Jumada al-Awwal</translation>
    </message>
    <message>
        <source>Jumadilakhir</source>
        <translation>Jumada al-Thani</translation>
    </message>
    <message>
        <source>Rajab</source>
        <translation>Rajab</translation>
    </message>
    <message>
        <source>Syakban</source>
        <translation>Sha&apos;ban</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <translation>Ramadan</translation>
    </message>
    <message>
        <source>Syawal</source>
        <translation>Shawwal</translation>
    </message>
    <message>
        <source>Zulkaidah</source>
        <translation>Dhu al-Qa&apos;dah</translation>
    </message>
    <message>
        <source>Zulhijah</source>
        <translation>Dhu al-Hijjah</translation>
    </message>
</context>
<context>
    <name>OpenedCalculation</name>
    <message>
        <source>tidak ada</source>
        <translation>does not exist</translation>
    </message>
    <message>
        <source>tidak dapat dibaca</source>
        <translation>cannot be read</translation>
    </message>
    <message>
        <source>bukan file kalkulasi</source>
        <translation>not a calculation file</translation>
    </message>
    <message>
        <source>Nilai yang perlu diperiksa</source>
        <translation>Values to check</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>keluaran tidak ditulis ke file kalkulasi Norvat: %1</source>
        <translation>output not written to a Norvat calculation file: %1</translation>
    </message>
</context>
<context>
    <name>Payment</name>
    <message>
        <source>Tanggal bayar harus berupa tanggal yang sah.</source>
        <translation>The payment date must be a valid date.</translation>
    </message>
    <message>
        <source>Tanggal bayar tidak boleh sesudah hari ini.</source>
        <translation>The payment date cannot be after today.</translation>
    </message>
    <message>
        <source>Jumlah harus lebih besar dari nol.</source>
        <translation>The amount must be greater than zero.</translation>
    </message>
    <message>
        <source>Dibayar kepada tidak boleh berisi karakter kontrol.</source>
        <translation>Paid to cannot contain control characters.</translation>
    </message>
    <message>
        <source>Nomor bukti setor tidak boleh berisi karakter kontrol.</source>
        <translation>The receipt number cannot contain control characters.</translation>
    </message>
    <message>
        <source>Tanggal bukti setor tidak boleh sesudah hari ini.</source>
        <translation>The receipt date cannot be after today.</translation>
    </message>
    <message>
        <source>Catatan tidak boleh berisi karakter kontrol.</source>
        <translation>The note cannot contain control characters.</translation>
    </message>
</context>
<context>
    <name>PaymentSection</name>
    <message>
        <source>Pembayaran yang tidak terbaca</source>
        <translation>Payments that could not be read</translation>
    </message>
</context>
<context>
    <name>RecapCommand</name>
    <message>
        <source>--year lebih dari sekali</source>
        <translation>--year more than once</translation>
    </message>
    <message>
        <source>--year tanpa tahun</source>
        <translation>--year without a year</translation>
    </message>
    <message>
        <source>tahun tidak sah: %1</source>
        <translation>not a valid year: %1</translation>
    </message>
    <message>
        <source>--year TAHUN diperlukan</source>
        <translation>--year YEAR is required</translation>
    </message>
    <message>
        <source>FOLDER diperlukan</source>
        <translation>FOLDER is required</translation>
    </message>
</context>
<context>
    <name>RecapCsv</name>
    <message>
        <source>Bulan</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Gaji bersih dan pendapatan bersih lainnya</source>
        <translation>Net salary and other net income</translation>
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
        <source>Sisa pendapatan bersih</source>
        <translation>Remaining net income</translation>
    </message>
    <message>
        <source>Nisab 1 bulan</source>
        <translation>Monthly nisab</translation>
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
        <source>Jumlah</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Catatan</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>RecapLines</name>
    <message>
        <source>Bulan</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Kewajiban zakat</source>
        <translation>Zakat due</translation>
    </message>
    <message>
        <source>Sisa pendapatan bersih</source>
        <translation>Remaining net income</translation>
    </message>
    <message>
        <source>Besarnya zakat</source>
        <translation>Zakat amount</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Rekap Zakat Tahun %1</source>
        <translation>Zakat Summary for %1</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Folder: %1</translation>
    </message>
    <message>
        <source>(tidak ada file untuk tahun %1)</source>
        <translation>(no files for %1)</translation>
    </message>
    <message>
        <source>Jumlah zakat tahun %1: %2</source>
        <translation>Total zakat for %1: %2</translation>
    </message>
    <message>
        <source>Bulan dengan file: %1 dari 12</source>
        <translation>Months with a file: %1 of 12</translation>
    </message>
    <message>
        <source>Bulan tanpa file: %1</source>
        <translation>Months without a file: %1</translation>
    </message>
    <message>
        <source>Bulan dengan lebih dari satu file: %1</source>
        <translation>Months with more than one file: %1</translation>
    </message>
    <message>
        <source>%1 (nilai kalkulasi baru):</source>
        <extracomment>%1 is the title &quot;Kunci yang tidak terbaca&quot; (keys not read).</extracomment>
        <translation>%1 (values of a new calculation):</translation>
    </message>
    <message>
        <source>File yang tidak dapat dipakai:</source>
        <translation>Files that could not be used:</translation>
    </message>
    <message>
        <source>Catatan</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>FILE.nvt diperlukan</source>
        <translation>FILE.nvt is required</translation>
    </message>
    <message>
        <source>laporan akan menimpa file kalkulasinya sendiri</source>
        <translation>the report would overwrite its own calculation file</translation>
    </message>
</context>
<context>
    <name>ReportLines</name>
    <message>
        <source>Kalkulator Zakat Gaji</source>
        <translation>Zakat on Salary Calculator</translation>
    </message>
    <message>
        <source>HASIL KALKULASI ZAKAT</source>
        <extracomment>Printed with a space between letters and two between words.</extracomment>
        <translation>ZAKAT CALCULATION RESULT</translation>
    </message>
    <message>
        <source>Bulan Pembayaran Zakat</source>
        <translation>Zakat Payment Month</translation>
    </message>
    <message>
        <source>Bulan pembayaran zakat</source>
        <translation>Zakat payment month</translation>
    </message>
    <message>
        <source>Nisab</source>
        <translation>Nisab</translation>
    </message>
    <message>
        <source>Harga emas murni (per gram)</source>
        <translation>Price of pure gold (per gram)</translation>
    </message>
    <message>
        <source>Berat minimum emas murni (gram)</source>
        <translation>Minimum gold weight (grams)</translation>
    </message>
    <message>
        <source>%1 gram</source>
        <translation>%1 grams</translation>
    </message>
    <message>
        <source>Nisab 1 tahun</source>
        <translation>Yearly nisab</translation>
    </message>
    <message>
        <source>Nisab 1 bulan</source>
        <translation>Monthly nisab</translation>
    </message>
    <message>
        <source>Pengeluaran Kebutuhan Dasar</source>
        <translation>Basic Needs Expenses</translation>
    </message>
    <message>
        <source>Pangan</source>
        <translation>Food</translation>
    </message>
    <message>
        <source>Pakaian</source>
        <translation>Clothing</translation>
    </message>
    <message>
        <source>Tempat tinggal</source>
        <translation>Housing</translation>
    </message>
    <message>
        <source>Tunjangan (isteri, anak, orang tua, dan sebagainya)</source>
        <translation>Dependants (spouse, children, parents, etc.)</translation>
    </message>
    <message>
        <source>Pendidikan</source>
        <translation>Education</translation>
    </message>
    <message>
        <source>Transportasi</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>Pengobatan</source>
        <translation>Medical care</translation>
    </message>
    <message>
        <source>Telepon</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>Gas dan minyak tanah</source>
        <translation>Gas and kerosene</translation>
    </message>
    <message>
        <source>Listrik</source>
        <translation>Electricity</translation>
    </message>
    <message>
        <source>Jasa komunitas (sampah, keamanan, dan sebagainya)</source>
        <translation>Community services (refuse, security, etc.)</translation>
    </message>
    <message>
        <source>Lain-lain</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>JUMLAH PENGELUARAN</source>
        <translation>TOTAL EXPENSES</translation>
    </message>
    <message>
        <source>Hutang</source>
        <translation>Debts</translation>
    </message>
    <message>
        <source>Jumlah hutang</source>
        <translation>Total debts</translation>
    </message>
    <message>
        <source>Gaji Bersih dan Pendapatan Bersih Lainnya</source>
        <translation>Net Salary and Other Net Income</translation>
    </message>
    <message>
        <source>Gaji bersih</source>
        <translation>Net salary</translation>
    </message>
    <message>
        <source>Pendapatan bersih lainnya</source>
        <translation>Other net income</translation>
    </message>
    <message>
        <source>JUMLAH PENDAPATAN BERSIH</source>
        <translation>TOTAL NET INCOME</translation>
    </message>
    <message>
        <source>Persentase Zakat</source>
        <translation>Zakat Rate</translation>
    </message>
    <message>
        <source>Persentase zakat</source>
        <translation>Zakat rate</translation>
    </message>
    <message>
        <source>Kalkulasi Zakat</source>
        <translation>Zakat Calculation</translation>
    </message>
    <message>
        <source>Kewajiban zakat</source>
        <translation>Zakat due</translation>
    </message>
    <message>
        <source>Sisa pendapatan bersih</source>
        <translation>Remaining net income</translation>
    </message>
    <message>
        <source>Besarnya zakat</source>
        <translation>Zakat amount</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>The zakat rate: %1 the number. Written as the result page shows a percentage.</extracomment>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>SavedCalculation</name>
    <message>
        <source>Unable to read %1: %2</source>
        <extracomment>%1 is the file, %2 why it could not be read.</extracomment>
        <translation>Unable to read %1: %2</translation>
    </message>
    <message>
        <source>Gaji bersih tidak boleh kosong atau mempunyai nilai nol.</source>
        <translation>Net salary must not be empty or zero.</translation>
    </message>
    <message>
        <source>Persentase zakat tidak boleh kosong atau mempunyai nilai nol.</source>
        <translation>Zakat rate must not be empty or zero.</translation>
    </message>
    <message>
        <source>Terlalu besar untuk file kalkulasi</source>
        <translation>Too large for a calculation file</translation>
    </message>
    <message>
        <source>Gaji bersih dalam file tidak dapat dibaca.</source>
        <translation>The net salary in the file cannot be read.</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>pilihan tidak dikenal: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>terlalu banyak argumen: %1</source>
        <translation>too many arguments: %1</translation>
    </message>
    <message>
        <source> (coba &apos;%1 --help&apos;)</source>
        <extracomment>After a wrong argument; %1 is the program&apos;s name.</extracomment>
        <translation> (try &apos;%1 --help&apos;)</translation>
    </message>
    <message>
        <source>pemakaian: norvat-report FILE.nvt [LAPORAN.txt]
           norvat-report --year TAHUN [--csv] FOLDER [KELUARAN]
           norvat-report --year TAHUN --payments [--csv] FOLDER [KELUARAN]

Menulis laporan zakat dari kalkulasi Norvat yang tersimpan, seperti yang
diekspor Norvat, ke keluaran standar atau ke LAPORAN.txt. Dengan --year,
menulis rekap tahunan file kalkulasi di FOLDER sebagai teks atau CSV, ke
keluaran standar atau ke KELUARAN; dengan --payments, laporan pembayaran zakat
yang bertanggal TAHUN dari semua file di FOLDER, per kelompok untuk SPT. File
keluaran ditulis seluruhnya atau tidak sama sekali, dan tidak pernah ke file
.nvt; &quot;-&quot; berarti keluaran standar. Kunci yang tidak ada di file diambil dari
kalkulasi baru (harga dan berat emas dari pilihan Norvat). Angka dan jumlah
uang mengikuti locale pengguna.

Pilihan:
  --year TAHUN  rekap tahunan untuk TAHUN
  --payments    laporan pembayaran zakat, bukan rekap (bersama --year)
  --csv         rekap atau laporan sebagai CSV (bersama --year)
  -h, --help    tampilkan bantuan ini lalu keluar
  --version     tampilkan versi lalu keluar
  --            argumen sesudahnya bukan pilihan

Status keluar:
  0  berhasil
  1  file atau folder tidak dapat dibaca atau ditulis, gaji bersih atau persentase
     zakat nol, &quot;Floating point overflow&quot;, atau ada file rekap yang tidak dapat
     dipakai (satu baris di keluaran galat untuk tiap file)
  2  argumen salah
</source>
        <extracomment>The help of norvat-report: keep the options&apos; names, the lines under 80 columns and the names in capitals the same as in the messages of wrong arguments.</extracomment>
        <translation>usage: norvat-report FILE.nvt [REPORT.txt]
       norvat-report --year YEAR [--csv] FOLDER [OUTPUT]
       norvat-report --year YEAR --payments [--csv] FOLDER [OUTPUT]

Writes the zakat report of a saved Norvat calculation, as Norvat exports it, to
standard output or to REPORT.txt. With --year, writes the yearly summary of the
calculation files in FOLDER as text or CSV, to standard output or to OUTPUT;
with --payments, the statement of the zakat payments dated in YEAR from every
file in FOLDER, grouped for the tax return. An output file is written all or
nothing, and never to a .nvt file; &quot;-&quot; means standard output. Keys a file lacks
are taken from a new calculation (the gold price and weight from Norvat&apos;s
options). Numbers and amounts of money follow the user&apos;s locale.

Options:
  --year YEAR   yearly summary for YEAR
  --payments    the statement of payments, not the summary (with --year)
  --csv         the summary or the statement as CSV (with --year)
  -h, --help    show this help and exit
  --version     show the version and exit
  --            the arguments after it are not options

Exit status:
  0  success
  1  a file or folder cannot be read or written, the net salary or the zakat
     rate is zero, &quot;Floating point overflow&quot;, or a file of the summary cannot
     be used (one line on standard error for each file)
  2  wrong arguments
</translation>
    </message>
</context>
<context>
    <name>YearStatement</name>
    <message>
        <source>Zakat langsung ke badan zakat resmi (untuk SPT Tahunan)</source>
        <translation>Zakat paid directly to official zakat bodies (for the annual tax return)</translation>
    </message>
    <message>
        <source>Zakat melalui gaji (sudah termasuk bukti potong pemberi kerja)</source>
        <translation>Zakat through payroll (already in the employer&apos;s withholding slip)</translation>
    </message>
    <message>
        <source>Lain-lain (tidak dapat dikurangkan)</source>
        <translation>Other (not deductible)</translation>
    </message>
    <message>
        <source>tanpa bukti setor</source>
        <translation>no receipt</translation>
    </message>
    <message>
        <source>Melalui gaji</source>
        <translation>Through payroll</translation>
    </message>
    <message>
        <source>Langsung</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>dihitung sekali; juga di: %1</source>
        <extracomment>%1 names the other files of the month that hold the same payment (a saved copy).</extracomment>
        <translation>counted once; also in: %1</translation>
    </message>
    <message>
        <source>Tanggal</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Dibayar kepada</source>
        <translation>Paid to</translation>
    </message>
    <message>
        <source>Cara bayar</source>
        <translation>Paid by</translation>
    </message>
    <message>
        <source>Nomor bukti setor</source>
        <translation>Receipt number</translation>
    </message>
    <message>
        <source>Jumlah</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Kelompok</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Catatan</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Laporan ini adalah ringkasan catatan Anda sendiri, bukan nasihat pajak.</source>
        <translation>This statement is a summary of your own records, not tax advice.</translation>
    </message>
    <message>
        <source>Laporan Pembayaran Zakat Tahun %1</source>
        <translation>Zakat Payments Statement %1</translation>
    </message>
    <message>
        <source>(tidak ada pembayaran bertanggal tahun %1)</source>
        <translation>(no payments dated in %1)</translation>
    </message>
    <message>
        <source>Jumlah per kelompok:</source>
        <translation>Totals by group:</translation>
    </message>
    <message>
        <source>Pembayaran tanpa bukti setor: %1</source>
        <extracomment>%1 is how many payments of the year have no receipt number.</extracomment>
        <translation>Payments without a receipt number: %1</translation>
    </message>
</context>
<context>
    <name>YearlyRecap</name>
    <message>
        <source>Folder tidak dapat dibaca: %1</source>
        <translation>Folder cannot be read: %1</translation>
    </message>
    <message>
        <source>Kunci yang tidak terbaca</source>
        <translation>Values missing or unreadable</translation>
    </message>
    <message>
        <source>Sebuah folder, bukan file</source>
        <translation>A folder, not a file</translation>
    </message>
    <message>
        <source>Bukan file biasa</source>
        <translation>Not a regular file</translation>
    </message>
    <message>
        <source>Tidak dapat dibaca</source>
        <translation>Cannot be read</translation>
    </message>
    <message>
        <source>Tidak ada tahun yang terbaca</source>
        <translation>No year could be read</translation>
    </message>
    <message>
        <source>Dihitung: file terbaru bulan ini</source>
        <translation>Counted: the newest file of the month</translation>
    </message>
    <message>
        <source>Duplikat, tidak dihitung; yang dihitung: %1</source>
        <extracomment>%1 is the name of the newest file of the same month, the one the total counts.</extracomment>
        <translation>Duplicate, not counted; counted: %1</translation>
    </message>
    <message>
        <source>Bulan tidak dikenali</source>
        <translation>Month not recognised</translation>
    </message>
    <message>
        <source>Bukan file kalkulasi</source>
        <translation>Not a calculation file</translation>
    </message>
</context>
<context>
    <name>ZakatResult</name>
    <message>
        <source>Tidak diketahui</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Ya</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Tidak</source>
        <translation>No</translation>
    </message>
</context>
</TS>
