<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="id">
<context>
    <name>CommandLine</name>
    <message>
        <source>pemakaian: norvat [FILE.nvt]

Kalkulator zakat gaji bulanan. FILE.nvt, bila diberikan, dibuka setelah
jendela tampil.

Pilihan:
  -h, --help    tampilkan bantuan ini lalu keluar
  --version     tampilkan versi lalu keluar
</source>
        <extracomment>The help of norvat: keep the options&apos; names and the lines under 80 columns.</extracomment>
        <translation>usage: norvat [FILE.nvt]

Monthly salary zakat calculator. FILE.nvt, when given, is opened once the
window appears.

Options:
  -h, --help    show this help and exit
  --version     show the version and exit
</translation>
    </message>
</context>
<context>
    <name>DateHeader</name>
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
        <source>Agustus</source>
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
        <source>Senin</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Selasa</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Rabu</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Kamis</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Jumat</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Sabtu</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Minggu</source>
        <translation>Sunday</translation>
    </message>
</context>
<context>
    <name>PrintTextLines</name>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Printer selected is not valid</translation>
    </message>
</context>
<context>
    <name>norvat::TfrmUtama</name>
    <message>
        <source>Halaman masukan</source>
        <translation>Input page</translation>
    </message>
    <message>
        <source>Halaman hasil</source>
        <translation>Result page</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Kalkulasi Zakat Baru</source>
        <translation>New Zakat Calculation</translation>
    </message>
    <message>
        <source>Buka</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Simpan</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Simpan Sebagai...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>Ekspor Kalkulasi Zakat</source>
        <translation>Export Zakat Calculation</translation>
    </message>
    <message>
        <source>Cetak</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Keluar</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Batal Lakukan</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Hapus Semua</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Kembali</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Hitung Zakat</source>
        <translation>Calculate Zakat</translation>
    </message>
    <message>
        <source>&amp;Peralatan</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>Kalkulator</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Kalender</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Pilihan...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>&amp;Rekap Tahunan...</source>
        <translation>&amp;Yearly Summary...</translation>
    </message>
    <message>
        <source>&amp;Bantuan</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Bantuan Norvat</source>
        <translation>Norvat Help</translation>
    </message>
    <message>
        <source>Homepage Norvat</source>
        <translation>Norvat Homepage</translation>
    </message>
    <message>
        <source>Tentang...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>More Buttons</source>
        <translation>More Buttons</translation>
    </message>
    <message>
        <source>Toolbar standar</source>
        <translation>Standard toolbar</translation>
    </message>
    <message>
        <source>Cetak Kalkulasi Zakat</source>
        <translation>Print Zakat Calculation</translation>
    </message>
    <message>
        <source>Toolbar navigasi</source>
        <translation>Navigation toolbar</translation>
    </message>
    <message>
        <source>File Norvat</source>
        <translation>Norvat files</translation>
    </message>
    <message>
        <source>Semua file</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>Tahun</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Harga emas murni</source>
        <translation>Price of pure gold</translation>
    </message>
    <message>
        <source>Berat minimum emas murni</source>
        <translation>Minimum gold weight</translation>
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
        <source>Tunjangan</source>
        <translation>Dependants</translation>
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
        <source>Jasa komunitas</source>
        <translation>Community services</translation>
    </message>
    <message>
        <source>Lain-lain</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>Jumlah hutang</source>
        <translation>Total debts</translation>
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
        <source>Persentase zakat</source>
        <translation>Zakat rate</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Informasi yang anda berikan telah berubah, apakah anda ingin simpan?</source>
        <translation>The information you entered has changed. Do you want to save it?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Apakah anda yakin untuk menghapus seluruh data?</source>
        <translation>Are you sure you want to clear all the data?</translation>
    </message>
    <message>
        <source>Beberapa nilai dalam file &quot;%1&quot; tidak dapat dibaca. Isian berikut tetap berisi nilai sebelumnya:
%2</source>
        <translation>Some values in the file &quot;%1&quot; could not be read. The following fields keep their previous values:
