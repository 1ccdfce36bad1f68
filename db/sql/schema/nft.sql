-- Service-taker invoices.
CREATE TABLE nft (
  nftemp  INTEGER NOT NULL,
  nftmac  DATE NOT NULL,
  nftpcc  INTEGER NOT NULL,
  nftnum  VARCHAR(20) NOT NULL,
  nftcgc  VARCHAR(14) DEFAULT '' NOT NULL,
  nftval  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  nftpct  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  nftvre  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  nftdia  DATE,
  tomtip  SMALLINT DEFAULT 0 NOT NULL,
  CONSTRAINT pk_nft PRIMARY KEY (nftemp, nftmac, nftpcc, nftnum)
);