%2</translation>
    </message>
    <message>
        <source>Simpan Sebagai</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Bulan Pembayaran Zakat</source>
        <translation>Zakat Payment Month</translation>
    </message>
    <message>
        <source>Nisab</source>
        <translation>Nisab</translation>
    </message>
    <message>
        <source>Pengeluaran Kebutuhan Dasar</source>
        <translation>Basic Needs Expenses</translation>
    </message>
    <message>
        <source>Hutang</source>
        <translation>Debts</translation>
    </message>
    <message>
        <source>Gaji Bersih dan Pendapatan Bersih Lainnya</source>
        <translation>Net Salary and Other Net Income</translation>
    </message>
    <message>
        <source>Persentase Zakat</source>
        <translation>Zakat Rate</translation>
    </message>
    <message>
        <source>Bulan</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Bulan di mana zakat akan dibayarkan</source>
        <translation>Month in which the zakat is to be paid</translation>
    </message>
    <message>
        <source>Tahun di mana zakat akan dibayarkan</source>
        <translation>Year in which the zakat is to be paid</translation>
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
        <source>Berat minimum emas murni untuk menentukan nisab</source>
        <translation>Minimum weight of pure gold that sets the nisab</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>grams</translation>
    </message>
    <message>
        <source>Nisab untuk 1 tahun</source>
        <translation>Nisab for 1 year</translation>
    </message>
    <message>
        <source>Nisab untuk 1 bulan</source>
        <translation>Nisab for 1 month</translation>
    </message>
    <message>
        <source>Pengeluaran untuk pangan di bulan pembayaran zakat</source>
        <translation>Spending on food in the month the zakat is paid</translation>
    </message>
    <message>
        <source>Pengeluaran untuk pakaian di bulan pembayaran zakat</source>
        <translation>Spending on clothing in the month the zakat is paid</translation>
    </message>
    <message>
        <source>Pengeluaran untuk tempat tinggal di bulan pembayaran zakat</source>
        <translation>Spending on housing in the month the zakat is paid</translation>
    </message>
    <message>
        <source>Pengeluaran untuk tanggungan di bulan pembayaran zakat</source>
        <translation>Spending on dependants in the month the zakat is paid</translation>
    </message>
    <message>
        <source>Pengeluaran untuk pendidikan di bulan pembayaran zakat</source>
        <translation>Spending on education in the month the zakat is paid</translation>
    </message>
    <message>
        <source>Pengeluaran untuk transportasi di bulan pembayaran zakat</source>
        <translation>Spending on transport in the month the zakat is paid</translation>
    </message>
    <message>
        <source>Pengeluaran untuk pengobatan di bulan pembayaran zakat</source>
        <translation>Spending on medical care in the month the zakat is paid</translation>
    </message>
    <message>
        <source>Pengeluaran untuk telepon di bulan pembayaran zakat</source>
        <translation>Spending on telephone in the month the zakat is paid</translation>
    </message>
    <message>
        <source>Pengeluaran untuk air di bulan pembayaran zakat</source>
        <translation>Spending on water in the month the zakat is paid</translation>
    </message>
    <message>
        <source>Pengeluaran untuk gas dan minyak tanah di bulan pembayaran zakat</source>
        <translation>Spending on gas and kerosene in the month the zakat is paid</translation>
    </message>
    <message>
        <source>Pengeluaran untuk listrik di bulan pembayaran zakat</source>
        <translation>Spending on electricity in the month the zakat is paid</translation>
    </message>
    <message>
        <source>Pengeluaran untuk jasa komunitas di bulan pembayaran zakat</source>
        <translation>Spending on community services in the month the zakat is paid</translation>
    </message>
    <message>
        <source>Pengeluaran lainnya di bulan pembayaran zakat</source>
        <translation>Other spending in the month the zakat is paid</translation>
    </message>
    <message>
        <source>Jumlah pengeluaran</source>
        <translation>Total expenses</translation>
    </message>
    <message>
        <source>Jumlah hutang yang harus dibayarkan di bulan pembayaran zakat</source>
        <translation>Total debts to be paid in the month the zakat is paid</translation>
    </message>
    <message>
        <source>Jumlah gaji bersih di bulan pembayaran zakat</source>
        <translation>Net salary in the month the zakat is paid</translation>
    </message>
    <message>
        <source>Jumlah pendapatan bersih lainnya di bulan pembayaran zakat</source>
        <translation>Other net income in the month the zakat is paid</translation>
    </message>
    <message>
        <source>Jumlah pendapatan bersih</source>
        <translation>Total net income</translation>
    </message>
    <message>
        <source>Persentase zakat untuk menentukan besarnya bagian zakat</source>
        <translation>Zakat rate that sets the amount of zakat due</translation>
    </message>
    <message>
        <source>&lt;- Gaji bersih tidak boleh kosong atau mempunyai nilai nol.</source>
        <translation>&lt;- Net salary must not be empty or zero.</translation>
    </message>
    <message>
        <source>&lt;- Persentase zakat tidak boleh kosong atau mempunyai nilai nol.</source>
        <translation>&lt;- Zakat rate must not be empty or zero.</translation>
    </message>
    <message>
        <source>Ekspor Hasil Kalkulasi Zakat</source>
        <translation>Export Zakat Calculation Result</translation>
    </message>
    <message>
        <source>File Text</source>
        <translation>Text files</translation>
    </message>
    <message>
        <source>Semua File</source>
        <translation>All Files</translation>
    </message>
    <message>
        <source>Kalkulasi Zakat</source>
        <translation>Zakat Calculation</translation>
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
        <source>Gaji bersih dan pendapatan bersih lainnya</source>
        <translation>Net salary and other net income</translation>
    </message>
    <message>
        <source>Kurangi pengeluaran kebutuhan dasar</source>
        <translation>Less basic needs expenses</translation>
    </message>
    <message>
        <source>Kurangi hutang</source>
        <translation>Less debts</translation>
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
        <source>Kalkulasi Zakat &amp;Baru</source>
        <translation>&amp;New Calculation</translation>
    </message>
    <message>
        <source>Kewajiban zakat: %1. Besarnya zakat: %2.</source>
        <translation>Zakat due: %1. Zakat amount: %2.</translation>
    </message>
    <message>
        <source>title</source>
        <comment>the name of the title picture drawn in this language</comment>
        <translation>title-en</translation>
    </message>
    <message>
        <source>Laporan tidak diekspor: &quot;%1&quot; adalah file kalkulasi dan akan tertimpa. Pilih nama file lain.</source>
        <translation>The report was not exported: &quot;%1&quot; is a calculation file and would be overwritten. Choose another file name.</translation>
    </message>
</context>
</TS>
